/*
 * Runs a dialog that lists authors and edits one at a time under the control of m_estado. le()
 * reads the authors and selects a row, mostra() copies the current author into the boxes, and
 * ajusta() switches between browsing and editing. On saving, grava() builds an author from the
 * boxes, hands it to m_dm and reads the list again. The order of calls matters: mostra() leaves
 * the boxes blank while the state is Incluindo, so a path that ends an edit sets Navegando before
 * it shows an author.
 */
#include "music/formIncluiAutores.h"

#include "core/services/MessageService.h"
#include "music/BarraDeCadastro.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The pattern also accepts fewer than four digits, because a year passes through those lengths
// while it is typed. A half-typed year therefore stays in the box until periodo() judges it.
QLineEdit *caixaDeAno(QWidget *pai)
{
    auto *ano = new QLineEdit(pai);
    ano->setMaxLength(4);
    ano->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), ano));
    return ano;
}

} // namespace

TfrmIncluiAutores::TfrmIncluiAutores(TdmHinarios &dm, MessageService &mensagens, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("frmIncluiAutores"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Cadastro de Autores"));
    m_barra = new BarraDeCadastro(this);
    m_grade = new QListWidget(this);
    m_nome = new QLineEdit(this);
    m_nome->setMaxLength(80);
    m_de = caixaDeAno(this);
    m_ate = caixaDeAno(this);
    m_seculo = new QComboBox(this);
    // The blank entry at index 0 means that no century was chosen; mostra() and grava() rely on
    // that position.
    m_seculo->addItem(QString());
    m_seculo->addItems(TdmHinarios::Seculos());
    m_periodo = new QLineEdit(this);
    m_periodo->setReadOnly(true);
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);

    auto *vida = new QGroupBox(QStringLiteral(" Período de vida "), this);
    auto *linhaVida = new QHBoxLayout(vida);
    // Each box named by the label beside it.
    const auto rotulo = [vida](const QString &texto, QWidget *campo) {
        auto *r = new QLabel(texto, vida);
        r->setBuddy(campo);
        return r;
    };
    linhaVida->addWidget(rotulo(QStringLiteral("De:"), m_de));
    linhaVida->addWidget(m_de);
    linhaVida->addWidget(rotulo(QStringLiteral("a"), m_ate));
    linhaVida->addWidget(m_ate);
    linhaVida->addWidget(rotulo(QStringLiteral("Ou     Século:"), m_seculo));
    linhaVida->addWidget(m_seculo);
    linhaVida->addWidget(m_periodo);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome:"), m_nome);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_barra);
    layout->addWidget(new QLabel(QStringLiteral("Autores cadastrados"), this));
    layout->addWidget(m_grade, 1);
    layout->addLayout(form);
    layout->addWidget(vida);
    layout->addWidget(sair, 0, Qt::AlignRight);
    resize(620, 460);

    connect(m_grade, &QListWidget::currentRowChanged, this, [this] { mostra(); });
    // mostra() is called directly because no row signal comes when the current row was already -1.
    // With no row, it empties the boxes before editing starts.
    connect(m_barra->actNovo(), &QAction::triggered, this, [this] {
        m_grade->setCurrentRow(-1);
        mostra();
        ajusta(Estado::Incluindo);
    });
    connect(m_barra->actAltera(), &QAction::triggered, this, [this] {
        if (!atual())
            return;
        // An author with a nonzero IDHinario came with an imported hymnal and cannot be altered
        // here.
        if (atual()->IDHinario != 0) {
            m_mensagens.ShowMessage(QStringLiteral(
                "Você não pode alterar este autor porque ele foi incluído através da importação de um hinário!"));
            return;
        }
        ajusta(Estado::Alterando);
    });
    connect(m_barra->actExclui(), &QAction::triggered, this, [this] { exclui(); });
    connect(m_barra->actGrava(), &QAction::triggered, this, [this] { grava(); });
    // The state changes first so that mostra() brings back the stored values of the current row
    // instead of blanks.
    connect(m_barra->actCancela(), &QAction::triggered, this, [this] {
        ajusta(Estado::Navegando);
        mostra();
    });
    // A century clears the years; a year typed clears the century.
    connect(m_seculo, &QComboBox::activated, this, [this] {
        m_de->clear();
        m_ate->clear();
        m_periodo->setText(TdmHinarios::RetornaPeriodo(m_seculo->currentText()));
    });
    for (QLineEdit *ano : {m_de, m_ate})
        connect(ano, &QLineEdit::textEdited, this, [this] {
            m_seculo->setCurrentIndex(0);
            QString texto;
            // While a year is incomplete the period shown stays as it was: with "1840" and "19"
            // nothing changes, and with "1840" and "1901" it is rebuilt.
            if (periodo(texto))
                m_periodo->setText(texto);
        });
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    le();
    ajusta(Estado::Navegando);
}

// The pointer leads into m_autores, so it must not be used after le() replaces that list. Null
// means that no row is current.
const TdmHinarios::Autor *TfrmIncluiAutores::atual() const
{
    const int linha = m_grade->currentRow();
    return linha >= 0 && linha < m_autores.size() ? &m_autores.at(linha) : nullptr;
}

