/*
 * Builds the whole song list report in the constructor and leaves the drawing to the report
 * engine. The common header is applied first, the headings go below it, and headings and song
 * lines share linhaDeColunas so that their columns line up. The songs are read once, so Imprime
 * can be called again on the same rows.
 */
#include "music/relatListagemDeMusicas.h"

#include "music/dtmRelatMusicais.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/ImpressaoDeRelatorio.h"

namespace {

using E = ElementoDeRelatorio;

// The columns' share of the line's width: name, type, hymnal, hymn number.
constexpr qreal kColunas[4] = {0.50, 0.08, 0.30, 0.12};
constexpr qreal kLinhaMm = 5;

// One line of four cells, each cut to its column.
template <typename Celula>
void linhaDeColunas(BandaDeRelatorio &banda, qreal topo, qreal largura, Celula celula)
{
    // The shares add up to 1 and each cell gives up 1 mm as a gap. At a width of 180 mm the name
    // takes 0 to 89, the type 90 to 103.4, the hymnal 104.4 to 157.4 and the number 158.4 to 179.
    qreal x = 0;
    for (int c = 0; c < 4; ++c) {
        banda.elementos.append(celula(c, QRectF(x, topo, largura * kColunas[c] - 1, kLinhaMm)));
        x += largura * kColunas[c];
    }
}

} // namespace

TrelatListagemDeMusicas::TrelatListagemDeMusicas(const TdmRelatMusicais &dados)
{
    m_relatorio.titulo = Titulo();
    CabecalhoDeRelatorio::Aplica(m_relatorio, dados.Cabecalho(Titulo()));
    const qreal largura = m_relatorio.LarguraUtilMm();

    auto &cabecalho = m_relatorio.cabecalhoDePagina;
    const qreal topo = CabecalhoDeRelatorio::AlturaMm;
    const QString titulos[4] = {QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Hinário"),
                                QStringLiteral("Nºdo Hino")};
    linhaDeColunas(cabecalho, topo, largura,
                   [&](int c, const QRectF &mm) { return E::Rotulo(mm, titulos[c], E::Arial(9, true)); });
    cabecalho.elementos.append(E::Linha(QRectF(0, topo + kLinhaMm, largura, 0)));
    cabecalho.alturaMm = topo + kLinhaMm + 1;

    // These are the keys under which the rows below store their values; a key changed in one place
    // must change in the other.
    const QString colunas[4] = {QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Hinario"),
                                QStringLiteral("NumHino")};
    linhaDeColunas(m_relatorio.detalhe, 0, largura,
                   [&](int c, const QRectF &mm) { return E::Campo(mm, colunas[c], E::Arial(9)); });
    m_relatorio.detalhe.alturaMm = kLinhaMm;

    auto &sumario = m_relatorio.sumario;
    sumario.elementos.append(E::Linha(QRectF(0, 0.5, largura, 0)));
    // The function takes the total from the band's context when it is called, so it can be laid
    // out before the rows are added.
    sumario.elementos.append(E::Calculado(QRectF(0, 1, largura, kLinhaMm), [](const ContextoDeBanda &c) {
        return QStringLiteral("Total de músicas cadastradas: %1").arg(c.totalDeLinhas);
    }, E::Arial(9, true)));
    sumario.alturaMm = kLinhaMm + 1;

    for (const auto &m : dados.ListagemDeMusicas()) {
        m_relatorio.linhas.append({{QStringLiteral("Nome"), m.Nome},
                                   {QStringLiteral("Tipo"), m.Tipo},
                                   {QStringLiteral("Hinario"), m.Hinario},
                                   {QStringLiteral("NumHino"), m.NumHino}});
    }
}

int TrelatListagemDeMusicas::Imprime(QPagedPaintDevice &dispositivo) const
{
    return ImpressaoDeRelatorio::Imprime(m_relatorio, dispositivo);
}
