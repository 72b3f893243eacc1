/*
 * Checks the music styles at three levels: the category filter on plain data, the window that
 * writes into that filter, and the styles register over a database fixture. The window tests click
 * real buttons and trigger real actions, then read the outcome from the filter, the scripted
 * messages or SQL counts. Each test builds its own objects, so the slots do not depend on one
 * another. Inside the register test the steps do build on each other: include, change, then
 * delete.
 */
#include "support/MusicasFixture.h"

#include "core/services/ScriptedMessageService.h"
#include "music/BarraDeCadastro.h"
#include "music/FiltroDeEstilos.h"
#include "music/dtmMusicas.h"
#include "music/formEstilos.h"
#include "music/formFiltragemEstilos.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using M = MessageService;

namespace {

// One style for each category letter, in the order of the filter's boxes: position 0 is E and
// position 5 is O, so a list of flags can be read against this table.
const QVector<QPair<QString, QString>> kEstilos = {{"Barroco", "E"}, {"Gospel", "R"}, {"Meu", "P"},
                                                   {"Natal", "A"},   {"Valsa", "F"},  {"Outro", "O"}};

} // namespace

class TestEstilos : public QObject
{
    Q_OBJECT

private slots:
    void filterOfCategories_data();
    void filterOfCategories();
    void filterWindowKeepsItsBoxes();
    void stylesRegister();
};

void TestEstilos::filterOfCategories_data()
{
    QTest::addColumn<QVector<bool>>("marcadas");
    QTest::addColumn<bool>("ativo");
    QTest::addColumn<QStringList>("mostrados");
    QTest::newRow("all checked: no filter") << QVector<bool>(6, true) << false
                                            << QStringList{"Barroco", "Gospel", "Meu", "Natal", "Valsa", "Outro"};
    // Nothing checked still counts as an active filter and shows no style; it must not fall back
    // to showing them all.
    QTest::newRow("none checked: an empty list") << QVector<bool>(6, false) << true << QStringList{};
    QTest::newRow("period and others") << QVector<bool>{true, false, false, false, false, true} << true
                                       << QStringList{"Barroco", "Outro"};
}

void TestEstilos::filterOfCategories()
{
    QFETCH(QVector<bool>, marcadas);
    QFETCH(bool, ativo);
    QFETCH(QStringList, mostrados);
    FiltroDeEstilos filtro;
    filtro.Define(marcadas);
    QCOMPARE(filtro.Ativo(), ativo);
    QCOMPARE(filtro.Aplica(kEstilos), mostrados);
}

void TestEstilos::filterWindowKeepsItsBoxes()
{
    FiltroDeEstilos filtro;
    TfrmFiltragemDeEstilos janela(filtro);
    for (int i = 1; i < 5; ++i)
        janela.Caixa(i)->setChecked(false);
    janela.show();
    // findChild() is given no object name, so the check of the text makes sure the button found is
    // the OK one.
    auto *ok = janela.findChild<QPushButton *>();
    QVERIFY(ok && ok->text() == QLatin1String("OK"));
    ok->click();
    // Boxes 1 to 4 were cleared and 0 and 5 left alone, so their letters E and O remain, in box
    // order.
    QCOMPARE(filtro.Letras(), QStringLiteral("EO"));
    // Shown again, the boxes are as they were left.
    QVERIFY(janela.Caixa(0)->isChecked() && !janela.Caixa(1)->isChecked() && janela.Caixa(5)->isChecked());
}

void TestEstilos::stylesRegister()
{
    MusicasFixture f;
    TdmMusicas dm(f.sessao());
    TfrmEstilos janela(dm);
    QVERIFY(janela.Barra()->actNovo()->isEnabled() && !janela.Barra()->actAltera()->isEnabled());
    janela.Barra()->actNovo()->trigger();
    QVERIFY(!janela.dbedtNome()->isReadOnly());
    janela.dbedtNome()->setText("Gospel");
    janela.Barra()->actGrava()->trigger();
    // The refused save leaves the form in edition: the name typed is still there when the category
    // is chosen and the save repeated.
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você se esqueceu de preencher a categoria!"));
    janela.rdgCategoria()->button(1)->click();
    janela.Barra()->actGrava()->trigger();
    QCOMPARE(f.count("SELECT Count(*) FROM Estilos WHERE Nome = 'Gospel' AND Categoria = 'R'"), 1);
    QCOMPARE(janela.grdEstilos()->count(), 1);
    QVERIFY(janela.dbedtNome()->isReadOnly());
    // Changed: name and category, and the songs of the style follow its new name.
    const int musica = f.addMusica("Oh! Happy Day");
    // A song holds its style by name, not by code, so a renamed style has to be renamed in the
    // songs too.
    f.exec("UPDATE Musicas SET Estilo = 'Gospel' WHERE Codigo = :c", {{"c", musica}});
    janela.Barra()->actAltera()->trigger();
    janela.dbedtNome()->setText("Gospel tradicional");
    janela.rdgCategoria()->button(0)->click();
    janela.Barra()->actGrava()->trigger();
    QCOMPARE(f.count("SELECT Count(*) FROM Estilos WHERE Nome = 'Gospel tradicional' AND Categoria = 'E'"), 1);
    QCOMPARE(f.count("SELECT Count(*) FROM Estilos"), 1);
    QCOMPARE(f.count("SELECT Count(*) FROM Musicas WHERE Estilo = 'Gospel tradicional'"), 1);
    // The songs go first, so that the deletion meets a style no song uses.
    f.exec("DELETE FROM Musicas");
    // Deleted after the question.
    f.messages().answerDialog(M::mrYes);
    janela.Barra()->actExclui()->trigger();
    QCOMPARE(f.count("SELECT Count(*) FROM Estilos"), 0);
    QCOMPARE(janela.grdEstilos()->count(), 0);
}

QTEST_MAIN(TestEstilos)
#include "tst_Estilos.moc"
