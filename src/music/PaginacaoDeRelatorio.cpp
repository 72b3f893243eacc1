/*
 * Cuts a row count into consecutive page slices and flags the last one for the total.
 */
#include "music/PaginacaoDeRelatorio.h"

#include <algorithm>

QVector<PaginacaoDeRelatorio::Pagina> PaginacaoDeRelatorio::Paginas(int linhas, int linhasPorPagina)
{
    const int porPagina = std::max(1, linhasPorPagina);
    QVector<Pagina> paginas;
    for (int primeira = 0; primeira < linhas; primeira += porPagina)
        paginas.append({primeira, std::min(porPagina, linhas - primeira), false});
    // At 10 per page, 20 rows add {20, 0}; 0 rows give just {0, 0}.
    if (paginas.isEmpty() || paginas.last().quantidade == porPagina)
        paginas.append({std::max(0, linhas), 0, false});
    paginas.last().total = true;
    return paginas;
}
