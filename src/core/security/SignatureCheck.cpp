#include "core/security/SignatureCheck.h"

#include <QByteArray>
#include <QFile>

#include <sodium.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

bool SignatureCheck::Verify(const QString &filePath, const QString &signaturePath,
                            const QString &publicKeyBase64)
{
    if (sodium_init() < 0)
        return false;
    const QByteArray key = QByteArray::fromBase64(publicKeyBase64.trimmed().toLatin1());
    const QByteArray signature = QByteArray::fromBase64(readAll(signaturePath).trimmed());
    if (key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES)
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(content.constData()),
               static_cast<unsigned long long>(content.size()),
               reinterpret_cast<const unsigned char *>(key.constData()))
           == 0;
}
