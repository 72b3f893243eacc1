/*
 * Builds the class, cell and magazine lists: a method takes the window's choices, reads rows with
 * one query, adds printable columns to those rows, then sets the groups and columns to print. The
 * SQL carries named placeholders whose values travel in a separate map, so a condition and its
 * bound value have to be added together. Rows must be read before dates, ages or percentages are
 * worked out, because those steps rewrite the rows in place and the columns point at the keys they
 * insert. Where a method takes the celulas flag, it chooses the titles and the team or leader
 * codes. The lists share no rows: the object holds just references to the database and the
 * settings, which must outlive it.
 */
#include "reports/turmas/TdmRelatsEBD.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/turmas/ArvoreDeEquipes.h"
#include "reports/turmas/ConsultasDeTurmas.h"

#include <QLocale>

namespace {

using C = MoldeDeListas::Coluna;

// Drops the time of day and puts the day first, so 5 March 2024 becomes 05/03/2024. An invalid
// QDate formats to an empty text, which leaves the cell blank.
QString data(const QVariant &valor)
{
    return StoredDate::dateOf(valor).toString(QStringLiteral("dd/MM/yyyy"));
}

// Must run after the rows are read. The raw value stays under the first key and the text goes
// under the second, so code that needs a real date can still use the original.
void formataDatas(ListaDeTurmas &lista, const QString &de, const QString &para)
{
    // Iterating by reference is what makes the new key stay in the list; a copy of the map would
    // be thrown away at the end of each turn.
    for (QVariantMap &l : lista.Linhas())
        l.insert(para, data(l.value(de)));
}

// The period's condition on a column, and its bound values, when the period is ticked.
QString periodo(const ParametrosRelatTurmas &p, const QString &coluna, QVariantMap &valores)
{
    // Returning before the insert keeps text and values in step: with no period there is neither a
    // placeholder nor a value for it.
    if (!p.FiltraPeriodo)
        return {};
    // Merges the period's values into those already gathered, replacing any with the same key. The
    // end is tested with a strict less-than, so a presence stored with an hour is compared
    // correctly without cutting its time off.
    valores.insert(ConsultasDeTurmas::Periodo(p.Inicio, p.Fim));
    return QStringLiteral(" AND %1 >= :inicio AND %1 < :fimExclusivo").arg(coluna);
}

// The chosen class's condition, and its bound code, when a class is chosen.
QString daEquipe(const ParametrosRelatTurmas &p, QVariantMap &valores)
{
    // Gives back the SQL text and may also write into valores, so it has to be called before
    // valores is handed to the query.
    return ConsultasDeTurmas::FiltroIgual(p.FiltraEquipe, QStringLiteral("Equipes.Codigo"), QStringLiteral("equipe"),
                                          p.CodEquipe, valores);
}

// Fixes the number format whatever the machine's locale is: 66.67 prints as 66,67, with a decimal
// comma.
QLocale brasil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace

// The article comes first because callers glue the result to a text ending in "d". With the
// article "a" and the name "Célula" the result is "a célula", and the caller's label reads
// "Membros da célula".
QString TdmRelatsEBD::celulaMinuscula() const
{
    return m_settings.ArtigoDefCelula() + QLatin1Char(' ') + m_settings.NomeCelulaSingular().toLower();
}

// Needs DataNasc among the columns read. The reference day is a parameter, so the same rows give
// the same ages for the same day.
void TdmRelatsEBD::calculaIdades(ListaDeTurmas &lista, const QDate &hoje) const
{
    for (QVariantMap &l : lista.Linhas()) {
        const int idade = U_OV_VarConversion::IdadeN(StoredDate::dateOf(l.value(QStringLiteral("DataNasc"))), hoje);
        // A negative age means it could not be worked out and prints as a question mark, while
        // zero is a real age: -1 gives "?", 0 gives "0" and 34 gives "34".
        l.insert(QStringLiteral("Idade"), idade < 0 ? QStringLiteral("?") : QString::number(idade));
    }
}

// Groups the presences by person and keeps the groups under the minimum. The people considered are
// living members with link 'M', and presences count only when marked 'S' in a team of the
// requested kind.
ListaDeTurmas TdmRelatsEBD::MembrosQueNaoFrequentam(const ParametrosRelatTurmas &p, bool celulas) const
{
    ListaDeTurmas lista(celulas ? QStringLiteral("Membros Que Não Frequentam ") + m_settings.NomeCelulaPlural()
                                : QStringLiteral("Membros Que Não Frequentam EBD"));
    // The comparison is strict: with a minimum of 4, a person with 3 presences is listed and one
    // with 4 is not.
    QVariantMap valores{{QStringLiteral("minimo"), p.MinimoPresencas}};
    QString desde;
    // Choosing 10 March binds 11 March, so a presence at any hour of the 10th is left out.
    // Comparing with "greater than 10 March" would let in one stored at 9:00 that day.
    if (p.FiltraDataInicial) {
        // Strictly after the chosen day.
        valores.insert(QStringLiteral("desde"), ConsultasDeTurmas::Dia(p.DataInicial.addDays(1)));
        desde = QStringLiteral(" AND PresencaClasse.Data >= :desde");
    }
    // Grouping by code as well as name keeps two people with the same name apart. The birth date
    // is in the GROUP BY because it is selected without an aggregate. Filters in the WHERE act
    // before the grouping, so both the count and the last presence cover just the rows that pass
    // them.
    lista.Le(m_db,
             QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome, Participantes.DataNasc, Max(PresencaClasse.Data) AS "
                            "UltimaPresenca, Count(*) AS NumPresencas FROM (Participantes INNER JOIN PresencaClasse ON "
                            "Participantes.Codigo = PresencaClasse.CodParticipante) INNER JOIN Equipes ON "
                            "PresencaClasse.CodEquipe = Equipes.Codigo WHERE Participantes.DataFalec IS NULL AND "
                            "Participantes.CodVinculo = 'M' AND PresencaClasse.Presente = 'S' AND Equipes.TipoEquipe = :tipo")
                 + (celulas ? QString() : QStringLiteral(" AND Equipes.EscolaBiblica = 'S'")) + desde
                 + QStringLiteral(" GROUP BY Participantes.Codigo, Participantes.Nome, Participantes.DataNasc "
                                  "HAVING Count(*) < :minimo ORDER BY Participantes.Nome, Participantes.Codigo"),
             [&] {
                 // Adds the last value while the call's arguments are being built. The SQL text
                 // does not read valores, so it makes no difference which argument is evaluated
                 // first.
                 valores.insert(QStringLiteral("tipo"), celulas ? QStringLiteral("C") : QStringLiteral("U"));
                 return valores;
             }());
    // Uses the day given in the parameters, not the system clock.
    calculaIdades(lista, p.Hoje);
    // The printed column reads the new key; the raw maximum remains in the row under
    // UltimaPresenca.
    formataDatas(lista, QStringLiteral("UltimaPresenca"), QStringLiteral("UltimaPresencaImpressa"));
    lista.Colunas({C{QStringLiteral("Nome"), QStringLiteral("Nome"), 90}, C{QStringLiteral("Idade"), QStringLiteral("Idade"), 20},
                   C{QStringLiteral("Nº de Presenças"), QStringLiteral("NumPresencas"), 35},
                   C{QStringLiteral("Última Presença"), QStringLiteral("UltimaPresencaImpressa"), 0}});
    return lista;
}

