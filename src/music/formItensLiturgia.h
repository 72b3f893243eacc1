#pragma once

#include <QDialog>

#include <functional>

class JetDatasetModel;
class MessageService;
class QAction;
class QLineEdit;
class QListView;
class QPushButton;
class TermosLiturgia;

// The register of liturgy terms: the list of terms, the name of the current
// one and the data-set commands. It holds no rule of its own: the terms
// (TermosLiturgia) refuse duplicates and ask before a delete.
class TfrmItensLiturgia : public QDialog
{
    Q_OBJECT

public:
    TfrmItensLiturgia(TermosLiturgia &termos, MessageService &mensagens, const QString &tituloAplicacao,
                      QWidget *parent = nullptr);

    // F1 opens the register's help page through this.
    void SetAjuda(std::function<void()> abreAjuda) { m_ajuda = std::move(abreAjuda); }

    QListView *dbllTermoLiturgia() const { return m_lista; }
    QLineEdit *dbedtTermoLiturgia() const { return m_nome; }
    QAction *acao(const QString &nome) const;
    QPushButton *btnSair() const { return m_sair; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override { close(); }

private:
    QAction *comando(const char *nome, const char *caption, const char *hint, void (TfrmItensLiturgia::*executa)());
    void novo();
    void altera();
    void exclui();
    void salva();
    void cancela();
    void mostraAtual();
    void atualizaEstado();
    bool editando() const;

    TermosLiturgia &m_termos;
    MessageService &m_mensagens;
    JetDatasetModel *m_modelo;
    QListView *m_lista;
    QLineEdit *m_nome;
    QPushButton *m_sair;
    std::function<void()> m_ajuda;
};
