#include "core/frames/U_OV_Arquivos.h"

#include "core/services/ProcessService.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

QString dataHora(const QDateTime &value)
{
    return value.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace

bool U_OV_Arquivos::InformacoesDoArquivo(const QString &path, InformacoesArquivo &info)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return false;
    info.tamanho = QString::number(file.size());
    // Not every file system keeps the creation time; the last change stands in.
    const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
    info.criacao = dataHora(created);
    info.ultimaEscrita = dataHora(file.lastModified());
    info.ultimoAcesso = dataHora(file.lastRead());
    return true;
}

bool U_OV_Arquivos::ExecExplorer(ProcessService &processes, const QString &path)
{
    return processes.OpenDocument(path).isEmpty();
}
