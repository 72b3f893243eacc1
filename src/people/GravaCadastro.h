#pragma once

#include <QVariantMap>

class JetConnection;
class MessageService;

// The insert-or-update the small record tables share: a record without a code
// is inserted, one with a code is updated and must still be there.
class GravaCadastro
{
public:
    // The saved record's code; 0 (after telling the user) when the record was
    // changed or deleted meanwhile or the database refused it.
    static int Grava(JetConnection &db, MessageService &messages, int codigo, QVariantMap valores, const QString &insere,
                     const QString &altera);
};
