/*
 * Puts the kinship and personal-history commands of the people tree into the menus and the person
 * page, and carries them out. Registra hands over each command with its action and an enabling
 * test; the tests read the tree selection and the record state at the moment they are asked, so no
 * selection is kept between calls. The kinship commands work out which link the selected node
 * stands for, leave the change to the registration classes and then rebuild one branch of the
 * tree. InstalaAbas fills the person page and keeps pointers to three of its tabs, which stay null
 * until it has run and which the type editors refresh afterwards.
 */
#include "people/AcoesFamilia.h"

#include "core/db/JetConnection.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/formIncluiTabelaBasica.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "people/dtmParticipantes.h"
#include "people/FaixasEtarias.h"
#include "people/formCadastroTipoHistorico.h"
#include "people/formConfiguraHistorico.h"
#include "people/formEscolheDataETipoDeHistorico.h"
#include "people/formFaixasEtarias.h"
#include "people/formParentesco.h"
#include "people/HistoricoPessoal.h"
#include "people/TravaDeAbas.h"
#include "people/framContribuicoesParticipante.h"
#include "core/interfaces/ImpressaoDoHistoricoPessoal.h"
#include "people/framHistoricoParticipante.h"
#include "people/framMovimentacaoParticipante.h"
#include "people/framNumerosParticipante.h"

#include <QApplication>
#include <QTextDocument>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace NodeKind;

namespace {

// One permission gates both adding and removing a relative; removing an affiliation needs it too,
// because it goes through actExcluiFamiliar.
const QString kAlterarPessoas = QStringLiteral("Pessoas - Alterar pessoas");
// Link type used for a node of the network tree, where no relationship group stands above the node
// to supply a code.
constexpr int kTipoAfiliacao = 12;

} // namespace

// m_cadastro and m_grupos are built from m_familias, and members are initialised in the order in
// which the header declares them, so m_familias has to stay declared before both. The default
// m_executa runs the dialog modally; a replacement must return QDialog::Accepted for a
// confirmation, as the callers compare with that value.
AcoesFamilia::AcoesFamilia(TdmParticipantes &participantes, const RegistrationPoints &pontos)
    : m_participantes(participantes), m_pontos(pontos), m_familias(pontos.sessao.Conexao()),
      m_cadastro(m_familias, pontos.sessao.Conexao(), pontos.sessao.Mensagens()),
      m_grupos(pontos.arvores, m_familias, pontos.sessao, pontos.settings, pontos.clock),
      m_historico(pontos.sessao, participantes), m_movimentacao(pontos.sessao, participantes), m_numeros(pontos.sessao), m_executa([](QDialog &dialogo) { return dialogo.exec(); })
{
}

// Defined here because the header only forward-declares the dialog that m_escolheHistorico owns,
// and unique_ptr needs the complete type to delete it.
AcoesFamilia::~AcoesFamilia() = default;

