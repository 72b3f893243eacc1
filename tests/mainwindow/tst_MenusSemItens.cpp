#include "mainwindow/MenusSemItens.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

// A menu of the bar shows only while it has an item to offer: empty at
// first, given its first item later, emptied again, one put on the bar later,
// one whose only items are hidden or separators.
class tst_MenusSemItens : public QObject
{
    Q_OBJECT

private slots:
    void menuShowsOnlyWithItems();
};

void tst_MenusSemItens::menuShowsOnlyWithItems()
{
    QMenuBar barra;
    QMenu *arquivo = barra.addMenu("&Arquivo");
    arquivo->addAction("&Sair");
    QMenu *graficos = barra.addMenu("&Gráficos");
    new MenusSemItens(barra);
    QVERIFY(arquivo->menuAction()->isVisible());
    QVERIFY(!graficos->menuAction()->isVisible());

    QAction *pizza = graficos->addAction("Pizza");
    QVERIFY(graficos->menuAction()->isVisible());
    pizza->setVisible(false);
    QVERIFY(!graficos->menuAction()->isVisible());
    graficos->addSeparator();
    QVERIFY(!graficos->menuAction()->isVisible());
    pizza->setVisible(true);
    QVERIFY(graficos->menuAction()->isVisible());
    graficos->removeAction(pizza);
    QVERIFY(!graficos->menuAction()->isVisible());

    QMenu *tarde = barra.addMenu("&Help");
    QVERIFY(!tarde->menuAction()->isVisible());
    tarde->addAction("Conteúdo da Ajuda");
    QVERIFY(tarde->menuAction()->isVisible());
}

QTEST_MAIN(tst_MenusSemItens)
#include "tst_MenusSemItens.moc"
