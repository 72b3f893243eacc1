#pragma once

#include <QString>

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

} // namespace U_OV_Arquivos
