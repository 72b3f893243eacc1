#include "security/FileCopy.h"

#include "db/JetConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <cstdio>

namespace {

QString temporaryBeside(const QString &destination)
{
    return destination + QStringLiteral(".tmp");
}

bool replaceWith(const QString &temporary, const QString &destination)
{
    // rename(2) replaces an existing destination in one step.
    return std::rename(QFile::encodeName(temporary).constData(),
                       QFile::encodeName(destination).constData())
           == 0;
}

} // namespace

bool FileCopy::Copy(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    if (!out.commit())
        return false;
    QFile copied(destination);
    copied.setPermissions(in.permissions());
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return true;
}

bool FileCopy::CopyDatabase(JetConnection &db, const QString &destination)
{
    if (!db.IsOpen())
        return false;
    const QString temporary = temporaryBeside(destination);
    QFile::remove(temporary);
    sqlite3 *target = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(temporary).constData(), &target,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
              == SQLITE_OK;
    if (ok) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", db.handle(), "main");
        ok = backup != nullptr;
        if (backup) {
            ok = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        }
    }
    ok = sqlite3_close(target) == SQLITE_OK && ok;
    if (ok && replaceWith(temporary, destination))
        return true;
    QFile::remove(temporary);
    return false;
}
