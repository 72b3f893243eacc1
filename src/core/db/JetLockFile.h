#pragma once

#include <QString>
#include <QVector>

// The lock file beside the database, as Jet keeps its ".ldb": one 64-byte
// entry a station that has the database open (its host name and user), each
// held by a file lock for as long as the station has it open. The kernel
// drops the lock of a process that dies, so a leftover entry of a dead
// station is recognised as stale and never counts as a holder.
class JetLockFile
{
public:
    struct Holder
    {
        QString host;
        QString user;
        int slot = -1;
    };

    explicit JetLockFile(const QString &databasePath);
    ~JetLockFile();
    JetLockFile(const JetLockFile &) = delete;
    JetLockFile &operator=(const JetLockFile &) = delete;

    // "Quorvelle.mdb" -> "Quorvelle.ldb" in the same folder.
    static QString LockPath(const QString &databasePath);

    // Takes an entry for this station; false when the folder does not allow it.
    bool Acquire(const QString &host, const QString &user);
    // Gives the entry back; the last station out removes the file.
    void Release();
    bool Held() const { return m_slot >= 0; }

    // The stations that hold the database now (this one included when it does).
    QVector<Holder> Holders() const;
    // True when a station other than this one holds the database.
    bool HeldElsewhere() const;
    // Writes the live holders, one "host<TAB>user" line each, to copyPath
    // (through a temporary file renamed into place).
    bool WriteHoldersCopy(const QString &copyPath) const;

private:
    QString m_path;
    int m_fd = -1;
    int m_slot = -1;
};
