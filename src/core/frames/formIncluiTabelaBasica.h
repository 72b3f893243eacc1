#pragma once

#include "core/frames/TabelaBasica.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The small-table editor: lists the rows of one single-column table and lets
// the user add, change and delete them. The caller names the table, the
// column and the titles, shows the dialog and then reopens its own list.
class TfrmIncluiTabelaBasica : public QDialog
{
    Q_OBJECT

public:
    TfrmIncluiTabelaBasica(JetConnection &db, MessageService &messages, TabelaBasica::NextKey retornaValorChave,
                           QWidget *parent = nullptr);

    void SetNomeTabela(const QString &table) { m_tabela.SetNomeTabela(table); }
    void SetNomeCampo(const QString &field) { m_tabela.SetNomeCampo(field); }
    void SetTituloColuna(const QString &title) { m_titulo = title; }
    void SetPossuiCampoCodigo(bool hasCode) { m_tabela.SetPossuiCampoCodigo(hasCode); }
    // Clears the main window's status bar when a delete is refused.
    void SetLimpaBarraDeStatus(std::function<void()> clear) { m_tabela.SetAoRecusarExclusao(std::move(clear)); }

    // Sets the list up and reads the table (the dialog's first show).
    void FormShow();
    bool Editando() const { return m_estado != Estado::Navegando; }
    int LinhaAtual() const;
    TabelaBasica &Tabela() { return m_tabela; }

    QAction *actNovo() const { return m_actNovo; }
    QAction *actAltera() const { return m_actAltera; }
    QAction *actExclui() const { return m_actExclui; }
    QAction *actSalva() const { return m_actSalva; }
    QAction *actCancela() const { return m_actCancela; }
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnCancela() const { return m_btnCancela; }
    QLineEdit *dbedtNome() const { return m_edit; }
    QTableWidget *Grade() const { return m_grid; }

    // Whether the dialog may close now (asks while a row is being edited).
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    void novo();
    void altera();
    void exclui();
    void salva();
    void cancela();
    void preenche(int positionRow);
    void setEstado(Estado state);
    void mostraLinhaAtual();
    void executa(const std::function<std::optional<int>()> &change);

    MessageService &m_messages;
    TabelaBasica m_tabela;
    QString m_titulo;
    Estado m_estado = Estado::Navegando;
    bool m_mostrou = false;
    int m_linhaLembrada = -1;

    QLabel *m_heading;
    QLineEdit *m_edit;
    QTableWidget *m_grid;
    QAction *m_actNovo;
    QAction *m_actAltera;
    QAction *m_actExclui;
    QAction *m_actSalva;
    QAction *m_actCancela;
    QPushButton *m_btnOK;
    QPushButton *m_btnCancela;
};
