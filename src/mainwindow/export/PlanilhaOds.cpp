/*
 * Writes a table of titles and rows as an OpenDocument spreadsheet. Grava builds the zip package
 * and calls Conteudo for its content.xml, which declares two date styles and then sends each title
 * and value through celula as a typed cell. The style names written by dataStyle and those used by
 * celula must agree, and the package entries must go in the order Grava adds them.
 */
#include "mainwindow/export/PlanilhaOds.h"

#include "mainwindow/backup/ArquivoZip.h"
#include "mainwindow/export/TabelaParaExportacao.h"
#include "mainwindow/export/ValorDeCelula.h"

#include <QLocale>
#include <QXmlStreamWriter>

namespace {

// Readers recognise elements by these namespace URIs, not by the prefixes bound in Conteudo, so
// the text must stay exact.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kNumber = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
// Used both as the mimetype entry and as the manifest's type for the root, which have to match.
const QByteArray kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// Writes a pair: the date format under the given name and a cell style that points to it, named
// with "ce" in front. "N1" thus yields "ceN1", the name celula writes literally, so renaming one
// means changing both.
void dataStyle(QXmlStreamWriter &xml, const QString &name, bool withTime)
{
    xml.writeStartElement(kNumber, QStringLiteral("date-style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), name);
    const auto part = [&](const char *element) {
        xml.writeEmptyElement(kNumber, QString::fromLatin1(element));
        // The writer keeps an empty element's tag open until the next write, so the attribute
        // still lands on the element just written.
        xml.writeAttribute(kNumber, QStringLiteral("style"), QStringLiteral("long"));
    };
    const auto separator = [&](const char *text) { xml.writeTextElement(kNumber, QStringLiteral("text"), QString::fromLatin1(text)); };
    part("day");
    separator("/");
    part("month");
    separator("/");
    part("year");
    if (withTime) {
        separator(" ");
        part("hours");
        separator(":");
        part("minutes");
        separator(":");
        part("seconds");
    }
    xml.writeEndElement();
    xml.writeEmptyElement(kStyle, QStringLiteral("style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("ce") + name);
    xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
    xml.writeAttribute(kStyle, QStringLiteral("data-style-name"), name);
}

// Each cell holds its value twice: attributes carry the typed value for the spreadsheet, and
// paragraphs carry the text to display. Attributes have to be written before the first paragraph,
// which closes the start tag.
void celula(QXmlStreamWriter &xml, const ValorDeCelula &cell)
{
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    xml.writeStartElement(kTable, QStringLiteral("table-cell"));
    QString shown;
    switch (cell.tipo) {
    case ValorDeCelula::Tipo::Vazio:
        // An empty value still produces a cell, otherwise the values after it would move one
        // column to the left.
        xml.writeEndElement();
        return;
    case ValorDeCelula::Tipo::Numero:
        xml.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("float"));
        // 17 significant digits let a double be read back exactly, always with a decimal point.
        // The display text uses 15 digits and the Brazilian format: 0.1 is stored as
        // 0.10000000000000001 and shown as 0,1.
        xml.writeAttribute(kOffice, QStringLiteral("value"), QString::number(cell.numero, 'g', 17));
        shown = pt.toString(cell.numero, 'g', 15);
        break;
    case ValorDeCelula::Tipo::Data:
        xml.writeAttribute(kTable, QStringLiteral("style-name"), cell.comHora ? QStringLiteral("ceN2") : QStringLiteral("ceN1"));
        xml.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("date"));
        // The stored value is in ISO order whatever the display: 5 March 2024 at 14:30 is stored
        // as 2024-03-05T14:30:00 and shown as 05/03/2024 14:30:00. Without a time, both forms stop
        // at the day.
        xml.writeAttribute(kOffice, QStringLiteral("date-value"),
                           cell.comHora ? cell.data.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                        : cell.data.date().toString(QStringLiteral("yyyy-MM-dd")));
        shown = cell.data.toString(cell.comHora ? QStringLiteral("dd/MM/yyyy HH:mm:ss") : QStringLiteral("dd/MM/yyyy"));
        break;
    case ValorDeCelula::Tipo::Texto:
        xml.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("string"));
        shown = cell.texto;
        break;
    }
    // A paragraph cannot hold a raw line break as such, so each line becomes its own paragraph; an
    // empty text gives one empty paragraph.
    for (const QString &line : shown.split(QLatin1Char('\n')))
        xml.writeTextElement(kText, QStringLiteral("p"), line);
    xml.writeEndElement();
}

// Lists the package itself and content.xml; a further part added in Grava needs an entry here too.
QByteArray manifesto()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
           "manifest:version=\"1.2\">\n"
           " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\""
           + kMimeType + "\"/>\n"
           " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
           "</manifest:manifest>\n";
}

} // namespace

QByteArray PlanilhaOds::Conteudo(const TabelaParaExportacao &tabela)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.writeStartDocument();
    // Namespaces declared before the root element are written on it, which makes the prefixes
    // valid for the whole document.
    xml.writeNamespace(kOffice, QStringLiteral("office"));
    xml.writeNamespace(kTable, QStringLiteral("table"));
    xml.writeNamespace(kText, QStringLiteral("text"));
    xml.writeNamespace(kStyle, QStringLiteral("style"));
    xml.writeNamespace(kNumber, QStringLiteral("number"));
    xml.writeStartElement(kOffice, QStringLiteral("document-content"));
    xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    // Both styles are written even if no cell holds a date, so celula can refer to them without
    // looking ahead.
    dataStyle(xml, QStringLiteral("N1"), false);
    dataStyle(xml, QStringLiteral("N2"), true);
    xml.writeEndElement();
    xml.writeStartElement(kOffice, QStringLiteral("body"));
    xml.writeStartElement(kOffice, QStringLiteral("spreadsheet"));
    xml.writeStartElement(kTable, QStringLiteral("table"));
    xml.writeAttribute(kTable, QStringLiteral("name"), QStringLiteral("SQL"));
    xml.writeStartElement(kTable, QStringLiteral("table-row"));
    for (const QString &title : tabela.titulos)
        celula(xml, ValorDeCelula(title));
    xml.writeEndElement();
    for (const QVector<QVariant> &row : tabela.linhas) {
        xml.writeStartElement(kTable, QStringLiteral("table-row"));
        for (const QVariant &value : row)
            celula(xml, ValorDeCelula(value));
        xml.writeEndElement();
    }
    // Closes the elements still open here, from the table out to document-content.
    xml.writeEndDocument();
    return data;
}

// The steps are chained, so the first failure skips the rest, including Fecha. erro is written
// only on failure and must not be null then.
bool PlanilhaOds::Grava(const QString &path, const TabelaParaExportacao &tabela, QString *erro)
{
    ArquivoZip zip;
    // The package's first entry names its kind, stored as it is.
    const bool ok = zip.Abre(path) && zip.AdicionaDados(kMimeType, QStringLiteral("mimetype"), true)
                    && zip.AdicionaDados(manifesto(), QStringLiteral("META-INF/manifest.xml"), false)
                    && zip.AdicionaDados(Conteudo(tabela), QStringLiteral("content.xml"), false) && zip.Fecha();
    if (!ok)
        *erro = zip.Erro();
    return ok;
}
