#pragma once

#include <QStringList>

class QTextDocument;

// One line per paragraph, table cell and run of a document, with every
// format the RTF layer keeps written out in its effective value (a run with
// no size of its own has the document's), so two documents compare equal
// exactly when they look the same.
QStringList DescribeDocument(const QTextDocument &document);

// The words of a text (letters and digits), in order: texts from different
// tools compare by them whatever their spacing, bullets and table rulings.
QStringList WordsOf(const QString &text);
