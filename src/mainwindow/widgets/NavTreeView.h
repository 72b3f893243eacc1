#pragma once

#include "mainwindow/registry/NavigationHooks.h"

#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>

class NavTreeModel;
class NavTreeNode;

// A navigation tree on screen: shows a NavTreeModel and hands the user's
// selection, expansion, collapse, F5 and right click to the model's rules,
// putting the view back where a rule refuses the change. A node dragged
// with the left button is dropped on another node of the same tree as the
// tree's drag hook says.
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
    // The tree's drag hook, asked for at each drag (subsystems register
    // theirs after the view exists); a null hook leaves the nodes still.
    void SetArraste(std::function<const NavigationHooks::Arraste *()> arraste) { m_arraste = std::move(arraste); }

    // The type of the data a dragged node carries: the number of its tree.
    static constexpr const char *kTipoArraste = "application/x-quorvelle-no";

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void sincronizaSelecao(NavTreeNode *node);
    void sincronizaExpansao(NavTreeNode *node, bool expanded);
    const NavigationHooks::Arraste *arraste() const;
    void iniciaArraste();
    // The node a drop would land on, when the hook accepts it there.
    NavTreeNode *destinoAceito(const QDropEvent *event) const;

    NavTreeModel &m_model;
    bool m_sincronizando = false;
    std::function<void()> m_f5;
    std::function<void(Qt::MouseButton, NavTreeNode *, const QPoint &)> m_clique;
    std::function<const NavigationHooks::Arraste *()> m_arraste;
    QPersistentModelIndex m_origem;
    QPoint m_inicioArraste;
};
