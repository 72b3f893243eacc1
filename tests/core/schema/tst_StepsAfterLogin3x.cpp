/*
 * Runs single steps of the database upgrade and checks the rows they leave, on a fixture built
 * anew in each test. The usual path is createStep20Schema(), then runBefore() to reach the state a
 * step starts from, then planted rows, then run() of the step itself; runUpTo() includes the step
 * it names and, without an id, goes on to the last one. Results come back through rows(), which
 * joins a row's columns with a bar, or through count() and scalar(). Many tests then change a
 * value by hand and run the step again, since a repeated step must keep it.
 */
#include "core/db/DbError.h"
#include "core/schema/SavedQueries.h"
#include "core/schema/SeedCatalogosAfterLogin.h"
#include "core/schema/StepsAfterLogin30.h"
#include "support/AfterLoginFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The steps 30 to 3013 on small fixtures, the rows they seed, the history
// type a class records at a student's exit, and second runs.
class TestStepsAfterLogin3x : public QObject
{
    Q_OBJECT

private slots:
    void step30ChoosesTheHeadsOfFamilyOnce();
    void step30LabelsEveryPersonWithAnAddress();
    void step30LoadsTheTemplatesAndDeletesTheirFilesAfterTheCommit();
    void step30KeysTheAgeBandsByCode();
    void step30ClassDefaultsKeepWhatAChurchSet();
    // Qt Test calls a slot ending in _data to fill the table for the test of the same name and
    // does not count it as a test itself, so the two names must stay in step.
    void classExitTypeNamesOneRow_data();
    void classExitTypeNamesOneRow();
    void permissionsAfterAllSteps();
    void step303LoadsEveryQueryOnce();
    void step303MissingFileRollsBack();
    void step304TopLevelRuleRunsLast();
    void step307FillsPupilKindsLeadersAndNotes();
    void step3012_data();
    void step3012();
    void step3013NeverLowersACounter();
    void step3081RenamesResourceGroupsOnce();
    void step3010MovesInstrumentsIntoTheirOnlyGroup();

private:
    static void addPerson(AfterLoginFixture &f, int code, const QString &name, const QString &sexo,
                          int estadoCivil = 0);
    static void link(AfterLoginFixture &f, int origem, int destino, int tipo);
};

void TestStepsAfterLogin3x::addPerson(AfterLoginFixture &f, int code, const QString &name, const QString &sexo,
                                      int estadoCivil)
{
    // TipoPessoa is fixed to 'F', and EstadoCivil is written as 0, not left NULL, when the caller
    // passes none.
    f.exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, EstadoCivil) "
                          "VALUES (:c, :n, 'F', :s, :e)"),
           {{QStringLiteral("c"), code}, {QStringLiteral("n"), name}, {QStringLiteral("s"), sexo},
            {QStringLiteral("e"), estadoCivil}});
}

void TestStepsAfterLogin3x::link(AfterLoginFixture &f, int origem, int destino, int tipo)
{
    // The direction carries the meaning: in these tests type 1 runs from parent to child and type
    // 8 from husband to wife, so swapping origem and destino would turn the family round.
    f.exec(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :d, :t)"),
           {{QStringLiteral("o"), origem}, {QStringLiteral("d"), destino}, {QStringLiteral("t"), tipo}});
}

