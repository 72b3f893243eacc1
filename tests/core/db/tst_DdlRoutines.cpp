/*
 * Checks the schema routines of DdlRoutines against a database made new for each test, so a test
 * may drop indexes or constraints without touching the next one. Each routine works on the
 * fixture's connection, and the result is then read back through that connection or through one of
 * the Existe and Retorna lookups. The scripted message service takes the place of the user's
 * screen: some tests require it to stay empty, and one requires an exact text. Errors therefore
 * reach a test in two ways, as a thrown DbError or as a false result with a message.
 */
#include "core/db/DbError.h"
#include "core/db/DdlRoutines.h"
#include "core/db/JetTransaction.h"
#include "core/services/ScriptedMessageService.h"
#include "support/DbFixture.h"

#include <QFile>
#include <QTest>

// The small schema routines the upgrade steps share.
class TestDdlRoutines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each row
    // it added.
    void tablesAndFields_data();
    void tablesAndFields();
    void createsAMissingFieldOnly();
    void createsANotNullField();
    void executaConsultaRollsBackAndPropagates();
    void executaConsultaSemTransacaoShowsTheStatement();
    void relationships();
    void indexOfAField();
    void functionsAndPermissions();
    void copiesAFile();
};

// The two expectations are separate columns because a table can exist without the field, as in
// Pessoas and Sexo. A missing table has to answer false for its field as well, not throw.
void TestDdlRoutines::tablesAndFields_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("tableExists");
    QTest::addColumn<bool>("fieldExists");
    QTest::newRow("both, other case") << "pessoas" << "APELIDO" << true << true;
    QTest::newRow("missing field") << "Pessoas" << "Sexo" << true << false;
    QTest::newRow("missing table") << "Nada" << "Nome" << false << false;
    // The name is one of Jet's system catalogue tables, which the lookups must report as absent.
    QTest::newRow("catalogue is not a table") << "MSysIndexes" << "szIndex" << false << false;
}

void TestDdlRoutines::tablesAndFields()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(bool, tableExists);
    QFETCH(bool, fieldExists);
    DbFixture f;
    ScriptedMessageService messages;
    const DdlRoutines ddl(f.db(), messages);
    QCOMPARE(ddl.ExisteTabela(table), tableExists);
    QCOMPARE(ddl.ExisteCampoNaTabela(table, field), fieldExists);
}

// The routine adds a field only when the name is free. Site is new, so it is appended; Apelido is
// already there, so the request to make it a Memo must change nothing.
void TestDdlRoutines::createsAMissingFieldOnly()
{
    DbFixture f;
    ScriptedMessageService messages;
    DdlRoutines ddl(f.db(), messages);
    // Type and size travel as separate strings and the size brings its own parentheses, so "Text"
    // and "(100)" read back as Text(100).
    ddl.CriaCampoNaTabela(QStringLiteral("Pessoas"), QStringLiteral("Site"), QStringLiteral("Text"), QStringLiteral("(100)"));
    ddl.CriaCampoNaTabela(QStringLiteral("Pessoas"), QStringLiteral("Apelido"), QStringLiteral("Memo"), QString());
    const QVector<JetField> fields = f.db().Fields(QStringLiteral("Pessoas"));
    // Site still being last also shows that the second call appended no field.
    QCOMPARE(fields.last().name, QStringLiteral("Site"));
    QCOMPARE(fields.last().type.jetName(), QStringLiteral("Text(100)"));
    QCOMPARE(fields.at(2).type.jetName(), QStringLiteral("Text(10)")); // never re-typed
}

// The column is added while Pessoas already holds rows, so every one of them is given a value
// before the constraint is tried.
void TestDdlRoutines::createsANotNullField()
{
    DbFixture f;
    ScriptedMessageService messages;
    DdlRoutines ddl(f.db(), messages);
    ddl.CriaCampoNotNullNaTabela(QStringLiteral("Pessoas"), QStringLiteral("Pago"), QStringLiteral("Text"), QStringLiteral("(80)"));
    f.db().Execute(QStringLiteral("UPDATE Pessoas SET Pago = \"N\""));
    QVERIFY(f.db().Fields(QStringLiteral("Pessoas")).last().required());
    // The insert leaves Pago out, so the refusal comes from the new constraint.
    QVERIFY_THROWS_EXCEPTION(DbError, f.db().Execute(QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Sem pago\")")));
}

