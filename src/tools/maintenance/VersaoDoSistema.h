#pragma once

#include <QString>

// Versions are compared as the texts they are, character by character in
// code order ("3.13.1" is newer than "3.13.02"), a text that begins another
// being the older; not as numbers.
class VersaoDoSistema
{
public:
    static bool MaisNova(const QString &versao, const QString &queEsta);
};
