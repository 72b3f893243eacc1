#pragma once

#include <QString>
#include <QStringList>

class JetConnection;

// The schema of a database that has been through no upgrade step: the tables
// of the first generation with their older shapes (the columns, keys and rows
// that the steps convert), and no step flag set. A new database starts here
// and the chain brings it forward like any other.
class BaseSchema
{
public:
    static QStringList Statements();
    // Runs the statements on an open, empty database, in one transaction.
    static void Create(JetConnection &db);
    // Writes a new database file at path (through a temporary file beside it,
    // renamed into place only when complete). An existing file is an error.
    static void CreateDatabase(const QString &path);

private:
    static QStringList tableStatements();
    static QStringList indexStatements();
    static QStringList relationshipStatements();
    static QStringList rowStatements();
};