// Finds absence by exclusion: it starts from the living members with link 'M' and removes those
// enrolled in a matching active team. Enrolment is what counts here, not presence.
ListaDeTurmas TdmRelatsEBD::MembrosNaoMatriculados(bool celulas) const
{
    ListaDeTurmas lista(celulas ? QStringLiteral("Membros Que Não Pertencem a ") + m_settings.NomeCelulaPlural()
                                : QStringLiteral("Membros Não Matriculados em Turmas de EBD"));
    // The active and Sunday-school conditions belong inside the subquery, before its closing
    // parenthesis. A member whose sole class is inactive is therefore still listed. NOT IN accepts
    // no row once the subquery yields a null, so the list relies on CodParticipante being filled
    // in the enrolments.
    lista.Le(m_db,
             QStringLiteral("SELECT Codigo, Nome, DataNasc FROM Participantes WHERE DataFalec IS NULL AND CodVinculo = 'M' "
                            "AND Codigo NOT IN (SELECT EquipesXParticipantes.CodParticipante FROM EquipesXParticipantes "
                            "INNER JOIN Equipes ON EquipesXParticipantes.CodEquipe = Equipes.Codigo WHERE "
                            "Equipes.TipoEquipe = :tipo AND Equipes.Ativa = 'S'")
                 + (celulas ? QString() : QStringLiteral(" AND Equipes.EscolaBiblica = 'S'"))
                 + QStringLiteral(") ORDER BY Nome, Codigo"),
             {{QStringLiteral("tipo"), celulas ? QStringLiteral("C") : QStringLiteral("U")}});
    // No window parameters reach this method, so the ages are taken on the current system date.
    calculaIdades(lista, QDate::currentDate());
    lista.Colunas({C{QStringLiteral("Nome"), QStringLiteral("Nome"), 120}, C{QStringLiteral("Idade"), QStringLiteral("Idade"), 0}});
    return lista;
}