void TestStepsAfterLogin3x::step30ChoosesTheHeadsOfFamilyOnce()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("30"));
    addPerson(f, 1, QStringLiteral("Pai"), QStringLiteral("M"));
    addPerson(f, 2, QStringLiteral("Filho"), QStringLiteral("M"));
    addPerson(f, 3, QStringLiteral("Marido"), QStringLiteral("M"));
    addPerson(f, 4, QStringLiteral("Esposa"), QStringLiteral("F"));
    addPerson(f, 5, QStringLiteral("Mãe sozinha"), QStringLiteral("F"));
    addPerson(f, 6, QStringLiteral("Mãe casada"), QStringLiteral("F"));
    addPerson(f, 7, QStringLiteral("Viúva"), QStringLiteral("F"), 6);
    addPerson(f, 8, QStringLiteral("Solteiro"), QStringLiteral("M"));
    // Each link decides one outcome. Pai counts through his child and Marido through his wife,
    // while Mãe sozinha and Viúva have a child and no husband. Mãe casada also has a child, but
    // the type 8 link from 3 to 6 leaves the role to Marido.
    link(f, 1, 2, 1);
    link(f, 3, 4, 8);
    link(f, 5, 2, 1);
    link(f, 6, 2, 1);
    link(f, 3, 6, 8);
    link(f, 7, 2, 1);
    f.run(QStringLiteral("30"));
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome FROM Participantes WHERE LiderFamiliar = 'S' ORDER BY Codigo")),
             QStringList({QStringLiteral("Pai"), QStringLiteral("Marido"), QStringLiteral("Mãe sozinha"),
                          QStringLiteral("Viúva")}));
    // The other four, Filho, Esposa, Mãe casada and Solteiro, must hold an explicit 'N': a NULL
    // would not be counted here.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Participantes WHERE LiderFamiliar = 'N'")), 4);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Participantes WHERE Pastor = 'N' AND EmTransito = 'N'")), 8);
    // Solteiro has no link at all, so working the rule out again would give him 'N'. The 'S' set
    // by hand shows that the second run leaves filled values alone.
    f.exec(QStringLiteral("UPDATE Participantes SET LiderFamiliar = 'S', Pastor = 'S' WHERE Codigo = 8"));
    f.run(QStringLiteral("30"));
    QCOMPARE(f.rows(QStringLiteral("SELECT LiderFamiliar, Pastor FROM Participantes WHERE Codigo = 8")),
             QStringList(QStringLiteral("S|S")));
}

void TestStepsAfterLogin3x::step30LabelsEveryPersonWithAnAddress()
{
    // An empty part drops its text but not its separator: without a number, the street line keeps
    // two spaces between "Rua A" and "apto 2". Lines end in CR LF, so the comparison is exact down
    // to the blanks.
    QCOMPARE(StepsAfterLogin30::Etiqueta(QStringLiteral("Ana"), QStringLiteral("Rua A"), QString(), QStringLiteral("apto 2"),
                                         QStringLiteral("Centro"), QStringLiteral("Recife"), QStringLiteral("PE"),
                                         QStringLiteral("50000-000")),
             QStringLiteral("Ana\r\nRua A  apto 2\r\nCentro\r\nRecife - PE\r\nCEP: 50000-000"));
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("30"));
    addPerson(f, 1, QStringLiteral("Ana"), QStringLiteral("F"));
    // This person has no address columns filled, and the step must leave the label NULL instead of
    // storing one that holds only the name.
    addPerson(f, 2, QStringLiteral("Sem endereço"), QStringLiteral("M"));
    f.exec(QStringLiteral("UPDATE Participantes SET EnderecoCompleto = 'Rua A', Numero = '10', Bairro = 'Centro', "
                          "Cidade = 'Recife', UF = 'PE', CEP = '50000-000' WHERE Codigo = 1"));
    f.run(QStringLiteral("30"));
    // The address of Ana has a number but no complement, so her street line ends in a space after
    // the 10. The step must give the same layout as Etiqueta() does when called directly.
    QCOMPARE(f.rows(QStringLiteral("SELECT Etiqueta FROM Participantes ORDER BY Codigo")),
             QStringList({QStringLiteral("Ana\r\nRua A 10 \r\nCentro\r\nRecife - PE\r\nCEP: 50000-000"),
                          QStringLiteral("<null>")}));
}

