#pragma once

#include "TextoDoPdf.h"

#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTest>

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

// The pages of a report whose layout is seen to stand that way round; none
// when it does not, the failure already told.
inline QStringList PaginasNaOrientacao(const Relatorio &relatorio, QPageLayout::Orientation orientacao)
{
    if (!QTest::qCompare(relatorio.orientacao, orientacao, "relatorio.orientacao", "orientacao", __FILE__, __LINE__))
        return {};
    return PaginasDoRelatorio(relatorio);
}
