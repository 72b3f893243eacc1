/*
 * Exercises the data services of a logged-in module on a fixture database: key counters, names
 * checked against the catalogue, duplicate checks, permissions, the shared clock and running a
 * program. init queues the login answers, creates the module and opens a session from it, and
 * cleanup releases them in reverse order. A test adds its rows through the fixture, calls the
 * module or the session, and compares the answer with the tables and the recorded messages. Clocks
 * and the process runner are fakes held by the fixture, except in the last test, which probes a
 * real folder.
 */
#include "support/SecurityFixture.h"

#include "core/db/DbError.h"
#include "core/security/dtmSeguranca.h"
#include "core/security/TSessao.h"

#include <QDir>
#include <QTest>

// The data services every module uses on the one connection.
class TestSharedServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valorChaveIncrementsAndReads();
    void maxCodOfEmptyAndFilledTable();
    void namesAreCheckedAgainstTheCatalogue_data();
    void namesAreCheckedAgainstTheCatalogue();
    void valuesAreBoundNotSpliced();
    void duplicateChecks();
    void nomeJaExiste_data();
    void nomeJaExiste();
    void permissionByName();
    void hierarchicalPermission_data();
    void hierarchicalPermission();
    void codigoEntidadePai();
    void clockLocalFolderNeverProbes();
    void clockNetworkFolderKeepsServerOffset();
    void execAndWait();
    void serverClockReadsTheStampOfAFileItWrote();

private:
    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmSeguranca> dm;
    std::unique_ptr<TSessao> sessao;
    // Code of the user ana as addUser returned it; the permission tests grant to this user.
    int m_user = 0;
};

void TestSharedServices::init()
{
    f = std::make_unique<SecurityFixture>();
    m_user = f->addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    f->addUser(QStringLiteral("bia"), QStringLiteral("segredo2"));
    // The counter stands at 41, so the first code handed out must be 42.
    f->exec(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Tarefas', 41)"));
    // Answers are taken in the order they are queued, name and then password, and must be in place
    // before DataModuleCreate, which runs the login.
    f->messages.answerInput(QStringLiteral("ana"));
    f->messages.answerInput(QStringLiteral("segredo1"));
    dm = f->module();
    dm->DataModuleCreate();
    QVERIFY2(!dm->Abortou(), qPrintable(f->messages.texts().join(QLatin1Char('|'))));
    QCOMPARE(dm->CodigoUsuarioLogado(), m_user);
    // Opened after the login so that the session carries the logged user's code and name.
    sessao = dm->AbreSessao();
    QCOMPARE(sessao->CodigoUsuarioLogado(), m_user);
    QCOMPARE(sessao->UserNameLogado(), QStringLiteral("ana"));
    // Drops whatever the start recorded, so that a test can assert that no message was shown.
    f->messages.clear();
}

void TestSharedServices::cleanup()
{
    // The session came from the module and the module from the fixture, hence this order of
    // release.
    sessao.reset();
    dm.reset();
    f.reset();
}

void TestSharedServices::valorChaveIncrementsAndReads()
{
    QCOMPARE(sessao->RetornaValorChave(QStringLiteral("Tarefas")), 42);
    QCOMPARE(sessao->RetornaValorChave(QStringLiteral("Tarefas")), 43);
    // The table itself must hold 43, so the counter is written back and not merely kept in memory.
    QCOMPARE(f->scalar(QStringLiteral("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'Tarefas'")).toInt(), 43);
    // A table without a counter row gets 0 and nothing changes.
    QCOMPARE(sessao->RetornaValorChave(QStringLiteral("SemContador")), 0);
    QCOMPARE(f->scalar(QStringLiteral("SELECT Count(*) FROM ValoresChave")).toInt(), 1);
    // No transaction may stay open after the calls, including the one that found no counter row.
    QCOMPARE(dm->adcSeguranca().TransLevel(), 0);
}

void TestSharedServices::maxCodOfEmptyAndFilledTable()
{
    // An empty table gives 0 rather than an error.
    QCOMPARE(dm->RetornaMaxCodTabela(QStringLiteral("Equipes")), 0);
    f->addTeam(7, QStringLiteral("Coro"), 0);
    // The result is the highest code, 7, and not the row count of 1; the table name may be given
    // in another case.
    QCOMPARE(dm->RetornaMaxCodTabela(QStringLiteral("equipes")), 7);
}

void TestSharedServices::namesAreCheckedAgainstTheCatalogue_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // Each row pairs one bad name with one that exists, so both the table check and the column
    // check are put to use.
    QTest::newRow("unknown table") << QStringLiteral("NaoExiste") << QStringLiteral("Nome");
    QTest::newRow("statement as table") << QStringLiteral("Equipes; DROP TABLE Usuarios") << QStringLiteral("Nome");
    QTest::newRow("unknown column") << QStringLiteral("Equipes") << QStringLiteral("Nome] OR 1=1 --");
}

