/*
 * Tests the rules for tasks at two levels. CodigosTarefa and ProgressoTarefa are called directly
 * with plain values, while the rest goes through TdmProjetos or TarefasDoTipoEvento on a
 * TarefasFixture database. The usual path through the data module is to set the parent's type and
 * code, read the list with LeTarefas, pick a row, call Altera or Nova, set fields with SetCampo
 * and save with Grava. Results are then read from the table, the module's own list and the
 * fixture's recorded messages. The logged user is person 1, so gestor and executor numbers decide
 * the rights.
 */
#include "support/TarefasFixture.h"

#include "core/db/StoredDate.h"
#include "events/tasks/CodigosTarefa.h"
#include "events/tasks/ProgressoTarefa.h"
#include "events/tasks/TarefasDoTipoEvento.h"
#include "events/tasks/dtmProjetos.h"

#include <QTest>

// The tasks of events: their codes and texts, what a status does to the
// progress, who may change what, the save checks, the deletion and the
// import of an event type's standard tasks.
class TstTarefas : public QObject
{
    Q_OBJECT

private slots:
    void textosDosCodigos_data();
    void textosDosCodigos();
    void progressoPeloStatus_data();
    void progressoPeloStatus();
    void concluidaEDepoisEmAndamento();
    void percentualEmPassosDeDez_data();
    void percentualEmPassosDeDez();

    void importaDuasVezesSemDobrar();
    void importacaoQueFalhaNaoDeixaNada();
    void novaTarefaComOsPadroes();
    void datasPrevistas_data();
    void datasPrevistas();
    void nomeETipoObrigatorios();
    void direitosDoGestorEDoExecutor_data();
    void direitosDoGestorEDoExecutor();
    void executorMarcaComoLida();
    void carimbosDoGestorEDoExecutor_data();
    void carimbosDoGestorEDoExecutor();
    void outraEstacaoDuranteAAlteracao_data();
    void outraEstacaoDuranteAAlteracao();
    void soOGestorExclui();
    void ligacoesDoTipoDeEvento();
    void tarefasDoProjeto();
};

void TstTarefas::textosDosCodigos_data()
{
    // One table serves both lookups: true asks for the text of a status code, false for that of a
    // priority. The same code means nothing in the other lookup.
    QTest::addColumn<bool>("status");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("N") << true << "N" << "Não iniciada";
    QTest::newRow("A") << true << "A" << "Em andamento";
    QTest::newRow("D") << true << "D" << "Adiada";
    QTest::newRow("C") << true << "C" << "Concluída";
    QTest::newRow("R") << true << "R" << "Rejeitada";
    QTest::newRow("status desconhecido") << true << "X" << "";
    QTest::newRow("status em minúscula não é código") << true << "c" << "";
    QTest::newRow("1") << false << "1" << "Baixa";
    QTest::newRow("5") << false << "5" << "Média";
    QTest::newRow("9") << false << "9" << "Alta";
    QTest::newRow("prioridade desconhecida") << false << "3" << "";
    QTest::newRow("prioridade vazia") << false << "" << "";
}

void TstTarefas::textosDosCodigos()
{
    QFETCH(bool, status);
    QFETCH(QString, codigo);
    QFETCH(QString, texto);
    // A code the lookup does not know, the empty one included, gives an empty text, not an error
    // or the code itself.
    QCOMPARE(status ? CodigosTarefa::TextoStatus(codigo) : CodigosTarefa::TextoPrioridade(codigo), texto);
}

