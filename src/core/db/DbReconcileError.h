#pragma once

#include "core/db/DbError.h"

// The row a dataset was writing back had been changed or deleted by another
// station since it was read: the caller tells the user and reads again.
class DbReconcileError : public DbError
{
public:
    static constexpr int kCode = -1001;

    // "Pessoa alterada ou excluída por outro usuário!" for a feminine noun.
    DbReconcileError(const QString &noun, bool feminine)
        : DbError(noun + (feminine ? QStringLiteral(" alterada ou excluída por outro usuário!")
                                   : QStringLiteral(" alterado ou excluído por outro usuário!")),
                  kCode) {}
};