void TestStepsAfterLogin3x::step30LoadsTheTemplatesAndDeletesTheirFilesAfterTheCommit()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("30"));
    // A row that is there before the step shows that loading adds to the table: it must stay
    // first, with its own subject, ahead of the three templates.
    f.exec(QStringLiteral("INSERT INTO TipoEmail (Nome, Assunto, Corpo, Sistema) VALUES ('Aniversariante', 'Oi', 'x', 'N')"));
    f.run(QStringLiteral("30"));
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome, Assunto, Sistema FROM TipoEmail ORDER BY Codigo")),
             QStringList({QStringLiteral("Aniversariante|Oi|N"),
                          QStringLiteral("Recadastramento|Contamos com a sua ajuda|N"),
                          QStringLiteral("Novo Decidido|Seja bem vindo!|N"),
                          QStringLiteral("Recadastramento Simplificado|Contamos com a sua ajuda|N")}));
    // The placeholder must reach the table unchanged, as part of the body text, or there would be
    // nothing left in the stored template to replace with a name.
    QVERIFY(f.scalar(QStringLiteral("SELECT Corpo FROM TipoEmail WHERE Nome = 'Novo Decidido'"))
                .toString()
                .contains(QStringLiteral("<NomeEmailPes>")));
    // The list of files comes from Step30Templates(), so a template added there is checked here
    // too, although the row counts in this test would then need changing.
    for (const SavedQueries::Template &t : SavedQueries::Step30Templates())
        QVERIFY(!QFile::exists(QDir(f.dir.path()).filePath(t.arquivo)));
    // Loaded once: a second run needs no file and adds nothing.
    f.run(QStringLiteral("30"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TipoEmail")), 4);
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestStepsAfterLogin3x::step30KeysTheAgeBandsByCode()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("30"));
    f.run(QStringLiteral("30"));
    // Codigo has to be generated by the database, which the insert further down relies on when it
    // gives no code.
    QVERIFY(f.declaredType(QStringLiteral("FaixasEtarias"), QStringLiteral("Codigo")).contains(QStringLiteral("AUTOINCREMENT")));
    // Both ends of a band belong to it, so age 12 falls in the band 9 to 12. Exactly one row may
    // come back: a neighbour starting at 12 would give two.
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome, IdadeInic, IdadeFim FROM FaixasEtarias WHERE 12 BETWEEN IdadeInic AND IdadeFim")),
             QStringList(QStringLiteral("Escolar 2|9|12")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM FaixasEtarias WHERE Codigo IS NOT NULL")), 9);
    // One seeded band is already called Jovens. A second row of that name goes in and the count
    // becomes 2, which could not happen if the name were still the key.
    f.exec(QStringLiteral("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES ('Jovens', 18, 29)"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM FaixasEtarias WHERE Nome = 'Jovens'")), 2);
}

void TestStepsAfterLogin3x::step30ClassDefaultsKeepWhatAChurchSet()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("30"));
    // The date 30 December 1899 is day zero of OLE dates, the value an empty date field turns
    // into. The step must change it to NULL, or the class would seem to have begun in that year.
    f.exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, TipoEquipe, DataInic) VALUES (2, 'Turma 1', 1, 'U', :z)"),
           {{QStringLiteral("z"), QDateTime(QDate(1899, 12, 30), QTime(0, 0))}});
    f.exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, TipoEquipe) VALUES (3, 'Coral', 1, 'L')"));
    f.run(QStringLiteral("30"));
    // Type 'U' gets the full set of class defaults, with both sexes admitted as FM and
    // EscolaBiblica 'S'. Type 'L' gets only EscolaBiblica 'N' and Ativa 'S', and its class-only
    // columns stay NULL.
    QCOMPARE(f.rows(QStringLiteral("SELECT PreRequisitosSexo, EscolaBiblica, AprovaPorNota, Avaliacao, Ativa, DataInic "
                                   "FROM Equipes WHERE Codigo IN (2, 3) ORDER BY Codigo")),
             QStringList({QStringLiteral("FM|S|N|N|S|<null>"), QStringLiteral("<null>|N|<null>|<null>|S|<null>")}));
    // Both values differ from the defaults FM and N, so a second run that filled the columns
    // without looking would be seen at once.
    f.exec(QStringLiteral("UPDATE Equipes SET AprovaPorNota = 'S', PreRequisitosSexo = 'F' WHERE Codigo = 2"));
    f.run(QStringLiteral("30"));
    QCOMPARE(f.rows(QStringLiteral("SELECT PreRequisitosSexo, AprovaPorNota FROM Equipes WHERE Codigo = 2")),
             QStringList(QStringLiteral("F|S")));
}

void TestStepsAfterLogin3x::classExitTypeNamesOneRow_data()
{
    QTest::addColumn<QString>("seededName");
    // Both starting names must end as the same single name, so a database that still has the older
    // wording gets the same result as a newly seeded one.
    QTest::newRow("as step 20 seeds it") << QStringLiteral("Saída de turma de escola bíblica");
    QTest::newRow("older name") << QStringLiteral("Saída de turma de escola dominical");
}

