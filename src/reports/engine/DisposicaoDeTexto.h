#pragma once

#include <QString>
#include <QVector>

class QFont;
class QPaintDevice;

// A plain text laid out in lines at a width on a device, as the memos print
// it: each paragraph one line when it fits, else broken between words (or
// anywhere in a word longer than the width). The lines of a text are kept
// for the next asking (the band's height, where it may be cut, the drawing),
// so that a report of thousands of memos lays each out once.
class DisposicaoDeTexto
{
public:
    struct Linha
    {
        qreal topo; // device units from the text's top
        qreal fundo;
        int inicio; // where the line's text begins, and its length
        int tamanho;
    };

    static QVector<Linha> Linhas(const QString &texto, const QFont &fonte, qreal largura,
                                        const QPaintDevice &dispositivo);

private:
    static QVector<Linha> dispoe(const QString &texto, const QFont &fonte, qreal largura, const QPaintDevice &dispositivo);
};
