/*
 * Runs Jet-style schema statements on an SQLite file and checks that the schema read back keeps
 * Jet's rules for types, numbering, index names, keys and relationships. The tests change the
 * fixture's tables through Execute, then look at them with Fields, IndexList, TableNames or a
 * query. Much of what they check is where SQLite alone behaves otherwise, such as index names
 * shared by the whole database or missing keys that fill themselves in. Each test has its own
 * DbFixture, so none sees another's changes.
 */
#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "support/DbFixture.h"

#include <QTest>

// The schema as the upgrade steps see and change it.
class TestJetDdl : public QObject
{
    Q_OBJECT

private slots:
    void jetTypesKeepNameAndAffinity();
    void autoIncrementIsTheRowKey();
    void codesAreNeverReused();
    void indexNamesArePrivateToTheirTable();
    void alterColumnKeepsRowsAndIndexes();
    void autoIncrementAlteredToIntegerStopsNumbering();
    void rekeyingATable();
    void ddlRollsBackWithTheTransaction();
    void relationshipsAreRecordedAndDropped();
    void internalTablesAreHidden();
    void indexOptions();

private:
    static QStringList indexSummary(JetConnection &db, const QString &table);
};

// Turns a table's indexes into text so that a whole set compares in one step: a unique primary
// index PrimaryKey over Codigo becomes "PrimaryKey(Codigo) unique primary". Several columns are
// joined by commas.
QStringList TestJetDdl::indexSummary(JetConnection &db, const QString &table)
{
    QStringList out;
    for (const JetIndex &index : db.IndexList(table))
        out << QStringLiteral("%1(%2)%3%4").arg(index.name, index.columns.join(u','),
                                                 index.unique ? QStringLiteral(" unique") : QString(),
                                                 index.primary ? QStringLiteral(" primary") : QString());
    // Sorted so that the tests do not depend on the order in which IndexList gives the indexes.
    out.sort();
    return out;
}

void TestJetDdl::jetTypesKeepNameAndAffinity()
{
    DbFixture f;
    QStringList types;
    for (const JetField &field : f.db().Fields(QStringLiteral("Pessoas")))
        types << field.name + QLatin1Char(' ') + field.type.jetName() + (field.required() ? QStringLiteral(" required") : QString());
    // Codigo is not marked as required although it is the key: an insert may leave it out and get
    // a number.
    QCOMPARE(types, (QStringList{"Codigo AutoIncrement", "Nome Text(50) required", "Apelido Text(10)", "Obs Memo",
                                 "DataNasc DateTime", "Ativo Text(1)", "Valor Currency"}));
    // Values that look like numbers show the affinity: in a column of numeric affinity SQLite
    // would store "0012" as 12 and lose the zeros.
    f.db().Execute(QStringLiteral("UPDATE Pessoas SET Obs = :o, Apelido = :a WHERE Codigo = 2"),
                   {{"o", "0012"}, {"a", "007"}});
    // In this dialect & joins texts, so the three typeof results run together as "texttexttext".
    // The date is stored as text as well.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT typeof(Obs) & typeof(Apelido) & typeof(DataNasc) FROM Pessoas WHERE Codigo = 2")),
             QVariant(QStringLiteral("texttexttext")));
    const QVariant date = f.db().Scalar(QStringLiteral("SELECT DataNasc FROM Pessoas WHERE Codigo = 1"));
    // Although stored as text, the date must come back as a QDateTime and not as a string.
    QCOMPARE(date.typeId(), QMetaType::QDateTime);
    QCOMPARE(date.toDateTime(), QDateTime(QDate(2008, 3, 5), QTime(0, 0)));
}

void TestJetDdl::autoIncrementIsTheRowKey()
{
    DbFixture f;
    // QuerySqlite reads SQLite's own schema table, because here the exact column definition
    // matters and not the Jet view of it.
    const QString sql = f.db().QuerySqlite(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Pessoas'")).value(0, 0).toString();
    // INTEGER PRIMARY KEY makes the column SQLite's row id, and AUTOINCREMENT keeps the numbers of
    // deleted rows from being given out again.
    QVERIFY2(sql.contains(QStringLiteral("\"Codigo\" INTEGER PRIMARY KEY AUTOINCREMENT")), qPrintable(sql));
    f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Novo\")"));
    QCOMPARE(f.db().LastInsertCode(), 7);
}

void TestJetDdl::codesAreNeverReused()
{
    DbFixture f;
    // The highest code is deleted on purpose: a plain SQLite row id would continue from the
    // highest row left, 5, and give 6 again.
    f.db().Execute(QStringLiteral("DELETE FROM Pessoas WHERE Codigo = 6"));
    f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Novo\")"));
    QCOMPARE(f.db().LastInsertCode(), 7);
    // A rebuild of the table keeps the counter's highest mark.
    f.db().Execute(QStringLiteral("DELETE FROM Pessoas WHERE Codigo = 7"));
    // SQLite has no statement to change a column's type, so the table is built anew. Codes 6 and 7
    // are gone by now, so a counter taken from the rows left would give 6; the expected 8 shows
    // that the old mark came along.
    f.db().Execute(QStringLiteral("ALTER TABLE Pessoas ALTER COLUMN Apelido Text(30)"));
    f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Outro\")"));
    QCOMPARE(f.db().LastInsertCode(), 8);
}

