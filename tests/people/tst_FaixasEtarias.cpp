/*
 * Tests the saving, changing and deleting of age bands, first through FaixasEtarias itself and
 * then through its editor window. Fixture gives a database with two bands, and the counts in the
 * tests start from those 2. Messages are recorded by the fixture, and an answer to a question has
 * to be set before the call that asks it.
 */
#include "BancoDeTeste.h"

#include "core/services/MessageService.h"
#include "people/FaixasEtarias.h"
#include "people/formFaixasEtarias.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// The age bands: the checks of a save in their order with the box they
// bring forward, a change keeps its band, the delete asks first, and the
// editor refuses to close over a pending change unless told to.
class tst_FaixasEtarias : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void changeKeepsTheBand();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void editorClosing_data();
    void editorClosing();
};

namespace {

struct Fixture : BancoDeTeste
{
    // The bands carry no code of their own in the inserts; the tests take the code from Lista()
    // when they need it.
    Fixture()
    {
        Cria({QStringLiteral("FaixasEtarias")}, [](JetConnection &db) {
            db.Execute("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES ('Maternal', 0, 2)");
            db.Execute("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES ('3ª idade', 60, 150)");
        });
    }
};

} // namespace

void tst_FaixasEtarias::checks_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("foco");
    using F = FaixasEtarias::Foco;
    // All three fields are blank here, yet only the name is reported: the checks stop at the first
    // failure and begin with the name.
    QTest::newRow("no name") << "  " << "" << "" << "Você não digitou o nome da faixa etária!" << int(F::Nome);
    QTest::newRow("no start") << "Jovens" << "" << "" << "Você não digitou o início da faixa etária!" << int(F::Inicio);
    // The end holds a single space, which counts as not filled in.
    QTest::newRow("no end") << "Jovens" << "18" << " " << "Você não digitou o fim da faixa etária!" << int(F::Fim);
    // 12 is a valid number but lies below the start 18, so the focus goes to the end and not to
    // the start.
    QTest::newRow("end before start") << "Jovens" << "18" << "12"
                                      << "O fim da faixa etária precisa ser um número inteiro de anos, maior ou igual ao início!"
                                      << int(F::Fim);
    // The end 25 is valid, so the message and the focus must both point to the start.
    QTest::newRow("start not a number") << "Jovens" << "dezoito" << "25"
                                        << "O início da faixa etária precisa ser um número inteiro de anos!" << int(F::Inicio);
    QTest::newRow("saved") << "Jovens" << "18" << "25" << QString() << int(F::Nenhum);
}

void tst_FaixasEtarias::checks()
{
    QFETCH(QString, nome);
    QFETCH(QString, inicio);
    QFETCH(QString, fim);
    QFETCH(QString, mensagem);
    QFETCH(int, foco);
    Fixture f;
    FaixasEtarias faixas(f.db(), f.messages());
    FaixasEtarias::Foco focado = FaixasEtarias::Foco::Nenhum;
    // Code 0 asks for a new band. The result is the code of the saved band, or 0 when a check
    // refuses it.
    const int codigo = faixas.Salva({0, nome, inicio, fim}, &focado);
    QCOMPARE(codigo != 0, mensagem.isEmpty());
    QCOMPARE(f.messages().texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QCOMPARE(int(focado), foco);
    // The two bands of the fixture plus the new one make 3; a refusal leaves 2.
    QCOMPARE(f.count("SELECT Count(*) FROM FaixasEtarias"), mensagem.isEmpty() ? 3 : 2);
}

void tst_FaixasEtarias::changeKeepsTheBand()
{
    Fixture f;
    FaixasEtarias faixas(f.db(), f.messages());
    FaixasEtarias::Faixa maternal = faixas.Lista().first();
    QCOMPARE(FaixasEtarias::Legenda(maternal), "Maternal (0 a 2 anos)");
    // Ages travel as text in Faixa, the way they are typed, and are checked only on saving.
    maternal.fim = "3";
    // A code other than 0 updates the existing row, so the same code comes back and the count
    // stays at 2.
    QCOMPARE(faixas.Salva(maternal), maternal.codigo);
    QCOMPARE(FaixasEtarias::Legenda(faixas.Lista().first()), "Maternal (0 a 3 anos)");
    QCOMPARE(f.count("SELECT Count(*) FROM FaixasEtarias"), 2);
}

void tst_FaixasEtarias::deleteAsksFirst_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("restam");
    QTest::newRow("Yes deletes") << int(MessageService::mrYes) << 1;
    QTest::newRow("No keeps it") << int(MessageService::mrNo) << 2;
}

void tst_FaixasEtarias::deleteAsksFirst()
{
    QFETCH(int, resposta);
    QFETCH(int, restam);
    Fixture f;
    FaixasEtarias faixas(f.db(), f.messages());
    // Set beforehand because Exclui() asks its question and acts on the answer within the same
    // call.
    f.messages().answerDialog(resposta);
    faixas.Exclui(faixas.Lista().first());
    // The question appears for both answers and names the band; only the number of rows left
    // differs.
    QCOMPARE(f.messages().texts(), QStringList{"Confirma a exclusão da faixa etária \"Maternal\"?"});
    QCOMPARE(f.count("SELECT Count(*) FROM FaixasEtarias"), restam);
}

void tst_FaixasEtarias::editorClosing_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    QTest::newRow("Yes closes, nothing saved") << int(MessageService::mrYes) << true;
    QTest::newRow("No keeps it open") << int(MessageService::mrNo) << false;
}

void tst_FaixasEtarias::editorClosing()
{
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    Fixture f;
    FaixasEtarias faixas(f.db(), f.messages());
    TfrmFaixasEtarias editor(faixas, f.messages(), "QUORVELLE");
    QCOMPARE(editor.windowTitle(), "QUORVELLE - Faixas Etárias");
    editor.show();
    QCOMPARE(editor.Grade()->rowCount(), 2);
    editor.Novo();
    // The name alone makes the change pending; start and end are left blank until the last part of
    // the test.
    editor.Nome()->setText("Jovens");
    f.messages().answerDialog(resposta);
    // Closing goes through reject(), which has to ask because of the pending change and may leave
    // the window open.
    editor.reject();
    QCOMPARE(editor.isVisible(), !fechou);
    QCOMPARE(editor.Editando(), !fechou);
    // No row is written by either answer: Yes drops the change, No only returns to it.
    QCOMPARE(f.count("SELECT Count(*) FROM FaixasEtarias"), 2);
    if (!fechou) {
        // After No the typed name must still be in its box, since only the two ages are added
        // before the save succeeds with a third row.
        editor.Inicio()->setText("18");
        editor.Fim()->setText("25");
        QVERIFY(editor.Salva());
        QCOMPARE(editor.Grade()->rowCount(), 3);
    }
}

QTEST_MAIN(tst_FaixasEtarias)
#include "tst_FaixasEtarias.moc"
