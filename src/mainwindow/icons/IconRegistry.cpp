/*
 * Supplies icons by number, drawing the built-in ones with QPainter when they are first asked for
 * and keeping them in m_icones. Callers can add pictures under a number of their choice or take
 * the next free one from m_proximo. IconeComEstado joins a picture and a state marker and keeps
 * the result in m_comEstado, which is emptied when a picture is registered. Drawing needs a GUI
 * application; without one, Icone can return only what is already stored.
 */
#include "mainwindow/icons/IconRegistry.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <stdexcept>

namespace {

enum class Forma { Pessoa, Pessoas, Predio, Igreja, Pasta, Selo, Nota, Livro, Calendario, Caixa };

struct Desenho
{
    int index;
    Forma forma;
    // Written as 0xRRGGBB. QColor ignores the alpha byte of a QRgb, so the colours come out
    // opaque.
    QRgb cor;
};

// The pictures of the node kinds, by the indexes the trees and lists use.
const Desenho kDesenhos[] = {
    {0, Forma::Pasta, 0xd9a72e},   {1, Forma::Pessoas, 0x1e8449},  {7, Forma::Pessoa, 0x2f6fb5},
    {13, Forma::Calendario, 0x3b8f5a},
    {17, Forma::Selo, 0x6d4fa3},   {19, Forma::Nota, 0x9b3d8c},    {27, Forma::Livro, 0x4a7a3a},
    {28, Forma::Calendario, 0x2e7d8c}, {29, Forma::Caixa, 0xb5651d}, {30, Forma::Caixa, 0x8a6a3b},
    {41, Forma::Livro, 0x8b3a3a},
    {45, Forma::Pessoas, 0x2f6fb5}, {46, Forma::Pasta, 0x7f8c8d},  {53, Forma::Igreja, 0x8b5a2b},
    {55, Forma::Caixa, 0x5d6d7e},  {56, Forma::Pasta, 0x5d6d7e},   {79, Forma::Selo, 0x2e86c1},
    {80, Forma::Selo, 0xc0392b},   {81, Forma::Selo, 0x27ae60},    {82, Forma::Selo, 0x8e44ad},
    {83, Forma::Selo, 0x7f8c8d},   {84, Forma::Selo, 0xd35400},    {88, Forma::Pessoas, 0xb03a2e}, {89, Forma::Pessoa, 0xc2407a},
    {90, Forma::Selo, 0x16a085},   {91, Forma::Selo, 0xf39c12},    {92, Forma::Predio, 0x7f8c8d},
    {93, Forma::Igreja, 0x6b4a2b}, {94, Forma::Pessoa, 0x7a8797},  {95, Forma::Pessoa, 0x9a7f8a},
    {96, Forma::Igreja, 0xa0522d}, {97, Forma::Predio, 0x1f618d},  {98, Forma::Predio, 0x884ea0},
    {99, Forma::Predio, 0x117a65}, {101, Forma::Predio, 0xb9770e}, {102, Forma::Igreja, 0xca6f1e},
    {103, Forma::Predio, 0x922b21}, {104, Forma::Igreja, 0x1e8449}, {105, Forma::Predio, 0x2874a6},
    {106, Forma::Selo, 0x229954},  {107, Forma::Selo, 0xa93226},
};

// QPixmap needs a QGuiApplication. With a plain QCoreApplication, or none at all, the cast gives
// null and nothing is drawn.
bool haTela()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// x shifts the figure and escala shrinks it towards the ground line at 15.5, so figures of
// different sizes stand level. At scale 1 and x = 0 the head is centred on (8, 4.5), at 0.75 on
// (6, 7.375). The outline uses the pen the caller has set.
void pessoa(QPainter &p, const QColor &cor, qreal x, qreal escala)
{
    p.setBrush(cor);
    p.drawEllipse(QPointF(x + 8 * escala, 4.5 * escala + (1 - escala) * 16), 3 * escala, 3 * escala);
    QPainterPath corpo;
    const qreal base = 15.5;
    const qreal topo = base - 7.5 * escala;
    corpo.moveTo(x + 2 * escala, base);
    // This curve rises only three quarters of the way to its control points: at scale 1 they lie
    // at 8 and the shoulders peak at 9.875, clear of the head, which ends at 7.5.
    corpo.cubicTo(x + 2 * escala, topo, x + 14 * escala, topo, x + 14 * escala, base);
    corpo.closeSubpath();
    p.drawPath(corpo);
}

QPixmap desenha(Forma forma, const QColor &cor)
{
    QPixmap pixmap(IconRegistry::kTamanho);
    // A new pixmap has undefined content, so the background must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cor.darker(150), 1));
    p.setBrush(cor);
    switch (forma) {
    case Forma::Pessoa:
        pessoa(p, cor, 0, 1);
        break;
    case Forma::Pessoas:
        // The lighter figure comes first so that the front one covers it: their bodies span 5.5 to
        // 14.5 and 0.6 to 10.2.
        pessoa(p, cor.lighter(130), 4, 0.75);
        pessoa(p, cor, -1, 0.8);
        break;
    case Forma::Predio:
        p.drawRect(QRectF(2.5, 4.5, 11, 11));
        p.setBrush(Qt::white);
        for (qreal y : {6.5, 10.0})
            for (qreal x : {4.5, 9.0})
                p.drawRect(QRectF(x, y, 2.5, 2));
        break;
    case Forma::Igreja: {
        QPainterPath casa;
        casa.moveTo(2.5, 15.5);
        casa.lineTo(2.5, 8.5);
        casa.lineTo(8, 4.5);
        casa.lineTo(13.5, 8.5);
        casa.lineTo(13.5, 15.5);
        casa.closeSubpath();
        p.drawPath(casa);
        // The cross stands on the roof's peak at (8, 4.5), drawn with a thicker, darker pen than
        // the walls.
        p.setPen(QPen(cor.darker(170), 1.5));
        p.drawLine(QPointF(8, 0.5), QPointF(8, 4.5));
        p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 11, 3, 4.5));
        break;
    }
    case Forma::Pasta: {
        QPainterPath pasta;
        pasta.moveTo(1.5, 3.5);
        pasta.lineTo(6, 3.5);
        pasta.lineTo(7.5, 5.5);
        pasta.lineTo(14.5, 5.5);
        pasta.lineTo(14.5, 13.5);
        pasta.lineTo(1.5, 13.5);
        pasta.closeSubpath();
        p.drawPath(pasta);
        break;
    }
    case Forma::Selo:
        p.drawEllipse(QRectF(2.5, 1.5, 11, 11));
        p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(4, 15.5), QPointF(8, 13.5), QPointF(12, 15.5),
                                 QPointF(11, 11)}));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5.5, 4.5, 5, 5));
        break;
    case Forma::Nota:
        p.drawEllipse(QRectF(2, 10.5, 5, 4));
        p.drawEllipse(QRectF(9, 9, 5, 4));
        p.setPen(QPen(cor.darker(150), 1.5));
        p.drawLine(QPointF(6.5, 12), QPointF(6.5, 2.5));
        p.drawLine(QPointF(13.5, 10.5), QPointF(13.5, 1));
        p.drawLine(QPointF(6.5, 2.5), QPointF(13.5, 1));
        break;
    case Forma::Livro:
        p.drawRect(QRectF(3.5, 1.5, 10, 13));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 14.5));
        break;
    case Forma::Calendario:
        // The white sheet goes first, then the coloured strip over its top 4 units.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setBrush(cor);
        p.drawRect(QRectF(1.5, 2.5, 13, 4));
        break;
    case Forma::Caixa:
        p.drawRect(QRectF(1.5, 5.5, 13, 9));
        p.setBrush(cor.lighter(130));
        p.drawRect(QRectF(1.5, 3.5, 13, 3));
        break;
    }
    return pixmap;
}

