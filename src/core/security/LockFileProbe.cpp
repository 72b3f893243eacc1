#include "security/LockFileProbe.h"

#include "security/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString LockFileProbe::LockPath(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".ldb"));
}

bool LockFileProbe::HeldElsewhere(const QString &databasePath)
{
    return QFile::exists(LockPath(databasePath));
}

bool LockFileProbe::CopyHolders(const QString &databasePath, const QString &copyPath)
{
    return FileCopy::Copy(LockPath(databasePath), copyPath);
}