void TstTarefas::progressoPeloStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("percentual");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    // The current day is passed in, so the expected dates do not depend on when the test runs.
    const QDate inicio(2026, 3, 1), hoje(2026, 3, 10);
    // From a task 40 % done, started on 1 March and ended on 5 March.
    QTest::newRow("não iniciada") << "N" << 0 << QDate() << QDate();
    // Keeps the 40 %, but the start becomes today instead of staying at 1 March, and the old end
    // is cleared.
    QTest::newRow("em andamento") << "A" << 40 << hoje << QDate();
    // Drops the percentage to 0 yet keeps the start, unlike "N" and "R", which clear both dates.
    QTest::newRow("adiada") << "D" << 0 << inicio << QDate();
    // Only the end moves to today; the start already recorded stays at 1 March.
    QTest::newRow("concluída") << "C" << 100 << inicio << hoje;
    QTest::newRow("rejeitada") << "R" << 0 << QDate() << QDate();
    QTest::newRow("código desconhecido não muda nada") << "X" << 40 << inicio << QDate(2026, 3, 5);
}

void TstTarefas::progressoPeloStatus()
{
    QFETCH(QString, status);
    QFETCH(int, percentual);
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    // The braces hold the progress before the change, as percentage, start and end; the last
    // argument is today.
    const ProgressoTarefa::Progresso p =
        ProgressoTarefa::AoEscolherStatus(status, {40, QDate(2026, 3, 1), QDate(2026, 3, 5)}, QDate(2026, 3, 10));
    QCOMPARE(p.percentual, percentual);
    QCOMPARE(p.inicioEfetivo, inicio);
    QCOMPARE(p.fimEfetivo, fim);
}

// Through the data module, as the editor's status box does it.
void TstTarefas::concluidaEDepoisEmAndamento()
{
    TarefasFixture f;
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(7);
    // Starts a new task that is never saved: the test looks only at what SetCampo does to the
    // fields being edited.
    dm.Nova();
    const QDate hoje = f.agora.date();
    // Setting Status also rewrites the percentage and the effective dates, so one SetCampo call
    // changes several fields.
    dm.SetCampo(QStringLiteral("Status"), QStringLiteral("C"));
    QCOMPARE(dm.Campo(QStringLiteral("PercentConclusao")).toInt(), 100);
    QCOMPARE(StoredDate::dateOf(dm.Campo(QStringLiteral("FimEfetivo"))), hoje);
    dm.SetCampo(QStringLiteral("Status"), QStringLiteral("A"));
    // "A" keeps whatever percentage it finds, so reopening a finished task leaves it at 100, not
    // at an earlier value.
    QCOMPARE(dm.Campo(QStringLiteral("PercentConclusao")).toInt(), 100);
    QCOMPARE(StoredDate::dateOf(dm.Campo(QStringLiteral("InicioEfetivo"))), hoje);
    // Reopening must empty the end date written a moment ago, or the task would be in progress and
    // finished at once.
    QVERIFY(dm.Campo(QStringLiteral("FimEfetivo")).isNull());
}

void TstTarefas::percentualEmPassosDeDez_data()
{
    QTest::addColumn<int>("digitado");
    QTest::addColumn<int>("guardado");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("passo exato") << 70 << 70;
    // Rounds to the nearest ten with the half going up: 34 becomes 30 and 35 becomes 40.
    QTest::newRow("arredonda para baixo") << 34 << 30;
    QTest::newRow("arredonda para cima") << 35 << 40;
    QTest::newRow("cem") << 100 << 100;
    // Values outside 0 to 100 are brought to the nearer limit: 130 gives 100 and -20 gives 0.
    QTest::newRow("acima de cem") << 130 << 100;
    QTest::newRow("negativo") << -20 << 0;
}

void TstTarefas::percentualEmPassosDeDez()
{
    QFETCH(int, digitado);
    QFETCH(int, guardado);
    QCOMPARE(ProgressoTarefa::PercentualValido(digitado), guardado);
}