// A pencil: the record under it is being inserted or changed.
QPixmap marcaEmEdicao()
{
    QPixmap pixmap(IconRegistry::kTamanho);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre, the rotation turns the pencil about the middle of the
    // picture. The tip at (0, 7.5) lands near (2.7, 13.3), at the lower left.
    p.translate(8, 8);
    p.rotate(45);
    p.setPen(QPen(QColor(0x7a5c00), 1));
    p.setBrush(QColor(0xf4c20d));
    p.drawRect(QRectF(-2.5, -7, 5, 10));
    p.setBrush(QColor(0xf2d5a0));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 3), QPointF(2.5, 3), QPointF(0, 7.5)}));
    p.setBrush(QColor(0xe57373));
    p.drawRect(QRectF(-2.5, -8, 5, 2));
    return pixmap;
}

} // namespace

IconRegistry::IconRegistry()
{
    // Free numbers start after the highest built-in index: 107 makes the next one at least 108.
    for (const Desenho &d : kDesenhos)
        m_proximo = std::max(m_proximo, d.index + 1);
}

QIcon IconRegistry::Icone(int index) const
{
    if (const auto it = m_icones.constFind(index); it != m_icones.constEnd())
        return it.value();
    if (!haTela())
        return {};
    for (const Desenho &d : kDesenhos) {
        if (d.index == index) {
            QIcon icone(desenha(d.forma, QColor(d.cor)));
            m_icones.insert(index, icone);
            return icone;
        }
    }
    // An unknown index is not stored, so it can still be registered afterwards.
    return {};
}

