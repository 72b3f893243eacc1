#pragma once

#include "reports/engine/ContextoDeBanda.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>
#include <limits>

class QPainter;
class QPaintDevice;
class QTextDocument;

// A stretch from top to bottom, in millimetres; unbounded unless given.
struct FaixaMm
{
    qreal topo = -std::numeric_limits<qreal>::infinity();
    qreal fundo = std::numeric_limits<qreal>::infinity();
};

// One thing a band prints, placed in millimetres from the band's top left
// corner: a label, a field, a calculated text, a formatted (RTF) memo, an
// image, a rule, a frame of rules or a check mark. A growing element (memo,
// or a text that wraps) makes its band as tall as its text needs.
class ElementoDeRelatorio
{
public:
    enum class Tipo { Texto, Memo, Imagem, Linha, Moldura, Marca };
    using Formula = std::function<QString(const ContextoDeBanda &)>;
    using Condicao = std::function<bool(const ContextoDeBanda &)>;
    using Faixa = FaixaMm;

    static QFont Arial(qreal pontos, bool negrito = false);

    static ElementoDeRelatorio Rotulo(const QRectF &mm, const QString &texto, const QFont &fonte = Arial(10));
    static ElementoDeRelatorio Campo(const QRectF &mm, const QString &coluna, const QFont &fonte = Arial(10));
    static ElementoDeRelatorio Calculado(const QRectF &mm, Formula texto, const QFont &fonte = Arial(10));
    // The column's text, RTF or plain; the element grows with it.
    static ElementoDeRelatorio Memo(const QRectF &mm, const QString &coluna, const QFont &fonte = Arial(10));
    // The image of the file the formula names, stretched into the box with
    // its proportions kept; no file, no image.
    static ElementoDeRelatorio Imagem(const QRectF &mm, Formula arquivo);
    // A rule along the box's top edge (or its left edge when the box has no width).
    static ElementoDeRelatorio Linha(const QRectF &mm, qreal espessuraMm = 0.3);
    static ElementoDeRelatorio Moldura(const QRectF &mm, qreal espessuraMm = 0.3);
    // A box, ticked when the column holds the given value ("S" by default).
    static ElementoDeRelatorio Marca(const QRectF &mm, const QString &coluna, const QString &marcado = QStringLiteral("S"));

    ElementoDeRelatorio &Alinhamento(Qt::Alignment alinhamento);
    ElementoDeRelatorio &VisivelSe(Condicao condicao);
    // A text element that wraps its words and grows instead of being cut.
    ElementoDeRelatorio &Cresce();

    Tipo TipoDoElemento() const { return m_tipo; }
    const QRectF &Posicao() const { return m_mm; }
    bool Visivel(const ContextoDeBanda &contexto) const;
    bool CresceComOTexto() const { return m_cresce; }
    // The text a text or memo element prints (a memo's stored text as stored).
    QString Texto(const ContextoDeBanda &contexto) const;
    // Whether a check mark is ticked.
    bool Marcado(const ContextoDeBanda &contexto) const;

    // The height, in millimetres, a growing element needs for its text;
    // never less than its box. Other elements answer their box.
    qreal AlturaNecessaria(const ContextoDeBanda &contexto) const;
    // A memo's lines, from the element's top; none for a blank memo or
    // another element. A memo that runs over pages is cut between them.
    QVector<Faixa> LinhasMm(const ContextoDeBanda &contexto) const;

    // Draws the element at the given place (device units), the band grown
    // to the height given. Of a memo, only the lines whose middle lies in
    // `parte` (millimetres from the element's top): the part of a memo cut
    // over pages that this page shows.
    void Desenha(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto,
                 const Faixa &parte = {}) const;

    // Fills a document with a stored text: RTF through the RTF reader,
    // anything else as plain text, in the given font.
    static void CarregaTexto(QTextDocument &documento, const QString &armazenado, const QFont &fonte);

private:
    ElementoDeRelatorio(Tipo tipo, const QRectF &mm, const QFont &fonte);

    void desenhaTexto(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto) const;
    void desenhaMemo(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto, const Faixa &parte) const;
    void desenhaTextoSimples(QPainter &painter, const QRectF &area, const QString &texto, const Faixa &parte,
                             qreal pxMm) const;
    void desenhaImagem(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto) const;
    void desenhaMarca(QPainter &painter, const QRectF &area, const ContextoDeBanda &contexto) const;

    Tipo m_tipo;
    QRectF m_mm;
    QFont m_fonte;
    Formula m_texto;
    Condicao m_visivel;
    QString m_coluna;
    QString m_marcado;
    Qt::Alignment m_alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    qreal m_espessuraMm = 0.3;
    bool m_cresce = false;
};
