#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// What a written spreadsheet holds, read back by a stock tool (unzip) and
// the XML reader: the cells of an .xlsx's first sheet and its shared texts,
// the rows of an .ods's cells.

inline QByteArray EntradaDoZip(const QString &zip, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

struct Celula
{
    QString tipo;  // the cell's type attribute
    QString valor; // its value (or shared-string index)
    QString estilo;
};

// The cells of the first sheet of an .xlsx by reference ("B2").
inline QHash<QString, Celula> celulasXlsx(const QString &path)
{
    QHash<QString, Celula> cells;
    QXmlStreamReader xml(EntradaDoZip(path, "xl/worksheets/sheet1.xml"));
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c") {
            ref = xml.attributes().value("r").toString();
            cells[ref] = {xml.attributes().value("t").toString(), QString(), xml.attributes().value("s").toString()};
        } else if (xml.isStartElement() && xml.name() == u"v") {
            cells[ref].valor = xml.readElementText();
        }
    }
    return cells;
}

inline QStringList textosCompartilhados(const QString &path)
{
    QStringList texts;
    QXmlStreamReader xml(EntradaDoZip(path, "xl/sharedStrings.xml"));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"t")
            texts << xml.readElementText();
    return texts;
}

// The cells of an .ods content, row by row: type and value.
inline QList<QList<QPair<QString, QString>>> celulasOds(const QString &path)
{
    QList<QList<QPair<QString, QString>>> rows;
    QXmlStreamReader xml(EntradaDoZip(path, "content.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"table-row")
            rows.append(QList<QPair<QString, QString>>());
        if (xml.isStartElement() && xml.name() == u"table-cell") {
            const auto a = xml.attributes();
            const QString type = a.value("office:value-type").toString();
            QString value = type == u"float" ? a.value("office:value").toString()
                            : type == u"date" ? a.value("office:date-value").toString()
                                              : QString();
            if (type == u"string") {
                xml.readNextStartElement();
                value = xml.readElementText();
            }
            rows.last().append({type, value});
        }
    }
    return rows;
}