// A theme has no direct link to a pupil. It is attributed through presence: the pupil must be
// marked present in the same class on the date the theme was given.
ListaDeTurmas TdmRelatsEBD::TemasEstudadosPeloAluno(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Temas Estudados por ") + p.NomePessoa);
    // The join compares the two Data columns as stored, including any time of day. DISTINCT keeps
    // a theme from repeating when several presence rows match it.
    lista.Le(m_db,
             QStringLiteral("SELECT DISTINCT TemasEstudados.Tema, TemasEstudados.Data, Equipes.Nome AS Turma FROM "
                            "(TemasEstudados INNER JOIN Equipes ON TemasEstudados.CodEquipe = Equipes.Codigo) INNER JOIN "
                            "PresencaClasse ON PresencaClasse.CodEquipe = TemasEstudados.CodEquipe AND "
                            "PresencaClasse.Data = TemasEstudados.Data WHERE PresencaClasse.CodParticipante = :pessoa AND "
                            "PresencaClasse.Presente = 'S' ORDER BY TemasEstudados.Tema, TemasEstudados.Data"),
             {{QStringLiteral("pessoa"), p.CodPessoa}});
    formataDatas(lista, QStringLiteral("Data"), QStringLiteral("DataImpressa"));
    lista.Colunas({C{QStringLiteral("Tema"), QStringLiteral("Tema"), 100}, C{QStringLiteral("Data"), QStringLiteral("DataImpressa"), 30},
                   C{QStringLiteral("Local"), QStringLiteral("Turma"), 0}});
    return lista;
}

// Works in two stages: the subquery picks the people seen in two or more classes, and the outer
// query then lists one row per person and class with its presences.
ListaDeTurmas TdmRelatsEBD::AlunosEmMaisDeUmaTurma(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Alunos que Frequentaram Mais de Uma Turma no Período ")
                        + PeriodoDeAniversario::Texto(p.Inicio, p.Fim));
    // Count(DISTINCT) counts classes, not rows: five rows in one class give 1 and leave the person
    // out, while one row in each of two classes gives 2. The null test on TipoAluno is needed
    // because a null compared with 'P' is not true, and those rows would be lost.
    lista.Le(m_db,
             QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome, Equipes.Nome AS Turma, Count(*) AS NumPresencas "
                            "FROM (PresencaClasse INNER JOIN Participantes ON PresencaClasse.CodParticipante = Participantes.Codigo) "
                            "INNER JOIN Equipes ON PresencaClasse.CodEquipe = Equipes.Codigo WHERE Equipes.TipoEquipe = 'U' "
                            "AND PresencaClasse.Presente = 'S' AND Participantes.Codigo IN (SELECT PC.CodParticipante FROM "
                            "PresencaClasse AS PC INNER JOIN Equipes AS E ON PC.CodEquipe = E.Codigo WHERE E.TipoEquipe = 'U' "
                            "AND PC.Data >= :inicio AND PC.Data < :fimExclusivo AND (PC.TipoAluno IS NULL OR PC.TipoAluno <> 'P') "
                            "GROUP BY PC.CodParticipante HAVING Count(DISTINCT PC.CodEquipe) >= 2) "
                            "GROUP BY Participantes.Codigo, Participantes.Nome, Equipes.Codigo, Equipes.Nome "
                            "ORDER BY Participantes.Nome, Participantes.Codigo, Equipes.Nome"),
             ConsultasDeTurmas::Periodo(p.Inicio, p.Fim));
    // Groups by code but shows the name, so people with the same name get separate groups. The
    // query orders by name and then code, which keeps each person's classes together.
    lista.Agrupa(QStringLiteral("Codigo"), QStringLiteral(""), QStringLiteral("Total de Turmas:"), QStringLiteral("Nome"));
    lista.Colunas({C{QStringLiteral("Turmas"), QStringLiteral("Turma"), 100},
                   C{QStringLiteral("Nº de Presenças"), QStringLiteral("NumPresencas"), 0}});
    lista.SemTotalGeral();
    return lista;
}