void TstTarefas::importaDuasVezesSemDobrar()
{
    TarefasFixture f;
    const int tipoEvento = f.addTipoEvento(QStringLiteral("Congresso"));
    const int cantina = f.addTipoTarefa(13, QStringLiteral("Definição da equipe da cantina"));
    f.liga(tipoEvento, cantina);
    f.liga(tipoEvento, f.addTipoTarefa(16, QStringLiteral("Definir preletores")));
    f.liga(tipoEvento, f.addTipoTarefa(17, QStringLiteral("Definir programação")));
    f.addTipoTarefa(8, QStringLiteral("Contato com grupos musicais")); // not listed by the type
    const int evento = f.addEvento(QStringLiteral("Congresso 2027"), tipoEvento);
    const int outro = f.addEvento(QStringLiteral("Outro"), tipoEvento);
    // The event already has a task of one of the types, under another name.
    f.addTarefa(QStringLiteral("Cantina (já combinada)"), cantina, 1, 0, QStringLiteral("E"), evento);
    // Type 16 is already used, but by the other event. That must not stop its import here, so the
    // check for existing tasks has to look at this event alone.
    f.addTarefa(QStringLiteral("Tarefa do outro evento"), 16, 1, 0, QStringLiteral("E"), outro);

    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(evento);
    // Three types are linked and the event already has a task of the cantina type, so two are
    // created. The match is by type: the existing task's name differs from the type's.
    QCOMPARE(dm.ImportaTarefas(evento, tipoEvento), std::optional<int>(2));
    // The second run finds a task for every linked type and returns 0. That is a success with
    // nothing to do; a failure returns std::nullopt.
    QCOMPARE(dm.ImportaTarefas(evento, tipoEvento), std::optional<int>(0));
    QCOMPARE(f.nomesDasTarefas(evento),
             QStringList({QStringLiteral("Cantina (já combinada)"), QStringLiteral("Definir preletores"),
                          QStringLiteral("Definir programação")}));
    // LeTarefas is not called here, so the module has to refresh its list as part of the import.
    QCOMPARE(dm.Tarefas().RecordCount(), 3);
    // Checks the values an imported task starts with: the logged user as manager, not started,
    // priority "5", unread, and a code above the 100 at which the fixture's counter stands.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas WHERE TipoEntidadePai = 'E' AND CodEntidadePai = :e "
                                    "AND Nome LIKE 'Definir%' AND Gestor = 1 AND Status = 'N' AND Prioridade = '5' AND "
                                    "Lida = 'N' AND Codigo > 100"),
                     {{QStringLiteral("e"), evento}}),
             2);
    // Two seeded tasks and two imported ones. The distinct count below must be equal, or two tasks
    // would share a code.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas")), 4);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(DISTINCT Codigo) FROM Tarefas")), 4);
    QVERIFY(f.messages().entries().isEmpty());
}

