/*
 * Reads a file's size and times, hands documents to the desktop or to a chosen program, and runs a
 * program to its end. Both ExecFile and ExecFileCom send the path through confereDocumento before
 * ProcessService is asked for anything. They report failure as false with a Portuguese text in
 * erro; the other calls give only their result.
 */
#include "core/frames/U_OV_Arquivos.h"

#include "core/services/ProcessService.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString dataHora(const QDateTime &value)
{
    return value.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// A file the opener would run instead of show.
bool ehPrograma(const QFileInfo &file)
{
    // A desktop entry can start a command without having the execute permission itself, so its
    // suffix is tested apart, in upper or lower case.
    return file.isExecutable() || file.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0;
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
    // OpenDocument answers with an error text, so an empty one means it opened.
    return processes.OpenDocument(path).isEmpty();
}

namespace {

// Whether the path names a document the opener may hand to a program.
bool confereDocumento(const QString &path, QString &erro)
{
    const QFileInfo file(path);
    // The folder is tested first, so a wrong folder and a wrong file name get different messages.
    if (path.trimmed().isEmpty() || !file.absoluteDir().exists()) {
        erro = QStringLiteral("O caminho especificado não foi encontrado.");
        return false;
    }
    if (!file.exists()) {
        erro = path.endsWith(QLatin1Char('/'))
                   ? QStringLiteral("O caminho especificado não foi encontrado.")
                   : QStringLiteral("O arquivo especificado não foi encontrado.");
        return false;
    }
    // Folders must pass before ehPrograma is asked, since a folder normally carries the execute
    // permission and would be taken for a program.
    if (!file.isDir() && (!file.isFile() || ehPrograma(file))) {
        erro = QStringLiteral("O arquivo \"%1\" é um programa ou um atalho de programa e não será aberto pelo "
                              "QUORVELLE.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

bool U_OV_Arquivos::ExecFile(ProcessService &processes, const QString &path, QString &erro)
{
    if (!confereDocumento(path, erro))
        return false;
    erro = processes.OpenDocument(QFileInfo(path).absoluteFilePath());
    return erro.isEmpty();
}

bool U_OV_Arquivos::ExecFileCom(ProcessService &processes, const QString &programa, const QString &path, QString &erro)
{
    if (!confereDocumento(path, erro))
        return false;
    const QFileInfo document(path);
    const QFileInfo program(programa);
    // confereDocumento lets folders through, so they are refused here.
    if (document.isDir() || !program.isFile() || !program.isExecutable()) {
        erro = QStringLiteral("O arquivo \"%1\" não é um programa que possa abrir \"%2\".")
                   .arg(QDir::toNativeSeparators(programa), QDir::toNativeSeparators(path));
        return false;
    }
    if (processes.Start(program.absoluteFilePath(), {document.absoluteFilePath()}, document.absolutePath()))
        return true;
    erro = QStringLiteral("Não foi possível iniciar o programa \"%1\".").arg(QDir::toNativeSeparators(programa));
    return false;
}

bool U_OV_Arquivos::ExecAndWait(ProcessService &processes, const QString &programa,
                                const QStringList &argumentos)
{
    const QFileInfo file(programa);
    if (!file.isFile())
        return false;
    // Only -1 counts as failure: a program that ran and ended with exit code 3 still gives true.
    return processes.RunAndWait(file.absoluteFilePath(), argumentos, file.absolutePath()) != -1;
}

QString U_OV_Arquivos::RetiraZerosAEsquerda(const QString &texto)
{
    // "00120" gives "120", and "000" gives an empty text because i stops at the size.
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char('0'))
        ++i;
    return texto.mid(i);
}
