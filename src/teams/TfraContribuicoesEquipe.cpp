/*
 * Fills a grid that cannot be edited with the text rows ContribuicoesDaEquipe gives for one team,
 * with the column count and headings taken from the same class.
 */
#include "teams/TfraContribuicoesEquipe.h"

#include "teams/AcaoSegura.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

TfraContribuicoesEquipe::TfraContribuicoesEquipe(JetConnection &db, MessageService &messages, QWidget *parent)
    : QWidget(parent), m_contribuicoes(db), m_messages(messages)
{
    setObjectName(QStringLiteral("fraContribuicoesEquipe"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grade = new QTableWidget(0, ContribuicoesDaEquipe::Titulos().size(), this);
    m_grade->setObjectName(QStringLiteral("dbgrdContribuicoes"));
    m_grade->setHorizontalHeaderLabels(ContribuicoesDaEquipe::Titulos());
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grade);
}

void TfraContribuicoesEquipe::Mostra(int equipe)
{
    // The rows start empty, so without a team the grid ends with no rows instead of keeping those
    // of the team shown before.
    QVector<QStringList> linhas;
    if (equipe > 0)
        AcaoSegura::Roda(m_messages, [&] { linhas = m_contribuicoes.Linhas(equipe); });
    // The rows must exist before setItem is called, since the table takes no item outside its
    // range. It owns the items and deletes the ones they replace.
    m_grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        for (int c = 0; c < linhas.at(r).size(); ++c) {
            auto *item = new QTableWidgetItem(linhas.at(r).at(c));
            // The first column is aligned to the right; the others keep the default alignment.
            if (c == 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grade->setItem(r, c, item);
        }
    }
    m_grade->resizeColumnsToContents();
}
