#pragma once

#include <QString>
#include <QVariantMap>

class JetConnection;

// One row of a table keyed by "Codigo", as the data modules hold their
// records: read whole into a map and written back from it. The table and
// column names come from code, never from what the user typed; the values
// are all bound.
class RegistroDeTabela
{
public:
    // Empty when no row has the code.
    static QVariantMap Le(JetConnection &db, const QString &tabela, int codigo);
    // A new row with the fields given, "Codigo" among them when a counter
    // gave it; without it the table numbers the row. The new row's code
    // (read back from the insert itself).
    static int Insere(JetConnection &db, const QString &tabela, const QVariantMap &campos);
    // The row of that code takes the other fields.
    static void Atualiza(JetConnection &db, const QString &tabela, int codigo, const QVariantMap &campos);
    // Inserts a row the table numbers, or updates the row of the record's "Codigo".
    static int Grava(JetConnection &db, const QString &tabela, const QVariantMap &campos, bool incluindo);
};
