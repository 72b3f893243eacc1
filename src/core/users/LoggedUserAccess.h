#pragma once

#include <QDateTime>
#include <QString>

// What the security administration needs of the logged user and of the
// security services: who is acting (for the stamps), whether he may run a
// process (the check shows its own refusal), the server time, the password
// digest, and a way to reload his own rights after grants change.
class LoggedUserAccess
{
public:
    virtual ~LoggedUserAccess() = default;

    virtual QString UserNameLogado() const = 0;
    virtual int CodigoUsuarioLogado() const = 0;
    // Shows the refusal message itself and returns false when not granted.
    virtual bool PodeAcessarProcesso(const QString &processo) = 0;
    // Reads the logged user's permission set again, so changed grants hold at once.
    virtual void RecarregaPermissoes() = 0;
    virtual QDateTime DataHoraSistema() const = 0;
    // The stored digest of a password (already cut to the column's width).
    virtual QString DigestSenha(const QString &senha) const = 0;
};
