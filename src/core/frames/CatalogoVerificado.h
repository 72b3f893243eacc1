#pragma once

#include <QString>

class JetConnection;

// Names of tables and columns come from code; still, only names that the
// database's catalogue knows go into a statement. Throws DbError otherwise.
namespace CatalogoVerificado {
QString Tabela(JetConnection &db, const QString &table);
QString Campo(JetConnection &db, const QString &table, const QString &field);
} // namespace CatalogoVerificado
