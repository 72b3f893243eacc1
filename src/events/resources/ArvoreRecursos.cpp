/*
 * Fills a tree node with its children when it is expanded, reading them from the database.
 * Registra ties each builder to a pair of tree and node kind, and the registry calls it from then
 * on. The builders share one pattern: return if the node already has children, run a query,
 * collect the new nodes in a vector, then add them all in one update and set the has-children mark
 * from the result. To read a node again, its children must therefore be deleted first.
 */
#include "events/resources/ArvoreRecursos.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/security/TPermissoes.h"
#include "events/resources/TdmRecursosTecnicos.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/navigation/TreeBuilderRegistry.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TRecursoReservado.h"
#include "mainwindow/nodes/TRecursoTecnico.h"
#include "mainwindow/nodes/TTipoRecursoTecnico.h"

using namespace NodeKind;

namespace {

// Stands for a null CodEvento in a reservation node, and must equal the constant used when
// AcoesRecursos saves a reservation.
constexpr int kSemEvento = -9999;

// Reads the columns by position, so it depends on the order in kColunasReserva: 0 code, 1 reason,
// 2 event, 3 note, 4 start, 5 end. Further columns may only be added after these.
std::unique_ptr<TRecursoReservado> reserva(const JetRecordset &rs, int i, const QString &legenda)
{
    return std::make_unique<TRecursoReservado>(ntRecursoReservado, rs.value(i, 0).toInt(), rs.value(i, 1).toInt(),
                                               rs.value(i, 2).isNull() ? kSemEvento : rs.value(i, 2).toInt(), legenda,
                                               rs.text(i, 3), StoredDate::wallClock(rs.value(i, 4)),
                                               StoredDate::wallClock(rs.value(i, 5)));
}

// The columns of a reservation node, in this order.
const QString kColunasReserva = QStringLiteral(
    "SELECT r.Codigo, r.CodMotivo, r.CodEvento, r.ObsMotivo, r.DataHoraInicio, r.DataHoraFim");

} // namespace

ArvoreRecursos::ArvoreRecursos(JetConnection &db, TPermissoes &permissoes, const TdmRecursosTecnicos &dm)
    : m_db(db), m_permissoes(permissoes), m_dm(dm)
{
}

// The registered functions capture this object, so it must live as long as the registry may call
// them.
void ArvoreRecursos::Registra(TreeBuilderRegistry &registry)
{
    using T = TreeId;
    registry.Registra(T::tvRecursosTecnicos, ntTiposRecursoTecnico,
                      [this](NavTreeModel &t, NavTreeNode *n) { CriaNosTiposRecursoTecnico(t, n); });
    registry.Registra(T::tvRecursosTecnicos, ntTipoRecursoTecnico,
                      [this](NavTreeModel &t, NavTreeNode *n) { CriaNosRecursosTecnicos(t, n); });
    registry.Registra(T::tvRecursosTecnicos, ntRecursoTecnico,
                      [this](NavTreeModel &t, NavTreeNode *n) { CriaNosReservasRecursosTecnicos(t, n); });
    // The one builder for the agenda tree; the same reservation nodes appear there under an event
    // instead of a resource.
    registry.Registra(T::tvProgramacao, ntRecursosDoEvento,
                      [this](NavTreeModel &t, NavTreeNode *n) { CriaNosReservasDoEvento(t, n); });
}

// Shared with the save action, so a node keeps the same caption when it is saved and when it is
// read again. For "Projetor" and "123" it gives "Projetor (Nº Pat.: 123)".
QString ArvoreRecursos::LegendaRecurso(const QString &nome, const QString &numPat)
{
    return nome + QStringLiteral(" (Nº Pat.: ") + numPat + QLatin1Char(')');
}

void ArvoreRecursos::CriaNosTiposRecursoTecnico(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    // The counted third column tells whether a type can be expanded without loading its resources:
    // a count of 3 gives an expandable node, 0 a plain one.
    const JetRecordset rs = m_db.Query(QStringLiteral(
        "SELECT t.Codigo, t.Nome, (SELECT Count(*) FROM RecursosTecnicos r WHERE r.CodTipo = t.Codigo) "
        "FROM TiposRecursoTecnico t ORDER BY t.Nome"));
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i)
        nos.push_back({rs.text(i, 1), std::make_unique<TTipoRecursoTecnico>(ntTipoRecursoTecnico, rs.text(i, 1),
                                                                             rs.value(i, 0).toInt()),
                       kImagemTipo, kImagemTipo, rs.value(i, 2).toInt() > 0});
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    // Corrects the mark for a node that was set as expandable but turned out to have no children.
    tree.SetHasChildren(node, node->Count() > 0);
    tree.EndUpdate();
}

