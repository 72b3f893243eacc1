/*
 * Checks single schema conversion steps by running them against a small database and comparing
 * rows, declared column types, indexes and shared settings with literal values. Each test owns its
 * fixture, first builds the step 20 schema, in many cases brings it forward with runBefore, plants
 * older data, and then runs the step under test by its number. The order matters: data planted
 * after the run would not be converted, and columns that belong to an older shape have to be added
 * before it. Several tests change a converted value and run the step again, so that a step which
 * blindly repeats its work is caught.
 */
#include "core/db/DbError.h"
#include "support/AfterLoginFixture.h"

#include <QTest>

// The steps 203 to 21118 on small fixtures: what each converts, and that a
// second run after a lost flag leaves the data as the first run left it.
class TestStepsAfterLogin2x : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots one by one as test functions. A slot whose name ends in
    // _data is not a test itself: it supplies the rows for the slot of the same name without the
    // suffix, so both must be renamed together.
    void step203RenamesAndGrantsRow161Once();
    void step220WidensThePhotoPathUnlessStep20MadeIt_data();
    void step220WidensThePhotoPathUnlessStep20MadeIt();
    void step220DropsOldInstalmentColumnsAndFillsPeople();
    void step231AddsColumnsAndKeepsBondNamesAChurchSet();
    void step240MovesEventTeamsIntoTheirTable();
    void step240KeepsTheOldColumnWhenTheCopyFails();
    void step250ClearsPersonBondsOfOrganisationsAndGrantsOnce();
    void step270SeedsTheMovementCounter();
    void step280KeepsLinksOnASecondRun();
    void step2100ConvertsTheOlderPeopleShape();
    void step2100SeedsCatalogueRowsOnce();
    void step2110ClearsOriginOfOfferingsOnly_data();
    void step2110ClearsOriginOfOfferingsOnly();
    void step2110NeverNarrowsTheMovementHistory();
    void step2116FillsTheCompetenceOfIncome();
    void step21110AlignsCashMovementDates();

private:
    // The default sex also applies to the organisations (type J) the tests add, so Sexo says
    // nothing about whether a row is a person; TipoPessoa does.
    static void addPerson(AfterLoginFixture &f, int code, const QString &name, const QString &tipo,
                          const QString &sexo = QStringLiteral("M"));
};

void TestStepsAfterLogin2x::addPerson(AfterLoginFixture &f, int code, const QString &name, const QString &tipo,
                                      const QString &sexo)
{
    // Only four columns are named, so the rest get no value from here. Tests that need a bond, a
    // photo path or a status set it with an UPDATE afterwards.
    f.exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo) VALUES (:c, :n, :t, :s)"),
           {{QStringLiteral("c"), code}, {QStringLiteral("n"), name}, {QStringLiteral("t"), tipo},
            {QStringLiteral("s"), sexo}});
}

// Five grants for group 1 go in without APartirDe, and the step must give them the value 1. It
// also has to create permission 161 and its grant exactly once, even when the permission has been
// renamed between two runs.
void TestStepsAfterLogin2x::step203RenamesAndGrantsRow161Once()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    for (int perm : {85, 120, 5, 6, 86})
        f.exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite) VALUES (:p, 1, 'S')"),
               {{QStringLiteral("p"), perm}});
    // No runBefore here: the step works directly on the step 20 schema.
    f.run(QStringLiteral("203"));
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome, APartirDe FROM Permissoes WHERE Codigo IN (86, 120) ORDER BY Codigo")),
             QStringList({QStringLiteral("Participantes - Remover participante de equipe (Organograma)|E"),
                          QStringLiteral("Equipes - Alterar equipes (Organograma)|E")}));
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome, APartirDe FROM Permissoes WHERE Codigo = 161")),
             QStringList(QStringLiteral("Participantes - Remover participante de equipe (Outras Equipes)|E")));
    // The single grant row for 161 belongs to group 1, the group that held the planted grants. It
    // is marked with -9998 and the user sistema, which tells it apart from the planted rows.
    QCOMPARE(f.rows(QStringLiteral("SELECT CodGrupo, Permite, APartirDe, UserNameCriacao FROM GruposXPermissoes "
                                   "WHERE CodPermissao = 161")),
             QStringList(QStringLiteral("1|S|-9998|sistema")));
    // The grant for 161 carries -9998 and so falls outside this count; the five are the grants for
    // 85, 120, 5, 6 and 86.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM GruposXPermissoes WHERE APartirDe = 1")), 5);

    // Row 161 under its later name: no second row, no failure.
    f.exec(QStringLiteral("UPDATE Permissoes SET Nome = 'Pessoas - Remover participante de equipe (Outras Equipes)' "
                          "WHERE Codigo = 161"));
    // A step that looked for the permission by its earlier name would miss the row here and try to
    // insert code 161 again. Both counts below must stay at 1.
    f.run(QStringLiteral("203"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Codigo = 161")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM GruposXPermissoes WHERE CodPermissao = 161")), 1);
    // Covers both runs, since the list is read only at the end: neither may have left a message.
    QCOMPARE(f.messages.texts(), QStringList());
}

