/*
 * Builds, measures and draws the single pieces of a report band: texts, memos, images, lines,
 * frames and check marks. A factory sets the type, the box in millimetres and, for a text or a
 * picture, a formula that is run on the row's ContextoDeBanda when the element is measured or
 * drawn. AlturaNecessaria and LinhasMm measure on a fixed 1200 dpi image and answer in
 * millimetres, while Desenha works in the units of the painter's device and picks the routine by
 * type. Measuring and drawing share one test for a blank memo, so they agree on which memos print
 * nothing.
 */
#include "reports/engine/ElementoDeRelatorio.h"

#include "core/richtext/RtfReader.h"
#include "reports/engine/DisposicaoDeTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Measures are taken on an image of the PDF writer's resolution, so that a
// band's height does not depend on the device it is later drawn on.
const QPaintDevice &dispositivoDeMedida()
{
    // Only the resolution counts, not the 8 x 8 pixels: 1200 / 0.0254 rounds to 47244 dots per
    // metre, which Qt reports as 1200 dpi. Being static, the image outlives the reference handed
    // out.
    static const QImage imagem = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        const int pontosPorMetro = qRound(1200 / 0.0254);
        i.setDotsPerMeterX(pontosPorMetro);
        i.setDotsPerMeterY(pontosPorMetro);
        return i;
    }();
    return imagem;
}

qreal pixelsPorMm(const QPaintDevice &dispositivo)
{
    // The vertical resolution converts widths too, so a device needs the same resolution both
    // ways. On the measuring image this is 1200 / 25.4, about 47.24 pixels.
    return dispositivo.logicalDpiY() / 25.4;
}

bool ehRtf(const QString &armazenado)
{
    return RtfReader::LooksLikeRtf(armazenado.left(16).toLatin1());
}

bool textoEmBranco(const QString &armazenado, const QFont &fonte)
{
    // The cheap tests come first. An RTF text has to be parsed, because its markup is not blank
    // even when it holds no words.
    if (armazenado.trimmed().isEmpty())
        return true;
    if (!ehRtf(armazenado))
        return false;
    QTextDocument documento;
    ElementoDeRelatorio::CarregaTexto(documento, armazenado, fonte);
    return documento.toPlainText().trimmed().isEmpty();
}

// A document laid out for the device at the given width.
void preparaDocumento(QTextDocument &documento, const QPaintDevice &dispositivo, const QString &armazenado,
                      const QFont &fonte, qreal largura)
{
    // The device goes in before the text and the width, so that the lines break by its metrics.
    // Without the zero margin the first line would start below the memo's top and the lines would
    // be narrower than the box.
    documento.documentLayout()->setPaintDevice(const_cast<QPaintDevice *>(&dispositivo));
    documento.setDocumentMargin(0);
    ElementoDeRelatorio::CarregaTexto(documento, armazenado, fonte);
    documento.setTextWidth(largura);
}

// Every line of a laid-out document, from its top, in device units.
QVector<ElementoDeRelatorio::Faixa> linhasDoDocumento(const QTextDocument &documento)
{
    QVector<ElementoDeRelatorio::Faixa> linhas;
    const QAbstractTextDocumentLayout *layout = documento.documentLayout();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        // A line's y counts from its own block, so the block's top is added to get a position in
        // the document.
        const qreal topo = layout->blockBoundingRect(bloco).top();
        const QTextLayout *texto = bloco.layout();
        for (int i = 0; texto && i < texto->lineCount(); ++i) {
            const QTextLine linha = texto->lineAt(i);
            linhas.append({topo + linha.y(), topo + linha.y() + linha.height()});
        }
    }
    return linhas;
}

// A memo's lines on the device at the width, from its top, in device units:
// a plain text by its own lines, an RTF text by its document's.
QVector<ElementoDeRelatorio::Faixa> linhasDoMemo(const QString &texto, const QFont &fonte, qreal largura,
                                                 const QPaintDevice &dispositivo)
{
    QVector<ElementoDeRelatorio::Faixa> linhas;
    if (!ehRtf(texto)) {
        for (const DisposicaoDeTexto::Linha &l : DisposicaoDeTexto::Linhas(texto, fonte, largura, dispositivo))
            linhas.append({l.topo, l.fundo});
        return linhas;
    }
    QTextDocument documento;
    preparaDocumento(documento, dispositivo, texto, fonte, largura);
    return linhasDoDocumento(documento);
}

