/*
 * Replaces a file through a temporary one held open from construction. Write appends to it,
 * finishTemporary closes it, gives it its permissions and time and syncs it, and Commit renames it
 * over the target. An empty m_temporary means it could not be made, while m_fd at -1 also means it
 * is already finished, so all Write calls come before that. Failures leave their reason in m_error
 * through fail.
 */
#include "core/helpers/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Permissions a new file gets from the process (what open(2) would give);
// read from the process status, as umask(2) cannot be read without a change
// that other threads would see.
mode_t defaultMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Used when the status cannot be read, giving 0644. The line's value is octal: a mask of 0027
    // gives 0666 & ~0027 = 0640.
    mode_t mask = 022;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    mask = mode_t(value);
            }
        }
    }
    return 0666 & ~mask;
}

// The folder's entry of the rename reaches the disk too; a folder that
// cannot be synced (some network mounts) keeps the rename all the same.
void syncFolder(const QString &file)
{
    const int fd = ::open(native(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target) : m_target(target)
{
    // mkostemp replaces the six X in place, so afterwards the pattern holds the real name. The
    // template starts with the target's own path, which keeps both in one folder.
    QByteArray pattern = native(target + QStringLiteral(".XXXXXX"));
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        fail(AtomicFileWriter::SystemErrorText(errno));
        return;
    }
    m_temporary = QFile::decodeName(pattern);
    // With no existing target m_mode stays unset and finishTemporary falls back to defaultMode().
    // The mask 07777 drops the file type bits.
    struct stat existing {};
    if (::stat(native(target).constData(), &existing) == 0)
        m_mode = existing.st_mode & 07777;
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // After a commit the temporary name is gone, renamed to the target, so there is nothing to
    // remove.
    if (!m_committed && !m_temporary.isEmpty())
        ::unlink(native(m_temporary).constData());
}

QString AtomicFileWriter::SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão de gravação na pasta.");
    case EROFS:
        return QStringLiteral("a pasta é somente para leitura.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("não há espaço em disco.");
    case EIO:
        return QStringLiteral("houve um erro de leitura ou gravação no disco.");
    default:
        return QStringLiteral("o sistema recusou a gravação (erro %1).").arg(errorNumber);
    }
}

// Returns false in every case, so callers can record the reason and leave in one statement.
bool AtomicFileWriter::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

bool AtomicFileWriter::Write(const QByteArray &data)
{
    // A reason already recorded, such as the constructor's, is kept rather than replaced by the
    // general one.
    if (m_fd < 0)
        return m_error.isEmpty() ? fail(QStringLiteral("o arquivo temporário não pôde ser criado.")) : false;
    const char *next = data.constData();
    qsizetype left = data.size();
    // write may take only part of the data: with 4096 of 10000 bytes written, the next turn sends
    // the other 5904. A call interrupted by a signal is repeated, and a result of zero is reported
    // as a full disk. Empty data writes nothing and succeeds.
    while (left > 0) {
        const ssize_t written = ::write(m_fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(AtomicFileWriter::SystemErrorText(written < 0 ? errno : ENOSPC));
        next += written;
        left -= written;
    }
    return true;
}

void AtomicFileWriter::KeepAttributesOf(const QString &source)
{
    struct stat info {};
    // A source that cannot be read leaves the mode and time as they were.
    if (::stat(native(source).constData(), &info) != 0)
        return;
    m_mode = info.st_mode & 07777;
    m_modified = info.st_mtim;
}

// Everything written (by this object or by whoever wrote the file by its
// name) is on the disk, with the permissions and time it must have.
bool AtomicFileWriter::finishTemporary()
{
    // The constructor has already recorded why.
    if (m_temporary.isEmpty())
        return false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // Opened again by name, so that the settings and the sync reach the file that now bears it,
    // even if another writer replaced it. mkostemp creates files as 0600, hence the fchmod.
    const int fd = ::open(native(m_temporary).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(AtomicFileWriter::SystemErrorText(errno));
    bool ok = ::fchmod(fd, m_mode.value_or(defaultMode())) == 0 && ::fsync(fd) == 0;
    if (ok && m_modified) {
        // The access time is left alone; only the modification time is carried over.
        const struct timespec times[2] = {{0, UTIME_OMIT}, *m_modified};
        ok = ::futimens(fd, times) == 0;
    }
    // Saved before close, which may change errno.
    const int err = errno;
    ::close(fd);
    return ok || fail(AtomicFileWriter::SystemErrorText(err));
}

bool AtomicFileWriter::Commit()
{
    if (m_committed)
        return true;
    if (!finishTemporary())
        return false;
    // On failure m_committed stays false, so the destructor removes the temporary file.
    if (std::rename(native(m_temporary).constData(), native(m_target).constData()) != 0)
        return fail(AtomicFileWriter::SystemErrorText(errno));
    m_committed = true;
    syncFolder(m_target);
    return true;
}

bool AtomicFileWriter::WriteFile(const QString &target, const QByteArray &data, QString *error)
{
    AtomicFileWriter writer(target);
    // A failed Write skips Commit, and the target stays as it was.
    const bool ok = writer.Write(data) && writer.Commit();
    if (!ok && error)
        *error = writer.ErrorString();
    return ok;
}

bool AtomicFileWriter::CopyFile(const QString &source, const QString &destination)
{
    return CopyFile(source, destination, {});
}

bool AtomicFileWriter::CopyFile(const QString &source, const QString &destination,
                                const std::function<bool(const QString &copy)> &accept)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    AtomicFileWriter writer(destination);
    writer.KeepAttributesOf(source);
    while (!in.atEnd()) {
        // Pieces of 64 KiB keep memory use flat: 150000 bytes go as 65536, 65536 and 18928. An
        // empty piece counts as failure only when the file reports an error.
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            return false;
        if (!writer.Write(chunk))
            return false;
    }
    // The copy is finished before accept sees it; a refusal drops the writer and its temporary
    // file.
    if (accept && !(writer.finishTemporary() && accept(writer.TemporaryPath())))
        return false;
    return writer.Commit();
}
