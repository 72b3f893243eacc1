#pragma once

// One key of a settings file, with the default its main reader assumes when
// the key is missing. Names are ASCII; defaults are UTF-8.

struct TextKey
{
    const char *section;
    const char *key;
    const char *def;
};

struct IntKey
{
    const char *section;
    const char *key;
    int def;
};

struct BoolKey
{
    const char *section;
    const char *key;
    bool def;
};

// A file or folder whose default lies under the program folder.
struct PathKey
{
    const char *section;
    const char *key;
    const char *underProgramFolder;
};

// A date; its default (usually today) is given by the reader.
struct DateKey
{
    const char *section;
    const char *key;
};

// A date-time whose default is midnight of the given day.
struct DateTimeKey
{
    const char *section;
    const char *key;
    int year;
    int month;
    int day;
};
