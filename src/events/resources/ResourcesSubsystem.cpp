/*
 * Wires the material resources into the main window. Registra builds the data module, the
 * inventory tree and the action handler, then gives the tree, menu, page and navigation registries
 * closures over them. The data module comes first because the other two objects and the pages work
 * on it. A menu action pairs a command with a predicate for its enabled state, and a page is
 * registered as a factory that also registers the handler positioning its record. The closures
 * hold references to what this object owns, so it has to outlive their use.
 */
#include "events/resources/ResourcesSubsystem.h"

#include "core/security/TSessao.h"
#include "events/resources/AcoesRecursos.h"
#include "events/resources/ArvoreRecursos.h"
#include "events/resources/PaginaRecurso.h"
#include "events/resources/PaginaReserva.h"
#include "events/resources/PaginaTipoRecurso.h"
#include "events/resources/TdmRecursosTecnicos.h"
#include "mainwindow/dispatch/HomeListRequest.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

using namespace NodeKind;

// Constructor and destructor are defined here, where the three owned classes are complete types;
// the header only forward-declares them, and a unique_ptr cannot delete an incomplete type.
ResourcesSubsystem::ResourcesSubsystem() = default;
ResourcesSubsystem::~ResourcesSubsystem() = default;

void ResourcesSubsystem::Registra(RegistrationPoints &pontos)
{
    // The order matters: the tree and the actions are both built on *m_dm, and the two registra
    // methods dereference m_acoes and m_dm. Members are destroyed in reverse order of declaration,
    // so the actions and the tree go before the module they refer to.
    m_dm = std::make_unique<TdmRecursosTecnicos>(pontos.sessao, pontos.settings);
    m_arvore = std::make_unique<ArvoreRecursos>(pontos.sessao.Conexao(), pontos.sessao.Permissoes(), *m_dm);
    m_arvore->Registra(pontos.arvores.Registry());
    m_acoes = std::make_unique<AcoesRecursos>(*m_dm, pontos.sessao, pontos.estado, pontos.navegacao);
    registraAcoes(pontos);
    registraPaginas(pontos);
    // The list for the resource-types node covers the whole inventory, so the node argument is
    // ignored. The inner join leaves out a resource whose CodTipo matches no type.
    pontos.navegacao.RegistraLista(TreeId::tvRecursosTecnicos, ntTiposRecursoTecnico, [](NavTreeNode *) {
        return std::optional<HomeListRequest>(HomeListRequest{
            QStringLiteral("Inventário de recursos materiais"),
            QStringLiteral("SELECT r.Nome, t.Nome AS [Tipo de Recurso], r.NumPat AS [Nº de Patrimônio], "
                           "r.FormaAquisicao AS [Forma de Aquisição], r.ForaDeUso AS [Fora de Uso(S/N)] FROM "
                           "RecursosTecnicos r INNER JOIN TiposRecursoTecnico t ON t.Codigo = r.CodTipo ORDER BY "
                           "t.Nome, r.Nome"),
            {}, ArvoreRecursos::kImagemRecurso, {}});
    });
}