// Both rows start from a column of 60 characters. With the flag off the step widens it to 120;
// with the flag on it must leave 60 as it is.
void TestStepsAfterLogin2x::step220WidensThePhotoPathUnlessStep20MadeIt_data()
{
    QTest::addColumn<bool>("createdByStep20");
    QTest::addColumn<QString>("type");
    QTest::newRow("older column") << false << QStringLiteral("TEXT(120)");
    QTest::newRow("made by step 20 in this run") << true << QStringLiteral("TEXT(60)");
}

void TestStepsAfterLogin2x::step220WidensThePhotoPathUnlessStep20MadeIt()
{
    // The fetched names and types must match the addColumn calls in the data slot, otherwise the
    // test stops at run time.
    QFETCH(bool, createdByStep20);
    QFETCH(QString, type);
    AfterLoginFixture f;
    f.createStep20Schema();
    // Sets the narrow width explicitly, so the result does not depend on the width the fixture
    // schema gives the column.
    f.exec(QStringLiteral("ALTER TABLE Participantes ALTER COLUMN CaminhoFoto Text(60)"));
    addPerson(f, 1, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("F"));
    f.exec(QStringLiteral("UPDATE Participantes SET CaminhoFoto = 'fotos/ana.jpg'"));
    // The flag lives in the context the step reads, so it has to be set before the run. It is the
    // sole difference between the two cases.
    f.ctx->createdCaminhoFoto = createdByStep20;
    f.run(QStringLiteral("220"));
    QCOMPARE(f.declaredType(QStringLiteral("Participantes"), QStringLiteral("CaminhoFoto")), type);
    // Changing the column type must not lose its content, whichever way the flag stands.
    QCOMPARE(f.scalar(QStringLiteral("SELECT CaminhoFoto FROM Participantes")).toString(), QStringLiteral("fotos/ana.jpg"));
}

