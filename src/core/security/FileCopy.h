#pragma once

#include <QString>

// Copies that never leave a half-written file where a good one was: the
// copy goes to a temporary file beside the destination, then takes its name.
class FileCopy
{
public:
    // Copies a file over the destination (keeping its modification time);
    // true on success.
    static bool Copy(const QString &source, const QString &destination);
};
