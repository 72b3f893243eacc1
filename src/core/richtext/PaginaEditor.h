#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// The arithmetic of the editor's page: the zoom typed or chosen in the zoom
// box, where the page sits in the box around it, and the first-line indent
// the indent commands give.
class PaginaEditor
{
public:
    // The page's width at 100%.
    static constexpr int kLarguraPagina = 650;
    // The indent a step adds or takes away.
    static constexpr int kPassoRecuo = 4;

    // The percentage of a zoom text ("120%", "75", " 200 % "): a whole number
    // from 1 to 500; nothing for any other text, so a value being typed or
    // mistyped leaves the page as it was.
    static std::optional<int> Percentual(const QString &texto);
    // The page in the box at a zoom: centred when narrower than the box,
    // otherwise 21 pixels from each side; 21 pixels above and below.
    static QRect Geometria(int percentual, QSize caixa);
    // "Aumenta Recuo": 4 more while the indent stays below the remembered
    // width less three times 7/10 of the font size, else that width.
    static int RecuoAumentado(int recuo, int largura, int tamanhoFonte);
    // "Diminui Recuo": 4 less, or 0 from below 5.
    static int RecuoDiminuido(int recuo);
};
