/*
 * Checks JetCommand, which binds values by position to a list of names given once. One test writes
 * the same row through a command and through the connection's map of named values and compares the
 * two. The others check which calls are refused, and that a command outlives a close and reopen of
 * its connection while still obeying the columns protected later.
 */
#include "core/db/DbError.h"
#include "core/db/JetCommand.h"
#include "core/db/JetConnection.h"
#include "support/DbFixture.h"

#include <QTest>

// A statement run in a loop with its values by position: the same rows as
// the map of named values writes, and prepared again whenever the connection
// drops its statements.
class TestJetCommand : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatTheMapWrites_data();
    void writesWhatTheMapWrites();
    void refusesValuesThatDoNotFit();
    void preparesAgainWhenTheConnectionChanges();
};

namespace {

// The parameter names differ from some column names (:data fills DataNasc), so the binding has to
// go by the parameters.
const QString kInsert = QStringLiteral("INSERT INTO Pessoas (Nome, Apelido, DataNasc, Valor) VALUES (:nome, :apelido, :data, :valor)");
const QString kRead = QStringLiteral("SELECT Nome, Apelido, DataNasc, Valor FROM Pessoas WHERE Nome = :nome");

} // namespace

void TestJetCommand::writesWhatTheMapWrites_data()
{
    QTest::addColumn<QString>("nome");
    // A QVariant column, so that a row can also hold a null.
    QTest::addColumn<QVariant>("apelido");
    QTest::newRow("plain ASCII") << "Ana Maria" << QVariant(QStringLiteral("Ana"));
    QTest::newRow("accents after plain letters") << "Conceição" << QVariant(QStringLiteral("Ção"));
    QTest::newRow("accent first") << "Ângela" << QVariant(QStringLiteral("Â"));
    // The note takes two UTF-16 units in a QString and four bytes in UTF-8, so counting characters
    // does not give the stored length.
    QTest::newRow("outside the basic plane") << "Coro 🎵 jovem" << QVariant(QStringLiteral("🎵"));
    QTest::newRow("empty text and a null") << "" << QVariant();
}

void TestJetCommand::writesWhatTheMapWrites()
{
    QFETCH(QString, nome);
    QFETCH(QVariant, apelido);
    // Two databases, so that each way of writing is read back on its own.
    DbFixture byCommand, byMap;
    const QDate data(2008, 2, 29);
    JetCommand insert(byCommand.db(), kInsert,
                      {QStringLiteral("nome"), QStringLiteral("apelido"), QStringLiteral("data"), QStringLiteral("valor")});
    // Run twice: the second run reuses the room the first one's texts took.
    QCOMPARE(insert.Execute({QStringLiteral("Primeira pessoa de um nome bem mais longo"), QStringLiteral("x"), data, 1}), 1);
    QCOMPARE(insert.Execute({nome, apelido, data, 10.5}), 1);
    byMap.db().Execute(kInsert, {{QStringLiteral("nome"), nome}, {QStringLiteral("apelido"), apelido},
                                 {QStringLiteral("data"), data}, {QStringLiteral("valor"), 10.5}});
    const QVariantMap which{{QStringLiteral("nome"), nome}};
    const QString expected = DbFixture::rowsText(byMap.db().Query(kRead, which));
    QCOMPARE(DbFixture::rowsText(byCommand.db().Query(kRead, which)), expected);
    // Two empty results would also be equal, so this makes sure a row was found. For the empty
    // name it requires a line starting with "|", which a stored Null, printed as <null>, would not
    // give.
    QVERIFY(expected.startsWith(nome + QLatin1Char('|')));
}

void TestJetCommand::refusesValuesThatDoNotFit()
{
    DbFixture f;
    // Names match without regard to case; each value goes to its own name.
    JetCommand insert(f.db(), kInsert,
                      {QStringLiteral("VALOR"), QStringLiteral("Nome"), QStringLiteral("data"), QStringLiteral("apelido")});
    // The values follow the list above: 7 goes to Valor, "Sete" to Nome, the null to DataNasc and
    // "7" to Apelido. kRead returns them in its own column order, hence "Sete|7|<null>|7".
    insert.Execute({7, QStringLiteral("Sete"), QVariant(), QStringLiteral("7")});
    QCOMPARE(DbFixture::rowsText(f.db().Query(kRead, {{QStringLiteral("nome"), QStringLiteral("sete")}})),
             QStringLiteral("Sete|7|<null>|7"));
    // Two values for four names.
    QVERIFY_THROWS_EXCEPTION(DbError, insert.Execute({7, QStringLiteral("Oito")}));
    // Here the value count fits the names, but :valor in the statement has no name. Building the
    // command is allowed; the refusal comes when it runs.
    JetCommand missing(f.db(), kInsert, {QStringLiteral("nome"), QStringLiteral("apelido"), QStringLiteral("data")});
    QVERIFY_THROWS_EXCEPTION(DbError, missing.Execute({QStringLiteral("Nove"), QVariant(), QVariant()}));
    JetCommand ddl(f.db(), QStringLiteral("CREATE TABLE Outra (A Integer)"), {});
    QVERIFY_THROWS_EXCEPTION(DbError, ddl.Execute({}));
    // The fixture's six rows plus "Sete": the refused calls wrote nothing.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Count(*) FROM Pessoas")).toInt(), 7);
}

// The same command object is used throughout, so whatever it prepared must not outlive the state
// of the connection it was prepared on.
void TestJetCommand::preparesAgainWhenTheConnectionChanges()
{
    DbFixture f;
    JetConnection &db = f.db();
    JetCommand update(db, QStringLiteral("UPDATE Pessoas SET Apelido = :apelido WHERE Obs = :obs"),
                      {QStringLiteral("apelido"), QStringLiteral("obs")});
    QCOMPARE(update.Execute({QStringLiteral("JP"), QStringLiteral("0012")}), 1);
    db.Close();
    // On a closed connection the command must throw, not use its old statement.
    QVERIFY_THROWS_EXCEPTION(DbError, update.Execute({QStringLiteral("JP"), QStringLiteral("0012")}));
    db.Open(f.path());
    QCOMPARE(update.Execute({QStringLiteral("João"), QStringLiteral("0012")}), 1);
    // A column closed to this connection closes it to the command as well.
    db.SetProtectedColumns({QStringLiteral("Pessoas.Obs")});
    // The statement only reads Obs in its WHERE clause, and it ran a moment ago; it must be
    // refused all the same.
    QVERIFY_THROWS_EXCEPTION(DbError, update.Execute({QStringLiteral("X"), QStringLiteral("0012")}));
}

QTEST_GUILESS_MAIN(TestJetCommand)
#include "tst_JetCommand.moc"
