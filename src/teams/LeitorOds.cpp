/*
 * Finds one cell in an .ods file by walking content.xml forward, since its rows and cells carry no
 * position of their own. Celula adds up the repeat counts of rows, then of cells, until the wanted
 * position falls inside a run, and valorDaCelula turns that cell into a value. The XML reader only
 * moves forward, so each helper must leave it where the calling loop expects to go on.
 */
#include "teams/LeitorOds.h"

#include "teams/EntradasZip.h"

#include <QXmlStreamReader>

namespace {

// An absent or unreadable attribute converts to 0 and counts as 1, a row or cell that stands for
// itself.
int repeticoes(const QXmlStreamReader &x, const char *atributo)
{
    const int n = x.attributes().value(QLatin1String(atributo)).toInt();
    return n > 0 ? n : 1;
}

// Reads on; true once the element of that name ends.
bool chegaAoFimDe(QXmlStreamReader &x, QLatin1StringView elemento)
{
    x.readNext();
    return x.isEndElement() && x.qualifiedName() == elemento;
}

} // namespace

// The value of the cell the reader stands on: a number for the numeric
// types, else its paragraphs' text; null when empty. A formula without its
// stored result is no value.
LeitorDePlanilha::Leitura LeitorOds::valorDaCelula(QXmlStreamReader &x, const QString &caminho, int linha,
                                                  int coluna)
{
    // Copied before the reader moves on, because the attributes belong to the current start tag.
    const QXmlStreamAttributes atributos = x.attributes();
    const QString tipo = atributos.value(QLatin1String("office:value-type")).toString();
    const bool formula = atributos.hasAttribute(QLatin1String("table:formula"));
    if (tipo == QLatin1String("float") || tipo == QLatin1String("percentage") || tipo == QLatin1String("currency")) {
        // Reading to the end of the cell first lets broken XML inside it surface as an error
        // before the number is accepted.
        x.skipCurrentElement();
        if (!atributos.hasAttribute(QLatin1String("office:value")))
            return formula ? formulaSemResultado(caminho, linha, coluna) : falha(caminho);
        return x.hasError() ? falha(caminho, x) : Leitura{true, atributos.value(QLatin1String("office:value")).toDouble(), {}};
    }
    QString texto;
    // Each test of the condition advances the reader by one token. Paragraphs are joined with a
    // line break.
    while (!x.atEnd() && !chegaAoFimDe(x, QLatin1StringView("table:table-cell")))
        if (x.isStartElement() && x.qualifiedName() == QLatin1String("text:p"))
            texto += (texto.isEmpty() ? QString() : QStringLiteral("\n"))
                + x.readElementText(QXmlStreamReader::IncludeChildElements);
    if (x.hasError())
        return falha(caminho, x);
    if (tipo.isEmpty() && formula)
        return formulaSemResultado(caminho, linha, coluna);
    // Only a cell with neither type nor text is null; a typed cell without text gives an empty
    // text.
    return {true, tipo.isEmpty() && texto.isEmpty() ? QVariant() : QVariant(texto), {}};
}

// content.xml is read as it inflates, up to the cell; a cell past the rows
// or the cells of the first table lies outside it.
LeitorDePlanilha::Leitura LeitorOds::Celula(const QString &caminho, int linha, int coluna) const
{
    const EntradasZip zip(caminho);
    const std::unique_ptr<EntradaZipLimitada> conteudo = zip.Abre(QStringLiteral("content.xml"));
    if (!conteudo)
        return falha(caminho);
    QXmlStreamReader x(conteudo.get());
    // `l` is the number of the last row already passed, `tabelas` the tables begun so far.
    int tabelas = 0, l = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.qualifiedName() == QLatin1String("table:table") && ++tabelas > 1)
            break;
        if (!x.isStartElement() || x.qualifiedName() != QLatin1String("table:table-row"))
            continue;
        const int linhas = repeticoes(x, "table:number-rows-repeated");
        // The run covers rows l + 1 to l + linhas. With l = 3 and a repeat of 4, row 5 is inside
        // (5 > 7 is false), while for row 9 the run is skipped and l becomes 7.
        if (linha > l + linhas) {
            l += linhas;
            x.skipCurrentElement();
            continue;
        }
        int c = 0;
        while (!x.atEnd() && !chegaAoFimDe(x, QLatin1StringView("table:table-row"))) {
            if (!x.isStartElement())
                continue;
            const bool coberta = x.qualifiedName() == QLatin1String("table:covered-table-cell");
            if (!coberta && x.qualifiedName() != QLatin1String("table:table-cell"))
                continue;
            // `c` becomes the last column this cell stands for: after column 3, a repeat of 4
            // gives 7, so column 5 is read from this cell.
            c += repeticoes(x, "table:number-columns-repeated");
            if (coluna > c) {
                x.skipCurrentElement();
                continue;
            }
            // A cell hidden under a merged one lies inside the sheet but shows nothing, so it
            // reads as empty.
            if (coberta)
                return {true, QVariant(), {}};
            return valorDaCelula(x, caminho, linha, coluna);
        }
        return x.hasError() ? falha(caminho, x) : foraDaPlanilha(caminho, linha, coluna);
    }
    if (x.hasError())
        return falha(caminho, x);
    // Without a single table the part is no readable sheet, which is a failure rather than a
    // position outside it.
    return tabelas > 0 ? foraDaPlanilha(caminho, linha, coluna) : falha(caminho);
}
