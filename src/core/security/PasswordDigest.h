#pragma once

#include <QByteArray>
#include <QString>

// The one-way digest stored in Usuarios.Senha: Argon2id over the password,
// cut to the column's width. Its salt joins the installation's own salt
// (chosen at random at the first start, kept in the shared settings) and the
// user's login name, so that a digest carries neither to another user nor to
// another installation. Digests stored before carry one salt for every user
// (a setting with a built-in default); they are still accepted until the
// user's next password change, which stores the per-user form.
// Login, user creation and password change all go through it, with the same
// case rule, so that a password stored by one is accepted by the other.
class PasswordDigest
{
public:
    static constexpr int kWidth = 10; // Usuarios.Senha is Text(10)
    static const QString kDefaultSalt;
    // The first character of the per-user form; the former form never has it.
    static constexpr char kMarca = '$';

    // formerSalt: the installation-wide salt of the digests stored before;
    // installationSalt: the installation's own salt, empty where the station
    // has none yet (new digests then keep the former form).
    explicit PasswordDigest(const QString &formerSalt = kDefaultSalt,
                            const QString &installationSalt = QString());

    // What counts of a typed password or login name: blanks around it do
    // not, and the login fields turn what is typed into lower case.
    static QString Normalize(const QString &typed);
    // A new installation salt, random, as text for the settings file.
    static QString NewInstallationSalt();
    static bool IsFormerForm(const QString &stored);

    // The stored form of the user's typed password; throws std::runtime_error
    // when the digest cannot be computed (out of memory).
    QString Digest(const QString &userName, const QString &typed) const;
    // Whether the typed password gives the user's stored digest, in either form.
    bool Matches(const QString &stored, const QString &userName, const QString &typed) const;

private:
    QString formerDigest(const QString &typed) const;
    QString userDigest(const QString &userName, const QString &typed) const;

    QByteArray m_formerSalt;
    QByteArray m_installationSalt;
};
