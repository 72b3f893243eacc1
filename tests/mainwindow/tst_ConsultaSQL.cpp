/*
 * Checks the saved-query module at three levels: the data module TdmConsultaSQL, the helper that
 * writes parameter values into a statement, and the window. Each test builds its own Fixture, a
 * complete database with a session that starts with no permission granted. A statement passes two
 * barriers: a check of its words, which answers with a specific message, and then the database
 * itself, whose errors arrive under "Consulta inválida!". Answers to prompts are queued on the
 * message service before the call that asks for them, in the order in which they are asked.
 */
#include "ReferenceTables.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/schema/SchemaReference.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/savedsql/ComandoComValores.h"
#include "mainwindow/savedsql/dtmConsultaSQL.h"
#include "mainwindow/savedsql/formConsultaSQL.h"
#include "core/frames/formMostraMemo.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

const QString kTestemunho = QStringLiteral("Pessoas - Visualizar testemunho");
const QString kNecOracao = QStringLiteral("Pessoas - Visualizar necessidades de oração");
const QString kFinanceiro = QStringLiteral("Financeiro - Acessar módulo para consulta");

// A database with every table of the schema, a few people and one saved query.
struct Fixture
{
    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(path);
        db.Open(path);
        QStringList tables;
        // All the tables are created, so a query on Usuarios or Movimento that fails does so
        // because of its access rules and not because the table is absent. The distributed queries
        // need them too.
        for (const ReferenceTable &table : SchemaReference::Tables())
            tables << QString::fromUtf8(table.name);
        ReferenceTables::Create(db, tables);
        // Gives Codigo 1 to 3 the names "Pessoa 1" to "Pessoa 3". The row counts expected further
        // down rest on these three, and DataNasc and Sugestoes stay null.
        for (int i = 1; i <= 3; ++i)
            db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Anotacoes, Testemunho) "
                                      "VALUES (:c, :n, 'segredo', 'testemunho')"),
                       {{"c", i}, {"n", QStringLiteral("Pessoa %1").arg(i)}});
        db.Execute(QStringLiteral("INSERT INTO ConsultasSQL (Nome, TextoSQL) VALUES ('Pessoas', "
                                  "'SELECT Nome FROM Participantes')"));
        auto set = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, false);
        // The raw pointer is taken before the set moves into the session, which owns it from then
        // on. Tests use it to grant permissions later, so it is valid only while sessao lives.
        permissoes = set.get();
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, "admin", "Maria"}, std::move(set));
        dm = std::make_unique<TdmConsultaSQL>(*sessao, messages);
    }

    // The order of these members matters, because they are destroyed from last to first: the data
    // module goes before the session it refers to, the session before the connection, and the
    // connection before the folder that holds the database file.
    QTemporaryDir dir;
    ScriptedMessageService messages;
    JetConnection db;
    TPermissoesFixas *permissoes = nullptr;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<TdmConsultaSQL> dm;
};

// Keeps the order of Consultas(), so comparing against it also checks that the list is sorted by
// name: "Datas", saved after "Aniversários" and "Pessoas", is expected between them.
QStringList nomes(const TdmConsultaSQL &dm)
{
    QStringList names;
    for (const auto &consulta : dm.Consultas())
        names << consulta.nome;
    return names;
}

} // namespace

class tst_ConsultaSQL : public QObject
{
    Q_OBJECT

private slots:
    void recusas_data();
    void recusas();
    void consultaBoaEPermissoes_data();
    void consultaBoaEPermissoes();
    void recusadaMantemResultadoAnterior();
    void resultadoGrandeECortado();
    void consultaLongaCancelada();
    void consultasDistribuidasRodam();
    void salvarIncluirAlterarRenomear();
    void excluirAUltima();
    void salvaSQLDaLista();
    void comandoComValores_data();
    void comandoComValores();
    void janelaExecutaEMostra();
    void gradeOrdenaEMostraMemo();
};