void TestJetDdl::indexNamesArePrivateToTheirTable()
{
    DbFixture f;
    QCOMPARE(indexSummary(f.db(), "Pessoas"), (QStringList{"Nome(Nome) unique", "PrimaryKey(Codigo) unique primary"}));
    // Both tables have an index called Nome. SQLite keeps index names unique over the whole
    // database, so the layer must store them in a way that lets each table have its own.
    QCOMPARE(indexSummary(f.db(), "Equipes"), (QStringList{"Nome(Nome)", "PK(Codigo) unique primary"}));
    // Within one table the name must be unique, and "nome" counts as the same name as "Nome".
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("CREATE INDEX nome ON Equipes (Codigo)")));
    f.db().Execute(QStringLiteral("DROP INDEX Nome ON Equipes"));
    QCOMPARE(indexSummary(f.db(), "Equipes"), (QStringList{"PK(Codigo) unique primary"}));
    // Dropping Nome on Equipes must not touch the index of that name on Pessoas.
    QCOMPARE(indexSummary(f.db(), "Pessoas").size(), 2);
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("DROP INDEX Nome ON Equipes")));
}

void TestJetDdl::alterColumnKeepsRowsAndIndexes()
{
    DbFixture f;
    const QStringList before = indexSummary(f.db(), "Pessoas");
    // The change runs inside a transaction, as an upgrade step would run it, so rebuilding the
    // table must work there too.
    JetTransaction::Run(f.db(), [&] { f.db().Execute(QStringLiteral("ALTER TABLE Pessoas ALTER COLUMN Nome Text(80)")); });
    QCOMPARE(indexSummary(f.db(), "Pessoas"), before);
    QCOMPARE(f.db().Fields(QStringLiteral("Pessoas")).at(1).type.jetName(), QStringLiteral("Text(80)"));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas")).toInt(), 6);
    // The row is stored as "JOÃO PEDRO", so finding it in lower case shows that the altered column
    // still compares without regard to case. Obs has kept its leading zeros.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Obs FROM Pessoas WHERE Nome = \"joão pedro\"")).toString(),
             QStringLiteral("0012"));
}

void TestJetDdl::autoIncrementAlteredToIntegerStopsNumbering()
{
    DbFixture f;
    // SQLite fills in a missing INTEGER PRIMARY KEY by itself even without AUTOINCREMENT, so
    // dropping that one word from the definition would not be enough to stop the numbering.
    f.db().Execute(QStringLiteral("ALTER TABLE Pessoas ALTER COLUMN Codigo Integer"));
    QCOMPARE(f.db().Fields(QStringLiteral("Pessoas")).at(0).type.jetName(), QStringLiteral("Integer"));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Pessoas WHERE Codigo = 6")).toString(), QStringLiteral("Zé"));
    // The key is still the key: no number is given, so the row is refused.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Sem código\")")));
    f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Codigo, Nome) VALUES (100, \"Com código\")"));
    // A repeated code is refused as well, so the column is still unique after the change.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Codigo, Nome) VALUES (100, \"Outro\")")));
}

void TestJetDdl::rekeyingATable()
{
    DbFixture f;
    // Drop the key, add an AutoIncrement and make it the key: the rows are numbered.
    JetTransaction::Run(f.db(), [&] {
        // The order matters: a table can have only one primary key, so the old one goes first, and
        // the new column must exist before it can become the key.
        f.db().Execute(QStringLiteral("ALTER TABLE Membros DROP CONSTRAINT PrimaryKey"));
        f.db().Execute(QStringLiteral("ALTER TABLE Membros ADD COLUMN CodMembro AutoIncrement"));
        f.db().Execute(QStringLiteral("ALTER TABLE Membros ADD CONSTRAINT PrimaryKey PRIMARY KEY (CodMembro)"));
    });
    QCOMPARE(indexSummary(f.db(), "Membros"), (QStringList{"PrimaryKey(CodMembro) unique primary"}));
    // The three rows already in the table are numbered 1 to 3, and the counter goes on from there,
    // so the next insert gets 4.
    QCOMPARE(DbFixture::rowsText(f.db().Query(QStringLiteral("SELECT CodMembro, CodPessoa FROM Membros ORDER BY CodMembro"))),
             QStringLiteral("1|1;2|2;3|3"));
    f.db().Execute(QStringLiteral("INSERT INTO Membros (CodEquipe, CodPessoa) VALUES (1, 1)"));
    QCOMPARE(f.db().LastInsertCode(), 4);
    // A second primary key is refused while the first one stands.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("ALTER TABLE Membros ADD PRIMARY KEY (CodEquipe)")));
}

