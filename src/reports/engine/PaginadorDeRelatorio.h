#pragma once

#include "reports/engine/Relatorio.h"

#include <QVector>

// Lays a report's bands out on pages without any printer: which band of
// which row falls on which page and where. A band that does not fit in what
// is left of a page starts the next one; a band taller than a whole page
// runs on over the pages that it needs, cut between the lines of its memo
// (one without a memo is cut at the page's foot). Pages carry their numbers
// and the total.
class PaginadorDeRelatorio
{
public:
    enum class TipoBanda { CabecalhoDePagina, Titulo, CabecalhoDeGrupo, Detalhe, RodapeDeGrupo, Sumario, RodapeDePagina };

    struct BandaColocada
    {
        TipoBanda tipo = TipoBanda::Detalhe;
        int grupo = -1; // the group's index, for group bands
        const BandaDeRelatorio *banda = nullptr;
        ContextoDeBanda contexto;
        qreal topoMm = 0;  // from the top of the printable area
        qreal alturaMm = 0;
        bool cortada = false;
        // A band run over pages: where this page's part begins, from the
        // band's top, and whether the band goes on on the next page.
        qreal inicioMm = 0;
        bool continua = false;
    };

    struct Pagina
    {
        QVector<BandaColocada> bandas;
    };

    // The report must outlive the pages: they point to its bands and rows.
    // The pages are the report's own unless another height is given (the
    // paper a user chose in the preview).
    static QVector<Pagina> Paginas(const Relatorio &relatorio, qreal alturaUtilMm = -1);
};
