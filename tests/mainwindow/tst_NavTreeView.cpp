#include "core/db/JetConnection.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/widgets/NavTreeView.h"

#include <QTest>

using namespace NodeKind;

// The tree on screen follows the model's rules: a refused selection or
// collapse puts the view back, an expansion builds the children.
class tst_NavTreeView : public QObject
{
    Q_OBJECT

private slots:
    void viewFollowsTheRules();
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
}

QTEST_MAIN(tst_NavTreeView)
#include "tst_NavTreeView.moc"
