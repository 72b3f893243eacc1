#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

// Keys and signatures made by the real minisign tool, as a release manager
// makes them: what the program checks is what the standard tool writes.
class Minisign
{
public:
    // A new key pair without a password in folder; the public key's text.
    explicit Minisign(const QString &folder, const QString &name = QStringLiteral("chave"))
        : m_public(QDir(folder).filePath(name + QStringLiteral(".pub"))),
          m_secret(QDir(folder).filePath(name + QStringLiteral(".key")))
    {
        m_ok = executa({QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), m_public,
                        QStringLiteral("-s"), m_secret});
    }

    bool ok() const { return m_ok; }
    const QString &PublicKeyPath() const { return m_public; }
    QString PublicKey() const
    {
        QFile file(m_public);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // "<file>.minisig" beside the file: of its BLAKE2b digest (minisign's
    // default) or, legacy, of the file itself.
    bool Sign(const QString &file, bool legacy = false) const
    {
        QFile::remove(file + QStringLiteral(".minisig"));
        QStringList arguments{QStringLiteral("-S"), QStringLiteral("-s"), m_secret, QStringLiteral("-m"), file};
        if (legacy)
            arguments << QStringLiteral("-l");
        return executa(arguments);
    }

private:
    static bool executa(const QStringList &arguments)
    {
        QProcess minisign;
        minisign.start(QStringLiteral("minisign"), arguments);
        minisign.closeWriteChannel();
        return minisign.waitForFinished(30000) && minisign.exitStatus() == QProcess::NormalExit
               && minisign.exitCode() == 0;
    }

    QString m_public;
    QString m_secret;
    bool m_ok = false;
};
