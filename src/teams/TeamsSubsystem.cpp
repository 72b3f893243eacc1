/*
 * Builds the objects behind the team features and connects them to the main window's menus, trees,
 * pages and navigation. Registra does the wiring: it creates the data module first, then the
 * action objects that work on it, and registers callbacks that hold references to them. Those
 * callbacks run later, on menu clicks, drags or node changes, so this object has to outlive their
 * use. Pages are created on request by the page registry and remembered in a list, through which
 * node changes and register edits reach them.
 */
#include "teams/TeamsSubsystem.h"

#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "teams/AbasDeTurma.h"
#include "teams/AcaoSegura.h"
#include "teams/AcoesEquipe.h"
#include "teams/AcoesMembrosEquipe.h"
#include "teams/AcoesRede.h"
#include "teams/ArvoreEquipes.h"
#include "teams/PaginaEquipe.h"
#include "teams/ReativacaoEquipes.h"
#include "teams/TfrmCadastroAfiliados.h"
#include "teams/TfrmEscolheData.h"
#include "teams/TfrmReativaEquipe.h"
#include "teams/dtmEquipes.h"

#include <QApplication>

TeamsSubsystem::TeamsSubsystem(FonteHistorico historico) : m_historico(std::move(historico)) {}
// Defined here, where the headers included above make the owned types complete, as destroying them
// through unique_ptr requires.
TeamsSubsystem::~TeamsSubsystem() = default;

// May be called before or after Registra: the pointer is stored for Registra to hand over, and
// passed on at once if the member actions already exist. The object is not owned here.
void TeamsSubsystem::SetEscolhaDeQualificacao(EscolhaDeQualificacao *escolha)
{
    m_escolhaQualificacao = escolha;
    if (m_membros)
        m_membros->SetEscolhaDeQualificacao(escolha);
}

// Works like the setter above, storing the pointer and forwarding it when m_membros exists.
void TeamsSubsystem::SetInformacoesDaPessoa(InformacoesDaPessoa *informacoes)
{
    m_informacoes = informacoes;
    if (m_membros)
        m_membros->SetInformacoesDaPessoa(informacoes);
}

// Meant to run once: the registered callbacks keep references to the objects made here, and a
// second run would destroy those objects while the earlier callbacks still point at them. Each
// helper dereferences members without a check, so it must come after the object it uses has been
// created.
void TeamsSubsystem::Registra(RegistrationPoints &pontos)
{
    m_dm = std::make_unique<TdmEquipes>(pontos.sessao, pontos.settings);
    // The data module gets the date dialog as a callback, so it can ask for a date through a
    // function supplied here.
    m_dm->SetEscolheData([] { return TfrmEscolheData::Escolhe(); });
    m_arvore = std::make_unique<ArvoreEquipes>(pontos.sessao.Conexao(), pontos.sessao.Permissoes(), pontos.settings,
                                               pontos.arvores);
    m_arvore->Registra(pontos.arvores.Registry());
    m_acoes = std::make_unique<AcoesEquipe>(*m_dm, pontos.sessao, pontos.settings, pontos.estado, pontos.navegacao,
                                            pontos.arvores);
    registraAcoes(pontos);
    m_membros = std::make_unique<AcoesMembrosEquipe>(pontos, *m_dm, m_historico);
    // Hands over whatever the setters received before this point; the pointers may still be null,
    // and a later setter call updates them.
    m_membros->SetEscolhaDeQualificacao(m_escolhaQualificacao);
    m_membros->SetInformacoesDaPessoa(m_informacoes);
    m_membros->Registra();
    m_rede = std::make_unique<AcoesRede>(pontos.sessao.Conexao(), pontos.sessao.Mensagens(), pontos.sessao.Permissoes(),
                                         pontos.arvores, pontos.estado);
    registraAcoesDaRede(pontos);
    registraArrastes(pontos);
    registraReativacao(pontos);
    registraCadastros(pontos);
    pontos.estado.AcompanhaDataset(m_dm->cdsEquipes());
    registraPagina(pontos, kPaginaEquipe);
    registraPagina(pontos, kPaginaFornecedores);
    AcoesEquipe &acoes = *m_acoes;
    QList<QPointer<PaginaEquipe>> &paginas = m_paginas;
    // The record is positioned before the pages are told to show, since they are views over that
    // same record; in the opposite order they would show the team selected before.
    pontos.navegacao.RegistraPosicionamento(NodeKind::ntEquipe, [&acoes, &paginas](NavTreeNode *node) {
        acoes.Posiciona(node);
        for (PaginaEquipe *pagina : std::as_const(paginas))
            if (pagina)
                pagina->Mostra();
    });
}