// Reads the themes of one class by its code; the name in the parameters serves just the title.
// DISTINCT merges exact repeats, but a theme given on two dates keeps two rows.
ListaDeTurmas TdmRelatsEBD::TemasEstudadosPelaTurma(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Temas Estudados ") + p.NomeEquipe);
    lista.Le(m_db,
             QStringLiteral("SELECT DISTINCT Equipes.Nome AS Turma, TemasEstudados.Tema, TemasEstudados.Data FROM TemasEstudados "
                            "INNER JOIN Equipes ON TemasEstudados.CodEquipe = Equipes.Codigo WHERE TemasEstudados.CodEquipe = "
                            ":equipe ORDER BY TemasEstudados.Tema, TemasEstudados.Data"),
             {{QStringLiteral("equipe"), p.CodEquipe}});
    formataDatas(lista, QStringLiteral("Data"), QStringLiteral("DataImpressa"));
    lista.Colunas({C{QStringLiteral("Tema"), QStringLiteral("Tema"), 130}, C{QStringLiteral("Data"), QStringLiteral("DataImpressa"), 0}});
    return lista;
}

// Lists the dates on which one person was marked present, under a heading for each class or cell,
// optionally narrowed by period and by team.
ListaDeTurmas TdmRelatsEBD::PresencasDaPessoa(const ParametrosRelatTurmas &p, bool celulas) const
{
    ListaDeTurmas lista(celulas ? QStringLiteral("Presenças do Participante") : QStringLiteral("Presenças do Aluno"));
    lista.Subtitulo(p.NomePessoa);
    QVariantMap valores{{QStringLiteral("pessoa"), p.CodPessoa}, {QStringLiteral("tipo"), celulas ? "C" : "U"}};
    // Both helpers write into valores as they return their text, so this line must come before the
    // query. Their placeholders differ, so the order in which the two operands are evaluated does
    // not matter.
    const QString condicao = periodo(p, QStringLiteral("PresencaClasse.Data"), valores) + daEquipe(p, valores);
    lista.Le(m_db,
             QStringLiteral("SELECT Equipes.Codigo AS CodTurma, Equipes.Nome AS Turma, PresencaClasse.Data FROM PresencaClasse "
                            "INNER JOIN Equipes ON PresencaClasse.CodEquipe = Equipes.Codigo WHERE "
                            "PresencaClasse.CodParticipante = :pessoa AND PresencaClasse.Presente = 'S' AND "
                            "Equipes.TipoEquipe = :tipo")
                 + condicao + QStringLiteral(" ORDER BY Equipes.Nome, Equipes.Codigo, PresencaClasse.Data"),
             valores);
    formataDatas(lista, QStringLiteral("Data"), QStringLiteral("DataImpressa"));
    // The code separates two classes of the same name, while the heading shows the name. The ORDER
    // BY follows the same pair, name then code, so the rows arrive grouped.
    lista.Agrupa(QStringLiteral("CodTurma"), celulas ? m_settings.NomeCelulaSingular() + QLatin1Char(':') : QStringLiteral("Turma:"),
                  QStringLiteral("Total:"), QStringLiteral("Turma"));
    lista.Colunas({C{QStringLiteral("Data"), QStringLiteral("DataImpressa"), 0}});
    lista.SemTotalGeral();
    return lista;
}