// The second insert of the import fails: the first one is not kept either,
// nor the codes it took, and the user is told.
void TstTarefas::importacaoQueFalhaNaoDeixaNada()
{
    TarefasFixture f;
    const int tipoEvento = f.addTipoEvento(QStringLiteral("Congresso"));
    f.liga(tipoEvento, f.addTipoTarefa(16, QStringLiteral("A primeira")));
    f.liga(tipoEvento, f.addTipoTarefa(17, QStringLiteral("B recusada")));
    const int evento = f.addEvento(QStringLiteral("Congresso 2027"), tipoEvento);
    // The trigger rejects type 17 alone, so type 16 can be inserted first and there is something
    // to undo.
    f.db().ExecuteSqlite(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON Tarefas WHEN NEW.TipoTarefa = 17 "
                                        "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    TdmProjetos dm(f.sessao());
    // std::nullopt tells a failed import from one that found nothing to add, which returns 0.
    QCOMPARE(dm.ImportaTarefas(evento, tipoEvento), std::nullopt);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas")), 0);
    // The counter is back at 100, so the codes are taken in the same transaction as the inserts
    // and are undone with them.
    QCOMPARE(f.count(QStringLiteral("SELECT UltimoCodigo FROM ValoresChave WHERE Tabela = 'Tarefas'")), 100);
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Não foi possível importar as tarefas")));
    // The failed import has to close its own transaction; left open, later work on this connection
    // would become part of it.
    QVERIFY(!f.db().InTransaction());
}

void TstTarefas::novaTarefaComOsPadroes()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    const int pessoa = f.addPessoa(QStringLiteral("Maria"));
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(42);
    dm.Nova();
    QVERIFY(dm.Incluindo());
    // Choosing the type fills in the name that is still empty, which is why the task can be saved
    // without setting Nome.
    dm.SetCampo(QStringLiteral("TipoTarefa"), 16);
    QCOMPARE(dm.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Definir preletores"));
    dm.SetCampo(QStringLiteral("CodExecutor"), pessoa);
    const std::optional<int> codigo = dm.Grava();
    // The counter stands at 100, so the first task created gets 101, and Grava returns that code.
    QCOMPARE(codigo, std::optional<int>(101));
    QVERIFY(!dm.Editando());
    // After saving, the list has been read again and the new task is the current row, without a
    // call to LeTarefas.
    QCOMPARE(dm.Tarefas().RecordCount(), 1);
    QCOMPARE(dm.Linha(), 0);
    const JetRecordset rs = f.db().Query(QStringLiteral("SELECT Nome, CodEntidadePai, TipoEntidadePai, Gestor, CodExecutor, "
                                                        "Status, Prioridade, Lida, UltAltGestor, UltAltExecutor FROM Tarefas"));
    QCOMPARE(rs.text(0, 0), QStringLiteral("Definir preletores"));
    QCOMPARE(rs.value(0, 1).toInt(), 42);
    QCOMPARE(rs.text(0, 2), QStringLiteral("E"));
    QCOMPARE(rs.value(0, 3).toInt(), 1);
    QCOMPARE(rs.value(0, 4).toInt(), pessoa);
    // Joins three one-character columns into one comparison: status "N", priority "5" and Lida
    // "N".
    QCOMPARE(rs.text(0, 5) + rs.text(0, 6) + rs.text(0, 7), QStringLiteral("N5N"));
    // Created is the manager's change; the executor has done nothing yet.
    QCOMPARE(StoredDate::wallClock(rs.value(0, 8)), StoredDate::wallClock(f.agora));
    QVERIFY(rs.value(0, 9).isNull());
}

void TstTarefas::datasPrevistas_data()
{
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("fim igual ao início") << QDate(2027, 4, 1) << QDate(2027, 4, 1) << true;
    QTest::newRow("fim um dia antes") << QDate(2027, 4, 1) << QDate(2027, 3, 31) << false;
    // With only one of the dates present there is nothing to compare, so this row and the next are
    // accepted.
    QTest::newRow("só o início") << QDate(2027, 4, 1) << QDate() << true;
    QTest::newRow("só o fim") << QDate() << QDate(2027, 3, 31) << true;
}

void TstTarefas::datasPrevistas()
{
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(bool, aceita);
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    TdmProjetos dm(f.sessao());
    QStringList focados;
    // Records which fields the module asks its form to focus, so the test needs no form.
    connect(&dm, &TdmProjetos::focaCampo, this, [&focados](const QString &c) { focados << c; });
    dm.Nova();
    dm.SetCampo(QStringLiteral("TipoTarefa"), 16);
    // A missing date is handed over as an empty QVariant, not as one wrapping an invalid QDate.
    dm.SetCampo(QStringLiteral("InicioPrevisto"), inicio.isValid() ? QVariant(inicio) : QVariant());
    dm.SetCampo(QStringLiteral("FimPrevisto"), fim.isValid() ? QVariant(fim) : QVariant());
    QCOMPARE(dm.Grava().has_value(), aceita);
    // A refused save leaves the task in editing, so the user can correct the date and try again.
    QCOMPARE(dm.Editando(), !aceita);
    if (aceita) {
        QCOMPARE(StoredDate::dateOf(f.db().Scalar(QStringLiteral("SELECT InicioPrevisto FROM Tarefas"))), inicio);
        QCOMPARE(StoredDate::dateOf(f.db().Scalar(QStringLiteral("SELECT FimPrevisto FROM Tarefas"))), fim);
    } else {
        QCOMPARE(f.messages().lastText(),
                 QStringLiteral("A data prevista inicial deve ser menor ou igual a data prevista final!"));
        // The focus goes to the end date, and exactly once.
        QCOMPARE(focados, QStringList{QStringLiteral("FimPrevisto")});
    }
}

void TstTarefas::nomeETipoObrigatorios()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    TdmProjetos dm(f.sessao());
    dm.Nova();
    // A name made only of blanks counts as empty. The type is missing as well, but the message
    // names only the first failed check, the name.
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("   "));
    QVERIFY(!dm.Grava());
    QCOMPARE(f.messages().lastText(), QStringLiteral("O campo \"Nome da tarefa\" não pode estar vazio!"));
    // With the name in order the save gets as far as the next check, for the type, which was never
    // set.
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Avisar a cantina"));
    QVERIFY(!dm.Grava());
    QCOMPARE(f.messages().lastText(), QStringLiteral("O campo \"Tipo da tarefa\" não pode estar vazio!"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas")), 0);
    // Neither refusal ended the inclusion or wrote a row.
    QVERIFY(dm.Incluindo());
}

void TstTarefas::direitosDoGestorEDoExecutor_data()
{
    QTest::addColumn<int>("gestor");
    QTest::addColumn<int>("executor");
    QTest::addColumn<int>("visao");
    QTest::addColumn<QStringList>("alteraveis");
    // Status stands in both lists: the manager and the executor may each change it, while the
    // other fields belong to one side.
    const QStringList doExecutor{QStringLiteral("ComentExecutor"), QStringLiteral("PercentConclusao"),
                                 QStringLiteral("Status")};
    const QStringList doGestor{QStringLiteral("Nome"), QStringLiteral("TipoTarefa"), QStringLiteral("CodExecutor"),
                               QStringLiteral("Prioridade"), QStringLiteral("ComentGestor"), QStringLiteral("Status")};
    // The logged user is person 1.
    QTest::newRow("só executor") << 2 << 1 << int(TdmProjetos::Visao::Executor) << doExecutor;
    QTest::newRow("só gestor") << 1 << 2 << int(TdmProjetos::Visao::Gestor) << doGestor;
    // Someone who is both may change the fields of either side. Status occurs twice in the joined
    // list, which makes no difference to contains().
    QTest::newRow("os dois") << 1 << 1 << int(TdmProjetos::Visao::Ambos) << (doGestor + doExecutor);
}

void TstTarefas::direitosDoGestorEDoExecutor()
{
    QFETCH(int, gestor);
    QFETCH(int, executor);
    QFETCH(int, visao);
    QFETCH(QStringList, alteraveis);
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    f.addTarefa(QStringLiteral("Preletores"), 16, gestor, executor, QStringLiteral("E"), 5);
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(5);
    // Reads the tasks of the parent set just above, so type and code have to be set first;
    // otherwise the seeded task would not be the one opened.
    dm.LeTarefas();
    // Abre answers with the user's role in the current task, worked out from its manager and
    // executor.
    QCOMPARE(int(dm.Abre()), visao);
    QVERIFY(!dm.PodeAlterar(QStringLiteral("Nome"))); // browsing: nothing
    QVERIFY(dm.Altera());
    // Goes through forbidden fields as well as allowed ones. InicioEfetivo and Lida are in neither
    // list, so no role may edit them directly; status changes and opening the task set them
    // instead. The field's name is printed when a check fails.
    for (const QString &campo :
         {QStringLiteral("Nome"), QStringLiteral("TipoTarefa"), QStringLiteral("CodExecutor"), QStringLiteral("Prioridade"),
          QStringLiteral("ComentGestor"), QStringLiteral("ComentExecutor"), QStringLiteral("PercentConclusao"),
          QStringLiteral("Status"), QStringLiteral("InicioEfetivo"), QStringLiteral("Lida")})
        QVERIFY2(dm.PodeAlterar(campo) == alteraveis.contains(campo), qPrintable(campo));
}

void TstTarefas::executorMarcaComoLida()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    const int alheia = f.addTarefa(QStringLiteral("A outra pessoa"), 16, 2, 3, QStringLiteral("E"), 5);
    const int minha = f.addTarefa(QStringLiteral("B minha"), 16, 2, 1, QStringLiteral("E"), 5);
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(5);
    dm.LeTarefas();
    // The names begin with A and B so that the other person's task is row 0 and the user's own is
    // row 1.
    dm.SetLinha(0);
    // The user is neither manager 2 nor executor 3 of this task, so it opens without a role and
    // Altera is refused.
    QCOMPARE(dm.Abre(), TdmProjetos::Visao::Nenhuma);
    QVERIFY(!dm.Altera());
    dm.SetLinha(1);
    // Opening is enough to mark the task as read: the "S" checked below is already in the table
    // without Altera or Grava.
    QCOMPARE(dm.Abre(), TdmProjetos::Visao::Executor);
    const QString lida = QStringLiteral("SELECT Lida FROM Tarefas WHERE Codigo = :c");
    QCOMPARE(f.db().Scalar(lida, {{QStringLiteral("c"), minha}}).toString(), QStringLiteral("S"));
    QCOMPARE(f.db().Scalar(lida, {{QStringLiteral("c"), alheia}}).toString(), QStringLiteral("N"));
}

