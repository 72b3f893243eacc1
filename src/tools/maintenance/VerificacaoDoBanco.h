#pragma once

#include <QString>

// Whether a file is a sound copy of the church's database: it opens as an
// SQLite database, holds the people table and passes SQLite's own
// integrity check (with the collations and functions its indexes use).
class VerificacaoDoBanco
{
public:
    // Empty when the copy is sound; otherwise why it is not, in the user's words.
    static QString Problema(const QString &caminho);
};
