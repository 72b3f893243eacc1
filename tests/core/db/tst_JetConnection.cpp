/*
 * Checks how JetConnection opens files, reports errors, nests transactions, shares a file with
 * other connections and limits what may be read. Other stations are played by a second connection
 * to the same file, and locks are released in a set order so that each wait or failure has one
 * cause. Tests of failures look at the error and then at what is left behind: the file's bytes,
 * the row count, the transaction level or stray files beside the database.
 */
#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "support/DbFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestJetConnection : public QObject
{
    Q_OBJECT

private slots:
    void openNeverCreatesAMissingFile();
    void fileThatIsNoDatabaseIsRefusedUntouched_data();
    void fileThatIsNoDatabaseIsRefusedUntouched();
    void readOnlyFileOpensForReadingOnly_data();
    void readOnlyFileOpensForReadingOnly();
    void sqliteErrorsReachTheUserInPortuguese_data();
    void sqliteErrorsReachTheUserInPortuguese();
    void nestedRollbackInsideACommit();
    void busyDatabaseUndoesTheWholeSave_data();
    void busyDatabaseUndoesTheWholeSave();
    void guardRollsBackUnlessCommitted();
    void backupCopiesTheOpenDatabase();
    void readOnlyConnectionOnlyReads_data();
    void readOnlyConnectionOnlyReads();
    void protectedColumnsAreDenied();
    void readOnlyConnectionListsFieldsAndIndexes();
    void cachedSelectSeesNewColumns();

private:
    // Shared by the tests that need only a path of their own, so each must use a different file
    // name in it.
    QTemporaryDir m_dir;
};

void TestJetConnection::openNeverCreatesAMissingFile()
{
    JetConnection db;
    const QString path = m_dir.filePath(QStringLiteral("missing.mdb"));
    QVERIFY_THROWS_EXCEPTION(DbError, db.Open(path));
    // SQLite's plain open creates a missing file by default, so the refusal alone would not prove
    // that nothing was left on disk.
    QVERIFY(!QFile::exists(path));
}

void TestJetConnection::fileThatIsNoDatabaseIsRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // SQLite takes a file of zero bytes for a new database, so this case needs a check of its own
    // and has its own message.
    QTest::newRow("empty") << QByteArray() << "está vazio";
    QTest::newRow("text") << QByteArray("[BD]\nCaminho=Quorvelle.mdb\n") << "não é um banco de dados do QUORVELLE";
    // Only the first 10 of the 16 bytes that start an SQLite file.
    QTest::newRow("cut in the header") << QByteArray("SQLite for") << "não é um banco de dados do QUORVELLE";
    QTest::newRow("another program's file") << QByteArray(4096, '\xA5') << "não é um banco de dados do QUORVELLE";
}

void TestJetConnection::fileThatIsNoDatabaseIsRefusedUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // A folder of its own, because the last check lists everything in it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The content must be on disk before Open looks at it.
    file.close();
    JetConnection db;
    try {
        db.Open(path);
        QFAIL("opened");
    } catch (const DbError &e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        QVERIFY2(e.message().contains(u"não foi alterado"), qPrintable(e.message()));
    }
    QVERIFY(!db.IsOpen());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // A refused file must not leave a journal or any other file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvelle.mdb")});
}

void TestJetConnection::readOnlyFileOpensForReadingOnly_data()
{
    QTest::addColumn<bool>("folderToo");
    // SQLite writes its journal beside the database, so a folder closed to writing prevents
    // changes even when the file itself allows them.
    QTest::newRow("file marked read-only") << false;
    QTest::newRow("folder marked read-only") << true;
}