// The team page of the chart and the supplier-group page of the suppliers
// tree are one page over the one team record.
void TeamsSubsystem::registraPagina(RegistrationPoints &pontos, const char *nome)
{
    TdmEquipes &dm = *m_dm;
    const TMainSettings &settings = pontos.settings;
    TSessao &sessao = pontos.sessao;
    // This factory runs when a page is requested, not during Registra. Each page made is added to
    // m_paginas, which is how the positioning callback and the register actions find it.
    pontos.paginas.Registra(QString::fromLatin1(nome), [this, &dm, &settings, &sessao] {
        auto *pagina = new PaginaEquipe(dm, settings, sessao);
        new AbasDeTurma(  // owned by the page
            *pagina, dm, sessao, settings,
            [this](int aula) { return m_membros && m_membros->IncluiLiderancaDaAula(aula); },
            [&sessao, pagina](CadastrosDaTurma::Cadastro cadastro) { CadastrosDaTurma::Executa(sessao, cadastro, pagina); });
        m_paginas.append(pagina);
        return pagina;
    });
}

void TeamsSubsystem::registraAcoes(RegistrationPoints &pontos)
{
    AcoesEquipe &a = *m_acoes;
    // Shared by change and delete, while the next one serves save and cancel, so the two actions
    // of each pair are enabled and disabled together.
    auto habilitadaAE = [&a] { return a.HabilitadaAlteraExclui(); };
    auto habilitadaSC = [&a] { return a.HabilitadaSalvaCancela(); };
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeAltera"), {QStringLiteral("Altera"), {}, [&a] { a.actEquipeAltera(); }, habilitadaAE});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeExclui"), {QStringLiteral("Exclui"), {}, [&a] { a.actEquipeExclui(); }, habilitadaAE});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeSalva"), {QStringLiteral("Salva"), {}, [&a] { a.actEquipeSalva(); }, habilitadaSC});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeCancela"), {QStringLiteral("Cancela"), {}, [&a] { a.actEquipeCancela(); }, habilitadaSC});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeNova"), {QStringLiteral("Nova Equipe"), {}, [&a] { a.actEquipeNova(); },
                                                               [&a] { return a.HabilitadaNova(); }});
    // The caption is asked from the action object through a callback, so it can differ from the
    // fixed text registered above.
    pontos.menus.RegistraLegenda(QStringLiteral("actEquipeNova"), [&a] { return a.CaptionNova(); });
    pontos.menus.RegistraAcao(QStringLiteral("actImprimeOrganograma"),
                              {QStringLiteral("Imprimir..."), {}, [&a] { a.actImprimeOrganograma(); },
                               [&a] { return a.VisivelImprime(); }});
}

void TeamsSubsystem::registraAcoesDaRede(RegistrationPoints &pontos)
{
    U_ChangeNode &nav = pontos.navegacao;
    RecordStateProtocol &estado = pontos.estado;
    AcoesRede &rede = *m_rede;
    // True only when the current tree is the network tree and no record is being edited. It also
    // covers having no current tree, so the callbacks that dereference TreeViewAtual() depend on
    // it having been true.
    auto naRede = [&nav, &estado] {
        NavTreeModel *tree = nav.TreeViewAtual();
        return tree && tree->Id() == TreeId::tvRede && estado.Navegando();
    };
    pontos.menus.RegistraAcao(QStringLiteral("actImprimeRede"),
                              {QStringLiteral("Imprime Rede..."), {}, [&nav, &rede] { rede.ImprimeRede(*nav.TreeViewAtual()); },
                               naRede});
    // On the root or an organisation of the network.
    const auto naOrganizacao = [&nav, naRede] {
        // Calls naRede first because it proves that the current tree exists; only then is the
        // selection read. A node with null Data() does not qualify.
        const NavTreeNode *node = naRede() ? nav.TreeViewAtual()->Selected() : nullptr;
        return node && node->Kind() == NodeKind::ntParticipante && node->Data();
    };
    // The node's list or page shows the affiliates at once (the root's count among them).
    pontos.menus.RegistraAcao(QStringLiteral("actAdicionaFilho"),
                              {QStringLiteral("Adiciona Afiliado"), {}, [&nav, &rede, naOrganizacao] {
                                   // Checked again at the moment of the click, because the code
                                   // below dereferences the current tree and passes its selected
                                   // node to the dialog.
                                   if (!naOrganizacao())
                                       return;
                                   NavTreeModel &tree = *nav.TreeViewAtual();
                                   TfrmCadastroAfiliados dialogo(rede, tree, tree.Selected(), QApplication::activeWindow());
                                   // The node is read again only when the dialog was accepted; a
                                   // cancelled dialog leaves the view as it was.
                                   if (dialogo.exec() == QDialog::Accepted)
                                       nav.ReleNoSelecionado();
                               },
                               naOrganizacao});
    pontos.menus.RegistraAcao(
        QStringLiteral("actRemoveParticXFuncaoDaPessoaJur"),
        {QStringLiteral("Remove"), {},
         [&nav, &rede] { rede.RemovePessoaFuncao(*nav.TreeViewAtual(), nav.TreeViewAtual()->Selected()); },
         [&nav, naRede] {
             // Nodes at level 0 are excluded, so the action is offered only for a
             // person-and-function node below the top of the network tree.
             const NavTreeNode *node = naRede() ? nav.TreeViewAtual()->Selected() : nullptr;
             return node && node->Level() > 0 && node->Kind() == NodeKind::ntParticipanteXFuncao;
         }});
}

