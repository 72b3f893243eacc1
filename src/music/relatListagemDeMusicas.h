#pragma once

#include "reports/engine/Relatorio.h"

#include <QString>

class QPagedPaintDevice;
class TdmRelatMusicais;

// The report "Listagem de Músicas": the common header with the column
// headings on each page, one line per song, the count of songs after the
// last one, the page number in the footer.
class TrelatListagemDeMusicas
{
public:
    explicit TrelatListagemDeMusicas(const TdmRelatMusicais &dados);

    static QString Titulo() { return QStringLiteral("Listagem de Músicas"); }

    const Relatorio &Layout() const { return m_relatorio; }
    // Draws every page on the device (a printer, a PDF writer); the number
    // of pages drawn.
    int Imprime(QPagedPaintDevice &dispositivo) const;

private:
    Relatorio m_relatorio;
};
