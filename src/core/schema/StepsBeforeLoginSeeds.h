#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The rows that the steps before the login write: the catalogues step 20
// creates, its permission catalogue and its functions. Names are kept as the
// stations have always stored them, misspellings included.
class StepsBeforeLoginSeeds
{
public:
    struct Permission
    {
        int code;
        const char *name;
        const char *aPartirDe;  // "E" for a permission granted from a team; nullptr otherwise
        const char *habilitada;
    };

    struct Function
    {
        const char *name;
        int kind;
    };

    // A kind of function of the first database and the name step 20 gives it.
    struct Kind
    {
        int code;
        const char *oldName;
        const char *name;
        const char *musical;
    };

    // The INSERT statements of the rows a catalogue gets right after step 20
    // creates it; empty for a table without rows.
    static QStringList CatalogueRows(const QString &table);
    static QStringList PermissionRows();
    static std::span<const Function> Functions();
    static std::span<const Kind> Kinds();
    // Kinds 21 to 25, which step 20 inserts.
    static QStringList NewKindRows();
};
