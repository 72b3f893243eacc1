#pragma once

#include <QVector>

// How the rows of a listing fall on pages: each page holds up to the rows
// that fit, and the closing total takes one row's room on the last page
// (a page of its own when the last rows fill theirs).
class PaginacaoDeRelatorio
{
public:
    struct Pagina
    {
        int primeira = 0;    // index of the page's first row
        int quantidade = 0;  // rows on the page
        bool total = false;  // the closing total is printed on it

        bool operator==(const Pagina &) const = default;
    };

    // linhasPorPagina below 1 counts as 1: a page too short for a row
    // still prints one instead of none forever.
    static QVector<Pagina> Paginas(int linhas, int linhasPorPagina);
};
