/*
 * Shows the kinds of one list as rows with a tick each, and translates between ticked rows and
 * kind codes. The row number is the only link between them: TipoNaPosicao turns it into a code for
 * the list that gave the captions, so the rows must keep the order they are filled in.
 */
#include "people/framTiposDeQualificacao.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TfraTiposDeQualificacao::TfraTiposDeQualificacao(TiposDeQualificacao::Lista lista, QWidget *parent)
    : QWidget(parent), m_lista(lista), m_tipos(new QListWidget(this))
{
    m_tipos->setObjectName(QStringLiteral("chklstTiposFuncao"));
    for (const QString &legenda : TiposDeQualificacao::Legendas(lista)) {
        auto *item = new QListWidgetItem(legenda, m_tipos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto *marca = new QPushButton(QStringLiteral("Marca todas"), this);
    marca->setObjectName(QStringLiteral("btnMarcaTodas"));
    auto *desmarca = new QPushButton(QStringLiteral("Desmarca todas"), this);
    desmarca->setObjectName(QStringLiteral("btnDesmarcaTodas"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(marca);
    botoes->addWidget(desmarca);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tipos);
    layout->addLayout(botoes);
    // Connected after the rows are filled and unticked, so building the list emits no mudou.
    connect(m_tipos, &QListWidget::itemChanged, this, &TfraTiposDeQualificacao::mudou);
    connect(marca, &QPushButton::clicked, this, [this] { MarcaTodas(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { MarcaTodas(false); });
}

QSet<int> TfraTiposDeQualificacao::Marcados() const
{
    QSet<int> tipos;
    for (int i = 0; i < m_tipos->count(); ++i)
        if (m_tipos->item(i)->checkState() == Qt::Checked)
            tipos.insert(TiposDeQualificacao::TipoNaPosicao(m_lista, i));
    return tipos;
}

void TfraTiposDeQualificacao::Marca(const QSet<int> &tipos)
{
    // Without the blocker, itemChanged would be relayed as mudou for each row whose tick changes
    // here.
    const QSignalBlocker bloqueio(m_tipos);
    for (int i = 0; i < m_tipos->count(); ++i)
        m_tipos->item(i)->setCheckState(tipos.contains(TiposDeQualificacao::TipoNaPosicao(m_lista, i)) ? Qt::Checked
                                                                                                          : Qt::Unchecked);
}

void TfraTiposDeQualificacao::MarcaTodas(bool marcada)
{
    QSet<int> tipos;
    // With false the set stays empty, and Marca then unticks each row.
    if (marcada)
        for (const TiposDeQualificacao::Tipo &t : TiposDeQualificacao::Tipos())
            tipos.insert(t.codigo);
    Marca(tipos);
    // Marca is silent, so this single signal stands for the whole change, even when no tick moved.
    emit mudou();
}