// Plants two instalment columns and an index that is merely named after its column. The step must
// drop the columns, leave the index under the name NomeMusica, and give default values to people
// but not to organisations.
void TestStepsAfterLogin2x::step220DropsOldInstalmentColumnsAndFillsPeople()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.exec(QStringLiteral("ALTER TABLE Parcelas ADD COLUMN CodFormaPagto Integer"));
    f.exec(QStringLiteral("ALTER TABLE Parcelas ADD COLUMN NumCheque Text(16)"));
    f.exec(QStringLiteral("CREATE INDEX Nome ON Musicas (Nome)"));
    addPerson(f, 1, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("F"));
    addPerson(f, 2, QStringLiteral("Igreja Irmã"), QStringLiteral("J"));
    f.run(QStringLiteral("220"));
    QVERIFY(!f.ddl->ExisteCampoNaTabela(QStringLiteral("Parcelas"), QStringLiteral("CodFormaPagto")));
    QVERIFY(!f.ddl->ExisteCampoNaTabela(QStringLiteral("Parcelas"), QStringLiteral("NumCheque")));
    QCOMPARE(f.ddl->RetornaNomeIndiceParaOCampo(QStringLiteral("Musicas"), QStringLiteral("Nome")), QStringLiteral("NomeMusica"));
    QCOMPARE(f.ddl->RetornaNomeIndiceParaOCampo(QStringLiteral("Movimento"), QStringLiteral("NumCheque")), QStringLiteral("NumCheque"));
    // Ana has type F and receives L and S. The type J row stays null in both columns, so the
    // defaults depend on TipoPessoa.
    QCOMPARE(f.rows(QStringLiteral("SELECT Congrega, Ativo FROM Participantes ORDER BY Codigo")),
             QStringList({QStringLiteral("L|S"), QStringLiteral("<null>|<null>")}));
    // By now the columns are gone and the index has its new name. The second run has to find that
    // out for itself instead of dropping or creating again, which would fail or leave a message.
    f.run(QStringLiteral("220"));
    QCOMPARE(f.ddl->RetornaNomeIndiceParaOCampo(QStringLiteral("Musicas"), QStringLiteral("Nome")), QStringLiteral("NomeMusica"));
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestStepsAfterLogin2x::step231AddsColumnsAndKeepsBondNamesAChurchSet()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    // Written before the run, so the step meets one bond name already set and others not yet set.
    // It must keep the first and fill in the rest, such as Excluido below.
    f.shared->WriteString(QStringLiteral("Vinculos"), QStringLiteral("Membro"), QStringLiteral("Membro efetivo"));
    f.run(QStringLiteral("231"));
    QCOMPARE(f.declaredType(QStringLiteral("Participantes"), QStringLiteral("Numero")), QStringLiteral("TEXT(25)"));
    QCOMPARE(f.declaredType(QStringLiteral("Participantes"), QStringLiteral("Complemento")), QStringLiteral("TEXT(40)"));
    QCOMPARE(f.ddl->RetornaNomeIndiceParaOCampo(QStringLiteral("Eventos"), QStringLiteral("CodEquipeOrg")),
             QStringLiteral("CodEquipeOrg"));
    QCOMPARE(f.shared->ReadString(QStringLiteral("Vinculos"), QStringLiteral("Membro"), QString()),
             QStringLiteral("Membro efetivo"));
    QCOMPARE(f.shared->ReadString(QStringLiteral("Vinculos"), QStringLiteral("Excluido"), QString()),
             QStringLiteral("Excluído(a)"));
    QCOMPARE(f.shared->ReadString(QStringLiteral("Vinculos"), QStringLiteral("NomeVinculos"), QString()),
             QStringLiteral("Vínculo congregacional"));
}

void TestStepsAfterLogin2x::step240MovesEventTeamsIntoTheirTable()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    // Applies what precedes step 240, so the old team columns are added to the schema as that step
    // meets it.
    f.runBefore(QStringLiteral("240"));
    f.exec(QStringLiteral("ALTER TABLE Eventos ADD COLUMN CodEquipeSom Integer"));
    f.exec(QStringLiteral("ALTER TABLE Eventos ADD COLUMN CodEquipeImagem Integer"));
    // The indexed column makes the step deal with the index as well before the column can
    // disappear.
    f.exec(QStringLiteral("CREATE INDEX CodEquipeSom ON Eventos (CodEquipeSom)"));
    // Across the two events each old column holds one real team and one empty value: 7 and 0 for
    // the first event, null and 8 for the second. Zero and null both mean no team, so two rows
    // must come out, not four.
    f.exec(QStringLiteral("INSERT INTO Eventos (Codigo, Nome, Pago, CodEquipeSom, CodEquipeImagem) VALUES (1, 'Culto', 'N', 7, 0)"));
    f.exec(QStringLiteral("INSERT INTO Eventos (Codigo, Nome, Pago, CodEquipeSom, CodEquipeImagem) VALUES (2, 'Ensaio', 'N', NULL, 8)"));
    addPerson(f, 1, QStringLiteral("Igreja Irmã"), QStringLiteral("J"));
    // Gives an organisation values that step 240 must clear: all three columns are expected to be
    // null afterwards.
    f.exec(QStringLiteral("UPDATE Participantes SET Congrega = 'L', Ativo = 'S', CodIgreja = 3"));
    f.run(QStringLiteral("240"));
    QCOMPARE(f.rows(QStringLiteral("SELECT CodEvento, CodEquipe FROM EquipesNoEvento ORDER BY CodEvento")),
             QStringList({QStringLiteral("1|7"), QStringLiteral("2|8")}));
    QVERIFY(!f.ddl->ExisteCampoNaTabela(QStringLiteral("Eventos"), QStringLiteral("CodEquipeSom")));
    QVERIFY(!f.ddl->ExisteCampoNaTabela(QStringLiteral("Eventos"), QStringLiteral("CodEquipeImagem")));
    QCOMPARE(f.rows(QStringLiteral("SELECT Congrega, Ativo, CodIgreja FROM Participantes")),
             QStringList(QStringLiteral("<null>|<null>|<null>")));
    QCOMPARE(f.declaredType(QStringLiteral("Usuarios"), QStringLiteral("Login")), QStringLiteral("TEXT(40)"));
}

