/*
 * Lists the registered styles and lets the user add, change or delete one, with m_estado deciding
 * which widgets accept input. The constructor builds the window and ends with le(), which reloads
 * the list from TdmMusicas. Row changes reach mostra(), which fills in the name and category,
 * while the bar's actions switch state through ajusta(). grava() and exclui() pass the change to
 * TdmMusicas and reload only when it reports success.
 */
#include "music/formEstilos.h"

#include "music/BarraDeCadastro.h"
#include "music/FiltroDeEstilos.h"
#include "music/dtmMusicas.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmEstilos::TfrmEstilos(TdmMusicas &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("frmEstilos"));
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Cadastro de Estilos"));
    m_barra = new BarraDeCadastro(this);
    m_barra->SetDicas({QStringLiteral("Inclui um novo estilo"), QStringLiteral("Altera o estilo selecionado"),
                       QStringLiteral("Exclui o estilo selecionado"), QStringLiteral("Grava o estilo incluído ou alterado"),
                       QStringLiteral("Cancela a inclusão ou alteração do estilo")});
    m_grade = new QListWidget(this);
    m_nome = new QLineEdit(this);
    m_nome->setMaxLength(30);
    auto *grupo = new QGroupBox(QStringLiteral(" Categoria "), this);
    auto *radios = new QGridLayout(grupo);
    m_categoria = new QButtonGroup(this);
    const auto &categorias = FiltroDeEstilos::Categorias();
    // The button id is the category's position in Categorias(); mostra() and categoriaEscolhida()
    // depend on that. Two buttons share a row, so i = 3 goes to row 1, column 1.
    for (int i = 0; i < categorias.size(); ++i) {
        auto *r = new QRadioButton(categorias.at(i).second, grupo);
        m_categoria->addButton(r, i);
        radios->addWidget(r, i / 2, i % 2);
    }
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome:"), m_nome);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_barra);
    layout->addWidget(m_grade, 1);
    layout->addLayout(form);
    layout->addWidget(grupo);
    layout->addWidget(sair, 0, Qt::AlignRight);
    resize(460, 440);

    connect(m_grade, &QListWidget::currentRowChanged, this, [this] { mostra(); });
    // mostra() does nothing outside Navegando, so the fields have to be cleared before the state
    // becomes Incluindo.
    connect(m_barra->actNovo(), &QAction::triggered, this, [this] {
        m_grade->setCurrentRow(-1);
        mostra();
        ajusta(Estado::Incluindo);
    });
    connect(m_barra->actAltera(), &QAction::triggered, this, [this] {
        if (m_grade->currentRow() >= 0)
            ajusta(Estado::Alterando);
    });
    connect(m_barra->actExclui(), &QAction::triggered, this, [this] { exclui(); });
    connect(m_barra->actGrava(), &QAction::triggered, this, [this] { grava(); });
    // Here the state goes back first, so that mostra() can put the stored values over the typed
    // ones. After a cancelled inclusion no row is current and the fields end up blank.
    connect(m_barra->actCancela(), &QAction::triggered, this, [this] {
        ajusta(Estado::Navegando);
        mostra();
    });
    // Leaving drops what was being typed.
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    le();
}

// Selects the style called nome, or the first one when none matches; an empty list gives row -1.
void TfrmEstilos::le(const QString &nome)
{
    m_estilos = m_dm.EstilosComCategoria();
    m_grade->clear();
    int atual = m_estilos.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_estilos.size(); ++i) {
        m_grade->addItem(m_estilos.at(i).first);
        if (m_estilos.at(i).first == nome)
            atual = i;
    }
    m_grade->setCurrentRow(atual);
    ajusta(Estado::Navegando);
    // Needed besides the row signal, which does not fire when the row stays at -1.
    mostra();
}

void TfrmEstilos::mostra()
{
    if (m_estado != Estado::Navegando)
        return;
    const int i = m_grade->currentRow();
    m_nome->setText(i >= 0 ? m_estilos.at(i).first : QString());
    const QString categoria = i >= 0 ? m_estilos.at(i).second : QString();
    const auto &categorias = FiltroDeEstilos::Categorias();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // category is shown. With no row, or a category not in the list, no button stays checked.
    m_categoria->setExclusive(false);
    for (int c = 0; c < categorias.size(); ++c)
        m_categoria->button(c)->setChecked(categoria == categorias.at(c).first);
    m_categoria->setExclusive(true);
}

void TfrmEstilos::ajusta(Estado estado)
{
    m_estado = estado;
    const bool navegando = estado == Estado::Navegando;
    const bool selecionado = m_grade->currentRow() >= 0;
    m_nome->setReadOnly(navegando);
    for (QAbstractButton *b : m_categoria->buttons())
        b->setEnabled(!navegando);
    // With the list locked during editing, the current row remains the one grava() takes the old
    // name from.
    m_grade->setEnabled(navegando);
    m_barra->Ajusta(!navegando, selecionado);
    if (!navegando)
        m_nome->setFocus();
}

QString TfrmEstilos::categoriaEscolhida() const
{
    const int i = m_categoria->checkedId();
    return i >= 0 ? QString(FiltroDeEstilos::Categorias().at(i).first) : QString();
}

void TfrmEstilos::grava()
{
    const int i = m_grade->currentRow();
    // The old name is filled only for an alteration; an inclusion passes an empty one.
    const QString antigo = m_estado == Estado::Alterando && i >= 0 ? m_estilos.at(i).first : QString();
    // On failure the state and the typed text are kept, so the user can correct and try again.
    if (!m_dm.SalvaEstilo(m_nome->text(), categoriaEscolhida(), antigo))
        return;
    m_estado = Estado::Navegando;
    // trimmed() makes a separate string, which matters because reloading the list can rewrite
    // m_nome through mostra().
    le(m_nome->text().trimmed());
}

void TfrmEstilos::exclui()
{
    const int i = m_grade->currentRow();
    if (i >= 0 && m_dm.ExcluiEstilo(m_estilos.at(i).first))
        le();
}
