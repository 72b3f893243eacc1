#pragma once

#include <QString>

// The version this program is: the application title shows it, and the
// settings files record it as the version last run.
class QuorvelleVersion
{
public:
    static QString Text() { return QStringLiteral("3.13.02"); }
    static QString ApplicationTitle() { return QStringLiteral("QUORVELLE ") + Text(); }
};