// Lists who was present in one team, by date and then by kind of participant. Three queries of the
// same shape, one per kind, are joined so that each row carries its own printed label.
ListaDeTurmas TdmRelatsEBD::PresencasNaEquipe(const ParametrosRelatTurmas &p, bool celulas) const
{
    ListaDeTurmas lista(celulas ? QStringLiteral("Presenças n") + m_settings.ArtigoDefCelula() + QLatin1Char(' ')
                                      + m_settings.NomeCelulaSingular()
                                : QStringLiteral("Presenças na Turma"));
    lista.Subtitulo(p.NomeEquipe);
    const QString membros = celulas ? QStringLiteral("Membros d") + celulaMinuscula() : QStringLiteral("Alunos");
    // The leading space in the teachers' label affects the order, since Tipo is sorted as text: it
    // places the teachers before "Alunos" and "Visitantes". Cells need no such space, as "Líder",
    // "Membros" and "Visitantes" already sort that way.
    const QString lideres = celulas ? QStringLiteral("Líder(es) d") + celulaMinuscula() : QStringLiteral(" Professor(es)");
    // The labels are bound as values because two of them may contain names from the settings,
    // where a quote would break the SQL text.
    QVariantMap valores{{QStringLiteral("equipe"), p.CodEquipe},
                        {QStringLiteral("visitantes"), QStringLiteral("Visitantes")},
                        {QStringLiteral("membros"), membros},
                        {QStringLiteral("lideres"), lideres},
                        {QStringLiteral("tipoLider"), celulas ? QStringLiteral("L") : QStringLiteral("P")}};
    const QString condicao = periodo(p, QStringLiteral("PresencaClasse.Data"), valores);
    // The tipo argument goes into the SQL as it stands, so it must be a quoted constant or a
    // placeholder name, never user text. Note the swap: rotulo fills %1 and tipo fills %2. The
    // period condition is appended after the substitution and repeated in all three parts, since a
    // WHERE covers just its own SELECT.
    const auto parte = [&](const QString &tipo, const QString &rotulo) {
        return QStringLiteral("SELECT PresencaClasse.Data, %1 AS Tipo, Participantes.Nome, Participantes.Codigo FROM "
                              "PresencaClasse INNER JOIN Participantes ON PresencaClasse.CodParticipante = Participantes.Codigo "
                              "WHERE PresencaClasse.CodEquipe = :equipe AND PresencaClasse.Presente = 'S' AND "
                              "PresencaClasse.TipoAluno = %2")
                   .arg(rotulo, tipo)
               + condicao;
    };
    // The three TipoAluno values differ, so no row can come from two parts and UNION ALL loses
    // nothing by not removing duplicates. The ORDER BY applies to the joined result and uses
    // positions: date, label, name, code.
    lista.Le(m_db,
             parte(QStringLiteral("'V'"), QStringLiteral(":visitantes")) + QStringLiteral(" UNION ALL ")
                 + parte(QStringLiteral("'M'"), QStringLiteral(":membros")) + QStringLiteral(" UNION ALL ")
                 + parte(QStringLiteral(":tipoLider"), QStringLiteral(":lideres"))
                 + QStringLiteral(" ORDER BY 1, 2, 3, 4"),
             valores);
    formataDatas(lista, QStringLiteral("Data"), QStringLiteral("DataImpressa"));
    // Groups on the printed text, so this key must already have been inserted. It carries no hour,
    // and two presences at different times of one day have the same group value.
    lista.Agrupa(QStringLiteral("DataImpressa"), QStringLiteral("Data:"), QString());
    lista.Agrupa(QStringLiteral("Tipo"), QStringLiteral(""));
    lista.Colunas({C{QStringLiteral("Nome"), QStringLiteral("Nome"), 0}});
    lista.SemTotalGeral();
    return lista;
}

// The text begins with AND, or is empty, so the caller's SQL must already have a WHERE with at
// least one condition.
QString TdmRelatsEBD::condicaoDasTurmas(const ParametrosRelatTurmas &p, QVariantMap &valores)
{
    return (p.ApenasAtivas ? QStringLiteral(" AND Equipes.Ativa = 'S'") : QString()) + daEquipe(p, valores);
}

