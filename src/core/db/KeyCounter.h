#pragma once

#include <QString>

class JetConnection;

// The code counters of ValoresChave: one row per counted table.
class KeyCounter
{
public:
    // Adds one to the table's UltimoCodigo and returns the new value, in one
    // statement, so two stations asking at once never get the same code.
    // A table without a counter row gets 0 and nothing changes.
    static qint64 Next(JetConnection &db, const QString &table);
};
