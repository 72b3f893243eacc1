#pragma once

#include "core/db/JetConnection.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <memory>

// One statement run many times in a loop (an import, a seed of rows): the
// names of its values are given once, and each run takes the values alone,
// in that order, so that no map of values is built and looked up per row.
//   JetCommand insert(db, "INSERT INTO Pessoas (Nome, Valor) VALUES (:nome, :valor)", {"nome", "valor"});
//   insert.Execute({nome, valor});
class JetCommand
{
public:
    JetCommand(JetConnection &db, const QString &jetSql, const QStringList &names);

    // Runs the statement with the values of the names, in their order;
    // returns the rows it changed.
    int Execute(std::initializer_list<QVariant> values);
    // The same with values whose number only the caller's data know.
    int Execute(const QVector<QVariant> &values);

private:
    int execute(const QVariant *values, qsizetype count);
    void prepare();

    JetConnection &m_db;
    QString m_sql;
    QStringList m_names;
    std::shared_ptr<JetConnection::Prepared> m_statement;
    QVector<int> m_indexes;
    quint64 m_generation = 0;
};