// Applies the starting-team choice in memory, after the query, because the test walks the team
// tree. The rows must carry CodTurma; without it the code would read as 0.
void TdmRelatsEBD::filtraEquipeInicial(ListaDeTurmas &lista, const ParametrosRelatTurmas &p) const
{
    if (!p.FiltraEquipeInicial)
        return;
    // Built once for the whole list and reused for every row, and not built at all when the filter
    // is off.
    const ArvoreDeEquipes arvore(m_db);
    lista.Linhas().removeIf([&](const QVariantMap &l) {
        return !arvore.Aceita(l.value(QStringLiteral("CodTurma")).toInt(), p.CodEquipeInicial, p.IncluiFilhas);
    });
}

// Counts the distinct days on which a class has presence records. DateValue removes the hour, so
// thirty pupils recorded on one day count as one lesson. The inner join gives no row to a class
// without records.
ListaDeTurmas TdmRelatsEBD::NumAulasNaTurma(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Número de Aulas nas Turmas"));
    QVariantMap valores;
    const QString condicao = condicaoDasTurmas(p, valores);
    lista.Le(m_db,
             QStringLiteral("SELECT Equipes.Codigo AS CodTurma, Equipes.Nome AS Turma, Count(DISTINCT DateValue(PresencaClasse.Data)) "
                            "AS NumAulas FROM Equipes INNER JOIN PresencaClasse ON PresencaClasse.CodEquipe = Equipes.Codigo "
                            "WHERE Equipes.TipoEquipe = 'U'")
                 + condicao + QStringLiteral(" GROUP BY Equipes.Codigo, Equipes.Nome ORDER BY Equipes.Nome, Equipes.Codigo"),
             valores);
    // Must come after the reading, since it removes rows already in the list.
    filtraEquipeInicial(lista, p);
    lista.Colunas({C{QStringLiteral("Turma"), QStringLiteral("Turma"), 120}, C{QStringLiteral("Nº de Aulas"), QStringLiteral("NumAulas"), 0}});
    return lista;
}

// Gives each enrolled pupil's attendance, grade and approval. People whose enrolment has a
// CodFuncao are left out, so the list covers those without a function in the class.
ListaDeTurmas TdmRelatsEBD::ResultadoTurma(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Resultado dos Alunos na Turma"));
    QVariantMap valores;
    // Fills valores before the query uses it. The two subqueries count different things: days on
    // which this pupil was marked present, and days on which the class has any record, present or
    // not.
    const QString condicao = condicaoDasTurmas(p, valores);
    // The presences and the lessons count days, each once.
    lista.Le(m_db,
             QStringLiteral("SELECT Equipes.Codigo AS CodTurma, Equipes.Nome & '  ' AS Turma, Participantes.Nome, "
                            "EquipesXParticipantes.Nota, EquipesXParticipantes.Aprovado, (SELECT Count(DISTINCT "
                            "DateValue(PC.Data)) FROM PresencaClasse AS PC WHERE PC.CodEquipe = Equipes.Codigo AND "
                            "PC.CodParticipante = Participantes.Codigo AND PC.Presente = 'S') AS Frequencia, (SELECT "
                            "Count(DISTINCT DateValue(A.Data)) FROM PresencaClasse AS A WHERE A.CodEquipe = Equipes.Codigo) AS "
                            "NumAulas FROM (Equipes INNER JOIN EquipesXParticipantes ON EquipesXParticipantes.CodEquipe = "
                            "Equipes.Codigo) INNER JOIN Participantes ON EquipesXParticipantes.CodParticipante = "
                            "Participantes.Codigo WHERE Equipes.TipoEquipe = 'U' AND EquipesXParticipantes.CodFuncao IS NULL")
                 + condicao + QStringLiteral(" ORDER BY Equipes.Nome, Equipes.Codigo, Participantes.Nome, Participantes.Codigo"),
             valores);
    filtraEquipeInicial(lista, p);
    const QLocale br = brasil();
    // The factor 100.0 forces a floating-point division: 2 days out of 3 give 66,67, where whole
    // numbers would give 66. The result is text, so it can no longer be used for sums.
    for (QVariantMap &l : lista.Linhas()) {
        const int aulas = l.value(QStringLiteral("NumAulas")).toInt();
        // A class without lessons has no frequency to show, never a division by zero.
        l.insert(QStringLiteral("FrequenciaImpressa"),
                 aulas > 0 ? br.toString(l.value(QStringLiteral("Frequencia")).toInt() * 100.0 / aulas, 'f', 2) : QString());
        // A missing grade prints blank, which keeps it distinct from a real zero, printed as 0,0.
        const QVariant nota = l.value(QStringLiteral("Nota"));
        l.insert(QStringLiteral("NotaImpressa"), nota.isNull() ? QString() : br.toString(nota.toDouble(), 'f', 1));
    }
    lista.Agrupa(QStringLiteral("CodTurma"), QStringLiteral("Turma:"), QString(), QStringLiteral("Turma"));
    lista.Colunas({C{QStringLiteral("Aluno"), QStringLiteral("Nome"), 90},
                   C{QStringLiteral("Frequência (%)"), QStringLiteral("FrequenciaImpressa"), 35},
                   C{QStringLiteral("Nota"), QStringLiteral("NotaImpressa"), 25}, C{QStringLiteral("Aprovado"), QStringLiteral("Aprovado"), 0}});
    lista.Marca(QStringLiteral("Aprovado"));
    lista.SemTotalGeral();
    return lista;
}

