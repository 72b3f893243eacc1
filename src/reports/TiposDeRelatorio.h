#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class TMainSettings;

// The report kinds 0 to 79 (13 has no report): for each, the title of its
// parameter sheet, where its item stands in the "Relatórios" or the
// "Mala Direta" menu (none for the kinds launched from elsewhere), the
// permission its launch checks (none: no check) and the controls of the
// parameter window it shows. A kind is offered in a menu only once its
// report is built (its branch is registered), so no item is ever dead.
struct TipoDeRelatorio
{
    quint8 tipo = 0;
    // The words of the cells stand as «plural», «singular» and «artigo».
    QString titulo;
    // Below the menu's root: the submenus, then the item's caption; empty: no item.
    QStringList menu;
    bool malaDireta = false; // the root is "Mala Direta", not "Relatórios"
    QString nomeItem;
    QString permissao;
    QStringList controles;
};

namespace TiposDeRelatorio {

inline constexpr quint8 kFiltragemDePessoas = 54;
inline constexpr quint8 kCartas = 55;
inline constexpr quint8 kFiltragemDeTarefas = 56;

// Every kind, in the order of its item in its menu, the kinds without an item last.
const QVector<TipoDeRelatorio> &Tabela();
// Null for a kind not in the table (13).
const TipoDeRelatorio *DoTipo(quint8 tipo);

// The sheet's title with the configured cell words in place.
QString Titulo(const TipoDeRelatorio &tipo, const TMainSettings &settings);
QString Titulo(const QString &titulo, const QString &plural, const QString &singular, const QString &artigo);

// The caption of the period group, and the labels of the team and person frames, by kind.
QString LegendaPeriodo(quint8 tipo);
QString RotuloEquipe(quint8 tipo, const QString &plural);
QString RotuloParticipante(quint8 tipo);

// The submenus of "Relatórios" in their designed order, and their object names.
const QStringList &SubmenusDeRelatorios();
QString NomeDoSubmenu(const QString &titulo);

// The order in which the window stacks the controls of any kind.
const QStringList &OrdemDosControles();

} // namespace TiposDeRelatorio
