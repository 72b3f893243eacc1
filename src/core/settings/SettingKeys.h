#pragma once

#include <variant>

// One key of a settings file, with the default its readers assume when the
// key is missing. Names are ASCII; defaults are UTF-8.
//
// Every program of the system reads the settings files: the main program,
// the two settings editors and the maintenance programs. Where a reader's
// default differs from the main program's, the key names that reader and its
// default; a file opened for a reader (SettingsFile) reads with its defaults.
enum class SettingsReader
{
    Main, // the main program Quorvelle
    Locsetter,
    Gensetter,
    Upfetcher,
    Restorix,
    Launchpick,
};

// A reader whose default differs from the main program's. Main stands for
// "none" in the unused places.
template <typename T> struct ReaderDefault
{
    SettingsReader reader = SettingsReader::Main;
    T value{};
};

template <typename T, int N> constexpr T defaultFor(const ReaderDefault<T> (&others)[N], T main, SettingsReader reader)
{
    for (const ReaderDefault<T> &other : others)
        if (other.reader == reader && reader != SettingsReader::Main)
            return other.value;
    return main;
}

struct TextKey
{
    const char *section;
    const char *key;
    const char *def;
    ReaderDefault<const char *> others[2]{};

    constexpr const char *Default(SettingsReader reader) const { return defaultFor(others, def, reader); }
};

struct IntKey
{
    const char *section;
    const char *key;
    int def;
    ReaderDefault<int> others[2]{};

    constexpr int Default(SettingsReader reader) const { return defaultFor(others, def, reader); }
};

struct BoolKey
{
    const char *section;
    const char *key;
    bool def;
    ReaderDefault<bool> others[2]{};

    constexpr bool Default(SettingsReader reader) const { return defaultFor(others, def, reader); }
};

// A file or folder whose default lies under the program folder. Every reader
// assumes the same place: the installation's own folder.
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

// How a key's value is written in the file.
enum class ValueForm
{
    Text,
    MultiLineText, // lines joined, each followed by "<QL>"
    Integer,
    Boolean,       // "1" / "0"; any other integer reads as true
    Colour,        // integer: 0x00BBGGRR, or a system colour (high bit set, negative)
    Folder,
    File,
    Date,
    DateTime,
};

// One row of a file's table of keys.
struct KeyEntry
{
    std::variant<const TextKey *, const IntKey *, const BoolKey *, const PathKey *, const DateKey *,
                 const DateTimeKey *>
        key;
    ValueForm form;

    constexpr const char *section() const
    {
        return std::visit([](auto *k) { return k->section; }, key);
    }
    constexpr const char *name() const
    {
        return std::visit([](auto *k) { return k->key; }, key);
    }
};

// The six keys of a section that holds one font.
struct FontKeys
{
    TextKey Nome;
    IntKey Tamanho;
    IntKey Cor;
    BoolKey Negrito;
    BoolKey Italico;
    BoolKey Sublinhado;
};

constexpr FontKeys fontKeys(const char *section, int tamanho)
{
    return FontKeys{TextKey{section, "Nome", "Tahoma"}, IntKey{section, "Tamanho", tamanho}, IntKey{section, "Cor", 0},
                    BoolKey{section, "Negrito", true}, BoolKey{section, "Italico", false},
                    BoolKey{section, "Sublinhado", false}};
}