void TestStepsAfterLogin3x::classExitTypeNamesOneRow()
{
    QFETCH(QString, seededName);
    AfterLoginFixture f;
    f.createStep20Schema();
    // The name is replaced before any later step runs, so the whole sequence works from it. The
    // row is found by Codigo 5, which stays the same whatever the name is.
    f.exec(QStringLiteral("UPDATE TiposHistorico SET Nome = :n WHERE Codigo = 5"), {{QStringLiteral("n"), seededName}});
    f.runUpTo();
    const QString name = SeedCatalogosAfterLogin::SaidaDeTreinamento();
    QCOMPARE(f.scalar(QStringLiteral("SELECT Nome FROM TiposHistorico WHERE Codigo = 5")).toString(), name);
    // The setting stores the history type by its name, not its code, so it must match row 5 letter
    // for letter. If only one of the two were renamed, a lookup by that name would find no row.
    QCOMPARE(f.shared->ReadString(QStringLiteral("EBD"), QStringLiteral("TipoHistoricoSaidaDeTreinamento"), QString()), name);
    // count() returns the first column as a number, so here it reads the code itself: the exit of
    // a class member without a function points to row 5.
    QCOMPARE(f.count(QStringLiteral("SELECT CodTipoHistFimSemFuncao FROM TiposEquipe WHERE Codigo = 'U'")), 5);
    // Every team type records each of its four changes, as its Part maps them.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposEquipe WHERE CodTipoHistInicioSemFuncao IS NOT NULL "
                                    "AND CodTipoHistInicioComFuncao IS NOT NULL AND CodTipoHistFimSemFuncao IS NOT NULL "
                                    "AND CodTipoHistFimComFuncao IS NOT NULL")),
             16);
    // The count above proves only that the columns are filled. The join follows one code to its
    // name, to show that it leads to the history type meant for that team type.
    QCOMPARE(f.rows(QStringLiteral("SELECT h.Nome FROM TiposEquipe t INNER JOIN TiposHistorico h "
                                   "ON h.Codigo = t.CodTipoHistFimComFuncao WHERE t.Codigo = 'S'")),
             QStringList(QStringLiteral("Fim de atividade em equipe de operação de som")));
}

void TestStepsAfterLogin3x::permissionsAfterAllSteps()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo();
    // Neither old prefix may be left on any permission; the rows below show names that now begin
    // with Pessoas or Treinamentos.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Nome LIKE 'Participantes - %' OR Nome LIKE 'EBD - %'")), 0);
    QCOMPARE(f.rows(QStringLiteral("SELECT Codigo, Nome, APartirDe FROM Permissoes WHERE Codigo IN (43, 77, 86, 161, 174, 175) "
                                   "ORDER BY Codigo")),
             QStringList({QStringLiteral("43|Treinamentos - Cadastrar presença|E"),
                          QStringLiteral("77|Pessoas - Excluir pessoas|<null>"),
                          QStringLiteral("86|Pessoas - Remover participante de equipe (Organograma)|E"),
                          QStringLiteral("161|Pessoas - Remover participante de equipe (Outras Equipes)|E"),
                          QStringLiteral("174|Consultar Informações Via SQL|<null>"),
                          QStringLiteral("175|Financeiro - Realizar transferências entre centros de custo|<null>")}));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Codigo IN (79, 90, 91)")), 0);
    // The codes 162 to 175 make 175 - 162 + 1 = 14 rows, so a gap in the range would show as a
    // smaller count.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Codigo BETWEEN 162 AND 175")), 14);
    // Both groups hold one placeholder of each added permission.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM GruposXPermissoes WHERE CodPermissao BETWEEN 162 AND 175 "
                                    "AND Permite = 'N'")),
             28);
}

