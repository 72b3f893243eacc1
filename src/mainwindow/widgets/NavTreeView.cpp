/*
 * Keeps the tree on screen and its model in step both ways: the user's changes are offered to the
 * model, which may refuse them, and the model's signals come back through the two sincroniza
 * methods. m_sincronizando marks changes that come from the model, so that they are not offered to
 * it again. A drag starts in mousePressEvent, which notes the node in m_origem, goes on through
 * mouseMoveEvent and iniciaArraste, and ends in dropEvent, which queues the call of the hook. A
 * valid m_origem is the sign that the drag began in this view.
 */
#include "mainwindow/widgets/NavTreeView.h"

#include "mainwindow/navigation/NavTreeModel.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

// The view does not own the model, which must outlive it.
NavTreeView::NavTreeView(NavTreeModel &model, QWidget *parent) : QTreeView(parent), m_model(model)
{
    setModel(&model);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt then measures one row for all, which holds only while the rows have the same height.
    setUniformRowHeights(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (!m_sincronizando)
            m_model.Expand(m_model.nodeFromIndex(index));
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (m_sincronizando)
            return;
        NavTreeNode *node = m_model.nodeFromIndex(index);
        // The view has already closed the node when this signal arrives, so a refusal has to be
        // undone on screen.
        if (!m_model.Collapse(node))
            sincronizaExpansao(node, true);  // refused: open again
    });
    connect(&model, &NavTreeModel::changed, this, [this](NavTreeNode *node) { sincronizaSelecao(node); });
    connect(&model, &NavTreeModel::expandedChanged, this,
            [this](NavTreeNode *node, bool expanded) { sincronizaExpansao(node, expanded); });
}

void NavTreeView::sincronizaSelecao(NavTreeNode *node)
{
    // setCurrentIndex calls currentChanged before it returns; without the flag the model would be
    // asked to select the node it has just reported.
    m_sincronizando = true;
    setCurrentIndex(m_model.indexOf(node));
    m_sincronizando = false;
}

void NavTreeView::sincronizaExpansao(NavTreeNode *node, bool expanded)
{
    // setExpanded emits expanded or collapsed at once, and the flag makes the handlers of the
    // constructor pass over them.
    m_sincronizando = true;
    setExpanded(m_model.indexOf(node), expanded);
    m_sincronizando = false;
}

void NavTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The base class goes first so that the view has finished its own change before a refusal
    // moves the current node back.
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
    // The menu key and Shift+F10 open the selected node's menu, as a right click would.
    const bool menu = event->key() == Qt::Key_Menu
                      || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menu && m_clique) {
        // The menu opens at the middle of the current row, or at the top left corner of the
        // viewport when no row is current.
        const QModelIndex atual = currentIndex();
        m_clique(Qt::RightButton, m_model.nodeFromIndex(atual),
                 viewport()->mapToGlobal(atual.isValid() ? visualRect(atual).center() : QPoint()));
        return;
    }
    QTreeView::keyPressEvent(event);
}

// A right press never reaches QTreeView, so it neither changes the selection nor starts a drag.
// For the other buttons the callback runs before the base class and still finds the selection as
// it was.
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
    // The index is persistent because the tree may change while the button is down; it turns
    // invalid when its row goes. A press of another button clears what an earlier one left.
    m_origem = event->button() == Qt::LeftButton ? QPersistentModelIndex(m_model.indexOf(node)) : QPersistentModelIndex();
    m_inicioArraste = event->position().toPoint();
    QTreeView::mousePressEvent(event);
}

const NavigationHooks::Arraste *NavTreeView::arraste() const
{
    return m_arraste ? m_arraste() : nullptr;
}

// While the left button holds a node of a tree whose nodes are dragged, the
// mouse drags it: it does not move the selection.
void NavTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_origem.isValid() || !arraste()) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    // With a start distance of 10, a move of 6 right and 5 down gives 11 and starts the drag,
    // while 5 and 4 give 9 and do not.
    if ((event->position().toPoint() - m_inicioArraste).manhattanLength() >= QApplication::startDragDistance())
        iniciaArraste();
}

void NavTreeView::iniciaArraste()
{
    auto *dados = new QMimeData;
    // Only the number of the tree travels with the drag; the node itself stays in m_origem.
    dados->setData(QString::fromLatin1(kTipoArraste), QByteArray::number(int(m_model.Id())));
    auto *drag = new QDrag(this);
    drag->setMimeData(dados);
    // The hook moves the node itself; what the drag returns changes nothing.
    drag->exec(Qt::MoveAction);
    // exec returns when the drag is over, so this also clears the origin of a drag that was
    // cancelled or dropped elsewhere.
    m_origem = QPersistentModelIndex();
}

// Used by both the moves and the drop, so that what the cursor promises is what the drop accepts.
// The hook's aceita runs at each move and should be quick.
NavTreeNode *NavTreeView::destinoAceito(const QDropEvent *event) const
{
    const NavigationHooks::Arraste *hook = arraste();
    const QMimeData *dados = event->mimeData();
    // A drag from another tree fails on the number: data "3" is refused by the tree with number 2.
    if (!hook || !m_origem.isValid() || !dados
        || dados->data(QString::fromLatin1(kTipoArraste)) != QByteArray::number(int(m_model.Id())))
        return nullptr;
    NavTreeNode *origem = m_model.nodeFromIndex(m_origem);
    NavTreeNode *destino = m_model.nodeFromIndex(indexAt(event->position().toPoint()));
    return origem && destino && hook->aceita(origem, destino) ? destino : nullptr;
}

void NavTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Entered anywhere: the moves over the nodes decide.
    if (arraste() && m_origem.isValid() && event->mimeData()->hasFormat(QString::fromLatin1(kTipoArraste)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void NavTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (destinoAceito(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void NavTreeView::dropEvent(QDropEvent *event)
{
    NavTreeNode *destino = destinoAceito(event);
    if (!destino) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop asks the user and rebuilds nodes: that waits until the drag
    // has ended, and a node gone meanwhile drops nothing.
    const QPersistentModelIndex origem = m_origem, alvo = m_model.indexOf(destino);
    // Cleared only after the copy above, which the queued call needs.
    m_origem = QPersistentModelIndex();
    QMetaObject::invokeMethod(this, [this, origem, alvo] {
        // Everything is looked up anew, since the hook or the rows may have changed between the
        // drop and this call.
        const NavigationHooks::Arraste *hook = arraste();
        NavTreeNode *o = m_model.nodeFromIndex(origem), *d = m_model.nodeFromIndex(alvo);
        if (hook && origem.isValid() && alvo.isValid() && o && d)
            hook->solta(o, d);
    }, Qt::QueuedConnection);
}
