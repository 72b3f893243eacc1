/*
 * Turns a zoom mode, a page count and the page and window sizes into a scale factor and a grid of
 * columns and rows. Calcula stores these, and the geometry methods derive sizes, page rectangles
 * and scroll offsets from them. They reflect the last Calcula call, so it must run again whenever
 * the window, the page or the count changes.
 */
#include "core/richtext/LayoutDaPrevia.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFatorMinimo = 0.01;

} // namespace

// Takes the gaps out of the window, one more than the pages in each direction, and returns the
// smaller scale so both directions fit. A window smaller than its gaps gives a negative result,
// which Calcula raises to kFatorMinimo.
double LayoutDaPrevia::fatorQueCabe(int colunas, int linhas, const QSizeF &pagina, const QSizeF &janela)
{
    const double largura = (janela.width() - (colunas + 1) * kEspaco) / (colunas * pagina.width());
    const double altura = (janela.height() - (linhas + 1) * kEspaco) / (linhas * pagina.height());
    return std::min(largura, altura);
}

void LayoutDaPrevia::Calcula(const Opcoes &opcoes, int paginas, const QSizeF &pagina, const QSizeF &janela)
{
    m_pagina = QSizeF(std::max(1.0, pagina.width()), std::max(1.0, pagina.height()));
    m_janela = janela;
    m_paginas = std::max(0, paginas);
    // An empty document counts as one page, so the clamp below has a valid range and the automatic
    // search tries one arrangement.
    const int existentes = std::max(1, m_paginas);
    m_colunas = 1;
    m_linhas = 1;
    m_centraVertical = true;
    switch (opcoes.modo) {
    case PaginaInteira:
        m_fator = fatorQueCabe(1, 1, m_pagina, janela);
        break;
    case Escala:
        m_fator = std::clamp(opcoes.escala, 1, 500) / 100.0;
        m_colunas = std::clamp(int((janela.width() - kEspaco) / (m_pagina.width() * m_fator + kEspaco)), 1, existentes);
        m_linhas = std::max(1, int((janela.height() - kEspaco) / alturaDaLinha()));
        m_centraVertical = false;
        break;
    case EscalaAutomatica:
        // The arrangement that shows every page at the largest size.
        m_fator = 0;
        for (int colunas = 1; colunas <= existentes; ++colunas) {
            const int linhas = (existentes + colunas - 1) / colunas;
            const double fator = fatorQueCabe(colunas, linhas, m_pagina, janela);
            // The strict comparison keeps the fewest columns on a tie.
            if (fator > m_fator) {
                m_fator = fator;
                m_colunas = colunas;
                m_linhas = linhas;
            }
        }
        break;
    case ColunasELinhas:
        m_colunas = std::max(1, opcoes.colunas);
        m_linhas = std::max(1, opcoes.linhas);
        m_fator = fatorQueCabe(m_colunas, m_linhas, m_pagina, janela);
        break;
    default:  // LarguraDaPagina
        m_fator = (janela.width() - 2 * kEspaco) / m_pagina.width();
        m_centraVertical = false;
        break;
    }
    m_fator = std::max(m_fator, kFatorMinimo);
}

int LayoutDaPrevia::EscalaEmPercentual() const
{
    return int(std::lround(m_fator * 100));
}

int LayoutDaPrevia::LinhasTotais() const
{
    return (m_paginas + m_colunas - 1) / m_colunas;
}

QSizeF LayoutDaPrevia::TamanhoTotal() const
{
    return {m_colunas * m_pagina.width() * m_fator + (m_colunas + 1) * kEspaco,
            LinhasTotais() * alturaDaLinha() + kEspaco};
}

QRectF LayoutDaPrevia::RetanguloDaPagina(int indice) const
{
    const QSizeF total = TamanhoTotal();
    const double esquerda = std::max(0.0, (m_janela.width() - total.width()) / 2);
    const double topo = m_centraVertical ? std::max(0.0, (m_janela.height() - total.height()) / 2) : 0.0;
    const int linha = indice / m_colunas;
    const int coluna = indice % m_colunas;
    return {esquerda + kEspaco + coluna * (m_pagina.width() * m_fator + kEspaco), topo + kEspaco + linha * alturaDaLinha(),
            m_pagina.width() * m_fator, m_pagina.height() * m_fator};
}

int LayoutDaPrevia::LinhaNoTopo(double rolagem) const
{
    // Without pages LinhasTotais is 0, which would put the clamp's upper bound below its lower
    // one.
    if (m_paginas == 0)
        return 0;
    // The half unit absorbs rounding, so an offset from RolagemDaPagina maps back to its own row.
    return std::clamp(int(std::floor((rolagem + 0.5) / alturaDaLinha())), 0, LinhasTotais() - 1);
}

double LayoutDaPrevia::RolagemDaPagina(int indice) const
{
    // The integer division runs before the multiplication: index 5 in 2 columns gives row 2, a
    // whole number of row heights.
    return std::clamp(indice, 0, std::max(0, m_paginas - 1)) / m_colunas * alturaDaLinha();
}

QString LayoutDaPrevia::TextoPaginas(int paginas)
{
    return paginas == 1 ? QStringLiteral("1 página") : QStringLiteral("%1 páginas").arg(paginas);
}

QString LayoutDaPrevia::TextoGrade(int colunas, int linhas, int linhaNoTopo)
{
    return QStringLiteral("Colunas: %1, Linhas: %2, Linha %3").arg(colunas).arg(linhas).arg(linhaNoTopo);
}

QString LayoutDaPrevia::DicaDeRolagem(int linhaNoTopo, int colunas)
{
    // Names the row's first page, counted from 1: row 2 with 3 columns gives page 7.
    return QStringLiteral("Página %1").arg(linhaNoTopo * colunas + 1);
}
