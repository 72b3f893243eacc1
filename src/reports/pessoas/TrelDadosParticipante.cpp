/*
 * Builds one row per person and lays that row out as a sheet. Abre runs the statement from
 * SQLDosParticipantes, drops the rows Aceita refuses and fills m_linhas in two passes: first the
 * heading values, then the section text, which LinhasDaFicha loads for the whole list of codes at
 * once. Monta names the row columns the bands print, so the keys written in Abre must match those
 * in kRotulos and Monta.
 */
#include "reports/pessoas/TrelDadosParticipante.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/peopletree/VinculosPessoa.h"
#include "reports/MoldeDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/LinhasDaFicha.h"

#include <QFileInfo>

#include <iterator>

namespace {

using E = ElementoDeRelatorio;

constexpr qreal kLinhaMm = 6;
constexpr qreal kRotuloMm = 45;
constexpr qreal kFotoMm = 32;
// Label and row key of each heading line; a null key sends the line to Marca, which gets the Ativo
// column, instead of to a text field. Six lines of 6 mm end at 36 mm, above the rule Monta draws
// at 42; an eighth line would start on it.
constexpr const char *kRotulos[][2] = {{"Nome completo:", "Nome"},  {"Vínculo Congregacional:", "Vinculo"},
                                       {"Sexo:", "Sexo"},           {"Nº Identificador:", "NumId"},
                                       {"Ativo:", nullptr},         {"Congrega:", "Cong"}};

QString colunas(const QString &congrega)
{
    // Both arguments go in with one arg call, so a percent sign inside the first is not taken for
    // a place marker. The alias Congrega holds a place name, while the conditions test the
    // qualified Participantes.Congrega, which holds the code.
    return QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome, Participantes.CaminhoFoto, "
                          "Participantes.Sexo, Participantes.Ativo, Participantes.NumID, Participantes.DataNasc, %1 "
                          "AS Vinculo, %2 AS Congrega FROM ")
        .arg(VinculosPessoa::ExpressaoNome(QStringLiteral("Participantes.CodVinculo")), congrega);
}

} // namespace

// The settings are kept by reference and must outlive the report; the user name is copied.
TrelDadosParticipante::TrelDadosParticipante(JetConnection &db, const TMainSettings &settings, const QString &usuario)
    : RelatorioDeLinhas(db), m_settings(settings), m_usuario(usuario)
{
}

CriteriosDePessoas::Sql TrelDadosParticipante::SQLDosParticipantes(const CriteriosDePessoas &criterios) const
{
    // UNION matches columns by position, so the selections share one column list through colunas.
    // The inner join in the second leaves out a person whose CodIgreja matches no row.
    const struct
    {
        QString base;
        const char *onde;
    } selecoes[] = {
        {colunas(QStringLiteral(":NomeIgreja")) + QStringLiteral("Participantes"), " AND Participantes.Congrega = 'L'"},
        {colunas(QStringLiteral("Participantes_1.Nome"))
             + QStringLiteral("Participantes INNER JOIN Participantes AS Participantes_1 ON "
                              "Participantes.CodIgreja = Participantes_1.Codigo"),
         " AND Participantes.Congrega IN ('I', 'J')"},
        {colunas(QStringLiteral("'Externamente na'")) + QStringLiteral("Participantes"),
         " AND Participantes.Congrega = 'N'"},
    };
    CriteriosDePessoas::Sql sql;
    sql.valores = VinculosPessoa::Parametros(m_settings);
    sql.valores.insert(QStringLiteral("NomeIgreja"), m_settings.NomeIgreja());
    QStringList textos;
    for (const auto &s : selecoes) {
        const CriteriosDePessoas::Sql parte = criterios.MontaWhereSQLPessoas(s.base, QString::fromLatin1(s.onde), QString());
        textos << parte.texto;
        sql.valores.insert(parte.valores);
    }
    // The ORDER BY after the last selection sorts the whole union, not just its third part.
    sql.texto = textos.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY Nome");
    return sql;
}

bool TrelDadosParticipante::Aceita(const QVariantMap &pessoa, const ParametrosRelatPessoas &p)
{
    const CriteriosDePessoas &c = p.Criterios;
    // A person picked by name skips both the birthday and the age test.
    if (c.PessoaMarcada && c.Pessoa != CriteriosDePessoas::kNenhum)
        return true;
    // Both tests below get the shifted date: someone born on 29/02/2000 is tested as born on
    // 28/02/2000. An invalid date passes through unchanged.
    QDate nascimento = StoredDate::dateOf(pessoa.value(QStringLiteral("DataNasc")));
    if (nascimento.isValid() && nascimento.month() == 2 && nascimento.day() == 29)
        nascimento = QDate(nascimento.year(), 2, 28);
    return CriteriosDePessoas::AceitaPeriodoAniv(p.FiltraPeriodo, nascimento, p.DataInicial, p.DataFinal)
           && CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, nascimento, c.IdadeInicial, c.IdadeFinal, p.Hoje);
}

