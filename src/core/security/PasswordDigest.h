#pragma once

#include <QString>

// The one-way digest stored in Usuarios.Senha: Argon2id over the password
// with a fixed salt (an installation setting), cut to the column's width.
// Login, user creation and password change all go through it, with the same
// case rule, so that a password stored by one is accepted by the other.
class PasswordDigest
{
public:
    static constexpr int kWidth = 10; // Usuarios.Senha is Text(10)
    static const QString kDefaultSalt;

    explicit PasswordDigest(const QString &salt = kDefaultSalt);

    // What counts of a typed password: blanks around it do not, and the
    // login fields turn what is typed into lower case.
    static QString Normalize(const QString &typed);
    // The stored form of a typed password; throws std::runtime_error when
    // the digest cannot be computed (out of memory).
    QString Digest(const QString &typed) const;
    // Whether the typed password gives the stored digest.
    bool Matches(const QString &stored, const QString &typed) const;

private:
    QByteArray m_salt;
};
