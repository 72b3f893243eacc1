#include "teams/LeitorOds.h"

#include "teams/EntradasZip.h"

#include <QXmlStreamReader>

namespace {

int repeticoes(const QXmlStreamReader &x, const char *atributo)
{
    const int n = x.attributes().value(QLatin1String(atributo)).toInt();
    return n > 0 ? n : 1;
}

// The value of the cell the reader stands on: a number for the numeric
// types, else its paragraphs' text; null when empty.
QVariant valorDaCelula(QXmlStreamReader &x)
{
    const QString tipo = x.attributes().value(QLatin1String("office:value-type")).toString();
    const QString valor = x.attributes().value(QLatin1String("office:value")).toString();
    if (tipo == QLatin1String("float") || tipo == QLatin1String("percentage") || tipo == QLatin1String("currency")) {
        x.skipCurrentElement();
        return valor.toDouble();
    }
    QString texto;
    while (!x.atEnd() && !(x.readNext() == QXmlStreamReader::EndElement && x.qualifiedName() == QLatin1String("table:table-cell")))
        if (x.isStartElement() && x.qualifiedName() == QLatin1String("text:p"))
            texto += (texto.isEmpty() ? QString() : QStringLiteral("\n"))
                + x.readElementText(QXmlStreamReader::IncludeChildElements);
    return tipo.isEmpty() && texto.isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

LeitorDePlanilha::Leitura LeitorOds::Celula(const QString &caminho, int linha, int coluna) const
{
    const EntradasZip zip(caminho);
    const std::optional<QByteArray> conteudo = zip.Le(QStringLiteral("content.xml"));
    if (!conteudo)
        return falha(caminho);
    QXmlStreamReader x(*conteudo);
    int tabelas = 0, l = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.qualifiedName() == QLatin1String("table:table") && ++tabelas > 1)
            break;
        if (!x.isStartElement() || x.qualifiedName() != QLatin1String("table:table-row"))
            continue;
        const int linhas = repeticoes(x, "table:number-rows-repeated");
        if (linha > l + linhas) {
            l += linhas;
            x.skipCurrentElement();
            continue;
        }
        int c = 0;
        while (!x.atEnd() && !(x.readNext() == QXmlStreamReader::EndElement && x.qualifiedName() == QLatin1String("table:table-row"))) {
            if (!x.isStartElement())
                continue;
            const bool coberta = x.qualifiedName() == QLatin1String("table:covered-table-cell");
            if (!coberta && x.qualifiedName() != QLatin1String("table:table-cell"))
                continue;
            c += repeticoes(x, "table:number-columns-repeated");
            if (coluna > c) {
                x.skipCurrentElement();
                continue;
            }
            if (coberta)
                return {true, QVariant(), {}};
            return {true, valorDaCelula(x), {}};
        }
        return {true, QVariant(), {}};
    }
    if (x.hasError())
        return falha(caminho);
    return {true, QVariant(), {}};
}
