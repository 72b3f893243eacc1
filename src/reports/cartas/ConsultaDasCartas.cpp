/*
 * Builds the bound SQL that selects the people for a run of letters and, once the caller has run
 * it, picks the numbers of the rows that also pass the age and birthday tests.
 */
#include "reports/cartas/ConsultaDasCartas.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "reports/CriteriosDePessoas.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/pessoas/FiltroDeCartas.h"

ConsultaDasCartas::Sql ConsultaDasCartas::Monta(const QString &cabecalho, const CriteriosDePessoas &c)
{
    CriteriosDePessoas criterios = c;
    // F wins when both types are given: "FJ" becomes "F", and anything without an F becomes "J".
    criterios.OpcoesFisJur = c.OpcoesFisJur.contains(QLatin1Char('F')) ? QStringLiteral("F") : QStringLiteral("J");
    const CriteriosDePessoas::Sql sql = criterios.MontaWhereSQLPessoas(
        cabecalho + QStringLiteral(" WHERE P.TipoPessoa = :tipoDaCarta"), QString(), QStringLiteral("ORDER BY P.Nome"),
        QStringLiteral("P"));
    Sql r{sql.texto, sql.valores};
    r.valores.insert(QStringLiteral("tipoDaCarta"), criterios.OpcoesFisJur);
    return r;
}

QList<int> ConsultaDasCartas::Aceitas(const JetRecordset &pessoas, const ParametrosDosRelatorios &p)
{
    QList<int> linhas;
    const int nascimento = pessoas.columnIndex(QStringLiteral("DataNasc"));
    const QDate hoje = p.DataHoraAtual.date();
    for (int r = 0; r < pessoas.RecordCount(); ++r) {
        // Without a DataNasc column the date is invalid but still goes to the filter, so Aceita
        // alone decides on such rows.
        const QDate data = nascimento < 0 ? QDate() : StoredDate::dateOf(pessoas.value(r, nascimento));
        if (FiltroDeCartas::Aceita(p, data, FiltroDeCartas::Idade(data, hoje)))
            linhas << r;
    }
    return linhas;
}
