/*
 * Builds the SQL for the charts about people, choosing by kind number. Most kinds pass an
 * expression, a source and conditions to porExpressao, which counts people per value; age bands
 * have their own union query, and kind 7 reads stored figures instead of counting. Kinds that need
 * a choice on the parameter page return a refusal naming the field to focus. Conditions refer to
 * the person as P, and their values are registered in the same query object that receives the SQL.
 */
#include "reports/charts/GraficosDePessoas.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/charts/CondicoesDoGrafico.h"

namespace {

const QString kVivo = QStringLiteral("P.DataFalec IS NULL");
const QString kFisica = QStringLiteral("P.TipoPessoa = 'F'");

// The column's text, or "Não Informado" when it has none.
QString ouNaoInformado(const QString &coluna)
{
    // coluna is SQL text and arg fills in all three places at once. Null, empty and blank-only
    // values end up in one slice instead of three.
    return QStringLiteral("IIf(%1 IS NULL OR Trim(%1) = '', 'Não Informado', %1)").arg(coluna);
}

} // namespace

bool GraficosDePessoas::EhDestaFamilia(quint8 tipo)
{
    // tipo is unsigned, so the first test covers 0 to 5. Kind 6 is left out.
    return tipo <= 5 || tipo == 7 || (tipo >= 23 && tipo <= 25);
}

// Registers parameters in c as it builds the text, so c must be the query that will carry the
// returned condition.
QString GraficosDePessoas::filtros(const FiltrosDoGrafico &f, ConsultaDoGrafico &c)
{
    return CondicoesDoGrafico::E({CondicoesDoGrafico::CalculaVinculos(f, c), CondicoesDoGrafico::CalculaAtividade(f, c),
                                  CondicoesDoGrafico::RetornaSQLCongrega(f, c)});
}

// One slice per value of an expression, in the order of the values.
void GraficosDePessoas::porExpressao(ConsultaDoGrafico &c, const QString &nome, const QString &de,
                                     const QString &onde)
{
    c.sql = QStringLiteral("SELECT Nome, Count(*) AS Valor FROM (SELECT %1 AS Nome FROM %2 WHERE %3) "
                           "GROUP BY Nome ORDER BY Nome")
                .arg(nome, de, onde);
}

QDate GraficosDePessoas::NascidoAte(const QDate &hoje, int anos)
{
    // With 18 years the result is today's day and month 18 years back; someone born on that very
    // day turns 18 today and counts. From 29 February, QDate falls back to the 28th when the year
    // has no such day.
    return hoje.addYears(-anos);
}

// Makes one counting select per band and one for missing dates, joined by UNION ALL. Each select
// returns a row even when it counts nobody, so empty bands still appear with zero.
void GraficosDePessoas::FaixasEtarias(ConsultaDoGrafico &c, const QString &de, const QString &onde,
                                      const QString &ondeSemData, const ContextoDoGrafico &contexto)
{
    QStringList partes;
    int ordem = 0;
    for (const FaixaEtaria &faixa : contexto.faixas) {
        // For a band from 13 to 17, the birth date must be after the day 18 years ago and no later
        // than the day 13 years ago. Someone who turns 18 today is out and someone who turns 13
        // today is in, so adjoining bands neither overlap nor leave a gap.
        QStringList datas{QStringLiteral("P.DataNasc > ")
                          + c.Parametro(NascidoAte(contexto.hoje, faixa.fim + 1))};
        // The youngest band takes every later birth date too.
        if (faixa.inicio != 0 || ordem != 0)
            datas << QStringLiteral("P.DataNasc <= ") + c.Parametro(NascidoAte(contexto.hoje, faixa.inicio));
        const QString nome = faixa.nome + QStringLiteral("(%1 a %2 anos)").arg(faixa.inicio).arg(faixa.fim);
        partes << QStringLiteral("SELECT %1 AS Ordem, %2 AS Nome, Count(*) AS Valor FROM %3 WHERE %4")
                      .arg(ordem++)
                      .arg(c.Parametro(nome), de, CondicoesDoGrafico::E({onde, datas.join(QStringLiteral(" AND "))}));
    }
    // A date of zero in Jet is this day, so it counts as missing in the same way as null.
    const QString semData = QStringLiteral("(P.DataNasc IS NULL OR P.DataNasc = ")
                            + c.Parametro(QDate(1899, 12, 30)) + u')';
    // ordem is now one past the last band, which puts this slice at the end. With no bands it is
    // the only select and the query is still valid.
    partes << QStringLiteral("SELECT %1 AS Ordem, 'Não informada' AS Nome, Count(*) AS Valor FROM %2 WHERE %3")
                  .arg(ordem)
                  .arg(de, CondicoesDoGrafico::E({ondeSemData, semData}));
    c.sql = QStringLiteral("SELECT Nome, Valor FROM (") + partes.join(QStringLiteral(" UNION ALL "))
            + QStringLiteral(") ORDER BY Ordem");
}

