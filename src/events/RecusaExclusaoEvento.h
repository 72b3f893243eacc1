#pragma once

#include <QString>

class JetConnection;

// What keeps an event or an event type from being deleted: every table that
// refers to it, counted in one fixed order; the first that has rows refuses.
class RecusaExclusaoEvento
{
public:
    explicit RecusaExclusaoEvento(JetConnection &db) : m_db(db) {}

    // The message of the first dependency found; empty when the delete may go on.
    QString MotivoEvento(int codEvento) const;
    QString MotivoTipoEvento(int codTipo) const;

private:
    bool possui(const QString &sqlContagem, int codigo) const;

    JetConnection &m_db;
};