// ExecutaConsulta takes care of its own transaction: on success the change stays, on failure the
// error goes to the caller and no transaction level is left open.
void TestDdlRoutines::executaConsultaRollsBackAndPropagates()
{
    DbFixture f;
    ScriptedMessageService messages;
    DdlRoutines ddl(f.db(), messages);
    ddl.ExecutaConsulta(QStringLiteral("UPDATE Pessoas SET Ativo = \"N\""));
    // Six is the number of rows the fixture puts in Pessoas, so the update reached them all.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT count(*) FROM Pessoas WHERE Ativo = \"N\"")).toInt(), 6);
    // Apelido is Text(10) and this value has 13 characters, so the statement fails.
    QVERIFY_THROWS_EXCEPTION(DbError, ddl.ExecutaConsulta(QStringLiteral("UPDATE Pessoas SET Apelido = \"longo demais!\"")));
    QCOMPARE(f.db().TransLevel(), 0);
    // The failure was reported by the exception alone; a message here would tell the user twice.
    QVERIFY(messages.entries().isEmpty());
}

// This variant runs inside the caller's transaction and turns an error into a false result plus a
// message, so a series of statements can go on after one has failed.
void TestDdlRoutines::executaConsultaSemTransacaoShowsTheStatement()
{
    DbFixture f;
    ScriptedMessageService messages;
    DdlRoutines ddl(f.db(), messages);
    JetTransaction transaction(f.db());
    QVERIFY(ddl.ExecutaConsultaSemTransacao(QStringLiteral("UPDATE Pessoas SET Ativo = \"X\" WHERE Codigo = 1")));
    // Pessoas already has a field Nome, so adding it again must fail.
    const QString bad = QStringLiteral("ALTER TABLE Pessoas ADD COLUMN Nome Text(5)");
    QVERIFY(!ddl.ExecutaConsultaSemTransacao(bad));
    // Comparing the whole list also checks that the two successful statements showed nothing.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Erro na instrução: ") + bad});
    // The failed statement costs only itself.
    QVERIFY(ddl.ExecutaConsultaSemTransacao(QStringLiteral("UPDATE Pessoas SET Ativo = \"Y\" WHERE Codigo = 2")));
    transaction.Commit();
    // Rows 1 and 2 were changed before and after the failure; rowsText joins them as "X;Y" only if
    // both updates survived it.
    QCOMPARE(DbFixture::rowsText(f.db().Query(QStringLiteral("SELECT Ativo FROM Pessoas WHERE Codigo < 3 ORDER BY Codigo"))),
             QStringLiteral("X;Y"));
}

// Covers dropping a relationship by name and by the fields it joins. The second constraint has a
// space in its name, so the routine that finds it by its fields must also cope with such a name
// when dropping it.
void TestDdlRoutines::relationships()
{
    DbFixture f;
    ScriptedMessageService messages;
    DdlRoutines ddl(f.db(), messages);
    f.db().Execute(QStringLiteral("CREATE TABLE RecursosReservados (Codigo Integer, CodEvento Integer, CodPessoa Integer)"));
    f.db().Execute(QStringLiteral("ALTER TABLE RecursosReservados ADD CONSTRAINT EventosRecursosReservados "
                                  "FOREIGN KEY (CodEvento) REFERENCES Equipes (Codigo)"));
    f.db().Execute(QStringLiteral("ALTER TABLE RecursosReservados ADD CONSTRAINT [Pessoas Reservas] "
                                  "FOREIGN KEY (CodPessoa) REFERENCES Pessoas (Codigo)"));
    QVERIFY(ddl.ExisteRelacionamento(QStringLiteral("EventosRecursosReservados")));
    ddl.ExcluiRelacionamento(QStringLiteral("EventosRecursosReservados"));
    QVERIFY(!ddl.ExisteRelacionamento(QStringLiteral("EventosRecursosReservados")));
    ddl.ExcluiRelacionamento(QStringLiteral("EventosRecursosReservados")); // missing: skipped
    // CodEvento pointed to Equipes and its constraint is gone. The one left shares the table
    // Pessoas and its field Codigo but starts from CodPessoa, so matching the parent side alone
    // would drop the wrong one.
    ddl.ExcluiRelacionamentoComBaseNosCampos(QStringLiteral("RecursosReservados"), QStringLiteral("CodEvento"),
                                             QStringLiteral("Pessoas"), QStringLiteral("Codigo"));
    QVERIFY(ddl.ExisteRelacionamento(QStringLiteral("Pessoas Reservas")));
    ddl.ExcluiRelacionamentoComBaseNosCampos(QStringLiteral("RecursosReservados"), QStringLiteral("CodPessoa"),
                                             QStringLiteral("Pessoas"), QStringLiteral("Codigo"));
    QVERIFY(!ddl.ExisteRelacionamento(QStringLiteral("Pessoas Reservas")));
}