void TestStepsAfterLogin3x::step303LoadsEveryQueryOnce()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo(QStringLiteral("303"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM ConsultasSQL")), 51);
    // The file is read after the step has run, so unlike the e-mail templates the query files must
    // still be on disk. Comparing the whole text catches a query that was cut short or changed on
    // its way into the table.
    const QString text = SavedQueries::ReadText(SavedQueries::QueryFile(f.dir.path(), QStringLiteral("Batismos")));
    QCOMPARE(f.scalar(QStringLiteral("SELECT TextoSQL FROM ConsultasSQL WHERE Nome = 'Batismos'")).toString(), text);
    f.run(QStringLiteral("303"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM ConsultasSQL")), 51);
}

void TestStepsAfterLogin3x::step303MissingFileRollsBack()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("303"));
    // Removing a file through QVERIFY also proves that it was there; a wrong path would otherwise
    // make the test fail for another reason.
    QVERIFY(QFile::remove(SavedQueries::QueryFile(f.dir.path(), QStringLiteral("Temas"))));
    QVERIFY_THROWS_EXCEPTION(DbError, f.run(QStringLiteral("303")));
    // The table must be gone as well as the rows, so creating it belongs to the same transaction
    // as the loading. If the table stayed behind, a later run could take it for a finished step.
    QVERIFY(!f.ddl->ExisteTabela(QStringLiteral("ConsultasSQL")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Codigo = 174")), 0);
}

void TestStepsAfterLogin3x::step304TopLevelRuleRunsLast()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("304"));
    // A CodPai of -9999 marks a centre without a parent. Centre 1 is the root of the chain 1, 1.1,
    // 1.1.1, and centre 4 stands alone, being both a root and a leaf.
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (Codigo, CodUsu, CodPai) VALUES (1, '1', -9999)"));
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (Codigo, CodUsu, CodPai) VALUES (2, '1.1', 1)"));
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (Codigo, CodUsu, CodPai) VALUES (3, '1.1.1', 2)"));
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (Codigo, CodUsu, CodPai) VALUES (4, '2', -9999)"));
    f.run(QStringLiteral("304"));
    const QString sql = QStringLiteral("SELECT Entradas, Saidas FROM CentroDeCusto ORDER BY Codigo");
    // Centre 1 is a root and takes income, 2 lies in between and takes neither, 3 is a leaf and
    // takes expenses. Centre 4 fits both the leaf rule and the root rule and ends as S|N, which
    // holds only if the root rule is applied after the other.
    const QStringList expected{QStringLiteral("S|N"), QStringLiteral("N|N"), QStringLiteral("N|S"), QStringLiteral("S|N")};
    QCOMPARE(f.rows(sql), expected);
    // The leaf was given 'N' for income, so an 'S' that survives the second run shows that set
    // values are not worked out again.
    f.exec(QStringLiteral("UPDATE CentroDeCusto SET Entradas = 'S' WHERE Codigo = 3"));
    f.run(QStringLiteral("304"));
    QCOMPARE(f.rows(QStringLiteral("SELECT Entradas FROM CentroDeCusto WHERE Codigo = 3")), QStringList(QStringLiteral("S")));
}

void TestStepsAfterLogin3x::step307FillsPupilKindsLeadersAndNotes()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("307"));
    for (int code : {1, 2, 3, 4})
        addPerson(f, code, QStringLiteral("Pessoa %1").arg(code), QStringLiteral("F"));
    f.exec(QStringLiteral("INSERT INTO Funcoes (Codigo, Nome) VALUES (500, 'Professor(a)')"));
    f.exec(QStringLiteral("INSERT INTO Funcoes (Codigo, Nome) VALUES (501, 'Líder de turma')"));
    // Persons 1, 2 and 3 belong to team 2 as teacher, class leader and member without a function.
    // Person 4 is left out on purpose and appears only in the attendance below.
    f.exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (2, 1, 500)"));
    f.exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (2, 2, 501)"));
    f.exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (2, 3, NULL)"));
    for (int code : {1, 2, 3, 4})
        f.exec(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente) VALUES (2, :d, :p, 'S')"),
               {{QStringLiteral("d"), QDate(2011, 5, 1)}, {QStringLiteral("p"), code}});
    // The lesson has the same team and date as the attendance rows. That match lets the step find
    // lesson 1 for the two leaders.
    f.exec(QStringLiteral("INSERT INTO AulasEReunioes (Codigo, CodEquipe, Data) VALUES (1, 2, :d)"),
           {{QStringLiteral("d"), QDate(2011, 5, 1)}});
    f.exec(QStringLiteral("UPDATE Participantes SET Anotacoes = 'Pediu visita' WHERE Codigo = 1"));
    // A note of blanks only must count as empty: the step may create no row for person 2 in
    // Anotacoes.
    f.exec(QStringLiteral("UPDATE Participantes SET Anotacoes = '   ' WHERE Codigo = 2"));
    // The codes 7 and 8 run against the numbers '2' and '1', so the expected values show that
    // Sigla is built from CodUsu and not from Codigo.
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (Codigo, CodUsu, CodPai) VALUES (7, '2', -9999)"));
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (Codigo, CodUsu, CodPai) VALUES (8, '1', -9999)"));
    f.run(QStringLiteral("307"));
    // In the order of the persons: the teacher gives P, the class leader L, the member without a
    // function M, and the person who attended without belonging to the team V.
    QCOMPARE(f.rows(QStringLiteral("SELECT TipoAluno FROM PresencaClasse ORDER BY CodParticipante")),
             QStringList({QStringLiteral("P"), QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("V")}));
    // Only the two members with a function become leaders of the lesson; the NULL function of
    // person 3 must not produce a row.
    QCOMPARE(f.rows(QStringLiteral("SELECT CodAulaReuniao, CodParticipante, CodFuncao FROM LiderancaAulasEReunioes "
                                   "ORDER BY CodParticipante")),
             QStringList({QStringLiteral("1|1|500"), QStringLiteral("1|2|501")}));
    QCOMPARE(f.rows(QStringLiteral("SELECT CodParticipante, UserName, Anotacoes FROM Anotacoes")),
             QStringList(QStringLiteral("1|admin|Pediu visita")));
    QCOMPARE(f.rows(QStringLiteral("SELECT Codigo, Sigla, CodUsuContabil FROM CentroDeCusto ORDER BY Codigo")),
             QStringList({QStringLiteral("7|CC 2|2"), QStringLiteral("8|CC 1|1")}));
    QCOMPARE(f.rows(QStringLiteral("SELECT Nome FROM FormasPagto WHERE Codigo = 5")), QStringList(QStringLiteral("Internet Banking")));
    QVERIFY(!f.shared->ReadString(QStringLiteral("Orvix"), QStringLiteral("EmailSuporte"), QString()).isEmpty());
    // The change comes before the snapshot, so the comparison covers two things at once: nothing
    // is added twice, and 'SEDE' is not turned back into 'CC 1'.
    f.exec(QStringLiteral("UPDATE CentroDeCusto SET Sigla = 'SEDE' WHERE Codigo = 8"));
    const QStringList before = f.snapshot();
    f.run(QStringLiteral("307"));
    QCOMPARE(f.snapshot(), before);
    QCOMPARE(f.scalar(QStringLiteral("SELECT Sigla FROM CentroDeCusto WHERE Codigo = 8")).toString(), QStringLiteral("SEDE"));
}

