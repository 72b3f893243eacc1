#include "mainwindow/widgets/NavTreeView.h"

#include "mainwindow/navigation/NavTreeModel.h"

#include <QKeyEvent>
#include <QMouseEvent>

NavTreeView::NavTreeView(NavTreeModel &model, QWidget *parent) : QTreeView(parent), m_model(model)
{
    setModel(&model);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (!m_sincronizando)
            m_model.Expand(m_model.nodeFromIndex(index));
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (m_sincronizando)
            return;
        NavTreeNode *node = m_model.nodeFromIndex(index);
        if (!m_model.Collapse(node))
            sincronizaExpansao(node, true);  // refused: open again
    });
    connect(&model, &NavTreeModel::changed, this, [this](NavTreeNode *node) { sincronizaSelecao(node); });
    connect(&model, &NavTreeModel::expandedChanged, this,
            [this](NavTreeNode *node, bool expanded) { sincronizaExpansao(node, expanded); });
}

void NavTreeView::sincronizaSelecao(NavTreeNode *node)
{
    m_sincronizando = true;
    setCurrentIndex(m_model.indexOf(node));
    m_sincronizando = false;
}

void NavTreeView::sincronizaExpansao(NavTreeNode *node, bool expanded)
{
    m_sincronizando = true;
    setExpanded(m_model.indexOf(node), expanded);
    m_sincronizando = false;
}

void NavTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (m_sincronizando)
        return;
    NavTreeNode *node = m_model.nodeFromIndex(current);
    if (node && !m_model.Select(node))
        sincronizaSelecao(m_model.Selected());  // refused: the selection stays
}

void NavTreeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5 && m_f5) {
        m_f5();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void NavTreeView::mousePressEvent(QMouseEvent *event)
{
    NavTreeNode *node = m_model.nodeFromIndex(indexAt(event->position().toPoint()));
    if (event->button() == Qt::RightButton) {
        // The popup module selects the node itself when a menu opens.
        if (m_clique)
            m_clique(event->button(), node, event->globalPosition().toPoint());
        return;
    }
    if (m_clique)
        m_clique(event->button(), node, event->globalPosition().toPoint());
    QTreeView::mousePressEvent(event);
}