// Whether a line (device units) is of the part of the memo a page shows, by
// its middle: a line laid out a little higher or lower on this device than
// where it was measured still prints once, on one page.
bool naParte(const ElementoDeRelatorio::Faixa &linha, const ElementoDeRelatorio::Faixa &parte, qreal pxMm)
{
    // The range is half open, so a line falls in just one of two adjoining parts. With parts 0 to
    // 10 and 10 to 20, a line from 9.8 to 14.2 has its middle at 12 and prints in the second.
    const qreal meio = (linha.topo + linha.fundo) / 2 / pxMm;
    return meio >= parte.topo && meio < parte.fundo;
}

} // namespace

QFont ElementoDeRelatorio::Arial(qreal pontos, bool negrito)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

ElementoDeRelatorio::ElementoDeRelatorio(Tipo tipo, const QRectF &mm, const QFont &fonte)
    : m_tipo(tipo), m_mm(mm), m_fonte(fonte)
{
}

ElementoDeRelatorio ElementoDeRelatorio::Rotulo(const QRectF &mm, const QString &texto, const QFont &fonte)
{
    return Calculado(mm, [texto](const ContextoDeBanda &) { return texto; }, fonte);
}

ElementoDeRelatorio ElementoDeRelatorio::Campo(const QRectF &mm, const QString &coluna, const QFont &fonte)
{
    return Calculado(mm, [coluna](const ContextoDeBanda &c) { return c.Texto(coluna); }, fonte);
}

ElementoDeRelatorio ElementoDeRelatorio::Calculado(const QRectF &mm, Formula texto, const QFont &fonte)
{
    ElementoDeRelatorio e(Tipo::Texto, mm, fonte);
    e.m_texto = std::move(texto);
    return e;
}

ElementoDeRelatorio ElementoDeRelatorio::Memo(const QRectF &mm, const QString &coluna, const QFont &fonte)
{
    ElementoDeRelatorio e(Tipo::Memo, mm, fonte);
    e.m_texto = [coluna](const ContextoDeBanda &c) { return c.Texto(coluna); };
    e.m_alinhamento = Qt::AlignLeft | Qt::AlignTop;
    // A memo grows without a call to Cresce(), so AlturaNecessaria measures its text.
    e.m_cresce = true;
    return e;
}

ElementoDeRelatorio ElementoDeRelatorio::Imagem(const QRectF &mm, Formula arquivo)
{
    ElementoDeRelatorio e(Tipo::Imagem, mm, QFont());
    // Here the formula gives the path of a file, not a text to print.
    e.m_texto = std::move(arquivo);
    return e;
}

ElementoDeRelatorio ElementoDeRelatorio::Linha(const QRectF &mm, qreal espessuraMm)
{
    ElementoDeRelatorio e(Tipo::Linha, mm, QFont());
    e.m_espessuraMm = espessuraMm;
    return e;
}

ElementoDeRelatorio ElementoDeRelatorio::Moldura(const QRectF &mm, qreal espessuraMm)
{
    ElementoDeRelatorio e(Tipo::Moldura, mm, QFont());
    e.m_espessuraMm = espessuraMm;
    return e;
}

ElementoDeRelatorio ElementoDeRelatorio::Marca(const QRectF &mm, const QString &coluna, const QString &marcado)
{
    ElementoDeRelatorio e(Tipo::Marca, mm, QFont());
    // No formula is set: Marcado reads the column itself.
    e.m_coluna = coluna;
    e.m_marcado = marcado;
    return e;
}

// Returns the element itself so that calls can be chained. On a factory's temporary the reference
// lasts only to the end of the full expression, so the result must be copied within it, as
// appending it to a band does.
ElementoDeRelatorio &ElementoDeRelatorio::Alinhamento(Qt::Alignment alinhamento)
{
    m_alinhamento = alinhamento;
    return *this;
}

ElementoDeRelatorio &ElementoDeRelatorio::VisivelSe(Condicao condicao)
{
    m_visivel = std::move(condicao);
    return *this;
}

ElementoDeRelatorio &ElementoDeRelatorio::Cresce()
{
    m_cresce = true;
    return *this;
}

bool ElementoDeRelatorio::Visivel(const ContextoDeBanda &contexto) const
{
    // Without a condition the element shows for every row.
    return !m_visivel || m_visivel(contexto);
}

QString ElementoDeRelatorio::Texto(const ContextoDeBanda &contexto) const
{
    return m_texto ? m_texto(contexto) : QString();
}

bool ElementoDeRelatorio::Marcado(const ContextoDeBanda &contexto) const
{
    // An exact comparison of texts, so m_marcado must be spelled as the value's toString() gives
    // it: a bool reads "true" or "false".
    return contexto.Texto(m_coluna) == m_marcado;
}

