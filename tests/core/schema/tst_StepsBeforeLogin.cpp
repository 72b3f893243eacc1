/*
 * Runs the steps before the login on fixture databases and checks the converted data, the schema,
 * the flags and the messages. A test inserts rows in the old layout, runs a chain of step names
 * through SchemaFixture, and then queries the result. Some tests run a chain twice, because a
 * value has to be entered between two steps or because the second run is what they examine.
 * Success of a run is read from three places: the result of Run, the list of messages and the
 * flags in the Correcoes section of the shared settings.
 */
#include "support/SchemaFixture.h"

#include "core/schema/SchemaUpgrader.h"

#include <QTest>

// The steps before the login on databases of the first generation: what
// they convert, what a failure leaves, and what a second run keeps.
class TestStepsBeforeLogin : public QObject
{
    Q_OBJECT

private slots:
    void bd2MovesTheOldAddress();
    void bd3RebuildsTheTeamTypeKeepingItsValues();
    void bd3FailureRollsBackAndEndsTheProgram();
    void bd4PlacesTeamsAndMarksSuppliers();
    void bd4GivesEventTypesTheirWeekday_data();
    void bd4GivesEventTypesTheirWeekday();
    void bd4GivesMembershipsAKeyOfTheirOwn_data();
    void bd4GivesMembershipsAKeyOfTheirOwn();
    void bd5NamesEventsAndClearsZeroFunctions();
    void secondRunOfBd4AndBd5KeepsWhatUsersEntered();
    void step20ConvertsTheOldColumns();
    void step20SeedsItsCatalogues();
    void step20FailingStatementCostsOnlyThatStatement();

private:
    static QStringList bd(int last);
};

// Builds the step names BD1 up to the given number, so bd(3) gives BD1, BD2, BD3. Tests name the
// last step they need and get the ones before it, in order.
QStringList TestStepsBeforeLogin::bd(int last)
{
    QStringList flags;
    for (int i = 1; i <= last; ++i)
        flags << QStringLiteral("BD%1").arg(i);
    return flags;
}

void TestStepsBeforeLogin::bd2MovesTheOldAddress()
{
    SchemaFixture f;
    f.Execute(QStringLiteral("INSERT INTO Participantes (Nome, EMail) VALUES (\"Ana\", \"ana@igreja.org\")"));
    QVERIFY(f.Run(SchemaFixture::Chain(bd(2))));
    // The address has to arrive in Email100 before the old column goes, so both the value and the
    // missing column are checked.
    QCOMPARE(f.Value(QStringLiteral("SELECT Email100 FROM Participantes")).toString(),
             QStringLiteral("ana@igreja.org"));
    QVERIFY(!f.HasColumn(QStringLiteral("Participantes"), QStringLiteral("EMail")));
    for (const char *column : {"CaminhoArquivoLiturgia", "CaminhoArquivoBoletim"})
        QVERIFY(f.HasColumn(QStringLiteral("Eventos"), QString::fromLatin1(column)));
    QVERIFY(f.HasColumn(QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("Configuracao")));
    QVERIFY(f.HasColumn(QStringLiteral("ArquivosMusicais"), QStringLiteral("Descricao")));
}

void TestStepsBeforeLogin::bd3RebuildsTheTeamTypeKeepingItsValues()
{
    SchemaFixture f;
    f.Execute(QStringLiteral("INSERT INTO Equipes (Nome, TipoEquipe) VALUES (\"Turma A\", \"U\")"));
    // A team without a type makes sure that the rebuild keeps a null as null and does not turn it
    // into an empty text.
    f.Execute(QStringLiteral("INSERT INTO Equipes (Nome) VALUES (\"Sem tipo\")"));
    QVERIFY(f.Run(SchemaFixture::Chain(bd(3))));
    QCOMPARE(f.Value(QStringLiteral("SELECT TipoEquipe FROM Equipes WHERE Nome = \"Turma A\"")).toString(),
             QStringLiteral("U"));
    QVERIFY(f.Value(QStringLiteral("SELECT TipoEquipe FROM Equipes WHERE Nome = \"Sem tipo\"")).isNull());
    // TpEquipe must not be left behind once TipoEquipe has been rebuilt.
    QVERIFY(!f.HasColumn(QStringLiteral("Equipes"), QStringLiteral("TpEquipe")));
    QVERIFY(f.HasColumn(QStringLiteral("Participantes"), QStringLiteral("NumID")));
    // Looks the index up by its column, which shows that the rebuilt column is indexed again and
    // under the expected name.
    QCOMPARE(f.context().ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Equipes"), QStringLiteral("TipoEquipe")),
             QStringLiteral("TipoEquipe"));
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("EquipesNaMusica")));
}

