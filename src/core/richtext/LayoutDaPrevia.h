#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Where the pages of a print preview go in its window: the scale, how many
// columns and rows of pages, each page's place and the row at the top, for
// the five ways of viewing them. Sizes are in screen pixels; a page's size
// is the one it has at 100%.
class LayoutDaPrevia
{
public:
    // The indexes of the viewing box.
    enum Modo { PaginaInteira = 0, LarguraDaPagina = 1, Escala = 2, EscalaAutomatica = 3, ColunasELinhas = 4 };

    struct Opcoes
    {
        int modo = LarguraDaPagina;
        int colunas = 1;
        int linhas = 1;
        int escala = 100;  // percent, the scale of Escala
    };

    static constexpr double kEspaco = 10;  // between pages and around them

    void Calcula(const Opcoes &opcoes, int paginas, const QSizeF &pagina, const QSizeF &janela);

    double Fator() const { return m_fator; }
    int EscalaEmPercentual() const;
    int Colunas() const { return m_colunas; }
    int Linhas() const { return m_linhas; }
    int LinhasTotais() const;
    // The whole grid of pages; the window scrolls over it.
    QSizeF TamanhoTotal() const;
    QRectF RetanguloDaPagina(int indice) const;
    // The row at the top of the window scrolled down by rolagem pixels (from 0).
    int LinhaNoTopo(double rolagem) const;
    // How far to scroll to show a page's row at the top.
    double RolagemDaPagina(int indice) const;
    int PaginaDaLinha(int linha) const { return linha * m_colunas; }

    // The status panels and the scroll hint.
    static QString TextoPaginas(int paginas);
    static QString TextoGrade(int colunas, int linhas, int linhaNoTopo);
    static QString DicaDeRolagem(int linhaNoTopo, int colunas);

private:
    double alturaDaLinha() const { return m_pagina.height() * m_fator + kEspaco; }
    static double fatorQueCabe(int colunas, int linhas, const QSizeF &pagina, const QSizeF &janela);

    QSizeF m_pagina;
    QSizeF m_janela;
    int m_paginas = 0;
    double m_fator = 1;
    int m_colunas = 1;
    int m_linhas = 1;
    bool m_centraVertical = false;
};