// Refused before the database sees them, with the system's words.
void tst_ConsultaSQL::recusas_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    // The command is quoted with an initial capital however it was typed: both "DROP" and "update"
    // are reported in the form "Drop" and "Update".
    const QString command = QStringLiteral("Você não pode utilizar nenhuma instrução contendo o comando \"%1\"! Você só "
                                           "pode executar instruções de seleção de registros!");
    // The line break ends the comment, so DROP is a real command here. A check that dropped
    // everything after the two dashes would miss it.
    QTest::newRow("comando depois de um comentário") << "SELECT 1 -- nada\nDROP TABLE Participantes" << command.arg("Drop");
    QTest::newRow("update") << "update Participantes set Nome = 'x'" << command.arg("Update");
    QTest::newRow("segunda instrução") << "SELECT Nome FROM Participantes; DELETE FROM Participantes" << command.arg("Delete");
    QTest::newRow("attach") << "ATTACH DATABASE '/tmp/outro.db' AS o" << command.arg("Attach");
    QTest::newRow("vacuum into") << "VACUUM INTO '/tmp/copia.db'" << command.arg("Vacuum");
    QTest::newRow("pragma") << "PRAGMA journal_mode" << command.arg("Pragma");
    QTest::newRow("anotações") << "SELECT Nome, Anotacoes FROM Participantes"
                               << "Você não pode utilizar nenhuma instrução contendo o campo \"Anotacoes\"!";
    QTest::newRow("testemunho") << "SELECT Testemunho FROM Participantes"
                                << "Você não pode acessar o campo \"Testemunho\"!! Caso necessite, requisite esta "
                                   "permissão ao administrador do sistema.";
    // The field is typed in lower case and must still be recognised; the message names it in the
    // user's words instead of by its column name.
    QTest::newRow("necessidades") << "SELECT necoracao FROM Participantes"
                                  << "Você não pode acessar o campo \"Necessidades de Oração\"! Caso necessite, "
                                     "requisite esta permissão ao administrador do sistema.";
    const QString finance = QStringLiteral("Você não pode acessar informações do módulo financeiro! Caso necessite, "
                                           "requisite esta permissão ao administrador do sistema.");
    // The table stands on a line of its own, so the check has to work on words and not look for
    // the text "FROM Movimento" with a single space.
    QTest::newRow("movimento numa linha") << "SELECT *\nFROM\nMovimento" << finance;
    QTest::newRow("plano de contas") << "SELECT Count(*) FROM PlanoDeContas" << finance;
}

void tst_ConsultaSQL::recusas()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY(!f.dm->Executa(sql));
    // Comparing the complete list, not just the last text, also proves that a refusal gives
    // exactly one message.
    QCOMPARE(f.messages.texts(), QStringList{message});
}

// What the text does not name, the read-only connection's authorizer holds.
void tst_ConsultaSQL::consultaBoaEPermissoes_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("granted");
    QTest::addColumn<bool>("runs");

    QTest::newRow("seleção simples") << "SELECT Nome FROM Participantes ORDER BY Nome" << QStringList() << true;
    QTest::newRow("senha dos usuários") << "SELECT UserName, Senha FROM Usuarios" << QStringList{kFinanceiro} << false;
    QTest::newRow("servidor de e-mail") << "SELECT SMTP FROM Usuarios" << QStringList() << false;
    // Both grantable fields are granted and the query still fails, because the asterisk also reads
    // Anotacoes, which these permissions do not open. The text names no protected field, so the
    // word check has nothing to find.
    QTest::newRow("asterisco lê as anotações") << "SELECT * FROM Participantes" << QStringList{kTestemunho, kNecOracao} << false;
    QTest::newRow("asterisco sem testemunho") << "SELECT p.* FROM Participantes p" << QStringList() << false;
    // Commands and fields are words of the statement, never pieces of a text or a name.
    QTest::newRow("comando dentro de um texto")
        << "SELECT Nome FROM Participantes WHERE Nome LIKE '%update%' OR Nome <> 'delete'" << QStringList() << true;
    QTest::newRow("palavra dentro de um nome") << "SELECT Nome AS DataCreated FROM Participantes" << QStringList() << true;
    QTest::newRow("campo dentro de um comentário")
        << "SELECT Nome FROM Participantes /* sem Anotacoes nem Testemunho */" << QStringList() << true;
    QTest::newRow("testemunho permitido") << "SELECT Nome, Testemunho FROM Participantes" << QStringList{kTestemunho} << true;
    // Movimento is empty, yet Count(*) returns one row holding 0, which satisfies the test's
    // demand for at least one record.
    QTest::newRow("financeiro permitido") << "SELECT Count(*) FROM Movimento" << QStringList{kFinanceiro} << true;
    // Neither statement holds a forbidden command, so what is refused here is the second statement
    // as such.
    QTest::newRow("duas instruções") << "SELECT 1; SELECT 2" << QStringList() << false;
    QTest::newRow("sintaxe") << "SELEC Nome FROM Participantes" << QStringList() << false;
}

