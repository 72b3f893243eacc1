/*
 * Checks a path and hands it to the desktop; the result is the refusal or, failing one, whatever
 * OpenDocument returns.
 */
#include "music/ExecFile.h"

#include "core/services/ProcessService.h"

#include <QFileInfo>

QString ExecFile::Recusa(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (caminho.trimmed().isEmpty() || !info.exists())
        return QStringLiteral("O caminho \"%1\" não existe!").arg(caminho);
    // Tested before isExecutable because folders usually carry the execute permission and would be
    // reported as programs.
    if (!info.isFile())
        return QStringLiteral("\"%1\" não é um arquivo.").arg(caminho);
    if (info.isExecutable())
        return QStringLiteral("O arquivo \"%1\" é um programa e não será aberto.").arg(caminho);
    return {};
}

QString ExecFile::Abre(ProcessService &processos, const QString &caminho)
{
    const QString recusa = Recusa(caminho);
    return recusa.isEmpty() ? processos.OpenDocument(caminho) : recusa;
}