void TestStepsBeforeLogin::bd3FailureRollsBackAndEndsTheProgram()
{
    SchemaFixture f;
    // A type the one-letter column cannot hold.
    f.Execute(QStringLiteral("INSERT INTO Equipes (Nome, TipoEquipe) VALUES (\"Coral\", \"Coro\")"));
    // The chain asks for BD5 although BD3 fails, so that the checks below can show that nothing
    // after BD3 ran.
    QVERIFY(!f.Run(SchemaFixture::Chain(bd(5))));
    // One message only: the run stops at the first failing step, and BD4 and BD5 add none of their
    // own.
    QCOMPARE(f.messages().texts().size(), 1);
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral(
        "Erro na conversão do banco de dados(BD3). As alterações não puderam ser realizadas: ")));
    // BD2 finished before the failure and keeps its flag. BD3 gets none, so it is still pending,
    // and BD4 was not reached.
    QVERIFY(f.shared().ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD2"), false));
    QVERIFY(!f.shared().ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD3"), false));
    QVERIFY(!f.shared().ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD4"), false));
    // The old value and the old set of columns are back: the new columns that BD3 had to add went
    // with the rollback, so the step can start again from the same state.
    QCOMPARE(f.Value(QStringLiteral("SELECT TipoEquipe FROM Equipes")).toString(), QStringLiteral("Coro"));
    QVERIFY(!f.HasColumn(QStringLiteral("Participantes"), QStringLiteral("NumID")));
    QVERIFY(!f.HasColumn(QStringLiteral("Equipes"), QStringLiteral("TpEquipe")));
    QVERIFY(!f.HasColumn(QStringLiteral("Equipes"), QStringLiteral("CodEquipePai")));
}

void TestStepsBeforeLogin::bd4PlacesTeamsAndMarksSuppliers()
{
    SchemaFixture f;
    // Teams 1 and 3 differ in case and in ending, Fornecedores and fornecedor, and both have to be
    // recognised as suppliers. Team 2 is the ordinary one.
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (1, \"Fornecedores Gerais\")"));
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (2, \"Louvor\")"));
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (3, \"fornecedor de som\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (10, \"Gráfica Luz\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (11, \"João\")"));
    // Maria belongs to no team, which covers people that a query over memberships alone would not
    // reach.
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (12, \"Maria\")"));
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 10)"));
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (2, 11)"));
    QVERIFY(f.Run(SchemaFixture::Chain(bd(4))));
    const QString parent = QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = :c");
    // Supplier teams go under -9997 and other teams under -9999. These parents are negative, so
    // they cannot be mistaken for the positive team codes used here.
    QCOMPARE(f.Value(parent, {{"c", 1}}).toInt(), -9997);
    QCOMPARE(f.Value(parent, {{"c", 2}}).toInt(), -9999);
    QCOMPARE(f.Value(parent, {{"c", 3}}).toInt(), -9997);
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Virtual = \"N\"")).toInt(), 3);
    const QString kind = QStringLiteral("SELECT TipoPessoa FROM Participantes WHERE Codigo = :c");
    // The kind of person follows from the team: 10 is in supplier team 1 and becomes J, while 11
    // in team 2 and 12 without a team become F.
    QCOMPARE(f.Value(kind, {{"c", 10}}).toString(), QStringLiteral("J"));
    QCOMPARE(f.Value(kind, {{"c", 11}}).toString(), QStringLiteral("F"));
    QCOMPARE(f.Value(kind, {{"c", 12}}).toString(), QStringLiteral("F"));
    QVERIFY(f.HasColumn(QStringLiteral("Participantes"), QStringLiteral("Site")));
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("ParticipantesXFuncoesNoEvento")));
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("EquipesNoEvento")));
}

