#pragma once

#include <QString>

// Ed25519 signatures of programs that another folder hands over: a file is
// trusted only when its detached signature (base64 text in "<file>.sig"
// style files) checks out against a public key (base64) from the settings.
class SignatureCheck
{
public:
    static bool Verify(const QString &filePath, const QString &signaturePath,
                       const QString &publicKeyBase64);
};
