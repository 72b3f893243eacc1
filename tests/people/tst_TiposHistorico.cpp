/*
 * Runs the history type service and its editor against a test database. Each test builds its own
 * Fixture, which creates the tables and two starting types, then hands that fixture's database and
 * message service to the code under test. A test sets the reply with answerDialog() before the
 * call that asks, and reads what was shown through texts(). Saved results are mostly checked with
 * SQL on the same database, not just by return value.
 */
#include "BancoDeTeste.h"

#include "core/services/MessageService.h"
#include "people/TiposHistorico.h"
#include "people/formCadastroTipoHistorico.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// The history types: the name is unique (a type keeps its own), a type in use
// is not deleted, a chosen kind names an empty label, the cell word names
// "CL", and the editor asks before closing over a pending change.
class tst_TiposHistorico : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once per row of the slot with the same name plus "_data", so the two
    // names must change together.
    void saves_data();
    void saves();
    void deleteOfATypeInUse();
    void chosenKindNamesAnEmptyLabel_data();
    void chosenKindNamesAnEmptyLabel();
    void cellWordNamesTheCellKind();
    void closingOverAPendingInsert_data();
    void closingOverAPendingInsert();
};

namespace {

// The tests address the two rows by code, "Batismo" as 1 and "Carta d'Igreja" as 2, so the order
// of the inserts matters.
struct Fixture : BancoDeTeste
{
    Fixture()
    {
        Cria({QStringLiteral("TiposHistorico"), QStringLiteral("Historico")}, [](JetConnection &db) {
            db.Execute("INSERT INTO TiposHistorico (Nome) VALUES ('Batismo')");
            // The doubled apostrophe is SQL quoting; the stored name has one, which is what the
            // apostrophe row of saves_data() compares with.
            db.Execute("INSERT INTO TiposHistorico (Nome) VALUES ('Carta d''Igreja')");
        });
    }
};

int indiceDoTipo(QComboBox *combo, const QString &codigo)
{
    // Gives -1 when no entry carries the code, which cellWordNamesTheCellKind() uses to show that
    // a kind is not offered.
    return combo->findData(codigo);
}

} // namespace

void tst_TiposHistorico::saves_data()
{
    // Code 0 asks for a new type, any other code for a change to that row. An empty mensagem means
    // the save must succeed in silence.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("a new type") << 0 << "Casamento" << QString();
    QTest::newRow("a new type with another's name") << 0 << "Batismo" << "Já existe um tipo de histórico com o nome escolhido!";
    QTest::newRow("a name with an apostrophe taken") << 0 << "Carta d'Igreja" << "Já existe um tipo de histórico com o nome escolhido!";
    QTest::newRow("renamed to its own name") << 1 << "Batismo" << QString();
    QTest::newRow("renamed to another's name") << 1 << "Carta d'Igreja" << "Já existe um tipo de histórico com o nome escolhido!";
    // Blanks alone count as no name.
    QTest::newRow("no name") << 0 << "  " << "Você precisa preencher o nome do tipo de histórico!";
}

void tst_TiposHistorico::saves()
{
    QFETCH(int, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    Fixture f;
    TiposHistorico tipos(f.db(), f.messages());
    const int antes = f.count("SELECT Count(*) FROM TiposHistorico");
    const int salvo = tipos.Salva({codigo, nome, "Igreja", QString(), "IG", QString()});
    QCOMPARE(salvo != 0, mensagem.isEmpty());
    QCOMPARE(f.messages().texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // Only a successful insert adds a row: "Casamento" takes the count from 2 to 3, while a rename
    // or a refusal leaves it at 2.
    QCOMPARE(f.count("SELECT Count(*) FROM TiposHistorico"), antes + (salvo && codigo == 0 ? 1 : 0));
    // Salva() returns the code of the saved row, for a rename too, so it serves as the key here;
    // after a refusal it is 0 and there is no row to read.
    if (salvo)
        QCOMPARE(f.db().Scalar("SELECT TipoComp1 FROM TiposHistorico WHERE Codigo = :c", {{"c", salvo}}).toString(),
                 QStringLiteral("IG"));
}

void tst_TiposHistorico::deleteOfATypeInUse()
{
    Fixture f;
    // Puts type 1 in use and leaves type 2 free, so the same call takes both paths below.
    f.exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico) VALUES (1, 1)");
    TiposHistorico tipos(f.db(), f.messages());
    // Refused without a question.
    QVERIFY(!tipos.Exclui(1));
    QCOMPARE(f.messages().texts().size(), 1);
    QVERIFY(f.messages().texts().first().startsWith("Você não pode excluir este tipo de histórico"));
    // The answer must be set before Exclui(), which asks its question during the call.
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!tipos.Exclui(2));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(tipos.Exclui(2));
    QCOMPARE(f.count("SELECT Count(*) FROM TiposHistorico"), 1);
}

