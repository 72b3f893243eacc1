/*
 * Stateless arithmetic for a page shown in a box: a typed zoom becomes a percentage from 1 to 500,
 * a percentage and a box give the page's rectangle, and two functions step an indent.
 */
#include "core/richtext/PaginaEditor.h"

#include <QRegularExpression>

#include <cmath>

std::optional<int> PaginaEditor::Percentual(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d{1,3})\\s*%?\\s*$"));
    const QRegularExpressionMatch achado = numero.match(texto);
    if (!achado.hasMatch())
        return std::nullopt;
    const int valor = achado.captured(1).toInt();
    if (valor < 1 || valor > 500)
        return std::nullopt;
    return valor;
}

QRect PaginaEditor::Geometria(int percentual, QSize caixa)
{
    constexpr int kBorda = 21;
    int largura = int(std::lround(kLarguraPagina * percentual / 100.0));
    int esquerda = kBorda;
    // At 100% in a box 1000 wide, 650 fits and the left edge is 175; at 200%, 1300 does not fit
    // and the width becomes 958.
    if (largura < caixa.width())
        esquerda = int(std::lround((caixa.width() - largura) / 2.0));
    else
        largura = caixa.width() - 2 * kBorda;
    const int altura = caixa.height() - 2 * kBorda;
    const int topo = int(std::lround((caixa.height() - altura) / 2.0));
    return QRect(esquerda, topo, std::max(largura, 0), std::max(altura, 0));
}

int PaginaEditor::RecuoAumentado(int recuo, int largura, int tamanhoFonte)
{
    const int limite = largura - 3 * int(std::lround(tamanhoFonte * 7 / 10.0));
    // With width 100 and font size 12 the limit is 76: an indent of 75 gives 79, one of 76 jumps
    // to 100.
    return recuo < limite ? recuo + kPassoRecuo : largura;
}

int PaginaEditor::RecuoDiminuido(int recuo)
{
    return recuo < 5 ? 0 : recuo - kPassoRecuo;
}