void ArvoreRecursos::CriaNosRecursosTecnicos(NavTreeModel &tree, NavTreeNode *node)
{
    // Without the consult permission no query is run and the type stays empty, which also keeps
    // the asset number search from reaching its resources.
    if (node->Count() > 0 || !m_permissoes.PossuiPermissao(QStringLiteral("Recursos Materiais - Consultar")))
        return;
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT r.Codigo, r.Nome, r.NumPat, r.ForaDeUso, r.MotivoDesuso, r.Obs, r.FormaAquisicao, "
                       "r.LocalCompra, r.CodTipo, r.PrazoGarantia, r.Custo, r.DataAquisicao, (SELECT Count(*) FROM "
                       "RecursosReservados x WHERE x.CodRecTecnico = r.Codigo) FROM RecursosTecnicos r WHERE "
                       "r.CodTipo = :tipo ORDER BY r.Nome, r.NumPat"),
        {{QStringLiteral("tipo"), node->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // The constructor takes the texts from columns 1 to 7 first, then the code from column 0
        // and the type from column 8. A change to the SELECT list must be carried through to these
        // numbers. The cost is scaled by 10000, as in the save action, so 12.5 is held as 125000.
        auto dado = std::make_unique<TRecursoTecnico>(
            ntRecursoTecnico, rs.text(i, 1), rs.text(i, 2), rs.text(i, 3), rs.text(i, 4), rs.text(i, 5), rs.text(i, 6),
            rs.text(i, 7), rs.value(i, 0).toInt(), rs.value(i, 8).toInt(), rs.value(i, 9).toInt(),
            qint64(rs.value(i, 10).toDouble() * 10000), StoredDate::wallClock(rs.value(i, 11)));
        // The caption is taken from the row, since dado is given away in this same statement.
        // Column 12 is the number of reservations and decides whether the resource can be
        // expanded.
        nos.push_back({LegendaRecurso(rs.text(i, 1), rs.text(i, 2)), std::move(dado), kImagemRecurso, kImagemRecurso,
                       rs.value(i, 12).toInt() > 0});
    }
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    tree.SetHasChildren(node, node->Count() > 0);
    tree.EndUpdate();
}

void ArvoreRecursos::CriaNosReservasRecursosTecnicos(NavTreeModel &tree, NavTreeNode *node)
{
    if (node->Count() > 0)
        return;
    const JetRecordset rs = m_db.Query(kColunasReserva
                                           + QStringLiteral(" FROM RecursosReservados r WHERE r.CodRecTecnico = :r "
                                                            "ORDER BY r.DataHoraInicio DESC"),
                                       {{QStringLiteral("r"), node->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // The caption is made by the data module from the reason and the period, as it is after a
        // save.
        const QString legenda = m_dm.LegendaReserva(rs.value(i, 1).toInt(), StoredDate::wallClock(rs.value(i, 4)),
                                                    StoredDate::wallClock(rs.value(i, 5)));
        nos.push_back({legenda, reserva(rs, i, legenda), kImagemReserva, kImagemReserva, false});
    }
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    tree.SetHasChildren(node, node->Count() > 0);
    tree.EndUpdate();
}

void ArvoreRecursos::CriaNosReservasDoEvento(NavTreeModel &tree, NavTreeNode *node)
{
    // The node is only a heading under the event, so the event's code comes from its parent;
    // without a parent there is nothing to look up.
    if (node->Count() > 0 || !node->Parent())
        return;
    // The LEFT JOIN keeps reservations whose resource no longer has a row, which an inner join
    // would hide.
    const JetRecordset rs = m_db.Query(
        kColunasReserva
            + QStringLiteral(", t.Nome FROM RecursosReservados r LEFT JOIN RecursosTecnicos t ON t.Codigo = "
                             "r.CodRecTecnico WHERE r.CodEvento = :e ORDER BY t.Nome, r.DataHoraInicio DESC"),
        {{QStringLiteral("e"), node->Parent()->Data()->Codigo()}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // Column 6 is the resource name, right after the six shared columns. It is null when the
        // join found no resource, and the node is then shown as "ERRO".
        const QString legenda = rs.value(i, 6).isNull() ? QStringLiteral("ERRO") : rs.text(i, 6);
        nos.push_back({legenda, reserva(rs, i, legenda), kImagemReserva, kImagemReserva, false});
    }
    tree.BeginUpdate();
    tree.AddMany(node, std::move(nos));
    tree.SetHasChildren(node, node->Count() > 0);
    tree.EndUpdate();
}