void tst_TiposHistorico::chosenKindNamesAnEmptyLabel_data()
{
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("an empty label takes the kind's name") << QString() << "Igreja";
    QTest::newRow("a typed label is kept") << "Igreja do batismo" << "Igreja do batismo";
}

void tst_TiposHistorico::chosenKindNamesAnEmptyLabel()
{
    QFETCH(QString, rotulo);
    QFETCH(QString, esperado);
    Fixture f;
    TiposHistorico tipos(f.db(), f.messages());
    TfrmCadastroTipoHistorico editor(tipos, f.messages(), "Célula", "Quorvelle");
    QCOMPARE(editor.windowTitle(), QStringLiteral("Quorvelle - Cadastro de Tipos de Histórico"));
    QVERIFY(editor.Nome()->isReadOnly());
    editor.Novo();
    QVERIFY(!editor.Nome()->isReadOnly());
    editor.Nome()->setText("Casamento");
    // The label has to be set before the kind is chosen, because the choice looks at whether it is
    // empty.
    editor.NomeComp(0)->setText(rotulo);
    QComboBox *tipo = editor.TipoComp(0);
    // Starts one entry above "IG" so that a single Down lands on it. Setting the index from code
    // does not emit activated(), while a key press does.
    tipo->setCurrentIndex(indiceDoTipo(tipo, "IG") - 1);
    // The arrow keys choose like closing the list does.
    QTest::keyClick(tipo, Qt::Key_Down);
    QCOMPARE(tipo->currentData().toString(), QStringLiteral("IG"));
    QCOMPARE(editor.NomeComp(0)->text(), esperado);
    QVERIFY(editor.Salva());
    QCOMPARE(f.db().Scalar("SELECT NomeComp1 FROM TiposHistorico WHERE Nome = 'Casamento'").toString(), esperado);
    // The saved type is the one selected afterwards.
    QCOMPARE(editor.Nome()->text(), QStringLiteral("Casamento"));
    // The two starting types plus the new one.
    QCOMPARE(editor.Grade()->rowCount(), 3);
}

void tst_TiposHistorico::cellWordNamesTheCellKind()
{
    Fixture f;
    TiposHistorico tipos(f.db(), f.messages());
    for (const QString &palavra : {QStringLiteral("Célula"), QStringLiteral("Pequeno Grupo")}) {
        TfrmCadastroTipoHistorico editor(tipos, f.messages(), palavra, "Quorvelle");
        QComboBox *tipo = editor.TipoComp(1);
        QCOMPARE(tipo->itemText(indiceDoTipo(tipo, "CL")), palavra);
        QCOMPARE(indiceDoTipo(tipo, "BB"), -1);
    }
}

void tst_TiposHistorico::closingOverAPendingInsert_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    // The cast matches the int column, since Qt Test checks the type of each value against its
    // column.
    QTest::newRow("Yes closes and drops it") << int(MessageService::mrYes) << true;
    QTest::newRow("No keeps the window") << int(MessageService::mrNo) << false;
}

void tst_TiposHistorico::closingOverAPendingInsert()
{
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    Fixture f;
    TiposHistorico tipos(f.db(), f.messages());
    TfrmCadastroTipoHistorico editor(tipos, f.messages(), "Célula", "Quorvelle");
    // Without show() the window would be hidden from the start, and isVisible() could not tell a
    // closed editor from a kept one.
    editor.show();
    editor.Novo();
    editor.Nome()->setText("Casamento");
    f.messages().answerDialog(resposta);
    editor.reject();
    QCOMPARE(f.messages().texts().size(), 1);
    QVERIFY(f.messages().texts().first().startsWith("Existe uma operação de inclusão ou alteração em andamento."));
    QCOMPARE(editor.isVisible(), !fechou);
    QCOMPARE(editor.Editando(), !fechou);
    // Neither answer saves "Casamento": Yes drops it and No leaves it pending, so the table keeps
    // its two rows.
    QCOMPARE(f.count("SELECT Count(*) FROM TiposHistorico"), 2);
}

// The editor is a widget and needs the QApplication this macro creates. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(tst_TiposHistorico)
#include "tst_TiposHistorico.moc"