// Guards the order inside the step: the teams are copied first and the old column is dropped only
// after the copy has succeeded. The other way round, a failed copy would destroy the only record
// of team 7.
void TestStepsAfterLogin2x::step240KeepsTheOldColumnWhenTheCopyFails()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.exec(QStringLiteral("ALTER TABLE Eventos ADD COLUMN CodEquipeSom Integer"));
    f.exec(QStringLiteral("INSERT INTO Eventos (Codigo, Nome, Pago, CodEquipeSom) VALUES (1, 'Culto', 'N', 7)"));
    // Removes the target table, so the copy has nowhere to write.
    f.exec(QStringLiteral("DROP TABLE EquipesNoEvento"));
    // The error must leave the step as a DbError. The check fails if nothing is thrown or if the
    // exception has another type.
    QVERIFY_THROWS_EXCEPTION(DbError, f.run(QStringLiteral("240")));
    // This query needs the column to exist, so it shows both that the column was not dropped and
    // that its value survived.
    QCOMPARE(f.scalar(QStringLiteral("SELECT CodEquipeSom FROM Eventos")).toInt(), 7);
}

// Three rows separate the two conditions. Organisation 1 with bond N is cleared, organisation 2
// with bond R keeps it, and person 3 keeps N. Neither the type nor the bond alone is enough to
// clear a value.
void TestStepsAfterLogin2x::step250ClearsPersonBondsOfOrganisationsAndGrantsOnce()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("250"));
    addPerson(f, 1, QStringLiteral("Igreja Irmã"), QStringLiteral("J"));
    addPerson(f, 2, QStringLiteral("Loja"), QStringLiteral("J"));
    addPerson(f, 3, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("F"));
    f.exec(QStringLiteral("UPDATE Participantes SET CodVinculo = 'N' WHERE Codigo IN (1, 3)"));
    f.exec(QStringLiteral("UPDATE Participantes SET CodVinculo = 'R' WHERE Codigo = 2"));
    // Both grants start with APartirDe 0. After the run 85 has 1 while 73 still has 0, so the
    // change must be limited to certain permission codes.
    f.exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe) VALUES (85, 2, 'S', 0)"));
    f.exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, APartirDe) VALUES (73, 2, 'S', 0)"));
    f.run(QStringLiteral("250"));
    QCOMPARE(f.rows(QStringLiteral("SELECT CodVinculo FROM Participantes ORDER BY Codigo")),
             QStringList({QStringLiteral("<null>"), QStringLiteral("R"), QStringLiteral("N")}));
    QCOMPARE(f.rows(QStringLiteral("SELECT Codigo, Nome FROM Permissoes WHERE Codigo BETWEEN 162 AND 164 ORDER BY Codigo")),
             QStringList({QStringLiteral("162|Participantes - Cadastrar contribuinte"),
                          QStringLiteral("163|Participantes - Visualizar necessidades de oração"),
                          QStringLiteral("164|Participantes - Cadastrar necessidades de oração")}));
    // Kept in a variable because the same count is taken after each run. It asks for the creator
    // and the creation date too, so a row without them is not counted.
    const QString placeholders = QStringLiteral(
        "SELECT Count(*) FROM GruposXPermissoes WHERE CodPermissao BETWEEN 162 AND 164 AND Permite = 'N' "
        "AND UserNameCriacao = 'sistema' AND DataCriacaoPerm IS NOT NULL");
    QCOMPARE(f.count(placeholders), 6);
    QCOMPARE(f.rows(QStringLiteral("SELECT CodPermissao, APartirDe FROM GruposXPermissoes WHERE CodGrupo = 2 "
                                   "AND CodPermissao IN (73, 85) ORDER BY CodPermissao")),
             QStringList({QStringLiteral("73|0"), QStringLiteral("85|1")}));
    QCOMPARE(f.shared->ReadString(QStringLiteral("Vinculos"), QStringLiteral("Contribuinte"), QString()),
             QStringLiteral("Contribuinte"));
    f.run(QStringLiteral("250"));
    // Six again: a second round of inserts would raise the number.
    QCOMPARE(f.count(placeholders), 6);
    QCOMPARE(f.scalar(QStringLiteral("SELECT CodVinculo FROM Participantes WHERE Codigo = 2")).toString(), QStringLiteral("R"));
}

