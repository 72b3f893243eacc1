/*
 * Exercises a buffered, editable query result against a real database: rows are loaded, altered in
 * memory, and written back only by ApplyUpdates. An edit goes Locate, Edit, SetFieldValue, Post,
 * ApplyUpdates, and ChangeCount tells how many changes still wait for that last call. Each test
 * makes its own DbFixture and loads the same rows through openPessoas, then checks the dataset,
 * the stored rows or the table model. The conflict cases open a second connection to the same file
 * and alter a row after it has been loaded here.
 */
#include "core/db/DbReconcileError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetDataset.h"
#include "core/db/JetDatasetModel.h"
#include "support/DbFixture.h"

#include <QSignalSpy>
#include <QAbstractItemModelTester>
#include <QTest>

// Browsing, editing and writing back a query result, with a second station
// (another connection to the same file) changing rows meanwhile.
class TestJetDataset : public QObject
{
    Q_OBJECT

private slots:
    void browsesAndLocates();
    void editPostApplyWritesTheRow();
    void insertGetsItsAutoIncrementCode();
    void deleteApplies();
    void reconcile_data();
    void reconcile();
    void dateStoredWithoutTimeIsNoConflict();
    void failedApplyKeepsTheChangesPending();
    void modelShowsTheRows();
};

namespace {

// Binding :max to 3 loads codes 1 to 3 only, and the ORDER BY makes record number and code agree
// until a row is inserted or deleted. The tests rely on both, and the model test also on DataNasc
// being the column at index 3.
void openPessoas(JetDataset &ds)
{
    ds.Open(QStringLiteral("SELECT Codigo, Nome, Apelido, DataNasc FROM Pessoas WHERE Codigo <= :max ORDER BY Codigo"),
            {{QStringLiteral("max"), 3}}, QStringLiteral("Pessoas"));
}

} // namespace

void TestJetDataset::browsesAndLocates()
{
    DbFixture f;
    JetDataset ds(f.db());
    openPessoas(ds);
    QCOMPARE(ds.RecordCount(), 3);
    QStringList names;
    // The field is asked for as "nome" while the query selects Nome, so finding a field by name
    // must ignore case.
    for (ds.First(); !ds.Eof(); ds.Next())
        names << ds.FieldValue(QStringLiteral("nome")).toString();
    QCOMPARE(names, (QStringList{"JOÃO PEDRO", "Beatriz", "Álvaro"}));
    QVERIFY(ds.Locate(QStringLiteral("Nome"), QStringLiteral("beatriz")));
    QCOMPARE(ds.RecNo(), 2);
    // With the last argument true the start of the value is enough: "joão" finds "JOÃO PEDRO",
    // which also needs case folding for ã, not just for the ASCII letters.
    QVERIFY(ds.Locate(QStringLiteral("Nome"), QStringLiteral("joão"), true));
    QCOMPARE(ds.RecNo(), 1);
    // A search that finds nothing must leave the current record where it was, here still on record
    // 1.
    QVERIFY(!ds.Locate(QStringLiteral("Codigo"), 99));
    QCOMPARE(ds.RecNo(), 1);
    // Last stands on record 3 and reports Eof at once, so the Prior below goes to record 2 instead
    // of returning to 3.
    ds.Last();
    QVERIFY(ds.Eof());
    ds.Prior();
    QCOMPARE(ds.RecNo(), 2);
}

void TestJetDataset::editPostApplyWritesTheRow()
{
    DbFixture f;
    JetDataset ds(f.db());
    openPessoas(ds);
    ds.Locate(QStringLiteral("Codigo"), 1);
    ds.Edit();
    ds.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("João Pedro"));
    ds.SetFieldValue(QStringLiteral("DataNasc"), QDate(2001, 2, 3));
    ds.Post();
    // Changes are counted by row, not by field: two fields were set, but one row is pending.
    QCOMPARE(ds.ChangeCount(), 1);
    ds.ApplyUpdates();
    QCOMPARE(ds.ChangeCount(), 0);
    // Read by a separate query, so this sees what reached the table and not the dataset's own
    // copy. The plain QDate has been stored with a midnight time.
    QCOMPARE(DbFixture::rowsText(f.db().Query(QStringLiteral("SELECT Nome, DataNasc FROM Pessoas WHERE Codigo = 1"))),
             QStringLiteral("João Pedro|2001-02-03 00:00:00"));
    // Applying again after a second change still finds the row by its new values.
    ds.Edit();
    ds.SetFieldValue(QStringLiteral("Apelido"), QStringLiteral("JP"));
    ds.Post();
    ds.ApplyUpdates();
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Apelido FROM Pessoas WHERE Codigo = 1")).toString(), QStringLiteral("JP"));
}