void TestJetDdl::ddlRollsBackWithTheTransaction()
{
    DbFixture f;
    {
        // Nothing commits this transaction, so leaving the block rolls it back. It covers an added
        // column, an index on it and a table rebuild, and all three must be gone afterwards.
        JetTransaction transaction(f.db());
        f.db().Execute(QStringLiteral("ALTER TABLE Pessoas ADD COLUMN Extra Integer"));
        f.db().Execute(QStringLiteral("CREATE INDEX Extra ON Pessoas (Extra)"));
        f.db().Execute(QStringLiteral("ALTER TABLE Pessoas ALTER COLUMN Apelido Text(40)"));
    }
    QVERIFY(!f.db().FieldNames(QStringLiteral("Pessoas")).contains(QStringLiteral("Extra")));
    QCOMPARE(indexSummary(f.db(), "Pessoas").size(), 2);
    QCOMPARE(f.db().Fields(QStringLiteral("Pessoas")).at(2).type.jetName(), QStringLiteral("Text(10)"));
    // A statement that fails leaves nothing half done.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("ALTER TABLE Pessoas ALTER COLUMN Nome Text(3)")));
    // Stored names such as "Beatriz" do not fit in three characters, so the change was refused;
    // the old length and all six rows must still be there.
    QCOMPARE(f.db().Fields(QStringLiteral("Pessoas")).at(1).type.jetName(), QStringLiteral("Text(50)"));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas")).toInt(), 6);
}

void TestJetDdl::relationshipsAreRecordedAndDropped()
{
    DbFixture f;
    f.db().Execute(QStringLiteral("ALTER TABLE Membros ADD CONSTRAINT PessoasMembros FOREIGN KEY (CodPessoa) REFERENCES Pessoas (Codigo)"));
    // The relationship is looked up as a row of MSysRelationships. "membros" in lower case finds
    // it because text compares without regard to case.
    const QString lookup = QStringLiteral("SELECT szRelationship FROM MSysRelationships WHERE szObject = \"membros\" "
                                          "AND szColumn = \"CodPessoa\" AND szReferencedObject = \"Pessoas\" AND szReferencedColumn = \"Codigo\"");
    QCOMPARE(f.db().Scalar(lookup).toString(), QStringLiteral("PessoasMembros"));
    // A column that takes part in a relationship cannot be dropped until the constraint is gone.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("ALTER TABLE Membros DROP COLUMN CodPessoa")));
    f.db().Execute(QStringLiteral("ALTER TABLE Membros DROP CONSTRAINT [PessoasMembros]"));
    // Scalar gives an invalid QVariant when there is no row, so this tells a removed relationship
    // from an empty name.
    QVERIFY(!f.db().Scalar(lookup).isValid());
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("ALTER TABLE Membros DROP CONSTRAINT PessoasMembros")));
}

void TestJetDdl::internalTablesAreHidden()
{
    DbFixture f;
    // Counter, VarChar and WITH COMPRESSION are further spellings that the dialect must accept.
    f.db().Execute(QStringLiteral("CREATE TABLE Extra (Id Counter, Nome VarChar(5) WITH COMPRESSION)"));
    // The full list is compared, so MSysRelationships or SQLite's own sqlite_sequence would fail
    // the test if either showed up.
    QCOMPARE(f.db().TableNames(), (QStringList{"Equipes", "Extra", "Membros", "Pessoas", "Vendas"}));
    f.db().Execute(QStringLiteral("DROP TABLE Extra"));
    QVERIFY(!f.db().TableNames().contains(QStringLiteral("Extra")));
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("CREATE TABLE Pessoas (X Integer)")));
    // SQLite itself takes any word as a column type, so refusing an unknown one is the layer's
    // work.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("CREATE TABLE Y (X Frobnicate)")));
}

void TestJetDdl::indexOptions()
{
    DbFixture f;
    // IGNORE NULL: many Nulls under a unique index.
    f.db().Execute(QStringLiteral("CREATE UNIQUE INDEX Apelido ON Pessoas (Apelido) WITH IGNORE NULL"));
    f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Sem apelido\")"));
    // Person 2 already has this nickname in another case, so the unique index must compare without
    // regard to case.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome, Apelido) VALUES (\"X\", \"BIA\")")));
    // DISALLOW NULL over a column that holds Nulls is refused.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("CREATE INDEX Ativo ON Pessoas (Ativo) WITH DISALLOW NULL")));
    f.db().Execute(QStringLiteral("CREATE TABLE Novo (Id Integer, Nome Text(10))"));
    // WITH PRIMARY turns a plain index into the table's key: the summary shows it as primary, and
    // a row without an Id is refused.
    f.db().Execute(QStringLiteral("CREATE UNIQUE INDEX Chave ON Novo (Id) WITH PRIMARY"));
    QCOMPARE(indexSummary(f.db(), "Novo"), (QStringList{"Chave(Id) unique primary"}));
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("INSERT INTO Novo (Nome) VALUES (\"sem id\")")));
}

QTEST_GUILESS_MAIN(TestJetDdl)
#include "tst_JetDdl.moc"
