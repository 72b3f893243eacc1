/*
 * Runs the real upgrade steps on databases made by SchemaFixture and checks the schema, the
 * messages and the data they leave. The first two tests look at the starting point, before any
 * step has run. The others run the whole chain once and then check its result or start it again,
 * with the flags intact, with flags lost, or with the database's own record dropped.
 * enterUserData() and checkUserData() are a pair: what the first writes, the second expects back
 * after each further run.
 */
#include "support/ReferenceSchemaCheck.h"
#include "support/SchemaFixture.h"

#include "core/schema/SchemaReference.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/UpgradeRecord.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

// The whole chain on a new database: the schema it leaves is the reference
// schema, a second start changes nothing, and a lost flag loses no data.
class TestSchemaChain : public QObject
{
    Q_OBJECT

private slots:
    void newDatabaseStartsBeforeTheFirstStep();
    void programFolderDatabaseIsTheNewDatabase();
    void wholeChainGivesTheReferenceSchema();
    void withEveryFlagSetNothingRuns();
    void lostFlagsLoseNothingUsersEntered();

private:
    static QStringList stepsBeforeLogin();
    static QByteArray digest(const QString &path);
    static void enterUserData(SchemaFixture &f);
    static void checkUserData(SchemaFixture &f);
};

QStringList TestSchemaChain::stepsBeforeLogin()
{
    // The same six flags that SchemaFixture::Run() puts in the phase before the login.
    return SchemaUpgrader::Keys().mid(0, 6);
}

QByteArray TestSchemaChain::digest(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which never equals the 32 bytes of a real digest.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void TestSchemaChain::newDatabaseStartsBeforeTheFirstStep()
{
    SchemaFixture f;
    QStringList expected;
    for (const ReferenceTable &table : SchemaReference::Tables()) {
        // A table with an empty step name is expected before any step has run.
        if (*table.step == '\0')
            expected << QString::fromUtf8(table.name);
    }
    QStringList tables = f.db().TableNames();
    // Both lists get the same sort, so the order in which the tables were made does not matter,
    // while a difference in the letters' case still fails.
    expected.sort(Qt::CaseInsensitive);
    tables.sort(Qt::CaseInsensitive);
    QCOMPARE(tables, expected);
    QVERIFY(UpgradeRecord(f.db()).DoneSteps().isEmpty());
    QVERIFY(SchemaUpgrader::HasPendingSteps(f.db(), f.shared()));
    // The shapes the first steps convert.
    for (const char *column : {"EMail", "Eventual", "Externo", "CEP"})
        QVERIFY(f.HasColumn(QStringLiteral("Participantes"), QString::fromLatin1(column)));
    QVERIFY(f.HasColumn(QStringLiteral("Musicas"), QStringLiteral("Autor")));
    QVERIFY(f.HasColumn(QStringLiteral("Eventos"), QStringLiteral("CodEquipeSom")));
    QVERIFY(f.context().ddl.ExisteRelacionamento(QStringLiteral("MusicasRecursosReservados")));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM TiposFuncao WHERE Codigo = 20")).toString(),
             QStringLiteral("Evangelização"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM GruposRecursoTecnico WHERE Codigo = 3")).toString(),
             QStringLiteral("Projeção de Imagens"));
}

void TestSchemaChain::programFolderDatabaseIsTheNewDatabase()
{
    // With the variable unset the path becomes "/Quorvelle.mdb", and the test is skipped when no
    // such file exists.
    const QString built = qEnvironmentVariable("QUORVELLE_BINARY_DIR") + QStringLiteral("/Quorvelle.mdb");
    if (!QFile::exists(built))
        QSKIP("the build has not written Quorvelle.mdb");
    SchemaFixture f;
    JetConnection db;
    // Read-only, so that the check cannot change the file the build wrote.
    db.Open(built, JetConnection::Mode::ReadOnly);
    QCOMPARE(db.TableNames(), f.db().TableNames());
    // The record must exist and be empty. Without one, the upgrader would believe the flags of the
    // settings file; with an empty one, every step counts as pending.
    QVERIFY(UpgradeRecord(db).Exists());
    QVERIFY(UpgradeRecord(db).DoneSteps().isEmpty());
    // Only the number of columns is compared here, not their names or types.
    for (const QString &table : db.TableNames())
        QCOMPARE(db.Fields(table).size(), f.db().Fields(table).size());
}

void TestSchemaChain::wholeChainGivesTheReferenceSchema()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    // Run() also returns true when a step that is not fatal fails, so a failure that was reported
    // shows up only here.
    QCOMPARE(f.messages().texts(), QStringList());
    // Run in one start, step 20 made the song-name index and the later rebuild leaves it.
    const QStringList problems = ReferenceSchemaCheck::Problems(f.db());
    // The differences are printed before the verdict because a failed QVERIFY2 leaves the test
    // function at once.
    for (const QString &problem : std::as_const(problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "the schema differs from the reference (warnings above)");
}

void TestSchemaChain::withEveryFlagSetNothingRuns()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    // The connection is closed before each digest, so both are taken of a file that this test no
    // longer has open. The digest covers the raw bytes, so even a write that leaves the same rows
    // can show up as a difference.
    f.Close();
    const QByteArray before = digest(f.databasePath());
    f.Reopen();
    f.messages().clear();
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    QVERIFY(f.messages().texts().isEmpty());
    f.Close();
    QCOMPARE(digest(f.databasePath()), before);
}