void TstTarefas::carimbosDoGestorEDoExecutor_data()
{
    QTest::addColumn<int>("gestor");
    QTest::addColumn<int>("executor");
    QTest::addColumn<QString>("campo");
    // QVariant lets one column carry both texts and numbers, as SetCampo receives them.
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("doGestor");
    QTest::addColumn<bool>("doExecutor");
    // The logged user is person 1; the task was stored with priority "5" and status "N".
    QTest::newRow("gestor muda o nome") << 1 << 2 << "Nome" << QVariant(QStringLiteral("Convidar o coral")) << true
                                        << false;
    QTest::newRow("gestor muda o status") << 1 << 2 << "Status" << QVariant(QStringLiteral("A")) << true << false;
    QTest::newRow("executor muda o percentual") << 2 << 1 << "PercentConclusao" << QVariant(50) << false << true;
    QTest::newRow("executor comenta") << 2 << 1 << "ComentExecutor" << QVariant(QStringLiteral("Metade feita")) << false
                                      << true;
    // Status belongs to both roles, so for a person who holds both, one change dates both sides.
    QTest::newRow("quem é os dois muda o status") << 1 << 1 << "Status" << QVariant(QStringLiteral("C")) << true << true;
    // Holding both roles is not enough to date both: the comment is the executor's field, so the
    // manager's date stays empty.
    QTest::newRow("quem é os dois só comenta como executor")
        << 1 << 1 << "ComentExecutor" << QVariant(QStringLiteral("Feito")) << false << true;
    // The empty field name makes the test skip SetCampo, so Grava runs with nothing changed. It
    // must succeed and date neither side.
    QTest::newRow("grava sem mudar nada") << 1 << 1 << "" << QVariant() << false << false;
    // The stored priority is the text "5" and the number 5 is set over it. The comparison must see
    // them as equal, or choosing the same entry again would count as a change.
    QTest::newRow("prioridade escolhida de novo, como número") << 1 << 2 << "Prioridade" << QVariant(5) << false << false;
}

