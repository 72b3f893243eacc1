/*
 * Shows rows of people in a read-only table and, below it, the label text of the current row.
 * Mostra() keeps the rows in m_linhas and fills the grid from them; the selection handler and the
 * copy button then read m_linhas, not the grid. Row numbers in the grid therefore have to match
 * positions in m_linhas, which holds as long as the grid is not sorted on its own.
 */
#include "reports/pessoas/TfrmMalaDiretaNaoEnviados.h"

#include "core/services/ClipboardService.h"
#include "reports/pessoas/TrelMalaDireta.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Pairs the key in the row's map with the heading shown. The position in the list is the grid
// column, so a column is added or moved here alone.
const QList<std::pair<const char *, QString>> kColunas = {
    {"Nome", QStringLiteral("Nome")},       {"EnderecoCompleto", QStringLiteral("Endereço")},
    {"Bairro", QStringLiteral("Bairro")},   {"Cidade", QStringLiteral("Cidade")},
    {"UF", QStringLiteral("UF")},           {"Pais", QStringLiteral("Pais")},
    {"CEP", QStringLiteral("CEP")},         {"DataNasc", QStringLiteral("Data Nasc.")}};

} // namespace

TfrmMalaDiretaNaoEnviados::TfrmMalaDiretaNaoEnviados(const QString &tituloDoPrograma, ClipboardService *clipboard,
                                                     QWidget *parent)
    : QDialog(parent), m_clipboard(clipboard), m_grid(new QTableWidget(this)), m_etiqueta(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmMalaDiretaNaoEnviados"));
    setWindowTitle(tituloDoPrograma + QStringLiteral(" - Participantes com endereço incompleto"));
    resize(760, 460);
    auto *layout = new QVBoxLayout(this);
    m_grid->setObjectName(QStringLiteral("dbgrdNaoEnviados"));
    m_grid->setColumnCount(int(kColunas.size()));
    QStringList titulos;
    for (const auto &c : kColunas)
        titulos << c.second;
    m_grid->setHorizontalHeaderLabels(titulos);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Etiqueta"), this));
    m_etiqueta->setObjectName(QStringLiteral("mmEtiqueta"));
    m_etiqueta->setReadOnly(true);
    m_etiqueta->setMaximumHeight(90);
    layout->addWidget(m_etiqueta);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    botoes->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole);
    // ActionRole emits neither accepted nor rejected, so copying leaves the dialog open.
    QPushButton *copiar = botoes->addButton(QStringLiteral("Copiar"), QDialogButtonBox::ActionRole);
    copiar->setObjectName(QStringLiteral("btnCopiar"));
    layout->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copiar, &QPushButton::clicked, this, &TfrmMalaDiretaNaoEnviados::btnCopiarClick);
    // The row is -1 when no cell is current; value() then returns an empty map, and the label box
    // is cleared instead of reading outside the list.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int linha) {
        m_etiqueta->setPlainText(m_linhas.value(linha).value(QStringLiteral("Etiqueta")).toString());
    });
}

// Replaces the rows shown before. m_linhas is set first because changing the grid can move the
// current cell, and the handler looks the label up there.
void TfrmMalaDiretaNaoEnviados::Mostra(const QVector<QVariantMap> &incompletos)
{
    m_linhas = incompletos;
    m_grid->setRowCount(int(incompletos.size()));
    for (int r = 0; r < incompletos.size(); ++r) {
        for (int c = 0; c < kColunas.size(); ++c) {
            const QVariant valor = incompletos.at(r).value(QString::fromLatin1(kColunas.at(c).first));
            // Dates are written as day, month and year, without the time a QDateTime would show;
            // other types use their own text form.
            const QString texto = valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate
                                      ? valor.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                      : valor.toString();
            // The table takes ownership of the item and deletes an earlier one in the same cell.
            m_grid->setItem(r, c, new QTableWidgetItem(texto));
        }
    }
    m_grid->resizeColumnsToContents();
    if (!incompletos.isEmpty())
        m_grid->setCurrentCell(0, 0);
}

// Copies the whole list, whatever row is selected. Without a clipboard service the button does
// nothing.
void TfrmMalaDiretaNaoEnviados::btnCopiarClick()
{
    if (m_clipboard)
        m_clipboard->SetText(TrelMalaDireta::TextoParaCopiar(m_linhas));
}
