/*
 * Turns a typed password into the short text stored for a user and checks typed passwords against
 * it. Digest and Matches both end in derive, which normalizes the password, runs Argon2id with a
 * fixed-size salt and cuts the base64 text to the asked width. The first character of a stored
 * value tells Matches which of the two forms to recompute. The constructor starts libsodium before
 * a digest can be made; NewInstallationSalt is static and so starts it itself.
 */
#include "core/security/PasswordDigest.h"

#include "core/settings/SharedSettings.h"

#include <sodium.h>

#include <stdexcept>

const QString PasswordDigest::kDefaultSalt = QString::fromUtf8(SharedKeys::SalSenhas.def);

namespace {

// Argon2id wants a salt of a fixed size: the salt's text is hashed to it.
QByteArray saltOf(const QByteArray &text)
{
    QByteArray salt(crypto_pwhash_SALTBYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(salt.data()), size_t(salt.size()),
                       reinterpret_cast<const unsigned char *>(text.constData()), size_t(text.size()),
                       nullptr, 0);
    return salt;
}

QString base64(const unsigned char *bytes, size_t size)
{
    // The length macro counts the closing zero byte, where fromLatin1 stops: 16 bytes give 22
    // characters in a buffer of 23.
    QByteArray encoded(int(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_URLSAFE_NO_PADDING)), '\0');
    sodium_bin2base64(encoded.data(), size_t(encoded.size()), bytes, size,
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return QString::fromLatin1(encoded.constData());
}

// The cost limits, key size and algorithm all shape the result, so changing one of them makes the
// digests already stored stop matching.
QString derive(const QString &typed, const QByteArray &salt, int width)
{
    const QByteArray password = PasswordDigest::Normalize(typed).toUtf8();
    unsigned char key[16];
    if (crypto_pwhash(key, sizeof key, password.constData(), size_t(password.size()),
                      reinterpret_cast<const unsigned char *>(salt.constData()),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Não foi possível calcular o resumo da senha (memória insuficiente).");
    return base64(key, sizeof key).left(width);
}

} // namespace

PasswordDigest::PasswordDigest(const QString &formerSalt, const QString &installationSalt)
    : m_installationSalt(installationSalt.toUtf8())
{
    // An already started library gives 1, so only a negative value is a failure. This comes before
    // saltOf, which hashes through the library.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium não pôde ser iniciada.");
    m_formerSalt = saltOf(formerSalt.toUtf8());
}

QString PasswordDigest::Normalize(const QString &typed)
{
    return typed.trimmed().toLower();
}

QString PasswordDigest::NewInstallationSalt()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium não pôde ser iniciada.");
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    return base64(bytes, sizeof bytes);
}

bool PasswordDigest::IsFormerForm(const QString &stored)
{
    return !stored.startsWith(QLatin1Char(kMarca));
}

QString PasswordDigest::formerDigest(const QString &typed) const
{
    return derive(typed, m_formerSalt, kWidth);
}

// The login name joins the installation's salt after a separator no name
// holds, so that no two pairs of salt and name give the same text.
QString PasswordDigest::userDigest(const QString &userName, const QString &typed) const
{
    const QByteArray salt = saltOf(m_installationSalt + '\0' + Normalize(userName).toUtf8());
    // The mark takes one character of the column, leaving nine for the derived text: 1 + 9 =
    // kWidth.
    return QLatin1Char(kMarca) + derive(typed, salt, kWidth - 1);
}

QString PasswordDigest::Digest(const QString &userName, const QString &typed) const
{
    return m_installationSalt.isEmpty() ? formerDigest(typed) : userDigest(userName, typed);
}

bool PasswordDigest::Matches(const QString &stored, const QString &userName, const QString &typed) const
{
    if (stored.isEmpty())
        return false;
    if (IsFormerForm(stored))
        return stored == formerDigest(typed);
    // Without an installation salt the per-user form cannot be recomputed, so a marked digest is
    // refused.
    return !m_installationSalt.isEmpty() && stored == userDigest(userName, typed);
}
