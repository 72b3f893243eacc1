#pragma once

#include <QString>

// Ed25519 signatures of the programs and packages that another folder or the
// download server hands over, in the format of the standard minisign tool:
// a release is signed with "minisign -S" by whoever holds the private key,
// and a station checks it in process against the public key of its
// settings. A file is trusted only when its signature file ("<file>.minisig")
// was made by that key over these very bytes, and its trusted comment too.
class SignatureCheck
{
public:
    // publicKey: the key's base64 line ("RWQ...") or the whole ".pub" file.
    static bool Verify(const QString &filePath, const QString &signaturePath, const QString &publicKey);
    static QString SignaturePath(const QString &filePath) { return filePath + QStringLiteral(".minisig"); }

    // The public key releases are checked against: the local setting
    // [Atualizacoes] ChavePublica, or when it is empty the key file shipped in
    // the program folder.
    static QString ChavePublica(const QString &localIniPath, const QString &programFolder);
    static QString ArquivoDaChave() { return QStringLiteral("Atualizacoes.pub"); }
};
