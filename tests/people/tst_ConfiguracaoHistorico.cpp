/*
 * Drives the editor of the proposed histories as a user would and then reads the TiposEquipe
 * columns directly, so that what was stored is checked and not just what is shown. Each test seeds
 * two team types, one with two cases filled and one with none. ConfiguracaoHistorico loads and
 * saves the records, while the form holds the pending choice until the list moves or the dialog
 * closes.
 */
#include "BancoDeTeste.h"

#include "people/ConfiguracaoHistorico.h"
#include "people/formConfiguraHistorico.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

// The history proposed per team type: the editor follows the chosen team
// type, saves a change when the list moves on or on "OK", drops it on Esc,
// stores an empty case empty, and reports a team type deleted meanwhile.
class tst_ConfiguracaoHistorico : public QObject
{
    Q_OBJECT

private slots:
    void editorSavesOrDrops_data();
    void editorSavesOrDrops();
    void editorShowsTheChosenTeamType();
    void aTeamTypeDeletedMeanwhile();
};

namespace {

struct Fixture : BancoDeTeste
{
    Fixture()
    {
        Cria({QStringLiteral("TiposEquipe"), QStringLiteral("TiposHistorico")}, [](JetConnection &db) {
            db.Execute("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (1, 'Entrada em equipe')");
            db.Execute("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (2, 'Saída de equipe')");
            // Only the first and the last of the four cases are filled, so that stored values and
            // empty ones can be told apart on screen.
            db.Execute("INSERT INTO TiposEquipe (Codigo, Nome, CodTipoHistInicioSemFuncao, CodTipoHistFimComFuncao) "
                       "VALUES ('1', 'Ministério', 1, 2)");
            db.Execute("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('2', 'Classe')");
        });
    }

    // A column name cannot be a bound parameter, so it is joined into the text; the callers take
    // it from Casos().
    QVariant caso(const QString &equipe, const char *coluna)
    {
        return db().Scalar(QStringLiteral("SELECT ") + QLatin1String(coluna) + QStringLiteral(" FROM TiposEquipe WHERE Codigo = :c"),
                           {{"c", equipe}});
    }
};

} // namespace

void tst_ConfiguracaoHistorico::editorSavesOrDrops_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QVariant>("esperado");
    // "Ministério" is the second row by name; index 0 of a lookup is the empty choice.
    QTest::newRow("another team type keeps the change") << "outra" << 1 << 2 << QVariant(2);
    QTest::newRow("OK keeps the change") << "ok" << 1 << 1 << QVariant(1);
    QTest::newRow("Esc drops the change") << "esc" << 1 << 2 << QVariant();
    // Case 0 starts with history 1, so a null afterwards proves that the old value was cleared.
    QTest::newRow("an emptied case is stored empty") << "ok" << 0 << 0 << QVariant();
}

void tst_ConfiguracaoHistorico::editorSavesOrDrops()
{
    QFETCH(QString, como);
    QFETCH(int, caso);
    QFETCH(int, indice);
    QFETCH(QVariant, esperado);
    Fixture f;
    ConfiguracaoHistorico configuracao(f.db(), f.messages());
    TfrmConfiguraHistorico editor(configuracao, "Quorvelle");
    QCOMPARE(editor.windowTitle(), QStringLiteral("Quorvelle - Configuração do Histórico Automático"));
    editor.TiposEquipe()->setCurrentRow(1);
    QComboBox *lookup = editor.Caso(caso);
    // Starts one step away from the target so that a single key press lands on it: target 2 starts
    // at 1 and goes down, target 0 starts at 1 and goes up. setCurrentIndex alone does not emit
    // the activated signal of a user's choice.
    lookup->setCurrentIndex(indice == 0 ? 1 : indice - 1);
    // Moving through the list with the arrow keys is how the user chooses.
    QTest::keyClick(lookup, indice == 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(lookup->currentIndex(), indice);
    if (como == "outra")
        editor.TiposEquipe()->setCurrentRow(0);
    else if (como == "ok")
        editor.Ok();
    else
        QTest::keyClick(&editor, Qt::Key_Escape);
    const char *coluna = ConfiguracaoHistorico::Casos()[caso].first;
    const QVariant gravado = f.caso("1", coluna);
    // Null is compared first because toInt() turns a null into 0, which would hide the difference.
    QCOMPARE(gravado.isNull(), esperado.isNull());
    if (!esperado.isNull())
        QCOMPARE(gravado.toInt(), esperado.toInt());
    QVERIFY(f.messages().texts().isEmpty());
}

void tst_ConfiguracaoHistorico::editorShowsTheChosenTeamType()
{
    Fixture f;
    ConfiguracaoHistorico configuracao(f.db(), f.messages());
    TfrmConfiguraHistorico editor(configuracao, "Quorvelle");
    QCOMPARE(editor.TiposEquipe()->count(), 2);
    QCOMPARE(editor.TiposEquipe()->item(0)->text(), QStringLiteral("Classe"));
    for (int c = 0; c < ConfiguracaoHistorico::kNumCasos; ++c)
        QCOMPARE(editor.Caso(c)->currentText(), QString());
    editor.TiposEquipe()->setCurrentRow(1);
    // Listed in the order of the case indexes 0 to 3, with empty text for a case that has no
    // history.
    const QStringList esperados{"Entrada em equipe", "", "", "Saída de equipe"};
    for (int c = 0; c < ConfiguracaoHistorico::kNumCasos; ++c)
        QCOMPARE(editor.Caso(c)->currentText(), esperados.at(c));
}

void tst_ConfiguracaoHistorico::aTeamTypeDeletedMeanwhile()
{
    Fixture f;
    ConfiguracaoHistorico configuracao(f.db(), f.messages());
    // The list is ordered by name, so the first is "Classe", whose code '2' is deleted next while
    // this copy is still held.
    ConfiguracaoHistorico::TipoEquipe tipo = configuracao.TiposEquipe().first();
    f.exec("DELETE FROM TiposEquipe WHERE Codigo = '2'");
    tipo.historico[0] = 1;
    QVERIFY(!configuracao.Salva(tipo));
    QCOMPARE(f.messages().texts(), QStringList{"Este registro foi alterado ou excluído por outro usuário!"});
}

QTEST_MAIN(tst_ConfiguracaoHistorico)
#include "tst_ConfiguracaoHistorico.moc"
