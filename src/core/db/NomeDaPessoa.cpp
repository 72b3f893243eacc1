/*
 * Reads a single Nome from Participantes, binding the code as a parameter.
 */
#include "core/db/NomeDaPessoa.h"

#include "core/db/JetConnection.h"

QString NomeDaPessoa(JetConnection &db, int codigo)
{
    return db.Scalar(QStringLiteral("SELECT Nome FROM Participantes WHERE Codigo = :p"), {{QStringLiteral("p"), codigo}})
        .toString();
}