// The counter has to start from the highest movement code in use, and a later run must not set it
// back.
void TestStepsAfterLogin2x::step270SeedsTheMovementCounter()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("270"));
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, Valor) VALUES (41, 10)"));
    addPerson(f, 1, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("F"));
    f.run(QStringLiteral("270"));
    // count is used here to read a number out of a row, not to count rows: 41 is the stored
    // UltimoCodigo, equal to the code planted above.
    QCOMPARE(f.count(QStringLiteral("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'Movimento'")), 41);
    QCOMPARE(f.scalar(QStringLiteral("SELECT Doador FROM Participantes")).toString(), QStringLiteral("N"));
    // Moves the counter past the highest code, as if 42 to 45 had been handed out and their
    // movements were gone. Seeding again from the table would bring back 41 and give those codes
    // out twice.
    f.exec(QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = 45"));
    // The same trap for the default: the step fills Doador with N the first time and must not
    // overwrite an S entered later.
    f.exec(QStringLiteral("UPDATE Participantes SET Doador = 'S'"));
    f.run(QStringLiteral("270"));
    QCOMPARE(f.count(QStringLiteral("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'Movimento'")), 45);
    QCOMPARE(f.scalar(QStringLiteral("SELECT Doador FROM Participantes")).toString(), QStringLiteral("S"));
}

