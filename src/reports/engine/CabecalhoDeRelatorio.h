#pragma once

#include <QDate>
#include <QString>

class Relatorio;
class TMainSettings;

// The header and footer every report shares: the report's title (Arial 14
// bold), a rule, the church's name and the day's date, the church's logo
// at the left; the page number in the footer.
class CabecalhoDeRelatorio
{
public:
    struct Dados
    {
        QString titulo;
        QString nomeIgreja;
        QString arquivoLogo; // empty: no picture
        QDate data;
        // The footer's "1/3" (the page and the count of pages) instead of "Página 1".
        bool comTotalDePaginas = false;
    };

    // The height the header takes; a layout puts its own headings below.
    static constexpr qreal AlturaMm = 21;

    // The church's name and logo as the settings give them, today's date.
    static Dados DasConfiguracoes(const TMainSettings &settings, const QString &titulo);
    // The logo file of the settings, or empty when none is set or it is not a file.
    static QString ArquivoDoLogo(const TMainSettings &settings);

    // Puts the header into the report's page header and the page number
    // into its page footer (after what the layout puts there).
    static void Aplica(Relatorio &relatorio, const Dados &dados);
    // A new A4 report with this header, the church's as the settings give it.
    static Relatorio Novo(const TMainSettings &settings, const QString &titulo, bool paisagem,
                          bool comTotalDePaginas = false);
};