// Days count from Sunday as 1 to Saturday as 7 and are stored as text. A name without a weekday
// gives a null day and N for weekly.
void TestStepsBeforeLogin::bd4GivesEventTypesTheirWeekday_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("weekday");
    QTest::addColumn<QString>("weekly");
    QTest::newRow("domingo") << "Culto de Domingo" << QVariant(QStringLiteral("1")) << "S";
    QTest::newRow("congresso") << "Congresso" << QVariant() << "N";
    QTest::newRow("terça em minúsculas") << "Reunião de terça" << QVariant(QStringLiteral("3")) << "S";
    QTest::newRow("sábado") << "Sábado jovem" << QVariant(QStringLiteral("7")) << "S";
    // The name mentions Friday first, yet the result is 1 for Sunday: the order of the step's list
    // of weekdays decides, not the position in the name.
    QTest::newRow("a primeira palavra da lista") << "Sexta e domingo" << QVariant(QStringLiteral("1")) << "S";
}

void TestStepsBeforeLogin::bd4GivesEventTypesTheirWeekday()
{
    QFETCH(QString, name);
    QFETCH(QVariant, weekday);
    QFETCH(QString, weekly);
    SchemaFixture f;
    f.Execute(QStringLiteral("INSERT INTO TiposEvento (Nome) VALUES (:n)"), {{"n", name}});
    QVERIFY(f.Run(SchemaFixture::Chain(bd(4))));
    const QVariant day = f.Value(QStringLiteral("SELECT DiaDaSemana FROM TiposEvento"));
    // Null is compared first, because toString() would turn a null day into an empty text and hide
    // the difference from a stored empty value.
    QCOMPARE(day.isNull(), weekday.isNull());
    if (!weekday.isNull())
        QCOMPARE(day.toString(), weekday.toString());
    QCOMPARE(f.Value(QStringLiteral("SELECT Semanal FROM TiposEvento")).toString(), weekly);
}

// Runs the same conversion with and without the existing primary key, since BD4 has to cope with a
// database where there is no such constraint to remove.
void TestStepsBeforeLogin::bd4GivesMembershipsAKeyOfTheirOwn_data()
{
    QTest::addColumn<bool>("olderKey");
    QTest::newRow("with the older key") << true;
    QTest::newRow("a database that lost it") << false;
}

void TestStepsBeforeLogin::bd4GivesMembershipsAKeyOfTheirOwn()
{
    QFETCH(bool, olderKey);
    SchemaFixture f;
    // Has to come before the run, so that BD4 meets a table whose PrimaryKey constraint is already
    // gone.
    if (!olderKey)
        f.Execute(QStringLiteral("ALTER TABLE EquipesXParticipantes DROP CONSTRAINT PrimaryKey"));
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 10)"));
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 11)"));
    QVERIFY(f.Run(SchemaFixture::Chain(bd(4))));
    // Rows that existed before the step need a value in the new key column too, not only rows
    // inserted later.
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes "
                                    "WHERE CodEquipesXParticipantes IS NOT NULL")).toInt(), 2);
    // The same person may now hold a second membership of the team.
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) "
                             "VALUES (1, 10, 4)"));
    // The pair 1 and 10 is now stored twice, told apart by its new key, so the count goes from 2
    // to 3.
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes")).toInt(), 3);
    QCOMPARE(f.context().ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("EquipesXParticipantes"),
                                                         QStringLiteral("CodFuncao")),
             QStringLiteral("IdxCodFuncao"));
}

