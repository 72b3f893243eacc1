#pragma once

#include <QString>
#include <QStringList>

class JetConnection;

// What keeps a database from being the reference schema: missing or extra
// tables, columns, keys and indexes, each as one line for the test's log.
class ReferenceSchemaCheck
{
public:
    // The song-name index is "Nome" when steps 20 and 220 ran in one start
    // and "NomeMusica" when 220 ran in a later one.
    static QStringList Problems(JetConnection &db, const QString &songNameIndex = QStringLiteral("Nome"));

private:
    static QStringList tableProblems(JetConnection &db, const char *table, const QString &songNameIndex);
    static QStringList columnProblems(JetConnection &db, const QString &table);
    static QString indexText(const QString &name, const QString &columns, bool unique);
};
