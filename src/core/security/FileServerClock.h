#pragma once

#include <QDateTime>
#include <QString>

// The time of the computer that holds a folder, read from the modification
// time of a file written there. Nothing here sets the computer's clock.
class FileServerClock
{
public:
    virtual ~FileServerClock() = default;
    // Whether the folder lies on another computer (a mounted network share).
    virtual bool IsNetworkFolder(const QString &folder) const;
    // The server's current time; invalid when no file could be written.
    virtual QDateTime ServerNow(const QString &folder) const;
};
