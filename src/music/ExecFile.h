#pragma once

#include <QString>

class ProcessService;

// Opens a song file with the program the desktop associates with it, and
// only a file that is there, is a regular file and is not a program: a path
// kept in the database never starts anything.
class ExecFile
{
public:
    // An empty text when the file was handed over, otherwise the reason.
    static QString Abre(ProcessService &processos, const QString &caminho);
    // The refusal for a path, or empty when it may be opened.
    static QString Recusa(const QString &caminho);
};
