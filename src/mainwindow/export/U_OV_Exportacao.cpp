/*
 * Runs the export command from the chosen grid to the opened file, and copies a grid as text.
 * Exporta asks for the program and the fields through callbacks, builds the table and hands it to
 * TransfExcelDataSet, which names the file, writes it and has the process service open it.
 * CopyDBGridToClipboard stands apart and reads display texts straight from the model.
 */
#include "mainwindow/export/U_OV_Exportacao.h"

#include "core/services/ClipboardService.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "mainwindow/export/PlanilhaOds.h"
#include "mainwindow/export/PlanilhaXlsx.h"
#include "mainwindow/export/TabelaParaExportacao.h"

#include <QAbstractItemModel>
#include <QDir>

namespace {

const QString kNenhumCampo = QStringLiteral("Você não escolheu nenhum campo para ser exportado!");

} // namespace

bool U_OV_Exportacao::Exporta(const QAbstractItemModel *origem, const EscolhePlanilha &planilha,
                              const EscolheCampos &campos)
{
    if (!origem) {
        m_servicos.messages->ShowMessage(QStringLiteral(
            "Para que você exporte alguma informação para o MS Excel, deverá primeiro clicar no componente origem que "
            "contém a tabela escolhida para exportação!"));
        return false;
    }
    // A cancelled program dialog yields no value: m_calc keeps the last choice and the command
    // still goes on to the fields.
    if (const std::optional<bool> calc = planilha(m_calc))
        m_calc = *calc;
    const QStringList chosen = campos(TabelaParaExportacao::CamposDoModelo(*origem));
    if (chosen.isEmpty()) {
        m_servicos.messages->ShowMessage(kNenhumCampo);
        return false;
    }
    return TransfExcelDataSet(TabelaParaExportacao::DoModelo(*origem, chosen, m_servicos.agora().date()), !m_calc);
}

bool U_OV_Exportacao::TransfExcelDataSet(const TabelaParaExportacao &tabela, bool paraExcel)
{
    if (tabela.titulos.isEmpty()) {
        m_servicos.messages->ShowMessage(kNenhumCampo);
        return false;
    }
    QDir().mkpath(m_servicos.pasta);
    // The time is written with hyphens because Windows file names cannot hold a colon: 3 March
    // 2024 at 14:05:09 gives "Exportacao 2024-03-03 14-05-09.xlsx" for Excel.
    const QString path = QDir(m_servicos.pasta).filePath(
        QStringLiteral("Exportacao %1.%2")
            .arg(m_servicos.agora().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")),
                 paraExcel ? QStringLiteral("xlsx") : QStringLiteral("ods")));
    QString erro;
    const bool ok = paraExcel ? PlanilhaXlsx::Grava(path, tabela, &erro) : PlanilhaOds::Grava(path, tabela, &erro);
    if (!ok) {
        m_servicos.messages->ShowMessage(
            QStringLiteral("Não foi possível exportar para a planilha \"%1\": %2").arg(path, erro));
        return false;
    }
    // Set before the opening attempt: the file is written by now, so a program that cannot open it
    // changes only the message, and the result stays true.
    m_ultima = path;
    const QString opened = m_servicos.processes->OpenDocument(path);
    m_servicos.messages->ShowMessage(
        opened.isEmpty()
            ? QStringLiteral("A planilha foi gravada em \"%1\".").arg(QDir::toNativeSeparators(path))
            : QStringLiteral("A planilha foi gravada em \"%1\", mas nenhum programa pôde abri-la: %2")
                  .arg(QDir::toNativeSeparators(path), opened));
    return true;
}

void U_OV_Exportacao::CopyDBGridToClipboard(const QAbstractItemModel &model, bool comTitulos, bool soSelecionados,
                                            const QList<int> &selecionadas, ClipboardService &clipboard)
{
    QStringList lines;
    const auto line = [&](const std::function<QString(int)> &cell) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << cell(c);
        lines << cells.join(QLatin1Char('\t'));
    };
    if (comTitulos)
        line([&](int c) { return model.headerData(c, Qt::Horizontal).toString(); });
    QList<int> rows;
    if (soSelecionados) {
        // The indexes are used as given: a repeated row is copied twice, and an empty list leaves
        // only the titles, if asked for.
        rows = selecionadas;
    } else {
        for (int r = 0; r < model.rowCount(); ++r)
            rows << r;
    }
    for (int r : rows)
        line([&](int c) { return model.data(model.index(r, c), Qt::DisplayRole).toString(); });
    // Every line ends with its line break, the last one too, as a pasted
    // block of rows expects.
    QString text;
    for (const QString &l : lines)
        text += l + QLatin1Char('\n');
    clipboard.SetText(text);
}
