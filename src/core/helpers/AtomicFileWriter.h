#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

// Writes a file so that a crash, a full disk or a killed program never
// leaves half of it where a good one was: everything goes to a temporary
// file beside the target (same folder, so the rename stays on one file
// system), which is flushed to disk and only then takes the target's name.
// Until Commit the target is untouched; a writer dropped without Commit
// removes its temporary file.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    const QString &Target() const { return m_target; }
    // The temporary file, for writers that open it by name themselves (the
    // database's online copy, a new database); empty when it could not be made.
    const QString &TemporaryPath() const { return m_temporary; }
    bool Write(const QByteArray &data);
    // The copy takes the permissions and the modification time of this file
    // (by default it keeps the target's permissions, or the usual ones for a
    // new file).
    void KeepAttributesOf(const QString &source);
    // Flushes the temporary file and renames it over the target; false, with
    // the target as it was, when anything failed.
    bool Commit();
    // Why the last step failed, in the user's words, for the caller's message.
    const QString &ErrorString() const { return m_error; }
    // A system error number (errno) in the user's words ("não há espaço em
    // disco."): the system's own texts are English.
    static QString SystemErrorText(int errorNumber);

    static bool WriteFile(const QString &target, const QByteArray &data, QString *error = nullptr);
    // Copies a file over the destination, keeping its permissions and
    // modification time; true on success.
    static bool CopyFile(const QString &source, const QString &destination);
    // The same, the destination replaced only when accept says yes to the
    // finished copy (by its temporary path): what is checked is what stays,
    // even if the source changes meanwhile.
    static bool CopyFile(const QString &source, const QString &destination,
                         const std::function<bool(const QString &copy)> &accept);

private:
    bool fail(const QString &reason);
    bool finishTemporary();

    QString m_target;
    QString m_temporary;
    QString m_error;
    int m_fd = -1;
    bool m_committed = false;
    std::optional<mode_t> m_mode;
    std::optional<struct timespec> m_modified;
};
