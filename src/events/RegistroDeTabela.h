#pragma once

#include <QString>
#include <QVariantMap>

class JetConnection;

// One row of a table with an auto-increment "Codigo", as the data modules
// hold their records: read whole into a map and written back from it.
class RegistroDeTabela
{
public:
    // Empty when no row has the code.
    static QVariantMap Le(JetConnection &db, const QString &tabela, int codigo);
    // Inserts (returning the new code) or updates by "Codigo". The table and
    // column names come from code, never from what the user typed; the
    // values are all bound.
    static int Grava(JetConnection &db, const QString &tabela, const QVariantMap &campos, bool incluindo);
};