void TestStepsAfterLogin2x::step280KeepsLinksOnASecondRun()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("280"));
    // An older shape of the table, with Pessoa1 and Pessoa2. The step recognises it and leaves a
    // table with CodTipoRelacionamento instead.
    f.exec(QStringLiteral("CREATE TABLE Relacionamentos (Codigo AutoIncrement, Pessoa1 Integer, Pessoa2 Integer)"));
    f.run(QStringLiteral("280"));
    QVERIFY(f.ddl->ExisteCampoNaTabela(QStringLiteral("Relacionamentos"), QStringLiteral("CodTipoRelacionamento")));
    QVERIFY(!f.ddl->ExisteCampoNaTabela(QStringLiteral("Relacionamentos"), QStringLiteral("Pessoa1")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposRelacionamento")), 11);
    // NumSeq is not the code: code 10 has sequence 11. Whoever adds or reorders types has to keep
    // the two apart.
    QCOMPARE(f.rows(QStringLiteral("SELECT OrigemM, OrigemF, DestinoM, DestinoF, Tipo, NumSeq FROM TiposRelacionamento "
                                   "WHERE Codigo = 10")),
             QStringList(QStringLiteral("Tataraavô|Tataraavó|Tataraneto|Tataraneta|F|11")));
    // This link is the probe for the second run. If the step replaced the table again, the count
    // below would be 0 instead of 1.
    f.exec(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (1, 2, 8)"));
    f.run(QStringLiteral("280"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Relacionamentos")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposRelacionamento")), 11);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM FormasTratamento WHERE Abrev = 'Dc.' AND Nome = 'Diácono(iza)'")), 1);
    QCOMPARE(f.shared->ReadString(QStringLiteral("Movimentacao"), QStringLiteral("Admissao"), QString()),
             QStringLiteral("Admissão"));
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestStepsAfterLogin2x::step2100ConvertsTheOlderPeopleShape()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("2100"));
    // People as an older database holds them: auto-numbered, with gaps, and
    // bound by relationships to the tables that name them.
    for (const QString &name : {QStringLiteral("Ana"), QStringLiteral("Bruno"), QStringLiteral("Carla")})
        f.exec(QStringLiteral("INSERT INTO Participantes (Nome, TipoPessoa) VALUES (:n, 'F')"), {{QStringLiteral("n"), name}});
    // Leaves codes 1 and 3. Without the gap, a conversion that renumbered the people would give
    // the same result as one that keeps their codes.
    f.exec(QStringLiteral("DELETE FROM Participantes WHERE Nome = 'Bruno'"));
    // Points at Carla by her code, 3. Were she renumbered to 2, this row would refer to nobody.
    f.exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, 3)"));
    f.exec(QStringLiteral("ALTER TABLE EquipesXParticipantes ADD CONSTRAINT ParticipantesEquipesXParticipantes "
                          "FOREIGN KEY (CodParticipante) REFERENCES Participantes (Codigo)"));
    // These two checks test the starting point, not the step. Without a relationship and an
    // auto-numbered key, the checks after the run would pass even if the step did nothing.
    QVERIFY(f.ddl->ExisteRelacionamento(QStringLiteral("ParticipantesEquipesXParticipantes")));
    QVERIFY(f.declaredType(QStringLiteral("Participantes"), QStringLiteral("Codigo")).contains(QStringLiteral("AUTOINCREMENT")));

    f.run(QStringLiteral("2100"));
    QVERIFY(!f.ddl->ExisteRelacionamento(QStringLiteral("ParticipantesEquipesXParticipantes")));
    QCOMPARE(f.declaredType(QStringLiteral("Participantes"), QStringLiteral("Codigo")), QStringLiteral("INTEGER"));
    QCOMPARE(f.rows(QStringLiteral("SELECT Codigo, Nome FROM Participantes ORDER BY Codigo")),
             QStringList({QStringLiteral("1|Ana"), QStringLiteral("3|Carla")}));
    // The counter takes the highest code, 3, and not the number of people, which is 2. Otherwise
    // the next code would be 3 and collide with Carla.
    QCOMPARE(f.count(QStringLiteral("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'Participantes'")), 3);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodParticipante = 3")), 1);
    // From now on the code is given, not numbered: the next person takes 4.
    f.exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (4, 'Davi')"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Participantes")), 3);
    QCOMPARE(f.ddl->RetornaNomeIndiceParaOCampo(QStringLiteral("Movimentacoes"), QStringLiteral("NumAta")), QStringLiteral("NumAta"));
    QCOMPARE(f.declaredType(QStringLiteral("PlanoDeContas"), QStringLiteral("CodUsu")), QStringLiteral("TEXT(30)"));
}

