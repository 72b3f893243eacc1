#pragma once

#include <QString>

// A field of the home list's statement, as the column builder sees it.
struct ListField
{
    enum class Type { Integer, String, Memo, Date, Other };

    QString name;
    Type type = Type::String;
    int displayWidth = 0;
};
