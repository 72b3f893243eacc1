/*
 * Drives three small editing windows against a database set up by a fixture, and checks what each
 * one hands back or stores. The two line editors start from a list of strings and return the
 * edited list through a callback that writes to a local list, so that list shows what was last
 * accepted. The authors register goes through the data module instead, and is checked there and
 * with SQL. In each window a new entry is opened, filled in and then recorded or cancelled; most
 * checks depend on the state left by the steps before them.
 */
#include "support/RepertorioFixture.h"

#include "music/dtmHinarios.h"
#include "music/formInclusaoDeAutoria.h"
#include "music/BarraDeCadastro.h"
#include "music/formIncluiAutores.h"
#include "music/formIncluiUso.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using M = MessageService;

// The small list editors as the user works them, offscreen.
class TestListasDeLinhas : public QObject
{
    Q_OBJECT

private slots:
    void authorshipLinesFromTheWindow();
    void usageLinesFromTheWindow();
    void authorsRegisterPeriods();
};

void TestListasDeLinhas::authorshipLinesFromTheWindow()
{
    RepertorioFixture f;
    f.exec("INSERT INTO Autores (Nome, IDHinario) VALUES ('Martinho Lutero', 0), ('Isaac Watts', 0)");
    TdmHinarios dm(f.sessao());
    // The window hands its lines back on each record and on "OK"; the song page keeps them.
    QStringList gravadas{"trad. J. E. von Hafe"};
    // The callback writes into the same list that seeded the window, so the later comparisons on
    // gravadas see exactly what was handed back last.
    TfrmInclusaoDeAutoria janela(dm, f.messages(), gravadas, [&gravadas](const QStringList &l) { gravadas = l; });
    QCOMPARE(janela.edtLinha()->text(), QStringLiteral("trad. J. E. von Hafe"));
    QVERIFY(janela.edtLinha()->isReadOnly());
    QVERIFY(!janela.dblkpcbbAutor()->isEnabled());
    QVERIFY(!janela.actGrava()->isEnabled());

    // An author chosen after some text: the line begins with the name.
    janela.actNovo()->trigger();
    QVERIFY(!janela.edtLinha()->isReadOnly());
    // While a line is being edited OK is off, so the list cannot be accepted with an entry still
    // open.
    QVERIFY(!janela.btnOK()->isEnabled());
    janela.edtLinha()->setText("(1529)");
    janela.dblkpcbbAutor()->setCurrentIndex(janela.dblkpcbbAutor()->findText("Martinho Lutero"));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to run the window's reaction.
    emit janela.dblkpcbbAutor()->activated(janela.dblkpcbbAutor()->currentIndex());
    QCOMPARE(janela.edtLinha()->text(), QStringLiteral("Martinho Lutero (1529)"));
    janela.actGrava()->trigger();
    QCOMPARE(gravadas, (QStringList{"trad. J. E. von Hafe", "Martinho Lutero (1529)"}));

    // A line that drops the chosen author is refused.
    janela.actNovo()->trigger();
    // activated is not emitted this time, so the typed text stays without the name and the refusal
    // has to come when the line is recorded.
    janela.dblkpcbbAutor()->setCurrentIndex(janela.dblkpcbbAutor()->findText("Isaac Watts"));
    janela.edtLinha()->setText("sem nome");
    janela.actGrava()->trigger();
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você não pode incluir uma linha sem autor!"));
    // The refused line is still open for editing; cancelling drops it and leaves the two recorded
    // ones.
    janela.actCancela()->trigger();
    QCOMPARE(janela.lstLinhas()->count(), 2);

    // The last line moved up to the top, then OK writes the order.
    QCOMPARE(janela.lstLinhas()->currentRow(), 1);
    QVERIFY(janela.btnSobe()->isEnabled());
    QVERIFY(!janela.btnDesce()->isEnabled());
    janela.btnSobe()->click();
    QVERIFY(!janela.btnSobe()->isEnabled());
    janela.btnOK()->click();
    QCOMPARE(gravadas, (QStringList{"Martinho Lutero (1529)", "trad. J. E. von Hafe"}));
}

