/*
 * Edits the rows of one text column through a line edit above a grid, while TabelaBasica does the
 * database work. Estado drives the dialog: browsing follows the grid's current row, and inserting
 * or changing locks the grid until the text is saved or dropped. Saves and deletes go through
 * executa, which on success returns to browsing and refills the grid. The caller must name the
 * table, field and title before the first show, since that is when FormShow opens the table.
 */
#include "core/frames/formIncluiTabelaBasica.h"

#include "core/db/DbError.h"
#include "core/services/MessageService.h"
#include "core/services/OperacaoEmAndamento.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

TfrmIncluiTabelaBasica::TfrmIncluiTabelaBasica(JetConnection &db, MessageService &messages,
                                               TabelaBasica::NextKey retornaValorChave, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_tabela(db, messages, std::move(retornaValorChave)),
      m_heading(new QLabel(this)), m_edit(new QLineEdit(this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("frmIncluiTabelaBasica"));
    m_edit->setObjectName(QStringLiteral("dbedtNome"));
    m_grid->setObjectName(QStringLiteral("dbgrdTabela"));
    m_grid->setColumnCount(1);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();

    auto *bar = new QToolBar(this);
    const auto action = [&](const QString &name, const QString &text, const QString &hint,
                            void (TfrmIncluiTabelaBasica::*slot)()) {
        QAction *a = bar->addAction(text);
        a->setObjectName(name);
        a->setToolTip(hint.isEmpty() ? text : hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_actNovo = action(QStringLiteral("actNovo"), QStringLiteral("Novo"), {}, &TfrmIncluiTabelaBasica::novo);
    m_actAltera = action(QStringLiteral("actAltera"), QStringLiteral("&Altera"),
                         QStringLiteral("Altera o registro corrente"), &TfrmIncluiTabelaBasica::altera);
    m_actExclui = action(QStringLiteral("actExclui"), QStringLiteral("&Exclui"),
                         QStringLiteral("Exclui o registro corrente"), &TfrmIncluiTabelaBasica::exclui);
    m_actSalva = action(QStringLiteral("actSalva"), QStringLiteral("&Salva"),
                        QStringLiteral("Salva o registro corrente"), &TfrmIncluiTabelaBasica::salva);
    m_actCancela = action(QStringLiteral("actCancela"), QStringLiteral(" &Cancela  "),
                          QStringLiteral("Cancela o inclusão ou alteração"), &TfrmIncluiTabelaBasica::cancela);

    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnCancela = new QPushButton(QStringLiteral("Cancela"), this);
    m_btnCancela->setObjectName(QStringLiteral("Button4"));
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // "Cancela" discards a pending change without asking.
    connect(m_btnCancela, &QPushButton::clicked, this, [this] {
        // Leaving the editing state first and calling QDialog::reject by its qualified name
        // bypasses the override below, which would ask through FormCloseQuery.
        setEstado(Estado::Navegando);
        mostraLinhaAtual();
        QDialog::reject();
    });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] {
        // Text being typed must not be replaced by the stored text of a row.
        if (!Editando())
            mostraLinhaAtual();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_heading);
    layout->addWidget(m_edit);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(380, 420);
    // Comes last because setEstado dereferences the actions and m_btnOK, whose pointers have no
    // value before they are created above.
    setEstado(Estado::Navegando);
}

void TfrmIncluiTabelaBasica::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_mostrou)
        FormShow();
}

void TfrmIncluiTabelaBasica::FormShow()
{
    // Set before loading, so a FormShow called directly also keeps the later show event from
    // opening the table again.
    m_mostrou = true;
    m_heading->setText(m_titulo);
    m_grid->setHorizontalHeaderLabels({m_titulo});
    try {
        m_tabela.Abre();
    } catch (const DbError &error) {
        m_messages.ShowMessage(error.message());
    }
    // Runs after a failed open too, so the grid and buttons match whatever rows m_tabela holds.
    preenche(0);
}

int TfrmIncluiTabelaBasica::LinhaAtual() const
{
    // Qt gives -1 when no cell is current, which altera and exclui test before acting.
    return m_grid->currentRow();
}