// The lambdas registered here outlive this call and hold the address of this object, which
// therefore has to live as long as the menus may call them. estado and navegacao are local
// references, but capturing them binds the objects behind them, not the locals.
void AcoesFamilia::Registra()
{
    m_grupos.Registra();
    RecordStateProtocol &estado = m_pontos.estado;
    U_ChangeNode &navegacao = m_pontos.navegacao;
    m_pontos.menus.RegistraAcao(QStringLiteral("actNovoFamiliar"),
                                {QStringLiteral("Novo Familiar..."), QString(), [this] { actNovoFamiliar(); },
                                 [&estado, &navegacao] {
                                     // Tests only the state and the node's kind; actNovoFamiliar
                                     // checks again and also wants a parent with person data.
                                     const NavTreeModel *tree = navegacao.TreeViewAtual();
                                     return estado.Navegando() && tree && tree->Selected()
                                            && tree->Selected()->Kind() == ntFamilia;
                                 }});
    m_pontos.menus.RegistraAcao(QStringLiteral("actExcluiFamiliar"),
                                {QStringLiteral("Exclui Familiar"), QString(), [this] { actExcluiFamiliar(); },
                                 [this] { return ExcluiFamiliarHabilitada(); }});
    m_pontos.menus.RegistraLegenda(QStringLiteral("actExcluiFamiliar"), [this] { return LegendaExcluiFamiliar(); });
    // The network's own items: affiliating shows only there; removing a function names the person and the organisation.
    m_pontos.menus.RegistraVisibilidade(QStringLiteral("actAdicionaFilho"), [&navegacao] {
        return navegacao.TreeViewAtual() && navegacao.TreeViewAtual()->Id() == TreeId::tvRede;
    });
    m_pontos.menus.RegistraLegenda(QStringLiteral("actRemoveParticXFuncaoDaPessoaJur"),
                                   [this] { return LegendaRemovePessoaFuncao(); });
    // Visibility and caption share pessoaComFuncaoNaRede, so while the item shows, the caption has
    // a node to name.
    m_pontos.menus.RegistraVisibilidade(QStringLiteral("actRemoveParticXFuncaoDaPessoaJur"),
                                        [this] { return pessoaComFuncaoNaRede() != nullptr; });
    m_pontos.menus.RegistraAcao(QStringLiteral("actCadFaixasEtarias"),
                                {QStringLiteral("Cadastro de Faixas Etárias"), QStringLiteral("Cadastro de Faixas Etárias"),
                                 [this] { actCadFaixasEtarias(); }, [&estado] { return estado.Navegando(); }});
    m_pontos.menus.RegistraAcao(QStringLiteral("actCadTiposHistorico"),
                                {QStringLiteral("Cadastro de Tipos de Histórico"), QStringLiteral("Cadastro de Tipos de Histórico"),
                                 [this] { actCadTiposHistorico(); }, [&estado] { return estado.Navegando(); }});
    m_pontos.menus.RegistraAcao(QStringLiteral("actConfiguraHistorico"),
                                {QStringLiteral("Cadastro de Tipos de Equipe X Tipos de Histórico"),
                                 QStringLiteral("Cadastro de Tipos de Equipe X Tipos de Histórico"),
                                 [this] { actConfiguraHistorico(); }, [&estado] { return estado.Navegando(); }});
    // Lets the save of a person offer a kinship without knowing m_cadastro. The type handed on is
    // always kTipoPai, while papel and the names pass through unchanged.
    m_participantes.SetOfertaParentesco([this](int origem, int destino, const QString &papel, const QString &nomeDestino,
                                               const QString &nomeOrigem) {
        m_cadastro.IncluiParentescoSeNaoIncluido(origem, destino, papel, nomeDestino, nomeOrigem, TdmFamilias::kTipoPai);
    });
}

void AcoesFamilia::reconstroi(NavTreeModel &tree, NavTreeNode *node)
{
    // The order matters: once its children are deleted the node has none, so it is flagged as
    // having some before Expand is asked to open it. The rows are not read here; filling the node
    // is left to whatever answers the expansion.
    tree.DeleteChildren(node);
    tree.SetHasChildren(node, true);
    tree.Expand(node);
}

void AcoesFamilia::actNovoFamiliar()
{
    NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
    NavTreeNode *familia = tree ? tree->Selected() : nullptr;
    // The family group carries no person of its own, so the person is taken from its parent, and a
    // group without one ends the command.
    if (!familia || familia->Kind() != ntFamilia || !familia->Parent())
        return;
    if (!m_pontos.sessao.Permissoes().PodeAcessarProcesso(kAlterarPessoas))
        return;
    const NavTreeNode *pessoa = familia->Parent();
    // dynamic_cast gives null for a null pointer as well as for another type, so the single test
    // below covers both.
    const auto *dados = dynamic_cast<const TParticipante *>(pessoa->Data());
    if (!dados)
        return;
    TfrmCadastroFamiliar dialogo(m_familias, m_cadastro, QApplication::activeWindow());
    dialogo.SetPessoa({dados->Codigo(), pessoa->Text()});
    dialogo.SetSexo(dados->Sexo());
    dialogo.SetHintPessoa([this](int codigo) {
        QString hint;
        m_participantes.RetornaHintPessoa(codigo, hint);
        return hint;
    });
    // Only a confirmed dialog rebuilds the group; a cancel leaves the branch as it was, expanded
    // or not.
    if (m_executa(dialogo) == QDialog::Accepted)
        reconstroi(*tree, familia);
}

