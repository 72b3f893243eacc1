#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The report kinds: for each, the title of its parameter sheet, where its
// item stands in the "Relatórios" menu (none for the kinds launched from
// elsewhere), the permission its item checks (none: no check) and the
// controls of the parameter window it shows, top to bottom. A new kind is
// one more row, in the place of its item in the menu.
struct TipoDeRelatorio
{
    quint8 tipo = 0;
    QString titulo;
    // Below "Relatórios": the submenus, then the item's caption; empty: no item.
    QStringList menu;
    QString nomeItem;
    QString permissao;
    QStringList controles;
    QString legendaPeriodo = QStringLiteral(" Período ");
    QString rotuloParticipante = QStringLiteral(" Pessoas ");
};

namespace TiposDeRelatorio {

inline constexpr quint8 kFiltragemDeTarefas = 56;

// In menu order.
const QVector<TipoDeRelatorio> &Tabela();
// Null for a kind not in the table.
const TipoDeRelatorio *DoTipo(quint8 tipo);

// The submenus of "Relatórios" in their designed order.
const QStringList &SubmenusDeRelatorios();

// The order in which the window stacks the controls of any kind.
const QStringList &OrdemDosControles();

} // namespace TiposDeRelatorio
