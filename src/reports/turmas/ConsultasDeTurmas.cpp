/*
 * Gives the class reports their shared reading helpers, all static and without state between
 * calls. Linhas returns rows as maps by column name, and DoMes and TemasEstudados take their
 * bounds from Periodo, which includes the start and excludes the end. A weekday travels as text
 * from DiaDaSemanaDaTurmaOuCelula to DiasDoMes and NomeDoDiaDaSemana, where text that is no
 * weekday gives an empty result.
 */
#include "reports/turmas/ConsultasDeTurmas.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"

#include <QStringList>

QVector<QVariantMap> ConsultasDeTurmas::Linhas(JetConnection &db, const QString &sql, const QVariantMap &valores)
{
    const JetRecordset rs = db.Query(sql, valores);
    const QStringList &colunas = rs.columns();
    QVector<QVariantMap> linhas;
    linhas.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QVariantMap linha;
        // Two columns of the same name would leave one entry, the later one, so a join has to give
        // them different aliases.
        for (int c = 0; c < colunas.size(); ++c)
            linha.insert(colunas.at(c), rs.value(r, c));
        linhas.append(linha);
    }
    return linhas;
}

QString ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(JetConnection &db, int codEquipe)
{
    const JetRecordset rs = db.Query(QStringLiteral("SELECT DiaDaSemana FROM DiasTurma WHERE CodEquipe = :equipe "
                                                    "AND DiaDaSemana IS NOT NULL ORDER BY DiaDaSemana"),
                                     {{QStringLiteral("equipe"), codEquipe}});
    // The smallest day wins: rows for 3 and 5 give "3". With no row the answer is a number outside
    // 1 to 7, so the functions that take a weekday reject it without a test of their own for this
    // case.
    return rs.IsEmpty() ? QString::fromLatin1(kSemDia) : rs.text(0, 0).trimmed();
}

QVector<QDate> ConsultasDeTurmas::DiasDoMes(int ano, int mes, const QString &diaDaSemana)
{
    bool numero = false;
    const int dia = diaDaSemana.toInt(&numero);
    QVector<QDate> dias;
    const QDate primeiro(ano, mes, 1);
    if (!numero || dia < 1 || dia > 7 || !primeiro.isValid())
        return dias;
    // Qt counts Monday as 1 and Sunday as 7; the class days count Sunday as 1.
    const int qtDia = dia == 1 ? 7 : dia - 1;
    // Adding 7 keeps the remainder from going negative. For Sunday (qtDia 7) in a month that
    // starts on a Wednesday (3), (7 - 3 + 7) % 7 is 4, so the first date is the 5th.
    QDate d = primeiro.addDays((qtDia - primeiro.dayOfWeek() + 7) % 7);
    for (; d.month() == mes; d = d.addDays(7))
        dias.append(d);
    return dias;
}

QDateTime ConsultasDeTurmas::Dia(const QDate &dia)
{
    return StoredDate::wallClock(dia);
}

QString ConsultasDeTurmas::ChaveDePresenca(const QString &codParticipante, const QDate &dia)
{
    // Both overloads end here, so a key made from a code and a day matches one made from an
    // attendance row for the same person and day.
    return codParticipante + QLatin1Char('/') + dia.toString(Qt::ISODate);
}

QString ConsultasDeTurmas::ChaveDePresenca(const QVariantMap &presenca)
{
    return ChaveDePresenca(presenca.value(QStringLiteral("CodParticipante")).toString(),
                           StoredDate::dateOf(presenca.value(QStringLiteral("Data"))));
}

QString ConsultasDeTurmas::FiltroIgual(bool filtra, const QString &coluna, const QString &nome, const QVariant &valor,
                                       QVariantMap &valores)
{
    // Without the filter the map stays untouched, so no value is bound that the statement does not
    // name.
    if (!filtra)
        return QString();
    valores.insert(nome, valor);
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" = :") + nome;
}

QVariantMap ConsultasDeTurmas::Periodo(const QDate &inicio, const QDate &fim)
{
    return {{QStringLiteral("inicio"), Dia(inicio)}, {QStringLiteral("fimExclusivo"), Dia(fim.addDays(1))}};
}

QVariantMap ConsultasDeTurmas::DoMes(int codEquipe, int mes, int ano)
{
    const QDate primeiro(ano, mes, 1);
    // The last day goes in and Periodo adds a day back, so the upper bound is the first of the
    // next month, also from December to January.
    QVariantMap valores = Periodo(primeiro, primeiro.addMonths(1).addDays(-1));
    valores.insert(QStringLiteral("equipe"), codEquipe);
    return valores;
}

QString ConsultasDeTurmas::TemasEstudados(JetConnection &db, int codEquipe, const QDate &dia)
{
    QVariantMap valores = Periodo(dia, dia);
    valores.insert(QStringLiteral("equipe"), codEquipe);
    const JetRecordset rs = db.Query(
        QStringLiteral("SELECT TemasEstudados.Tema, Bibliografias.Nome FROM TemasEstudados LEFT JOIN Bibliografias "
                       "ON TemasEstudados.CodBibliografia = Bibliografias.Codigo WHERE TemasEstudados.CodEquipe = :equipe "
                       "AND TemasEstudados.Data >= :inicio AND TemasEstudados.Data < :fimExclusivo "
                       "ORDER BY TemasEstudados.Codigo"),
        valores);
    QStringList temas;
    for (int r = 0; r < rs.RecordCount(); ++r)
        temas << rs.text(r, 0) + QLatin1Char('/') + rs.text(r, 1);
    return temas.join(QStringLiteral("; "));
}

QString ConsultasDeTurmas::NomeDoDiaDaSemana(const QString &diaDaSemana)
{
    static const QStringList nomes = {QStringLiteral("Domingo"),  QStringLiteral("2ª feira"), QStringLiteral("3ª feira"),
                                      QStringLiteral("4ª feira"), QStringLiteral("5ª feira"), QStringLiteral("6ª feira"),
                                      QStringLiteral("Sábado")};
    bool numero = false;
    const int dia = diaDaSemana.trimmed().toInt(&numero);
    return numero && dia >= 1 && dia <= 7 ? nomes.at(dia - 1) : QString();
}

QString ConsultasDeTurmas::HistoricoDaEquipe(const QString &h)
{
    // The alias replaces %1 at each place and must not be Outra, which the inner query uses. The
    // caller has to bind both :nomeEquipe and :equipe.
    return QStringLiteral("(%1.Complemento = :nomeEquipe OR (NOT EXISTS (SELECT 1 FROM Equipes AS Outra WHERE "
                          "Outra.Nome = %1.Complemento) AND (%1.CodParticipante IN (SELECT CodParticipante FROM "
                          "PresencaClasse WHERE CodEquipe = :equipe) OR %1.CodParticipante IN (SELECT CodParticipante "
                          "FROM EquipesXParticipantes WHERE CodEquipe = :equipe))))")
        .arg(h);
}