// Translates the selection into a link, or returns an empty Vinculo, which callers recognise by
// its null parente. For a relative R in a relationship group of code 3, under the family node F of
// person P, the result is {P, R, 3, F}. For an organisation O under a node P of the network it is
// {P, O, 12, P}.
AcoesFamilia::Vinculo AcoesFamilia::vinculoSelecionado() const
{
    const NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
    NavTreeNode *node = tree ? tree->Selected() : nullptr;
    if (!node || node->Kind() != ntParticipante)
        return {};
    if (tree->Id() == TreeId::tvParticipantes) {
        // The relative under its relationship group, under "Família", under the person.
        NavTreeNode *grupo = node->Parent();
        // All three levels above the relative are checked here, which lets the callers read the
        // group and the person without testing them again.
        if (!grupo || grupo->Kind() != ntFamiliar || !grupo->Parent() || !grupo->Parent()->Parent())
            return {};
        // The rebuild starts at the family node, so it covers the relationship group as well as
        // the relative.
        return {grupo->Parent()->Parent(), node, grupo->Data()->Codigo(), grupo->Parent()};
    }
    if (tree->Id() == TreeId::tvRede) {
        const auto *dados = dynamic_cast<const TParticipante *>(node->Data());
        NavTreeNode *pessoa = node->Parent();
        // Only a node of type "J" directly under another ntParticipante is an affiliation; the
        // type of the upper node is not tested.
        if (!dados || dados->TipoPessoa() != QLatin1String("J") || !pessoa || pessoa->Kind() != ntParticipante)
            return {};
        return {pessoa, node, kTipoAfiliacao, pessoa};
    }
    return {};
}

// A node without a parent is refused because the caption also reads the parent's text.
const NavTreeNode *AcoesFamilia::pessoaComFuncaoNaRede() const
{
    const NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
    const NavTreeNode *node = tree && tree->Id() == TreeId::tvRede ? tree->Selected() : nullptr;
    return node && node->Parent() && node->Kind() == ntParticipanteXFuncao ? node : nullptr;
}

QString AcoesFamilia::LegendaRemovePessoaFuncao() const
{
    const NavTreeNode *node = pessoaComFuncaoNaRede();
    // The caption may be asked for with any selection, so a neutral text stands in when no person
    // with a function is selected.
    if (!node)
        return QStringLiteral("Remove");
    return QStringLiteral("Exclui pessoa/função \"") + node->Text() + QStringLiteral("\" de \"") + node->Parent()->Text()
           + QLatin1Char('"');
}

bool AcoesFamilia::ExcluiFamiliarHabilitada() const
{
    // The state is tested first, so the tree is not consulted while a record is being edited.
    return m_pontos.estado.Navegando() && vinculoSelecionado().parente;
}

QString AcoesFamilia::LegendaExcluiFamiliar() const
{
    const Vinculo v = vinculoSelecionado();
    // Past this test the current tree exists, since a link is found only in one; that is why it is
    // used below without a null check.
    if (!v.parente)
        return QStringLiteral("Exclui Familiar");
    // An affiliation: the organisation above and the affiliated one.
    if (m_pontos.navegacao.TreeViewAtual()->Id() == TreeId::tvRede)
        return QStringLiteral("Exclui relacionamento entre \"") + v.pessoa->Text() + QStringLiteral("\" e \"")
               + v.parente->Text() + QLatin1Char('"');
    // One pair of quotes encloses all three texts: person "Ana", group "Mãe" and relative "Rui"
    // give: Exclui parentesco "Ana Mãe Rui".
    return QStringLiteral("Exclui parentesco \"") + v.pessoa->Text() + QLatin1Char(' ') + v.parente->Parent()->Text()
           + QLatin1Char(' ') + v.parente->Text() + QLatin1Char('"');
}

