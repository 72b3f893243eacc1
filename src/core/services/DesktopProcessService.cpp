/*
 * Opens files and runs programs on the user's desktop through Qt. OpenInTextEditor first tries the
 * editor named in the environment by way of Start, then falls back to OpenDocument.
 */
#include "core/services/DesktopProcessService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

QString DesktopProcessService::OpenDocument(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("O arquivo especificado não foi encontrado.");
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return QStringLiteral("Não existe aplicação associada à esta extensão de arquivo.");
    return QString();
}

int DesktopProcessService::RunAndWait(const QString &program, const QStringList &arguments,
                                      const QString &workingFolder)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    // Keep the windows painted while the other program runs.
    QEventLoop loop;
    // A short program may already have ended inside waitForStarted, before this connection exists.
    // The state check skips the loop then, as no finished signal would come to end it.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // A crash also gives -1, the same value as a failed start.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool DesktopProcessService::Start(const QString &program, const QStringList &arguments,
                                  const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

QString DesktopProcessService::OpenInTextEditor(const QString &path)
{
    // EDITOR is read as the default, so it counts when VISUAL is not set.
    const QString editor = qEnvironmentVariable("VISUAL", qEnvironmentVariable("EDITOR"));
    if (!editor.isEmpty() && Start(editor, {path}, QFileInfo(path).absolutePath()))
        return QString();
    return OpenDocument(path);
}
