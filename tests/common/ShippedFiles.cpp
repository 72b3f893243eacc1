#include "ShippedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

void CopyShippedFiles(const QString &programFolder)
{
    // The tests are given the source folder; a benchmark may be run from it.
    const QString sourceFolder = qEnvironmentVariable("QUORVELLE_SOURCE_DIR", QStringLiteral("."));
    // Absolute, so that the relative names below are taken from it whatever
    // the working folder is.
    const QDir source(QFileInfo(sourceFolder + QStringLiteral("/programfolder")).absoluteFilePath());
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(programFolder).filePath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}
