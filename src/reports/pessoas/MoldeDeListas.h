#pragma once

#include "reports/MoldeDeRelatorio.h"

#include <QVector>

class Relatorio;
struct BandaDeRelatorio;

// The layout the people lists share: column headings under the common
// header on every page, one line a row, and at the end a rule, "Total:"
// and the count of rows listed. Widths in millimetres; the last column
// takes what is left of the page.
class MoldeDeListas : public MoldeDeRelatorio
{
public:
    struct Coluna
    {
        QString titulo;
        QString campo;
        qreal largura;
    };

    // The headings stand below the common header, or lower (topoMm) under a layout's own lines.
    static void Monta(Relatorio &relatorio, const QVector<Coluna> &colunas, bool tracejado = false,
                      const QString &total = QStringLiteral("Total:"), qreal topoMm = -1);
};
