/*
 * Decides whether an event dragged in the agenda may be dropped on a node, and carries out the
 * drop. Both Aceita and Solta take the new parent from novoPai, and Solta asks Aceita again before
 * it writes. After the update the agenda is emptied and the event is located afresh, since its old
 * nodes are gone.
 */
#include "events/ArrasteEvento.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "events/AcoesEvento.h"
#include "events/ArvoreEventos.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

using namespace NodeKind;

ArrasteEvento::ArrasteEvento(TSessao &sessao, RecordStateProtocol &estado, AcoesEvento &acoes)
    : m_sessao(sessao), m_estado(estado), m_acoes(acoes)
{
}

int ArrasteEvento::novoPai(const NavTreeNode *destino)
{
    switch (destino->Kind()) {
    case ntEventos:
    case ntAgenda: return 0;
    // Only a top-level event holds sub-events.
    case ntEvento: return destino->Parent() && destino->Parent()->Kind() == ntAgenda ? destino->Data()->Codigo() : -1;
    case ntSubeventos: return destino->Parent() ? destino->Parent()->Data()->Codigo() : -1;
    default: return -1;
    }
}

bool ArrasteEvento::temSubeventos(int codigo) const
{
    return m_sessao.Conexao()
               .Scalar(QStringLiteral("SELECT Count(*) FROM Eventos WHERE CodEventoPai = :c"), {{QStringLiteral("c"), codigo}})
               .toInt()
        > 0;
}

bool ArrasteEvento::Aceita(const NavTreeNode *origem, const NavTreeNode *destino) const
{
    if (!m_estado.Navegando() || !origem || !destino || origem->Kind() != ntEvento || origem->Data()->Codigo() <= 0)
        return false;
    const int pai = novoPai(destino);
    if (pai < 0 || destino->Text() == origem->Text() || (origem->Parent() && destino->Text() == origem->Parent()->Text()))
        return false;
    // A target inside the dragged event's own branch would make the event its own ancestor.
    for (const NavTreeNode *n = destino; n; n = n->Parent())
        if (n == origem)
            return false;
    const NavTreeNode *paiAtual = origem->Parent();
    // A drop that would store the parent the event already has is refused.
    const bool jaNoLugar = pai == 0 ? paiAtual && paiAtual->Kind() == ntAgenda
                                    : paiAtual && paiAtual->Kind() == ntSubeventos && paiAtual->Parent()
                                          && paiAtual->Parent()->Data()->Codigo() == pai;
    // The query comes last, so it runs only when the checks on the nodes have passed; a move to
    // the top level needs none.
    return !jaNoLugar && (pai == 0 || !temSubeventos(origem->Data()->Codigo()));
}

void ArrasteEvento::Solta(NavTreeModel &tree, NavTreeNode *origem, NavTreeNode *destino)
{
    if (!Aceita(origem, destino))
        return;
    // Both codes are copied now because EsvaziaAgenda deletes the nodes they come from.
    const int codigo = origem->Data()->Codigo();
    const int pai = novoPai(destino);
    JetConnection &db = m_sessao.Conexao();
    try {
        // Top level is stored as NULL, not 0: the agenda lists events with CodEventoPai IS NULL.
        db.Execute(QStringLiteral("UPDATE Eventos SET CodEventoPai = :pai WHERE Codigo = :c"),
                   {{QStringLiteral("pai"), pai > 0 ? QVariant(pai) : QVariant()}, {QStringLiteral("c"), codigo}});
    } catch (const DbError &e) {
        m_sessao.Mensagens().ShowMessage(e.message());
        return;
    }
    // A sub-event has no place of its own under the days: when event 7 goes into event 42, it is
    // 42 that is looked up, by its own start.
    const int mostrado = pai > 0 ? pai : codigo;
    const QDateTime inicio = StoredDate::wallClock(
        db.Scalar(QStringLiteral("SELECT DataInicial FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), mostrado}}));
    NavTreeNode *raiz = tree.FirstNode();
    tree.Select(raiz);
    ArvoreEventos::EsvaziaAgenda(tree);
    NavTreeNode *lugar = m_acoes.LocalizaNaAgenda(tree, mostrado, inicio);
    if (lugar && pai > 0)
        tree.Expand(lugar);
    tree.Select(lugar ? lugar : raiz);
}
