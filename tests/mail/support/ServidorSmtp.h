/*
 * Runs a Python SMTP server as a child process for as long as the object lives. The server and the
 * script that reads the messages are both given the path of one temporary folder, and Mensagens
 * turns that script's output, one JSON object a line, into an array.
 */
#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A real SMTP server on 127.0.0.1 for a test (servidor_smtp.py over
// aiosmtpd), stopped when the object goes; what it received is read back
// with Python's email package (le_mensagens.py).
class ServidorSmtp
{
public:
    explicit ServidorSmtp(const QStringList &opcoes = {})
    {
        m_processo.setProgram(QStringLiteral("/usr/bin/python3"));
        m_processo.setArguments(QStringList{script("servidor_smtp.py"), m_pasta.path()} + opcoes);
        m_processo.start();
        if (m_processo.waitForReadyRead(15000))
            m_porta = QString::fromLatin1(m_processo.readLine()).trimmed().toInt();
    }
    // Closing the channel gives the child end of file on its standard input. It is killed only if
    // still running 3 seconds later.
    ~ServidorSmtp()
    {
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(3000)) {
            m_processo.kill();
            m_processo.waitForFinished(3000);
        }
    }

    // Stays 0 when no port could be read from the server's first line within 15 seconds.
    int Porta() const { return m_porta; }

    // One object per message received, in arrival order.
    QJsonArray Mensagens() const
    {
        QProcess leitor;
        leitor.start(QStringLiteral("/usr/bin/python3"), {script("le_mensagens.py"), m_pasta.path()});
        leitor.waitForFinished(15000);
        QJsonArray mensagens;
        // Output that ends in a newline leaves an empty last piece after the split, which must not
        // become an empty message.
        for (const QByteArray &linha : leitor.readAllStandardOutput().split('\n')) {
            if (!linha.trimmed().isEmpty())
                mensagens.append(QJsonDocument::fromJson(linha).object());
        }
        return mensagens;
    }

    // A self-signed certificate for 127.0.0.1 made by openssl: the pair of files.
    static QStringList Certificado(const QString &pasta)
    {
        const QString chave = QDir(pasta).filePath(QStringLiteral("chave.pem"));
        const QString certificado = QDir(pasta).filePath(QStringLiteral("certificado.pem"));
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", certificado, "-days",
                       "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        openssl.waitForFinished(30000);
        return {certificado, chave};
    }

private:
    static QString script(const char *nome)
    {
        // Without the variable in the environment the path would begin at /tests.
        return qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + QStringLiteral("/tests/mail/support/")
               + QString::fromLatin1(nome);
    }

    QTemporaryDir m_pasta;
    QProcess m_processo;
    int m_porta = 0;
};
