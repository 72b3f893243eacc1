#pragma once

#include "TextoDoPdf.h"

#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

#include <QFile>
#include <QTemporaryDir>

// The report's pages as a reader sees them, blanks squeezed.
inline QStringList PaginasDoRelatorio(const Relatorio &relatorio)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    if (!ImpressaoDeRelatorio::ExportaPdf(relatorio, arquivo))
        return {};
    // QUORVELLE_PDF_DOS_TESTES=/pasta/prefixo keeps each PDF for a person to look at.
    if (const QString copia = qEnvironmentVariable("QUORVELLE_PDF_DOS_TESTES"); !copia.isEmpty()) {
        static int n = 0;
        QFile::copy(arquivo, copia + QString::number(++n) + QStringLiteral(".pdf"));
    }
    return PaginasDoPdf(arquivo);
}
