/*
 * Turns the state of a few boxes into an ArvoreEventos::Filtro and calls back when that state
 * changes. The panel does no filtering itself: aplica runs the callback given at construction, and
 * Filtro builds a new value from the boxes at each call. The period and the word count only while
 * their check boxes are on, so editing them with the box off triggers nothing.
 */
#include "events/PainelFiltroAgenda.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kTodos = -9999;

} // namespace

PainelFiltroAgenda::PainelFiltroAgenda(JetConnection &db, QDateEdit *de, QDateEdit *ate, Aplica aoMudar, QWidget *parent)
    : QWidget(parent), m_db(db), m_de(de), m_ate(ate), m_aplica(std::move(aoMudar))
{
    setObjectName(QStringLiteral("pnlFiltroAgenda"));
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(4, 0, 4, 0);
    m_filtraPeriodo = new QCheckBox(QStringLiteral("Filtra período"), this);
    m_filtraPeriodo->setObjectName(QStringLiteral("chkFiltraPeriodoEvento"));
    // Without both pickers the box cannot be ticked; Filtro tests the pointers again before
    // reading dates.
    m_filtraPeriodo->setEnabled(m_de && m_ate);
    grade->addWidget(m_filtraPeriodo, 0, 0, 1, 2);
    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("dblcVisualizaTipoEvento"));
    grade->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 1, 0);
    grade->addWidget(m_tipo, 1, 1);
    m_filtraPalavra = new QCheckBox(QStringLiteral("Filtra"), this);
    m_filtraPalavra->setObjectName(QStringLiteral("chkFiltraPalavraChave"));
    m_palavra = new QLineEdit(this);
    m_palavra->setObjectName(QStringLiteral("lbledtPalavraChaveOrdemCulto"));
    m_palavra->setPlaceholderText(QStringLiteral("Palavra na ordem de culto"));
    m_palavra->setToolTip(QStringLiteral("Lista só os eventos cuja ordem de culto contém esta palavra"));
    grade->addWidget(m_filtraPalavra, 2, 0);
    grade->addWidget(m_palavra, 2, 1);
    CarregaTipos();

    connect(m_filtraPeriodo, &QCheckBox::toggled, this, &PainelFiltroAgenda::aplica);
    connect(m_tipo, &QComboBox::activated, this, &PainelFiltroAgenda::aplica);
    connect(m_filtraPalavra, &QCheckBox::toggled, this, &PainelFiltroAgenda::aplica);
    // The word counts once typed, not at each letter.
    connect(m_palavra, &QLineEdit::editingFinished, this, [this] {
        if (m_filtraPalavra->isChecked())
            aplica();
    });
    // The pickers belong to the page and are only borrowed, so they must live as long as this
    // panel is asked for its filter. Either may be null.
    for (QDateEdit *picker : {m_de, m_ate}) {
        if (!picker)
            continue;
        connect(picker, &QDateEdit::editingFinished, this, [this] {
            if (m_filtraPeriodo->isChecked())
                aplica();
        });
        // A click in the popup calendar is watched separately from typing. calendarWidget() is
        // null for a picker without a calendar popup, so the popup must be switched on before this
        // panel is built.
        if (picker->calendarWidget())
            connect(picker->calendarWidget(), &QCalendarWidget::clicked, this, [this] {
                if (m_filtraPeriodo->isChecked())
                    aplica();
            });
    }
}

void PainelFiltroAgenda::CarregaTipos()
{
    const int escolhido = m_tipo->count() > 0 ? m_tipo->currentData().toInt() : kTodos;
    m_tipo->clear();
    m_tipo->addItem(QStringLiteral(" Todos"), kTodos);
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM TiposEvento ORDER BY Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_tipo->addItem(rs.text(i, 1), rs.value(i, 0));
    m_tipo->setCurrentIndex(qMax(0, m_tipo->findData(escolhido)));
}

ArvoreEventos::Filtro PainelFiltroAgenda::Filtro() const
{
    ArvoreEventos::Filtro f;
    if (m_filtraPeriodo->isChecked() && m_de && m_ate) {
        f.inicio = m_de->date();
        f.fim = m_ate->date();
    }
    const int tipo = m_tipo->currentData().toInt();
    f.codTipo = tipo == kTodos ? 0 : tipo;
    if (m_filtraPalavra->isChecked())
        f.palavraChave = m_palavra->text().trimmed();
    return f;
}

void PainelFiltroAgenda::aplica()
{
    // The callback may be empty, and calling an empty std::function throws.
    if (m_aplica)
        m_aplica();
}