// Each side's last change is dated only when that side changed what it answers for.
void TstTarefas::carimbosDoGestorEDoExecutor()
{
    QFETCH(int, gestor);
    QFETCH(int, executor);
    QFETCH(QString, campo);
    QFETCH(QVariant, valor);
    QFETCH(bool, doGestor);
    QFETCH(bool, doExecutor);
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    const int codigo = f.addTarefa(QStringLiteral("Preletores"), 16, gestor, executor, QStringLiteral("E"), 5);
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(5);
    dm.LeTarefas();
    QVERIFY(dm.Altera());
    if (!campo.isEmpty())
        dm.SetCampo(campo, valor);
    QVERIFY(dm.Grava());
    const JetRecordset rs = f.db().Query(QStringLiteral("SELECT UltAltGestor, UltAltExecutor FROM Tarefas WHERE Codigo = :c"),
                                         {{QStringLiteral("c"), codigo}});
    // The expected time and the stored ones all pass through wallClock, so they are compared in
    // the same form. A side that changed nothing must give a null QDateTime, as the seeded task
    // has no dates.
    const QDateTime agora = StoredDate::wallClock(f.agora);
    QCOMPARE(StoredDate::wallClock(rs.value(0, 0)), doGestor ? agora : QDateTime());
    QCOMPARE(StoredDate::wallClock(rs.value(0, 1)), doExecutor ? agora : QDateTime());
}