void TestStepsBeforeLogin::bd5NamesEventsAndClearsZeroFunctions()
{
    SchemaFixture f;
    f.Execute(QStringLiteral("INSERT INTO TiposEvento (Codigo, Nome) VALUES (1, \"Culto de Domingo\")"));
    // One event has a time and the other only a date, to cover both forms of the generated name.
    f.Execute(QStringLiteral("INSERT INTO Eventos (Codigo, CodTipoEvento, DataInicial) VALUES (1, 1, :d)"),
              {{"d", QDateTime(QDate(2008, 3, 5), QTime(19, 30))}});
    f.Execute(QStringLiteral("INSERT INTO Eventos (Codigo, CodTipoEvento, DataInicial) VALUES (2, 1, :d)"),
              {{"d", QDate(2008, 3, 9)}});
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 10)"));
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 11)"));
    // The run stops after BD4 so that CodFuncao can be filled by hand: BD5 then has to find one
    // zero and one real function.
    QVERIFY(f.Run(SchemaFixture::Chain(bd(4))));
    f.Execute(QStringLiteral("UPDATE EquipesXParticipantes SET CodFuncao = 0 WHERE CodParticipante = 10"));
    f.Execute(QStringLiteral("UPDATE EquipesXParticipantes SET CodFuncao = 5 WHERE CodParticipante = 11"));
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5))));
    const QString name = QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c");
    // The name is built as type name, dash, then day/month/year with the time. A date without a
    // time shows midnight, 00:00:00.
    QCOMPARE(f.Value(name, {{"c", 1}}).toString(), QStringLiteral("Culto de Domingo - 05/03/2008 19:30:00"));
    QCOMPARE(f.Value(name, {{"c", 2}}).toString(), QStringLiteral("Culto de Domingo - 09/03/2008 00:00:00"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM Eventos WHERE Pago = \"N\"")).toInt(), 2);
    // Zero stood for no function and becomes null, while the real code 5 stays as it was.
    QVERIFY(f.Value(QStringLiteral("SELECT CodFuncao FROM EquipesXParticipantes WHERE CodParticipante = 10")).isNull());
    QCOMPARE(f.Value(QStringLiteral("SELECT CodFuncao FROM EquipesXParticipantes WHERE CodParticipante = 11")).toInt(), 5);
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("Pagamentos")));
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("ValorAtualPagto")));
    // Name and payment flag are required from now on.
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             f.Execute(QStringLiteral("INSERT INTO Eventos (CodTipoEvento) VALUES (1)")));
}

// Runs BD4 and BD5 again in two situations, first with only the settings flags lost and then with
// the database's record gone too. In both, the values entered by users have to survive.
void TestStepsBeforeLogin::secondRunOfBd4AndBd5KeepsWhatUsersEntered()
{
    SchemaFixture f;
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (1, \"Igreja\")"));
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (2, \"Louvor\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (10, \"Igreja Irmã\")"));
    f.Execute(QStringLiteral("INSERT INTO TiposEvento (Codigo, Nome) VALUES (1, \"Culto\")"));
    f.Execute(QStringLiteral("INSERT INTO Eventos (Codigo, CodTipoEvento, DataInicial) VALUES (1, 1, :d)"),
              {{"d", QDate(2008, 3, 9)}});
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5))));
    // What the users did since.
    f.Execute(QStringLiteral("UPDATE Equipes SET CodEquipePai = 0, Virtual = \"S\" WHERE Codigo = 1"));
    f.Execute(QStringLiteral("UPDATE Equipes SET CodEquipePai = 1 WHERE Codigo = 2"));
    f.Execute(QStringLiteral("UPDATE Participantes SET TipoPessoa = \"J\" WHERE Codigo = 10"));
    f.Execute(QStringLiteral("UPDATE TiposEvento SET DiaDaSemana = \"4\", Semanal = \"S\""));
    f.Execute(QStringLiteral("UPDATE Eventos SET Nome = \"Santa Ceia\", Pago = \"S\""));
    // A failing QCOMPARE returns from the lambda only. The test function goes on, but Qt still
    // counts it as failed.
    const auto unchanged = [&f]() {
        QCOMPARE(f.Value(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 1")).toInt(), 0);
        QCOMPARE(f.Value(QStringLiteral("SELECT Virtual FROM Equipes WHERE Codigo = 1")).toString(), QStringLiteral("S"));
        QCOMPARE(f.Value(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = 2")).toInt(), 1);
        QCOMPARE(f.Value(QStringLiteral("SELECT TipoPessoa FROM Participantes")).toString(), QStringLiteral("J"));
        QCOMPARE(f.Value(QStringLiteral("SELECT DiaDaSemana FROM TiposEvento")).toString(), QStringLiteral("4"));
        QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM Eventos")).toString(), QStringLiteral("Santa Ceia"));
        QCOMPARE(f.Value(QStringLiteral("SELECT Pago FROM Eventos")).toString(), QStringLiteral("S"));
    };
    // The settings file lost the flags: the database's record keeps the steps done.
    f.SetFlag(QStringLiteral("BD4"), false);
    f.SetFlag(QStringLiteral("BD5"), false);
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5))));
    unchanged();
    // The flag was cleared above, so finding it set shows that the run restored it in the settings
    // from the database's record.
    QVERIFY(f.shared().ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD4"), false));
    QVERIFY(f.messages().texts().isEmpty());
    // A database without that record runs them again, and they convert nothing twice.
    f.ForgetRecord();
    f.SetFlag(QStringLiteral("BD4"), false);
    f.SetFlag(QStringLiteral("BD5"), false);
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5))));
    unchanged();
    QVERIFY(f.messages().texts().isEmpty());
    QVERIFY(f.shared().ReadBool(QStringLiteral("Correcoes"), QStringLiteral("BD5"), false));
}