void AcoesFamilia::actExcluiFamiliar()
{
    const Vinculo v = vinculoSelecionado();
    // Repeats the menu's enabling test, so a call from elsewhere cannot remove a link during an
    // edit.
    if (!v.parente || !ExcluiFamiliarHabilitada())
        return;
    if (!m_pontos.sessao.Permissoes().PodeAcessarProcesso(kAlterarPessoas))
        return;
    // The branch is rebuilt only when ExcluiFamiliar returns true. In both trees v.reconstruir is
    // an ancestor of v.parente, so the rebuild drops the relative's node and v.parente must not be
    // used after it.
    if (m_cadastro.ExcluiFamiliar({v.pessoa->Data()->Codigo(), v.pessoa->Text()}, v.parente->Data()->Codigo(),
                                  v.parente->Text(), v.tipo))
        reconstroi(*m_pontos.navegacao.TreeViewAtual(), v.reconstruir);
}

// Returns the code of the person that the tabs should show, or 0 when the dataset is closed, empty
// or inserting.
int AcoesFamilia::pessoaDaPagina() const
{
    // A person being inserted has no history or movements yet.
    const JetDataset &pessoa = m_participantes.cdsParticipantes();
    const bool comPessoa = pessoa.Active() && !pessoa.IsEmpty() && !m_participantes.Incluindo();
    return comPessoa ? m_participantes.Campo(QStringLiteral("Codigo")).toInt() : 0;
}

template <typename Aba>
Aba *AcoesFamilia::instalaAba(QWidget *pagina, const char *nome, Aba *aba)
{
    // Finds the placeholder by object name, so the names given in InstalaAbas must match those of
    // the page.
    QWidget *lugar = pagina->findChild<QWidget *>(QString::fromLatin1(nome));
    // The tab arrives without a parent, so until it is placed it belongs to this method: with no
    // placeholder it is deleted here and the caller gets null. Otherwise the placeholder becomes
    // its parent and will delete it.
    if (!lugar) {
        delete aba;
        return nullptr;
    }
    aba->setParent(lugar);
    (new QVBoxLayout(lugar))->addWidget(aba);
    // The tab follows the person the page shows.
    QObject::connect(&m_participantes.cdsParticipantes(), &JetDataset::rowsChanged, aba,
                     [this, aba] { aba->SetPessoa(pessoaDaPagina()); });
    // The signal only reports later changes, so the person already on the page is handed over once
    // by hand.
    aba->SetPessoa(pessoaDaPagina());
    return aba;
}

template <typename Aba>
Aba *AcoesFamilia::instalaAbaDeEdicao(QWidget *pagina, const char *nome, Aba *aba)
{
    // The pointer may come back null and the tab already deleted, so only the returned value is
    // used from here on.
    aba = instalaAba(pagina, nome, aba);
    RecordStateProtocol &estado = m_pontos.estado;
    // The tab's state number goes straight on as the form status, narrowed to quint8, so both
    // sides have to use the same numbering.
    if (aba)
        aba->SetAoMudarEstado([&estado](int status) { estado.SetFormStatus(quint8(status)); });
    return aba;
}

