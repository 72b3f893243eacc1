/*
 * Runs a small state machine (browsing, adding, changing) over the rows held in m_linhas, and
 * leaves reading, showing and storing them to the derived window's virtual methods. Recarrega
 * reads the rows, fills the grid, shows one row and returns to browsing; novo and altera leave
 * browsing, and salva or cancela brings it back. Buttons, grid and boxes follow the state through
 * setEstado. Row i of the grid is row i of m_linhas, so the grid must not be sorted or filled on
 * its own.
 */
#include "events/tasks/formCadastroComGrade.h"

#include "core/db/DbError.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

// Nothing is loaded here: le, mostra and habilitaCampos are pure virtual and the derived window's
// boxes do not exist yet, so the first load waits for showEvent.
TfrmCadastroComGrade::TfrmCadastroComGrade(MessageService &mensagens, ProcessService *processos,
                                           const QString &paginaDeAjuda, const Acoes &acoes, QWidget *parent)
    : QDialog(parent), m_mensagens(mensagens), m_processos(processos), m_paginaDeAjuda(paginaDeAjuda),
      m_barra(new QToolBar(this)), m_campos(new QGridLayout), m_grade(new QTableWidget(this))
{
    const auto acao = [this](const char *nome, const QString &texto, const QString &hint, void (TfrmCadastroComGrade::*slot)()) {
        QAction *a = m_barra->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(hint.isEmpty() ? texto : hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_inclui = acao(acoes.inclui, QStringLiteral("Novo"), acoes.hintInclui, &TfrmCadastroComGrade::novo);
    m_altera = acao(acoes.altera, QStringLiteral("Altera"), acoes.hintAltera, &TfrmCadastroComGrade::altera);
    m_exclui = acao(acoes.exclui, QStringLiteral("Exclui"), acoes.hintExclui, &TfrmCadastroComGrade::excluiAtual);
    m_salva = acao(acoes.salva, QStringLiteral("Salva"), acoes.hintSalva, &TfrmCadastroComGrade::salva);
    m_cancela = acao(acoes.cancela, QStringLiteral(" Cancela "), QString(), &TfrmCadastroComGrade::cancela);
    m_barra->addSeparator();
    m_barra->addAction(QStringLiteral("Sair"), this, &QDialog::reject)->setObjectName(QStringLiteral("actSair"));

    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->verticalHeader()->hide();
    // While editing, the boxes hold unsaved input, which a change of row must not overwrite.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (!Editando())
            mostra(m_linhas, linha);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_barra);
    layout->addLayout(m_campos);
    layout->addWidget(m_grade, 1);
    resize(620, 520);
}

void TfrmCadastroComGrade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown again after being hidden; without the flag that would reload the rows
    // and drop an edit in progress.
    if (!m_mostrou) {
        m_mostrou = true;
        Recarrega(0);
    }
}

void TfrmCadastroComGrade::Recarrega(std::optional<int> codigo)
{
    try {
        m_linhas = le();
    } catch (const DbError &e) {
        // A failed read leaves an empty list, which disables Altera and Exclui and empties the
        // boxes.
        m_mensagens.ShowMessage(e.message());
        m_linhas = JetRecordset();
    }
    // Filling the grid can move its current cell; with its signals blocked, mostra runs just once,
    // below, on the final row.
    const QSignalBlocker bloqueio(m_grade);
    m_grade->setRowCount(m_linhas.RecordCount());
    m_grade->setColumnCount(1);
    int atual = m_linhas.RecordCount() - 1;
    for (int i = 0; i < m_linhas.RecordCount(); ++i) {
        m_grade->setItem(i, 0, new QTableWidgetItem(m_linhas.text(i, 1)));
        if (codigo && m_linhas.value(i, 0).toInt() == *codigo)
            atual = i;
    }
    // Zero asks for the first row. With three rows, 0 gives row 0, while no code, or one not
    // found, keeps row 2; with no rows the result is -1.
    if (codigo == 0)
        atual = m_linhas.IsEmpty() ? -1 : 0;
    if (atual >= 0)
        m_grade->setCurrentCell(atual, 0);
    mostra(m_linhas, atual);
    setEstado(Estado::Navegando);
}

int TfrmCadastroComGrade::CodigoAtual() const
{
    const int linha = m_grade->currentRow();
    return linha >= 0 && linha < m_linhas.RecordCount() ? m_linhas.value(linha, 0).toInt() : 0;
}

// Takes the code from the grid's current row, so the grid must already stand on its row when this
// is called.
void TfrmCadastroComGrade::setEstado(Estado estado)
{
    m_estado = estado;
    const bool navegando = estado == Estado::Navegando;
    const bool temLinha = CodigoAtual() > 0;
    m_inclui->setEnabled(navegando);
    m_altera->setEnabled(navegando && temLinha);
    m_exclui->setEnabled(navegando && temLinha);
    m_salva->setEnabled(!navegando);
    m_cancela->setEnabled(!navegando);
    m_grade->setEnabled(navegando);
    habilitaCampos(!navegando);
}

void TfrmCadastroComGrade::novo()
{
    if (Editando() || !podeIncluir())
        return;
    // Empties the boxes but leaves the grid's current row, which cancela shows again.
    mostra(m_linhas, -1);
    setEstado(Estado::Incluindo);
}

void TfrmCadastroComGrade::altera()
{
    if (Editando() || CodigoAtual() <= 0 || !podeAlterar())
        return;
    setEstado(Estado::Alterando);
}

void TfrmCadastroComGrade::excluiAtual()
{
    const int codigo = CodigoAtual();
    if (Editando() || codigo <= 0 || !podeExcluir())
        return;
    try {
        if (exclui(codigo))
            Recarrega(0);
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
    }
}

void TfrmCadastroComGrade::salva()
{
    if (!Editando())
        return;
    std::optional<int> gravado;
    try {
        // No code means a new row; a change passes the code of the current row, which cannot move
        // because the grid is disabled while editing.
        gravado = grava(Incluindo() ? std::nullopt : std::optional<int>(CodigoAtual()));
    } catch (const DbError &e) {
        m_mensagens.ShowMessage(e.message());
        return;
    }
    // An empty result keeps the window in edit with the input still in the boxes.
    if (gravado)
        Recarrega(*gravado);
}

void TfrmCadastroComGrade::cancela()
{
    if (!Editando())
        return;
    setEstado(Estado::Navegando);
    mostra(m_linhas, m_grade->currentRow());
}

bool TfrmCadastroComGrade::FormCloseQuery()
{
    if (!Editando())
        return true;
    if (!ConfirmaFecharComOperacaoEmAndamento(m_mensagens))
        return false;
    // Ends the edit, so a further call returns true without asking again.
    cancela();
    return true;
}

void TfrmCadastroComGrade::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Escape and "Sair" arrive here, so the question is needed here as well as in closeEvent.
void TfrmCadastroComGrade::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

void TfrmCadastroComGrade::keyPressEvent(QKeyEvent *event)
{
    // Without a process service F1 goes to the base class like any other key.
    if (event->key() == Qt::Key_F1 && m_processos) {
        m_processos->OpenDocument(QCoreApplication::applicationDirPath() + QStringLiteral("/Help/") + m_paginaDeAjuda);
        return;
    }
    QDialog::keyPressEvent(event);
}