void ResourcesSubsystem::registraAcoes(RegistrationPoints &pontos)
{
    // A reference to the heap object, not to the member pointer: closures that capture it by
    // reference stay valid after this method returns, for as long as m_acoes keeps the same
    // object.
    AcoesRecursos &a = *m_acoes;
    TdmPopUps &m = pontos.menus;
    // Used only while this method runs, so capturing the local reference to the menus is enough.
    // The two std::function arguments are taken by value and moved on into the registry.
    auto acao = [&m](const char *nome, const QString &legenda, const QString &dica, std::function<void()> executa,
                     std::function<bool()> habilitada) {
        m.RegistraAcao(QString::fromLatin1(nome), {legenda, dica, std::move(executa), std::move(habilitada)});
    };
    const QString altera = QStringLiteral("Altera"), exclui = QStringLiteral("Exclui"),
                  salva = QStringLiteral("Salva"), cancela = QStringLiteral("Cancela");
    // Altera and Exclui share one predicate, and so do Salva and Cancela; each registration gets
    // its own copy of the closure. The same pairing is repeated below for resources.
    auto tipoAE = [&a] { return a.HabilitadaTipoAlteraExclui(); };
    auto tipoSC = [&a] { return a.HabilitadaTipoSalvaCancela(); };
    acao("actTipoRecursoTecnicoNovo", QStringLiteral("Novo Tipo de Recurso Material"),
         QStringLiteral("Inclui tipo de recurso material"), [&a] { a.actTipoRecursoTecnicoNovo(); },
         [&a] { return a.HabilitadaTipoNovo(); });
    acao("actTipoRecursoTecnicoAltera", altera, QStringLiteral("Altera o tipo de recurso material selecionado"),
         [&a] { a.actTipoRecursoTecnicoAltera(); }, tipoAE);
    acao("actTipoRecursoTecnicoExclui", exclui, QStringLiteral("Exclui o tipo de recurso material selecionado"),
         [&a] { a.actTipoRecursoTecnicoExclui(); }, tipoAE);
    acao("actTipoRecursoTecnicoSalva", salva, QStringLiteral("Salva o tipo de recurso material incluído/alterado"),
         [&a] { a.actTipoRecursoTecnicoSalva(); }, tipoSC);
    acao("actTipoRecursoTecnicoCancela", cancela,
         QStringLiteral("Cancela a inclusão/alteração do tipo de recurso material"),
         [&a] { a.actTipoRecursoTecnicoCancela(); }, tipoSC);

    auto recursoAE = [&a] { return a.HabilitadaRecursoAlteraExclui(); };
    auto recursoSC = [&a] { return a.HabilitadaRecursoSalvaCancela(); };
    acao("actRecursoTecnicoNovo", QStringLiteral("Novo Recurso Material"), QStringLiteral("Inclui recurso material"),
         [&a] { a.actRecursoTecnicoNovo(); }, [&a] { return a.HabilitadaRecursoNovo(); });
    acao("actRecursoTecnicoAltera", altera, QStringLiteral("Altera o recurso material selecionado"),
         [&a] { a.actRecursoTecnicoAltera(); }, recursoAE);
    acao("actRecursoTecnicoExclui", exclui, QStringLiteral("Exclui o recurso material selecionado"),
         [&a] { a.actRecursoTecnicoExclui(); }, recursoAE);
    acao("actRecursoTecnicoSalva", salva, QStringLiteral("Salva o recurso material incluído/alterado"),
         [&a] { a.actRecursoTecnicoSalva(); }, recursoSC);
    acao("actRecursoTecnicoCancela", cancela, QStringLiteral("Cancela a inclusão/alteração do recurso material"),
         [&a] { a.actRecursoTecnicoCancela(); }, recursoSC);

    auto reservaSC = [&a] { return a.HabilitadaReservaSalvaCancela(); };
    acao("actRecursoReservadoNovo", QStringLiteral("Reserva Recurso Material"),
         QStringLiteral("Reserva o recurso material selecionado"), [&a] { a.actRecursoReservadoNovo(); },
         [&a] { return a.HabilitadaReservaNova(); });
    // Unlike types and resources, reservations have separate predicates for changing and
    // excluding, since the data module treats the two differently for a reservation tied to a
    // music.
    acao("actRecursoReservadoAltera", altera, QStringLiteral("Altera a reserva selecionada"),
         [&a] { a.actRecursoReservadoAltera(); }, [&a] { return a.HabilitadaReservaAltera(); });
    acao("actRecursoReservadoExclui", exclui, QStringLiteral("Exclui a reserva selecionada"),
         [&a] { a.actRecursoReservadoExclui(); }, [&a] { return a.HabilitadaReservaExclui(); });
    acao("actRecursoReservadoSalva", salva, QStringLiteral("Salva a reserva incluída/alterada"),
         [&a] { a.actRecursoReservadoSalva(); }, reservaSC);
    acao("actRecursoReservadoCancela", cancela, QStringLiteral("Cancela a inclusão/alteração da reserva"),
         [&a] { a.actRecursoReservadoCancela(); }, reservaSC);

    acao("actLocalizarItem", QStringLiteral("Localizar Item..."), QStringLiteral("Localiza um recurso pelo nº de patrimônio"),
         [&a] { a.actLocalizarItem(); }, [&a] { return a.HabilitadaLocalizar(); });
    // The empty braces make an empty std::function: this action is registered without an enabling
    // predicate.
    acao("actUltNoPat", QStringLiteral("Último Nº de Patrimônio"), QStringLiteral("Mostra o último nº de patrimônio"),
         [&a] { a.actUltNoPat(); }, {});
}

void ResourcesSubsystem::registraPaginas(RegistrationPoints &pontos)
{
    // Named references let the factories below capture the objects they need instead of the pontos
    // parameter.
    TdmRecursosTecnicos &dm = *m_dm;
    AcoesRecursos &acoes = *m_acoes;
    U_ChangeNode &navegacao = pontos.navegacao;
    TSessao &sessao = pontos.sessao;
    RecordStateProtocol &estado = pontos.estado;
    pontos.paginas.Registra(QString::fromLatin1(AcoesRecursos::kPaginaTipo), [&dm, &acoes, &navegacao] {
        auto *pagina = new PaginaTipoRecurso(dm);
        // Registered inside the factory because the handler needs the page just created; until the
        // page is built there is no positioning for this node kind from here. The raw pointer is
        // captured, so the page must live as long as the handler can be called.
        navegacao.RegistraPosicionamento(ntTipoRecursoTecnico, [&acoes, pagina](NavTreeNode *node) {
            // The record is positioned first, then the page shows it; in the other order the page
            // would show the previous record.
            acoes.PosicionaTipo(node);
            pagina->Mostra();
        });
        return pagina;
    });
    pontos.paginas.Registra(QString::fromLatin1(AcoesRecursos::kPaginaRecurso), [&dm, &acoes, &navegacao, &sessao, &estado] {
        // This page needs more than the module: the connection, the session's messages and the
        // record state.
        auto *pagina = new PaginaRecurso(dm, sessao.Conexao(), sessao.Mensagens(), estado);
        navegacao.RegistraPosicionamento(ntRecursoTecnico, [&acoes, pagina](NavTreeNode *node) {
            acoes.PosicionaRecurso(node);
            pagina->Mostra();
        });
        return pagina;
    });
    pontos.paginas.Registra(QString::fromLatin1(AcoesRecursos::kPaginaReserva), [&dm, &acoes, &navegacao] {
        auto *pagina = new PaginaReserva(dm);
        navegacao.RegistraPosicionamento(ntRecursoReservado, [&acoes, pagina](NavTreeNode *node) {
            acoes.PosicionaReserva(node);
            pagina->Mostra();
        });
        return pagina;
    });
}
