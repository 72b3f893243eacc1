#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ClipboardService;
class MessageService;
class ProcessService;
class QAbstractItemModel;
class TabelaParaExportacao;

// The spreadsheet export and the grid copy of the main window's grids and of
// the saved-query window's result.
class U_OV_Exportacao
{
public:
    struct Servicos
    {
        MessageService *messages = nullptr;
        ProcessService *processes = nullptr;
        QString pasta; // where the spreadsheets are written
        std::function<QDateTime()> agora;
    };

    explicit U_OV_Exportacao(Servicos servicos) : m_servicos(std::move(servicos)) {}

    // The whole command: which program (the answer of the spreadsheet
    // dialog, none when it was cancelled: the last choice stays), which
    // fields (empty: none chosen), then the file, opened with its program.
    using EscolhePlanilha = std::function<std::optional<bool>(bool calcAtual)>;
    using EscolheCampos = std::function<QStringList(const QStringList &campos)>;
    bool Exporta(const QAbstractItemModel *origem, const EscolhePlanilha &planilha, const EscolheCampos &campos);

    // Writes the table as .xlsx (Excel) or .ods (Calc) and opens it; false
    // after telling the user why.
    bool TransfExcelDataSet(const TabelaParaExportacao &tabela, bool paraExcel);
    // The path of the file the last export wrote.
    const QString &UltimaPlanilha() const { return m_ultima; }
    bool Calc() const { return m_calc; }

    // The grid's rows as tab-separated text on the clipboard: every row, or
    // the selected rows in the order given.
    static void CopyDBGridToClipboard(const QAbstractItemModel &model, bool comTitulos, bool soSelecionados,
                                      const QList<int> &selecionadas, ClipboardService &clipboard);

private:
    Servicos m_servicos;
    bool m_calc = false;
    QString m_ultima;
};
