/*
 * Pairs each 64-byte entry of the lock file with a kernel lock over the same bytes: the bytes say
 * who the station is, the lock says whether the entry is live. Acquire keeps its descriptor open
 * until Release, because closing it would drop the lock. Holders opens the file afresh and asks
 * about the lock of each filled entry, and HeldElsewhere and WriteHoldersCopy work from its list.
 * The locks belong to one open of the file and not to the process, so two objects in one process
 * also exclude each other.
 */
#include "core/db/JetLockFile.h"

#include "core/helpers/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int kEntrySize = 64;
constexpr int kNameSize = 32;
constexpr int kSlots = 255;
// With the 10 ms pause after each failed attempt, Acquire gives up after about half a second.
constexpr int kAttempts = 50;

bool lockRange(int fd, int command, short type, off_t start, off_t length)
{
    struct flock lock;
    // The F_OFD_ commands require l_pid to be zero, so the whole structure is cleared first.
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return fcntl(fd, command, &lock) == 0;
}

// Whether another open of the file holds a lock over the range.
bool lockedByOther(int fd, off_t start, off_t length)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return false;
    return lock.l_type != F_UNLCK;
}

// Host and user each fill a 32-byte half, cut to 31 bytes so that a zero always ends them; Holders
// relies on that zero when it reads them back.
QByteArray entry(const QString &host, const QString &user)
{
    QByteArray bytes(kEntrySize, '\0');
    const QByteArray h = host.toUtf8().left(kNameSize - 1);
    const QByteArray u = user.toUtf8().left(kNameSize - 1);
    std::memcpy(bytes.data(), h.constData(), size_t(h.size()));
    std::memcpy(bytes.data() + kNameSize, u.constData(), size_t(u.size()));
    return bytes;
}

// An open descriptor outlives the removal of its file, so device and inode tell whether the path
// still leads to the file we hold.
bool sameFile(int fd, const QString &path)
{
    struct stat open, named;
    return fstat(fd, &open) == 0 && stat(QFile::encodeName(path).constData(), &named) == 0
           && open.st_ino == named.st_ino && open.st_dev == named.st_dev;
}

} // namespace

JetLockFile::JetLockFile(const QString &databasePath) : m_path(LockPath(databasePath)) {}

JetLockFile::~JetLockFile()
{
    Release();
}

// Only the last suffix is replaced: "a.b.mdb" gives "a.b.ldb".
QString JetLockFile::LockPath(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".ldb"));
}

bool JetLockFile::Acquire(const QString &host, const QString &user)
{
    if (Held())
        return true;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        // The order matters: lock the slot, check that the file is still the named one, then
        // write. A lock on a removed file would be seen by no other station, so that case closes
        // the file and opens the path again.
        for (int slot = 0; slot < kSlots; ++slot) {
            // A free slot, or the stale entry of a station that died.
            if (!lockRange(fd, F_OFD_SETLK, F_WRLCK, off_t(slot) * kEntrySize, kEntrySize))
                continue;
            // The last station out may have removed the file meanwhile.
            if (!sameFile(fd, m_path))
                break;
            // All 64 bytes are written, so nothing of a stale entry shows behind a shorter name.
            const QByteArray bytes = entry(host, user);
            if (pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(slot) * kEntrySize) != kEntrySize)
                break;
            m_fd = fd;
            m_slot = slot;
            return true;
        }
        ::close(fd);
        QThread::msleep(10);
    }
    return false;
}

void JetLockFile::Release()
{
    if (!Held())
        return;
    // The entry is blanked while its lock is still held; after unlocking, another station could
    // take the slot and lose its new entry.
    const QByteArray empty(kEntrySize, '\0');
    if (pwrite(m_fd, empty.constData(), size_t(empty.size()), off_t(m_slot) * kEntrySize) != kEntrySize) {
        // The entry stays; without its lock it is stale, never a holder.
    }
    lockRange(m_fd, F_OFD_SETLK, F_UNLCK, off_t(m_slot) * kEntrySize, kEntrySize);
    // With the whole file locked no one else holds an entry: remove it.
    if (lockRange(m_fd, F_OFD_SETLK, F_WRLCK, 0, 0) && sameFile(m_fd, m_path))
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_slot = -1;
}

QVector<JetLockFile::Holder> JetLockFile::Holders() const
{
    QVector<Holder> holders;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return holders;
    QByteArray bytes(kEntrySize, '\0');
    for (int slot = 0; slot < kSlots; ++slot) {
        const off_t at = off_t(slot) * kEntrySize;
        // Reading stops at the end of the file, past which no slot has been written.
        const ssize_t read = pread(fd, bytes.data(), kEntrySize, at);
        if (read <= 0)
            break;
        // Our own lock was taken through another descriptor and would look like someone else's
        // here, so our slot is listed without asking.
        const bool mine = slot == m_slot;
        if (bytes.at(0) == '\0' || (!mine && !lockedByOther(fd, at, kEntrySize)))
            continue;
        holders.append({QString::fromUtf8(bytes.constData()), QString::fromUtf8(bytes.constData() + kNameSize), slot});
    }
    ::close(fd);
    return holders;
}

bool JetLockFile::HeldElsewhere() const
{
    // When no entry is held m_slot is -1, which matches no slot, so any live holder counts.
    for (const Holder &holder : Holders()) {
        if (holder.slot != m_slot)
            return true;
    }
    return false;
}

bool JetLockFile::WriteHoldersCopy(const QString &copyPath) const
{
    QByteArray text;
    for (const Holder &holder : Holders())
        text += (holder.host + QLatin1Char('\t') + holder.user + QLatin1Char('\n')).toUtf8();
    return AtomicFileWriter::WriteFile(copyPath, text);
}
