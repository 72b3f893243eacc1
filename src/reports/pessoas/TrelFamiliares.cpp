/*
 * Lists relatives under their family leader, reading the relationship table from both ends.
 * CarragaAdsFamiliaresRel joins two mirrored selections made by lado; Abre filters the rows by the
 * leader's age, counts the families and turns dates, ages and bonds into text. Monta then groups
 * the rows by leader inside one group that spans the report. It writes the family count into a
 * fixed label, so Abre has to run before the layout is built.
 */
#include "reports/pessoas/TrelFamiliares.h"

#include "core/db/JetConnection.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/RelatorioDePessoas.h"
#include "reports/pessoas/TextoDeIdade.h"

namespace {

// One side of the relationships: the leader at `lider` (Origem or Destino), the relative at the other end.
QString lado(const QString &lider, const QString &parente, const QString &condicao)
{
    // With Origem as the leader's end, the markers give X.CodOrigem for the leader, X.CodDestino
    // for the relative, and T.OrigemM or T.OrigemF for the relation's name; a sex other than 'M'
    // takes the F column. The condition is appended after arg, so its text is not searched for
    // markers.
    return QStringLiteral("SELECT L.Nome AS Nome, L.DataNasc AS DataNascPai, "
                          "IIf(L.Sexo = 'M', T.%1M, T.%1F) AS Relacao, R.Nome AS NomeParente, "
                          "R.CodVinculo AS VinculoParente, R.DataNasc AS DataNascParente, T.NumSeq AS NumSeq "
                          "FROM Relacionamentos AS X "
                          "INNER JOIN Participantes AS L ON L.Codigo = X.Cod%1 "
                          "INNER JOIN Participantes AS R ON R.Codigo = X.Cod%2 "
                          "INNER JOIN TiposRelacionamento AS T ON T.Codigo = X.CodTipoRelacionamento "
                          "WHERE L.DataFalec IS NULL AND R.DataFalec IS NULL")
               .arg(lider, parente)
           + condicao;
}

QString data(const QVariant &valor)
{
    // A missing or invalid date gives an empty text, which leaves the column blank.
    return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

CriteriosDePessoas::Sql TrelFamiliares::CarragaAdsFamiliaresRel(const Escolhas &e)
{
    CriteriosDePessoas::Sql sql;
    QString condicao;
    // A chosen person needs neither the leader mark nor the bond 'M'; those two conditions only
    // pick the leaders when nobody is chosen. The one bound value serves both halves of the union.
    if (e.lider != CriteriosDePessoas::kNenhum) {
        condicao = QStringLiteral(" AND L.Codigo = :lider");
        sql.valores.insert(QStringLiteral("lider"), e.lider);
    } else {
        condicao = QStringLiteral(" AND L.LiderFamiliar = 'S' AND L.CodVinculo = 'M'");
    }
    if (e.esposaEFilhos)
        condicao += QStringLiteral(" AND X.CodTipoRelacionamento IN (1, 8)");
    // A relationship from A to B lists B under A in the first half and A under B in the second, if
    // both meet the leader condition. UNION ALL keeps rows that happen to be equal. The sort by
    // Nome comes first because both the family count and the leader group depend on a leader's
    // rows being adjacent.
    sql.texto = lado(QStringLiteral("Origem"), QStringLiteral("Destino"), condicao) + QStringLiteral(" UNION ALL ")
                + lado(QStringLiteral("Destino"), QStringLiteral("Origem"), condicao)
                + QStringLiteral(" ORDER BY Nome, NumSeq, NomeParente");
    return sql;
}

bool TrelFamiliares::Abre(const Escolhas &e)
{
    m_linhas.clear();
    m_numFamilias = 0;
    const QVector<QVariantMap> lidas = RelatorioDePessoas::Le(m_db, CarragaAdsFamiliaresRel(e));
    // The age limits are ignored for a chosen person, who is listed whatever the age.
    const bool filtraIdade = e.filtraIdadeDoLider && e.lider == CriteriosDePessoas::kNenhum;
    QString ultimoLider;
    for (const QVariantMap &l : lidas) {
        const QDate nascimentoDoLider = l.value(QStringLiteral("DataNascPai")).toDate();
        if (filtraIdade && !CriteriosDePessoas::AceitaIdade(true, nascimentoDoLider, e.idadeMinima, e.idadeMaxima, e.hoje))
            continue;
        const QString lider = l.value(QStringLiteral("Nome")).toString();
        // A family starts where the name changes, the same column the group in Monta breaks on:
        // rows for Ana, Ana, Bruno count 2. The isEmpty test counts the first accepted row even if
        // its name is blank. Rows refused by age were skipped above and don't count.
        if (m_linhas.isEmpty() || lider != ultimoLider)
            ++m_numFamilias;
        ultimoLider = lider;
        const int idade = U_OV_VarConversion::IdadeN(nascimentoDoLider, e.hoje);
        const QDate nascimentoDoParente = l.value(QStringLiteral("DataNascParente")).toDate();
        // An age below 1 leaves the leader's age blank. ParaAgrupar has the same value in each
        // row, so the group on it does not break before the end.
        m_linhas.append({
            {QStringLiteral("Nome"), lider},
            {QStringLiteral("IdadePai"), idade >= 1 ? QString::number(idade) + QStringLiteral(" anos") : QString()},
            {QStringLiteral("DataNascPai"), data(nascimentoDoLider)},
            {QStringLiteral("Parentesco"), l.value(QStringLiteral("Relacao")).toString() + QStringLiteral(" de: ")},
            {QStringLiteral("Parente"), l.value(QStringLiteral("NomeParente")).toString() + QStringLiteral(" (")
                                            + m_settings.NomeVinculoPessoa(l.value(QStringLiteral("VinculoParente")).toString())
                                            + QLatin1Char(')')},
            {QStringLiteral("IdadeParente"), TextoDeIdade::Idade(nascimentoDoParente, e.hoje)},
            {QStringLiteral("DataNascParente"), data(nascimentoDoParente)},
            {QStringLiteral("ParaAgrupar"), QStringLiteral("X")},
        });
    }
    // Tests the rows read, not those kept: if the age limits refuse them all, the result is still
    // true, with no lines and a count of 0.
    return !lidas.isEmpty();
}

void TrelFamiliares::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = r.LarguraUtilMm();
    // The column titles start below the height reserved for the standard page heading.
    const qreal topo = CabecalhoDeRelatorio::AlturaMm;
    BandaDeRelatorio &cabecalho = r.cabecalhoDePagina;
    cabecalho.elementos << E::Rotulo(QRectF(0, topo, 110, 5), QStringLiteral("Líder Familiar"), E::Arial(10, true))
                        << E::Rotulo(QRectF(130, topo, 25, 5), QStringLiteral("Idade"), E::Arial(10, true))
                        << E::Rotulo(QRectF(160, topo, largura - 160, 5), QStringLiteral("Data Nasc."), E::Arial(10, true))
                        << E::Linha(QRectF(0, topo + 5.5, largura, 0));
    cabecalho.alturaMm = topo + 7;

    // Since its column is constant, this group closes once, after the last family, and its footer
    // can carry the report's total.
    GrupoDeRelatorio todas;
    todas.coluna = QStringLiteral("ParaAgrupar");
    const int familias = m_numFamilias;
    todas.rodape.alturaMm = 8;
    todas.rodape.elementos << E::Linha(QRectF(0, 1, largura, 0))
                           << E::Rotulo(QRectF(0, 2, 40, 5), QStringLiteral("Total de Famílias:"), E::Arial(10, true))
                           << E::Rotulo(QRectF(40, 2, 30, 5), QString::number(familias), E::Arial(10, true));
    GrupoDeRelatorio lider;
    lider.coluna = QStringLiteral("Nome");
    lider.cabecalho.alturaMm = 7;
    lider.cabecalho.elementos << E::Campo(QRectF(0, 1.5, 125, 5), QStringLiteral("Nome"), E::Arial(10, true))
                              << E::Campo(QRectF(130, 1.5, 25, 5), QStringLiteral("IdadePai"), E::Arial(10, true))
                              << E::Campo(QRectF(160, 1.5, largura - 160, 5), QStringLiteral("DataNascPai"), E::Arial(10, true));
    lider.rodape.alturaMm = 2;
    // The outer group goes first; swapped, the total would be printed inside the leader groups.
    r.grupos << todas << lider;

    r.detalhe.alturaMm = 5;
    // The last two columns start at 130 and 160 mm, like the titles and the leader's own fields,
    // so ages and dates line up down the page.
    r.detalhe.elementos << E::Campo(QRectF(8, 0, 30, 5), QStringLiteral("Parentesco"), E::Arial(9))
                        << E::Campo(QRectF(38, 0, 90, 5), QStringLiteral("Parente"), E::Arial(9))
                        << E::Campo(QRectF(130, 0, 25, 5), QStringLiteral("IdadeParente"), E::Arial(9))
                        << E::Campo(QRectF(160, 0, largura - 160, 5), QStringLiteral("DataNascParente"), E::Arial(9));
}
