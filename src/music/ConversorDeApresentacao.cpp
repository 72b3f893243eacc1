/*
 * Runs soffice as a child process under a time limit and reports the result by signal. Converte
 * starts the timer and the process; terminou checks the exit and the PDF, while falha handles the
 * failures, including a missing program.
 */
#include "music/ConversorDeApresentacao.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
// In milliseconds: two minutes.
constexpr int kLimitePadrao = 120000;
} // namespace

ConversorDeApresentacao::ConversorDeApresentacao(QObject *parent)
    : QObject(parent), m_programa(QStandardPaths::findExecutable(QStringLiteral("soffice")))
{
    m_limite.setSingleShot(true);
    m_limite.setInterval(kLimitePadrao);
    connect(&m_limite, &QTimer::timeout, this, [this] {
        m_processo.disconnect(this);
        m_processo.kill();
        m_processo.waitForFinished(5000);
        falha(QStringLiteral("a conversão demorou demais e foi interrompida."));
    });
    connect(&m_processo, &QProcess::finished, this, &ConversorDeApresentacao::terminou);
    // A program that fails to start never emits finished, so it is reported here. A crash does
    // emit finished and is left to terminou.
    connect(&m_processo, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart)
            falha(QStringLiteral("o LibreOffice (soffice) não pôde ser executado."));
    });
}

// The signals are cut before the kill, so that terminou does not run on an object being destroyed.
ConversorDeApresentacao::~ConversorDeApresentacao()
{
    if (Convertendo()) {
        m_processo.disconnect(this);
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

void ConversorDeApresentacao::Converte(const QString &apresentacao, const QString &pasta)
{
    if (m_programa.isEmpty()) {
        falha(QStringLiteral("o LibreOffice (soffice), que converte as apresentações, não está instalado."));
        return;
    }
    m_pdf = QDir(pasta).filePath(QFileInfo(apresentacao).completeBaseName() + QStringLiteral(".pdf"));
    // A PDF left from an earlier run would otherwise pass the size check in terminou.
    QFile::remove(m_pdf);
    const QString perfil = QUrl::fromLocalFile(QDir(pasta).filePath(QStringLiteral("perfil-soffice"))).toString();
    m_limite.start();
    m_processo.start(m_programa, {QStringLiteral("-env:UserInstallation=") + perfil, QStringLiteral("--headless"),
                                  QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), pasta, apresentacao});
}

// Exit code 0 alone is not enough: the PDF must also exist and hold data. A missing file has size
// 0 and so counts as a failure.
void ConversorDeApresentacao::terminou(int codigo, QProcess::ExitStatus status)
{
    m_limite.stop();
    if (status == QProcess::NormalExit && codigo == 0 && QFileInfo(m_pdf).size() > 0)
        emit Pronto(m_pdf);
    else
        falha(QStringLiteral("o LibreOffice não conseguiu ler o arquivo."));
}

void ConversorDeApresentacao::falha(const QString &motivo)
{
    m_limite.stop();
    emit Falhou(QStringLiteral("Não foi possível mostrar a apresentação: ") + motivo);
}
