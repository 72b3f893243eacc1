#include "core/db/JetConnection.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/widgets/NavTreeView.h"

#include <QMimeData>
#include <QTest>

using namespace NodeKind;

// The tree on screen follows the model's rules: a refused selection or
// collapse puts the view back, an expansion builds the children.
class tst_NavTreeView : public QObject
{
    Q_OBJECT

private slots:
    void viewFollowsTheRules();
    void dropAsksTheTreesHook_data();
    void dropAsksTheTreesHook();
};

void tst_NavTreeView::viewFollowsTheRules()
{
    ScriptedMessageService messages;
    RecordStateProtocol state(messages);
    JetConnection semBanco;  // the view never reads the database
    CriaNosTreeViews expansao(state, semBanco);
    NavTreeModel model(TreeId::tvTemas);
    expansao.Instala(model);
    expansao.Registry().Registra(TreeId::tvTemas, ntTemas, [](NavTreeModel &t, NavTreeNode *node) {
        if (node->Count() == 0)
            for (const char *nome : {"Ceia", "Louvor"})
                CriaNosTreeViews::CriaNoColetivo(t, ntTema, nome, node, 3, 3, false);
    });
    NavTreeNode *raiz = CriaNosTreeViews::CriaNoColetivo(model, ntTemas, "Temas", nullptr, 27, 27, true);
    NavTreeView view(model);
    int f5 = 0;
    view.SetAoPressionarF5([&] { ++f5; });
    view.show();

    view.expand(model.indexOf(raiz));
    QCOMPARE(raiz->Count(), 2);
    QVERIFY(view.isExpanded(model.indexOf(raiz)));
    QCOMPARE(model.Selected(), raiz);
    QCOMPARE(view.currentIndex(), model.indexOf(raiz));

    view.setCurrentIndex(model.indexOf(raiz->Item(0)));
    QCOMPARE(model.Selected(), raiz->Item(0));

    state.SetFormStatus(stAlterando);
    view.setCurrentIndex(model.indexOf(raiz->Item(1)));
    QCOMPARE(model.Selected(), raiz->Item(0));
    QCOMPARE(view.currentIndex(), model.indexOf(raiz->Item(0)));
    view.collapse(model.indexOf(raiz));
    QVERIFY(view.isExpanded(model.indexOf(raiz)));

    QTest::keyClick(&view, Qt::Key_F5);
    QCOMPARE(f5, 1);

    // The menu key and Shift+F10 ask for the current node's menu, as a right click.
    QList<QPair<Qt::MouseButton, NavTreeNode *>> cliques;
    view.SetAoClicar([&](Qt::MouseButton b, NavTreeNode *n, const QPoint &) { cliques.append({b, n}); });
    QTest::keyClick(&view, Qt::Key_Menu);
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_F10);
    QCOMPARE(cliques.size(), 2);
    for (const auto &c : cliques) {
        QCOMPARE(c.first, Qt::RightButton);
        QCOMPARE(c.second, raiz->Item(0));
    }
}

namespace {

// The view as the drag manager reaches it: its drag handlers, called as the
// manager calls them (a drag of the windowing system cannot run offscreen).
struct VistaArrastada : NavTreeView
{
    using NavTreeView::NavTreeView;

    bool arrasta(const QPoint &ponto, const QMimeData &dados)
    {
        QDragEnterEvent entra(ponto, Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
        dragEnterEvent(&entra);
        QDragMoveEvent move(ponto, Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
        dragMoveEvent(&move);
        if (!entra.isAccepted() || !move.isAccepted())
            return false;
        QDropEvent drop(QPointF(ponto), Qt::MoveAction, &dados, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&drop);
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
};

} // namespace

void tst_NavTreeView::dropAsksTheTreesHook_data()
{
    QTest::addColumn<int>("destino");
    QTest::addColumn<int>("arvoreDosDados");
    QTest::addColumn<bool>("comGancho");
    QTest::addColumn<QString>("soltos");

    QTest::newRow("onto a node the hook accepts") << 2 << int(TreeId::tvTemas) << true << "Ceia>Louvor";
    QTest::newRow("onto a node the hook refuses") << 0 << int(TreeId::tvTemas) << true << "";
    QTest::newRow("a node of another tree") << 2 << int(TreeId::tvMusicas) << true << "";
    QTest::newRow("a tree whose nodes are not dragged") << 2 << int(TreeId::tvTemas) << false << "";
}

// A node pressed with the left button and dragged onto another is dropped
// there when the tree's hook accepts the target; the drop runs after the
// drag has ended.
void tst_NavTreeView::dropAsksTheTreesHook()
{
    QFETCH(int, destino);
    QFETCH(int, arvoreDosDados);
    QFETCH(bool, comGancho);
    ScriptedMessageService messages;
    RecordStateProtocol state(messages);
    NavTreeModel model(TreeId::tvTemas);
    NavTreeNode *raiz = CriaNosTreeViews::CriaNoColetivo(model, ntTemas, "Temas", nullptr, 27, 27, false);
    for (const char *nome : {"Ceia", "Louvor"})
        CriaNosTreeViews::CriaNoColetivo(model, ntTema, nome, raiz, 3, 3, false);
    VistaArrastada view(model);
    view.expandAll();
    view.show();
    QStringList soltos;
    NavigationHooks::Arraste gancho{[raiz](NavTreeNode *, NavTreeNode *d) { return d != raiz; },
                                    [&soltos](NavTreeNode *o, NavTreeNode *d) { soltos << o->Text() + ">" + d->Text(); }};
    view.SetArraste([&]() -> const NavigationHooks::Arraste * { return comGancho ? &gancho : nullptr; });

    const auto ponto = [&](NavTreeNode *node) { return view.visualRect(model.indexOf(node)).center(); };
    NavTreeNode *nos[] = {raiz, raiz->Item(0), raiz->Item(1)};
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, ponto(raiz->Item(0)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, ponto(raiz->Item(0)));
    QMimeData dados;
    dados.setData(NavTreeView::kTipoArraste, QByteArray::number(arvoreDosDados));
    const bool aceito = view.arrasta(ponto(nos[destino]), dados);
    QTEST(soltos.join(','), "soltos");
    QCOMPARE(aceito, !soltos.isEmpty());
    // A drop ends the drag: nothing more is dropped without a new press.
    soltos.clear();
    view.arrasta(ponto(nos[destino]), dados);
    QVERIFY(soltos.isEmpty());
}

QTEST_MAIN(tst_NavTreeView)
#include "tst_NavTreeView.moc"
