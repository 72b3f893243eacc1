#pragma once

#include "core/services/ProcessService.h"

#include <QList>

// The test double: records what would be opened or run, runs nothing.
class RecordingProcessService : public ProcessService
{
public:
    struct Call
    {
        QString what; // "open", "run", "start" or "edit"
        QString program;
        QStringList arguments;
    };

    QString OpenDocument(const QString &path) override;
    int RunAndWait(const QString &program, const QStringList &arguments,
                   const QString &workingFolder) override;
    bool Start(const QString &program, const QStringList &arguments,
               const QString &workingFolder) override;
    QString OpenInTextEditor(const QString &path) override;

    QList<Call> calls;
    QString openFailure;   // returned by OpenDocument when set
    int exitCode = 0;      // returned by RunAndWait
    bool startResult = true;
};