// Each row covers one rule of the conversion, so the letters in Tipo, Eventual and Externo matter.
// The BD steps run first in the same chain, because the supplier's bond depends on the teams and
// kinds of person they prepare.
void TestStepsBeforeLogin::step20ConvertsTheOldColumns()
{
    SchemaFixture f;
    // Both songs have the number 12 and differ in type, which shows that only type H is padded.
    f.Execute(QStringLiteral("INSERT INTO Musicas (Codigo, Nome, Tipo, NumHino, Autor) VALUES "
                             "(1, \"Castelo Forte\", \"H\", \"12\", \"Lutero\")"));
    f.Execute(QStringLiteral("INSERT INTO Musicas (Codigo, Nome, Tipo, NumHino) VALUES (2, \"Corinho\", \"C\", \"12\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Eventual, Externo, CEP) VALUES "
                             "(1, \"Ana\", \"N\", \"N\", \"01234000\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Eventual, Externo) VALUES (2, \"Bia\", \"S\", \"N\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Eventual, Externo) VALUES (3, \"Caio\", \"N\", \"S\")"));
    // The fourth person is marked only by membership in a supplier team, not by Eventual or
    // Externo.
    f.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (1, \"Fornecedores\")"));
    f.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (4, \"Gráfica\")"));
    f.Execute(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 4)"));
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5) << QStringLiteral("Versao20"))));
    // Run returns true for this step even when one of its statements fails, so the empty list of
    // messages is the real proof that all went through.
    QCOMPARE(f.messages().texts(), QStringList());
    // A hymn number is padded with zeros to six characters, 12 to 000012, which makes text order
    // agree with numeric order. The song of type C keeps 12.
    QCOMPARE(f.Value(QStringLiteral("SELECT NumHino FROM Musicas WHERE Codigo = 1")).toString(), QStringLiteral("000012"));
    QCOMPARE(f.Value(QStringLiteral("SELECT NumHino FROM Musicas WHERE Codigo = 2")).toString(), QStringLiteral("12"));
    QCOMPARE(f.Value(QStringLiteral("SELECT AutoriaMusica FROM Musicas WHERE Codigo = 1")).toString(), QStringLiteral("Lutero"));
    QVERIFY(!f.HasColumn(QStringLiteral("Musicas"), QStringLiteral("Autor")));
    const QString bond = QStringLiteral("SELECT CodVinculo FROM Participantes WHERE Codigo = :c");
    QCOMPARE(f.Value(bond, {{"c", 1}}).toString(), QStringLiteral("M"));
    QCOMPARE(f.Value(bond, {{"c", 2}}).toString(), QStringLiteral("F"));
    QVERIFY(f.Value(bond, {{"c", 3}}).isNull());
    QCOMPARE(f.Value(bond, {{"c", 4}}).toString(), QStringLiteral("N"));
    QCOMPARE(f.Value(QStringLiteral("SELECT Congrega FROM Participantes WHERE Codigo = 3")).toString(), QStringLiteral("I"));
    // The postal code starts with a zero, which would be lost if it passed through a number on its
    // way to the new column.
    QCOMPARE(f.Value(QStringLiteral("SELECT CEP FROM Participantes WHERE Codigo = 1")).toString(), QStringLiteral("01234000"));
    // CEPNew is checked along with the two converted columns, as it must not remain when the step
    // is done.
    for (const char *gone : {"Eventual", "Externo", "CEPNew"})
        QVERIFY2(!f.HasColumn(QStringLiteral("Participantes"), QString::fromLatin1(gone)), gone);
    // The step also leaves two marks in the context, and the test holds it to setting both.
    QVERIFY(f.context().rebuiltSongNameIndex);
    QVERIFY(f.context().createdCaminhoFoto);
    QCOMPARE(f.context().ddl.RetornaNomeIndiceParaOCampo(QStringLiteral("Musicas"), QStringLiteral("Nome")),
             QStringLiteral("Nome"));
}

