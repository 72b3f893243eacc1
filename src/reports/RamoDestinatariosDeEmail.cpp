/*
 * Connects the e-mail recipients kind to its branch, which stores a statement and its values in
 * the shared parameters instead of previewing a report. Aceita then builds, from those same
 * parameters, the test on birth dates that complements the statement.
 */
#include "reports/RamoDestinatariosDeEmail.h"

#include "reports/CriteriosDePessoas.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/formRelatParamVertical.h"

void RamoDestinatariosDeEmail::Registra(RamosDeRelatorio &ramos, ParametrosDosRelatorios &parametros)
{
    // Holds `parametros` by reference, so that object must outlive the registered branch.
    ramos.Registra(kTipo, [&parametros](TfrmRelatParamVertical &form) {
        const EscolhaDeDestinatarios::Consulta consulta = Sql(form.CriteriosDePessoasEscolhidos());
        parametros.SQLFiltraDestinatarios = consulta.sql;
        parametros.ParametrosFiltraDestinatarios = consulta.valores;
        form.Fecha();
    });
}

EscolhaDeDestinatarios::Consulta RamoDestinatariosDeEmail::Sql(const CriteriosDePessoas &c)
{
    const CriteriosDePessoas::Sql sql = c.MontaWhereSQLPessoas(
        QStringLiteral("SELECT Codigo, Obs, Nome, NomeEmail, Tel, EnderecoCompleto, EMail100, Sexo, CodVinculo, "
                       "TipoPessoa, DataNasc, DataFalec FROM Participantes"),
        QString(), QStringLiteral("ORDER BY Nome"));
    return {sql.texto, sql.valores, {}};
}

std::function<bool(const QDate &)> RamoDestinatariosDeEmail::Aceita(const ParametrosDosRelatorios &p)
{
    // The filter values are copied here, so a later "OK" does not alter a test already handed out;
    // ages are counted at DataHoraAtual, not at the moment of the test.
    return [faixa = p.FiltraFaixaFiltro, de = p.IdadeInicialFiltro, ate = p.IdadeFinalFiltro,
            hoje = p.DataHoraAtual.date(), periodo = p.FiltraPeriodoFiltro, inicio = p.DataInicialAniv,
            fim = p.DataFinalAniv](const QDate &nascimento) {
        return CriteriosDePessoas::AceitaIdade(faixa, nascimento, de, ate, hoje)
               && CriteriosDePessoas::AceitaPeriodoAniv(periodo, nascimento, inicio, fim);
    };
}
