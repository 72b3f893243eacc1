/*
 * Lets the user pick active teams and, when a person was set, hands the picked codes to
 * m_inclusao. The team types are read once, in the constructor, while the teams are queried afresh
 * by Carrega at each change of filter. The ticks in the list of types and the "Equipes do tipo"
 * box are the only filter state, so a method that changes several of them blocks their signals and
 * then calls Carrega once.
 */
#include "teams/TfrmEscolheEquipes.h"

#include "core/db/JetConnection.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

TfrmEscolheEquipes::TfrmEscolheEquipes(JetConnection &db, MessageService &messages, QWidget *parent)
    : QDialog(parent), m_db(db), m_inclusao(db, messages)
{
    setWindowTitle(QStringLiteral("Escolha de Equipes"));
    m_equipes = new QListWidget(this);
    m_equipes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *grupo = new QGroupBox(this);
    m_doTipo = new QCheckBox(QStringLiteral("Equipes do tipo"), grupo);
    m_tipos = new QListWidget(grupo);
    const JetRecordset tipos = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM TiposEquipe ORDER BY Nome"));
    for (int r = 0; r < tipos.RecordCount(); ++r) {
        auto *item = new QListWidgetItem(tipos.text(r, 1), m_tipos);
        // The code is kept as text because Carrega compares it with the text of TipoEquipe.
        item->setData(Qt::UserRole, tipos.text(r, 0));
        // Leaving out ItemIsSelectable means a type can be ticked but not selected, so the tick is
        // its only state.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto *marca = new QPushButton(QStringLiteral("Marca todos"), grupo);
    auto *desmarca = new QPushButton(QStringLiteral("Desmarca todos"), grupo);
    connect(marca, &QPushButton::clicked, this, [this] { MarcaTipos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { MarcaTipos(false); });
    connect(m_doTipo, &QCheckBox::toggled, this, &TfrmEscolheEquipes::Carrega);
    // Connected after the list was filled, so creating the rows triggers no load. While "Equipes
    // do tipo" is unticked the ticks filter nothing, and a change needs no query.
    connect(m_tipos, &QListWidget::itemChanged, this, [this] {
        if (m_doTipo->isChecked())
            Carrega();
    });
    auto *botoesTipos = new QHBoxLayout;
    botoesTipos->addWidget(marca);
    botoesTipos->addWidget(desmarca);
    auto *layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addWidget(m_doTipo);
    layoutGrupo->addWidget(m_tipos, 1);
    layoutGrupo->addLayout(botoesTipos);

    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &TfrmEscolheEquipes::Ok);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *corpo = new QHBoxLayout;
    auto *lista = new QVBoxLayout;
    lista->addWidget(new QLabel(QStringLiteral("Selecione usando Ctrl ou Shift as equipes desejadas"), this));
    lista->addWidget(m_equipes, 1);
    corpo->addLayout(lista, 2);
    corpo->addWidget(grupo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(botoes);
    resize(640, 480);
    Carrega();
}

// The active teams (every team but the root), only those of the ticked
// types while "Equipes do tipo" is ticked.
void TfrmEscolheEquipes::Carrega()
{
    QSet<QString> tipos;
    for (int i = 0; i < m_tipos->count(); ++i)
        if (m_tipos->item(i)->checkState() == Qt::Checked)
            tipos.insert(m_tipos->item(i)->data(Qt::UserRole).toString());
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome, TipoEquipe FROM Equipes "
                                                      "WHERE CodEquipePai <> 0 AND Ativa = 'S' ORDER BY Nome"));
    // Every reload drops the selection, so teams picked before a change of filter must be picked
    // again.
    m_equipes->clear();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        // With the box ticked and no type ticked, the set is empty and the list stays empty. With
        // only type "L" ticked, a team of type "D" is skipped.
        if (m_doTipo->isChecked() && !tipos.contains(rs.text(r, 2)))
            continue;
        auto *item = new QListWidgetItem(rs.text(r, 1), m_equipes);
        item->setData(Qt::UserRole, rs.value(r, 0).toInt());
    }
}

void TfrmEscolheEquipes::MarcaTipos(bool marca)
{
    {
        // Each setCheckState that changes a row emits itemChanged; unblocked, ticking 10 types
        // could run 10 queries. The block ends before the single Carrega below.
        const QSignalBlocker bloqueio(m_tipos);
        for (int i = 0; i < m_tipos->count(); ++i)
            m_tipos->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    }
    Carrega();
}

void TfrmEscolheEquipes::MarcaTiposQueSeApresentam()
{
    static const QStringList apresentam = {QStringLiteral("L"), QStringLiteral("D"), QStringLiteral("T"),
                                           QStringLiteral("M")};
    {
        const QSignalBlocker bloqueioTipos(m_tipos);
        // The box is blocked too, since its toggled signal is connected to Carrega and would load
        // the teams a second time.
        const QSignalBlocker bloqueioCaixa(m_doTipo);
        for (int i = 0; i < m_tipos->count(); ++i)
            m_tipos->item(i)->setCheckState(apresentam.contains(m_tipos->item(i)->data(Qt::UserRole).toString())
                                                ? Qt::Checked
                                                : Qt::Unchecked);
        m_doTipo->setChecked(true);
    }
    Carrega();
}

QList<int> TfrmEscolheEquipes::Selecionadas() const
{
    // The codes come in the order of the list, by name, not in the order of the clicks.
    QList<int> equipes;
    for (int i = 0; i < m_equipes->count(); ++i)
        if (m_equipes->item(i)->isSelected())
            equipes.append(m_equipes->item(i)->data(Qt::UserRole).toInt());
    return equipes;
}

void TfrmEscolheEquipes::Ok()
{
    if (m_pessoa > 0)
        m_inclusao.IncluiPessoaEmEquipes(m_pessoa, Selecionadas());
    // A failed write was told and left nothing behind; the chooser closes either way.
    accept();
}
