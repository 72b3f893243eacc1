/*
 * Builds the people part of the main window and connects it to the window's shared services.
 * Registra creates the objects, installs the factory of the person page, ties the person nodes to
 * the record, and adds the menu actions and the list queries. A single data module, m_dm, is
 * shared by all of them: selecting a person node opens the record there, and the page, the actions
 * and PessoaAtual work on that record. The callbacks keep references to the session, settings,
 * navigation and record state, which must therefore live as long as the callbacks can run.
 */
#include "people/PeopleSubsystem.h"

#include "core/frames/formIncluiTabelaBasica.h"
#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "people/AcoesFamilia.h"
#include "people/AcoesParticipante.h"
#include "people/HistoricoDasEquipes.h"
#include "people/NavegacaoPessoas.h"
#include "people/SQLListaPessoas.h"
#include "people/TeclasParticipante.h"
#include "people/dtmParticipantes.h"
#include "people/formCopiaEndereco.h"
#include "people/formEscolheLogradouro.h"
#include "people/framParticipante.h"

PeopleSubsystem::PeopleSubsystem(PeopleTreeModule *arvore, QObject *parent) : Subsystem(parent), m_arvore(arvore) {}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full types. Members go in reverse order of declaration, so the data module
// outlives the objects that refer to it.
PeopleSubsystem::~PeopleSubsystem() = default;

QString PeopleSubsystem::Informacoes(int pessoa)
{
    QString hint;
    // Empty before Registra as well as when the module has no hint for the person.
    return m_dm && m_dm->RetornaHintPessoa(pessoa, hint) ? hint : QString();
}

// Nobody before a person is loaded; a person still being registered is nobody yet.
int PeopleSubsystem::PessoaAtual()
{
    // The order matters: the module is tested before it is used, and the dataset must be open
    // before it is asked whether it is empty.
    if (!m_dm || m_dm->Incluindo() || !m_dm->cdsParticipantes().Active() || m_dm->cdsParticipantes().IsEmpty())
        return 0;
    return m_dm->Campo(QStringLiteral("Codigo")).toInt();
}

HistoricoDeEquipes *PeopleSubsystem::HistoricoParaEquipes() const
{
    // Null before Registra; the subsystem stays the owner.
    return m_historicoEquipes.get();
}

void PeopleSubsystem::Registra(RegistrationPoints &pontos)
{
    // Each object takes references to those created above it, so this order must hold, as must the
    // matching order of the members in the header.
    m_dm = std::make_unique<TdmParticipantes>(pontos.sessao, pontos.settings);
    m_navegacao = std::make_unique<NavegacaoPessoas>(pontos.navegacao, pontos.estado, pontos.menus);
    m_acoes = std::make_unique<AcoesParticipante>(*m_dm, pontos.sessao, pontos.settings, *m_navegacao);
    m_familia = std::make_unique<AcoesFamilia>(*m_dm, pontos);
    // The pointer is handed over as it stands now; setting another one on the subsystem later does
    // not reach m_familia.
    m_familia->SetImpressaoDoHistorico(m_impressaoDoHistorico);
    m_historicoEquipes = std::make_unique<HistoricoDasEquipes>(*m_familia, pontos.sessao.Conexao());
    // The bond after a movement is written alone, under the right to change people: an
    // old record that another rule would now refuse (a missing phone) still takes it.
    TSessao &sessaoDoVinculo = pontos.sessao;
    // Returns false, with the tree node unchanged, when the right is missing or the module gives
    // no result. On success the node gets the new data before the page is shown again.
    m_familia->SetMudaVinculo([this, &sessaoDoVinculo](const QString &codigo) {
        if (!sessaoDoVinculo.Permissoes().PodeAcessarProcesso(QString::fromUtf8(AcoesParticipante::kAlterar)))
            return false;
        const std::optional<TdmParticipantes::NoGravado> no = m_dm->MudaVinculo(codigo, m_navegacao->ContextoLegenda());
        if (!no)
            return false;
        m_navegacao->AtualizaNo(*no);
        m_navegacao->MostraPagina();
        return true;
    });
    RecordStateProtocol &estado = pontos.estado;
    connect(m_dm.get(), &TdmParticipantes::statusTexto, &estado, &RecordStateProtocol::SetStatusText);
    estado.AcompanhaDataset(m_dm->cdsParticipantes());

    TSessao &sessao = pontos.sessao;
    const TMainSettings &settings = pontos.settings;
    // Until this factory has run, m_navegacao has no page, and its calls to load or focus the page
    // do nothing.
    pontos.paginas.Substitui(QString::fromLatin1(PeopleTreeModule::kPaginaParticipante), [this, &sessao, &settings] {
        auto *pagina = new TfraParticipante(*m_dm, sessao.Permissoes(), settings);
        new TeclasParticipante(*pagina, *m_dm);
        m_navegacao->SetPagina(pagina);
        m_familia->InstalaAbas(pagina);
        // The chooser is made once and kept with the page.
        auto *escolha = new TfrmEscolheLogradouro(sessao.Conexao(), *m_dm, pagina);
        // The same window serves every opening, so title, person or company, code and CEP are all
        // set again before Atualiza; otherwise values of the last opening would remain.
        pagina->SetEscolheEndereco([this, pagina, escolha](bool empresa, const QString &cep) {
            // Read at each opening, since the page is created here without a parent and is not yet
            // inside the main window.
            escolha->SetTituloAplicacao(pagina->window()->windowTitle());
            escolha->SetEhEmpresa(empresa);
            escolha->SetCodPartic(m_dm->Campo(QStringLiteral("Codigo")).toInt());
            escolha->SetCEPEscolhido(cep);
            escolha->Atualiza();
            escolha->exec();
        });
        pagina->SetEditaGrausDeInstrucao([pagina, &sessao] {
            // Unlike the two windows kept with the page, this editor is made for each opening and
            // is gone when it closes.
            TfrmIncluiTabelaBasica editor(sessao.Conexao(), sessao.Mensagens(), {}, pagina);
            editor.setWindowTitle(pagina->window()->windowTitle() + QStringLiteral(" - Cadastro de Graus de Instrução"));
            editor.SetNomeTabela(QStringLiteral("GrausDeInstrucao"));
            editor.SetNomeCampo(QStringLiteral("Nome"));
            editor.SetTituloColuna(QStringLiteral("Nome"));
            editor.exec();
        });
        auto *copia = new TfrmCopiaEndereco(*m_dm, pagina);
        pagina->SetCopiaEndereco([pagina, copia] {
            copia->setWindowTitle(pagina->window()->windowTitle());
            copia->Atualiza();
            copia->exec();
        });
        return pagina;
    });
    // Every person node shows the person page on the person's record; an
    // insert under way keeps its record.
    for (const quint8 tipo : {NodeKind::ntParticipante, NodeKind::ntParticipanteXFuncao,
                              NodeKind::ntParticipanteXFuncaoNoEvento})
        pontos.navegacao.RegistraPosicionamento(tipo, [this](NavTreeNode *node) {
            // A node without data leaves both the record and the page as they are.
            if (!node->Data())
                return;
            // Opening a person would replace the record being edited in the shared module. During
            // an insert the selected node may also still carry the provisional code -9999, which
            // belongs to no stored person. The page is loaded in either case, with whatever record
            // the module holds.
            if (!m_dm->EmEdicao())
                m_dm->AbreParticipante(node->Data()->Codigo());
            m_navegacao->CarregaPagina();
        });
    registraAcoes(pontos);
    m_familia->Registra();
    if (m_arvore) {
        // The right is asked each time a list is made, not once at registration, so a change in it
        // counts from the next listing.
        const auto restritas = [&sessao] {
            return sessao.Permissoes().PossuiPermissao(QString::fromUtf8(SQLListaPessoas::kPermissaoRestritas));
        };
        m_arvore->Comandos().SetListaSimples([restritas, &settings] {
            return std::pair{SQLListaPessoas::Statement(settings, restritas()), SQLListaPessoas::Parametros(settings)};
        });
        m_arvore->Comandos().SetListaDoTipo([restritas, &settings](const QString &tipo) {
            return std::pair{SQLListaPessoas::StatementDoTipo(settings, restritas(), tipo), SQLListaPessoas::Parametros(settings)};
        });
    }
}

