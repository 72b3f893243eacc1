#pragma once

#include "core/db/JetConnection.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A fresh database file with a few Jet tables and rows, for one test case.
class DbFixture
{
public:
    DbFixture();
    JetConnection &db() { return m_db; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    static QString scratchFolder();

    // Rows as "a|b;c|d" (Null as <null>, dates as stored), for compact expectations.
    static QString rowsText(const JetRecordset &rs);

private:
    // In memory-backed storage where there is one: each case syncs a few commits.
    static QString scratchTemplate();

    QTemporaryDir m_dir{scratchTemplate()};
    QString m_path;
    JetConnection m_db;
};
