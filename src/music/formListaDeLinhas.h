#pragma once

#include "music/ListaDeLinhas.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The window of the small list editors: the list of lines, the box of the
// selected line, the move buttons, the toolbar and "OK" / "Cancela". Each
// editor adds its own choosers above the box and says what a new, changed
// or recorded line means; the list's rules are those of TListaDeLinhas.
class TfrmListaDeLinhas : public QDialog
{
    Q_OBJECT

public:
    TfrmListaDeLinhas(MessageService &mensagens, TListaDeLinhas::Opcoes opcoes, const QString &rotuloLista,
                      const QString &rotuloCaixa, QWidget *parent = nullptr);

    void Carrega(const QStringList &linhas);
    TListaDeLinhas &Lista() { return m_lista; }
    const TListaDeLinhas &Lista() const { return m_lista; }

    QAction *actNovo() const { return m_novo; }
    QAction *actAltera() const { return m_altera; }
    QAction *actExclui() const { return m_exclui; }
    QAction *actGrava() const { return m_grava; }
    QAction *actCancela() const { return m_cancela; }
    QPushButton *btnSobe() const { return m_sobe; }
    QPushButton *btnDesce() const { return m_desce; }
    QPushButton *btnOK() const { return m_ok; }
    QListWidget *lstLinhas() const { return m_linhas; }
    QLineEdit *edtLinha() const { return m_caixa; }

protected:
    // Where an editor puts its choosers (above the line box).
    QVBoxLayout *AreaDeEscolha() const { return m_escolha; }
    // Shows the list's state in the controls.
    void Atualiza();

    // Called as an entry begins (added or changed), and back in reading.
    virtual void aoEditar(bool /*incluindo*/) {}
    virtual void aoLer() {}
    // Shows a stored line in the boxes; the line box by default.
    virtual void mostraLinha(const QString &linha);
    // The line to record; the line box by default.
    virtual QString linhaParaGravar() const;
    // Whether the user types the line (usage lines are built, not typed).
    virtual bool caixaDigitavel() const { return true; }

private:
    void novo();
    void altera();
    void exclui();
    void grava();
    void cancela();

    TListaDeLinhas m_lista;
    QVBoxLayout *m_escolha;
    QListWidget *m_linhas;
    QLineEdit *m_caixa;
    QPushButton *m_sobe;
    QPushButton *m_desce;
    QPushButton *m_ok;
    QPushButton *m_fecha;
    QAction *m_novo;
    QAction *m_altera;
    QAction *m_exclui;
    QAction *m_grava;
    QAction *m_cancela;
    bool m_atualizando = false;
};