void TestJetConnection::readOnlyFileOpensForReadingOnly()
{
    QFETCH(bool, folderToo);
    DbFixture f;
    // Closed before the permissions change, so that only the connection opened below meets them.
    f.db().Close();
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString changed = folderToo ? f.folder() : f.path();
    const QFileDevice::Permissions before = QFile::permissions(changed);
    // A folder keeps its execute bit; without it the files inside could not be reached.
    QVERIFY(QFile::setPermissions(changed, readOnly | (folderToo ? QFileDevice::ExeOwner : QFileDevice::Permissions())));
    const QByteArray bytes = [&] {
        QFile file(f.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    JetConnection db;
    // No mode is asked for: the connection has to find out by itself that it can only read.
    db.Open(f.path());
    QVERIFY(db.IsReadOnly());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT count(*) FROM Pessoas")).toInt(), 6);
    try {
        db.Execute(QStringLiteral("UPDATE Pessoas SET Apelido = \"X\""));
        QFAIL("written");
    } catch (const DbError &e) {
        QCOMPARE(e.message(), QStringLiteral("O banco de dados foi aberto somente para leitura."));
    }
    db.Close();
    QFile file(f.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // Restored so that the temporary folder can be deleted at the end.
    QVERIFY(QFile::setPermissions(changed, before));
}

// Each row pairs a failing statement with the exact text the user sees, including the table, field
// or function name taken from the error.
void TestJetConnection::sqliteErrorsReachTheUserInPortuguese_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing table") << "SELECT * FROM Nada" << "A tabela \"Nada\" não existe no banco de dados.";
    QTest::newRow("missing column") << "SELECT Nada FROM Pessoas" << "O campo \"Nada\" não existe.";
    QTest::newRow("syntax") << "SELECT Nome FROM Pessoas WHERE" << "A instrução SQL está incompleta.";
    QTest::newRow("values and columns") << "INSERT INTO Pessoas (Nome, Apelido) VALUES (\"a\")"
                                        << "O número de valores não corresponde ao número de campos da instrução.";
    // This message comes from the SQL function itself, called with one argument, and must reach
    // the user unchanged in the same way.
    QTest::newRow("our own function's error") << "SELECT Left(\"a\")" << "Número de argumentos errado na função Left.";
}

void TestJetConnection::sqliteErrorsReachTheUserInPortuguese()
{
    QFETCH(QString, statement);
    QFETCH(QString, message);
    DbFixture f;
    try {
        f.db().Query(statement);
        QFAIL("no error");
    } catch (const DbError &e) {
        QCOMPARE(e.message(), message);
    }
}

// An inner transaction undoes only its own work: "sai" goes when the inner guard ends without a
// commit, while "fica" is saved by the outer one.
void TestJetConnection::nestedRollbackInsideACommit()
{
    const QString path = m_dir.filePath(QStringLiteral("nested.mdb"));
    // Open refuses a missing file, so the database has to be created first.
    JetConnection::CreateDatabase(path);
    JetConnection db;
    db.Open(path);
    db.Execute(QStringLiteral("CREATE TABLE T (Codigo AutoIncrement PRIMARY KEY, Nome Text(20))"));
    {
        JetTransaction outer(db);
        db.Execute(QStringLiteral("INSERT INTO T (Nome) VALUES (:n)"), {{QStringLiteral("n"), QStringLiteral("fica")}});
        {
            JetTransaction inner(db);
            db.Execute(QStringLiteral("INSERT INTO T (Nome) VALUES (:n)"), {{QStringLiteral("n"), QStringLiteral("sai")}});
            QCOMPARE(db.TransLevel(), 2);
        }
        outer.Commit();
    }
    QCOMPARE(db.TransLevel(), 0);
    const JetRecordset rs = db.Query(QStringLiteral("SELECT Nome FROM T"));
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.value(0, QStringLiteral("nome")).toString(), QStringLiteral("fica"));
}

// A JetTransaction that ends without Commit rolls back. The count is taken before and after each
// case, so a row left behind by one would show at once.
void TestJetConnection::guardRollsBackUnlessCommitted()
{
    DbFixture f;
    JetConnection &db = f.db();
    const auto count = [&] { return db.Scalar(QStringLiteral("SELECT count(*) FROM Pessoas")).toInt(); };
    const int before = count();
    {
        JetTransaction left(db);
        db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Sai\")"));
    }
    QCOMPARE(count(), before);
    QCOMPARE(db.TransLevel(), 0);
    // A failure inside the work undoes it and reaches the caller.
    QVERIFY_THROWS_EXCEPTION(DbError, JetTransaction::Run(db, [&] {
        db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Também sai\")"));
        db.Execute(QStringLiteral("INSERT INTO TabelaQueNaoExiste (Nome) VALUES (1)"));
    }));
    QCOMPARE(count(), before);
    QCOMPARE(db.TransLevel(), 0);
    JetTransaction kept(db);
    db.Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Fica\")"));
    kept.Commit();
    QVERIFY(!kept.IsOpen());
    // Commit closes the guard, so a second one is an error. The count below shows that the first
    // still holds.
    QVERIFY_THROWS_EXCEPTION(DbError, kept.Commit());
    QCOMPARE(count(), before + 1);
}

