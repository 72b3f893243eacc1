#include "teams/LeitorXlsx.h"

#include "teams/EntradasZip.h"

#include <QXmlStreamReader>

namespace {

// The part of the workbook's first sheet, as the workbook's relations name it.
QString parteDaPrimeiraFolha(const EntradasZip &zip)
{
    const std::optional<QByteArray> livro = zip.Le(QStringLiteral("xl/workbook.xml"));
    const std::optional<QByteArray> relacoes = zip.Le(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!livro || !relacoes)
        return {};
    QString id;
    for (QXmlStreamReader x(*livro); !x.atEnd() && id.isEmpty();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
            for (const QXmlStreamAttribute &a : x.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
    for (QXmlStreamReader x(*relacoes); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship")
            || x.attributes().value(QLatin1String("Id")) != id)
            continue;
        const QString alvo = x.attributes().value(QLatin1String("Target")).toString();
        return alvo.startsWith(QLatin1Char('/')) ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
    }
    return {};
}

// The text of a string item (<si> or <is>), runs joined.
QString textoDoItem(QXmlStreamReader &x)
{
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

QString textoCompartilhado(const EntradasZip &zip, int indice)
{
    const std::optional<QByteArray> dados = zip.Le(QStringLiteral("xl/sharedStrings.xml"));
    if (!dados)
        return {};
    int i = 0;
    for (QXmlStreamReader x(*dados); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si")) {
            if (i == indice)
                return textoDoItem(x);
            ++i;
        }
    return {};
}

} // namespace

QString LeitorXlsx::Referencia(int linha, int coluna)
{
    QString letras;
    for (int c = coluna; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar(u'A' + (c - 1) % 26));
    return letras + QString::number(linha);
}

LeitorDePlanilha::Leitura LeitorXlsx::Celula(const QString &caminho, int linha, int coluna) const
{
    const EntradasZip zip(caminho);
    const QString parte = zip.Aberto() ? parteDaPrimeiraFolha(zip) : QString();
    const std::optional<QByteArray> folha = parte.isEmpty() ? std::nullopt : zip.Le(parte);
    if (!folha)
        return falha(caminho);
    const QString ref = Referencia(linha, coluna);
    QXmlStreamReader x(*folha);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("c")
            || x.attributes().value(QLatin1String("r")) != ref)
            continue;
        const QString tipo = x.attributes().value(QLatin1String("t")).toString();
        QString valor;
        bool temValor = false;
        while (!x.atEnd() && !(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c"))) {
            if (x.isStartElement() && x.name() == QLatin1String("v")) {
                valor = x.readElementText();
                temValor = true;
            } else if (x.isStartElement() && x.name() == QLatin1String("is")) {
                return {true, textoDoItem(x), {}};
            }
        }
        if (!temValor)
            return {true, QVariant(), {}};
        if (tipo == QLatin1String("s"))
            return {true, textoCompartilhado(zip, valor.toInt()), {}};
        if (tipo == QLatin1String("str") || tipo == QLatin1String("e"))
            return {true, valor, {}};
        bool ok = false;
        const double numero = valor.toDouble(&ok);
        return ok ? Leitura{true, numero, {}} : Leitura{true, valor, {}};
    }
    if (x.hasError())
        return falha(caminho);
    return {true, QVariant(), {}};
}