// Catalogue rows a church already has must be taken over, not doubled. Two functions of type 9 are
// to change type, while Coro with type 2 must stay untouched.
void TestStepsAfterLogin2x::step2100SeedsCatalogueRowsOnce()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("2100"));
    f.exec(QStringLiteral("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('missionário(a)', 9)"));
    f.exec(QStringLiteral("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Tesoureiro(a)', 9)"));
    f.exec(QStringLiteral("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Coro', 2)"));
    f.exec(QStringLiteral("INSERT INTO Eventos (Codigo, Nome, Pago) VALUES (1, 'Culto', 'N')"));
    f.run(QStringLiteral("2100"));
    // Two rows and no more: the existing functions were moved from 9 to 20 and 16, with their
    // spelling kept and no second entry added beside them. The lower-case m sorts before T because
    // the ordering ignores case.
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome, TipoFuncao FROM Funcoes WHERE TipoFuncao IN (16, 20) ORDER BY Nome")),
             QStringList({QStringLiteral("missionário(a)|20"), QStringLiteral("Tesoureiro(a)|16")}));
    QCOMPARE(f.rows(QStringLiteral("SELECT TipoFuncao FROM Funcoes WHERE Nome = 'Coro'")), QStringList(QStringLiteral("2")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE TipoFuncao = 27")), 17);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE TipoFuncao = 26")), 65);
    // The default time is stored as a date-time with no day of its own, so it reads back on the
    // zero date 1899-12-30. The duration is plain text, 002:00.
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome, Semanal, DiaDaSemana, HorarioPadrao, DuracaoPadrao FROM TiposEvento "
                                   "ORDER BY Nome")),
             QStringList({QStringLiteral("Assembléia|N|<null>|1899-12-30 20:00:00|002:00"),
                          QStringLiteral("Reunião de grupo de comunhão|S|2|1899-12-30 20:00:00|002:00"),
                          QStringLiteral("Reunião de pequeno grupo|S|3|1899-12-30 20:00:00|002:00")}));
    QCOMPARE(f.rows(QStringLiteral("SELECT Codigo, Nome, Grupo FROM TiposFuncao WHERE Codigo >= 26 ORDER BY Codigo")),
             QStringList({QStringLiteral("26|Formação|7"), QStringLiteral("27|Deseja Atuar em|8")}));
    QCOMPARE(f.scalar(QStringLiteral("SELECT IncluiNaAgenda FROM Eventos")).toString(), QStringLiteral("S"));
    // Taken after the first run and compared after the second. It catches a repeated insert or
    // update in anything the snapshot lists, beyond the tables queried above.
    const QStringList before = f.snapshot();
    f.run(QStringLiteral("2100"));
    QCOMPARE(f.snapshot(), before);
    QCOMPARE(f.shared->ReadString(QStringLiteral("Vinculos"), QStringLiteral("NovoConvertido"), QString()),
             QStringLiteral("Novo(a) Convertido(a)"));
    QCOMPARE(f.messages.texts(), QStringList());
}

// The setting names the offerings account. If it matches, that account and the one below it lose
// their origin; if no account has the name, nothing may be cleared.
void TestStepsAfterLogin2x::step2110ClearsOriginOfOfferingsOnly_data()
{
    QTest::addColumn<QString>("offeringsAccount");
    QTest::addColumn<QStringList>("origins");
    QTest::newRow("offerings and the account below it") << QStringLiteral("Ofertas")
                                                         << QStringList({"<null>", "<null>", "P"});
    QTest::newRow("no account of that name") << QStringLiteral("Coletas") << QStringList({"P", "P", "P"});
}

void TestStepsAfterLogin2x::step2110ClearsOriginOfOfferingsOnly()
{
    QFETCH(QString, offeringsAccount);
    QFETCH(QStringList, origins);
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("2110"));
    // The step finds the account through this setting, so it must be in place before the run.
    f.shared->WriteString(QStringLiteral("Financeiro"), QStringLiteral("PlanoDeContasOfertas"), offeringsAccount);
    // The codes 3.1, 3.1.2 and 3.2 form one branch and a neighbour. The second account lies under
    // the first, while 3.2 merely shares the leading 3 and must keep its origin.
    f.exec(QStringLiteral("INSERT INTO PlanoDeContas (Codigo, Nome, CodUsu) VALUES (1, 'Ofertas', '3.1')"));
    f.exec(QStringLiteral("INSERT INTO PlanoDeContas (Codigo, Nome, CodUsu) VALUES (2, 'Ofertas de missões', '3.1.2')"));
    f.exec(QStringLiteral("INSERT INTO PlanoDeContas (Codigo, Nome, CodUsu) VALUES (3, 'Dízimos', '3.2')"));
    // One movement per account, using the same number for code, account and day. Row n of the
    // result therefore belongs to account n.
    for (int account = 1; account <= 3; ++account)
        f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, CodPlanoDeConta, TipoOrigem, DataMovimento) "
                              "VALUES (:c, :c, 'P', :d)"),
               {{QStringLiteral("c"), account}, {QStringLiteral("d"), QDate(2009, 4, account)}});
    f.run(QStringLiteral("2110"));
    QCOMPARE(f.rows(QStringLiteral("SELECT TipoOrigem FROM Movimento ORDER BY Codigo")), origins);
    // The planted rows have no DataEntrada. Movement 2 was dated 2 April 2009, and the step must
    // copy that date over.
    QCOMPARE(f.rows(QStringLiteral("SELECT DataEntrada FROM Movimento WHERE Codigo = 2")),
             QStringList(QStringLiteral("2009-04-02 00:00:00")));
}

