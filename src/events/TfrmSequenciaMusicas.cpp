/*
 * Shows an event's songs in a list, lets the user reorder them in memory and hands the final order
 * to MusicasDoEvento. The constructor fills the list; the arrows go through Move, which changes
 * only the widget, so nothing is stored until Ok collects the codes from top to bottom. habilita
 * keeps the arrows in step with the current row.
 */
#include "events/TfrmSequenciaMusicas.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmSequenciaMusicas::TfrmSequenciaMusicas(MusicasDoEvento &musicas, int codEvento, QWidget *parent)
    : QDialog(parent), m_musicas(musicas), m_codEvento(codEvento)
{
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Seqüenciador de Músicas"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lbxMusicas"));
    for (const MusicasDoEvento::Musica &m : m_musicas.DoEvento(codEvento)) {
        auto *item = new QListWidgetItem(m.nome, m_lista);
        // The agenda code travels with the item, so Ok can rebuild the order after any moves, even
        // when two entries have the same name.
        item->setData(Qt::UserRole, m.codAgenda);
    }
    m_sobe = new QToolButton(this);
    m_sobe->setArrowType(Qt::UpArrow);
    m_sobe->setToolTip(QStringLiteral("Desloca objeto para cima"));
    m_desce = new QToolButton(this);
    m_desce->setArrowType(Qt::DownArrow);
    m_desce->setToolTip(QStringLiteral("Desloca objeto para baixo"));
    connect(m_sobe, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(m_desce, &QToolButton::clicked, this, [this] { Move(1); });
    connect(m_lista, &QListWidget::currentRowChanged, this, &TfrmSequenciaMusicas::habilita);
    auto *botoes = new QDialogButtonBox(this);
    QPushButton *ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    botoes->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // Goes to Ok rather than straight to accept, so the dialog stays open when Sequencia returns
    // false.
    connect(ok, &QPushButton::clicked, this, &TfrmSequenciaMusicas::Ok);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *setas = new QVBoxLayout;
    setas->addStretch(1);
    setas->addWidget(m_sobe);
    setas->addWidget(m_desce);
    setas->addStretch(1);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(m_lista, 1);
    corpo->addLayout(setas);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Músicas do evento"), this));
    layout->addLayout(corpo, 1);
    layout->addWidget(botoes);
    resize(420, 360);
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0);
    // Needed for an empty list: no row change is signalled then, and both arrows would stay
    // enabled.
    habilita();
}

bool TfrmSequenciaMusicas::Vazio() const
{
    return m_lista->count() == 0;
}

void TfrmSequenciaMusicas::habilita()
{
    const int linha = m_lista->currentRow();
    m_sobe->setEnabled(linha > 0);
    m_desce->setEnabled(linha >= 0 && linha < m_lista->count() - 1);
}

void TfrmSequenciaMusicas::Move(int deslocamento)
{
    const int de = m_lista->currentRow();
    const int para = de + deslocamento;
    if (de < 0 || para < 0 || para >= m_lista->count())
        return;
    // The item is taken out before it is inserted, so para is its final position: in A, B, C,
    // moving row 0 by 1 leaves B, C and then gives B, A, C.
    m_lista->insertItem(para, m_lista->takeItem(de));
    m_lista->setCurrentRow(para);
}

void TfrmSequenciaMusicas::Ok()
{
    QVector<int> ordem;
    for (int i = 0; i < m_lista->count(); ++i)
        ordem.append(m_lista->item(i)->data(Qt::UserRole).toInt());
    if (m_musicas.Sequencia(m_codEvento, ordem))
        accept();
}