void TestSchemaChain::enterUserData(SchemaFixture &f)
{
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, Virtual) VALUES (100, \"Igreja\", 0, \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, Virtual) VALUES (101, \"Louvor\", 100, \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Congrega) "
                             "VALUES (100, \"Igreja Irmã\", \"J\", \"R\", \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO TiposEvento (Codigo, Nome, DiaDaSemana, Semanal) VALUES (100, \"Culto\", \"4\", \"S\")"));
    f.Execute(QStringLiteral("INSERT INTO Eventos (Codigo, CodTipoEvento, Nome, Pago) VALUES (100, 100, \"Santa Ceia\", \"S\")"));
    // This row comes with the database and is changed, not added, so a step that writes its
    // default name again would undo the user's text.
    f.Execute(QStringLiteral("UPDATE TiposFuncao SET Nome = \"Música\", Grupo = 1 WHERE Codigo = 1"));
    // The hymn number is kept as text: "000012" would come back as "12" if a step turned it into a
    // number.
    f.Execute(QStringLiteral("INSERT INTO Musicas (Codigo, Nome, Tipo, NumHino) VALUES (100, \"Hino\", \"H\", \"000012\")"));
}

void TestSchemaChain::checkUserData(SchemaFixture &f)
{
    QCOMPARE(f.Value(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 100")).toInt(), 0);
    QCOMPARE(f.Value(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 101")).toInt(), 100);
    QCOMPARE(f.Value(QStringLiteral("SELECT TipoPessoa FROM Participantes WHERE Codigo = 100")).toString(), QStringLiteral("J"));
    QCOMPARE(f.Value(QStringLiteral("SELECT CodVinculo FROM Participantes WHERE Codigo = 100")).toString(), QStringLiteral("R"));
    QCOMPARE(f.Value(QStringLiteral("SELECT DiaDaSemana FROM TiposEvento WHERE Codigo = 100")).toString(), QStringLiteral("4"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = 100")).toString(), QStringLiteral("Santa Ceia"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Pago FROM Eventos WHERE Codigo = 100")).toString(), QStringLiteral("S"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM TiposFuncao WHERE Codigo = 1")).toString(), QStringLiteral("Música"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Grupo FROM TiposFuncao WHERE Codigo = 1")).toInt(), 1);
    QCOMPARE(f.Value(QStringLiteral("SELECT NumHino FROM Musicas WHERE Codigo = 100")).toString(), QStringLiteral("000012"));
    // enterUserData() adds no row to this table, so a step that inserted the default functions a
    // second time would raise the count above 29.
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM TiposFuncao")).toInt(), 29);
}

void TestSchemaChain::lostFlagsLoseNothingUsersEntered()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    enterUserData(f);
    const QStringList lost = stepsBeforeLogin();
    // The record in the database still lists these steps as done, so the next run writes the flags
    // back without running the steps.
    for (const QString &flag : lost)
        f.SetFlag(flag, false);
    f.messages().clear();
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    checkUserData(f);
    QVERIFY(f.messages().texts().isEmpty());
    for (const QString &flag : lost)
        QVERIFY(f.shared().ReadBool(QStringLiteral("Correcoes"), flag, false));
    // A database that never kept its record runs the steps again.
    f.ForgetRecord();
    // With the record gone the flags decide: BD4 and BD5 run again, now on a finished schema with
    // user data in it, and the steps whose flags are still set are taken as done.
    f.SetFlag(QStringLiteral("BD4"), false);
    f.SetFlag(QStringLiteral("BD5"), false);
    QVERIFY(f.Run(SchemaFixture::WholeChain()));
    checkUserData(f);
    QVERIFY(f.messages().texts().isEmpty());
}

QTEST_GUILESS_MAIN(TestSchemaChain)
#include "tst_SchemaChain.moc"
