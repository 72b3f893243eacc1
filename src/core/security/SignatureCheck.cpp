/*
 * Checks a file against a detached minisign signature and finds the public key to check it with.
 * Verify parses the key and the signature file, compares their key ids, builds the message the
 * signature covers, then verifies two signatures: one over the file, one over that signature
 * joined with its trusted comment. The steps form one && chain, so the first failure ends the
 * check with false and later steps only see filled structures. The caller is not told which step
 * failed.
 */
#include "core/security/SignatureCheck.h"

#include "core/settings/LocalSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <sodium.h>

namespace {

constexpr int kKeyIdBytes = 8;
const QByteArray kTrustedPrefix = "trusted comment: ";

struct PublicKey
{
    QByteArray keyId;
    QByteArray key;
};

struct Signature
{
    bool prehashed = false;
    QByteArray keyId;
    QByteArray signature;
    QByteArray trustedComment;
    QByteArray globalSignature;
};

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// "Ed", the key id and the key, from the base64 line of a ".pub" file (or the line alone).
bool parseKey(const QString &text, PublicKey &key)
{
    // Each line is tried alone and goes on only when it decodes to 42 bytes: 2 of algorithm, 8 of
    // key id, 32 of key. A lone base64 line and a whole key file thus take the same path.
    for (const QByteArray &line : text.toLatin1().split('\n')) {
        const QByteArray decoded = QByteArray::fromBase64(line.trimmed());
        if (line.trimmed().startsWith("untrusted comment:") || decoded.size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES)
            continue;
        if (!decoded.startsWith("Ed"))
            return false;
        key.keyId = decoded.mid(2, kKeyIdBytes);
        key.key = decoded.mid(2 + kKeyIdBytes);
        return true;
    }
    return false;
}

// The four lines of a ".minisig" file: untrusted comment, signature,
// trusted comment, global signature over the signature and that comment.
bool parseSignature(const QByteArray &text, Signature &signature)
{
    QList<QByteArray> lines = text.split('\n');
    // Files with Windows line ends parse too. The trusted comment in particular must equal the
    // signed bytes, and a trailing '\r' would break the global signature.
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Lines past the fourth are ignored, such as the empty one that split gives after a final line
    // break.
    if (lines.size() < 4 || !lines.at(0).startsWith("untrusted comment:") || !lines.at(2).startsWith(kTrustedPrefix))
        return false;
    const QByteArray decoded = QByteArray::fromBase64(lines.at(1).trimmed());
    const QByteArray global = QByteArray::fromBase64(lines.at(3).trimmed());
    // The second line holds 2 + 8 + 64 = 74 bytes, the fourth a bare signature of 64.
    if (decoded.size() != 2 + kKeyIdBytes + crypto_sign_BYTES || global.size() != crypto_sign_BYTES)
        return false;
    const QByteArray algorithm = decoded.left(2);
    if (algorithm != "Ed" && algorithm != "ED")
        return false;
    // "ED" signs the file's digest and "Ed" its bytes, so this choice decides what signedMessage
    // must build.
    signature.prehashed = algorithm == "ED";
    signature.keyId = decoded.mid(2, kKeyIdBytes);
    signature.signature = decoded.mid(2 + kKeyIdBytes);
    signature.trustedComment = lines.at(2).mid(kTrustedPrefix.size());
    signature.globalSignature = global;
    return true;
}

// What the signature covers: the file's BLAKE2b-512 digest (prehashed, the
// default of minisign) or its whole content; read in blocks either way.
bool signedMessage(const QString &filePath, bool prehashed, QByteArray &message)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (!prehashed) {
        message = file.readAll();
        return file.error() == QFile::NoError;
    }
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    while (!file.atEnd()) {
        // Blocks of 1 MiB (1 << 20 bytes) keep a large file from being held whole in memory. An
        // empty block is a failure only when the file reports an error.
        const QByteArray block = file.read(1 << 20);
        if (block.isEmpty() && file.error() != QFile::NoError)
            return false;
        crypto_generichash_update(&state, bytes(block), static_cast<unsigned long long>(block.size()));
    }
    message.resize(crypto_generichash_BYTES_MAX);
    crypto_generichash_final(&state, reinterpret_cast<unsigned char *>(message.data()), crypto_generichash_BYTES_MAX);
    return true;
}

bool verified(const QByteArray &signature, const QByteArray &message, const QByteArray &key)
{
    return crypto_sign_verify_detached(bytes(signature), bytes(message),
                                       static_cast<unsigned long long>(message.size()), bytes(key))
           == 0;
}

// Gives an empty array for a file of 64 KiB or more or one that does not open; parseSignature then
// refuses it for having fewer than four lines.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.size() < 64 * 1024 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool SignatureCheck::Verify(const QString &filePath, const QString &signaturePath, const QString &publicKey)
{
    if (sodium_init() < 0)
        return false;
    PublicKey key;
    Signature signature;
    QByteArray message;
    // Comparing the key ids before signedMessage spares reading the whole file when another key
    // made the signature.
    return parseKey(publicKey, key) && parseSignature(readAll(signaturePath), signature)
           && signature.keyId == key.keyId && signedMessage(filePath, signature.prehashed, message)
           && verified(signature.signature, message, key.key)
           && verified(signature.globalSignature, signature.signature + signature.trustedComment, key.key);
}

QString SignatureCheck::ChavePublica(const QString &localIniPath, const QString &programFolder)
{
    // A setting that is not blank wins over the key file. With neither, the result is empty and
    // Verify answers false for it.
    const QString setting = LocalSettings(localIniPath, ProgramFolder(programFolder)).Read(LocalKeys::ChavePublica);
    if (!setting.trimmed().isEmpty())
        return setting;
    QFile file(QDir(programFolder).filePath(ArquivoDaChave()));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(4096)) : QString();
}
