/*
 * Builds the small-table dialog for one of three registers from a fixed set of names. definicao
 * picks the table, column and titles, Editor hands them to the form together with the session's
 * connection, messages and RetornaValorChave, and Executa shows the result modally.
 */
#include "teams/CadastrosDaTurma.h"

#include "core/frames/formIncluiTabelaBasica.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"

namespace {

struct Definicao
{
    const char *tabela;
    const char *campo;
    const char *tituloColuna;
    const char *tituloJanela;
};

Definicao definicao(CadastrosDaTurma::Cadastro cadastro)
{
    switch (cadastro) {
    case CadastrosDaTurma::Cadastro::Justificativas:
        return {"JustificativasFalta", "Nome", "Motivo", " - Cadastro de Justificativas"};
    case CadastrosDaTurma::Cadastro::Temas:
        return {"Temas", "Tema", "Tema", " - Cadastro de Temas"};
    case CadastrosDaTurma::Cadastro::Bibliografias:
        // Leaves the switch for the return below it, so that every path gives a value.
        break;
    }
    return {"Bibliografias", "Nome", "Nome", " - Cadastro de Bibliografias"};
}

} // namespace

std::unique_ptr<TfrmIncluiTabelaBasica> CadastrosDaTurma::Editor(TSessao &sessao, Cadastro cadastro, QWidget *parent)
{
    const Definicao d = definicao(cadastro);
    // The lambda keeps a reference to the session, which must therefore outlive the editor.
    auto editor = std::make_unique<TfrmIncluiTabelaBasica>(
        sessao.Conexao(), sessao.Mensagens(), [&sessao](const QString &tabela) { return sessao.RetornaValorChave(tabela); },
        parent);
    editor->setWindowTitle(QuorvelleVersion::ApplicationTitle() + QString::fromUtf8(d.tituloJanela));
    editor->SetNomeTabela(QString::fromLatin1(d.tabela));
    editor->SetNomeCampo(QString::fromLatin1(d.campo));
    editor->SetTituloColuna(QString::fromUtf8(d.tituloColuna));
    // Materials and reasons are referred to by code; a theme by its text.
    editor->SetPossuiCampoCodigo(cadastro != Cadastro::Temas);
    return editor;
}

void CadastrosDaTurma::Executa(TSessao &sessao, Cadastro cadastro, QWidget *parent)
{
    // The temporary owner lives until exec returns, then destroys the dialog.
    Editor(sessao, cadastro, parent)->exec();
}
