#pragma once

#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class TdmRelatMusicais;

// The report "Listagem de Músicas": on each page the church's logo and
// name, the column headings and the songs that fit, the page number in the
// footer; the count of songs closes the last page.
class TrelatListagemDeMusicas
{
public:
    explicit TrelatListagemDeMusicas(const TdmRelatMusicais &dados);

    static QString Titulo() { return QStringLiteral("Listagem de Músicas"); }

    // Draws every page on the device (a printer, the preview's or a PDF
    // writer); the number of pages drawn.
    int Imprime(QPagedPaintDevice &dispositivo) const;

    // A cell's text cut with an ellipsis to its column's width, so a long
    // name never runs into the next column.
    static QString TextoNaColuna(QPainter &painter, const QString &texto, qreal largura);

private:
    struct Geometria;

    void desenhaCabecalho(QPainter &painter, const Geometria &g) const;
    void desenhaLinha(QPainter &painter, const Geometria &g, qreal y, const QString (&celulas)[4], bool negrito) const;
    void desenhaRodape(QPainter &painter, const Geometria &g, int pagina) const;

    const TdmRelatMusicais &m_dados;
};
