#pragma once

#include "events/tasks/CadastroTiposTarefa.h"
#include "events/tasks/formCadastroComGrade.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSessao;

// The task-type editor: name, task group (its "..." opens the groups'
// register) and description of each type, in order of name.
class TfrmCadastroTipoTarefa : public TfrmCadastroComGrade
{
    Q_OBJECT

public:
    TfrmCadastroTipoTarefa(TSessao &sessao, ProcessService *processos, const QString &tituloDaAplicacao,
                           QWidget *parent = nullptr);

    QLineEdit *dbedtNome() const { return m_nome; }
    QComboBox *dblcGrupo() const { return m_grupo; }
    QPlainTextEdit *Detalhamento() const { return m_detalhamento; }

    // The task groups' register (the small-table editor), shown modally.
    static void CadastraGrupos(TSessao &sessao, const QString &tituloDaAplicacao, QWidget *parent);

protected:
    JetRecordset le() override;
    void mostra(const JetRecordset &linhas, int linha) override;
    void habilitaCampos(bool editando) override;
    std::optional<int> grava(std::optional<int> codigo) override;
    bool exclui(int codigo) override;

private:
    void carregaGrupos();

    TSessao &m_sessao;
    CadastroTiposTarefa m_tipos;
    QString m_titulo;
    QLineEdit *m_nome;
    QComboBox *m_grupo;
    QPushButton *m_botaoGrupos;
    QPlainTextEdit *m_detalhamento;
};