void TrelDadosParticipante::Abre(const ParametrosRelatPessoas &parametros, const SecaoDaFicha::Marcadas &secoes)
{
    m_linhas.clear();
    const CriteriosDePessoas::Sql sql = SQLDosParticipantes(parametros.Criterios);
    QList<int> codigos;
    for (const QVariantMap &pessoa : Le(m_db, sql.texto, sql.valores, [&](const QVariantMap &p) { return Aceita(p, parametros); })) {
        codigos << pessoa.value(QStringLiteral("Codigo")).toInt();
        m_linhas.append({{QStringLiteral("CodPartic"), codigos.last()},
                         {QStringLiteral("Nome"), pessoa.value(QStringLiteral("Nome"))},
                         {QStringLiteral("Vinculo"), pessoa.value(QStringLiteral("Vinculo"))},
                         {QStringLiteral("Sexo"), pessoa.value(QStringLiteral("Sexo"))},
                         {QStringLiteral("NumId"), pessoa.value(QStringLiteral("NumID"))},
                         {QStringLiteral("Foto"), pessoa.value(QStringLiteral("CaminhoFoto"))},
                         {QStringLiteral("Ativo"), pessoa.value(QStringLiteral("Ativo"))},
                         {QStringLiteral("Cong"), pessoa.value(QStringLiteral("Congrega"))}});
    }
    // Carrega needs the complete list of codes, so the section text can only be added after the
    // first pass; Descreve then gives the lines of one person, joined into the single text the
    // memo prints.
    LinhasDaFicha linhas(m_db, m_settings, m_usuario, parametros.Hoje);
    linhas.Carrega(codigos, secoes);
    for (QVariantMap &ficha : m_linhas)
        ficha.insert(QStringLiteral("Linha"), linhas.Descreve(ficha.value(QStringLiteral("CodPartic")).toInt()).join(QLatin1Char('\n')));
}

void TrelDadosParticipante::Monta(Relatorio &relatorio) const
{
    const qreal largura = relatorio.LarguraUtilMm();
    // Grouping by code rather than by name keeps two people with the same name on separate sheets.
    GrupoDeRelatorio pessoa;
    pessoa.coluna = QStringLiteral("CodPartic");
    pessoa.novaPagina = m_quebraPagina;
    relatorio.grupos.append(pessoa);

    BandaDeRelatorio &ficha = relatorio.detalhe;
    // The path is checked for each row as it is printed; a blank path or a missing file yields an
    // empty string.
    ficha.elementos.append(E::Imagem(QRectF(largura - kFotoMm, 0, kFotoMm, kFotoMm + 8), [](const ContextoDeBanda &c) {
        const QString foto = c.Texto(QStringLiteral("Foto")).trimmed();
        return !foto.isEmpty() && QFileInfo(foto).isFile() ? foto : QString();
    }));
    // What is left beside the photo, a 2 mm gap and the label: with 190 mm of usable width, 190 -
    // 32 - 2 - 45 = 111 mm.
    const qreal campo = largura - kFotoMm - 2 - kRotuloMm;
    for (int i = 0; i < int(std::size(kRotulos)); ++i) {
        const QString rotulo = QString::fromUtf8(kRotulos[i][0]);
        if (kRotulos[i][1])
            MoldeDeRelatorio::Rotulado(ficha, 0, i * kLinhaMm, kRotuloMm, rotulo, campo, QString::fromUtf8(kRotulos[i][1]));
        else
            MoldeDeRelatorio::Marca(ficha, 0, i * kLinhaMm, kRotuloMm, rotulo, QStringLiteral("Ativo"));
    }
    // The photo is 40 mm high, so the rule falls at 42. The memo starts at 44, exactly where the
    // band's fixed height ends, and has no height of its own: its room comes from growing with the
    // text.
    const qreal regua = kFotoMm + 10;
    ficha.elementos.append(E::Linha(QRectF(0, regua, largura, 0)));
    ficha.elementos.append(E::Memo(QRectF(0, regua + 2, largura, 0), QStringLiteral("Linha"), E::Arial(10)));
    ficha.alturaMm = regua + 2;
}
