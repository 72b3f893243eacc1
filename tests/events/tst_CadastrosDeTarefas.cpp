/*
 * Checks the registers of task types and projects by what a caller can observe: the value Grava or
 * Exclui returns, the last message shown, the field named by CampoRecusado and the rows left in
 * the tables. Each test builds its own TarefasFixture, seeds the rows it needs and hands the
 * fixture's session to the register. The _data functions feed the test of the same name, so a new
 * case is usually one more row there. Deletions ask for confirmation, so the answer has to be set
 * on the fixture's messages before Exclui is called.
 */
#include "support/TarefasFixture.h"

#include "core/db/StoredDate.h"
#include "events/tasks/CadastroProjetos.h"
#include "events/tasks/CadastroTiposTarefa.h"

#include <QTest>

// The registers behind the tasks: task types and projects, their save checks
// and what keeps one of them from being deleted.
class TstCadastrosDeTarefas : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order declared. A slot ending in _data is not a test of its
    // own: it fills the table for the slot with the same name, which then runs once for each row.
    void tipoAlteradoGuardaOCodigo();
    void tipoSemNomeOuGrupo_data();
    void tipoSemNomeOuGrupo();
    void exclusaoDeTipo_data();
    void exclusaoDeTipo();
    void projetoComDatasSemHora();
    void projetoRecusado_data();
    void projetoRecusado();
    void exclusaoDeProjeto_data();
    void exclusaoDeProjeto();
};

// Saving an existing type must update its row in place. Tasks and event types refer to a type by
// its code, so a save that deleted and inserted again would leave both kinds of reference pointing
// at nothing.
void TstCadastrosDeTarefas::tipoAlteradoGuardaOCodigo()
{
    TarefasFixture f;
    f.addGrupo(4, QStringLiteral("Música"));
    CadastroTiposTarefa tipos(f.sessao());
    const std::optional<int> novo = tipos.Grava(std::nullopt, QStringLiteral("  Ensaiar o coro "), 4, QStringLiteral("Duas vezes"));
    // The queries below spell out 101, so the code is pinned here first. A refused save also stops
    // the test at this point, before novo is dereferenced.
    QCOMPARE(novo, std::optional<int>(101));
    const int tipoEvento = f.addTipoEvento(QStringLiteral("Culto"));
    f.liga(tipoEvento, *novo);
    f.addTarefa(QStringLiteral("Ensaiar"), *novo, 1, 0);
    // Passing the code instead of nullopt selects the update, and the same code must come back.
    QCOMPARE(tipos.Grava(novo, QStringLiteral("Ensaiar o coro e a banda"), 4, QString()), novo);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposTarefa")), 1);
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM TiposTarefa WHERE Codigo = 101")).toString(),
             QStringLiteral("Ensaiar o coro e a banda"));
    // The inner join drops a task whose type code no longer matches a row, so a count of 1 shows
    // that the task still finds its type.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas INNER JOIN TiposTarefa ON TiposTarefa.Codigo = "
                                    "Tarefas.TipoTarefa")),
             1);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposEventoXTiposTarefa WHERE CodTipoTarefa = 101")), 1);
}

void TstCadastrosDeTarefas::tipoSemNomeOuGrupo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("campo");
    // Three blanks rather than an empty text: a name made only of blanks has to count as missing.
    QTest::newRow("nome em branco") << "   " << 4 << "O nome do tipo de tarefa não pode estar vazio!" << "Nome";
    // Zero stands for no group chosen. The name is valid here, so the group is what gets reported.
    QTest::newRow("sem grupo") << "Ensaiar" << 0 << "O nome do grupo de tarefa não pode estar vazio!" << "CodGrupo";
}

void TstCadastrosDeTarefas::tipoSemNomeOuGrupo()
{
    QFETCH(QString, nome);
    QFETCH(int, grupo);
    QFETCH(QString, mensagem);
    QFETCH(QString, campo);
    TarefasFixture f;
    CadastroTiposTarefa tipos(f.sessao());
    QVERIFY(!tipos.Grava(std::nullopt, nome, grupo, QString()));
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(tipos.CampoRecusado(), campo);
    // A refusal must come before anything is written, so the table stays empty.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposTarefa")), 0);
}

// An empty mensagem marks the case where the delete goes through. The test derives the expected
// return value and the remaining row count from it.
void TstCadastrosDeTarefas::exclusaoDeTipo_data()
{
    QTest::addColumn<bool>("listado");
    QTest::addColumn<bool>("usado");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("listado por um tipo de evento, sem tarefas")
        << true << false
        << "Você não pode excluir este tipo de tarefa porque existem tipos de evento relacionados a ele! Para excluí-lo, "
           "você deve primeiro excluí-lo de todos os tipos de evento relacionados.";
    QTest::newRow("usado por tarefas")
        << false << true
        << "Você não pode excluir este tipo de tarefa porque existem tarefas relacionadas a ele! Para excluí-lo, você "
           "deve primeiro excluir todos as tarefas relacionadas.";
    QTest::newRow("livre") << false << false << "";
}

void TstCadastrosDeTarefas::exclusaoDeTipo()
{
    QFETCH(bool, listado);
    QFETCH(bool, usado);
    QFETCH(QString, mensagem);
    TarefasFixture f;
    const int tipo = f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    if (listado)
        f.liga(f.addTipoEvento(QStringLiteral("Congresso")), tipo);
    if (usado)
        f.addTarefa(QStringLiteral("Preletores"), tipo, 1, 0);
    CadastroTiposTarefa tipos(f.sessao());
    // Yes is set for every row, including the refused ones, so a type that survives was kept by
    // the check and not by an answer of No.
    f.messages().answerDialog(MessageService::mrYes);
    QCOMPARE(tipos.Exclui(tipo), mensagem.isEmpty());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposTarefa")), mensagem.isEmpty() ? 0 : 1);
    if (!mensagem.isEmpty())
        QCOMPARE(f.messages().lastText(), mensagem);
}

