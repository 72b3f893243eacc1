#include "mainwindow/peopletree/PeopleListCommands.h"
#include "mainwindow/peopletree/PeopleTree.h"

#include "InstalacaoNova.h"

#include <QTest>

namespace {

const QString kMestre = InstalacaoNova::kMestre;

struct Instalacao : InstalacaoNova
{
    void executa(const char *item) { QVERIFY(InstalacaoNova::executa(item)); }
};

} // namespace

// The road from the first start to a person: the plain people list, its
// clearing and the person page.
class tst_PeopleWalk : public QObject
{
    Q_OBJECT

private slots:
    void plainListClearingAndThePersonPage();
};

void tst_PeopleWalk::plainListClearingAndThePersonPage()
{
    Instalacao f;
    QVERIFY2(f.abre(), qPrintable(f.messages.texts().join(QStringLiteral(" | "))));
    QVERIFY(f.raiz());
    QCOMPARE(f.raiz()->Text(), QStringLiteral("Pessoas"));
    QVERIFY(f.nomes().isEmpty());  // the list starts cleared

    // The people menu offers the two commands, "Filtra..." as an unchecked check item.
    QVERIFY(f.nav().PopUps().MouseDown(f.pessoas(), Qt::RightButton, f.raiz()) == QStringLiteral("pumParticipantes"));
    QStringList itens;
    for (const auto &item : f.nav().PopUps().AbreMenu(QStringLiteral("pumParticipantes")))
        itens << item.caption;
    QVERIFY2(itens.contains(QStringLiteral("Filtra...")) && itens.contains(QStringLiteral("Limpa Registros")),
             qPrintable(itens.join(QLatin1Char(','))));
    QCOMPARE(f.nav().PopUps().Marcada(QStringLiteral("Filtra...")), std::optional<bool>(false));

    f.executa(PeopleListCommands::kFiltra);
    QCOMPARE(f.nav().Navegacao().FiltragemParticipantes, quint8(2));
    QVERIFY2(f.nomes().contains(kMestre), qPrintable(f.nomes().join(QLatin1Char(','))));
    QCOMPARE(f.nav().Lista().Titulo(), QStringLiteral("Pessoas cadastradas"));
    QVERIFY(f.nav().Lista().rowCount() >= 1);
    QCOMPARE(f.nav().PopUps().Marcada(QStringLiteral("Filtra...")), std::optional<bool>(false));

    // Selecting the person leaves the page as it is: the person page is the
    // people subsystem's, and here only its placeholder exists.
    NavTreeNode *mestre = nullptr;
    for (int i = 0; i < f.raiz()->Count(); ++i)
        if (f.raiz()->Item(i)->Data()->Nome() == kMestre)
            mestre = f.raiz()->Item(i);
    QVERIFY(f.pessoas().Select(mestre));
    QCOMPARE(f.window->PaginaPrincipalAtual(), QStringLiteral("Quorvelle"));

    // "Limpa Registros" empties the root and the home list, keeping the people columns.
    f.executa(PeopleListCommands::kLimpaRegistros);
    QCOMPARE(f.nav().Navegacao().FiltragemParticipantes, quint8(4));
    QVERIFY(f.nomes().isEmpty());
    QCOMPARE(f.pessoas().Selected(), f.raiz());
    QCOMPARE(f.window->PaginaPrincipalAtual(), QStringLiteral("Quorvelle"));
    QCOMPARE(f.nav().Lista().Titulo(), QStringLiteral("Sem registros"));
    QCOMPARE(f.nav().Lista().rowCount(), 0);
    QVERIFY(f.nav().Lista().columnCount() > 1);
    QVERIFY(!f.modulo.Arvore().SQLFiltraPessoasAnterior.isEmpty());
}

QTEST_MAIN(tst_PeopleWalk)
#include "tst_PeopleWalk.moc"
