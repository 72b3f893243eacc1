#pragma once

#include <QByteArray>
#include <QPainter>

class QPagedPaintDevice;

// The letters of a run printed as one job: each letter (its RTF) read by
// the RTF layer and laid out on the device's page, from a page of its own,
// within margins of its own.
class ImpressaoDeCartas
{
public:
    static constexpr qreal kMargemEmCm = 1.5;

    explicit ImpressaoDeCartas(QPagedPaintDevice &dispositivo);
    ~ImpressaoDeCartas();
    ImpressaoDeCartas(const ImpressaoDeCartas &) = delete;
    ImpressaoDeCartas &operator=(const ImpressaoDeCartas &) = delete;

    // False when the device cannot be painted on (no printer, no file).
    bool Pronta() const { return m_painter.isActive(); }
    void Imprime(const QByteArray &carta);
    int Paginas() const { return m_paginas; }

private:
    QPagedPaintDevice &m_dispositivo;
    QPainter m_painter;
    int m_paginas = 0;
};
