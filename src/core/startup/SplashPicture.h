#pragma once

#include <QString>

// Which picture the splash window shows: the partner hymnal's once the
// church has imported it (a flag of the shared settings file), else the
// standard one.
class SplashPicture
{
public:
    enum Kind { Standard, PartnerHymnal };

    // Reads the local settings file of the program folder to find the shared
    // one: beside it on the principal station ("P"), in the principal
    // station's folder on a secondary station ("S"), none otherwise.
    static Kind Choose(const QString &programFolder);
};