void PeopleSubsystem::registraAcoes(RegistrationPoints &pontos)
{
    TdmPopUps &menus = pontos.menus;
    RecordStateProtocol &estado = pontos.estado;
    U_ChangeNode &navegacao = pontos.navegacao;
    // Both conditions are needed: the record state can be busy while the people module itself is
    // not editing.
    auto navegando = [this, &estado] { return !m_dm->EmEdicao() && estado.FormStatus() == 0; };
    auto comRegistro = [this, navegando] {
        return navegando() && m_dm->cdsParticipantes().Active() && !m_dm->cdsParticipantes().IsEmpty();
    };
    // Not the exact opposite of navegando: with the module idle but a form status other than 0,
    // both groups of actions are disabled.
    auto editando = [this] { return m_dm->EmEdicao(); };
    const struct
    {
        // The key the action is registered under; the caption is a separate text, though the two
        // searches use the same for both.
        const char *nome;
        const char *caption;
        std::function<void()> executa;
        std::function<bool()> habilitada;
    } acoes[] = {
        {"actParticipanteNovo", "Novo Participante", [this] { m_acoes->actParticipanteNovo(); }, navegando},
        {"actParticipanteAltera", "Altera", [this] { m_acoes->actParticipanteAltera(); }, comRegistro},
        // Nobody is deleted from the affiliates network.
        {"actParticipanteExclui", "Exclui", [this] { m_acoes->actParticipanteExclui(); },
         [comRegistro, &navegacao] {
             // Only the tvRede tree blocks the deletion; with no active tree, a loaded record is
             // enough.
             return comRegistro() && (!navegacao.TreeViewAtual() || navegacao.TreeViewAtual()->Id() != TreeId::tvRede);
         }},
        {"actParticipanteSalva", "Salva", [this] { m_acoes->actParticipanteSalva(); }, editando},
        {"actParticipanteCancela", "Cancela", [this] { m_acoes->actParticipanteCancela(); }, editando},
        {"Buscar pelo Nº Id...", "Buscar pelo Nº Id...", [this] { m_acoes->BuscaPorNumId(); }, navegando},
        {"Buscar pelo Cód. Contribuinte...", "Buscar pelo Cód. Contribuinte...",
         [this] { m_acoes->BuscaPorCodContribuinte(); }, navegando},
    };
    // The functions are copied into the registered action, so this local table may end with the
    // method. Names and captions are decoded as UTF-8 because some hold characters such as "º" and
    // "ó".
    for (const auto &a : acoes)
        menus.RegistraAcao(QString::fromUtf8(a.nome), {QString::fromUtf8(a.caption), QString(), a.executa, a.habilitada});
}