void TestStepsAfterLogin3x::step3012_data()
{
    // An entry in cpfs holds the kind of person, a colon and the number. The column stored gives
    // the numbers after the step, and listed the lines expected in the message.
    QTest::addColumn<QStringList>("cpfs");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all valid") << QStringList({"F:52998224725", "J:11222333000181"})
                               << QStringList({"529.982.247-25", "11.222.333/0001-81"}) << QStringList();
    // The first number has a wrong last check digit, 4 where 5 is right, and the second is an
    // empty mask. Both stay as they are and are listed, while the valid third one is still
    // formatted.
    QTest::newRow("invalid ones listed") << QStringList({"F:529.982.247-24", "J:  .   .   /    -  ", "F:39053344705"})
                                         << QStringList({"529.982.247-24", "  .   .   /    -  ", "390.533.447-05"})
                                         << QStringList({"Nome: Pessoa 1 CPF: 529.982.247-24",
                                                         "Nome: Pessoa 2 CNPJ:   .   .   /    -  "});
}

void TestStepsAfterLogin3x::step3012()
{
    QFETCH(QStringList, cpfs);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("3012"));
    for (int i = 0; i < cpfs.size(); ++i)
        f.exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CPF) VALUES (:c, :n, :t, :cpf)"),
               {{QStringLiteral("c"), i + 1}, {QStringLiteral("n"), QStringLiteral("Pessoa %1").arg(i + 1)},
                {QStringLiteral("t"), cpfs.at(i).left(1)}, {QStringLiteral("cpf"), cpfs.at(i).mid(2)}});
    // A known text on the clipboard makes it possible to tell that a run without invalid numbers
    // has not written to it.
    f.clipboard.SetText(QStringLiteral("antes"));
    f.run(QStringLiteral("3012"));
    QCOMPARE(f.rows(QStringLiteral("SELECT CPF FROM Participantes ORDER BY Codigo")), stored);
    if (listed.isEmpty()) {
        QCOMPARE(f.messages.texts(), QStringList());
        QCOMPARE(f.clipboard.Text(), QStringLiteral("antes"));
        return;
    }
    QCOMPARE(f.messages.texts().size(), 1);
    const QStringList lines = f.messages.lastText().split(QStringLiteral("\r\n"));
    // The list starts at index 19, after the introduction and the heading at index 17. A line
    // added to or taken from the introduction shifts both indexes.
    QCOMPARE(lines.mid(19), listed);
    QCOMPARE(lines.at(17), QStringLiteral("------------ CPFs e CNPJs Inválidos ------------"));
    QCOMPARE(f.clipboard.Text(), f.messages.lastText());
}

