/*
 * Copies a file in pieces of 64 KB through a temporary file that takes the destination's place
 * only at commit, so a copy that fails midway leaves an existing destination as it was.
 */
#include "core/security/FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    // The contents are already in place, so a failure to carry over permissions or time does not
    // change the result.
    QFile copied(destination);
    copied.setPermissions(in.permissions());
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return true;
}
