/*
 * Writes the export table into a workbook through libxlsxwriter. The library fills the temporary
 * path that AtomicFileWriter supplies, and Commit runs only after workbook_close has reported
 * success, so a failure on the way returns before that step. ValorDeCelula classifies each value:
 * its tipo selects the write call and its comHora selects one of the two date formats.
 */
#include "mainwindow/export/PlanilhaXlsx.h"

#include "core/helpers/AtomicFileWriter.h"
#include "mainwindow/export/TabelaParaExportacao.h"
#include "mainwindow/export/ValorDeCelula.h"

#include <QDateTime>
#include <QFile>

#include <xlsxwriter.h>

namespace {

lxw_datetime dataHora(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    // The braces follow the field order of lxw_datetime, year down to seconds; t.second() is a
    // whole number, so milliseconds are dropped.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
}

} // namespace

bool PlanilhaXlsx::Grava(const QString &path, const TabelaParaExportacao &tabela, QString *erro)
{
    AtomicFileWriter file(path);
    if (file.TemporaryPath().isEmpty()) {
        *erro = file.ErrorString();
        return false;
    }
    lxw_workbook_options options{};
    options.tmpdir = nullptr;
    lxw_workbook *workbook = workbook_new_opt(QFile::encodeName(file.TemporaryPath()).constData(), &options);
    if (!workbook) {
        *erro = QStringLiteral("não foi possível criar a planilha");
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "SQL");
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *dateTime = workbook_add_format(workbook);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    for (int c = 0; c < tabela.titulos.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), tabela.titulos.at(c).toUtf8().constData(), nullptr);
    for (int r = 0; r < tabela.linhas.size(); ++r) {
        // Sheet row 0 holds the titles, so record r goes to row r + 1: record 0 lands on the
        // second row.
        const lxw_row_t row = lxw_row_t(r + 1);
        for (int c = 0; c < tabela.linhas.at(r).size(); ++c) {
            const ValorDeCelula cell(tabela.linhas.at(r).at(c));
            const lxw_col_t col = lxw_col_t(c);
            switch (cell.tipo) {
            case ValorDeCelula::Tipo::Vazio:
                break;
            case ValorDeCelula::Tipo::Numero:
                worksheet_write_number(sheet, row, col, cell.numero, nullptr);
                break;
            case ValorDeCelula::Tipo::Data: {
                lxw_datetime value = dataHora(cell.data);
                worksheet_write_datetime(sheet, row, col, &value, cell.comHora ? dateTime : date);
                break;
            }
            case ValorDeCelula::Tipo::Texto:
                worksheet_write_string(sheet, row, col, cell.texto.toUtf8().constData(), nullptr);
                break;
            }
        }
    }
    // workbook_close writes the file and also frees the workbook, so neither workbook nor sheet
    // may be used after it, even when it reports an error.
    const lxw_error rc = workbook_close(workbook);
    if (rc != LXW_NO_ERROR) {
        *erro = QStringLiteral("erro %1 ao gravar a planilha").arg(int(rc));
        return false;
    }
    if (!file.Commit()) {
        *erro = file.ErrorString();
        return false;
    }
    return true;
}
