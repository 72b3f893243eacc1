/*
 * Holds the one table that describes the kinds of chart and the lookups made on it. A kind is
 * known by its number in the code and by its title in the list on screen, so the lookups go from
 * number to row and from title back to number. The table is built from the settings at each call,
 * which lets a changed cell word show up at the next reading; nothing is cached. The two tests at
 * the end work on the number alone and do not read the table.
 */
#include "reports/charts/TiposDeGrafico.h"

#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

using namespace ControlesDoGrafico;

// Builds a menu path from UTF-16 literals, outermost submenu first. The texts must be
// null-terminated, because fromUtf16 is given no length.
QStringList caminho(std::initializer_list<const char16_t *> partes)
{
    QStringList c;
    for (const char16_t *p : partes)
        c << QString::fromUtf16(p);
    return c;
}

} // namespace

// Fills the rows by position, so a row must follow the field order of TipoDeGrafico. The titles
// are more than captions: SeriesDoGrafico::MontaTitulo looks for "(Um", for the qualification
// title and for the exact growth and "Pessoas Jurídicas" titles, and the chart window tests how a
// title begins to choose the caption of the team list. Changing one of these texts here means
// changing it there as well.
QVector<TipoDeGrafico> TiposDeGrafico::Tabela(const TMainSettings &s)
{
    const QString p = s.NomeCelulaPlural(), sing = s.NomeCelulaSingular();
    // The article and the singular word form the text in parentheses of kinds 13 and 14, for
    // example "Uma Célula" from "uma" and "Célula". MontaTitulo finds that place by its "(Um" and
    // puts the chosen name there.
    const QString umaCelula = U_OV_VarConversion::PrimeiraLetraMaiscula(s.ArtigoIndefCelula()) + u' ' + sing;
    const auto t = EstiloDeGrafico::Torta;
    const auto d = EstiloDeGrafico::BarrasPorData;
    // The number that opens a row is the kind's identity, not its position: the first row is kind
    // 16, and 15 is not used. Rows can therefore move with the menu order, while a number must
    // keep its meaning, since UsaEquipe and EscolheCelula compare it directly. A 0 in the place of
    // the box flags, as in kinds 4, 12 and 25, means that the kind uses none of the parameter
    // boxes.
    return {
        {16, p + QStringLiteral(" - Evolução da Presença (Geral)"), caminho({u"Células", u"Evolução da Presença", u"Geral..."}), d,
         Vinculos | Periodo, QStringLiteral("mniGraficoPresencaCelulasGeral")},
        {14, p + QStringLiteral(" - Evolução da Presença (") + umaCelula + u')',
         caminho({u"Células", u"Evolução da Presença", u"Por Célula..."}), d, Vinculos | Equipe | Periodo,
         QStringLiteral("mniGraficoPresencaCelula")},
        {18, p + QStringLiteral(" - Distribuição por ") + sing, caminho({u"Células", u"Distribuição por", u"Célula..."}), t,
         Vinculos | Congregacao, QStringLiteral("mniGraficoCelulasPorCelula")},
        {17, p + QStringLiteral(" - Distribuição por Faixa Etária"), caminho({u"Células", u"Distribuição por", u"Faixa Etária..."}),
         t, Congregacao, QStringLiteral("mniGraficoCelulasFaixaEtaria")},
        {12, p + QStringLiteral(" - Distribuição de Participantes por Vínculo (Geral)"),
         caminho({u"Células", u"Distribuição por", u"Vínculo (Geral)..."}), t, 0,
         QStringLiteral("mniGraficoCelulasVinculoGeral")},
        {13, p + QStringLiteral(" - Distribuição de Participantes por Vínculo (") + umaCelula + u')',
         caminho({u"Células", u"Distribuição por", u"Vínculo (1 Célula)..."}), t, Equipe,
         QStringLiteral("mniGraficoCelulaVinculo")},
        {19, p + QStringLiteral(" - Percentual de Membros Participantes"), caminho({u"Células", u"Percentual de Membros Participantes..."}),
         t, Congregacao, QStringLiteral("mniGraficoCelulasPercentual")},
        {21, QStringLiteral("Escola Bíblica - Evolução da Presença (Geral)"),
         caminho({u"Escola Bíblica", u"Evolução da Presença...", u"Geral..."}), d, Vinculos | Congregacao | Periodo,
         QStringLiteral("mniGraficoPresencaEBDGeral")},
        {20, QStringLiteral("Escola Bíblica - Evolução da Presença (Uma Turma)"),
         caminho({u"Escola Bíblica", u"Evolução da Presença...", u"Por Turma..."}), d,
         Vinculos | Congregacao | Equipe | Periodo, QStringLiteral("mniGraficoPresencaTurma")},
        {22, QStringLiteral("Escola Bíblica - Percentual de Membros Matriculados"),
         caminho({u"Escola Bíblica", u"Percentual de Membros Matriculados..."}), t, Congregacao,
         QStringLiteral("mniGraficoEBDPercentual")},
        {11, QStringLiteral("Escola Bíblica - Distribuição de Alunos por Faixa Etária"),
         caminho({u"Escola Bíblica", u"Distribuição", u"Alunos por Faixa Etária..."}), t, Congregacao,
         QStringLiteral("mniGraficoEBDFaixaEtaria")},
        {10, QStringLiteral("Escola Bíblica - Distribuição de Alunos por Turmas"),
         caminho({u"Escola Bíblica", u"Distribuição", u"Alunos por Turmas..."}), t, Vinculos | Congregacao,
         QStringLiteral("mniGraficoEBDPorTurmas")},
        {8, QStringLiteral("Escola Bíblica - Distribuição de Alunos por Vínculo (Geral)"),
         caminho({u"Escola Bíblica", u"Distribuição", u"Alunos por Vínculo (Geral)..."}), t, Congregacao,
         QStringLiteral("mniGraficoEBDVinculoGeral")},
        {9, QStringLiteral("Escola Bíblica - Distribuição de Alunos por Vínculo (Uma Turma)"),
         caminho({u"Escola Bíblica", u"Distribuição", u"Alunos por Vínculo (Uma Turma)..."}), t,
         Congregacao | Equipe, QStringLiteral("mniGraficoTurmaVinculo")},
        {0, QStringLiteral("Pessoas - Distribuição por Bairro"), caminho({u"Pessoas", u"Distribuição por", u"Bairro..."}),
         t, Vinculos | Congregacao, QStringLiteral("mniGraficoPessoasBairro")},
        {25, QStringLiteral("Pessoas - Distribuição de Membros por Congregação"),
         caminho({u"Pessoas", u"Distribuição por", u"Congregação..."}), t, 0,
         QStringLiteral("mniGraficoPessoasCongregacao")},
        {23, QStringLiteral("Pessoas - Distribuição por Estado Civil"),
         caminho({u"Pessoas", u"Distribuição por", u"EstadoCivil..."}), t, Vinculos | Congregacao,
         QStringLiteral("mniGraficoPessoasEstadoCivil")},
        {1, QStringLiteral("Pessoas - Distribuição por Faixa Etária"),
         caminho({u"Pessoas", u"Distribuição por", u"Faixa Etária..."}), t, Vinculos | Congregacao,
         QStringLiteral("mniGraficoPessoasFaixaEtaria")},
        {5, QStringLiteral("Pessoas - Distribuição por Grau de Instrução"),
         caminho({u"Pessoas", u"Distribuição por", u"Grau de Instrução..."}), t, Vinculos | Congregacao,
         QStringLiteral("mniGraficoPessoasInstrucao")},
        {24, QStringLiteral("Pessoas - Distribuição por Qualificação"),
         caminho({u"Pessoas", u"Distribuição por", u"Qualificação..."}), t, Vinculos | Congregacao | Qualificacao,
         QStringLiteral("mniGraficoPessoasQualificacao")},
        {2, QStringLiteral("Pessoas - Distribuição por Sexo"), caminho({u"Pessoas", u"Distribuição por", u"Sexo..."}), t,
         Vinculos | Congregacao, QStringLiteral("mniGraficoPessoasSexo")},
        {3, QStringLiteral("Pessoas - Distribuição por Tipo Sanguíneo"),
         caminho({u"Pessoas", u"Distribuição por", u"Tipo Sanguíneo..."}), t, Vinculos | Congregacao,
         QStringLiteral("mniGraficoPessoasTipoSanguineo")},
        {4, QStringLiteral("Pessoas - Distribuição por Vínculo"), caminho({u"Pessoas", u"Distribuição por", u"Vínculo..."}),
         t, 0, QStringLiteral("mniGraficoPessoasVinculo")},
        {6, QStringLiteral("Pessoas - Crescimento da Membresia"), caminho({u"Pessoas", u"Membresia", u"Crescimento..."}),
         EstiloDeGrafico::Crescimento, Periodo, QStringLiteral("mniGraficoCrescimentoMembresia")},
        {7, QStringLiteral("Pessoas Jurídicas - Números"), caminho({u"Pessoas", u"Números (Pessoas Jurídicas)"}),
         EstiloDeGrafico::BarrasPorMes, Periodo | Informacao, QStringLiteral("mniGraficoNumerosPJ")},
    };
}

