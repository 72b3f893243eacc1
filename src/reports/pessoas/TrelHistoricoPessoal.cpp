/*
 * Merges a person's history items and movements into one list by date and prints each as a block
 * whose parts close up when some are missing. Abre reads both tables through acrescenta, which
 * gives their rows the same shape, and then sorts them together. Monta places parts at alternative
 * heights and lets conditions evaluated per row choose among them. MontaHistoricoPessoal runs the
 * whole sequence, from reading to preview.
 */
#include "reports/pessoas/TrelHistoricoPessoal.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/RelatorioDePessoas.h"

#include <algorithm>

namespace {

// Heights at which the parts below the name line can start; the first is also the height of one
// line.
constexpr qreal kLinhaMm = 4.233;
constexpr qreal kSegundaMm = 8.202;
constexpr qreal kTerceiraMm = 12.7;

// "Rótulo: texto", or nothing when either is missing.
QVariant complemento(const QString &rotulo, const QString &texto)
{
    // The empty value makes tem report the part as absent, so a label without text, or text
    // without a label, takes no room on the sheet.
    if (rotulo.trimmed().isEmpty() || texto.trimmed().isEmpty())
        return {};
    return rotulo + QStringLiteral(": ") + texto;
}

bool tem(const ContextoDeBanda &c, const char *coluna)
{
    return !c.Texto(QString::fromLatin1(coluna)).trimmed().isEmpty();
}

} // namespace

// Appends to m_linhas without clearing it, so the two calls in Abre add up. The statement must
// bind :pessoa and return Nome, Data, Detalhamento, Rotulo1, Texto1, Rotulo2 and Texto2. The date
// is kept twice: as a date for sorting and as text for printing.
void TrelHistoricoPessoal::acrescenta(const QString &sql, int pessoa)
{
    for (const QVariantMap &l : RelatorioDePessoas::Le(m_db, {sql, {{QStringLiteral("pessoa"), pessoa}}})) {
        const auto texto = [&l](const char *coluna) { return l.value(QString::fromLatin1(coluna)).toString(); };
        m_linhas.append({{QStringLiteral("Nome"), texto("Nome")},
                         {QStringLiteral("Data"), l.value(QStringLiteral("Data")).toDate()},
                         {QStringLiteral("DataTexto"), l.value(QStringLiteral("Data")).toDate().toString(QStringLiteral("dd/MM/yyyy"))},
                         {QStringLiteral("Detalhamento"), texto("Detalhamento")},
                         {QStringLiteral("Comp1"), complemento(texto("Rotulo1"), texto("Texto1"))},
                         {QStringLiteral("Comp2"), complemento(texto("Rotulo2"), texto("Texto2"))}});
    }
}

void TrelHistoricoPessoal::Abre(int pessoa, const QString &nome)
{
    m_nome = nome;
    m_linhas.clear();
    acrescenta(QStringLiteral("SELECT TiposHistorico.Nome, Historico.Data, Historico.Detalhamento, "
                              "TiposHistorico.NomeComp1 AS Rotulo1, Historico.Complemento AS Texto1, "
                              "TiposHistorico.NomeComp2 AS Rotulo2, Historico.Complemento2 AS Texto2 "
                              "FROM Historico INNER JOIN TiposHistorico ON TiposHistorico.Codigo = Historico.CodTipoHistorico "
                              "WHERE Historico.CodParticipante = :pessoa ORDER BY Historico.Data, TiposHistorico.Nome"),
               pessoa);
    // Movements have no configurable labels, so fixed ones are selected under the same aliases: a
    // church named Central prints as "Igreja: Central".
    acrescenta(QStringLiteral("SELECT TiposMovimento.Nome, Movimentacoes.Data, Movimentacoes.Detalhamento, "
                              "'Igreja' AS Rotulo1, Movimentacoes.Igreja AS Texto1, "
                              "'Pastor' AS Rotulo2, Movimentacoes.Pastor AS Texto2 "
                              "FROM Movimentacoes INNER JOIN TiposMovimento ON TiposMovimento.Codigo = Movimentacoes.CodTipoMov "
                              "WHERE Movimentacoes.CodParticipante = :pessoa ORDER BY Movimentacoes.Data, TiposMovimento.Nome"),
               pessoa);
    // Each statement is sorted by itself, but the joined list is not. The stable sort keeps the
    // reading order within a day: history items before movements, and each set by type name. Rows
    // without a date come first.
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("Data")).toDate() < b.value(QStringLiteral("Data")).toDate();
    });
}

