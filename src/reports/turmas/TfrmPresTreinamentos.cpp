/*
 * Shows an attendance table in a dialog and hands it on to a spreadsheet or the clipboard. The
 * constructor copies the table's titles and texts once into an item model that the grid displays.
 * Copying reads that model, while exporting goes back to the table itself, which is held by
 * reference and so must outlive the window. The services are optional, and a step whose service is
 * absent is skipped.
 */
#include "reports/turmas/TfrmPresTreinamentos.h"

#include "core/services/ClipboardService.h"
#include "mainwindow/export/TabelaParaExportacao.h"
#include "mainwindow/export/U_OV_Exportacao.h"
#include "reports/turmas/TabelaDePresenca.h"

#include <QAction>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

TfrmPresTreinamentos::TfrmPresTreinamentos(const TabelaDePresenca &tabela, Servicos servicos, QWidget *parent)
    : QDialog(parent), m_tabela(tabela), m_servicos(std::move(servicos))
{
    setObjectName(QStringLiteral("frmPresTreinamentos"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto botao = [&](const char *nome, const QString &texto, const QString &dica, auto acao) {
        QAction *a = barra->addAction(texto, this, acao);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(dica);
    };
    botao("btnExporta", QStringLiteral("Exporta"), QStringLiteral("Exporta para o MS Excel"), &TfrmPresTreinamentos::Exporta);
    botao("btnCopia", QStringLiteral("Copia"), QStringLiteral("Copia o conteúdo para a área de transferência do Windows"),
          &TfrmPresTreinamentos::Copia);
    botao("btnSair", QStringLiteral("Sair"), QStringLiteral("Sair"), &QDialog::accept);
    layout->addWidget(barra);

    const QStringList titulos = tabela.Titulos();
    m_modelo = new QStandardItemModel(int(tabela.Linhas().size()), int(titulos.size()), this);
    m_modelo->setHorizontalHeaderLabels(titulos);
    for (int r = 0; r < tabela.Linhas().size(); ++r)
        for (int c = 0; c < titulos.size(); ++c) {
            auto *item = new QStandardItem(tabela.Texto(r, c));
            item->setEditable(false);
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            m_modelo->setItem(r, c, item);
        }
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setModel(m_modelo);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->hide();
    // The name column is set apart here because the loop below starts at 1. There a size hint of
    // 80 gives 80 pixels, and one of 50 is raised to 65.
    m_grade->setColumnWidth(0, 200);
    // The days' columns are narrow, yet never narrower than their dates.
    for (int c = 1; c < titulos.size(); ++c)
        m_grade->setColumnWidth(c, qMax(65, m_grade->horizontalHeader()->sectionSizeHint(c)));
    layout->addWidget(m_grade);
    resize(1000, 600);
}

void TfrmPresTreinamentos::Exporta()
{
    // A local copy lets the dialog run even without a remembered choice; it then starts at false.
    // The value is written back before the export, so that the next one starts from it. The last
    // argument below is the reverse of the choice: false for Calc, true for Excel.
    bool calc = m_servicos.calc && *m_servicos.calc;
    if (m_servicos.escolhePlanilha)
        m_servicos.escolhePlanilha(calc);
    if (m_servicos.calc)
        *m_servicos.calc = calc;
    if (m_servicos.exportacao)
        m_servicos.exportacao->TransfExcelDataSet(m_tabela.ParaExportacao(), !calc);
}

void TfrmPresTreinamentos::Copia()
{
    if (m_servicos.clipboard)
        U_OV_Exportacao::CopyDBGridToClipboard(*m_modelo, true, false, {}, *m_servicos.clipboard);
}
