/*
 * Reads the chosen people's e-mail addresses, counts those filled in and lays them out in groups
 * for copying.
 */
#include "reports/pessoas/ListaDeEmails.h"

#include "core/db/JetConnection.h"
#include "reports/CriteriosDePessoas.h"

QStringList ListaDeEmails::Le(JetConnection &db, const CriteriosDePessoas &criterios)
{
    const CriteriosDePessoas::Sql sql = criterios.MontaWhereSQLPessoas(
        QStringLiteral("SELECT DISTINCT Email100 FROM Participantes"), QStringLiteral(" AND Email100 IS NOT NULL"),
        QString());
    // The criteria's values travel apart from the statement text and are bound by the query.
    const JetRecordset rs = db.Query(sql.texto, sql.valores);
    QStringList enderecos;
    for (int i = 0; i < rs.RecordCount(); ++i)
        enderecos << rs.value(i, 0).toString();
    return enderecos;
}

int ListaDeEmails::NaoVazios(const QStringList &enderecos)
{
    int n = 0;
    for (const QString &e : enderecos)
        n += e.trimmed().isEmpty() ? 0 : 1;
    return n;
}

QStringList ListaDeEmails::Agrupa(const QStringList &enderecos, int tamanho)
{
    // Filtering comes before grouping, so blank entries and those without "@" don't take up places
    // in a group.
    QStringList usados;
    for (const QString &e : enderecos) {
        const QString limpo = e.trimmed();
        if (!limpo.isEmpty() && limpo.contains(QLatin1Char('@')))
            usados << limpo;
    }
    const QString separador = QStringLiteral("; ");
    if (tamanho < 0)
        return {usados.join(separador)};
    if (tamanho == 0)
        return {QString(), QString(), usados.join(separador)};
    QStringList linhas;
    // The size is positive here, so the loop advances. Five addresses in twos give lines of 2, 2
    // and 1, with empty lines between.
    for (int i = 0; i < usados.size(); i += tamanho) {
        if (!linhas.isEmpty())
            linhas << QString();
        linhas << usados.mid(i, tamanho).join(separador);
    }
    // Without usable addresses the result is still one empty line.
    if (linhas.isEmpty())
        linhas << QString();
    return linhas;
}