void TstTarefas::outraEstacaoDuranteAAlteracao_data()
{
    QTest::addColumn<QString>("outra");  // what another station writes while the manager renames the task
    QTest::addColumn<bool>("gravou");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("comentario");
    // The two stations change different fields, so the save goes through and must not put back the
    // empty comment that was read before the other station wrote.
    QTest::newRow("the executor comments: both kept")
        << "UPDATE Tarefas SET ComentExecutor = 'Liguei para dois'" << true << "Convidar os preletores"
        << "Liguei para dois";
    QTest::newRow("the name changed there too: refused, the other's kept")
        << "UPDATE Tarefas SET Nome = 'Preletores do congresso'" << false << "Preletores do congresso" << "";
    // The empty texts expected here stand for the missing row: a save must not bring a deleted
    // task back.
    QTest::newRow("deleted there: refused") << "DELETE FROM Tarefas" << false << "" << "";
}

// A change writes only what it changed, and never over the same field
// changed at another station meanwhile.
void TstTarefas::outraEstacaoDuranteAAlteracao()
{
    QFETCH(QString, outra);
    QFETCH(bool, gravou);
    QFETCH(QString, nome);
    QFETCH(QString, comentario);
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    const int codigo = f.addTarefa(QStringLiteral("Preletores"), 16, 1, 2, QStringLiteral("E"), 5);
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(5);
    dm.LeTarefas();
    QVERIFY(dm.Altera());
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Convidar os preletores"));
    // The second station writes after Altera has read the task, so the module still holds the old
    // values when Grava compares them with the table. The statements need no WHERE because only
    // one task exists.
    BancoDeTeste::Estacao estacao(f);
    estacao.db.Execute(outra);
    QCOMPARE(dm.Grava().has_value(), gravou);
    // Unlike a failed field check, this refusal also ends the editing: what was typed is given up
    // in favour of the stored row.
    QVERIFY(!dm.Editando());
    QCOMPARE(f.messages().texts().contains(QStringLiteral("Esta tarefa foi alterada ou excluída por outro usuário!")),
             !gravou);
    const JetRecordset rs = f.db().Query(QStringLiteral("SELECT Nome, ComentExecutor FROM Tarefas WHERE Codigo = :c"),
                                         {{QStringLiteral("c"), codigo}});
    // A deleted task leaves the recordset without a row 0 to read, hence the check before each
    // access.
    QCOMPARE(rs.IsEmpty() ? QString() : rs.text(0, 0), nome);
    QCOMPARE(rs.IsEmpty() ? QString() : rs.text(0, 1), comentario);
    // What the editor shows is what is stored.
    QCOMPARE(dm.Campo(QStringLiteral("Nome")).toString(), nome);
}