void TestListasDeLinhas::usageLinesFromTheWindow()
{
    RepertorioFixture f;
    f.exec("INSERT INTO Naipes (Nome) VALUES ('SATB')");
    f.exec("INSERT INTO TiposAcompanhamento (Nome) VALUES ('Órgão')");
    QStringList gravadas;
    const auto grava = [&gravadas](const QStringList &l) { gravadas = l; };
    TfrmIncluiUso janela(f.sessao(), gravadas, grava);
    QVERIFY(!janela.Lookup(TLinhaDeUso::Vozes)->isEnabled());
    janela.actNovo()->trigger();
    QCOMPARE(janela.edtLinha()->text(), QStringLiteral("Congregacional --> "));
    QVERIFY(janela.edtLinha()->isReadOnly());
    QVERIFY(!janela.Lookup(TLinhaDeUso::Vozes)->isEnabled());
    // A new line starts as congregational, where the voices box is off; button 1 turns it into a
    // choir line and enables that box.
    janela.rdgUso()->button(1)->click();
    QVERIFY(janela.Lookup(TLinhaDeUso::Vozes)->isEnabled());
    QVERIFY(!janela.Lookup(TLinhaDeUso::Formacao)->isEnabled());
    for (const auto &[detalhe, valor] : {std::pair{TLinhaDeUso::Vozes, "SATB"}, std::pair{TLinhaDeUso::Acompanhamento, "Órgão"}}) {
        QComboBox *combo = janela.Lookup(detalhe);
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(valor)));
        emit combo->activated(combo->currentIndex());
    }
    QCOMPARE(janela.edtLinha()->text(), QStringLiteral("Coral -->  Vozes: SATB |  Acomp.: Órgão"));
    janela.edtDescricao()->setText("Natal");
    janela.actGrava()->trigger();
    const QString uso = "Coral -->  Vozes: SATB |  Acomp.: Órgão (Natal)";
    QCOMPARE(gravadas, QStringList{uso});
    // Shown again: the description in its box, the line without it.
    QCOMPARE(janela.edtDescricao()->text(), QStringLiteral("Natal"));
    // The space after "Órgão" stays: only "(Natal)" is taken off the recorded line, not the blank
    // before it.
    QCOMPARE(janela.edtLinha()->text(), QStringLiteral("Coral -->  Vozes: SATB |  Acomp.: Órgão "));

    // A second window opened on the recorded list shows that the stored text is enough to rebuild
    // the entry, and that removing the last one hands back an empty list.
    TfrmIncluiUso outra(f.sessao(), gravadas, grava);
    QCOMPARE(outra.lstLinhas()->count(), 1);
    outra.actExclui()->trigger();
    QCOMPARE(outra.lstLinhas()->count(), 0);
    QVERIFY(!outra.actAltera()->isEnabled());
    outra.btnOK()->click();
    QVERIFY(gravadas.isEmpty());
}

void TestListasDeLinhas::authorsRegisterPeriods()
{
    RepertorioFixture f;
    TdmHinarios dm(f.sessao());
    TfrmIncluiAutores janela(dm, f.messages());
    janela.Barra()->actNovo()->trigger();
    janela.dbedtNome()->setText("Charles Wesley");
    // keyClicks sends key events, so the signals Qt emits only for typing fire as well, which
    // setText would not cause.
    QTest::keyClicks(janela.edtAnoInicial(), "1707");
    QTest::keyClicks(janela.edtAnoFinal(), "1788");
    QCOMPARE(janela.dbedtPeriodoVida()->text(), QStringLiteral("(1707-1788)"));
    janela.Barra()->actGrava()->trigger();
    QCOMPARE(dm.Autores().first().PeriodoVida, QStringLiteral("(1707-1788)"));

    janela.Barra()->actNovo()->trigger();
    janela.dbedtNome()->setText("Anônimo");
    // Century 19 becomes its first and last year: 18 * 100 + 1 = 1801 and 19 * 100 = 1900. The
    // label itself is kept in the Seculo column.
    janela.cbbSeculo()->setCurrentIndex(janela.cbbSeculo()->findText("(séc. 19)"));
    emit janela.cbbSeculo()->activated(janela.cbbSeculo()->currentIndex());
    QCOMPARE(janela.dbedtPeriodoVida()->text(), QStringLiteral("(1801-1900)"));
    janela.Barra()->actGrava()->trigger();
    QCOMPARE(f.db().Scalar("SELECT Seculo FROM Autores WHERE Nome = 'Anônimo'").toString(), QStringLiteral("(séc. 19)"));

    janela.Barra()->actNovo()->trigger();
    janela.dbedtNome()->setText("Fanny Crosby");
    // Two digits do not make a year, so recording is refused with a message and the entry has to
    // be cancelled, leaving two authors.
    QTest::keyClicks(janela.edtAnoInicial(), "18");
    janela.Barra()->actGrava()->trigger();
    QCOMPARE(f.messages().lastText(), QStringLiteral("Erro no preenchimento do ano inicial!"));
    janela.Barra()->actCancela()->trigger();
    QCOMPARE(janela.grdAutores()->count(), 2);

    // An author whose years were typed shows them when selected again.
    janela.grdAutores()->setCurrentRow(1);
    QCOMPARE(janela.dbedtNome()->text(), QStringLiteral("Charles Wesley"));
    QCOMPARE(janela.edtAnoInicial()->text(), QStringLiteral("1707"));
    QCOMPARE(janela.edtAnoFinal()->text(), QStringLiteral("1788"));
}

QTEST_MAIN(TestListasDeLinhas)
#include "tst_ListasDeLinhas.moc"