// The lookup ignores the case of the field name and returns the index name as stored. When it
// finds nothing it returns the word Inexistente, for a table that does not exist too, so callers
// must compare with that word and not with an empty string.
void TestDdlRoutines::indexOfAField()
{
    DbFixture f;
    ScriptedMessageService messages;
    DdlRoutines ddl(f.db(), messages);
    QCOMPARE(ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Pessoas"), QStringLiteral("nome")), QStringLiteral("Nome"));
    QCOMPARE(ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Membros"), QStringLiteral("CodEquipe")), QStringLiteral("Inexistente"));
    QCOMPARE(ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Nada"), QStringLiteral("Nome")), QStringLiteral("Inexistente"));
    ddl.ExcluiIndiceSeExistir(QStringLiteral("Equipes"), QStringLiteral("Nome"));
    QCOMPARE(ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Equipes"), QStringLiteral("Nome")), QStringLiteral("Inexistente"));
    // Both tables have an index called Nome; dropping it on Equipes must leave the one on Pessoas.
    QCOMPARE(ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Pessoas"), QStringLiteral("Nome")), QStringLiteral("Nome"));
    // The index is already gone, so this call has to pass without an error or a message.
    ddl.ExcluiIndiceSeExistir(QStringLiteral("Equipes"), QStringLiteral("Nome"));
    QVERIFY(messages.entries().isEmpty());
}

// Names are compared without regard to case but with regard to accents: "missionário(a)" finds the
// stored row, "Missionario(a)" does not.
void TestDdlRoutines::functionsAndPermissions()
{
    DbFixture f;
    ScriptedMessageService messages;
    const DdlRoutines ddl(f.db(), messages);
    f.db().Execute(QStringLiteral("CREATE TABLE Funcoes (Codigo Integer, Nome Text(50))"));
    f.db().Execute(QStringLiteral("CREATE TABLE Permissoes (Codigo Integer, Nome Text(100))"));
    f.db().Execute(QStringLiteral("INSERT INTO Funcoes VALUES (1, \"Missionário(a)\")"));
    f.db().Execute(QStringLiteral("INSERT INTO Permissoes VALUES (1, \"Pessoas - Consultar contribuições\")"));
    QVERIFY(ddl.JaExisteFuncao(QStringLiteral("missionário(a)")));
    QVERIFY(!ddl.JaExisteFuncao(QStringLiteral("Missionario(a)")));
    QVERIFY(ddl.JaExistePermissao(QStringLiteral("Pessoas - Consultar contribuições")));
    // Shares the start "Pessoas - " with the stored permission, so a match on the beginning would
    // wrongly succeed.
    QVERIFY(!ddl.JaExistePermissao(QStringLiteral("Pessoas - Excluir")));
}

void TestDdlRoutines::copiesAFile()
{
    DbFixture f;
    const QString source = f.folder() + QStringLiteral("/origem.ini");
    const QString target = f.folder() + QStringLiteral("/destino.ini");
    QFile out(source);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("novo");
    // Closing flushes the buffered bytes, which the copy must find on disk.
    out.close();
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is longer than the new one (14 bytes against 4), so a copy that overwrote
    // without truncating would leave a tail and fail the comparison below.
    old.write("antigo e maior");
    old.close();
    QVERIFY(DdlRoutines::CopiaArquivo(source, target));
    QFile check(target);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("novo"));
    // A source that cannot be read gives false, and the target must still exist afterwards.
    QVERIFY(!DdlRoutines::CopiaArquivo(f.folder() + QStringLiteral("/nada"), target));
    QVERIFY(QFile::exists(target));
}

// The macro's main creates a QCoreApplication without a GUI. The .moc include below it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDdlRoutines)
#include "tst_DdlRoutines.moc"