void AcoesFamilia::InstalaAbas(QWidget *pagina)
{
    m_abaHistorico =
        instalaAbaDeEdicao(pagina, "tsHistoricoPartic", new TfraHistoricoParticipante(m_historico, m_pontos.sessao));
    m_abaMovimentacao = instalaAbaDeEdicao(
        pagina, "tsMovimentacao", new TfraMovimentacaoParticipante(m_movimentacao, m_pontos.sessao, m_pontos.settings));
    m_abaNumeros = instalaAbaDeEdicao(pagina, "tsNumeros", new TfraNumerosParticipante(m_numeros, m_pontos.sessao));
    // Installed without the editing hook and without keeping the pointer: it follows the person
    // but takes no part in the editing locks below.
    instalaAba(pagina, "tsContribuicoes", new TfraContribuicoesParticipante(m_pontos.sessao.Conexao()));
    m_abaHistorico->SetAoEditarTipos([this] { actCadTiposHistorico(); });
    m_abaHistorico->SetAoMostrarHistorico([this](int pessoa) { MostraHistoricoPessoal(pessoa); });
    if (m_abaNumeros)
        m_abaNumeros->SetAoEditarTipos([this] { actCadTiposNumericos(); });
    // The lambda below copies these pointers, and its null tests cover a tab that found no
    // placeholder. The page owns the tabs, so it has to live as long as the record state may ask.
    TfraHistoricoParticipante *historico = m_abaHistorico;
    TfraMovimentacaoParticipante *movimentacao = m_abaMovimentacao;
    TfraNumerosParticipante *numeros = m_abaNumeros;
    // While an item, a movement or a number is edited the tree does not move.
    m_pontos.estado.SetSubRegistroEmEdicao([historico, movimentacao, numeros] {
        return (historico && historico->EstadoAtual() != TfraHistoricoParticipante::Navegando)
               || (movimentacao && movimentacao->EstadoAtual() != TfraMovimentacaoParticipante::Navegando)
               || (numeros && numeros->EstadoAtual() != TfraNumerosParticipante::Navegando);
    });
    // The same idea for the page's own tabs: a tab counts as busy while the TfraAbaDaPessoa inside
    // it is not browsing, and a tab without such a frame is never busy.
    if (auto *abas = pagina->findChild<QTabWidget *>(QStringLiteral("pcParticipante")))
        new TravaDeAbas(*abas, [](const QWidget *aba) {
            const auto *linhas = aba->findChild<TfraAbaDaPessoa *>();
            return linhas && linhas->EstadoAtual() != TfraAbaDaPessoa::Navegando;
        }, m_pontos.sessao.Mensagens());
    if (numeros)
        numeros->SetLegendaPessoa([this] {
            // The selected node's text wins; the name in the person's record serves when nothing
            // is selected.
            const NavTreeModel *tree = m_pontos.navegacao.TreeViewAtual();
            return tree && tree->Selected() ? tree->Selected()->Text() : m_participantes.Texto(QStringLiteral("Nome"));
        });
    // Everything below concerns the movement tab alone; wiring for another tab has to go above
    // this return.
    if (!movimentacao)
        return;
    movimentacao->SetPessoaNaPagina([this] {
        return TfraMovimentacaoParticipante::PessoaNaPagina{
            m_participantes.Texto(QStringLiteral("Nome")),
            m_pontos.settings.NomeDoVinculo(m_participantes.Texto(QStringLiteral("CodVinculo")))};
    });
    // m_mudaVinculo is read when the tab calls, so SetMudaVinculo may come after InstalaAbas.
    // While it is unset the change reports false.
    movimentacao->SetMudaVinculo([this](const QString &codigo) { return m_mudaVinculo && m_mudaVinculo(codigo); });
}

bool AcoesFamilia::EscolheDataETipoHistorico(const QString &nomePessoa, int tipoProposto)
{
    // Made once per run: it keeps the last date shown.
    if (!m_escolheHistorico)
        m_escolheHistorico = std::make_unique<TfrmEscolheDataETipoDeHistorico>(
            m_historico, m_pontos.sessao.Conexao(), m_pontos.sessao.DataHoraSistema().date());
    // The dialog is reused, so the person and the proposed type have to be set again for each
    // showing; the system date is read only when it is created.
    m_escolheHistorico->Prepara(nomePessoa, tipoProposto);
    return m_executa(*m_escolheHistorico) == QDialog::Accepted;
}

std::optional<THistoricoEscolhido> AcoesFamilia::EscolheHistoricoAutomatico(const QString &nomePessoa,
                                                                            const QString &tipoEquipe, bool entrada,
                                                                            bool comFuncao, const QString &complemento,
                                                                            const QString &complemento2)
{
    // This is a reference to the remembered choice, so the complements are in place before the
    // dialog opens, and a cancel does not take them back. With "A" remembered and "B" proposed, an
    // entry keeps "A" and a departure puts "B" in its place.
    THistoricoEscolhido &escolhido = m_historico.Escolhido();
    if (!entrada || escolhido.Complemento.isEmpty())
        escolhido.Complemento = complemento;
    if (!entrada || escolhido.Complemento2.isEmpty())
        escolhido.Complemento2 = complemento2;
    if (!EscolheDataETipoHistorico(nomePessoa, m_historico.TipoAutomatico(tipoEquipe, entrada, comFuncao)))
        return std::nullopt;
    // The optional holds a copy, so a later dialog can change the remembered choice without
    // touching what the caller received.
    return escolhido;
}

