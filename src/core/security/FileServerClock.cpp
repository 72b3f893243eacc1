#include "core/security/FileServerClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/vfs.h>

namespace {

// File systems of mounted shares (the magic numbers of statfs).
constexpr unsigned long kNetworkFileSystems[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x65735546, // FUSE (sshfs and the like)
    0x01021997, // 9P
    0x5346414F, // AFS
    0x73757245, // CODA
};

} // namespace

bool FileServerClock::IsNetworkFolder(const QString &folder) const
{
    struct statfs info;
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    const auto type = static_cast<unsigned long>(info.f_type);
    for (unsigned long network : kNetworkFileSystems) {
        if (type == network)
            return true;
    }
    return false;
}

QDateTime FileServerClock::ServerNow(const QString &folder) const
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("QuorvelleHora_XXXXXX.tmp")));
    if (!probe.open() || probe.write("hora") != 4 || !probe.flush())
        return QDateTime();
    probe.close();
    // The server stamps the file with its own clock when it is written.
    return QFileInfo(probe.fileName()).lastModified();
}