// Runs step 2110 on a database where Historico is already 200 wide. The step must leave a wider
// column as it is, since shrinking it could cut stored text.
void TestStepsAfterLogin2x::step2110NeverNarrowsTheMovementHistory()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo(QStringLiteral("307"));
    QCOMPARE(f.declaredType(QStringLiteral("Movimento"), QStringLiteral("Historico")), QStringLiteral("TEXT(200)"));
    // At 150 characters the text fits into 200, but would not survive a column narrower than
    // itself.
    const QString longText(150, u'x');
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, Historico) VALUES (1, :h)"), {{QStringLiteral("h"), longText}});
    f.run(QStringLiteral("2110"));
    QCOMPARE(f.declaredType(QStringLiteral("Movimento"), QStringLiteral("Historico")), QStringLiteral("TEXT(200)"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT Historico FROM Movimento")).toString(), longText);
}

// The competence is the year and month of DataEntrada, with the month padded to two digits: 5
// March 2008 gives 2008/03. Movement 3 has type S and stays null, although it has the same date as
// movement 2.
void TestStepsAfterLogin2x::step2116FillsTheCompetenceOfIncome()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("2116"));
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, TipoMovimento, DataEntrada) VALUES (1, 'E', :d)"),
           {{QStringLiteral("d"), QDate(2008, 3, 5)}});
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, TipoMovimento, DataEntrada) VALUES (2, 'E', :d)"),
           {{QStringLiteral("d"), QDate(2008, 11, 30)}});
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, TipoMovimento, DataEntrada) VALUES (3, 'S', :d)"),
           {{QStringLiteral("d"), QDate(2008, 11, 30)}});
    f.run(QStringLiteral("2116"));
    QCOMPARE(f.rows(QStringLiteral("SELECT Competencia FROM Movimento ORDER BY Codigo")),
             QStringList({QStringLiteral("2008/03"), QStringLiteral("2008/11"), QStringLiteral("<null>")}));
    QVERIFY(f.ddl->ExisteTabela(QStringLiteral("Estorno")));
    QVERIFY(f.ddl->ExisteTabela(QStringLiteral("ChequesDepositados")));
    // Now differs from what the date would give. The second run may fill empty values only;
    // computing it again would turn 2008/04 back into 2008/03.
    f.exec(QStringLiteral("UPDATE Movimento SET Competencia = '2008/04' WHERE Codigo = 1"));
    f.run(QStringLiteral("2116"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT Competencia FROM Movimento WHERE Codigo = 1")).toString(), QStringLiteral("2008/04"));
}

void TestStepsAfterLogin2x::step21110AlignsCashMovementDates()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("21110"));
    // Both movements are bound to the same dates, so CodFormaPagto is the only thing besides the
    // code that can explain different results.
    const QVariantMap d{{QStringLiteral("e"), QDate(2010, 1, 3)}, {QStringLiteral("m"), QDate(2010, 1, 5)}};
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, CodFormaPagto, DataEntrada, DataMovimento) VALUES (1, 4, :e, :m)"), d);
    f.exec(QStringLiteral("INSERT INTO Movimento (Codigo, CodFormaPagto, DataEntrada, DataMovimento) VALUES (2, 1, :e, :m)"), d);
    f.run(QStringLiteral("21110"));
    // With payment form 4 the movement date is moved from 5 January to the entry date, 3 January.
    // With form 1 it stays at 5 January.
    QCOMPARE(f.rows(QStringLiteral("SELECT DataMovimento FROM Movimento ORDER BY Codigo")),
             QStringList({QStringLiteral("2010-01-03 00:00:00"), QStringLiteral("2010-01-05 00:00:00")}));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStepsAfterLogin2x)
#include "tst_StepsAfterLogin2x.moc"