void TestJetConnection::busyDatabaseUndoesTheWholeSave_data()
{
    // What the other station holds: a change of its own keeps our transaction
    // from starting; a read keeps our COMMIT from writing the file.
    QTest::addColumn<QString>("otherHolds");
    QTest::newRow("write transaction") << "BEGIN IMMEDIATE";
    QTest::newRow("read transaction") << "BEGIN";
}

void TestJetConnection::busyDatabaseUndoesTheWholeSave()
{
    QFETCH(QString, otherHolds);
    DbFixture f;
    // A short wait, so that the expected failure comes quickly.
    f.db().SetBusyTimeout(50);
    JetConnection other;
    other.Open(f.path());
    other.ExecuteSqlite(otherHolds);
    // In SQLite a plain BEGIN takes no lock until the first statement reads; this query makes the
    // other station really hold one.
    other.QuerySqlite(QStringLiteral("SELECT count(*) FROM Pessoas"));
    try {
        // Inside the try because either step can fail: the start when the other station writes,
        // the commit when it reads.
        JetTransaction transaction(f.db());
        f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Nova\")"));
        transaction.Commit();
        QFAIL("saved while another station held the database");
    } catch (const DbError &e) {
        QCOMPARE(e.message(), QStringLiteral("O banco de dados está em uso por outra estação. Tente novamente."));
    }
    // SQLite leaves a transaction open when COMMIT finds the file busy, so it has to be rolled
    // back before the level returns to 0.
    QCOMPARE(f.db().TransLevel(), 0);
    other.ExecuteSqlite(QStringLiteral("ROLLBACK"));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas WHERE Nome = \"Nova\"")).toInt(), 0);
    // Once the other station is done, the same save goes through.
    JetTransaction::Run(f.db(), [&] { f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Nova\")")); });
    // Counted through the other connection, which sees the row only once it is committed to the
    // file.
    QCOMPARE(other.Scalar(QStringLiteral("SELECT count(*) FROM Pessoas WHERE Nome = \"Nova\"")).toInt(), 1);
}

void TestJetConnection::backupCopiesTheOpenDatabase()
{
    DbFixture f;
    // Another station is in the middle of a change: the copy holds what was committed.
    JetConnection other;
    other.Open(f.path());
    // Held by pointer so that the change stays pending during the backup and is rolled back on the
    // reset below.
    auto pending = std::make_unique<JetTransaction>(other);
    other.Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Ainda não\")"));
    const QString copy = f.folder() + QStringLiteral("/QuorvelleBkp.mdb");
    QFile old(copy);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // An earlier backup under the same name has to be replaced.
    old.write("cópia antiga");
    old.close();
    f.db().BackupTo(copy);
    pending.reset();
    // The pattern also matches names with something after the extension, so a leftover journal or
    // partial copy would fail here.
    QCOMPARE(QDir(f.folder()).entryList({QStringLiteral("QuorvelleBkp.mdb*")}, QDir::Files),
             QStringList{QStringLiteral("QuorvelleBkp.mdb")});
    JetConnection restored;
    restored.Open(copy);
    // Six rows: the other station's pending insert is not in the copy.
    QCOMPARE(restored.Scalar(QStringLiteral("SELECT count(*) FROM Pessoas")).toInt(), 6);
    // The lower-case search must also match Ã with ã, which SQLite's own NOCASE does not do, so
    // the copy is checked with the application's text comparison.
    QCOMPARE(restored.Scalar(QStringLiteral("SELECT Nome FROM Pessoas WHERE Nome = \"joão pedro\"")).toString(),
             QStringLiteral("JOÃO PEDRO"));
    QCOMPARE(restored.IndexList(QStringLiteral("Pessoas")).size(), 2);
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().BackupTo(f.folder() + QStringLiteral("/nada/copia.mdb")));
}