// Selects the author with the given code. If none matches, the first row is taken, and an empty
// list gives row -1.
void TfrmIncluiAutores::le(int codigo)
{
    // m_autores is replaced before the rows are rebuilt, so the two can differ for a moment. A row
    // signal arriving then is held in bounds by the range check in atual().
    m_autores = m_dm.Autores();
    m_grade->clear();
    int linha = m_autores.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_autores.size(); ++i) {
        m_grade->addItem(m_autores.at(i).Nome);
        if (m_autores.at(i).Codigo == codigo)
            linha = i;
    }
    m_grade->setCurrentRow(linha);
    // Called even if the row signal already did it, since a row number that did not change gives
    // no signal although the author behind it may be another.
    mostra();
}

void TfrmIncluiAutores::mostra()
{
    const TdmHinarios::Autor *a = m_estado == Estado::Incluindo ? nullptr : atual();
    m_nome->setText(a ? a->Nome : QString());
    const QString p = a ? a->PeriodoVida : QString();
    // The years are cut out by position: in a text such as "(1840-1901)", four characters from 1
    // give 1840 and four from 6 give 1901. A period that comes from a century is not cut.
    const bool anos = p.size() > 5 && (!a || a->Seculo.isEmpty());
    m_de->setText(anos ? p.mid(1, 4) : QString());
    m_ate->setText(anos ? p.mid(6, 4) : QString());
    // A century missing from the box gives -1 in findText(), which becomes the blank entry.
    m_seculo->setCurrentIndex(a ? qMax(0, m_seculo->findText(a->Seculo)) : 0);
    m_periodo->setText(p);
}

void TfrmIncluiAutores::ajusta(Estado estado)
{
    m_estado = estado;
    const bool editando = estado != Estado::Navegando;
    for (QLineEdit *caixa : {m_nome, m_de, m_ate})
        caixa->setReadOnly(!editando);
    m_de->setEnabled(editando);
    m_ate->setEnabled(editando);
    m_seculo->setEnabled(editando);
    // The list is locked during an edit, so the row that grava() takes as the author being altered
    // cannot be changed by a click.
    m_grade->setEnabled(!editando);
    m_barra->Ajusta(editando, atual());
    if (editando)
        m_nome->setFocus();
}

// The years typed, as the period; false (with the message) when a year
// typed is not of four digits.
bool TfrmIncluiAutores::periodo(QString &texto) const
{
    const QString de = m_de->text().trimmed();
    const QString ate = m_ate->text().trimmed();
    // Two blank years are valid and give an empty period, but one year alone fails below. On
    // failure texto keeps its earlier value.
    if (de.isEmpty() && ate.isEmpty()) {
        texto.clear();
        return true;
    }
    if (de.size() != 4 || ate.size() != 4)
        return false;
    texto = TdmHinarios::PeriodoDosAnos(de, ate);
    return true;
}

void TfrmIncluiAutores::grava()
{
    // The author as the list read it: the save finds another station's change by it.
    std::optional<TdmHinarios::Autor> lido;
    if (m_estado == Estado::Alterando && atual())
        lido = *atual();
    // An alteration starts from the author as read, so the fields that have no box here keep their
    // values.
    TdmHinarios::Autor a = lido.value_or(TdmHinarios::Autor{});
    a.Nome = m_nome->text();
    a.Seculo = m_seculo->currentIndex() > 0 ? m_seculo->currentText() : QString();
    // A chosen century decides the period, and the years are looked at only without one.
    if (!a.Seculo.isEmpty()) {
        a.PeriodoVida = TdmHinarios::RetornaPeriodo(a.Seculo);
    } else if (!periodo(a.PeriodoVida)) {
        // At least one year is wrong here, so a starting year of four characters means the final
        // one is at fault: "1840" with "19" names the final year.
        m_mensagens.ShowMessage(m_de->text().trimmed().size() != 4 ? QStringLiteral("Erro no preenchimento do ano inicial!")
                                                                   : QStringLiteral("Erro no preenchimento do ano final!"));
        return;
    }
    const TdmHinarios::Gravacao gravacao = m_dm.SalvaAutor(a, lido);
    // A refused save leaves the state and the boxes as they are, so the user can correct them and
    // try again.
    if (gravacao == TdmHinarios::Gravacao::Recusada)
        return;
    // Saved, or changed by another station: the list shows the authors as stored now.
    ajusta(Estado::Navegando);
    // The state is already Navegando, as mostra() would otherwise blank the boxes after an
    // inclusion.
    le(a.Codigo);
}

void TfrmIncluiAutores::exclui()
{
    // The code is read through the pointer before le() replaces the list it points into. If
    // nothing was deleted, the list and its row stay as they were.
    const TdmHinarios::Autor *a = atual();
    if (a && m_dm.ExcluiAutor(a->Codigo))
        le();
    ajusta(Estado::Navegando);
}
