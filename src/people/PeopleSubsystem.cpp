#include "people/PeopleSubsystem.h"

#include "mainwindow/dispatch/U_ChangeNode.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/registry/PageRegistry.h"
#include "mainwindow/registry/RegistrationPoints.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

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

void PeopleSubsystem::Registra(RegistrationPoints &pontos)
{
    U_ChangeNode &navegacao = pontos.navegacao;
    pontos.paginas.Substitui(QString::fromLatin1(PeopleTreeModule::kPaginaParticipante),
                             [&navegacao] { return criaPaginaParticipante(navegacao); });
}
