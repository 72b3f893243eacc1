/*
 * Builds five actions owned by the toolbar and switches them between two states: typing, with save
 * and cancel, and browsing, with the rest.
 */
#include "music/BarraDeCadastro.h"

#include <QAction>

BarraDeCadastro::BarraDeCadastro(QWidget *parent) : QToolBar(parent)
{
    m_novo = addAction(QStringLiteral("&Novo"));
    m_altera = addAction(QStringLiteral("&Altera"));
    m_exclui = addAction(QStringLiteral("&Exclui"));
    m_grava = addAction(QStringLiteral("&Grava"));
    m_cancela = addAction(QStringLiteral("&Cancela"));
}

// Hints are matched by position; with a shorter list the remaining actions keep their tooltips,
// and extra hints are ignored.
void BarraDeCadastro::SetDicas(const QStringList &dicas)
{
    const QList<QAction *> acoes{m_novo, m_altera, m_exclui, m_grava, m_cancela};
    for (int i = 0; i < acoes.size() && i < dicas.size(); ++i)
        acoes.at(i)->setToolTip(dicas.at(i));
}

// While typing, the selection makes no difference.
void BarraDeCadastro::Ajusta(bool editando, bool selecionado)
{
    m_novo->setEnabled(!editando);
    m_altera->setEnabled(!editando && selecionado);
    m_exclui->setEnabled(!editando && selecionado);
    m_grava->setEnabled(editando);
    m_cancela->setEnabled(editando);
}