// Covers a full save, the trimming of the name and the clearing of an optional date on a second
// save.
void TstCadastrosDeTarefas::projetoComDatasSemHora()
{
    TarefasFixture f;
    CadastroProjetos projetos(f.sessao());
    const std::optional<int> codigo = projetos.Grava(std::nullopt, QStringLiteral(" Reforma do templo "),
                                                     QStringLiteral("Telhado"), QDate(2027, 2, 1), QDate(2027, 6, 30));
    QVERIFY(codigo);
    // Both dates come back at midnight and the name has lost its outer blanks. Joining the three
    // fields lets one comparison cover them.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome & '|' & DataInicial & '|' & DataFinal FROM Projetos")).toString(),
             QStringLiteral("Reforma do templo|2027-02-01 00:00:00|2027-06-30 00:00:00"));
    // The end erased.
    QCOMPARE(projetos.Grava(codigo, QStringLiteral("Reforma do templo"), QStringLiteral("Telhado"), QDate(2027, 2, 1), QDate()),
             codigo);
    // A null QDate must be stored as Null; keeping the old 30/06/2027 would mean the erased end
    // was ignored.
    QVERIFY(f.db().Scalar(QStringLiteral("SELECT DataFinal FROM Projetos")).isNull());
    QCOMPARE(projetos.Lista().RecordCount(), 1);
}

void TstCadastrosDeTarefas::projetoRecusado_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("campo");
    QTest::newRow("sem data inicial") << "Missões" << QDate() << "A data inicial não pode estar vazia!" << "DataInicial";
    QTest::newRow("nome em branco") << "  " << QDate(2027, 1, 1) << "O campo nome não pode estar vazio!" << "Nome";
    // Names compare without regard to case.
    QTest::newRow("nome repetido") << "REFORMA do templo" << QDate(2027, 1, 1) << "Já existe um projeto com este nome!"
                                   << "Nome";
}

void TstCadastrosDeTarefas::projetoRecusado()
{
    QFETCH(QString, nome);
    QFETCH(QDate, inicio);
    QFETCH(QString, mensagem);
    QFETCH(QString, campo);
    TarefasFixture f;
    // This is the project the repeated name collides with. It is also why the count at the end is
    // 1 and not 0.
    f.addProjeto(QStringLiteral("Reforma do templo"));
    CadastroProjetos projetos(f.sessao());
    // The end date is null in all three rows, but it is optional, so it is never the reason for
    // the refusal.
    QVERIFY(!projetos.Grava(std::nullopt, nome, QString(), inicio, QDate()));
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(projetos.CampoRecusado(), campo);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Projetos")), 1);
}

// The referencia word selects which single row the test stores against the project; the last case
// stores none.
void TstCadastrosDeTarefas::exclusaoDeProjeto_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("centro de custo")
        << "centro" << "Você não pode excluir este projeto porque ele é um centro de custo do sistema (ativo ou não)!";
    QTest::newRow("evento") << "evento" << "Você não pode excluir este projeto porque existem eventos relacionados a ele!";
    QTest::newRow("só tarefas do projeto")
        << "tarefa" << "Você não pode excluir este projeto porque ele possui tarefas associadas!";
    // A task of an event with the project's code is no task of the project.
    QTest::newRow("tarefa de evento com o mesmo código") << "tarefaDeEvento" << "";
    QTest::newRow("livre") << "" << "";
}

void TstCadastrosDeTarefas::exclusaoDeProjeto()
{
    QFETCH(QString, referencia);
    QFETCH(QString, mensagem);
    TarefasFixture f;
    // Both task cases carry this same code in their last argument and differ only in the letter
    // before it: 'P' blocks the delete, 'E' does not. A check on the code alone would refuse both.
    const int projeto = f.addProjeto(QStringLiteral("Reforma do templo"));
    if (referencia == QLatin1String("centro"))
        f.exec(QStringLiteral("INSERT INTO CentroDeCusto (CodEntidade, Tipo, Status) VALUES (:p, 'P', 'I')"),
               {{QStringLiteral("p"), projeto}});
    else if (referencia == QLatin1String("evento"))
        f.addEvento(QStringLiteral("Mutirão"), f.addTipoEvento(QStringLiteral("Mutirão")), projeto);
    else if (referencia == QLatin1String("tarefa"))
        f.addTarefa(QStringLiteral("Orçamento"), 16, 1, 0, QStringLiteral("P"), projeto);
    else if (referencia == QLatin1String("tarefaDeEvento"))
        f.addTarefa(QStringLiteral("Orçamento"), 16, 1, 0, QStringLiteral("E"), projeto);
    CadastroProjetos projetos(f.sessao());
    f.messages().answerDialog(MessageService::mrYes);
    // With no message expected, Exclui returns true and 0 projects remain; otherwise it returns
    // false and the 1 project stays.
    QCOMPARE(projetos.Exclui(projeto), mensagem.isEmpty());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Projetos")), mensagem.isEmpty() ? 0 : 1);
    if (!mensagem.isEmpty())
        QCOMPARE(f.messages().lastText(), mensagem);
}

// Nothing here needs a window, so the test runs on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TstCadastrosDeTarefas)
#include "tst_CadastrosDeTarefas.moc"