void AcoesFamilia::IncluiHistoricoAutomatico(int pessoa, const THistoricoEscolhido &escolhido)
{
    // Complemento2 goes before Complemento in this call; both are text, so a swap would compile
    // without complaint.
    m_participantes.IncluiItemNoHistorico(pessoa, escolhido.CodTipoHistorico, escolhido.Data, QString(),
                                          escolhido.Complemento2, escolhido.Complemento);
}

void AcoesFamilia::actCadTiposHistorico()
{
    if (!m_pontos.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Cadastrar tipo de item do histórico")))
        return;
    TiposHistorico tipos(m_pontos.sessao.Conexao(), m_pontos.sessao.Mensagens());
    TfrmCadastroTipoHistorico editor(tipos, m_pontos.sessao.Mensagens(), m_pontos.settings.NomeCelulaSingular(),
                                     QApplication::applicationName(), QApplication::activeWindow());
    // The dialog's result is not used: the tab is refreshed however the editor closes, since types
    // may have changed while it was open.
    m_executa(editor);
    if (m_abaHistorico)
        m_abaHistorico->Atualiza();
}

void AcoesFamilia::actConfiguraHistorico()
{
    // What it configures is the history written into people's records.
    if (!m_pontos.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Cadastrar tipo de item do histórico")))
        return;
    ConfiguracaoHistorico configuracao(m_pontos.sessao.Conexao(), m_pontos.sessao.Mensagens());
    TfrmConfiguraHistorico editor(configuracao, QApplication::applicationName(), QApplication::activeWindow());
    m_executa(editor);
}

void AcoesFamilia::actCadTiposNumericos()
{
    TSessao &sessao = m_pontos.sessao;
    // A general editor of simple tables, pointed at one table and one column by the setters below,
    // which have to run before it is shown. Through the lambda it gets the key value for a table
    // from the session.
    TfrmIncluiTabelaBasica editor(sessao.Conexao(), sessao.Mensagens(),
                                  [&sessao](const QString &tabela) { return sessao.RetornaValorChave(tabela); },
                                  QApplication::activeWindow());
    editor.setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Cadastro de Informações Numéricas"));
    editor.SetNomeTabela(QStringLiteral("TiposNumericos"));
    editor.SetNomeCampo(QStringLiteral("Nome"));
    editor.SetTituloColuna(QStringLiteral("Nome"));
    m_executa(editor);
    if (m_abaNumeros)
        m_abaNumeros->Atualiza();
}

// Printed as a report when the reports are there; else shown in the word
// processor, read-only: it prints, previews and copies.
void AcoesFamilia::MostraHistoricoPessoal(int pessoa)
{
    // The name is read by code, so the history can be shown for a person other than the one on the
    // page.
    const QString nome = m_pontos.sessao.Conexao()
                             .Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :codigo"),
                                     {{QStringLiteral("codigo"), pessoa}})
                             .toString();
    if (m_impressaoDoHistorico) {
        m_impressaoDoHistorico->MontaHistoricoPessoal(pessoa, nome);
        return;
    }
    // Built from both the history entries and the movements, with the admission and dismissal
    // settings passed along.
    HistoricoPessoal historico(m_historico, m_movimentacao, m_pontos.settings.MovAdmissao(),
                               m_pontos.settings.MovDemissao());
    TfrmEditorRTF editor(m_pontos.sessao.Mensagens(), QApplication::applicationName() + QStringLiteral(" - Histórico Pessoal"),
                         QApplication::activeWindow());
    editor.TextoVemDeFrame = true;
    editor.Prepara();
    historico.Monta(pessoa, nome, *editor.rchedtEdicao()->document());
    // Writing the text marks the document as modified; clearing the mark keeps the generated text
    // from counting as an unsaved change.
    editor.rchedtEdicao()->document()->setModified(false);
    m_executa(editor);
}

void AcoesFamilia::actCadFaixasEtarias()
{
    if (!m_pontos.sessao.Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Incluir pessoas")))
        return;
    // Declared before the editor that works on it, so that it is destroyed after the editor.
    FaixasEtarias faixas(m_pontos.sessao.Conexao(), m_pontos.sessao.Mensagens());
    TfrmFaixasEtarias editor(faixas, m_pontos.sessao.Mensagens(), QApplication::applicationName(), QApplication::activeWindow());
    m_executa(editor);
}
