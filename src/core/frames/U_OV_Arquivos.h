#pragma once

#include <QString>
#include <QStringList>

class ProcessService;

namespace U_OV_Arquivos {

struct InformacoesArquivo
{
    QString tamanho;       // in bytes, as a decimal number
    QString criacao;       // local date and time, day first
    QString ultimaEscrita;
    QString ultimoAcesso;
};

// A file's size and times; false (and the outputs left as they were) when the
// path names no existing file.
bool InformacoesDoArquivo(const QString &path, InformacoesArquivo &info);
// Opens the file manager on the path; false when it could not be opened.
bool ExecExplorer(ProcessService &processes, const QString &path);

// Opens a document or a folder with the desktop's associated program. A
// program, a script or a desktop entry is never started this way: paths come
// from records and settings that other people wrote. False with the reason
// in Portuguese in erro when nothing was opened.
bool ExecFile(ProcessService &processes, const QString &path, QString &erro);
// Opens the same kind of document with a program the user chose, the path
// passed as its one argument (no shell ever parses it), without waiting.
bool ExecFileCom(ProcessService &processes, const QString &programa, const QString &path, QString &erro);
// Starts a program with its arguments (each passed as it is, no shell ever
// parses them) in the program's own folder and waits for it to end. False
// when the program file does not exist or could not be started.
bool ExecAndWait(ProcessService &processes, const QString &programa, const QStringList &argumentos);
// The text from its first character that is not "0"; empty for all zeros.
QString RetiraZerosAEsquerda(const QString &texto);

} // namespace U_OV_Arquivos