void TestSharedServices::namesAreCheckedAgainstTheCatalogue()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    // Table and column names cannot be bound as parameters, so a name the catalogue does not know
    // must raise DbError instead of reaching a statement.
    QVERIFY_THROWS_EXCEPTION(DbError, sessao->JaExisteNomeRegistroInsert(table, column, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(DbError, dm->CodigoEntidadePai(table, column, 1));
    // ana and bia are still there, so the DROP inside the table name never ran.
    QCOMPARE(f->scalar(QStringLiteral("SELECT Count(*) FROM Usuarios")).toInt(), 2);
}

void TestSharedServices::valuesAreBoundNotSpliced()
{
    f->addTeam(1, QStringLiteral("Coro"), 0);
    // Bound, the value is compared as plain text and matches no team. Spliced between quotes, the
    // condition would read Nome = 'x' OR '1'='1', hold for the Coro row and report a duplicate.
    QVERIFY(!sessao->JaExisteNomeRegistroInsert(QStringLiteral("Equipes"), QStringLiteral("Nome"),
                                            QStringLiteral("x' OR '1'='1")));
    // The counterpart: a name that really exists is found.
    QVERIFY(sessao->JaExisteNomeRegistroInsert(QStringLiteral("Equipes"), QStringLiteral("Nome"),
                                           QStringLiteral("Coro")));
}

void TestSharedServices::duplicateChecks()
{
    f->addTeam(1, QStringLiteral("Coro"), 0);
    f->addTeam(2, QStringLiteral("Louvor"), 0);
    const QString t = QStringLiteral("Equipes");
    const QString n = QStringLiteral("Nome");
    const QString k = QStringLiteral("Codigo");
    // Saving a record unchanged is no duplicate; taking another's name is.
    QVERIFY(!sessao->JaExisteNomeRegistroUpdate(t, n, 1, QStringLiteral("Coro"), k));
    // Record 1 asks for the name of record 2. The search leaves out the row whose Codigo is 1 and
    // therefore still finds the other.
    QVERIFY(sessao->JaExisteNomeRegistroUpdate(t, n, 1, QStringLiteral("Louvor"), k));
    QVERIFY(!sessao->JaExisteNomeRegistroInsert(t, n, QStringLiteral("Teatro")));
}

void TestSharedServices::nomeJaExiste_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("duplicate");
    using S = TSessao::DsState;
    // The same value and key count as a duplicate in the last row, under Edit, so the false here
    // can come from the state alone.
    QTest::newRow("browse never queries") << int(S::Browse) << QStringLiteral("Coro") << 2 << false;
    // A new record has no key of its own yet and passes 0.
    QTest::newRow("insert of a taken name") << int(S::Insert) << QStringLiteral("Coro") << 0 << true;
    QTest::newRow("insert of a new name") << int(S::Insert) << QStringLiteral("Teatro") << 0 << false;
    QTest::newRow("edit keeping its own name") << int(S::Edit) << QStringLiteral("Coro") << 1 << false;
    QTest::newRow("edit taking another's") << int(S::Edit) << QStringLiteral("Coro") << 2 << true;
}

void TestSharedServices::nomeJaExiste()
{
    QFETCH(int, state);
    QFETCH(QString, value);
    QFETCH(int, key);
    QFETCH(bool, duplicate);
    f->addTeam(1, QStringLiteral("Coro"), 0);
    f->addTeam(2, QStringLiteral("Louvor"), 0);
    // A counter instead of a flag, so that a callback run twice would be noticed.
    int focused = 0;
    // "Nome" is passed twice: first as the column to search, later as the field label that appears
    // in the message.
    const bool found = sessao->NomeJaExiste(TSessao::DsState(state), QStringLiteral("Equipes"),
                                        QStringLiteral("Nome"), QStringLiteral("Codigo"), value, key,
                                        QStringLiteral("Nome"), [&focused] { ++focused; });
    QCOMPARE(found, duplicate);
    QCOMPARE(focused, duplicate ? 1 : 0);
    if (duplicate) {
        QCOMPARE(f->messages.lastText(),
                 QString::fromUtf8("O campo \"Nome\" já possui o valor \"Coro\" em outro registro e não "
                                   "pode se repetir! Modifique este campo e salve novamente."));
    } else {
        QVERIFY(f->messages.entries().isEmpty());
    }
}