void tst_ConsultaSQL::consultaBoaEPermissoes()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, granted);
    QFETCH(bool, runs);
    Fixture f;
    for (const QString &p : granted)
        f.permissoes->Concede(p);
    QCOMPARE(f.dm->Executa(sql), runs);
    if (runs) {
        QVERIFY(f.messages.texts().isEmpty());
        QVERIFY(f.dm->Resultado().RecordCount() > 0);
    } else {
        QCOMPARE(f.messages.texts().size(), 1);
        // The opening words tell the two barriers apart: a refusal by the word check would show
        // one of the messages listed in recusas_data() instead.
        QVERIFY2(f.messages.lastText().startsWith(QStringLiteral("Consulta inválida!\n")), qPrintable(f.messages.lastText()));
    }
    QCOMPARE(f.db.Scalar("SELECT Count(*) FROM Participantes").toInt(), 3);
}

void tst_ConsultaSQL::recusadaMantemResultadoAnterior()
{
    Fixture f;
    QVERIFY(f.dm->Executa("SELECT Nome FROM Participantes ORDER BY Nome"));
    QCOMPARE(f.dm->TextoDoStatus(), QStringLiteral("3 registro(s) encontrado(s)."));
    // The two failures take different routes. DELETE is stopped by its command word, while the
    // SELECT on a table that does not exist reaches the database and fails there. Neither may
    // clear the three rows already shown.
    QVERIFY(!f.dm->Executa("DELETE FROM Participantes"));
    QVERIFY(!f.dm->Executa("SELECT Nome FROM Nada"));
    QCOMPARE(f.dm->Resultado().RecordCount(), 3);
    QCOMPARE(f.dm->Resultado().value(0, 0).toString(), QStringLiteral("Pessoa 1"));
}

void tst_ConsultaSQL::resultadoGrandeECortado()
{
    Fixture f;
    // Fifty rows above the limit make the cut certain. The recursive query counts from 1 to n
    // without reading a table, so no data has to be stored first.
    const int n = TdmConsultaSQL::kLimiteDeRegistros + 50;
    QVERIFY(f.dm->Executa(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                                         "SELECT x FROM n").arg(n)));
    QVERIFY(f.dm->ResultadoCortado());
    // The count is that of the rows kept, not of the rows the query could give: 100050 are
    // available and 100000 are reported.
    QCOMPARE(f.dm->RegistrosNoResultado(), TdmConsultaSQL::kLimiteDeRegistros);
    QCOMPARE(f.dm->TextoDoStatus(),
             QStringLiteral("100000 registro(s) encontrado(s). Somente os primeiros 100.000 são mostrados."));
}

void tst_ConsultaSQL::consultaLongaCancelada()
{
    Fixture f;
    // The recursion has no stopping condition, so Count(*) never gets to deliver its row and only
    // an interruption can end the query.
    const QString sql = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                                       "SELECT Count(*) FROM n");
    // Shows that the text passes the word check, so the error caught below comes from running the
    // statement and not from a refusal.
    QVERIFY(f.dm->Recusa(sql).isEmpty());
    QString error;
    // The exception must be caught inside the thread, since one that leaves a std::thread function
    // ends the whole program. The worker writes error and the test reads it only after join(), so
    // no lock is needed.
    std::thread worker([&] {
        try {
            f.dm->ConsultaSomenteLeitura(sql);
        } catch (const DbError &e) {
            error = e.message();
        }
    });
    // Gives the worker time to get into the query before it is interrupted.
    QTest::qWait(200);
    f.dm->Interrompe();
    worker.join();
    QVERIFY(!error.isEmpty());
    QVERIFY(f.dm->FoiInterrompida());
}

