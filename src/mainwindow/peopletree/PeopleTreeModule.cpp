#include "mainwindow/peopletree/PeopleTreeModule.h"

#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The person page: for now it only names the selected person.
QWidget *criaPaginaParticipante(U_ChangeNode &navegacao)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *nome = new QLabel(page);
    nome->setObjectName(QStringLiteral("lblNomeParticipante"));
    QFont destaque = nome->font();
    destaque.setBold(true);
    nome->setFont(destaque);
    layout->addWidget(nome);
    layout->addStretch(1);
    navegacao.RegistraPosicionamento(NodeKind::ntParticipante, [nome](NavTreeNode *node) {
        nome->setText(node->Data() ? node->Data()->Nome() : QString());
    });
    return page;
}

} // namespace

PeopleTreeModule::PeopleTreeModule(QObject *parent) : Subsystem(parent) {}

PeopleTreeModule::~PeopleTreeModule() = default;

void PeopleTreeModule::Registra(RegistrationPoints &pontos)
{
    m_arvore = std::make_unique<PeopleTree>(pontos.arvores, pontos.navegacao, pontos.estado, pontos.sessao,
                                            pontos.settings, pontos.clock);
    m_arvore->Registra();
    m_comandos = std::make_unique<PeopleListCommands>(*m_arvore, pontos.navegacao, pontos.settings);
    m_comandos->Registra(pontos.menus);
    // Expanding the people root lists the people as the people filter gives them.
    m_arvore->SetFiltraPessoas([this] { m_comandos->FiltraPessoas(); });
    U_ChangeNode &navegacao = pontos.navegacao;
    pontos.paginas.Registra(QString::fromLatin1(kPaginaParticipante),
                            [&navegacao] { return criaPaginaParticipante(navegacao); });
}
