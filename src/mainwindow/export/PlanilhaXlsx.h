#pragma once

#include <QString>

class TabelaParaExportacao;

// An Excel workbook (.xlsx, written by libxlsxwriter) with one sheet "SQL":
// the titles in the first row, then one row a record; numbers are numbers,
// dates are dates with a date format, texts are texts, nulls stay empty.
class PlanilhaXlsx
{
public:
    // False with the reason in erro; the target is replaced only when whole.
    static bool Grava(const QString &path, const TabelaParaExportacao &tabela, QString *erro);
};