// Reads deliveries from the history, where Complemento holds the class and Complemento2 the
// magazine. The person must still have some enrolment, though not necessarily in this class.
// DISTINCT merges identical deliveries with the same date.
ListaDeTurmas TdmRelatsEBD::RevistasEntregues(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Revistas Entregues"));
    lista.Le(m_db,
             QStringLiteral("SELECT DISTINCT Historico.Complemento AS Turma, Participantes.Codigo, Participantes.Nome, "
                            "Historico.Complemento2 AS Revista, Historico.Data FROM Historico INNER JOIN Participantes ON "
                            "Historico.CodParticipante = Participantes.Codigo WHERE Historico.CodTipoHistorico = :tipo AND "
                            "Participantes.Codigo IN (SELECT CodParticipante FROM EquipesXParticipantes) AND ")
                 + ConsultasDeTurmas::HistoricoDaEquipe(QStringLiteral("Historico"))
                 + QStringLiteral(" ORDER BY Historico.Complemento2, Historico.Complemento, Participantes.Nome, "
                                  "Participantes.Codigo, Historico.Data"),
             {{QStringLiteral("tipo"), m_settings.CodTipoHistoricoEntregaDeRevistas()},
              {QStringLiteral("equipe"), p.CodEquipe},
              {QStringLiteral("nomeEquipe"), p.NomeEquipe}});
    formataDatas(lista, QStringLiteral("Data"), QStringLiteral("DataImpressa"));
    // The outer group is the magazine and the inner one the class, matching the first two keys of
    // the ORDER BY. Changing one without the other would scatter the groups.
    lista.Agrupa(QStringLiteral("Revista"), QStringLiteral("Revista:"));
    lista.Agrupa(QStringLiteral("Turma"), QStringLiteral("Turma:"));
    lista.Colunas({C{QStringLiteral("Data"), QStringLiteral("DataImpressa"), 30}, C{QStringLiteral("Aluno"), QStringLiteral("Nome"), 0}});
    lista.SemTotalGeral();
    return lista;
}

