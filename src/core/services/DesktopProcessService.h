/*
 * Declares the process service that acts on the real desktop; it has no fields, so one call leaves
 * nothing in the object for the next.
 */
#pragma once

#include "core/services/ProcessService.h"

class DesktopProcessService : public ProcessService
{
public:
    QString OpenDocument(const QString &path) override;
    int RunAndWait(const QString &program, const QStringList &arguments,
                   const QString &workingFolder) override;
    bool Start(const QString &program, const QStringList &arguments,
               const QString &workingFolder) override;
    QString OpenInTextEditor(const QString &path) override;
};
