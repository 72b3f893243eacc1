#include "core/security/PasswordDigest.h"

#include <sodium.h>

#include <stdexcept>

const QString PasswordDigest::kDefaultSalt = QStringLiteral("Quorvelle/Usuarios.Senha/2026");

PasswordDigest::PasswordDigest(const QString &salt)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium não pôde ser iniciada.");
    // Argon2id wants a salt of a fixed size: the setting's text is hashed to it.
    const QByteArray text = salt.toUtf8();
    m_salt.resize(crypto_pwhash_SALTBYTES);
    crypto_generichash(reinterpret_cast<unsigned char *>(m_salt.data()), size_t(m_salt.size()),
                       reinterpret_cast<const unsigned char *>(text.constData()),
                       size_t(text.size()), nullptr, 0);
}

QString PasswordDigest::Normalize(const QString &typed)
{
    return typed.trimmed().toLower();
}

QString PasswordDigest::Digest(const QString &typed) const
{
    const QByteArray password = Normalize(typed).toUtf8();
    unsigned char key[16];
    if (crypto_pwhash(key, sizeof key, password.constData(), size_t(password.size()),
                      reinterpret_cast<const unsigned char *>(m_salt.constData()),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Não foi possível calcular o resumo da senha (memória insuficiente).");
    char encoded[sodium_base64_ENCODED_LEN(sizeof key, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(encoded, sizeof encoded, key, sizeof key,
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return QString::fromLatin1(encoded).left(kWidth);
}

bool PasswordDigest::Matches(const QString &stored, const QString &typed) const
{
    return !stored.isEmpty() && stored == Digest(typed);
}
