/*
 * Gives a report its common page header and page footer. Novo makes the report, gathers title,
 * church name, logo and date through DasConfiguracoes, and hands them to Aplica, which appends
 * positioned elements to the two page bands. Aplica can also be called on a report built
 * elsewhere; each call appends once more.
 */
#include "reports/engine/CabecalhoDeRelatorio.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/Relatorio.h"

#include <QFileInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr qreal kLogoMm = 30;
constexpr qreal kRodapeMm = 6;

// A title too long for its place takes a smaller type (down to 9 points) rather than being cut.
QFont fonteDoTitulo(const QString &titulo, qreal larguraMm)
{
    // Measured at 14 points and converted to millimetres, then scaled with 3% to spare. A title of
    // 140 mm in a place of 100 mm gets 14 * 0.97 * 100 / 140 = 9.7 points; one of 200 mm would get
    // 6.8 and stays at 9, where drawing cuts it with an ellipsis.
    QFont fonte = ElementoDeRelatorio::Arial(14, true);
    const QFontMetricsF medida(fonte);
    const qreal mm = medida.horizontalAdvance(titulo) * 25.4 / medida.fontDpi();
    if (mm > larguraMm)
        fonte.setPointSizeF(std::max(9.0, 14 * 0.97 * larguraMm / mm));
    return fonte;
}

} // namespace

CabecalhoDeRelatorio::Dados CabecalhoDeRelatorio::DasConfiguracoes(const TMainSettings &settings, const QString &titulo)
{
    return {titulo, settings.NomeIgreja(), ArquivoDoLogo(settings), QDate::currentDate()};
}

QString CabecalhoDeRelatorio::ArquivoDoLogo(const TMainSettings &settings)
{
    const QString arquivo = settings.LogoRelatsIgreja().trimmed();
    return !arquivo.isEmpty() && QFileInfo(arquivo).isFile() ? arquivo : QString();
}

Relatorio CabecalhoDeRelatorio::Novo(const TMainSettings &settings, const QString &titulo, bool paisagem,
                                     bool comTotalDePaginas)
{
    Relatorio relatorio;
    relatorio.titulo = titulo;
    // Set before Aplica, which fixes every position from the report's usable width at that moment.
    if (paisagem)
        relatorio.orientacao = QPageLayout::Landscape;
    Dados dados = DasConfiguracoes(settings, titulo);
    dados.comTotalDePaginas = comTotalDePaginas;
    Aplica(relatorio, dados);
    return relatorio;
}

void CabecalhoDeRelatorio::Aplica(Relatorio &relatorio, const Dados &dados)
{
    using E = ElementoDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();
    // As much room is left free at the right as the logo takes at the left, so the title is
    // centred on the page: a width of 190 gives texts of 130, starting at 30.
    const qreal textos = largura - 2 * kLogoMm;
    auto &cabecalho = relatorio.cabecalhoDePagina;
    const QString logo = dados.arquivoLogo;
    cabecalho.elementos.append(E::Imagem(QRectF(0, 0, kLogoMm - 2, 18), [logo](const ContextoDeBanda &) { return logo; }));
    cabecalho.elementos.append(E::Rotulo(QRectF(kLogoMm, 0, textos, 8), dados.titulo, fonteDoTitulo(dados.titulo, textos))
                                   .Alinhamento(Qt::AlignCenter));
    cabecalho.elementos.append(E::Linha(QRectF(kLogoMm, 9, textos, 0)));
    cabecalho.elementos.append(E::Rotulo(QRectF(kLogoMm, 10, textos, 7), dados.nomeIgreja, E::Arial(12, true))
                                   .Alinhamento(Qt::AlignCenter));
    cabecalho.elementos.append(E::Rotulo(QRectF(largura - kLogoMm, 10, kLogoMm, 7),
                                         dados.data.toString(QStringLiteral("dd/MM/yyyy")), E::Arial(10, true))
                                   .Alinhamento(Qt::AlignRight | Qt::AlignVCenter));
    // Only ever raises the height, so a layout that already made its header taller keeps its room.
    cabecalho.alturaMm = std::max(cabecalho.alturaMm, AlturaMm);

    auto &rodape = relatorio.rodapeDePagina;
    // The page number goes below what the footer already holds. A footer of 8 mm gets its rule at
    // 9, the number from 9.5 to 14, and a new height of 14.
    const qreal topo = rodape.alturaMm;
    rodape.elementos.append(E::Linha(QRectF(0, topo + 1, largura, 0)));
    rodape.elementos.append(E::Calculado(QRectF(0, topo + 1.5, largura, kRodapeMm - 1.5),
                                         [total = dados.comTotalDePaginas](const ContextoDeBanda &c) {
                                             // Run when the footer is drawn; the form with the
                                             // total needs totalPaginas filled in by then.
                                             return total ? QStringLiteral("%1/%2").arg(c.pagina).arg(c.totalPaginas)
                                                          : QStringLiteral("Página %1").arg(c.pagina);
                                         },
                                         E::Arial(8))
                                .Alinhamento(Qt::AlignRight | Qt::AlignVCenter));
    rodape.alturaMm = topo + kRodapeMm;
}
