/*
 * The window keeps no copy of the query list, the edit state or the result: its actions call the
 * data module and then redraw from it. A run checks the statement first, queries on a worker
 * thread while a local event loop keeps the window alive, and stores the result in the module only
 * after the thread has been joined. The grid reads that result through two chained models, the
 * result model and the sorting one, so a grid position has to be mapped back before the result is
 * read with it.
 */
#include "mainwindow/savedsql/formConsultaSQL.h"

#include "core/db/DbError.h"
#include "core/frames/OrdenacaoDeGrade.h"
#include "core/frames/formMostraMemo.h"
#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "mainwindow/homelist/U_OV_ListView.h"
#include "mainwindow/savedsql/ModeloDoResultado.h"
#include "mainwindow/savedsql/dtmConsultaSQL.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>
#include <thread>

// The data module is held by reference and must outlive the window.
TfrmConsultaSQL::TfrmConsultaSQL(TdmConsultaSQL &dm, AppServices services, const QString &programFolder,
                                 QWidget *parent)
    : QDialog(parent), m_dm(dm), m_services(services), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmConsultaSQL"));
    setWindowTitle(QStringLiteral("Consultas Via SQL"));
    resize(900, 600);
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    // Each name also becomes a key of m_acoes. atualizaAcoes looks its actions up by these names
    // and uses them without a null test, so a name changed here must change there too.
    const auto add = [&](const char *name, const QString &caption, const QString &hint,
                         std::function<void()> handler) { bar->addAction(acao(name, caption, hint, std::move(handler))); };
    add("actSair", QStringLiteral("Sair"), QString(), [this] { reject(); });
    // The editor is cleared directly, since mostraConsultas would fill it with the module's
    // current query.
    add("actSQLNovo", QStringLiteral("Nova"), QStringLiteral("Inclui nova consulta"), [this] {
        m_dm.Novo();
        m_dbMmSQL->clear();
        m_dbMmSQL->setFocus();
        atualizaAcoes();
    });
    add("actSQLAltera", QStringLiteral("Altera"), QStringLiteral("Altera a consulta corrente"), [this] {
        m_dm.Altera();
        atualizaAcoes();
    });
    add("actSQLExclui", QStringLiteral("Exclui"), QStringLiteral("Exclui a consulta corrente"), [this] {
        if (m_dm.Exclui())
            mostraConsultas();
    });
    // When Salva returns false the edit is still open, and the typed text must stay:
    // mostraConsultas would replace it with the stored one.
    add("actSQLSalva", QStringLiteral("Salva"), QStringLiteral("Salva consulta atual"), [this] {
        if (m_dm.Salva(m_dbMmSQL->toPlainText()))
            mostraConsultas();
    });
    // Going through mostraConsultas is what drops the typed text, as it reloads the stored
    // statement.
    add("actSQLCancela", QStringLiteral("Cancela"), QStringLiteral("Cancela alterações na consulta"), [this] {
        m_dm.Cancela();
        mostraConsultas();
    });
    add("actSQLExecuta", QStringLiteral("Executa"), QStringLiteral("Executa a consulta selecionada"),
        [this] { actSQLExecutaExecute(); });
    add("actExporta", QStringLiteral("Exporta"),
        QStringLiteral("Exporta o resultado da consulta para o MS Excel ou o Calc(brOffice/Open Office)"),
        [this] { actExportaExecute(); });

    m_dblcNomeSQL = new QComboBox(this);
    m_dblcNomeSQL->setObjectName(QStringLiteral("dblcNomeSQL"));
    layout->addWidget(m_dblcNomeSQL);
    // activated fires only for a choice of the user, not when mostraConsultas sets the index, so a
    // refill never calls Escolhe.
    connect(m_dblcNomeSQL, &QComboBox::activated, this, [this](int index) {
        m_dm.Escolhe(index);
        mostraConsultas();
    });
    auto *split = new QSplitter(Qt::Vertical, this);
    m_dbMmSQL = new QPlainTextEdit(split);
    m_dbMmSQL->setObjectName(QStringLiteral("dbMmSQL"));
    m_dbMmSQL->setAccessibleName(QStringLiteral("Texto da consulta"));
    m_grid = new QTableView(split);
    m_grid->setObjectName(QStringLiteral("dbgrdResultado"));
    m_modelo = new ModeloDoResultado(this);
    // A title click sorts by its column; a click on a memo cell shows its text.
    m_ordenacao = new OrdenacaoDeGrade(*m_services.messages, this);
    // The grid sees the sorting model, which sits on top of m_modelo; rows of the grid are
    // therefore not rows of the result.
    m_ordenacao->setSourceModel(m_modelo);
    m_grid->setModel(m_ordenacao);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, m_ordenacao, &OrdenacaoDeGrade::SortGrid);
    connect(m_grid, &QAbstractItemView::clicked, this, &TfrmConsultaSQL::mostraMemo);
    layout->addWidget(split, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("stbConsultaSQL"));
    layout->addWidget(m_status);
    // Comes last because it uses the combo, the editor and the actions, which must all exist by
    // now.
    mostraConsultas();
}

