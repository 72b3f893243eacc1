#pragma once

#include <QTreeView>

#include <functional>

class NavTreeModel;
class NavTreeNode;

// A navigation tree on screen: shows a NavTreeModel and hands the user's
// selection, expansion, collapse, F5 and right click to the model's rules,
// putting the view back where a rule refuses the change.
class NavTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit NavTreeView(NavTreeModel &model, QWidget *parent = nullptr);

    NavTreeModel &Model() { return m_model; }
    // F5 on the tree.
    void SetAoPressionarF5(std::function<void()> f5) { m_f5 = std::move(f5); }
    // A mouse press on a node (or on no node), with the point in screen
    // coordinates: the popup data module decides what opens.
    void SetAoClicar(std::function<void(Qt::MouseButton, NavTreeNode *, const QPoint &)> clique)
    {
        m_clique = std::move(clique);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void sincronizaSelecao(NavTreeNode *node);
    void sincronizaExpansao(NavTreeNode *node, bool expanded);

    NavTreeModel &m_model;
    bool m_sincronizando = false;
    std::function<void()> m_f5;
    std::function<void(Qt::MouseButton, NavTreeNode *, const QPoint &)> m_clique;
};
