#pragma once

#include "core/db/JetRecordset.h"

#include <QDialog>

#include <optional>

class MessageService;
class ProcessService;
class QAction;
class QGridLayout;
class QTableWidget;
class QToolBar;

// A register window of this area: a tool bar with "Novo", "Altera",
// "Exclui", "Salva" and " Cancela ", the record's boxes and a grid of the
// rows by name. The boxes are read only and the grid usable only while
// browsing; closing while a row is being edited asks first; F1 opens the
// window's help page. What the boxes hold and how a row is saved or deleted
// is the window's own.
class TfrmCadastroComGrade : public QDialog
{
    Q_OBJECT

public:
    struct Acoes
    {
        const char *inclui, *altera, *exclui, *salva, *cancela;
        QString hintInclui, hintAltera, hintExclui, hintSalva;
    };

    TfrmCadastroComGrade(MessageService &mensagens, ProcessService *processos, const QString &paginaDeAjuda,
                         const Acoes &acoes, QWidget *parent = nullptr);

    bool Editando() const { return m_estado != Estado::Navegando; }
    bool Incluindo() const { return m_estado == Estado::Incluindo; }
    QTableWidget *Grade() const { return m_grade; }
    QAction *actInclui() const { return m_inclui; }
    QAction *actAltera() const { return m_altera; }
    QAction *actExclui() const { return m_exclui; }
    QAction *actSalva() const { return m_salva; }
    QAction *actCancela() const { return m_cancela; }
    // Whether the window may close now (asks while a row is being edited).
    bool FormCloseQuery();
    // Reads the rows again and shows the one of this code (the last one when none).
    void Recarrega(std::optional<int> codigo = std::nullopt);

protected:
    // The rows, with Codigo and Nome first.
    virtual JetRecordset le() = 0;
    // The row in the boxes (-1: none).
    virtual void mostra(const JetRecordset &linhas, int linha) = 0;
    virtual void habilitaCampos(bool editando) = 0;
    // The code saved; empty when refused.
    virtual std::optional<int> grava(std::optional<int> codigo) = 0;
    virtual bool exclui(int codigo) = 0;
    // Whether the user may start each operation (he is told why not).
    virtual bool podeIncluir() { return true; }
    virtual bool podeAlterar() { return true; }
    virtual bool podeExcluir() { return true; }

    QGridLayout *Campos() const { return m_campos; }
    // The code of the row shown (0: none).
    int CodigoAtual() const;
    MessageService &Mensagens() const { return m_mensagens; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    void novo();
    void altera();
    void excluiAtual();
    void salva();
    void cancela();
    void setEstado(Estado estado);

    MessageService &m_mensagens;
    ProcessService *m_processos;
    QString m_paginaDeAjuda;
    JetRecordset m_linhas;
    Estado m_estado = Estado::Navegando;
    bool m_mostrou = false;
    QToolBar *m_barra;
    QGridLayout *m_campos;
    QTableWidget *m_grade;
    QAction *m_inclui, *m_altera, *m_exclui, *m_salva, *m_cancela;
};