// Teams move in the chart, supplier groups in the suppliers tree.
void TeamsSubsystem::registraArrastes(RegistrationPoints &pontos)
{
    AcoesEquipe &a = *m_acoes;
    // Both trees get the same pair of callbacks: the first answers whether a drop is acceptable,
    // the second carries it out.
    for (TreeId tree : {TreeId::tvEquipes, TreeId::tvFornecedores})
        pontos.ganchos.RegistraArraste(tree, {[&a](NavTreeNode *origem, NavTreeNode *destino) {
                                                  return a.AceitaArraste(origem, destino);
                                              },
                                              [&a](NavTreeNode *origem, NavTreeNode *destino) { a.Solta(origem, destino); }});
}

void TeamsSubsystem::registraReativacao(RegistrationPoints &pontos)
{
    // Kept as a member because the menu callback below refers to it long after this method has
    // returned.
    m_reativacao = std::make_unique<ReativacaoEquipes>(pontos.sessao.Conexao(), pontos.sessao.Mensagens());
    ReativacaoEquipes &reativacao = *m_reativacao;
    TPermissoes &permissoes = pontos.sessao.Permissoes();
    // The action has no enabling condition, as the empty last field shows. The permission is
    // checked on each click instead, before the dialog is created, so without it the list of
    // inactive teams is not opened.
    pontos.menus.RegistraAcao(QStringLiteral("actReativaEquipe"),
                              {QStringLiteral("Reativação de Equipes..."), {}, [&reativacao, &permissoes] {
                                   if (!permissoes.PodeAcessarProcesso(QStringLiteral("Equipes - Reativar equipes")))
                                       return;
                                   TfrmReativaEquipe dialogo(reativacao, QApplication::activeWindow());
                                   dialogo.SetRotulo(QStringLiteral("Equipe a ser reativada"));
                                   dialogo.exec();
                               },
                               {}});
}

QList<int> TeamsSubsystem::Escolhe(bool tiposQueSeApresentam)
{
    // Before Registra there is nothing to choose with, and the answer is an empty list, the same
    // type of result a caller must handle anyway.
    return m_membros ? m_membros->EscolheEquipes(tiposQueSeApresentam) : QList<int>();
}

// The registers of study materials and of reasons for absence, on the
// "Arquivo" menu; the class pages offer the materials again afterwards.
void TeamsSubsystem::registraCadastros(RegistrationPoints &pontos)
{
    TSessao &sessao = pontos.sessao;
    const RecordStateProtocol &estado = pontos.estado;
    // Registers one menu action per register. The stored callback outlives this method, so it
    // copies cadastro and otherwise holds only this and references to the session and record
    // state, which come from the caller.
    const auto registra = [this, &pontos, &sessao, &estado](const char *nome, const QString &caption,
                                                            CadastrosDaTurma::Cadastro cadastro) {
        pontos.menus.RegistraAcao(QString::fromLatin1(nome),
                                  {caption, caption,
                                   [this, &sessao, cadastro] {
                                       // The refresh below runs after the register returns,
                                       // whatever was done in it, since its outcome is not
                                       // examined here.
                                       CadastrosDaTurma::Executa(sessao, cadastro, QApplication::activeWindow());
                                       AcaoSegura::Roda(sessao.Mensagens(), [this] {
                                           // Reaches the team pages and the supplier-group pages
                                           // alike, as both kinds are in the list. The tabs are
                                           // found as a child of the page, which owns them;
                                           // destroyed pages and pages without tabs are passed
                                           // over.
                                           for (PaginaEquipe *pagina : std::as_const(m_paginas))
                                               if (pagina)
                                                   if (auto *abas = pagina->findChild<AbasDeTurma *>())
                                                       abas->AtualizaCadastros();
                                       });
                                   },
                                   [&estado] { return estado.Navegando(); }});
    };
    registra("actCadBibliografias", QStringLiteral("Cadastro de Bibliografias"), CadastrosDaTurma::Cadastro::Bibliografias);
    registra("actCadJustificativasFalta", QStringLiteral("Cadastro de Justificativas de Falta"),
             CadastrosDaTurma::Cadastro::Justificativas);
}
