#pragma once

#include <QDialog>

class MessageService;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The record flow the small editors of a person share: a grid of records and
// the "Novo", "Altera", "Exclui", "Salva" and "Cancela" buttons. Each editor
// fills its own boxes and stores its own record.
class TfrmCadastroSimples : public QDialog
{
    Q_OBJECT

public:
    void Novo();
    void Altera();
    void Exclui();
    bool Salva();
    void Cancela();
    bool Editando() const { return m_editando; }

    QTableWidget *Grade() const { return m_grade; }
    QLineEdit *Nome() const { return m_nome; }

protected:
    TfrmCadastroSimples(MessageService &messages, QWidget *parent);

    // Ties the buttons and the grid to the flow, once they are built.
    void ligaControles();
    void atualizaBotoes(bool haRegistro);
    // Whether the user gives up the record being typed.
    bool confirmaFechar();

    virtual void recarrega(int codigo) = 0;
    virtual void carrega(int linha) = 0;
    virtual void atualizaEstados() = 0;
    // The stored record's code; 0 (the right box focused) when refused.
    virtual int grava() = 0;
    virtual bool apaga() = 0;

    MessageService &m_messages;
    int m_codigoAtual = 0;
    bool m_editando = false;
    QTableWidget *m_grade = nullptr;
    QLineEdit *m_nome = nullptr;
    QPushButton *m_novo = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr;
};
