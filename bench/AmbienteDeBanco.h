#pragma once

// The database a benchmark works on: a new file of the system's in a folder
// of its own, with the tables named made from the schema, and once the rows
// are written, a plain sqlite3 handle of the same file for the bare side
// (the layer's collation and functions registered on it, nothing else).

#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/db/JetFunctions.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

struct AmbienteDeBanco
{
    QTemporaryDir dir;
    JetConnection db;
    sqlite3 *bare = nullptr;

    explicit AmbienteDeBanco(const QStringList &tabelas)
    {
        JetConnection::CreateDatabase(Caminho());
        db.Open(Caminho());
        ReferenceTables::Create(db, tabelas);
    }
    ~AmbienteDeBanco() { sqlite3_close(bare); }
    AmbienteDeBanco(const AmbienteDeBanco &) = delete;
    AmbienteDeBanco &operator=(const AmbienteDeBanco &) = delete;

    QString Caminho() const { return dir.filePath(QStringLiteral("Quorvelle.mdb")); }

    void AbreBare(int flags = SQLITE_OPEN_READONLY)
    {
        sqlite3_open_v2(QFile::encodeName(Caminho()).constData(), &bare, flags, nullptr);
        JetFunctions::registerAll(bare);
    }
};