// Even the executor may not delete what another user created.
void TstTarefas::soOGestorExclui()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    f.addTarefa(QStringLiteral("A dele"), 16, 2, 1, QStringLiteral("E"), 5);
    f.addTarefa(QStringLiteral("B minha"), 16, 1, 0, QStringLiteral("E"), 5);
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("E"));
    dm.SetCodEntPai(5);
    dm.LeTarefas();
    // The user executes this task, but person 2 manages it. It is refused before any question, so
    // no dialog answer is prepared.
    dm.SetLinha(0);
    QVERIFY(!dm.Exclui());
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Você não pode excluir esta tarefa porque ela não foi criada por você!"));
    dm.SetLinha(1);
    // The answer has to be set before the call, because Exclui asks its question while it runs.
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!dm.Exclui());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas")), 2);
    // Picks the task again before the second attempt, so the test does not depend on where the
    // refused deletion left the current row.
    dm.SetLinha(1);
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(dm.Exclui());
    QCOMPARE(f.nomesDasTarefas(5), QStringList{QStringLiteral("A dele")});
    // The module's list has to drop the deleted task too, not just the table.
    QCOMPARE(dm.Tarefas().RecordCount(), 1);
}

void TstTarefas::ligacoesDoTipoDeEvento()
{
    TarefasFixture f;
    const int tipoEvento = f.addTipoEvento(QStringLiteral("Congresso"));
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    f.addTipoTarefa(17, QStringLiteral("Definir programação"));
    TarefasDoTipoEvento ligacoes(f.sessao());
    // A type of 0 counts as none chosen and is refused as an empty field.
    QVERIFY(!ligacoes.Grava(tipoEvento, 0));
    QCOMPARE(f.messages().lastText(), QStringLiteral("O campo \"Nome do tipo de tarefa\" não pode estar vazio!"));
    QVERIFY(ligacoes.Grava(tipoEvento, 17));
    QVERIFY(ligacoes.Grava(tipoEvento, 16));
    QVERIFY(!ligacoes.Grava(tipoEvento, 16));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Este tipo de tarefa já na lista deste tipo de evento!"));
    // Changed to a type already listed: refused, both links kept.
    QVERIFY(!ligacoes.Grava(tipoEvento, 16, 17));
    // Still two links: neither the repeated addition nor the refused change added or removed one.
    QCOMPARE(ligacoes.Lista(tipoEvento).size(), 2);
    // The third argument is the type the link has now. Saving 17 over 17 is accepted, so a link is
    // not taken for a duplicate of itself.
    QVERIFY(ligacoes.Grava(tipoEvento, 17, 17));
    // Removing a link asks for confirmation as well, so the answer is prepared first.
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(ligacoes.Exclui(tipoEvento, 16));
    const QVector<TarefasDoTipoEvento::Ligacao> lista = ligacoes.Lista(tipoEvento);
    QCOMPARE(lista.size(), 1);
    QCOMPARE(lista.first().nome, QStringLiteral("Definir programação"));
}

// A project's tasks are its own: not listed with an event of the same code.
void TstTarefas::tarefasDoProjeto()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    const int projeto = f.addProjeto(QStringLiteral("Reforma do templo"));
    // The event's task gets the project's code as its parent, so only the parent type, "E" or "P",
    // keeps the two lists apart.
    f.addTarefa(QStringLiteral("Do evento"), 16, 1, 0, QStringLiteral("E"), projeto);
    TdmProjetos dm(f.sessao());
    dm.SetTipoEntPai(QStringLiteral("P"));
    dm.SetCodEntPai(projeto);
    dm.Nova();
    dm.SetCampo(QStringLiteral("TipoTarefa"), 16);
    // Set after the type, so this text replaces the name that choosing the type filled in.
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Orçamento do telhado"));
    QVERIFY(dm.Grava());
    // A list filtered by code alone would show 2 here, with the event's task in it.
    QCOMPARE(dm.Tarefas().RecordCount(), 1);
    QCOMPARE(dm.Tarefas().text(0, 1), QStringLiteral("Orçamento do telhado"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas WHERE TipoEntidadePai = 'P' AND CodEntidadePai = :p"),
                     {{QStringLiteral("p"), projeto}}),
             1);
}

// Runs the slots under a QCoreApplication, without a GUI. The .moc file has to be included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstTarefas)
#include "tst_Tarefas.moc"
