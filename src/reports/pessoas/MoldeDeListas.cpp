/*
 * Fills the page header, detail and summary bands of a list report from its column descriptions.
 */
#include "reports/pessoas/MoldeDeListas.h"

#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

void MoldeDeListas::Monta(Relatorio &relatorio, const QVector<Coluna> &colunas, bool tracejado, const QString &total,
                          qreal topoMm)
{
    using E = ElementoDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    BandaDeRelatorio &cabecalho = relatorio.cabecalhoDePagina;
    const qreal topo = topoMm < 0 ? CabecalhoDeRelatorio::AlturaMm : topoMm;
    qreal x = 0;
    for (int i = 0; i < colunas.size(); ++i) {
        const Coluna &c = colunas.at(i);
        // The last column ignores its own width: on 190 mm, after columns of 80 and 40, it gets
        // 70.
        const qreal w = i + 1 == colunas.size() ? largura - x : c.largura;
        Rotulo(cabecalho, x, topo, w, c.titulo);
        // The field is 1 mm narrower than its column, which keeps neighbouring texts apart.
        relatorio.detalhe.elementos.append(E::Campo(QRectF(x, 0.5, w - 1, kLinhaMm - 0.5), c.campo, E::Arial(9)));
        x += c.largura;
    }
    cabecalho.elementos.append(E::Linha(QRectF(0, topo + kLinhaMm + 0.5, largura, 0)));
    // The height includes topo, so the band also covers the space above the headings.
    cabecalho.alturaMm = topo + kLinhaMm + 1.5;
    relatorio.detalhe.alturaMm = kLinhaMm + 0.5;
    if (tracejado)
        relatorio.detalhe.elementos.append(E::Linha(QRectF(0, kLinhaMm + 0.3, largura, 0), 0.05));

    TotalGeral(relatorio.sumario, largura, total);
}
