#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real HTTPS server on 127.0.0.1 for the update tests: Python's
// http.server over ssl, serving a folder, with a self-signed certificate
// made by openssl that the program is given as its CA. Stopped with the object.
class ServidorHttps
{
public:
    // script: servidor_https.py of the tests' common folder.
    ServidorHttps(const QString &script, const QStringList &extras = {})
    {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"),
                                 {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                  QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                  QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                  QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                                  QStringLiteral("-keyout"), chave(), QStringLiteral("-out"), Certificado()});
        m_ok = openssl.waitForFinished(30000) && openssl.exitCode() == 0;
        QDir().mkpath(Pasta());
        if (!m_ok)
            return;
        m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processo.start(QStringLiteral("/usr/bin/python3"),
                         QStringList{script, Pasta(), Certificado(), chave()} + extras);
        m_ok = m_processo.waitForReadyRead(20000);
        m_porta = m_ok ? m_processo.readLine().trimmed().toInt() : 0;
        m_ok = m_porta > 0;
    }

    ~ServidorHttps()
    {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }

    bool ok() const { return m_ok; }
    // What the server serves: Pasta()/downloads/x is Url()/downloads/x.
    QString Pasta() const { return m_dir.filePath(QStringLiteral("site")); }
    QString Url() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_porta); }
    QString Certificado() const { return m_dir.filePath(QStringLiteral("certificado.pem")); }

private:
    QString chave() const { return m_dir.filePath(QStringLiteral("chave.pem")); }

    QTemporaryDir m_dir;
    QProcess m_processo;
    int m_porta = 0;
    bool m_ok = false;
};
