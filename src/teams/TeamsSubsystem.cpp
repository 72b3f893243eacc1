#include "teams/TeamsSubsystem.h"

#include "core/security/TSessao.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"
#include "teams/AcoesEquipe.h"
#include "teams/ArvoreEquipes.h"
#include "teams/dtmEquipes.h"

#include <QWidget>

TeamsSubsystem::TeamsSubsystem() = default;
TeamsSubsystem::~TeamsSubsystem() = default;

void TeamsSubsystem::Registra(RegistrationPoints &pontos)
{
    m_dm = std::make_unique<TdmEquipes>(pontos.sessao, pontos.settings);
    m_arvore = std::make_unique<ArvoreEquipes>(pontos.sessao.Conexao(), pontos.sessao.Permissoes(), pontos.settings,
                                               pontos.arvores);
    m_arvore->Registra(pontos.arvores.Registry());
    m_acoes = std::make_unique<AcoesEquipe>(*m_dm, pontos.sessao, pontos.settings, pontos.estado, pontos.navegacao,
                                            pontos.arvores);
    registraAcoes(pontos);
    pontos.paginas.RegistraProvisoria(QString::fromLatin1(kPaginaEquipe), [] { return new QWidget; });
}

void TeamsSubsystem::registraAcoes(RegistrationPoints &pontos)
{
    AcoesEquipe &a = *m_acoes;
    auto habilitadaAE = [&a] { return a.HabilitadaAlteraExclui(); };
    auto habilitadaSC = [&a] { return a.HabilitadaSalvaCancela(); };
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeAltera"), {QStringLiteral("Altera"), {}, [&a] { a.actEquipeAltera(); }, habilitadaAE});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeExclui"), {QStringLiteral("Exclui"), {}, [&a] { a.actEquipeExclui(); }, habilitadaAE});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeSalva"), {QStringLiteral("Salva"), {}, [&a] { a.actEquipeSalva(); }, habilitadaSC});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeCancela"), {QStringLiteral("Cancela"), {}, [&a] { a.actEquipeCancela(); }, habilitadaSC});
    pontos.menus.RegistraAcao(QStringLiteral("actEquipeNova"), {QStringLiteral("Nova Equipe"), {}, [&a] { a.actEquipeNova(); },
                                                               [&a] { return a.HabilitadaNova(); }});
    pontos.menus.RegistraAcao(QStringLiteral("actImprimeOrganograma"),
                              {QStringLiteral("Imprimir..."), {}, [&a] { a.actImprimeOrganograma(); },
                               [&a] { return a.VisivelImprime(); }});
}
