/*
 * Declares the style register dialog, whose list, name field and category buttons all present rows
 * of m_estilos.
 */
#pragma once

#include <QDialog>
#include <QPair>
#include <QVector>

class MessageService;
class BarraDeCadastro;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class TdmMusicas;

// The register of music styles: each style's name and category.
class TfrmEstilos : public QDialog
{
    Q_OBJECT

public:
    TfrmEstilos(TdmMusicas &dm, QWidget *parent = nullptr);

    QListWidget *grdEstilos() const { return m_grade; }
    QLineEdit *dbedtNome() const { return m_nome; }
    QButtonGroup *rdgCategoria() const { return m_categoria; }
    BarraDeCadastro *Barra() const { return m_barra; }

private:
    // Only Navegando lets the list be used and mostra() refresh the fields.
    enum class Estado { Navegando, Incluindo, Alterando };

    void le(const QString &nome = QString());
    void mostra();
    void ajusta(Estado estado);
    void grava();
    void exclui();
    QString categoriaEscolhida() const;

    TdmMusicas &m_dm;
    // Name and category of each style, in the same order as the rows of m_grade, so a row number
    // indexes both.
    QVector<QPair<QString, QString>> m_estilos;
    Estado m_estado = Estado::Navegando;
    QListWidget *m_grade;
    QLineEdit *m_nome;
    QButtonGroup *m_categoria;
    BarraDeCadastro *m_barra;
};