// The height in millimetres, never less than the box. A memo in a box 5 mm high whose last line
// ends at 600 pixels needs 600 / 47.24 = 12.7. A blank memo gives back the box's height, thus 0
// for a box without height, which BandaDeRelatorio::Altura takes as needing no room.
qreal ElementoDeRelatorio::AlturaNecessaria(const ContextoDeBanda &contexto) const
{
    if (!m_cresce)
        return m_mm.height();
    const QPaintDevice &medida = dispositivoDeMedida();
    const qreal pxMm = pixelsPorMm(medida);
    const QString texto = Texto(contexto);
    qreal altura = 0;
    if (m_tipo == Tipo::Memo) {
        if (!textoEmBranco(texto, m_fonte)) {
            const QVector<Faixa> linhas = linhasDoMemo(texto, m_fonte, m_mm.width() * pxMm, medida);
            altura = linhas.isEmpty() ? 0 : linhas.last().fundo;
        }
    } else if (!texto.isEmpty()) {
        // The huge height leaves the width as the only bound on the text. The flags are those
        // desenhaTexto draws a growing text with, so both wrap alike.
        const QRectF caixa(0, 0, m_mm.width() * pxMm, 1e7);
        altura = QFontMetricsF(m_fonte, &medida).boundingRect(caixa, int(m_alinhamento) | Qt::TextWordWrap, texto).height();
    }
    return std::max(m_mm.height(), altura / pxMm);
}

QVector<ElementoDeRelatorio::Faixa> ElementoDeRelatorio::LinhasMm(const ContextoDeBanda &contexto) const
{
    const QString texto = Texto(contexto);
    if (m_tipo != Tipo::Memo || textoEmBranco(texto, m_fonte))
        return {};
    const QPaintDevice &medida = dispositivoDeMedida();
    const qreal pxMm = pixelsPorMm(medida);
    // Same device and width as in AlturaNecessaria, so the last line ends at the height measured
    // there and a cut taken from these lines fits the band's height.
    QVector<Faixa> linhas = linhasDoMemo(texto, m_fonte, m_mm.width() * pxMm, medida);
    for (Faixa &l : linhas)
        l = {l.topo / pxMm, l.fundo / pxMm};
    return linhas;
}

void ElementoDeRelatorio::CarregaTexto(QTextDocument &documento, const QString &armazenado, const QFont &fonte)
{
    // Set before loading, so that plain text takes this font. setPlainText keeps the text
    // literally, without reading tags in it.
    documento.setDefaultFont(fonte);
    if (RtfReader::LooksLikeRtf(armazenado.left(16).toLatin1()))
        RtfReader::Read(armazenado.toLatin1(), documento);  // stored as the RTF's own bytes
    else
        documento.setPlainText(armazenado);
}

// The area is in device units, but parte is in millimetres from the memo's top. Only memos look at
// parte; the other elements are drawn whole on each call.
void ElementoDeRelatorio::Desenha(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto,
                                  const Faixa &parte) const
{
    if (!Visivel(contexto))
        return;
    // Memos and images change more of the painter than its pen and font;
    // the other elements set what they use, so that a page of plain lines
    // does not save and restore the painter (each one more state in a PDF).
    const bool guarda = m_tipo == Tipo::Memo || m_tipo == Tipo::Imagem;
    if (guarda)
        painter.save();
    const qreal pxMm = pixelsPorMm(*painter.device());
    // At least one pixel, so that thin rules still show: 0.1 mm is 4.7 pixels at 1200 dpi but only
    // 0.4 at 96.
    painter.setPen(QPen(Qt::black, std::max<qreal>(1, m_espessuraMm * pxMm)));
    painter.setBrush(Qt::NoBrush);
    switch (m_tipo) {
    case Tipo::Texto:
        desenhaTexto(painter, area, contexto);
        break;
    case Tipo::Memo:
        desenhaMemo(painter, area, contexto, parte);
        break;
    case Tipo::Imagem:
        desenhaImagem(painter, area, contexto);
        break;
    case Tipo::Linha:
        // A box with some width gives a line along its top, one without width a line down its left
        // side.
        painter.drawLine(area.topLeft(), area.width() > 0 ? area.topRight() : area.bottomLeft());
        break;
    case Tipo::Moldura:
        painter.drawRect(area);
        break;
    case Tipo::Marca:
        desenhaMarca(painter, area, contexto);
        break;
    }
    if (guarda)
        painter.restore();
}

void ElementoDeRelatorio::desenhaTexto(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto) const
{
    painter.setFont(m_fonte);
    const QString texto = Texto(contexto);
    if (m_cresce) {
        painter.drawText(area, int(m_alinhamento) | Qt::TextWordWrap, texto);
        return;
    }
    // One line, cut with an ellipsis to its box so that it never runs into
    // the next element.
    const QFontMetricsF metricas(m_fonte, painter.device());
    painter.drawText(area, int(m_alinhamento), metricas.elidedText(texto, Qt::ElideRight, area.width()));
}

