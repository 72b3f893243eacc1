#pragma once

#include <QDialog>
#include <QPair>
#include <QVector>

class MessageService;
class QAction;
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
    QAction *actNovo() const { return m_novo; }
    QAction *actAltera() const { return m_altera; }
    QAction *actExclui() const { return m_exclui; }
    QAction *actGrava() const { return m_grava; }
    QAction *actCancela() const { return m_cancela; }

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    void le(const QString &nome = QString());
    void mostra();
    void ajusta(Estado estado);
    void grava();
    void exclui();
    QString categoriaEscolhida() const;

    TdmMusicas &m_dm;
    QVector<QPair<QString, QString>> m_estilos;
    Estado m_estado = Estado::Navegando;
    QListWidget *m_grade;
    QLineEdit *m_nome;
    QButtonGroup *m_categoria;
    QAction *m_novo;
    QAction *m_altera;
    QAction *m_exclui;
    QAction *m_grava;
    QAction *m_cancela;
};