void TestStepsAfterLogin3x::step3013NeverLowersACounter()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("3013"));
    // The row is written directly, without touching ValoresChave, so the step has to raise the
    // counter to 12 itself; a lower one would hand out a code already in use.
    f.exec(QStringLiteral("INSERT INTO TiposNumericos (Codigo, Nome) VALUES (12, 'Nº de células')"));
    // The function -9999 stands for none and must become NULL.
    f.exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (1, 1, -9999)"));
    f.run(QStringLiteral("3013"));
    const QString counter = QStringLiteral("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'TiposNumericos'");
    QCOMPARE(f.count(counter), 12);
    QCOMPARE(f.rows(QStringLiteral("SELECT CodFuncao FROM EquipesXParticipantes")), QStringList(QStringLiteral("<null>")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE TipoFuncao = 7")), 7);
    // A counter may run ahead of its table, for instance after rows were deleted. With 20 stored
    // and 12 in the table, the larger value has to win.
    f.exec(QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = 20 WHERE Tabela = 'TiposNumericos'"));
    f.run(QStringLiteral("3013"));
    QCOMPARE(f.count(counter), 20);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Funcoes WHERE TipoFuncao = 7")), 7);
}

void TestStepsAfterLogin3x::step3081RenamesResourceGroupsOnce()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runUpTo(QStringLiteral("3081"));
    const QString sql = QStringLiteral("SELECT Codigo, Nome FROM GruposRecursoTecnico WHERE Codigo IN (3, 11, 12, 25) ORDER BY Codigo");
    const QStringList expected{QStringLiteral("3|Material Didático"), QStringLiteral("11|Eletrodomésticos"),
                               QStringLiteral("12|Equipamentos de Projeção"), QStringLiteral("25|Utilidades Domésticas")};
    QCOMPARE(f.rows(sql), expected);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM GruposRecursoTecnico")), 28);
    // The steps are repeated in their order on groups that already have their final names. If one
    // of them looked for an old name and seeded it again, the count would rise above 28.
    for (const QString &id : {QStringLiteral("305"), QStringLiteral("308"), QStringLiteral("3081")})
        f.run(id);
    QCOMPARE(f.rows(sql), expected);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM GruposRecursoTecnico")), 28);
}

void TestStepsAfterLogin3x::step3010MovesInstrumentsIntoTheirOnlyGroup()
{
    AfterLoginFixture f;
    f.createStep20Schema();
    f.runBefore(QStringLiteral("3010"));
    // All three types start in group 6. Violão is the one the step recognises and moves to 14; the
    // pedal and the chair must stay where they are.
    f.exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (1, 'Violão', 6)"));
    f.exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (2, 'Pedal de Delay', 6)"));
    f.exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (3, 'Cadeira', 6)"));
    // The added group 40 is named for instrument accessories, yet the pedal may not be moved into
    // it.
    f.exec(QStringLiteral("INSERT INTO GruposRecursoTecnico (Codigo, Nome) VALUES (40, 'Acessórios de Inst. Musicais')"));
    f.run(QStringLiteral("3010"));
    QCOMPARE(f.rows(QStringLiteral("SELECT CodGrupoRecurso FROM TiposRecursoTecnico ORDER BY Codigo")),
             QStringList({QStringLiteral("14"), QStringLiteral("6"), QStringLiteral("6")}));
}

// This main creates a QCoreApplication without a GUI, so the messages and the clipboard have to be
// objects of the fixture. The moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestStepsAfterLogin3x)
#include "tst_StepsAfterLogin3x.moc"