// Every query the program folder ships runs for a user who may see everything
// but the protected fields.
void tst_ConsultaSQL::consultasDistribuidasRodam()
{
    Fixture f;
    for (const QString &p : {kTestemunho, kNecOracao, kFinanceiro})
        f.permissoes->Concede(p);
    // Without the environment variable the path points nowhere and the loop finds no file. The
    // count at the end turns that into a failure instead of a test that passes with nothing
    // checked.
    const QString folder = qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + QStringLiteral("/programfolder/Arquivos/SQL");
    QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files);
    int count = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sql = QString::fromUtf8(file.readAll());
        // Clears the messages of the previous query, so that a failure is reported with the text
        // that belongs to this file.
        f.messages.clear();
        QVERIFY2(f.dm->Executa(sql), qPrintable(it.fileName() + ": " + f.messages.lastText()));
        ++count;
    }
    QVERIFY(count > 50);
}

void tst_ConsultaSQL::salvarIncluirAlterarRenomear()
{
    Fixture f;
    // An empty name keeps the edit open.
    f.dm->Novo();
    // Blanks alone count as no name. The edit stays open after the refusal, which is why the next
    // Salva() works without another Novo().
    f.messages.answerInput("  ");
    QVERIFY(!f.dm->Salva("SELECT 1"));
    QVERIFY(f.dm->EmEdicao());
    QCOMPARE(f.messages.lastText(), QStringLiteral("A consulta precisa ter um nome para ser salva!"));
    f.messages.answerInput("Aniversários");
    QVERIFY(f.dm->Salva("SELECT DataNasc FROM Participantes"));
    QCOMPARE(f.dm->Atual()->nome, QStringLiteral("Aniversários"));
    QCOMPARE(nomes(*f.dm), QStringList({"Aniversários", "Pessoas"}));

    // Renaming while changing stores a new query and keeps the old one.
    f.dm->Altera();
    // The query just saved is the current one, so Altera() opens "Aniversários". Giving another
    // name must leave that record with its old text, which the check on first() confirms.
    f.messages.answerInput("Datas");
    QVERIFY(f.dm->Salva("SELECT Nome, DataNasc FROM Participantes"));
    QCOMPARE(nomes(*f.dm), QStringList({"Aniversários", "Datas", "Pessoas"}));
    QCOMPARE(f.dm->Atual()->nome, QStringLiteral("Datas"));
    QCOMPARE(f.dm->Consultas().first().textoSQL, QStringLiteral("SELECT DataNasc FROM Participantes"));

    // The same name asks before overwriting; No leaves the edit open.
    f.dm->Altera();
    f.messages.answerInput("Datas");
    // Salva() asks for the name first and for the confirmation second. Each attempt uses up both
    // answers, so they are queued again before the second one.
    f.messages.answerDialog(MessageService::mrNo);
    QVERIFY(!f.dm->Salva("SELECT 2"));
    QVERIFY(f.dm->EmEdicao());
    f.messages.answerInput("Datas");
    f.messages.answerDialog(MessageService::mrYes);
    QVERIFY(f.dm->Salva("SELECT 3"));
    QCOMPARE(f.dm->Atual()->textoSQL, QStringLiteral("SELECT 3"));
    // Overwriting replaces the text of "Datas" in place; a fourth entry would mean that it was
    // inserted again.
    QCOMPARE(f.dm->Consultas().size(), 3);
}

void tst_ConsultaSQL::excluirAUltima()
{
    Fixture f;
    // The only saved query is already current when the data module is created. Once it is deleted
    // there is no current query, so changing is closed while adding stays possible.
    QVERIFY(f.dm->PodeAlterarOuExcluir());
    f.messages.answerDialog(MessageService::mrYes);
    QVERIFY(f.dm->Exclui());
    QVERIFY(f.dm->Consultas().isEmpty());
    QVERIFY(!f.dm->Atual());
    QVERIFY(!f.dm->PodeAlterarOuExcluir());
    QVERIFY(f.dm->PodeIncluir());
}