TfrmConsultaSQL::~TfrmConsultaSQL() = default;

QAction *TfrmConsultaSQL::acao(const char *name, const QString &caption, const QString &hint,
                               std::function<void()> handler)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    connect(action, &QAction::triggered, this, std::move(handler));
    m_acoes.insert(QString::fromLatin1(name), action);
    return action;
}

void TfrmConsultaSQL::mostraConsultas()
{
    // Clearing and refilling moves the combo's index, and nobody should hear of those passing
    // values.
    const QSignalBlocker block(m_dblcNomeSQL);
    m_dblcNomeSQL->clear();
    for (const TdmConsultaSQL::Consulta &consulta : m_dm.Consultas())
        m_dblcNomeSQL->addItem(consulta.nome, consulta.codigo);
    // Items were added in the order of Consultas(), so the module's index fits the combo as it is;
    // -1 leaves nothing selected.
    m_dblcNomeSQL->setCurrentIndex(m_dm.IndiceAtual());
    m_dbMmSQL->setPlainText(m_dm.Atual() ? m_dm.Atual()->textoSQL : QString());
    atualizaAcoes();
}

// Must run after each change of the edit state or the result, because the actions do not follow
// the module by themselves. While an edit is open the combo is locked, so the current query cannot
// change under the text.
void TfrmConsultaSQL::atualizaAcoes()
{
    m_acoes.value("actSQLNovo")->setEnabled(m_dm.PodeIncluir());
    m_acoes.value("actSQLAltera")->setEnabled(m_dm.PodeAlterarOuExcluir());
    m_acoes.value("actSQLExclui")->setEnabled(m_dm.PodeAlterarOuExcluir());
    m_acoes.value("actSQLSalva")->setEnabled(m_dm.EmEdicao());
    m_acoes.value("actSQLCancela")->setEnabled(m_dm.EmEdicao());
    m_acoes.value("actExporta")->setEnabled(m_dm.Resultado().RecordCount() > 0);
    m_dbMmSQL->setReadOnly(!m_dm.EmEdicao());
    m_dblcNomeSQL->setEnabled(!m_dm.EmEdicao());
}

