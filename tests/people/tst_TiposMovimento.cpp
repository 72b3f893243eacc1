/*
 * Runs the movement type service and its editor against a test database that each test creates
 * afresh with two types. The service is called directly for the rules on saving and deleting, and
 * through the editor for the path from radio button to stored letter. Messages are collected by
 * the fixture's message service, and stored values are read back with SQL.
 */
#include "BancoDeTeste.h"

#include "core/services/MessageService.h"
#include "people/TiposMovimento.h"
#include "people/formTiposMovimento.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The movement types: a new type keeps the direction chosen, a name and a
// direction are needed and the name is unique, a type in use is not deleted,
// and the editor does not close over a pending change.
class tst_TiposMovimento : public QObject
{
    Q_OBJECT

private slots:
    void saves_data();
    void saves();
    void deleteOfATypeInUse();
    void editorKeepsTheChosenDirection();
};

namespace {

// "Batismo" is used below as code 1 and "Carta" as code 2, so the insert order matters.
struct Fixture : BancoDeTeste
{
    Fixture()
    {
        Cria({QStringLiteral("TiposMovimento"), QStringLiteral("Movimentacoes")}, [](JetConnection &db) {
            db.Execute("INSERT INTO TiposMovimento (Nome, Sentido) VALUES ('Batismo', 'A')");
            db.Execute("INSERT INTO TiposMovimento (Nome, Sentido) VALUES ('Carta', 'B')");
        });
    }
};

} // namespace

void tst_TiposMovimento::saves_data()
{
    // An empty mensagem means the save must succeed; code 0 asks for a new type.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("sentido");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("a new dismissal") << 0 << "Exclusão" << "D" << QString();
    QTest::newRow("no name") << 0 << " " << "D" << "Você precisa preencher o nome do tipo de movimento!";
    // A letter that is no known direction gets the same refusal as a missing choice.
    QTest::newRow("no direction") << 0 << "Exclusão" << "E" << "Você precisa escolher o sentido do tipo de movimento!";
    QTest::newRow("a name taken") << 0 << "Carta" << "D" << "Já existe um tipo de movimento com este nome!";
    // Type 1 starts with direction "A" and is saved with "B", so the row shows that an update also
    // rewrites the direction.
    QTest::newRow("its own name kept") << 1 << "Batismo" << "B" << QString();
}

void tst_TiposMovimento::saves()
{
    QFETCH(int, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, sentido);
    QFETCH(QString, mensagem);
    Fixture f;
    TiposMovimento tipos(f.db(), f.messages());
    const int salvo = tipos.Salva({codigo, nome, sentido});
    QCOMPARE(salvo != 0, mensagem.isEmpty());
    QCOMPARE(f.messages().texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // A refused save returns 0, which is no key to read back.
    if (salvo)
        QCOMPARE(f.db().Scalar("SELECT Sentido FROM TiposMovimento WHERE Codigo = :c", {{"c", salvo}}).toString(), sentido);
}

void tst_TiposMovimento::deleteOfATypeInUse()
{
    Fixture f;
    // Ties a movement to type 1 only, leaving type 2 free to be deleted after a Yes.
    f.exec("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Sentido) VALUES (1, 1, 'A')");
    TiposMovimento tipos(f.db(), f.messages());
    QVERIFY(!tipos.Exclui(1));
    QCOMPARE(f.messages().texts().size(), 1);
    QVERIFY(f.messages().texts().first().startsWith("Você não pode excluir este tipo de movimento"));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(tipos.Exclui(2));
    QCOMPARE(f.count("SELECT Count(*) FROM TiposMovimento"), 1);
}

void tst_TiposMovimento::editorKeepsTheChosenDirection()
{
    Fixture f;
    TiposMovimento tipos(f.db(), f.messages());
    TfrmTiposMovimento editor(tipos, f.messages(), f.settings);
    editor.show();
    QCOMPARE(editor.Grade()->rowCount(), 2);
    // The button texts come from the settings, so the test compares with the setting and not with
    // a fixed word.
    QCOMPARE(editor.Sentido()->button(0)->text(), f.settings.MovAdmissao());
    // No answer is prepared for the reject() below: this editor asks nothing, it shows a message
    // and stays open until the change is saved or cancelled.
    editor.Novo();
    editor.Nome()->setText("Falecimento");
    editor.reject();  // refused while inserting
    QVERIFY(editor.isVisible());
    QCOMPARE(f.messages().texts(),
             QStringList{"Você deve salvar ou cancelar a operação de inclusão/alteração antes de fechar!"});
    // Button ids stand for directions: the button with id 1 is stored as "D".
    editor.Sentido()->button(1)->setChecked(true);
    QVERIFY(editor.Salva());
    QCOMPARE(f.db().Scalar("SELECT Sentido FROM TiposMovimento WHERE Nome = 'Falecimento'").toString(), "D");
    QCOMPARE(editor.Grade()->rowCount(), 3);
    // With the insert saved nothing is pending, so closing is no longer refused.
    editor.accept();
    QVERIFY(!editor.isVisible());
}

QTEST_MAIN(tst_TiposMovimento)
#include "tst_TiposMovimento.moc"
