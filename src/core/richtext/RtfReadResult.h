#pragma once

#include <QString>

// What reading a formatted (RTF) text gave. The document holds every piece
// of text that could be read, also when the status is not Read; the message
// says in the user's words what was wrong.
struct RtfReadResult
{
    enum class Status {
        Read,       // the whole text was read
        Incomplete, // the text ends before its groups are closed (a cut file)
        TooDeep,    // groups nested past the limit: read up to there
        NotRtf,     // the data does not begin as a formatted text does
    };

    Status status = Status::Read;
    QString message;

    bool Ok() const { return status == Status::Read; }
};
