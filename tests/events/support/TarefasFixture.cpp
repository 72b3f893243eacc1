/*
 * Sets up a database for testing tasks and the standard task types tied to each event type. The
 * constructor makes the tables and starts three code counters at 100. Groups and task types take
 * codes chosen by the test, tasks draw theirs from the counter, and events, projects and event
 * types get theirs from the database. A test usually links an event type to task types with liga,
 * adds an event of that type, and after the code under test has run reads the event's tasks back
 * with nomesDasTarefas.
 */
#include "TarefasFixture.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"

TarefasFixture::TarefasFixture()
{
    Cria({QStringLiteral("Tarefas"), QStringLiteral("TiposTarefa"), QStringLiteral("GruposTarefa"),
          QStringLiteral("TiposEventoXTiposTarefa"), QStringLiteral("TiposEvento"), QStringLiteral("Eventos"),
          QStringLiteral("Projetos"), QStringLiteral("CentroDeCusto"), QStringLiteral("Participantes"),
          QStringLiteral("ValoresChave")},
         [](JetConnection &db) {
             // Starting at 100 leaves the lower numbers to the test: a group or task type it adds
             // as 1 or 2 does not clash with a code drawn from the counter later.
             for (const char *t : {"Tarefas", "TiposTarefa", "GruposTarefa"})
                 db.Execute(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES (:t, 100)"),
                            {{QStringLiteral("t"), QString::fromLatin1(t)}});
         });
}

int TarefasFixture::addGrupo(int codigo, const QString &nome)
{
    // The caller's code is handed back so that the call can be nested as the argument of another.
    exec(QStringLiteral("INSERT INTO GruposTarefa (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

int TarefasFixture::addTipoTarefa(int codigo, const QString &nome, int grupo)
{
    // The group is not checked: the default of 1 refers to a real group only after addGrupo has
    // been called with 1.
    exec(QStringLiteral("INSERT INTO TiposTarefa (Codigo, Nome, CodGrupo) VALUES (:c, :n, :g)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("g"), grupo}});
    return codigo;
}

int TarefasFixture::addTipoEvento(const QString &nome)
{
    exec(QStringLiteral("INSERT INTO TiposEvento (Nome, Semanal) VALUES (:n, 'N')"), {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

void TarefasFixture::liga(int codTipoEvento, int codTipoTarefa)
{
    exec(QStringLiteral("INSERT INTO TiposEventoXTiposTarefa (CodTipoEvento, CodTipoTarefa) VALUES (:e, :t)"),
         {{QStringLiteral("e"), codTipoEvento}, {QStringLiteral("t"), codTipoTarefa}});
}

int TarefasFixture::addEvento(const QString &nome, int codTipoEvento, int codProjeto)
{
    // One parameter fills both dates, so every event here starts and ends at 19:00 on 30/04/2027
    // and lasts no time at all. Without a project the column is NULL.
    exec(QStringLiteral("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, CodProjeto) "
                        "VALUES (:n, :t, :i, :i, 'N', 'N', :p)"),
         {{QStringLiteral("n"), nome},
          {QStringLiteral("t"), codTipoEvento},
          {QStringLiteral("i"), StoredDate::wallClock(QDate(2027, 4, 30), QTime(19, 0))},
          {QStringLiteral("p"), codProjeto > 0 ? QVariant(codProjeto) : QVariant()}});
    return int(db().LastInsertCode());
}

int TarefasFixture::addPessoa(const QString &nome)
{
    // The code is computed before the insert, as the highest plus one, and starts at 1 in an empty
    // table.
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes"));
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

int TarefasFixture::addProjeto(const QString &nome)
{
    // All projects start on 01/01/2027, before the date addEvento gives its events.
    exec(QStringLiteral("INSERT INTO Projetos (Nome, DataInicial) VALUES (:n, :d)"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("d"), StoredDate::wallClock(QDate(2027, 1, 1))}});
    return int(db().LastInsertCode());
}

int TarefasFixture::addTarefa(const QString &nome, int tipo, int gestor, int executor, const QString &tipoPai, int codPai)
{
    // The code comes from the same counter the session serves to others, so a task drawn from it
    // later does not repeat this one.
    const int codigo = sessao().RetornaValorChave(QStringLiteral("Tarefas"));
    // A task starts unread at 0 percent, with fixed status and priority. An executor of 0 becomes
    // NULL, while a parent code of 0 is stored as 0.
    exec(QStringLiteral("INSERT INTO Tarefas (Codigo, Nome, TipoTarefa, Gestor, CodExecutor, TipoEntidadePai, "
                        "CodEntidadePai, Status, Prioridade, Lida, PercentConclusao) VALUES (:c, :n, :t, :g, :x, :tp, "
                        ":p, 'N', '5', 'N', 0)"),
         {{QStringLiteral("c"), codigo},
          {QStringLiteral("n"), nome},
          {QStringLiteral("t"), tipo},
          {QStringLiteral("g"), gestor},
          {QStringLiteral("x"), executor > 0 ? QVariant(executor) : QVariant()},
          {QStringLiteral("tp"), tipoPai},
          {QStringLiteral("p"), codPai}});
    return codigo;
}

QStringList TarefasFixture::nomesDasTarefas(int codEvento)
{
    // A code alone does not identify the parent, since tasks can hang from other kinds of entity;
    // the 'E' keeps those with the same number out. Sorting by name makes the result independent
    // of the order in which the tasks were created.
    const JetRecordset rs = db().Query(
        QStringLiteral("SELECT Nome FROM Tarefas WHERE TipoEntidadePai = 'E' AND CodEntidadePai = :e ORDER BY Nome"),
        {{QStringLiteral("e"), codEvento}});
    QStringList nomes;
    for (int i = 0; i < rs.RecordCount(); ++i)
        nomes << rs.text(i, 0);
    return nomes;
}
