#pragma once

#include "core/settings/ProgramFolder.h"

#include <QString>

// The check the settings editor makes of a folder field when the user
// confirms it: an empty field is accepted (the folder is not used), a folder
// that exists is accepted, anything else is refused with the field's label
// and the path. A relative path is the program folder's, as it is read.
class ChecagemDePasta
{
public:
    // Empty when accepted; otherwise the message shown to the user.
    static QString Verifica(const QString &rotulo, const QString &texto, const ProgramFolder &pasta);
};