// Starts from a database without rows of its own, so the counts are exactly what the steps insert.
// Adding or removing a catalogue entry means changing the number here.
void TestStepsBeforeLogin::step20SeedsItsCatalogues()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5) << QStringLiteral("Versao20"))));
    QCOMPARE(f.messages().texts(), QStringList());
    const auto count = [&f](const char *table) {
        return f.Value(QStringLiteral("SELECT Count(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    };
    QCOMPARE(count("Permissoes"), 130);
    QCOMPARE(count("EstadosCivis"), 7);
    QCOMPARE(count("FormasTratamento"), 22);
    QCOMPARE(count("TiposMovimento"), 23);
    QCOMPARE(count("TiposHistorico"), 12);
    QCOMPARE(count("TiposEquipe"), 16);
    QCOMPARE(count("LivrosBiblicos"), 66);
    QCOMPARE(count("Tonalidades"), 34);
    QCOMPARE(count("Formas"), 40);
    QCOMPARE(count("TiposFuncao"), 25);
    QCOMPARE(count("Funcoes"), 101);
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM TiposFuncao WHERE Codigo = 9")).toString(),
             QStringLiteral("Outras Funções"));
    // Of the 25 function types 20 belong to group 2, so a row seeded with the wrong group fails
    // even when the total is right.
    QCOMPARE(f.Value(QStringLiteral("SELECT Count(*) FROM TiposFuncao WHERE Grupo = 2")).toInt(), 20);
    QCOMPARE(f.Value(QStringLiteral("SELECT Nome FROM Permissoes WHERE Codigo = 86")).toString(),
             QStringLiteral("Participantes - Remover participante de equipe"));
    // The trailing space is part of the seeded value. LIKE finds the row with or without it, and
    // the comparison then insists on it.
    QCOMPARE(f.Value(QStringLiteral("SELECT Forma FROM Formas WHERE Forma LIKE \"Funk%\"")).toString(),
             QStringLiteral("Funk "));
    QCOMPARE(f.Value(QStringLiteral("SELECT Nota FROM Tonalidades WHERE Cifra = \"Bbm\"")).toString(),
             QStringLiteral("Si b"));
}

// Unlike BD3, which rolls back and ends the run, Versao20 reports a failing statement and carries
// on with the rest.
void TestStepsBeforeLogin::step20FailingStatementCostsOnlyThatStatement()
{
    SchemaFixture f;
    QVERIFY(f.Run(SchemaFixture::Chain(bd(5))));
    // The table has to exist before Versao20 runs, which is why the BD steps have a run of their
    // own. The step's own CREATE TABLE for Autores then fails because the name is taken.
    f.Execute(QStringLiteral("CREATE TABLE Autores (Codigo Integer)"));
    QVERIFY(f.Run(SchemaFixture::Chain({QStringLiteral("Versao20")})));
    const QStringList texts = f.messages().texts();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(texts.first().startsWith(QStringLiteral("Erro na instrução: CREATE TABLE [Autores]")),
             qPrintable(texts.first()));
    // Other tables of the same step are there, so the failure neither stopped it nor undid its
    // work.
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("LeiturasBiblicas")));
    QVERIFY(f.context().ddl.ExisteTabela(QStringLiteral("Permissoes")));
    // The step counts as done in spite of the failed statement.
    QVERIFY(f.shared().ReadBool(QStringLiteral("Correcoes"), QStringLiteral("Versao20"), false));
}

QTEST_GUILESS_MAIN(TestStepsBeforeLogin)
#include "tst_StepsBeforeLogin.moc"
