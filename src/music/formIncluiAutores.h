/*
 * Keeps a copy of the authors beside the list widget that shows their names, with the row number
 * as the index into both, and an editing state that decides what the boxes show and accept.
 */
#pragma once

#include "music/dtmHinarios.h"

#include <QDialog>

class MessageService;
class BarraDeCadastro;
class QComboBox;
class QLineEdit;
class QListWidget;

// The register of the authors of lyrics and music, each with the period of
// their life as a range of years or a century.
class TfrmIncluiAutores : public QDialog
{
    Q_OBJECT

public:
    // Both services are kept by reference and must outlive the dialog.
    TfrmIncluiAutores(TdmHinarios &dm, MessageService &mensagens, QWidget *parent = nullptr);

    QListWidget *grdAutores() const { return m_grade; }
    QLineEdit *dbedtNome() const { return m_nome; }
    QLineEdit *edtAnoInicial() const { return m_de; }
    QLineEdit *edtAnoFinal() const { return m_ate; }
    QComboBox *cbbSeculo() const { return m_seculo; }
    QLineEdit *dbedtPeriodoVida() const { return m_periodo; }
    BarraDeCadastro *Barra() const { return m_barra; }

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    // Must run again after a change in the stored authors, since m_autores does not follow it by
    // itself.
    void le(int codigo = 0);
    void mostra();
    void ajusta(Estado estado);
    bool periodo(QString &texto) const;
    void grava();
    void exclui();
    const TdmHinarios::Autor *atual() const;

    TdmHinarios &m_dm;
    MessageService &m_mensagens;
    QVector<TdmHinarios::Autor> m_autores;
    Estado m_estado = Estado::Navegando;
    QListWidget *m_grade;
    QLineEdit *m_nome;
    QLineEdit *m_de;
    QLineEdit *m_ate;
    QComboBox *m_seculo;
    QLineEdit *m_periodo;
    BarraDeCadastro *m_barra;
};
