#pragma once

#include <QString>

// The lock a write of a settings file holds for its read-modify-write, so
// that two programs or stations writing different keys of one file never
// undo each other's work.
//
// The lock is the file "<file>.lck", created exclusively (O_CREAT|O_EXCL,
// which network mounts honour even where they refuse byte-range locks) and
// removed when the write is done; every writer takes it, so a station whose
// mount refuses byte-range locks is kept out by, and keeps out, every other.
// A writer that finds it waits and tries again. A lock file left by a writer
// that died is taken away:
// - at once when its holder is a process of this computer that is gone, or
//   when its holder had a byte-range lock on it and that lock is gone (the
//   kernel drops it with its process);
// - otherwise once it has stayed unchanged for the stale time, as watched
//   from here (the clocks of two stations need not agree).
// A lock that cannot be had, because the folder allows no new file or
// another writer keeps it past the wait, refuses the write with IniFileError.
class SettingsFileLock
{
public:
    struct Timing
    {
        int waitMs = 20000;  // longest wait for another writer
        int staleMs = 10000; // unchanged this long: a writer that died
        int retryMs = 5;     // pause between tries
        bool byteRange = true; // also hold a byte-range lock where the mount has them
    };

    explicit SettingsFileLock(const QString &settingsPath);
    SettingsFileLock(const QString &settingsPath, const Timing &timing);
    ~SettingsFileLock();
    SettingsFileLock(const SettingsFileLock &) = delete;
    SettingsFileLock &operator=(const SettingsFileLock &) = delete;

    static QString LockPath(const QString &settingsPath);

private:
    struct Watch;

    bool tryCreate();
    bool breakStale(Watch &watch) const;
    bool stale(int fd, Watch &watch) const;

    QString m_settingsPath;
    QString m_lockPath;
    Timing m_timing;
    int m_fd = -1;
};
