#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class TMainSettings;

// How a kind of chart is drawn.
enum class EstiloDeGrafico : quint8 { Torta, BarrasPorMes, BarrasPorData, Crescimento };

// The boxes of the parameter page that a kind uses.
namespace ControlesDoGrafico {
enum : quint8 {
    Vinculos = 0x01,
    Congregacao = 0x02,
    Equipe = 0x04,
    Periodo = 0x08,
    Qualificacao = 0x10,
    Informacao = 0x20,
};
}

struct TipoDeGrafico
{
    quint8 tipo;
    QString titulo;       // with the church's configured words
    QStringList menu;     // the path below "Gráficos", the item last
    EstiloDeGrafico estilo;
    quint8 controles;
    QString nomeItem;     // the menu item's object name
};

// The kinds of chart of the chart window, in the order of their menu items
// under "Gráficos". Titles take the configured cell words, so the table is
// made anew from the settings whenever it is read.
class TiposDeGrafico
{
public:
    static QVector<TipoDeGrafico> Tabela(const TMainSettings &settings);
    static std::optional<TipoDeGrafico> Tipo(quint8 tipo, const TMainSettings &settings);
    // The kind whose title is exactly this text.
    static std::optional<quint8> TipoDoTitulo(const QString &titulo, const TMainSettings &settings);
    // The titles as the kinds list shows them: sorted alphabetically.
    static QStringList TitulosOrdenados(const TMainSettings &settings);

    static bool UsaEquipe(quint8 tipo);        // a class or a cell is chosen
    static bool EscolheCelula(quint8 tipo);    // ... and it is a cell
};
