/*
 * Runs one statement again and again with values given by position. Both public forms of Execute
 * hand a pointer and a count to execute, which prepares on the first run or when the connection's
 * generation has moved on. The connection then binds and steps.
 */
#include "core/db/JetCommand.h"

JetCommand::JetCommand(JetConnection &db, const QString &jetSql, const QStringList &names)
    : m_db(db), m_sql(jetSql), m_names(names)
{
}

void JetCommand::prepare()
{
    m_statement = m_db.commandStatement(m_sql);
    m_indexes = JetConnection::parameterIndexes(m_statement, m_names);
    m_generation = m_db.generation();
}

int JetCommand::Execute(std::initializer_list<QVariant> values)
{
    return execute(values.begin(), qsizetype(values.size()));
}

int JetCommand::Execute(const QVector<QVariant> &values)
{
    return execute(values.constData(), values.size());
}

int JetCommand::execute(const QVariant *values, qsizetype count)
{
    // Prepared again after the connection dropped its statements (closed,
    // reopened, its protected columns changed).
    if (!m_statement || m_generation != m_db.generation())
        prepare();
    return m_db.executeBound(m_statement, m_indexes, values, count);
}