void TrelHistoricoPessoal::Monta(Relatorio &r) const
{
    using E = ElementoDeRelatorio;
    using C = ContextoDeBanda;
    const qreal largura = r.LarguraUtilMm();
    BandaDeRelatorio &d = r.detalhe;
    // The name line and a fifth of it below; each part shown adds its own height.
    d.alturaMm = kLinhaMm * 1.2;
    d.elementos << E::Campo(QRectF(0, 0, 25, kLinhaMm), QStringLiteral("DataTexto"), E::Arial(10, true))
                << E::Campo(QRectF(25, 0, largura - 25, kLinhaMm), QStringLiteral("Nome"), E::Arial(10, true));
    const auto comp1 = [](const C &c) { return tem(c, "Comp1"); };
    const auto comp2 = [](const C &c) { return tem(c, "Comp2"); };
    // How many complements the row shows, from 0 to 2; it decides where the details go.
    const auto partes = [=](const C &c) { return int(comp1(c)) + int(comp2(c)); };
    // A complement wraps and grows from its top.
    const auto parte = [largura](qreal topo, const char *coluna) {
        return E::Campo(QRectF(10, topo, largura - 10, kLinhaMm), QString::fromLatin1(coluna), E::Arial(9))
            .Cresce()
            .Alinhamento(Qt::AlignLeft | Qt::AlignTop);
    };
    // The second complement is placed twice under conditions that exclude each other: at 8.202 mm
    // when the first is shown, or at 4.233 mm, in the first one's place, when it is not.
    d.elementos << parte(kLinhaMm, "Comp1").VisivelSe(comp1)
                << parte(kSegundaMm, "Comp2").VisivelSe([=](const C &c) { return comp1(c) && comp2(c); })
                << parte(kLinhaMm, "Comp2").VisivelSe([=](const C &c) { return !comp1(c) && comp2(c); });
    const qreal topos[] = {kLinhaMm, kSegundaMm, kTerceiraMm};
    // Three copies of the details are laid out, one for each possible number of complements, and
    // at most one is visible: a row with just one complement has partes equal to 1 and prints them
    // at 8.202 mm. The conditions run after this loop has ended, so mostrados must be captured by
    // value.
    for (int mostrados = 0; mostrados < 3; ++mostrados) {
        const auto aqui = [=](const C &c) { return tem(c, "Detalhamento") && partes(c) == mostrados; };
        const qreal topo = topos[mostrados];
        d.elementos << E::Rotulo(QRectF(10, topo, 25, kLinhaMm), QStringLiteral("Detalhamento:"), E::Arial(9, true))
                           .Alinhamento(Qt::AlignLeft | Qt::AlignTop)
                           .VisivelSe(aqui)
                    << E::Memo(QRectF(35, topo, largura - 35, kLinhaMm), QStringLiteral("Detalhamento"), E::Arial(9)).VisivelSe(aqui);
    }
}

void TrelHistoricoPessoal::MontaHistoricoPessoal(TSessao &sessao, const TMainSettings &settings, int pessoa,
                                                 const QString &nome, QWidget *pai,
                                                 const VisualizacaoDeRelatorio::Executor &executa)
{
    TrelHistoricoPessoal historico(sessao.Conexao());
    historico.Abre(pessoa, nome);
    // The count is known only after Abre. With no rows the user gets a message and no preview
    // opens.
    if (historico.NumRegistros() == 0) {
        sessao.Mensagens().ShowMessage(QStringLiteral("Não existem informações de histórico para \"") + nome
                                       + QStringLiteral("\"!"));
        return;
    }
    VisualizacaoDeRelatorio::Previa(historico.Layout(settings), pai, executa, QStringLiteral("relHistoricoMembro"));
}