void TestJetDataset::insertGetsItsAutoIncrementCode()
{
    DbFixture f;
    JetDataset ds(f.db());
    openPessoas(ds);
    ds.Insert();
    ds.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("Nova"));
    ds.Post();
    ds.ApplyUpdates();
    // The fixture's highest code is 6, so the new row gets 7. The number is known only after the
    // insert has run, and the dataset must put it into its current row.
    QCOMPARE(ds.FieldValue(QStringLiteral("Codigo")).toLongLong(), 7);
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Pessoas WHERE Codigo = 7")).toString(), QStringLiteral("Nova"));
    ds.Insert();
    ds.Cancel();
    // Three loaded rows plus "Nova" make 4. Code 7 lies beyond the :max of 3, yet the row stays,
    // and the cancelled Insert leaves no blank row behind.
    QCOMPARE(ds.RecordCount(), 4);
}

void TestJetDataset::deleteApplies()
{
    DbFixture f;
    JetDataset ds(f.db());
    openPessoas(ds);
    ds.Locate(QStringLiteral("Codigo"), 2);
    ds.Delete();
    // The row leaves the dataset at once, with no Post; the table loses it at ApplyUpdates.
    QCOMPARE(ds.RecordCount(), 2);
    ds.ApplyUpdates();
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas WHERE Codigo = 2")).toInt(), 0);
}

void TestJetDataset::reconcile_data()
{
    QTest::addColumn<QString>("otherStation");
    QTest::addColumn<bool>("deleteHere");
    // Every row of this table aims at Codigo 2, the record that reconcile then edits or deletes.
    QTest::newRow("changed, then edited here") << "UPDATE Pessoas SET Apelido = \"Outro\" WHERE Codigo = 2" << false;
    QTest::newRow("deleted, then edited here") << "DELETE FROM Pessoas WHERE Codigo = 2" << false;
    QTest::newRow("changed, then deleted here") << "UPDATE Pessoas SET Nome = \"Bea\" WHERE Codigo = 2" << true;
    // Even when both stations wanted the row gone, the second one is told that it was no longer
    // there.
    QTest::newRow("deleted, then deleted here") << "DELETE FROM Pessoas WHERE Codigo = 2" << true;
    // Text compares without regard to case everywhere else, but a change of
    // case is a change: saving over it would undo it without a word.
    QTest::newRow("case changed, then edited here") << "UPDATE Pessoas SET Apelido = \"BIA\" WHERE Codigo = 2" << false;
    QTest::newRow("case changed, then deleted here") << "UPDATE Pessoas SET Nome = \"BEATRIZ\" WHERE Codigo = 2" << true;
    // The edit here touches only Apelido, so a change in another loaded column is a conflict too.
    QTest::newRow("date changed, then edited here") << "UPDATE Pessoas SET DataNasc = #2009/1/1# WHERE Codigo = 2" << false;
    // Row 2 holds 14:07:00 on that day, so this differs by a single second, which must be enough
    // to count as a change.
    QTest::newRow("time changed, then edited here") << "UPDATE Pessoas SET DataNasc = #2008/3/5 14:7:1# WHERE Codigo = 2" << false;
}

void TestJetDataset::reconcile()
{
    QFETCH(QString, otherStation);
    QFETCH(bool, deleteHere);
    DbFixture f;
    JetDataset ds(f.db());
    // The noun goes into the message checked below, whose endings (alterada, excluída) are
    // feminine to agree with it.
    ds.setRecordNoun(QStringLiteral("Pessoa"), true);
    openPessoas(ds);
    JetConnection other;
    other.Open(f.path());
    // This must come after openPessoas, so that the dataset still holds the old values, and before
    // ApplyUpdates, which has to notice the difference.
    other.Execute(otherStation);
    ds.Locate(QStringLiteral("Codigo"), 2);
    if (deleteHere) {
        ds.Delete();
    } else {
        ds.Edit();
        ds.SetFieldValue(QStringLiteral("Apelido"), QStringLiteral("Meu"));
        ds.Post();
    }
    try {
        ds.ApplyUpdates();
        QFAIL("no reconcile error");
    } catch (const DbReconcileError &e) {
        // One text serves both a changed and a deleted row, so the test needs no column for the
        // expected message.
        QCOMPARE(e.message(), QStringLiteral("Pessoa alterada ou excluída por outro usuário!"));
        QCOMPARE(e.code(), DbReconcileError::kCode);
    }
    // A refused apply must also end its transaction, or later work on this connection would run
    // inside one that nobody closes.
    QCOMPARE(f.db().TransLevel(), 0);
    // The other station's work stands.
    QVERIFY(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas WHERE Apelido = \"Meu\"")).toInt() == 0);
}