// The query runs on a worker thread so that "Cancelar" can stop it; the
// refusals and the authorizer are set up here first.
void TfrmConsultaSQL::actSQLExecutaExecute()
{
    // The statement comes from the editor and not from the stored query, so a text being edited
    // can be run before it is saved.
    const QString sql = m_dbMmSQL->toPlainText();
    const QString refusal = m_dm.Recusa(sql);
    if (!refusal.isEmpty()) {
        m_services.messages->ShowMessage(refusal);
        return;
    }
    // Stays empty when the query fails; a query that finds no rows still sets it, to a result with
    // zero records.
    std::optional<JetRecordset> result;
    QString error;
    {
        HourglassCursor hourglass;
        // A range of 0 to 0 shows a busy bar without a percentage, as the length of the query is
        // unknown.
        QProgressDialog progress(QStringLiteral("Executando a consulta..."), QStringLiteral("Cancelar"), 0, 0, this);
        progress.setWindowTitle(windowTitle());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        // The cancel arrives on this thread while the worker is inside the query, which is why the
        // module offers Interrompe for use across threads.
        connect(&progress, &QProgressDialog::canceled, this, [this] { m_dm.Interrompe(); });
        QEventLoop loop;
        // The worker writes result and error by reference, and this thread reads them only after
        // join, so they need no lock.
        std::thread worker([&] {
            try {
                result = m_dm.ConsultaSomenteLeitura(sql);
            } catch (const DbError &e) {
                // An exception leaving the thread function would end the program, so the DbError
                // is carried over as text.
                error = e.message();
            }
            // The quit is posted and not called directly: if the query ends before loop.exec()
            // starts, the event waits for the loop, where a direct quit would be lost and the loop
            // would never end.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
    }
    // A cancelled query has no result either, so the cancel is tested before the error text is
    // used.
    if (!result) {
        m_services.messages->ShowMessage(m_dm.FoiInterrompida() ? QStringLiteral("A consulta foi cancelada.")
                                                                : TdmConsultaSQL::MensagemDeErro(error));
        return;
    }
    m_dm.SetResultado(std::move(*result));
    mostraResultado();
}

void TfrmConsultaSQL::mostraResultado()
{
    // The result may hold more rows than may be shown: 100000 rows are complete, 100001 count as
    // cut. The model therefore gets the limit along with the result.
    m_modelo->SetResultado(&m_dm.Resultado(), TdmConsultaSQL::kLimiteDeRegistros);
    m_colunasMemo.clear();
    const QVector<ListField> campos = U_OV_ListView::CamposDoResultado(m_dm.Resultado());
    for (int c = 0; c < campos.size(); ++c)
        if (campos.at(c).type == ListField::Type::Memo)
            m_colunasMemo.insert(c);
    // Only wide columns are narrowed: one of 240 pixels becomes 100, one of 80 stays at 80.
    for (int c = 0; c < m_modelo->columnCount(); ++c)
        if (m_grid->columnWidth(c) > 100)
            m_grid->setColumnWidth(c, 100);
    m_grid->setFocus();
    m_status->setText(m_dm.TextoDoStatus());
    atualizaAcoes();
}

void TfrmConsultaSQL::actExportaExecute()
{
    // The method is public and can be called while the action is disabled, so the empty result is
    // tested again.
    if (m_dm.Resultado().RecordCount() == 0) {
        m_services.messages->ShowMessage(QStringLiteral("Não há nenhum registro para ser exportado!"));
        return;
    }
    // The rows go out in the order the grid shows them.
    if (m_exporta)
        m_exporta(*m_ordenacao);
}

void TfrmConsultaSQL::mostraMemo(const QModelIndex &index)
{
    // With source row 7 sorted to the top, a click on grid row 0 must read row 7. The memo columns
    // are also kept as columns of the result.
    const QModelIndex celula = m_ordenacao->mapToSource(index);
    if (!m_colunasMemo.contains(celula.column()))
        return;
    const QVariant texto = m_dm.Resultado().value(celula.row(), celula.column());
    // Only a null field gets this message; a text that is empty but not null opens the viewer.
    if (texto.isNull()) {
        m_services.messages->ShowMessage(QStringLiteral("Campo vazio!"));
        return;
    }
    // The viewer lives on the stack, so an executor given by SetExecutorDeDialogos must be done
    // with it when it returns.
    TfrmMostraMemo viewer(m_services.clipboard, this);
    viewer.setWindowTitle(QStringLiteral("Conteúdo do campo memo"));
    viewer.SetLinhas(texto.toString().split(QLatin1Char('\n')));
    if (m_executa)
        m_executa(viewer);
    else
        viewer.exec();
}

void TfrmConsultaSQL::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && m_services.processes) {
        // The folder is joined as it is, so it must end with a separator.
        m_services.processes->OpenDocument(m_programFolder + QStringLiteral("Help/FerramentaDeConsultaViaSQL.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

// The exit action, Esc and the title bar's close button all arrive here, so this one test covers
// an open edit for each of them.
void TfrmConsultaSQL::reject()
{
    if (m_dm.PodeFechar())
        QDialog::reject();
}
