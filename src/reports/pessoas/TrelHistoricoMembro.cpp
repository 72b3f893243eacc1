/*
 * Lists history items by type, with a heading that names the type's complements and a total below
 * each group. Sql builds the statement from the choices, Abre runs it and keeps the choices, and
 * Titulo and Monta work from what Abre stored. Before Abre, Titulo sees the default choices and
 * gives the plain title.
 */
#include "reports/pessoas/TrelHistoricoMembro.h"

#include "core/db/StoredDate.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/MoldeDeListas.h"
#include "reports/pessoas/RelatorioDePessoas.h"

namespace {

QString dia(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

CriteriosDePessoas::Sql TrelHistoricoMembro::Sql(const Escolhas &e)
{
    // The condition (1 = 1) lets each filter below be added with a leading AND, whether or not
    // another came before it.
    CriteriosDePessoas::Sql sql{QStringLiteral(
        "SELECT Historico.CodTipoHistorico, Historico.CodParticipante, TiposHistorico.Nome, Historico.Complemento, "
        "Historico.Complemento2, Participantes.Nome AS Participante, Historico.Data, TiposHistorico.NomeComp1, "
        "TiposHistorico.NomeComp2 FROM (Historico INNER JOIN TiposHistorico ON TiposHistorico.Codigo = Historico.CodTipoHistorico) "
        "INNER JOIN Participantes ON Participantes.Codigo = Historico.CodParticipante WHERE (1 = 1)"), {}};
    // The text carries its own operator, and the placeholder follows it: the type filter becomes "
    // AND TiposHistorico.Codigo = :tipo". Each call needs a name of its own, as the values are
    // stored by name.
    const auto condicao = [&sql](const QString &texto, const QString &nome, const QVariant &valor) {
        sql.texto += QStringLiteral(" AND ") + texto + QStringLiteral(" :") + nome;
        sql.valores.insert(nome, valor);
    };
    if (e.tipo != CriteriosDePessoas::kNenhum)
        condicao(QStringLiteral("TiposHistorico.Codigo ="), QStringLiteral("tipo"), e.tipo);
    // An unset complement means no filter, while one set to an empty text still filters, by
    // equality with that text.
    if (e.complemento1)
        condicao(QStringLiteral("Historico.Complemento ="), QStringLiteral("comp1"), *e.complemento1);
    if (e.complemento2)
        condicao(QStringLiteral("Historico.Complemento2 ="), QStringLiteral("comp2"), *e.complemento2);
    if (e.filtraPeriodo) {
        // From the first day's start to the start of the day after the last.
        condicao(QStringLiteral("Historico.Data >="), QStringLiteral("inicio"), StoredDate::wallClock(e.inicio));
        // With 31/03/2024 as the last day the limit is 01/04/2024, exclusive, so an item of 31/03
        // at 18:30 is kept.
        condicao(QStringLiteral("Historico.Data <"), QStringLiteral("depois"), StoredDate::wallClock(e.fim.addDays(1)));
    }
    // Sorting by the type's name first keeps together the rows of the group Monta makes on Nome.
    sql.texto += QStringLiteral(" ORDER BY TiposHistorico.Nome, Historico.Data");
    return sql;
}

void TrelHistoricoMembro::Abre(const Escolhas &e)
{
    m_escolhas = e;
    m_linhas = RelatorioDePessoas::Le(m_db, Sql(e));
    // The formatted copy is what the sheet prints; an item without a date gets an empty text.
    for (QVariantMap &l : m_linhas)
        l.insert(QStringLiteral("DataTexto"), dia(l.value(QStringLiteral("Data")).toDate()));
}

QString TrelHistoricoMembro::Titulo() const
{
    if (!m_escolhas.filtraPeriodo)
        return QStringLiteral("Histórico");
    return QStringLiteral("Histórico - Período de ") + PeriodoDeAniversario::Texto(m_escolhas.inicio, m_escolhas.fim);
}

void TrelHistoricoMembro::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = r.LarguraUtilMm();
    // Five edges bound four columns, and the two complements share what lies beyond 130 mm: a
    // width of 270 gives edges 0, 100, 130, 200 and 270.
    const qreal x[] = {0, 100, 130, 130 + (largura - 130) / 2, largura};
    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("Nome");
    BandaDeRelatorio &cabecalho = tipo.cabecalho;
    cabecalho.alturaMm = 14;
    cabecalho.elementos << E::Rotulo(QRectF(0, 2, 35, 5), QStringLiteral("Tipo de Evento:"), E::Arial(10, true))
                        << E::Campo(QRectF(35, 2, largura - 35, 5), QStringLiteral("Nome"), E::Arial(10, true));
    // The first two titles are fixed and come from titulos, which has just those two entries; the
    // other two are columns of the row, since they differ by type. The blanks keep the index of
    // colunas equal to the column's.
    const QString colunas[] = {QString(), QString(), QStringLiteral("NomeComp1"), QStringLiteral("NomeComp2")};
    const QString titulos[] = {QStringLiteral("Nome"), QStringLiteral("Data")};
    const QString campos[] = {QStringLiteral("Participante"), QStringLiteral("DataTexto"), QStringLiteral("Complemento"),
                              QStringLiteral("Complemento2")};
    for (int i = 0; i < 4; ++i) {
        // Title and field use the same edges, less 1 mm as a gap: the first column runs from 0 to
        // 99.
        const QRectF titulo(x[i], 8, x[i + 1] - x[i] - 1, 5);
        cabecalho.elementos << (i < 2 ? E::Rotulo(titulo, titulos[i], E::Arial(9, true)) : E::Campo(titulo, colunas[i], E::Arial(9, true)));
        r.detalhe.elementos << E::Campo(QRectF(x[i], 0, x[i + 1] - x[i] - 1, 5), campos[i], E::Arial(9));
    }
    cabecalho.elementos << E::Linha(QRectF(0, 13.5, largura, 0));
    MoldeDeListas::TotalDoGrupo(tipo.rodape, largura, QStringLiteral("Total:"));
    r.grupos << tipo;
    r.detalhe.alturaMm = 5;
}
