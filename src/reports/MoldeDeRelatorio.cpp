/*
 * Appends ready-made elements to a band: a layout calls these helpers with positions in
 * millimetres, and the text is produced later, when a ContextoDeBanda reaches the lambdas stored
 * in the elements. Those lambdas run after the helper has returned, so they hold copies of the
 * column name. Total, TotalGeral and TotalDoGrupo also set the band's height; the other helpers
 * that append leave it to the caller.
 */
#include "reports/MoldeDeRelatorio.h"

#include "core/db/StoredDate.h"
#include "core/richtext/RtfPlainText.h"
#include "reports/engine/BandaDeRelatorio.h"
#include "reports/engine/GrupoDeRelatorio.h"

namespace {

using E = ElementoDeRelatorio;
// Side of the check box; being under kLinhaMm, it leaves (5 - 3.5) / 2 = 0.75 mm above and below
// when Marca centres it on the line.
constexpr qreal kMarcaMm = 3.5;

QRectF caixa(qreal x, qreal y, qreal largura)
{
    return QRectF(x, y, largura, MoldeDeRelatorio::kLinhaMm);
}

// A bold caption and, at its right, the count the band is given.
void contagem(BandaDeRelatorio &banda, qreal x, qreal y, const QString &rotulo, qreal larguraRotulo,
              const std::function<int(const ContextoDeBanda &)> &quantos)
{
    banda.elementos.append(E::Rotulo(caixa(x, y, larguraRotulo), rotulo, E::Arial(10, true)));
    // `quantos` is copied into the element: the callers pass a lambda, so the std::function behind
    // the reference is a temporary that is gone once the call ends.
    banda.elementos.append(E::Calculado(caixa(x + larguraRotulo, y, 30), [quantos](const ContextoDeBanda &c) {
        return QString::number(quantos(c));
    }, E::Arial(10, true)));
}

} // namespace

void MoldeDeRelatorio::Rotulado(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                               qreal larguraCampo, const QString &coluna)
{
    Rotulo(banda, x, y, larguraRotulo, rotulo);
    Campo(banda, x + larguraRotulo, y, larguraCampo, coluna);
}

void MoldeDeRelatorio::Rotulo(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &texto,
                             bool negrito, qreal pontos)
{
    banda.elementos.append(E::Rotulo(caixa(x, y, largura), texto, E::Arial(pontos, negrito)));
}

void MoldeDeRelatorio::Campo(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &coluna,
                            bool negrito, qreal pontos)
{
    banda.elementos.append(E::Campo(caixa(x, y, largura), coluna, E::Arial(pontos, negrito)));
}

void MoldeDeRelatorio::DataHora(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &coluna)
{
    banda.elementos.append(E::Calculado(caixa(x, y, largura), [coluna](const ContextoDeBanda &c) {
        return TextoDeDataHora(c.Valor(coluna));
    }));
}

void MoldeDeRelatorio::Marca(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                            const QString &coluna)
{
    Rotulo(banda, x, y, larguraRotulo, rotulo);
    // One millimetre parts the caption from the box: with x = 0 and a caption of 30, the box spans
    // 31 to 34.5.
    banda.elementos.append(
        E::Marca(QRectF(x + larguraRotulo + 1, y + (kLinhaMm - kMarcaMm) / 2, kMarcaMm, kMarcaMm), coluna));
}

void MoldeDeRelatorio::TextoRico(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                                qreal larguraTexto, const QString &coluna)
{
    const auto temTexto = [coluna](const ContextoDeBanda &c) { return TemTexto(c, coluna); };
    banda.elementos.append(E::Rotulo(caixa(x, y, larguraRotulo), rotulo, E::Arial(10, true)).VisivelSe(temTexto));
    // Starts 0.8 mm lower and is as much shorter, so its bottom still meets the caption's at y +
    // 5.
    banda.elementos.append(
        E::Memo(QRectF(x + larguraRotulo, y + 0.8, larguraTexto, kLinhaMm - 0.8), coluna).VisivelSe(temTexto));
}

GrupoDeRelatorio MoldeDeRelatorio::GrupoPorPagina(const QString &coluna, qreal alturaDoCabecalhoMm)
{
    GrupoDeRelatorio grupo;
    grupo.coluna = coluna;
    grupo.novaPagina = true;
    grupo.cabecalho.alturaMm = alturaDoCabecalhoMm;
    return grupo;
}

// The header's height is not touched: with the default alturaMm both elements end 7 mm down, which
// the height set by the caller has to allow for.
void MoldeDeRelatorio::Destaque(BandaDeRelatorio &cabecalho, qreal largura, qreal larguraRotulo, const QString &rotulo,
                                const QString &coluna, qreal pontos, qreal alturaMm)
{
    const QFont fonte = E::Arial(pontos, true);
    cabecalho.elementos.append(E::Rotulo(QRectF(0, 1, larguraRotulo, alturaMm), rotulo, fonte));
    cabecalho.elementos.append(E::Campo(QRectF(larguraRotulo, 1, largura - larguraRotulo, alturaMm), coluna, fonte));
}

// Overwrites the footer's height with 8 mm: the count runs from 1 to 6, leaving 2 mm below it.
void MoldeDeRelatorio::Total(BandaDeRelatorio &rodape, qreal x, const QString &rotulo, qreal larguraRotulo)
{
    contagem(rodape, x, 1, rotulo, larguraRotulo, [](const ContextoDeBanda &c) { return c.contagemDoGrupo; });
    rodape.alturaMm = kLinhaMm + 3;
}

void MoldeDeRelatorio::TotalGeral(BandaDeRelatorio &sumario, qreal largura, const QString &rotulo, qreal larguraRotulo)
{
    sumario.elementos.append(E::Linha(QRectF(0, 0.5, largura, 0)));
    // Counts the rows of the whole report, where TotalDoGrupo, with the same geometry, prints
    // contagemDoGrupo; the line ends at 6.5 in a band of 7 mm.
    contagem(sumario, 0, 1.5, rotulo, larguraRotulo, [](const ContextoDeBanda &c) { return c.totalDeLinhas; });
    sumario.alturaMm = kLinhaMm + 2;
}

void MoldeDeRelatorio::TotalDoGrupo(BandaDeRelatorio &rodape, qreal largura, const QString &rotulo, qreal larguraRotulo)
{
    rodape.elementos.append(E::Linha(QRectF(0, 0.5, largura, 0)));
    contagem(rodape, 0, 1.5, rotulo, larguraRotulo, [](const ContextoDeBanda &c) { return c.contagemDoGrupo; });
    rodape.alturaMm = kLinhaMm + 2;
}

// A value that gives no valid date prints as nothing.
QString MoldeDeRelatorio::TextoDeDataHora(const QVariant &valor)
{
    const QDateTime quando = StoredDate::wallClock(valor);
    return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
}

bool MoldeDeRelatorio::TemTexto(const ContextoDeBanda &contexto, const QString &coluna)
{
    const QString armazenado = contexto.Texto(coluna);
    // Blank text is ruled out first, which spares the conversion; formatted text can be non-empty
    // and still hold no words, so the rest is judged by its plain text.
    return !armazenado.trimmed().isEmpty() && !RtfPlainText::FromStored(armazenado.toUtf8()).trimmed().isEmpty();
}

// The comparison is exact: a lower-case or empty value counts as unmarked.
ElementoDeRelatorio::Condicao MoldeDeRelatorio::Marcado(const QString &coluna)
{
    return [coluna](const ContextoDeBanda &c) { return c.Texto(coluna) == QLatin1String("S"); };
}
