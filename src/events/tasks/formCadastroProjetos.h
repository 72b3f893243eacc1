#pragma once

#include "events/tasks/CadastroProjetos.h"
#include "events/tasks/formCadastroComGrade.h"

class CaixaData;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPermissoes;
class TSessao;

// The projects editor: name, description and period of each project, in
// order of name; adding, changing and deleting each need their permission.
// "Tarefas do Projeto" opens the task editor on the project's own tasks.
class TfrmCadastroProjetos : public TfrmCadastroComGrade
{
    Q_OBJECT

public:
    TfrmCadastroProjetos(TSessao &sessao, ProcessService *processos, const QString &tituloDaAplicacao,
                         QWidget *parent = nullptr);

    QLineEdit *dbedtNome() const { return m_nome; }
    QPlainTextEdit *Detalhamento() const { return m_descricao; }
    CaixaData *DataInicial() const { return m_inicio; }
    CaixaData *DataFinal() const { return m_fim; }
    QPushButton *btnTarefas() const { return m_tarefas; }

protected:
    JetRecordset le() override;
    void mostra(const JetRecordset &linhas, int linha) override;
    void habilitaCampos(bool editando) override;
    std::optional<int> grava(std::optional<int> codigo) override;
    bool exclui(int codigo) override;
    bool podeIncluir() override;
    bool podeAlterar() override;
    bool podeExcluir() override;

private:
    CaixaData *data(const QString &nome);
    void mostraTarefas();

    TSessao &m_sessao;
    TPermissoes &m_permissoes;
    CadastroProjetos m_projetos;
    QLineEdit *m_nome;
    QPlainTextEdit *m_descricao;
    CaixaData *m_inicio, *m_fim;
    QPushButton *m_tarefas;
};
