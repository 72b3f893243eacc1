/*
 * Fills an editable combo box with songs from the database and turns the text it shows back into a
 * song code or name. Mostra decides which songs are listed and whether the box can be used; while
 * it runs, the box's signals are blocked, so loading never emits musicaEscolhida. Both getters
 * look up the visible text in the loaded list instead of trusting the current index, and they do
 * not query the database.
 */
#include "events/PaginaProgramacao.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kLetrasVisiveis = 24;

} // namespace

PaginaProgramacao::PaginaProgramacao(JetConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    auto *grupo = new QGroupBox(QStringLiteral(" Música a ser executada  "), this);
    m_musicas = new QComboBox(grupo);
    m_musicas->setObjectName(QStringLiteral("dblcbMusicas"));
    m_musicas->setEditable(true);
    // Enter on an unknown name must not add an item: the list holds songs from the table, each
    // with its code as item data.
    m_musicas->setInsertPolicy(QComboBox::NoInsert);
    U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(m_musicas, kLetrasVisiveis);
    m_ordem = new QLineEdit(grupo);
    m_ordem->setObjectName(QStringLiteral("dbedtOrdem"));
    m_ordem->setReadOnly(true);
    m_ordem->setMaxLength(3);
    m_ordem->setMaximumWidth(60);
    auto *form = new QFormLayout(grupo);
    form->addRow(QStringLiteral("Música"), m_musicas);
    form->addRow(QStringLiteral("Ordem"), m_ordem);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addStretch(1);
    connect(m_musicas, &QComboBox::currentIndexChanged, this, [this] { emit musicaEscolhida(MusicaEscolhida()); });
}

void PaginaProgramacao::Mostra(int codMusica, int numOrdem, bool editando)
{
    // clear() and the first addItem change the current index, which would otherwise announce a
    // song nobody picked.
    const QSignalBlocker bloqueio(m_musicas);
    m_musicas->clear();
    // Browsing shows the event's song alone; every song is read only while one is chosen.
    const JetRecordset rs =
        editando ? m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Musicas ORDER BY Nome"))
                 : m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Musicas WHERE Codigo = :c"), {{QStringLiteral("c"), codMusica}});
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_musicas->addItem(rs.text(i, 1), rs.value(i, 0).toInt());
    // A code missing from the list gives index -1, which leaves the box without a choice.
    m_musicas->setCurrentIndex(m_musicas->findData(codMusica));
    m_musicas->setEnabled(editando);
    m_ordem->setText(numOrdem > 0 ? QString::number(numOrdem) : QString());
    if (editando)
        m_musicas->setFocus();
}

// A name typed that is no song counts as no choice.
int PaginaProgramacao::MusicaEscolhida() const
{
    // MatchFixedString ignores case, so "santo" finds a song named "Santo"; part of a name finds
    // nothing and gives 0.
    const int i = m_musicas->findText(m_musicas->currentText(), Qt::MatchFixedString);
    return i >= 0 ? m_musicas->itemData(i).toInt() : 0;
}

QString PaginaProgramacao::NomeEscolhido() const
{
    const int i = m_musicas->findText(m_musicas->currentText(), Qt::MatchFixedString);
    return i >= 0 ? m_musicas->itemText(i) : QString();
}
