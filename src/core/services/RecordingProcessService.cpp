/*
 * Notes each request in calls, in order, and returns the answer preset in the public fields.
 * Opening a document and opening the text editor share openFailure, and the working folder is not
 * recorded for run or start.
 */
#include "core/services/RecordingProcessService.h"

QString RecordingProcessService::OpenDocument(const QString &path)
{
    calls.append({QStringLiteral("open"), path, {}});
    return openFailure;
}

int RecordingProcessService::RunAndWait(const QString &program, const QStringList &arguments,
                                        const QString &)
{
    calls.append({QStringLiteral("run"), program, arguments});
    return exitCode;
}

bool RecordingProcessService::Start(const QString &program, const QStringList &arguments,
                                    const QString &)
{
    calls.append({QStringLiteral("start"), program, arguments});
    return startResult;
}

QString RecordingProcessService::OpenInTextEditor(const QString &path)
{
    calls.append({QStringLiteral("edit"), path, {}});
    return openFailure;
}
