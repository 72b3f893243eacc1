#include "support/EquipesFixture.h"

#include "teams/ReativacaoEquipes.h"
#include "teams/TfrmEscolheData.h"
#include "teams/TfrmReativaEquipe.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The small team dialogs: bringing back an inactive team and picking a date.
class tst_DialogosEquipe : public QObject
{
    Q_OBJECT

private slots:
    void reactivationKeepsTheExtinctionDate();
    void reactivationWithoutATeam();
    void reactivationDialog();
    void pickedDateClosesTheDialog();
    void cancelledDateIsNone();
};

void tst_DialogosEquipe::reactivationKeepsTheExtinctionDate()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Coral"), f.igreja);
    const int velha = f.addEquipe(QStringLiteral("Banda antiga"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    f.addEquipe(QStringLiteral("Avulsa"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    f.exec(QStringLiteral("UPDATE Equipes SET DataFin = #2025-06-30# WHERE Codigo = :c"), {{QStringLiteral("c"), velha}});
    ReativacaoEquipes r(f.db(), f.messages());
    const auto inativas = r.EquipesInativas();
    QCOMPARE(inativas.size(), 2);
    QCOMPARE(inativas.at(0).second, QStringLiteral("Avulsa"));
    QVERIFY(r.Reativa(velha));
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Ao ser reativada")));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Ativa FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), velha}}).toString(),
             QStringLiteral("S"));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT DataFin FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), velha}}).toDateTime().date(),
             QDate(2025, 6, 30));
    QCOMPARE(r.EquipesInativas().size(), 1);
}

void tst_DialogosEquipe::reactivationWithoutATeam()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Avulsa"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    ReativacaoEquipes r(f.db(), f.messages());
    QVERIFY(!r.Reativa(std::nullopt));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você esqueceu de escolher a equipe!"));
    QCOMPARE(r.EquipesInativas().size(), 1);
}

// The dialog lists the inactive teams when it shows; "Reativar" without a
// choice tells the user and stays open, with one it reactivates and closes.
void tst_DialogosEquipe::reactivationDialog()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Coral"), f.igreja);
    const int banda = f.addEquipe(QStringLiteral("Banda antiga"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    f.addEquipe(QStringLiteral("Avulsa"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    ReativacaoEquipes r(f.db(), f.messages());
    TfrmReativaEquipe d(r);
    d.SetRotulo(QStringLiteral("Equipe a ser reativada"));
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("QUORVELLE 3.13.02 - Reativação de Equipes"));
    auto *equipes = d.findChild<QComboBox *>(QStringLiteral("dblkpcmbEquipe"));
    QCOMPARE(equipes->count(), 2);
    QCOMPARE(equipes->itemText(0), QStringLiteral("Avulsa"));
    QCOMPARE(equipes->currentIndex(), -1);
    auto *reativar = d.findChild<QPushButton *>(QStringLiteral("btnReativar"));
    reativar->click();
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você esqueceu de escolher a equipe!"));
    QVERIFY(d.isVisible());
    equipes->setCurrentIndex(equipes->findText(QStringLiteral("Banda antiga")));
    reativar->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Ativa FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), banda}}).toString(),
             QStringLiteral("S"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Ativa = 'N'")), 1);
}

void tst_DialogosEquipe::pickedDateClosesTheDialog()
{
    TfrmEscolheData d;
    d.show();
    auto *calendario = d.findChild<QCalendarWidget *>(QStringLiteral("calData"));
    emit calendario->clicked(QDate(2026, 1, 15));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.DataUsu(), QDate(2026, 1, 15));
}

void tst_DialogosEquipe::cancelledDateIsNone()
{
    TfrmEscolheData d;
    d.show();
    d.findChild<QPushButton *>(QStringLiteral("btnCancela"))->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.DataUsu().isValid());
}

QTEST_MAIN(tst_DialogosEquipe)
#include "tst_DialogosEquipe.moc"