ConstrucaoDoGrafico GraficosDePessoas::Constroi(quint8 tipo, const FiltrosDoGrafico &f,
                                                const ContextoDoGrafico &contexto)
{
    ConstrucaoDoGrafico r;
    ConsultaDoGrafico &c = r.consulta;
    const QString pessoas = QStringLiteral("Participantes P");
    switch (tipo) {
    case 0:
        porExpressao(c, ouNaoInformado(QStringLiteral("P.Bairro")), pessoas,
                     CondicoesDoGrafico::E({kFisica, kVivo, filtros(f, c)}));
        break;
    case 1: {
        // The bands need no test for natural persons, since a null birth date fails their
        // comparisons. The slice without dates does, or every organisation lacking one would be
        // counted in it.
        const QString onde = CondicoesDoGrafico::E({kVivo, filtros(f, c)});
        FaixasEtarias(c, pessoas, onde, CondicoesDoGrafico::E({kFisica, onde}), contexto);
        break;
    }
    case 2:
        // A null sex matches neither comparison and falls into 'Outros'.
        porExpressao(c, QStringLiteral("IIf(P.Sexo = 'M', 'Masculino', IIf(P.Sexo = 'F', 'Feminino', 'Outros'))"),
                     pessoas, CondicoesDoGrafico::E({kFisica, kVivo, filtros(f, c)}));
        break;
    case 3:
        porExpressao(c, ouNaoInformado(QStringLiteral("P.TipoSang")), pessoas,
                     CondicoesDoGrafico::E({kFisica, kVivo, filtros(f, c)}));
        break;
    case 4: {
        // Takes no filter from the parameter page: it covers living natural persons with Congrega
        // 'L', of every bond.
        porExpressao(c, QStringLiteral("P.CodVinculo"), pessoas,
                     CondicoesDoGrafico::E({kFisica, kVivo, QStringLiteral("P.Congrega = 'L'")}));
        QHash<QString, QString> nomes;
        for (const QString &codigo : FiltrosDoGrafico::CodigosDeVinculo())
            nomes.insert(codigo, contexto.settings.NomeVinculoPessoa(codigo));
        // These labels come from the settings, unlike the fixed ones of the class and cell charts.
        r.nomesDosCodigos = nomes;
        break;
    }
    case 5:
        // A person without a code is 'Não Informado', but one whose code has no row in
        // GrausDeInstrucao is left out; otherwise the left join would give a slice with a null
        // name. Kind 23 treats civil state in the same way.
        porExpressao(c, QStringLiteral("IIf(P.CodNivelInstrucao IS NULL, 'Não Informado', G.Nome)"),
                     QStringLiteral("Participantes P LEFT JOIN GrausDeInstrucao G ON G.Codigo = P.CodNivelInstrucao"),
                     CondicoesDoGrafico::E({kFisica, kVivo, QStringLiteral("(P.CodNivelInstrucao IS NULL OR G.Codigo IS NOT NULL)"),
                                            filtros(f, c)}));
        break;
    case 7: {
        if (!f.tipoInformacao.escolhida())
            return ConstrucaoDoGrafico::Recusa(QStringLiteral("Você não escolheu o tipo de informação!"),
                                               ConstrucaoDoGrafico::Foco::TipoInformacao);
        if (!f.pessoaJuridica.escolhida())
            return ConstrucaoDoGrafico::Recusa(QStringLiteral("Você não escolheu a pessoa jurídica!"),
                                               ConstrucaoDoGrafico::Foco::PessoaJuridica);
        // Periods are compared as text, which follows the calendar only with two-digit months:
        // "2000/02" sorts before "2000/10", while "2000/2" would sort after it.
        const auto periodo = [](int ano, int mes) {
            return QString::number(ano) + u'/' + CondicoesDoGrafico::MesCom2Digitos(mes);
        };
        c.sql = QStringLiteral("SELECT Periodo AS Data, Valor FROM ValoresXData WHERE CodParticipante = %1 AND "
                               "CodTipo = %2 AND Periodo >= %3 AND Periodo <= %4 ORDER BY Periodo")
                    .arg(c.Parametro(f.pessoaJuridica.codigo), c.Parametro(f.tipoInformacao.codigo),
                         c.Parametro(periodo(f.anoInicial, f.mesInicial)), c.Parametro(periodo(f.anoFinal, f.mesFinal)));
        // Data carries that year and month text here, not a date column.
        r.dataEmPeriodo = true;
        break;
    }
    case 23:
        porExpressao(c, QStringLiteral("IIf(P.EstadoCivil IS NULL, 'Não Informado', EC.Nome)"),
                     QStringLiteral("Participantes P LEFT JOIN EstadosCivis EC ON EC.Codigo = P.EstadoCivil"),
                     CondicoesDoGrafico::E({kVivo, QStringLiteral("(P.EstadoCivil IS NULL OR EC.Codigo IS NOT NULL)"),
                                            filtros(f, c)}));
        break;
    case 24:
        if (!f.tipoQualificacao.escolhida())
            return ConstrucaoDoGrafico::Recusa(
                QStringLiteral("Você precisa escolher um tipo de qualificação (dons, funções, profissões, etc)!"),
                ConstrucaoDoGrafico::Foco::Qualificacao);
        // The joins give one row per qualification, so a person with two of the chosen type counts
        // in two slices, and the total can exceed the number of people.
        porExpressao(c, QStringLiteral("F.Nome"),
                     QStringLiteral("(Participantes P INNER JOIN ParticipanteXFuncoes PF ON PF.CodParticipante = "
                                    "P.Codigo) INNER JOIN Funcoes F ON F.Codigo = PF.CodFuncao"),
                     CondicoesDoGrafico::E({QStringLiteral("F.TipoFuncao = ") + c.Parametro(f.tipoQualificacao.codigo),
                                            kVivo, filtros(f, c)}));
        break;
    case 25:
        // O is the same table again, read as the organisation attended. 'L' takes the church's own
        // name, and 'I' needs an organisation that exists; people in other states are left out.
        // The page's filters do not apply.
        porExpressao(c, QStringLiteral("IIf(P.Congrega = 'L', %1, O.Nome)").arg(c.Parametro(contexto.settings.NomeIgreja())),
                     QStringLiteral("Participantes P LEFT JOIN Participantes O ON O.Codigo = P.CodIgreja"),
                     CondicoesDoGrafico::E({QStringLiteral("P.CodVinculo = 'M'"), kVivo,
                                            QStringLiteral("(P.Congrega = 'L' OR (P.Congrega = 'I' AND O.Codigo IS NOT NULL))")}));
        break;
    default:
        break;
    }
    return r;
}