void IconRegistry::Registra(int index, const QIcon &icone)
{
    bool proprio = false;
    // Built-in indexes are checked against the table as well as the cache, because they enter
    // m_icones only once drawn. The exception comes before anything is changed.
    for (const Desenho &d : kDesenhos)
        proprio = proprio || d.index == index;
    if (index < 0 || proprio || m_icones.contains(index))
        throw std::logic_error("IconRegistry: picture index registered twice");
    m_icones.insert(index, icone);
    // A combined icon may have been made while this index had no picture; clearing them all lets
    // it be drawn again with the new one.
    m_comEstado.clear();
    // Keeps Adiciona from handing out this number: registering 200 makes the next one at least
    // 201.
    m_proximo = std::max(m_proximo, index + 1);
}

int IconRegistry::Adiciona(const QIcon &icone)
{
    const int index = m_proximo++;
    m_icones.insert(index, icone);
    return index;
}

QIcon IconRegistry::Estado(int estado)
{
    if (estado != kMarcaEmEdicao || !haTela())
        return {};
    // Built on the first call that passes the test above, when a GUI application exists, and
    // shared from then on.
    static const QIcon marca(marcaEmEdicao());
    return marca;
}

QIcon IconRegistry::IconeComEstado(int index, int estado) const
{
    if (!haTela())
        return {};
    // The low eight bits hold the state and the rest the index: picture 7 with state 1 gives 1793.
    // States must stay within 0 to 255 for the keys to be distinct.
    const qint64 chave = (qint64(index) << 8) | quint8(estado);
    if (const auto it = m_comEstado.constFind(chave); it != m_comEstado.constEnd())
        return it.value();
    const QIcon imagem = Icone(index);
    const QIcon marca = Estado(estado);
    QPixmap pixmap(kTamanhoComEstado);
    pixmap.fill(Qt::transparent);
    {
        // The marker goes to the left and the picture to the right edge, so pictures line up
        // whether or not a row has a marker. The inner block ends the painter before the pixmap
        // becomes an icon.
        QPainter p(&pixmap);
        if (!marca.isNull())
            marca.paint(&p, QRect(QPoint(0, 0), kTamanho));
        if (!imagem.isNull())
            imagem.paint(&p, QRect(QPoint(kTamanhoComEstado.width() - kTamanho.width(), 0), kTamanho));
    }
    QIcon icone(pixmap);
    m_comEstado.insert(chave, icone);
    return icone;
}