void tst_ConsultaSQL::salvaSQLDaLista()
{
    Fixture f;
    f.messages.answerInput("Pessoas");
    // Unlike Salva() during a change, this route does not offer to overwrite: a name already in
    // use is refused with a message, and "Pessoas" keeps its text.
    f.dm->SalvaSQLDaLista("SELECT Nome FROM Participantes WHERE False");
    QCOMPARE(f.messages.lastText(), QStringLiteral("Já existe uma consulta com este nome!"));
    // An apostrophe in the name and a doubled one in the text must both be stored unchanged, which
    // fails if either is pasted into the INSERT without quoting.
    f.messages.answerInput("Lista de O'Brien");
    f.dm->SalvaSQLDaLista("SELECT Nome FROM Participantes WHERE Nome = 'O''Brien'");
    QCOMPARE(nomes(*f.dm), QStringList({"Lista de O'Brien", "Pessoas"}));
    QCOMPARE(f.dm->Consultas().first().textoSQL, QStringLiteral("SELECT Nome FROM Participantes WHERE Nome = 'O''Brien'"));
}

// The home list's statement is saved with its values written in: the saved
// text gives the rows the statement gave with its parameters.
void tst_ConsultaSQL::comandoComValores_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linhas");
    const QString base = QStringLiteral("SELECT Nome FROM Participantes WHERE ");
    QTest::newRow("texto com apóstrofo")
        << base + "Nome = :nome OR Nome = :outro" << QVariantMap{{"nome", "Pessoa 1"}, {"outro", "O'Brien"}}
        << base + "Nome = 'Pessoa 1' OR Nome = 'O''Brien'" << 1;
    // Each occurrence is replaced. With c = 2 the condition becomes Codigo = 2 OR Codigo = 3,
    // hence two rows.
    QTest::newRow("o mesmo parâmetro duas vezes")
        << base + "Codigo = :c OR Codigo = :c + 1" << QVariantMap{{"c", 2}} << base + "Codigo = 2 OR Codigo = 2 + 1" << 2;
    // A marker inside quotes or after the two dashes is plain text and stays as it is, even though
    // a value for it is supplied. The line break ends the comment, so Codigo = 1 still filters
    // down to one row.
    QTest::newRow("nada dentro de textos e comentários")
        << base + "Nome <> ':nome' -- :nome\n AND Codigo = :c" << QVariantMap{{"nome", "x"}, {"c", 1}}
        << base + "Nome <> ':nome' -- :nome\n AND Codigo = 1" << 1;
    // The decimal separator must be a point whatever the locale. Codigo < 2.5 leaves people 1 and
    // 2, and Nz(Null, 1) turns the null into 1, so the second condition holds for both.
    QTest::newRow("número com casas e nulo")
        << base + "Codigo < :limite AND Nz(:nada, 1) = 1" << QVariantMap{{"limite", 2.5}, {"nada", QVariant()}}
        << base + "Codigo < 2.5 AND Nz(Null, 1) = 1" << 2;
    // No one in the fixture has a DataNasc, so Nz gives back the date itself and the comparison is
    // true for all three rows. Writing the literal without its time would still match here, which
    // is why the text is compared as well.
    QTest::newRow("verdadeiro e data")
        << base + ":sim AND Nz(DataNasc, :dia) = :dia"
        << QVariantMap{{"sim", true}, {"dia", QDateTime(QDate(2026, 3, 10), QTime(8, 5, 0))}}
        << base + "True AND Nz(DataNasc, #2026/03/10 08:05:00#) = #2026/03/10 08:05:00#" << 3;
}

void tst_ConsultaSQL::comandoComValores()
{
    QFETCH(QString, sql);
    QFETCH(QVariantMap, params);
    QFETCH(QString, texto);
    QFETCH(int, linhas);
    Fixture f;
    const QString escrito = ComandoComValores::Texto(sql, params);
    QCOMPARE(escrito, texto);
    QCOMPARE(f.db.Query(sql, params).RecordCount(), linhas);
    QCOMPARE(f.db.Query(escrito).RecordCount(), linhas);
}

