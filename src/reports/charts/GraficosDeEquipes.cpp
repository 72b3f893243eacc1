/*
 * Builds the SQL for the class and cell charts, choosing by kind number. Constroi first refuses
 * kinds that need one particular group when none is chosen, then joins conditions on the group,
 * the person and the filters into one query, registering values as parameters of that same query.
 * The fragments share the aliases X for the enrolment or attendance row, E for the group and P for
 * the person, and a new condition must keep to them. Most results are named counts; the attendance
 * kinds give counts by date.
 */
#include "reports/charts/GraficosDeEquipes.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/charts/CondicoesDoGrafico.h"
#include "reports/charts/GraficosDePessoas.h"

namespace {

const QString kTurmaEBD = QStringLiteral("E.TipoEquipe = 'U' AND E.EscolaBiblica = 'S' AND E.Ativa = 'S'");
const QString kCelula = QStringLiteral("E.TipoEquipe = 'C' AND E.Ativa = 'S'");
// A student or regular participant (no function), alive.
const QString kMatricula = QStringLiteral("(X.CodFuncao IS NULL OR X.CodFuncao = 0) AND P.DataFalec IS NULL");
// Jet SQL wants the first of two joins in parentheses.
const QString kMatriculas = QStringLiteral("(EquipesXParticipantes X INNER JOIN Equipes E ON E.Codigo = X.CodEquipe) "
                                           "INNER JOIN Participantes P ON P.Codigo = X.CodParticipante");
const QString kPresencas = QStringLiteral("(PresencaClasse X INNER JOIN Equipes E ON E.Codigo = X.CodEquipe) "
                                          "INNER JOIN Participantes P ON P.Codigo = X.CodParticipante");

// Decides only between the cell and the class condition; 15 lies in the range although
// EhDestaFamilia leaves it out.
bool deCelulas(quint8 tipo)
{
    return (tipo >= 12 && tipo <= 19);
}

// The inner select gives the expression the name Nome, so the outer one can group and sort by it
// whatever the expression is. nome and onde are SQL text, not values.
QString porValor(const QString &nome, const QString &onde)
{
    return QStringLiteral("SELECT Nome, Count(*) AS Valor FROM (SELECT %1 AS Nome FROM %2 WHERE %3) "
                          "GROUP BY Nome ORDER BY Nome")
        .arg(nome, kMatriculas, onde);
}

QString vinculoAtividade(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    return CondicoesDoGrafico::E({CondicoesDoGrafico::CalculaVinculos(f, c), CondicoesDoGrafico::CalculaAtividade(f, c)});
}

} // namespace

bool GraficosDeEquipes::EhDestaFamilia(quint8 tipo)
{
    return tipo >= 8 && tipo <= 22 && tipo != 15;
}

// Holds the same fourteen codes as FiltrosDoGrafico::CodigosDeVinculo, so a code added there needs
// its label here too.
QHash<QString, QString> GraficosDeEquipes::RotulosFixosDeVinculo()
{
    return {{QStringLiteral("M"), QStringLiteral("Membro")},        {QStringLiteral("F"), QStringLiteral("Freq. Eventual")},
            {QStringLiteral("C"), QStringLiteral("Congregado")},    {QStringLiteral("T"), QStringLiteral("Contribuinte")},
            {QStringLiteral("L"), QStringLiteral("Familiar")},      {QStringLiteral("V"), QStringLiteral("Visitante")},
            {QStringLiteral("E"), QStringLiteral("Excluído")},      {QStringLiteral("D"), QStringLiteral("Desligado")},
            {QStringLiteral("N"), QStringLiteral("Nenhum")},        {QStringLiteral("O"), QStringLiteral("Novo Convertido")},
            {QStringLiteral("1"), QStringLiteral("Vinculo1")},      {QStringLiteral("2"), QStringLiteral("Vinculo2")},
            {QStringLiteral("3"), QStringLiteral("Vinculo3")},      {QStringLiteral("4"), QStringLiteral("Vinculo4")}};
}

// The article and the word for a cell come from the settings, so the sentence agrees with the
// configured word. Kinds 13 and 14 differ in which of the two is put in lower case; the focus goes
// to the group choice in each case.
ConstrucaoDoGrafico GraficosDeEquipes::recusaDeEscolha(quint8 tipo, const ContextoDoGrafico &contexto)
{
    const TMainSettings &s = contexto.settings;
    QString mensagem;
    if (tipo == 13)
        mensagem = QStringLiteral("Você precisa escolher ") + s.ArtigoIndefCelula() + u' '
                   + s.NomeCelulaSingular().toLower() + u'!';
    else if (tipo == 14)
        mensagem = QStringLiteral("Você precisa escolher ") + s.ArtigoIndefCelula().toLower() + u' '
                   + s.NomeCelulaSingular() + u'!';
    else
        mensagem = QStringLiteral("Você precisa escolher uma turma!");
    return ConstrucaoDoGrafico::Recusa(mensagem, ConstrucaoDoGrafico::Foco::Equipe);
}

