#include "core/db/JetTransaction.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"

JetTransaction::JetTransaction(JetConnection &db) : m_db(db), m_level(db.TransLevel() + 1)
{
    m_db.BeginTrans();
}

JetTransaction::~JetTransaction()
{
    if (!m_open)
        return;
    try {
        Rollback();
    } catch (const DbError &) {
        // The connection has undone the transaction itself (SQLite rolls a
        // whole transaction back on some errors); there is nothing left to undo.
    }
}

void JetTransaction::Commit()
{
    if (!m_open)
        throw DbError(QStringLiteral("Não há transação em andamento."));
    m_db.CommitTrans();
    m_open = false;
}

void JetTransaction::Rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // Inner levels still open (a guard that outlived this one cannot exist,
    // but the connection may have been handed over half-way) go first.
    while (m_db.TransLevel() >= m_level)
        m_db.RollbackTrans();
}