// Lines keep their distance from the memo's top, whichever part is drawn. For a later part the
// caller must therefore place the area higher, so that parte.topo lands where that part begins on
// the page.
void ElementoDeRelatorio::desenhaMemo(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto,
                                      const Faixa &parte) const
{
    const QString texto = Texto(contexto);
    if (textoEmBranco(texto, m_fonte))
        return;
    const qreal pxMm = pixelsPorMm(*painter.device());
    if (!ehRtf(texto)) {
        desenhaTextoSimples(painter, area, texto, parte, pxMm);
        return;
    }
    QTextDocument documento;
    preparaDocumento(documento, *painter.device(), texto, m_fonte, area.width());
    // The document draws from its own origin, so the painter is moved to the box; the save and
    // restore in Desenha undo this.
    painter.translate(area.topLeft());
    // A part without ends is the whole memo, which needs no search for its lines.
    if (std::isinf(parte.topo) && std::isinf(parte.fundo)) {
        documento.drawContents(&painter, QRectF(0, 0, area.width(), area.height()));
        return;
    }
    // The clip stays inside the lines by half a pixel, so that the lines
    // that only touch it are left out.
    qreal topo = std::numeric_limits<qreal>::infinity();
    // The bounds start reversed, so when no line is in the part fundo stays below topo and nothing
    // is drawn. Lines from 100 to 300 give a clip from 100.5 to 299.5.
    qreal fundo = -topo;
    for (const Faixa &linha : linhasDoDocumento(documento)) {
        if (naParte(linha, parte, pxMm)) {
            topo = std::min(topo, linha.topo);
            fundo = std::max(fundo, linha.fundo);
        }
    }
    if (fundo > topo)
        documento.drawContents(&painter, QRectF(0, topo + 0.5, area.width(), fundo - topo - 1));
}

// A plain text line by line, each drawn once on its baseline.
void ElementoDeRelatorio::desenhaTextoSimples(QPainter &painter, const QRectF &area, const QString &texto,
                                              const Faixa &parte, qreal pxMm) const
{
    painter.setFont(m_fonte);
    // Drawing at a point places the baseline there, so the ascent is added to the line's top.
    const qreal ascendente = QFontMetricsF(m_fonte, painter.device()).ascent();
    // Laid out for the painter's device, not the measuring one, so positions may differ slightly
    // from those the cut was taken from; naParte allows for that.
    for (const DisposicaoDeTexto::Linha &l : DisposicaoDeTexto::Linhas(texto, m_fonte, area.width(), *painter.device())) {
        if (naParte({l.topo, l.fundo}, parte, pxMm))
            painter.drawText(QPointF(area.left(), area.top() + l.topo + ascendente), texto.mid(l.inicio, l.tamanho));
    }
}

void ElementoDeRelatorio::desenhaImagem(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto) const
{
    const QString arquivo = Texto(contexto);
    // An empty path, a missing file or one that cannot be read as a picture leaves the place
    // blank.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return;
    const QImage imagem(arquivo);
    if (imagem.isNull())
        return;
    QSizeF tamanho = imagem.size();
    // Fits the picture inside the box without distorting it: 400 x 200 in a box of 280 x 180
    // becomes 280 x 140, centred with 20 free above and below. A small picture is enlarged.
    tamanho.scale(area.size(), Qt::KeepAspectRatio);
    QRectF destino(QPointF(), tamanho);
    destino.moveCenter(area.center());
    painter.drawImage(destino, imagem);
}

void ElementoDeRelatorio::desenhaMarca(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto) const
{
    // The square takes the box's shorter side, at the left and centred in height: a box of 30 x 10
    // gives a square of 10. It is drawn for an unmarked row too.
    const qreal lado = std::min(area.width(), area.height());
    const QRectF caixa(area.left(), area.center().y() - lado / 2, lado, lado);
    painter.drawRect(caixa);
    if (!Marcado(contexto))
        return;
    // The tick's corners are fractions of the side, so it scales with the square: for a side of 10
    // they lie at (2, 5.5), (4.2, 7.8) and (8.2, 2.2).
    const QPolygonF visto{{caixa.left() + lado * 0.2, caixa.top() + lado * 0.55},
                          {caixa.left() + lado * 0.42, caixa.top() + lado * 0.78},
                          {caixa.left() + lado * 0.82, caixa.top() + lado * 0.22}};
    painter.drawPolyline(visto);
}
