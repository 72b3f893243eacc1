#pragma once

#include "mainwindow/navigation/TreeId.h"

#include <QString>
#include <QVector>

#include <optional>

// The pages of the trees notebook and the views of the outlook bar.
namespace TreePages {

constexpr int kPaginaRede = 15;
constexpr int kNumPaginas = 16;

struct Pagina
{
    int index;
    QString nome;                 // "Equipes", "Funcoes" ...
    std::optional<TreeId> tree;   // pages 11 to 14 hold no tree
    QString caption;              // the view title; empty leaves it unchanged
};

struct Botao
{
    QString caption;
    int pagina;
};

struct Visao
{
    QString nome;
    int offset;
    QVector<Botao> botoes;
};

const QVector<Pagina> &Paginas();
// The page of an index, or null for an index with no page.
const Pagina *PaginaDe(int index);
// The tree page that shows a tree.
int PaginaDaArvore(TreeId tree);
const QVector<Visao> &Visoes();
// The tree page of a button of the outlook bar: the view offset plus the
// button's index, 13 meaning the affiliates page.
int PaginaDoBotao(int offset, int botao);
// The view of the outlook bar that has a button for a tree page; -1 when none has.
int VisaoDaPagina(int pagina);

} // namespace TreePages
