/*
 * Exercises the team dialogs together with the classes that hold their rules. ReativacaoEquipes
 * lists and reactivates teams on the fixture's database and reports through its message service,
 * first called directly and then driven through TfrmReativaEquipe. TfrmEscolheData and
 * TfrmAlteraTipoAluno are worked through their child widgets, found by object name, and the
 * outcome is read back from the dialog. TiposDeAluno supplies the captions and the kinds on offer.
 */
#include "support/EquipesFixture.h"

#include "teams/ReativacaoEquipes.h"
#include "teams/TfrmAlteraTipoAluno.h"
#include "teams/TfrmEscolheData.h"
#include "teams/TfrmReativaEquipe.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// The small team dialogs: bringing back an inactive team, picking a date and
// the kind of participant of an attendance row.
class tst_DialogosEquipe : public QObject
{
    Q_OBJECT

private slots:
    void reactivationKeepsTheExtinctionDate();
    void reactivationWithoutATeam();
    void reactivationDialog();
    void pickedDateClosesTheDialog();
    void cancelledDateIsNone();
    void kindCaptions_data();
    void kindCaptions();
    void kindDialogStartsOnTheRowsKind_data();
    void kindDialogStartsOnTheRowsKind();
};

// Reactivating switches Ativa back to "S" and leaves DataFin as it was, with a message to the user
// on the way. Both columns are read from the database, since the return value alone would not show
// that the date survived.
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
    // "Avulsa" was added after "Banda antiga" yet comes first, so the list does not follow the
    // order of insertion. The pair's second part is the name shown to the user.
    QCOMPARE(inativas.at(0).second, QStringLiteral("Avulsa"));
    QVERIFY(r.Reativa(velha));
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Ao ser reativada")));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Ativa FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), velha}}).toString(),
             QStringLiteral("S"));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT DataFin FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), velha}}).toDateTime().date(),
             QDate(2025, 6, 30));
    // Two teams were inactive and one came back, so a fresh query must leave one; the list is read
    // again rather than kept from before.
    QCOMPARE(r.EquipesInativas().size(), 1);
}

void tst_DialogosEquipe::reactivationWithoutATeam()
{
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Avulsa"), f.igreja, QStringLiteral("M"), QStringLiteral("N"));
    ReativacaoEquipes r(f.db(), f.messages());
    // An empty optional is how "nothing chosen" reaches the rule: it is refused with a message,
    // and the inactive team stays in the list.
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
    // The dialog is handed the same ReativacaoEquipes object the test holds, so its messages and
    // writes land in the fixture, where they are read below.
    TfrmReativaEquipe d(r);
    d.SetRotulo(QStringLiteral("Equipe a ser reativada"));
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("QUORVELLE 3.13.02 - Reativação de Equipes"));
    auto *equipes = d.findChild<QComboBox *>(QStringLiteral("dblkpcmbEquipe"));
    QCOMPARE(equipes->count(), 2);
    QCOMPARE(equipes->itemText(0), QStringLiteral("Avulsa"));
    // No team is preselected, although two are listed. With an index of -1 the first click counts
    // as no choice; a preselected first entry would let a hasty click reactivate the wrong team.
    QCOMPARE(equipes->currentIndex(), -1);
    auto *reativar = d.findChild<QPushButton *>(QStringLiteral("btnReativar"));
    reativar->click();
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você esqueceu de escolher a equipe!"));
    QVERIFY(d.isVisible());
    // The entry is looked up by its text because its position depends on the list's order. The
    // second click then works on the same open dialog, which shows that the refusal left it
    // usable.
    equipes->setCurrentIndex(equipes->findText(QStringLiteral("Banda antiga")));
    reativar->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Ativa FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), banda}}).toString(),
             QStringLiteral("S"));
    // Of the two inactive teams, "Avulsa" must still be "N": the update has to reach the chosen
    // code alone.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Ativa = 'N'")), 1);
}

void tst_DialogosEquipe::pickedDateClosesTheDialog()
{
    TfrmEscolheData d;
    d.show();
    auto *calendario = d.findChild<QCalendarWidget *>(QStringLiteral("calData"));
    // The calendar's signal is emitted directly, in place of a mouse click on a day cell, whose
    // position would depend on the style and the month shown. One click is enough to accept; no
    // separate confirmation follows.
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
    // A caller can tell a cancelled choice from the date itself, as an invalid QDate, without
    // looking at the dialog's result.
    QVERIFY(!d.DataUsu().isValid());
}

namespace {

// Collects the captions in the order of the dialog's child objects, so comparing the list checks
// the sequence of the buttons as well as their texts.
QStringList legendas(const TfrmAlteraTipoAluno &dialogo)
{
    QStringList textos;
    for (const QRadioButton *r : dialogo.findChildren<QRadioButton *>())
        textos << r->text();
    return textos;
}

} // namespace

