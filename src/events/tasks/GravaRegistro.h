#pragma once

#include <QString>
#include <QVariantMap>

class JetConnection;

// Writes one row of a table from its fields by name, every value bound: a
// new row with the fields given (its code among them when a counter gave
// it), or the row of the given code with the other fields. Table and field
// names come from code, never from what the user types.
class GravaRegistro
{
public:
    // The code of the new row (read back from the insert itself).
    static int Insere(JetConnection &db, const QString &tabela, const QVariantMap &campos);
    static void Atualiza(JetConnection &db, const QString &tabela, int codigo, const QVariantMap &campos);
};
