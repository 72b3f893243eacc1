#include "music/relatListagemDeMusicas.h"

#include "music/PaginacaoDeRelatorio.h"
#include "music/dtmRelatMusicais.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The columns' share of the line's width: name, type, hymnal, hymn number.
constexpr qreal kColunas[4] = {0.50, 0.08, 0.30, 0.12};

QFont fonte(qreal pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

// The page's measures in device units, from the device's resolution.
struct TrelatListagemDeMusicas::Geometria
{
    explicit Geometria(QPainter &painter)
    {
        const QPaintDevice &d = *painter.device();
        const qreal mm = d.logicalDpiY() / 25.4;
        area = QRectF(10 * mm, 10 * mm, d.width() - 20 * mm, d.height() - 20 * mm);
        painter.setFont(fonte(9));
        altLinha = QFontMetricsF(painter.font(), &d).height() * 1.3;
        logo = QRectF(area.left(), area.top(), 30 * mm, 18 * mm);
        topoLinhas = logo.bottom() + 4 * mm + altLinha;
        rodape = area.bottom() - altLinha;
        linhasPorPagina = int((rodape - 2 * mm - topoLinhas) / altLinha);
    }

    QRectF area;
    QRectF logo;
    qreal altLinha = 0;
    qreal topoLinhas = 0;
    qreal rodape = 0;
    int linhasPorPagina = 0;
};

TrelatListagemDeMusicas::TrelatListagemDeMusicas(const TdmRelatMusicais &dados) : m_dados(dados) {}

int TrelatListagemDeMusicas::Imprime(QPagedPaintDevice &dispositivo) const
{
    QPainter painter(&dispositivo);
    if (!painter.isActive())
        return 0;
    const Geometria g(painter);
    const auto &musicas = m_dados.ListagemDeMusicas();
    const auto paginas = PaginacaoDeRelatorio::Paginas(int(musicas.size()), g.linhasPorPagina);
    for (int p = 0; p < paginas.size(); ++p) {
        if (p > 0)
            dispositivo.newPage();
        desenhaCabecalho(painter, g);
        const PaginacaoDeRelatorio::Pagina &pagina = paginas.at(p);
        qreal y = g.topoLinhas;
        for (int i = pagina.primeira; i < pagina.primeira + pagina.quantidade; ++i, y += g.altLinha) {
            const TdmRelatMusicais::LinhaMusica &m = musicas.at(i);
            desenhaLinha(painter, g, y, {m.Nome, m.Tipo, m.Hinario, m.NumHino}, false);
        }
        if (pagina.total) {
            painter.drawLine(QPointF(g.area.left(), y), QPointF(g.area.right(), y));
            painter.setFont(fonte(9, true));
            painter.drawText(QRectF(g.area.left(), y, g.area.width(), g.altLinha), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Total de músicas cadastradas: %1").arg(m_dados.TotalDeMusicas()));
        }
        desenhaRodape(painter, g, p + 1);
    }
    return int(paginas.size());
}

void TrelatListagemDeMusicas::desenhaCabecalho(QPainter &painter, const Geometria &g) const
{
    const QString logo = m_dados.ArquivoDoLogo();
    const QImage imagem = logo.isEmpty() ? QImage() : QImage(logo);
    if (!imagem.isNull())
        painter.drawImage(g.logo, imagem);  // stretched to the logo's box
    const QRectF textos(g.logo.right(), g.area.top(), g.area.width() - 2 * g.logo.width(), g.logo.height());
    painter.setFont(fonte(14, true));
    painter.drawText(textos.adjusted(0, 0, 0, -textos.height() / 2), Qt::AlignCenter, m_dados.NomeIgreja());
    painter.setFont(fonte(11, true));
    painter.drawText(textos.adjusted(0, textos.height() / 2, 0, 0), Qt::AlignCenter, Titulo());
    const qreal y = g.topoLinhas - g.altLinha;
    desenhaLinha(painter, g, y,
                 {QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Hinário"), QStringLiteral("Nºdo Hino")},
                 true);
    painter.drawLine(QPointF(g.area.left(), g.topoLinhas), QPointF(g.area.right(), g.topoLinhas));
}

void TrelatListagemDeMusicas::desenhaLinha(QPainter &painter, const Geometria &g, qreal y,
                                          const QString (&celulas)[4], bool negrito) const
{
    painter.setFont(fonte(9, negrito));
    qreal x = g.area.left();
    for (int c = 0; c < 4; ++c) {
        const QRectF celula(x, y, g.area.width() * kColunas[c] - 2, g.altLinha);
        painter.drawText(celula, Qt::AlignLeft | Qt::AlignVCenter, TextoNaColuna(painter, celulas[c], celula.width()));
        x += g.area.width() * kColunas[c];
    }
}

void TrelatListagemDeMusicas::desenhaRodape(QPainter &painter, const Geometria &g, int pagina) const
{
    painter.setFont(fonte(8));
    painter.drawLine(QPointF(g.area.left(), g.rodape), QPointF(g.area.right(), g.rodape));
    painter.drawText(QRectF(g.area.left(), g.rodape, g.area.width(), g.altLinha), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Página %1").arg(pagina));
}

QString TrelatListagemDeMusicas::TextoNaColuna(QPainter &painter, const QString &texto, qreal largura)
{
    return QFontMetricsF(painter.font(), painter.device()).elidedText(texto, Qt::ElideRight, largura);
}
