#include "core/settings/SettingsFileLock.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/settings/IniFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the holder wrote into the lock file: who it is and whether it holds a
// byte-range lock on it.
struct Holder
{
    QString host;
    qint64 pid = 0;
    bool byteRange = false;
    bool complete = false; // written to the end (not a file being made)
};

QByteArray holderText(bool byteRange)
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n'
           + (byteRange ? "1" : "0") + '\n';
}

Holder parseHolder(const QByteArray &text)
{
    Holder holder;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4 || !text.endsWith('\n'))
        return holder;
    holder.host = QString::fromUtf8(lines.at(0));
    holder.pid = lines.at(1).toLongLong();
    holder.byteRange = lines.at(2) == "1";
    holder.complete = holder.pid > 0;
    return holder;
}

struct flock wholeFile(short type)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

bool sameStat(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

// The lock file another writer holds, as this writer has watched it.
struct SettingsFileLock::Watch
{
    bool watching = false;
    struct stat seen;
    QElapsedTimer since;
};

SettingsFileLock::SettingsFileLock(const QString &settingsPath) : SettingsFileLock(settingsPath, Timing()) {}

SettingsFileLock::SettingsFileLock(const QString &settingsPath, const Timing &timing)
    : m_settingsPath(settingsPath), m_lockPath(LockPath(settingsPath)), m_timing(timing)
{
    QElapsedTimer waited;
    waited.start();
    Watch watch;
    while (!tryCreate()) {
        if (breakStale(watch))
            continue;
        if (waited.elapsed() >= m_timing.waitMs)
            throw IniFileError(IniFileError::WriteFailed(
                m_settingsPath, QStringLiteral("outro programa ou estação está gravando nele. Tente novamente "
                                               "em alguns instantes.")));
        QThread::msleep(m_timing.retryMs);
    }
}

SettingsFileLock::~SettingsFileLock()
{
    // The name goes first, while the byte-range lock still says it is held.
    ::unlink(QFile::encodeName(m_lockPath).constData());
    ::close(m_fd);
}

QString SettingsFileLock::LockPath(const QString &settingsPath)
{
    return settingsPath + QStringLiteral(".lck");
}

// True when this writer made the lock file; false when another holds it.
bool SettingsFileLock::tryCreate()
{
    m_fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        if (errno == EEXIST)
            return false;
        throw IniFileError(IniFileError::WriteFailed(m_settingsPath, AtomicFileWriter::SystemErrorText(errno)));
    }
    struct flock lock = wholeFile(F_WRLCK);
    const bool byteRange = m_timing.byteRange && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
    const QByteArray text = holderText(byteRange);
    if (::write(m_fd, text.constData(), size_t(text.size())) != text.size()) {
        const int err = errno;
        ::unlink(QFile::encodeName(m_lockPath).constData());
        ::close(m_fd);
        m_fd = -1;
        throw IniFileError(IniFileError::WriteFailed(m_settingsPath, AtomicFileWriter::SystemErrorText(err)));
    }
    return true;
}

// Takes away the lock file another writer holds when that writer is gone;
// true when it did. The file stays open here while it is judged and removed,
// so its identity cannot pass to a new lock file meanwhile, and only the
// writer that takes its byte-range lock (where the mount has them) removes it.
bool SettingsFileLock::breakStale(Watch &watch) const
{
    const QByteArray native = QFile::encodeName(m_lockPath);
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // gone meanwhile: the next try may have it
    const bool broken = stale(fd, watch);
    struct stat held, named;
    struct flock lock = wholeFile(F_WRLCK);
    if (broken && ::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino
        && (::fcntl(fd, F_OFD_SETLK, &lock) == 0 || errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL))
        ::unlink(native.constData());
    ::close(fd);
    if (broken)
        watch.watching = false;
    return broken;
}

bool SettingsFileLock::stale(int fd, Watch &watch) const
{
    struct stat now;
    QByteArray text(256, '\0');
    const ssize_t read = ::fstat(fd, &now) == 0 ? ::read(fd, text.data(), size_t(text.size())) : -1;
    text.resize(qMax<ssize_t>(read, 0));
    struct flock probe = wholeFile(F_WRLCK);
    const bool probed = m_timing.byteRange && ::fcntl(fd, F_OFD_GETLK, &probe) == 0;
    const Holder holder = parseHolder(text);
    const bool lockGone = holder.byteRange && probed && probe.l_type == F_UNLCK;
    const bool processGone = holder.host == QSysInfo::machineHostName() && ::kill(pid_t(holder.pid), 0) != 0
                             && errno == ESRCH;
    if (holder.complete && (lockGone || processGone))
        return true;
    if (!watch.watching || !sameStat(watch.seen, now)) {
        watch.watching = true;
        watch.seen = now;
        watch.since.start();
        return false;
    }
    return watch.since.elapsed() >= m_timing.staleMs;
}
