/*
 * Reads one cell of an .xlsx package by following its parts: the workbook names the first sheet,
 * the relations give that sheet's part, and the sheet holds the cells. Celula compares each cell's
 * reference with the wanted position and tracks the sheet's extent, to tell an empty cell from one
 * outside. valorDaCelula then decodes the match, opening the shared strings only when the cell
 * points to them.
 */
#include "teams/LeitorXlsx.h"

#include "teams/EntradasZip.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// The part of the workbook's first sheet, as the workbook's relations name it.
QString parteDaPrimeiraFolha(const EntradasZip &zip)
{
    const std::unique_ptr<EntradaZipLimitada> livro = zip.Abre(QStringLiteral("xl/workbook.xml"));
    const std::unique_ptr<EntradaZipLimitada> relacoes = zip.Abre(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!livro || !relacoes)
        return {};
    QString id;
    // Stops at the first sheet that gives an id. name() leaves out the prefix, so "r:id" matches
    // while "sheetId" does not.
    for (QXmlStreamReader x(livro.get()); !x.atEnd() && id.isEmpty();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
            for (const QXmlStreamAttribute &a : x.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
    for (QXmlStreamReader x(relacoes.get()); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship")
            || x.attributes().value(QLatin1String("Id")) != id)
            continue;
        const QString alvo = x.attributes().value(QLatin1String("Target")).toString();
        // A target with a leading slash counts from the package root and only loses the slash;
        // others are relative to "xl/", so "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml".
        return alvo.startsWith(QLatin1Char('/')) ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
    }
    return {};
}

// The text of a string item (<si> or <is>), runs joined.
QString textoDoItem(QXmlStreamReader &x)
{
    // Copied because the reader's name changes with each token; the loop needs it to know the end
    // of the item, be it <si> or <is>.
    const QString fim = x.name().toString();
    QString texto;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("t"))
            texto += x.readElementText();
        else if (x.isStartElement() && x.name() == QLatin1String("rPh"))
            x.skipCurrentElement();  // phonetic hints are no part of the text
        else if (x.isEndElement() && x.name() == fim)
            break;
    }
    return texto;
}

// Counts the <si> items from 0, so index 2 is the third. Null is kept for an item whose XML breaks
// while it is read, which the caller reports as a failure.
std::optional<QString> textoCompartilhado(const EntradasZip &zip, int indice)
{
    const std::unique_ptr<EntradaZipLimitada> dados = zip.Abre(QStringLiteral("xl/sharedStrings.xml"));
    if (!dados)
        return QString();
    int i = 0;
    for (QXmlStreamReader x(dados.get()); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si")) {
            if (i == indice) {
                const QString texto = textoDoItem(x);
                return x.hasError() ? std::nullopt : std::optional<QString>(texto);
            }
            ++i;
        }
    return QString();
}

} // namespace

QString LeitorXlsx::Referencia(int linha, int coluna)
{
    QString letras;
    // Column letters have no zero digit, hence the c - 1. For 28, 27 % 26 = 1 gives "B" and 27 /
    // 26 = 1 goes on to give "A": "AB".
    for (int c = coluna; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar(u'A' + (c - 1) % 26));
    return letras + QString::number(linha);
}

bool LeitorXlsx::Posicao(QStringView referencia, int &linha, int &coluna)
{
    qsizetype i = 0;
    coluna = 0;
    // The bound of 16384 (column "XFD") also stops the loop before a long run of letters could
    // overflow the int.
    for (; i < referencia.size() && referencia.at(i) >= u'A' && referencia.at(i) <= u'Z' && coluna <= 16384; ++i)
        coluna = coluna * 26 + (referencia.at(i).unicode() - u'A' + 1);
    bool ok = false;
    linha = referencia.mid(i).toInt(&ok);
    // Needs at least one capital letter and a positive row: "B", "12" and "A0" are all refused.
    // The outputs may have been changed even when this is false.
    return ok && i > 0 && linha > 0 && coluna <= 16384;
}

LeitorDePlanilha::Leitura LeitorXlsx::valorDaCelula(QXmlStreamReader &x, const EntradasZip &zip,
                                                    const QString &caminho, int linha, int coluna)
{
    // Has to be read before the loop moves the reader off the start tag.
    const QString tipo = x.attributes().value(QLatin1String("t")).toString();
    QString valor;
    bool temValor = false, temFormula = false;
    while (!x.atEnd() && !(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c"))) {
        if (x.isStartElement() && x.name() == QLatin1String("v")) {
            valor = x.readElementText();
            temValor = true;
        } else if (x.isStartElement() && x.name() == QLatin1String("f")) {
            // Only noted: a formula matters when no stored value comes with it.
            temFormula = true;
        } else if (x.isStartElement() && x.name() == QLatin1String("is")) {
            const QString texto = textoDoItem(x);
            // An inline text is the whole value, so the rest of the cell is not read.
            return x.hasError() ? falha(caminho, x) : Leitura{true, texto, {}};
        }
    }
    if (x.hasError())
        return falha(caminho, x);
    if (!temValor)
        return temFormula ? formulaSemResultado(caminho, linha, coluna) : Leitura{true, QVariant(), {}};
    // For this type the stored value is an index into the shared strings, not the text itself.
    if (tipo == QLatin1String("s")) {
        const std::optional<QString> texto = textoCompartilhado(zip, valor.toInt());
        return texto ? Leitura{true, *texto, {}} : falha(caminho);
    }
    // A formula's text result and an error such as "#DIV/0!" stay text, even when the text looks
    // like a number.
    if (tipo == QLatin1String("str") || tipo == QLatin1String("e"))
        return {true, valor, {}};
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    // What does not convert to a number is kept as its stored text.
    return ok ? Leitura{true, numero, {}} : Leitura{true, valor, {}};
}

// The sheet is read as it inflates, up to the cell; its extent is what its
// dimension says or, without one, the cells it holds.
LeitorDePlanilha::Leitura LeitorXlsx::Celula(const QString &caminho, int linha, int coluna) const
{
    const EntradasZip zip(caminho);
    const QString parte = zip.Aberto() ? parteDaPrimeiraFolha(zip) : QString();
    const std::unique_ptr<EntradaZipLimitada> folha = parte.isEmpty() ? nullptr : zip.Abre(parte);
    if (!folha)
        return falha(caminho);
    int ultimaLinha = 0, ultimaColuna = 0;
    // The extent only grows, so cells beyond the declared dimension still widen it.
    const auto estende = [&](int l, int c) {
        ultimaLinha = std::max(ultimaLinha, l);
        ultimaColuna = std::max(ultimaColuna, c);
    };
    QXmlStreamReader x(folha.get());
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        int l = 0, c = 0;
        if (x.name() == QLatin1String("dimension")) {
            const QStringView ref = x.attributes().value(QLatin1String("ref"));
            // Takes the corner after the colon: "A1:C10" gives row 10, column 3. Without a colon
            // lastIndexOf is -1 and the whole reference is used.
            if (Posicao(ref.mid(ref.lastIndexOf(u':') + 1), l, c))
                estende(l, c);
            continue;
        }
        if (x.name() != QLatin1String("c") || !Posicao(x.attributes().value(QLatin1String("r")), l, c))
            continue;
        estende(l, c);
        if (l == linha && c == coluna)
            return valorDaCelula(x, zip, caminho, linha, coluna);
    }
    if (x.hasError())
        return falha(caminho, x);
    if (linha > ultimaLinha || coluna > ultimaColuna)
        return foraDaPlanilha(caminho, linha, coluna);
    // Inside the extent but with no element of its own: the cell is empty.
    return {true, QVariant(), {}};
}