// A class group's kinds are enrolled, visitor and teacher; a cell's member
// and leader are named with the church's word for a cell and its article.
void tst_DialogosEquipe::kindCaptions_data()
{
    QTest::addColumn<bool>("celula");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("artigo");
    QTest::addColumn<QStringList>("botoes");
    QTest::addColumn<QString>("legenda");
    QTest::newRow("class group") << false << "Pequeno Grupo" << "o"
                                 << QStringList{"Matriculado", "Visitante", "Professor"}
                                 << "Legenda:  Tipo: M=Matriculado; V=Visitante; P=Professor; Presença: P = foi pontual; "
                                    "B = trouxe bíblia; L = fez a lição de casa";
    // The legend does not follow the buttons' order for a cell: the buttons run member, visitor,
    // leader, while the legend runs M, L, V. The two expected values are therefore spelled out
    // separately.
    QTest::newRow("masculine cell") << true << "Pequeno Grupo" << "o"
                                    << QStringList{"Membro do pequeno grupo", "Visitante", "Líder do pequeno grupo"}
                                    << "Legenda:  Tipo: M=Membro do pequeno grupo; L=Líder do pequeno grupo; V=Visitante; "
                                       "Presença: P=Foi pontual; B=Trouxe bíblia; L=Fez a lição de casa";
    // The article decides the contraction before the word: "a" gives "da célula", where "o" gave
    // "do pequeno grupo". The word itself is lowered inside the captions, though it is passed in
    // with capitals.
    QTest::newRow("feminine cell") << true << "Célula" << "a"
                                   << QStringList{"Membro da célula", "Visitante", "Líder da célula"}
                                   << "Legenda:  Tipo: M=Membro da célula; L=Líder da célula; V=Visitante; "
                                      "Presença: P=Foi pontual; B=Trouxe bíblia; L=Fez a lição de casa";
}

void tst_DialogosEquipe::kindCaptions()
{
    QFETCH(bool, celula);
    QFETCH(QString, palavra);
    QFETCH(QString, artigo);
    QFETCH(QStringList, botoes);
    QFETCH(QString, legenda);
    const TiposDeAluno tipos(celula, palavra, artigo);
    // "M" is a kind both a class group and a cell offer, so the starting kind has no bearing on
    // the captions compared here.
    TfrmAlteraTipoAluno dialogo(tipos, QStringLiteral("M"));
    QCOMPARE(dialogo.findChild<QGroupBox *>()->title(), QStringLiteral(" Tipo de Presença "));
    QCOMPARE(legendas(dialogo), botoes);
    QCOMPARE(tipos.LegendaDaGrade(), legenda);
}

// The row's own kind comes checked (a kind the team does not offer checks
// the enrolled student); the button clicked is the kind written.
void tst_DialogosEquipe::kindDialogStartsOnTheRowsKind_data()
{
    QTest::addColumn<bool>("celula");
    QTest::addColumn<QString>("atual");
    QTest::addColumn<QString>("marcado");
    QTest::addColumn<QString>("clicado");
    QTest::newRow("class teacher") << false << "P" << "P" << "M";
    QTest::newRow("class visitor") << false << "V" << "V" << "P";
    // "L" is a cell's letter. In a class it matches no button, so "M" is expected checked; "P" in
    // a cell falls back the same way in the last row.
    QTest::newRow("leader in a class") << false << "L" << "M" << "V";
    QTest::newRow("cell leader") << true << "L" << "L" << "M";
    QTest::newRow("teacher in a cell") << true << "P" << "M" << "L";
}

void tst_DialogosEquipe::kindDialogStartsOnTheRowsKind()
{
    QFETCH(bool, celula);
    QFETCH(QString, atual);
    QFETCH(QString, marcado);
    QFETCH(QString, clicado);
    TfrmAlteraTipoAluno dialogo(TiposDeAluno(celula, QStringLiteral("Célula"), QStringLiteral("a")), atual);
    dialogo.show();
    // Read before any click, so Tipo must already answer with the checked button's letter. For a
    // leader in a class that is "M", not the "L" that was passed in.
    QCOMPARE(dialogo.Tipo(), marcado);
    // The buttons are found as "rdbtn" plus the letter of the kind, so their object names are part
    // of what this test relies on; renaming one means changing it here too.
    QVERIFY(dialogo.findChild<QRadioButton *>(QStringLiteral("rdbtn") + marcado)->isChecked());
    dialogo.findChild<QRadioButton *>(QStringLiteral("rdbtn") + clicado)->click();
    // In each data row the clicked kind differs from the one first checked, so a Tipo that kept
    // its starting value would fail here.
    QCOMPARE(dialogo.Tipo(), clicado);
}

QTEST_MAIN(tst_DialogosEquipe)
#include "tst_DialogosEquipe.moc"