// A date written without its time (by an older version or another tool) is
// the same date as the one read back, not another station's change.
void TestJetDataset::dateStoredWithoutTimeIsNoConflict()
{
    DbFixture f;
    // ExecuteSqlite is used to plant the bare text '2008-03-05', a form that the dataset's own
    // writes do not produce.
    f.db().ExecuteSqlite(QStringLiteral("UPDATE Pessoas SET DataNasc = '2008-03-05' WHERE Codigo = 1"));
    JetDataset ds(f.db());
    openPessoas(ds);
    ds.Locate(QStringLiteral("Codigo"), 1);
    ds.Edit();
    ds.SetFieldValue(QStringLiteral("Apelido"), QStringLiteral("JP"));
    ds.Post();
    ds.ApplyUpdates();
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Apelido FROM Pessoas WHERE Codigo = 1")).toString(), QStringLiteral("JP"));
    // Now the date itself is edited, and it must reach the table in the full form with its time.
    ds.Edit();
    ds.SetFieldValue(QStringLiteral("DataNasc"), QDate(2008, 3, 6));
    ds.Post();
    ds.ApplyUpdates();
    QCOMPARE(DbFixture::rowsText(f.db().Query(QStringLiteral("SELECT DataNasc FROM Pessoas WHERE Codigo = 1"))),
             QStringLiteral("2008-03-06 00:00:00"));
}

void TestJetDataset::failedApplyKeepsTheChangesPending()
{
    DbFixture f;
    JetDataset ds(f.db());
    openPessoas(ds);
    ds.Insert();
    ds.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("Primeira"));
    ds.Post();
    ds.Locate(QStringLiteral("Codigo"), 3);
    ds.Edit();
    // "comprido demais" has 15 characters and Apelido takes 10, so this change makes the apply
    // fail while the insert alone would be valid.
    ds.SetFieldValue(QStringLiteral("Apelido"), QStringLiteral("comprido demais"));
    ds.Post();
    QVERIFY_THROWS_EXCEPTION(DbError, ds.ApplyUpdates());
    // Both changes stay pending, the valid one included, so the user can correct the row and apply
    // again.
    QCOMPARE(ds.ChangeCount(), 2);
    // The apply is all or nothing: the valid insert must not be left in the table.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas WHERE Nome = \"Primeira\"")).toInt(), 0);
    // Dropping the pending changes takes the inserted row out again, which brings the count from 4
    // back to the 3 loaded rows.
    ds.CancelUpdates();
    QCOMPARE(ds.ChangeCount(), 0);
    QCOMPARE(ds.RecordCount(), 3);
}

void TestJetDataset::modelShowsTheRows()
{
    DbFixture f;
    JetDataset ds(f.db());
    // The model takes a pointer to ds and is declared after it, so it is destroyed first.
    JetDatasetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The tester and the spy are attached before the dataset opens, so that they see the signals
    // of the opening; it must reset the model exactly once.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    openPessoas(ds);
    QCOMPARE(resets.size(), 1);
    model.setCaption(QStringLiteral("DataNasc"), QStringLiteral("Nascimento"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Nascimento"));
    // A midnight time is left out of the display, while the next row shows its 14:07:00 after the
    // date.
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("05/03/2008"));
    QCOMPARE(model.index(1, 3).data().toString(), QStringLiteral("05/03/2008 14:07:00"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("JOÃO PEDRO"));
    ds.Locate(QStringLiteral("Codigo"), 1);
    // The row is deleted through the dataset, not the model, which must follow by itself; the
    // tester above checks that its signals fit the new row count.
    ds.Delete();
    QCOMPARE(model.rowCount(), 2);
}

// The guiless main gives the test a core application only, so it runs without a display.
QTEST_GUILESS_MAIN(TestJetDataset)
#include "tst_JetDataset.moc"
