#pragma once

#include <QString>
#include <QStringList>

// Opening files with their associated program and running other programs.
class ProcessService
{
public:
    virtual ~ProcessService() = default;

    // Opens a document or folder with the desktop's associated program.
    // Returns an empty text on success, otherwise the Portuguese reason.
    virtual QString OpenDocument(const QString &path) = 0;
    // Starts a program and waits for it to end; returns its exit code, or -1
    // when it could not be started.
    virtual int RunAndWait(const QString &program, const QStringList &arguments,
                           const QString &workingFolder) = 0;
    // Starts a program without waiting; false when it could not be started.
    virtual bool Start(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) = 0;
    // Opens a text file in the user's text editor.
    virtual QString OpenInTextEditor(const QString &path) = 0;
};