// The window runs the statement on its worker thread and shows the rows.
void tst_ConsultaSQL::janelaExecutaEMostra()
{
    Fixture f;
    AppServices services;
    services.messages = &f.messages;
    TfrmConsultaSQL form(*f.dm, services, f.dir.path() + '/');
    // Widgets and actions are looked up by object name. Renaming one in the window makes findChild
    // return null, and the test then crashes instead of reporting a failed comparison.
    auto *memo = form.findChild<QPlainTextEdit *>("dbMmSQL");
    QCOMPARE(memo->toPlainText(), QStringLiteral("SELECT Nome FROM Participantes"));
    QVERIFY(memo->isReadOnly());
    QVERIFY(!form.findChild<QAction *>("actExporta")->isEnabled());
    // The row count is read right after trigger(), without waiting, so the action may return only
    // once the worker has finished and the rows are in the grid.
    form.findChild<QAction *>("actSQLExecuta")->trigger();
    QCOMPARE(form.findChild<QTableView *>("dbgrdResultado")->model()->rowCount(), 3);
    QCOMPARE(form.findChild<QLabel *>("stbConsultaSQL")->text(), QStringLiteral("3 registro(s) encontrado(s)."));
    QVERIFY(form.findChild<QAction *>("actExporta")->isEnabled());
    form.findChild<QAction *>("actSQLAltera")->trigger();
    QVERIFY(!memo->isReadOnly());
    f.messages.answerDialog(MessageService::mrNo);
    form.findChild<QAction *>("actSair")->trigger(); // an open change asks first
    QVERIFY(f.dm->EmEdicao());
}

// A title click sorts the result (the export follows the order shown); a
// click on a memo cell shows its text, or says that the field is empty.
void tst_ConsultaSQL::gradeOrdenaEMostraMemo()
{
    Fixture f;
    // 312 characters with a line break near the end: the comparison below fails if the grid or the
    // window shortens the memo.
    const QString longo = QStringLiteral("Mais reuniões de oração. ").repeated(12) + QStringLiteral("\nE um coral.");
    f.db.Execute("UPDATE Participantes SET Sugestoes = :s WHERE Codigo = 2", {{"s", longo}});
    AppServices services;
    services.messages = &f.messages;
    TfrmConsultaSQL form(*f.dm, services, f.dir.path() + '/');
    QStringList mostrados;
    // Takes the place of showing the dialog, which would otherwise wait for a user. The cast holds
    // because the memo window is the one dialog this test opens.
    form.SetExecutorDeDialogos([&](QDialog &dialog) {
        mostrados << dialog.windowTitle() + "|" + static_cast<TfrmMostraMemo &>(dialog).Texto();
        return int(QDialog::Accepted);
    });
    QStringList exportados;
    form.SetExportacao([&](const QAbstractItemModel &model) {
        for (int r = 0; r < model.rowCount(); ++r)
            exportados << model.data(model.index(r, 0)).toString();
    });
    auto *memo = form.findChild<QPlainTextEdit *>("dbMmSQL");
    // The editor is read-only at this point, but that only blocks typing; text set by code is
    // accepted and is what gets executed.
    memo->setPlainText("SELECT Nome, Sugestoes FROM Participantes ORDER BY Codigo");
    form.actSQLExecutaExecute();
    auto *grid = form.findChild<QTableView *>("dbgrdResultado");
    // This local function hides the nomes() helper above, which lists saved queries, and reads the
    // first column in the order the grid shows it.
    const auto nomes = [grid] {
        QStringList n;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            n << grid->model()->index(r, 0).data().toString();
        return n;
    };
    QCOMPARE(nomes(), QStringList({"Pessoa 1", "Pessoa 2", "Pessoa 3"}));
    // The rows already stand in ascending order, so one click would change nothing visible. The
    // second click reverses them, and that proves the sort.
    emit grid->horizontalHeader()->sectionClicked(0);
    emit grid->horizontalHeader()->sectionClicked(0);
    QCOMPARE(nomes(), QStringList({"Pessoa 3", "Pessoa 2", "Pessoa 1"}));
    form.actExportaExecute();
    QCOMPARE(exportados, nomes());

    emit grid->clicked(grid->model()->index(0, 1));  // Pessoa 3: no suggestion
    QCOMPARE(f.messages.lastText(), QStringLiteral("Campo vazio!"));
    // Pessoa 2 is in the middle in both orders, so row 1 is still the record that received the
    // long text.
    emit grid->clicked(grid->model()->index(1, 1));
    QCOMPARE(mostrados, QStringList{"Conteúdo do campo memo|" + longo});
    emit grid->clicked(grid->model()->index(1, 0));  // not a memo
    QCOMPARE(mostrados.size(), 1);
}

QTEST_MAIN(tst_ConsultaSQL)
#include "tst_ConsultaSQL.moc"