void TfrmIncluiTabelaBasica::preenche(int positionRow)
{
    // Blocks currentCellChanged while the rows are replaced; the line edit is updated once, below.
    const QSignalBlocker block(m_grid);
    m_grid->setRowCount(m_tabela.RecordCount());
    for (int row = 0; row < m_tabela.RecordCount(); ++row)
        m_grid->setItem(row, 0, new QTableWidgetItem(m_tabela.Texto(row)));
    // The wanted row is clamped to the rows left: asking for row 4 when 4 rows remain selects row
    // 3.
    if (m_tabela.RecordCount() > 0)
        m_grid->setCurrentCell(qBound(0, positionRow, m_tabela.RecordCount() - 1), 0);
    mostraLinhaAtual();
    // The same state is applied again because the row count may have changed; once the last row is
    // deleted, Altera and Exclui go off.
    setEstado(m_estado);
}

void TfrmIncluiTabelaBasica::mostraLinhaAtual()
{
    m_edit->setText(m_tabela.Texto(LinhaAtual()));
}

// Browsing: "OK" and "Novo" on, the edit read-only; inserting or changing:
// the reverse, and "Salva" and "Cancela" on.
void TfrmIncluiTabelaBasica::setEstado(Estado state)
{
    m_estado = state;
    const bool browsing = state == Estado::Navegando;
    const bool hasRows = m_tabela.RecordCount() > 0;
    m_btnOK->setEnabled(browsing);
    m_actNovo->setEnabled(browsing);
    m_actAltera->setEnabled(browsing && hasRows);
    m_actExclui->setEnabled(browsing && hasRows);
    m_actSalva->setEnabled(!browsing);
    m_actCancela->setEnabled(!browsing);
    m_edit->setReadOnly(browsing);
    m_grid->setEnabled(browsing);
    if (!browsing)
        m_edit->setFocus();
}

void TfrmIncluiTabelaBasica::novo()
{
    if (Editando())
        return;
    // The grid keeps its current row, so cancela can show that row's text again.
    m_edit->clear();
    setEstado(Estado::Incluindo);
}

void TfrmIncluiTabelaBasica::altera()
{
    if (Editando() || LinhaAtual() < 0)
        return;
    // salva changes this remembered row, not whatever is current by then.
    m_linhaLembrada = LinhaAtual();
    setEstado(Estado::Alterando);
}

// Runs one change and follows its result: a row number means success and becomes the row to
// select, while an empty optional or a DbError leaves the state, and so any typed text, as it is.
void TfrmIncluiTabelaBasica::executa(const std::function<std::optional<int>()> &change)
{
    try {
        const std::optional<int> row = change();
        if (!row)
            return;
        // The state changes before the refill because preenche applies m_estado again.
        setEstado(Estado::Navegando);
        preenche(*row);
    } catch (const DbError &error) {
        m_messages.ShowMessage(QStringLiteral("Não foi possível gravar o registro: ") + error.message());
    }
}

void TfrmIncluiTabelaBasica::salva()
{
    if (!Editando())
        return;
    const QString text = m_edit->text();
    if (m_estado == Estado::Incluindo)
        executa([&] { return m_tabela.Inclui(text); });
    else
        executa([&] { return m_tabela.Altera(m_linhaLembrada, text); });
}

void TfrmIncluiTabelaBasica::cancela()
{
    setEstado(Estado::Navegando);
    mostraLinhaAtual();
}

void TfrmIncluiTabelaBasica::exclui()
{
    if (Editando() || LinhaAtual() < 0)
        return;
    executa([&] { return m_tabela.Exclui(LinhaAtual()); });
}

bool TfrmIncluiTabelaBasica::FormCloseQuery()
{
    if (!Editando())
        return true;
    if (!ConfirmaFecharComOperacaoEmAndamento(m_messages))
        return false;
    // Agreeing to close drops the edit, so a dialog shown again starts out browsing.
    cancela();
    return true;
}

void TfrmIncluiTabelaBasica::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Escape ends here, so it asks the same question as closing the window.
void TfrmIncluiTabelaBasica::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}