std::optional<TipoDeGrafico> TiposDeGrafico::Tipo(quint8 tipo, const TMainSettings &settings)
{
    // A plain scan, as the number does not give the row. The row is returned by value because the
    // table is a temporary that ends with the loop. A number without a row, such as 15, gives
    // nullopt, and the caller has to deal with it.
    for (const TipoDeGrafico &t : Tabela(settings)) {
        if (t.tipo == tipo)
            return t;
    }
    return std::nullopt;
}

std::optional<quint8> TiposDeGrafico::TipoDoTitulo(const QString &titulo, const TMainSettings &settings)
{
    // Compares the whole text, case included, so the title must come from a table made with the
    // same cell words. Were two rows to have the same title, the first would win.
    for (const TipoDeGrafico &t : Tabela(settings)) {
        if (t.titulo == titulo)
            return t.tipo;
    }
    return std::nullopt;
}

QStringList TiposDeGrafico::TitulosOrdenados(const TMainSettings &settings)
{
    QStringList titulos;
    for (const TipoDeGrafico &t : Tabela(settings))
        titulos << t.titulo;
    // Sorts by the rules of Brazilian Portuguese, where an accented letter goes next to its plain
    // form; comparing character codes would put "Á" after "Z". The order differs from that of the
    // table, so an index in this list says nothing about the row, and the choice is turned back
    // into a kind through TipoDoTitulo.
    QCollator ordem{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(titulos.begin(), titulos.end(), ordem);
    return titulos;
}

bool TiposDeGrafico::UsaEquipe(quint8 tipo)
{
    // Tells the window for which kinds to load the list of classes or cells. Whether that list can
    // be used on screen is a separate matter, decided by the Equipe flag of the table row.
    return tipo == 9 || tipo == 11 || tipo == 13 || tipo == 14 || tipo == 17 || tipo == 20;
}

bool TiposDeGrafico::EscolheCelula(quint8 tipo)
{
    // The numbers here are a subset of those in UsaEquipe. For the remaining ones, 9, 11 and 20,
    // the list is loaded with classes instead.
    return tipo == 13 || tipo == 14 || tipo == 17;
}
