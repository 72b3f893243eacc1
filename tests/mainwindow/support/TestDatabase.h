#pragma once

#include "core/db/JetConnection.h"

#include <QTemporaryDir>

// A fresh database file in a private folder, open for the test.
class TestDatabase
{
public:
    TestDatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
    }

    QTemporaryDir m_dir;
    JetConnection db;
};
