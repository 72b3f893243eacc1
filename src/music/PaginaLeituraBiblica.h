#pragma once

#include <QWidget>

class AcoesRepertorio;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TdmHinarios;
class TSessao;

// The page of a hymnal's Bible reading: its number (shown without its
// zeros), title, form of use, Bible references (written by the reading
// sources window of "...") and formatted text, editable only while the
// reading is inserted or changed.
class PaginaLeituraBiblica : public QWidget
{
    Q_OBJECT

public:
    PaginaLeituraBiblica(AcoesRepertorio &acoes, TdmHinarios &hinarios, TSessao &sessao, QWidget *parent = nullptr);

    void Mostra();

    QLineEdit *edtNumero() const { return m_numero; }
    QLineEdit *edtTitulo() const { return m_titulo; }
    QComboBox *cbDescricao() const { return m_descricao; }
    QPlainTextEdit *memOrigem() const { return m_origem; }
    QPushButton *btnIncluiLeituraBiblica() const { return m_referencias; }
    QTextEdit *rchTexto() const { return m_texto; }

private:
    void editaReferencias();
    void gravaTexto();

    AcoesRepertorio &m_acoes;
    TdmHinarios &m_hinarios;
    TSessao &m_sessao;
    bool m_mostrando = false;
    QLineEdit *m_numero;
    QLineEdit *m_titulo;
    QComboBox *m_descricao;
    QPlainTextEdit *m_origem;
    QPushButton *m_referencias;
    QTextEdit *m_texto;
};