ConstrucaoDoGrafico GraficosDeEquipes::Constroi(quint8 tipo, const FiltrosDoGrafico &f,
                                                const ContextoDoGrafico &contexto)
{
    // Kinds 9, 13, 14 and 20 chart a single group; the other kinds take every active group of
    // their sort.
    const bool escolheUma = tipo == 9 || tipo == 13 || tipo == 14 || tipo == 20;
    if (escolheUma && !f.equipe.escolhida())
        return recusaDeEscolha(tipo, contexto);
    ConstrucaoDoGrafico r;
    // A reference into the result: the condition helpers add their parameters here, next to the
    // SQL that uses them.
    ConsultaDoGrafico &c = r.consulta;
    const QString equipes = deCelulas(tipo) ? kCelula : kTurmaEBD;
    const QString daEscolhida = escolheUma ? QStringLiteral("X.CodEquipe = ") + c.Parametro(f.equipe.codigo) : QString();
    switch (tipo) {
    case 8:
    case 9:
    case 12:
    case 13: {
        // Only the class kinds 8 and 9 follow the congregation boxes; 12 and 13 count cell
        // participants of every congregation.
        const QString congrega = (tipo == 8 || tipo == 9) ? CondicoesDoGrafico::RetornaSQLCongrega(f, c) : QString();
        c.sql = porValor(QStringLiteral("P.CodVinculo"), CondicoesDoGrafico::E({equipes, kMatricula, daEscolhida, congrega}));
        // The query returns bare bond codes, and this table gives them their names afterwards.
        r.nomesDosCodigos = RotulosFixosDeVinculo();
        break;
    }
    case 10:
    case 18:
        // Grouping is by name and not by code, so two groups with the same name add up in one
        // slice.
        c.sql = porValor(QStringLiteral("E.Nome"), CondicoesDoGrafico::E({equipes, kMatricula, vinculoAtividade(f, c),
                                                                          CondicoesDoGrafico::RetornaSQLCongrega(f, c)}));
        break;
    case 11:
    case 17: {
        // The bond group is not offered for these kinds, so no bond condition applies.
        const QString onde = CondicoesDoGrafico::E({equipes, kMatricula, CondicoesDoGrafico::RetornaSQLCongrega(f, c)});
        // The same condition serves twice, so persons with and without a birth date are picked by
        // one rule.
        GraficosDePessoas::FaixasEtarias(c, kMatriculas, onde, onde, contexto);
        break;
    }
    case 14:
    case 16:
    case 20:
    case 21: {
        // Here too the congregation boxes count only for the class kinds, 20 and 21.
        const QString congrega = (tipo >= 20) ? CondicoesDoGrafico::RetornaSQLCongrega(f, c) : QString();
        // One row per date with the number present. kMatricula is not among the conditions, so
        // people with a function in the group count as well, unlike in the enrolment charts.
        c.sql = QStringLiteral("SELECT X.Data AS Data, Count(*) AS Valor FROM %1 WHERE %2 GROUP BY X.Data ORDER BY X.Data")
                    .arg(kPresencas,
                         CondicoesDoGrafico::E({QStringLiteral("X.Presente = 'S'"), equipes, daEscolhida,
                                                CondicoesDoGrafico::RetornaSQLEntreDatasDeJvSpEdt(QStringLiteral("X.Data"), f, c),
                                                vinculoAtividade(f, c), congrega}));
        break;
    }
    case 19:
    case 22: {
        const QString membros = CondicoesDoGrafico::E({QStringLiteral("P.CodVinculo = 'M' AND P.DataFalec IS NULL"),
                                                       CondicoesDoGrafico::RetornaSQLCongrega(f, c)});
        // EXISTS counts a person once however many groups they are in: a member of two cells adds
        // 1, where a join would add 2. A member who is in groups only with a function does not
        // match and falls among those who do not take part.
        const QString participa =
            QStringLiteral("EXISTS (SELECT 1 FROM EquipesXParticipantes X INNER JOIN Equipes E ON E.Codigo = "
                           "X.CodEquipe WHERE X.CodParticipante = P.Codigo AND (X.CodFuncao IS NULL OR X.CodFuncao = 0) "
                           "AND %1)")
                .arg(equipes);
        const QString sim = tipo == 19 ? c.Parametro(QStringLiteral("Participam de ") + contexto.settings.NomeCelulaPlural())
                                       : c.Parametro(QStringLiteral("Participam da EBD"));
        const QString nao = tipo == 19
                                ? c.Parametro(QStringLiteral("Não Participam de ") + contexto.settings.NomeCelulaPlural())
                                : c.Parametro(QStringLiteral("Não Participam da EBD"));
        // Both halves use the same member condition, one with the EXISTS and one with its
        // negation, so the two slices add up to all the members selected. Ordem keeps those who
        // take part first, whatever the configured words are.
        c.sql = QStringLiteral("SELECT Nome, Valor FROM (SELECT 0 AS Ordem, %1 AS Nome, Count(*) AS Valor FROM "
                               "Participantes P WHERE %2 AND %3 UNION ALL SELECT 1 AS Ordem, %4 AS Nome, Count(*) AS "
                               "Valor FROM Participantes P WHERE %2 AND NOT %3) ORDER BY Ordem")
                    .arg(sim, membros, participa, nao);
        break;
    }
    // Other kinds get a construction whose query was never filled in, so callers should ask
    // EhDestaFamilia first.
    default:
        break;
    }
    return r;
}