// Starts from the enrolments and removes people who have a delivery of this magazine in the
// history. Someone enrolled in two classes can appear once under each.
ListaDeTurmas TdmRelatsEBD::RevistasNaoEntregues(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Revistas Não Entregues para ") + p.Bibliografia);
    if (p.FiltraEquipe)
        lista.Subtitulo(p.NomeEquipe);
    QVariantMap valores{{QStringLiteral("tipo"), m_settings.CodTipoHistoricoEntregaDeRevistas()},
                        {QStringLiteral("revista"), p.Bibliografia},
                        {QStringLiteral("equipe"), p.CodEquipe},
                        {QStringLiteral("nomeEquipe"), p.NomeEquipe}};
    // The chosen class acts in two places. This part limits which enrolments are listed, while the
    // next goes inside the subquery and limits which deliveries count. With a class chosen, a
    // pupil who received the magazine through another class is therefore still listed; with none,
    // a delivery through any class removes the person.
    const QString daTurma = p.FiltraEquipe ? QStringLiteral(" AND Equipes.Codigo = :equipe") : QString();
    const QString entregaDaTurma =
        p.FiltraEquipe ? QStringLiteral(" AND ") + ConsultasDeTurmas::HistoricoDaEquipe(QStringLiteral("Historico")) : QString();
    lista.Le(m_db,
             QStringLiteral("SELECT Equipes.Nome AS Turma, Equipes.Codigo AS CodTurma, Participantes.Codigo, Participantes.Nome "
                            "FROM (EquipesXParticipantes INNER JOIN Participantes ON EquipesXParticipantes.CodParticipante = "
                            "Participantes.Codigo) INNER JOIN Equipes ON EquipesXParticipantes.CodEquipe = Equipes.Codigo "
                            "WHERE Participantes.Codigo NOT IN (SELECT Historico.CodParticipante FROM Historico WHERE "
                            "Historico.CodTipoHistorico = :tipo AND Historico.Complemento2 = :revista")
                 + entregaDaTurma + QLatin1Char(')') + daTurma
                 + QStringLiteral(" ORDER BY Equipes.Nome, Equipes.Codigo, Participantes.Nome, Participantes.Codigo"),
             valores);
    // Grouping by code keeps classes with equal names apart, each with its own total.
    lista.Agrupa(QStringLiteral("CodTurma"), QStringLiteral("Turma:"), QStringLiteral("Total:"), QStringLiteral("Turma"));
    lista.Colunas({C{QStringLiteral("Aluno"), QStringLiteral("Nome"), 0}});
    lista.SemTotalGeral();
    return lista;
}

// Takes its people from the class's presence records, not from the enrolments, and removes those
// who already have a matching delivery for this class.
ListaDeTurmas TdmRelatsEBD::AlunosQueDevemReceber(const ParametrosRelatTurmas &p) const
{
    ListaDeTurmas lista(QStringLiteral("Alunos que devem Receber Literatura"));
    lista.Subtitulo(QStringLiteral("Turma: ") + p.NomeEquipe + QStringLiteral("    Literatura: ") + p.Bibliografia);
    // Nz turns a null Complemento2 into an empty text, so the comparison gives true or false and
    // never null. The class name is selected as a bound constant, which is why it is absent from
    // the GROUP BY. The minimum is inclusive and raised to at least 1: a choice of 0 becomes 1,
    // and with 3 a person with exactly 3 records is listed.
    lista.Le(m_db,
             QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome, :nomeEquipe AS Turma FROM PresencaClasse INNER JOIN "
                            "Participantes ON PresencaClasse.CodParticipante = Participantes.Codigo WHERE "
                            "PresencaClasse.CodEquipe = :equipe AND Participantes.Codigo NOT IN (SELECT Historico.CodParticipante "
                            "FROM Historico WHERE Historico.CodTipoHistorico = :tipo AND Nz(Historico.Complemento2, '') = :revista AND ")
                 + ConsultasDeTurmas::HistoricoDaEquipe(QStringLiteral("Historico"))
                 + QStringLiteral(") GROUP BY Participantes.Codigo, Participantes.Nome HAVING Count(*) >= :minimo "
                                  "ORDER BY Participantes.Nome, Participantes.Codigo"),
             {{QStringLiteral("tipo"), m_settings.CodTipoHistoricoEntregaDeRevistas()},
              {QStringLiteral("revista"), p.FiltraBibliografia ? p.Bibliografia : QString()},
              {QStringLiteral("equipe"), p.CodEquipe},
              {QStringLiteral("nomeEquipe"), p.NomeEquipe},
              {QStringLiteral("minimo"), qMax(1, p.MinimoPresencas)}});
    // Each row carries the same class name, so this yields a single group that serves as the
    // heading.
    lista.Agrupa(QStringLiteral("Turma"), QStringLiteral("Turma:"));
    lista.Colunas({C{QStringLiteral("Aluno"), QStringLiteral("Nome"), 0}});
    lista.SemTotalGeral();
    return lista;
}