void TestJetConnection::readOnlyConnectionOnlyReads_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("select") << "SELECT Nome FROM Pessoas WHERE Nome LIKE \"j%\"" << true;
    QTest::newRow("select with functions") << "SELECT UCase(Nome) & \"!\" FROM Pessoas" << true;
    QTest::newRow("insert") << "INSERT INTO Pessoas (Nome) VALUES (\"X\")" << false;
    QTest::newRow("update") << "UPDATE Pessoas SET Nome = \"X\"" << false;
    QTest::newRow("delete") << "DELETE FROM Pessoas" << false;
    QTest::newRow("ddl") << "CREATE TABLE Nova (X Integer)" << false;
    QTest::newRow("attach") << "ATTACH DATABASE '/tmp/x.db' AS x" << false;
}

// Every statement goes through Query, so that the writing ones are refused by the connection and
// not by the choice of method.
void TestJetConnection::readOnlyConnectionOnlyReads()
{
    QFETCH(QString, statement);
    QFETCH(bool, allowed);
    DbFixture f;
    JetConnection ro;
    ro.Open(f.path(), JetConnection::Mode::ReadOnly);
    try {
        ro.Query(statement);
        QVERIFY(allowed);
    } catch (const DbError &e) {
        QVERIFY2(!allowed, qPrintable(e.message()));
    }
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas")).toInt(), 6);
}

void TestJetConnection::protectedColumnsAreDenied()
{
    DbFixture f;
    JetConnection ro;
    ro.Open(f.path(), JetConnection::Mode::ReadOnly);
    ro.SetProtectedColumns({QStringLiteral("Pessoas.Obs")});
    QCOMPARE(ro.Scalar(QStringLiteral("SELECT Nome FROM Pessoas WHERE Codigo = 1")).toString(), QStringLiteral("JOÃO PEDRO"));
    // Obs must be closed however it is reached: by name, through the star, in a condition with
    // other case, and under an alias in a subquery.
    for (const QString &sql : {QStringLiteral("SELECT Obs FROM Pessoas"), QStringLiteral("SELECT * FROM Pessoas"),
                               QStringLiteral("SELECT Nome FROM Pessoas WHERE obs LIKE \"0%\""),
                               QStringLiteral("SELECT (SELECT Max(P.Obs) FROM Pessoas AS P)")}) {
        try {
            ro.Query(sql);
            QFAIL(qPrintable(QStringLiteral("read a protected column: ") + sql));
        } catch (const DbError &e) {
            QVERIFY(e.message().contains(QStringLiteral("permissão")));
        }
    }
}

void TestJetConnection::readOnlyConnectionListsFieldsAndIndexes()
{
    DbFixture f;
    JetConnection ro;
    ro.Open(f.path(), JetConnection::Mode::ReadOnly);
    QCOMPARE(ro.Fields(QStringLiteral("Pessoas")).size(), 7);
    QCOMPARE(ro.IndexList(QStringLiteral("Pessoas")).size(), 2);
    QVERIFY_THROWS_EXCEPTION(DbError, ro.Query(QStringLiteral("SELECT * FROM pragma_journal_mode")));
}

// The same text is run before and after the table changes. A statement kept from the first run
// must not go on returning its two old columns.
void TestJetConnection::cachedSelectSeesNewColumns()
{
    DbFixture f;
    const QString all = QStringLiteral("SELECT * FROM Equipes WHERE Codigo = 1");
    QCOMPARE(f.db().Query(all).columns().size(), 2);
    f.db().Execute(QStringLiteral("ALTER TABLE Equipes ADD COLUMN Sigla Text(5)"));
    f.db().Execute(QStringLiteral("UPDATE Equipes SET Sigla = \"LV\" WHERE Codigo = 1"));
    const JetRecordset rs = f.db().Query(all);
    QCOMPARE(rs.columns(), (QStringList{"Codigo", "Nome", "Sigla"}));
    QCOMPARE(rs.value(0, QStringLiteral("Sigla")).toString(), QStringLiteral("LV"));
}

QTEST_GUILESS_MAIN(TestJetConnection)
#include "tst_JetConnection.moc"