void TestSharedServices::permissionByName()
{
    f->addPermission(10, QStringLiteral("Pessoas - Consultar"));
    f->addPermission(11, QStringLiteral("Pessoas - Excluir"));
    f->grant(m_user, 10);
    // The rows were added after the session was opened, so the permissions are read again before
    // asking.
    sessao->Permissoes().Recarrega();
    // Asked in lower case, the process name must still match.
    QVERIFY(sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("pessoas - consultar")));
    QVERIFY(f->messages.entries().isEmpty());
    // This call shows the refusal itself; a granted process, as above, shows nothing.
    QVERIFY(!sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Excluir")));
    QCOMPARE(f->messages.lastText(),
             QString::fromUtf8("Você não tem permissão para acessar esta funcionalidade (\"Pessoas - "
                               "Excluir\")! Caso necessite deste acesso, entre em contato com o "
                               "administrador da segurança do QUORVELLE."));
    // A membership that was retired no longer grants anything.
    f->exec(QStringLiteral("UPDATE GruposXUsuarios SET DataExtincao = '2026-01-02 00:00:00'"));
    sessao->Permissoes().Recarrega();
    QVERIFY(!sessao->Permissoes().PodeAcessarProcesso(QStringLiteral("Pessoas - Consultar")));
}

void TestSharedServices::hierarchicalPermission_data()
{
    QTest::addColumn<int>("grantedAt");
    QTest::addColumn<int>("askedAt");
    QTest::addColumn<bool>("allowed");
    // 1 church (root) > 2 ministry > 3 class; 4 sibling of 2; 5 supplier group;
    // 6 and 7 point at each other.
    QTest::newRow("root reaches a grandchild") << 1 << 3 << true;
    // The check climbs from the team asked about towards the root and looks for the team of the
    // grant: 4 leads to 1, where the grant is. For the grandchild above the way is 3, 2, 1.
    QTest::newRow("root reaches a sibling") << 1 << 4 << true;
    QTest::newRow("own team") << 2 << 2 << true;
    // Asked at 1, the walk starts at the root and goes up from there, so it never meets team 2.
    QTest::newRow("no reach to the parent") << 2 << 1 << false;
    QTest::newRow("no reach to a sibling") << 2 << 4 << false;
    // Team 5 has -9997 as its parent, which is no team, so the walk ends without reaching 1.
    QTest::newRow("supplier group ends the walk") << 1 << 5 << false;
    // From 6 the parents run 7, 6, 7 and so on; the walk must notice this and answer no instead of
    // looping.
    QTest::newRow("a cycle ends the walk") << 1 << 6 << false;
    QTest::newRow("unknown team") << 1 << 99 << false;
}

void TestSharedServices::hierarchicalPermission()
{
    QFETCH(int, grantedAt);
    QFETCH(int, askedAt);
    QFETCH(bool, allowed);
    f->addTeam(1, QStringLiteral("Igreja"), 0);
    f->addTeam(2, QStringLiteral("Ministério"), 1);
    f->addTeam(3, QStringLiteral("Classe"), 2);
    f->addTeam(4, QStringLiteral("Outro"), 1);
    f->addTeam(5, QStringLiteral("Fornecedores"), -9997);
    f->addTeam(6, QStringLiteral("A"), 7);
    f->addTeam(7, QStringLiteral("B"), 6);
    f->addPermission(20, QStringLiteral("Equipes - Alterar"), QStringLiteral("E"));
    // The same permission is granted at one team per row, which makes the asked team the thing
    // that decides.
    f->grant(m_user, 20, grantedAt);
    sessao->Permissoes().Recarrega();
    // The silent variant goes first, so that the empty message list can be checked before the
    // second variant, which must give the same answer, shows its refusal.
    QCOMPARE(sessao->Permissoes().PodeAcessarProcessoHierarquicoSemMensagem(QStringLiteral("Equipes - Alterar"), askedAt), allowed);
    QVERIFY(f->messages.entries().isEmpty());
    QCOMPARE(sessao->Permissoes().PodeAcessarProcessoHierarquico(QStringLiteral("Equipes - Alterar"), askedAt), allowed);
    if (!allowed) {
        QCOMPARE(f->messages.lastText(),
                 QString::fromUtf8("Você não tem permissão para acessar esta funcionalidade (Equipes - "
                                   "Alterar) a partir da equipe atual. Caso necessite deste acesso, "
                                   "entre em contato com o administrador da segurança do QUORVELLE."));
    }
}

