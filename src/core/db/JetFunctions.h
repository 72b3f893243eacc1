#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <atomic>

struct sqlite3;

// Jet's functions, our text collation and a LIKE with Jet's rules, registered
// on a SQLite connection. Jet functions are called as jet_<name> in the
// translated SQL (so none of them can clash with a built-in of SQLite).
namespace JetFunctions {

// A function that works long looks at `stop` as it goes (the connection's
// stop request) and fails as interrupted once it is set.
void registerAll(sqlite3 *db, const std::atomic<bool> *stop = nullptr);
// True when the name is one of Jet's functions we carry (Left, Year, Nz ...).
bool isJetFunction(const QString &name);
// The name the translated SQL calls: jet_ and the name in lower case.
QString sqliteName(const QString &jetName);

// The text comparison of every text column: case-insensitive, accent-sensitive,
// in Portuguese order ("JOÃO" equals "joão", "coro" differs from "côro").
int compareText(const QString &a, const QString &b);
// Jet's LIKE with the ANSI wildcards % and _, [list] and [!list], without
// regard to case (Unicode rules) but with regard to accents.
// It takes at most pattern times text steps.
bool like(const QString &value, const QString &pattern, QChar escape = QChar(),
          const std::atomic<bool> *stop = nullptr);
// The pattern, for a LIKE with ESCAPE '\', of the texts that begin with
// `text`: what a user typed is a plain beginning, its "%", "_", "[" and "\"
// are letters, never wildcards.
QString likeBeginning(const QString &text);

// The errors our functions raise are written for the user already; SQLite
// passes them on with a mark in front. The message without the mark, or an
// empty text when SQLite's message is not one of ours.
QString ownErrorMessage(const QString &sqliteMessage);

} // namespace JetFunctions
