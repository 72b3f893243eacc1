/*
 * Walks a fixed, ordered set of folders under the document root, plus one single file, and pairs
 * the path of a file on disk with its name relative to that root. A candidate passes three gates
 * in turn: a regular file that is neither a link nor the excluded archive, a relative path that
 * stays under the root, and a name that may be stored. Failing the last gate is reported through
 * recusadas; the other two drop the file silently.
 */
#include "mainwindow/backup/ArquivosDoBackUp.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// relativeFilePath can yield an absolute path (another Windows drive) or one that climbs with
// "../". Both are refused, while a name such as "..x" passes.
bool dentroDaRaiz(const QString &relativo)
{
    return !relativo.isEmpty() && !QDir::isAbsolutePath(relativo) && relativo != QLatin1String("..")
           && !relativo.startsWith(QLatin1String("../"));
}

} // namespace

bool ArquivosDoBackUp::NomeSeguro(const QString &entrada)
{
    // The letter must open the name or a path segment: "C:x" and "Fotos/a:1.jpg" match,
    // "Fotos/Ana:1.jpg" does not, because "a:" there follows another letter.
    static const QRegularExpression unidade(QStringLiteral("(^|/)[A-Za-z]:"));
    return !entrada.contains(QLatin1Char('\\')) && !unidade.match(entrada).hasMatch();
}

const QStringList &ArquivosDoBackUp::Pastas()
{
    static const QStringList folders = {
        QStringLiteral("ArranjosMusicais"), QStringLiteral("Fotos"),     QStringLiteral("GravacoesDigitalizadas"),
        QStringLiteral("Harmonias"),        QStringLiteral("Letras"),    QStringLiteral("Liturgias"),
        QStringLiteral("ModelosLiturgia"),  QStringLiteral("Partituras"), QString(), // the single file's place
        QStringLiteral("Cartas"),           QStringLiteral("ModelosPlanilhas"), QStringLiteral("Planilhas"),
        QStringLiteral("SQL")};
    return folders;
}

QList<ArquivosDoBackUp::Entrada> ArquivosDoBackUp::Lista(const QString &root, const QString &excluido,
                                                         QStringList *recusadas)
{
    const QDir base(root);
    const QString skip = excluido.isEmpty() ? QString() : QFileInfo(excluido).absoluteFilePath();
    QList<Entrada> entries;
    const auto add = [&](const QFileInfo &info) {
        if (info.isSymLink() || !info.isFile() || info.absoluteFilePath() == skip)
            return;
        const QString relative = base.relativeFilePath(info.absoluteFilePath());
        if (!dentroDaRaiz(relative))
            return;
        if (NomeSeguro(relative))
            entries.append({info.absoluteFilePath(), relative});
        else if (recusadas)
            *recusadas << relative;
    };
    for (const QString &folder : Pastas()) {
        // The empty name marks where the single file goes: after Partituras and before Cartas.
        if (folder.isEmpty()) {
            add(QFileInfo(base.filePath(ArquivoAvulso())));
            continue;
        }
        const QFileInfo top(base.filePath(folder));
        if (top.isSymLink() || !top.isDir())
            continue;
        QStringList files;
        QDirIterator it(top.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // QDirIterator promises no order, so sorting by path keeps the order within a folder the
        // same from run to run.
        files.sort();
        for (const QString &file : files)
            add(QFileInfo(file));
    }
    return entries;
}