void TestSharedServices::codigoEntidadePai()
{
    f->addTeam(1, QStringLiteral("Igreja"), 0);
    f->addTeam(2, QStringLiteral("Coro"), 1);
    QCOMPARE(dm->CodigoEntidadePai(QStringLiteral("Equipes"), QStringLiteral("CodEquipePai"), 2), 1);
    // A root team exists and has 0 stored as its parent, so 0 comes back.
    QCOMPARE(dm->CodigoEntidadePai(QStringLiteral("Equipes"), QStringLiteral("CodEquipePai"), 1), 0);
    // There is no team 3; -10000 tells a missing row apart from the 0 of a root.
    QCOMPARE(dm->CodigoEntidadePai(QStringLiteral("Equipes"), QStringLiteral("CodEquipePai"), 3), -10000);
}

void TestSharedServices::clockLocalFolderNeverProbes()
{
    // The login already took the time once; a local folder is never probed.
    QCOMPARE(dm->DataHoraSistema(), f->clock.Now());
    QCOMPARE(f->serverClock.probes, 0);
}

void TestSharedServices::clockNetworkFolderKeepsServerOffset()
{
    // Needs a fixture of its own: the server clock must be set up before the login, and the module
    // from init has already logged in.
    SecurityFixture g;
    g.addUser(QStringLiteral("ana"), QStringLiteral("segredo1"));
    g.serverClock.network = true;
    // The server runs 95 seconds ahead of the station.
    g.serverClock.serverNow = g.clock.Now().addSecs(95);
    g.messages.answerInput(QStringLiteral("ana"));
    g.messages.answerInput(QStringLiteral("segredo1"));
    auto other = g.module();
    other->DataModuleCreate();
    QVERIFY(!other->Abortou());
    // The station's clock moves on an hour while serverNow stays put. The expected time is the new
    // station time plus 95 seconds, so it is the offset that is kept; a new probe would return the
    // old server time.
    g.clock.set(g.clock.Now().addSecs(3600));
    QCOMPARE(other->DataHoraSistema(), g.clock.Now().addSecs(95));
    QCOMPARE(g.serverClock.probes, 1);
}

void TestSharedServices::execAndWait()
{
    const QString program = f->folder() + QStringLiteral("Locsetter");
    // The program file does not exist yet, so the call fails before anything reaches the process
    // runner.
    QVERIFY(!dm->ExecAndWait(program, QString()));
    QVERIFY(f->processes.calls.isEmpty());
    QFile file(program);
    // An empty file is enough, because the runner is a fake that just records the call.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(dm->ExecAndWait(program, QStringLiteral("-a \"b c\"")));
    QCOMPARE(f->processes.calls.size(), 1);
    // The quoted part stays together: -a "b c" becomes two arguments, not three.
    QCOMPARE(f->processes.calls.first().arguments, (QStringList{QStringLiteral("-a"), QStringLiteral("b c")}));
    f->processes.exitCode = -1;
    // The program exists now, so this failure comes from the exit code of -1.
    QVERIFY(!dm->ExecAndWait(program, QString()));
}

void TestSharedServices::serverClockReadsTheStampOfAFileItWrote()
{
    // The real clock class this time, working on the fixture's folder.
    const FileServerClock clock;
    QVERIFY(!clock.IsNetworkFolder(f->folder()));
    // Two seconds of slack on either side allow for file stamps that are coarser than the system
    // clock.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QDateTime server = clock.ServerNow(f->folder());
    QVERIFY(server.isValid());
    QVERIFY(server >= before && server <= QDateTime::currentDateTime().addSecs(2));
    // The probe leaves nothing behind.
    QVERIFY(QDir(f->folder()).entryList({QStringLiteral("QuorvelleHora*")}).isEmpty());
    // No file can be written into a folder that does not exist, so the answer is an invalid date
    // instead of the local time.
    QVERIFY(!clock.ServerNow(f->folder() + QStringLiteral("naoexiste/")).isValid());
}

QTEST_GUILESS_MAIN(TestSharedServices)
#include "tst_SharedServices.moc"
