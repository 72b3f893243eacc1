/*
 * Holds tasks with their types, groups and executors for tests that add rows one by one. Groups,
 * types and people take codes chosen by the test, which the tasks then refer to, while addTarefa
 * numbers the tasks itself and returns the code.
 */
#include "TarefasDoEventoFixture.h"

#include "core/db/StoredDate.h"

TarefasDoEventoFixture::TarefasDoEventoFixture()
{
    Cria({QStringLiteral("Tarefas"), QStringLiteral("TiposTarefa"), QStringLiteral("GruposTarefa"),
          QStringLiteral("Participantes"), QStringLiteral("EstadosCivis"), QStringLiteral("GrausDeInstrucao"),
          QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes")});
}

void TarefasDoEventoFixture::addGrupo(int codigo, const QString &nome)
{
    exec(QStringLiteral("INSERT INTO GruposTarefa (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
}

void TarefasDoEventoFixture::addTipo(int codigo, const QString &nome, int grupo)
{
    exec(QStringLiteral("INSERT INTO TiposTarefa (Codigo, Nome, CodGrupo) VALUES (:c, :n, :g)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("g"), grupo}});
}

void TarefasDoEventoFixture::addPessoa(int codigo, const QString &nome)
{
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
}

int TarefasDoEventoFixture::addTarefa(const Tarefa &t)
{
    // Numbering starts at 1 in an empty table and goes on from the highest code, so tasks are
    // numbered in the order they are added.
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Tarefas"));
    // A type or executor of 0 or less becomes NULL, a task without one.
    const auto ouNulo = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    // Empty texts and an invalid start date also go in as NULL, and a valid start is stored at
    // midnight. The manager is always code 1.
    exec(QStringLiteral("INSERT INTO Tarefas (Codigo, Nome, TipoTarefa, CodExecutor, Status, Prioridade, InicioPrevisto, "
                        "Detalhamento, ComentExecutor, CodEntidadePai, TipoEntidadePai, Gestor) "
                        "VALUES (:c, :n, :t, :x, :s, :p, :i, :d, :ce, :e, :tp, 1)"),
         {{QStringLiteral("c"), codigo},
          {QStringLiteral("n"), t.nome},
          {QStringLiteral("t"), ouNulo(t.tipo)},
          {QStringLiteral("x"), ouNulo(t.executor)},
          {QStringLiteral("s"), t.status},
          {QStringLiteral("p"), t.prioridade},
          {QStringLiteral("i"), t.inicio.isValid() ? StoredDate::wallClock(t.inicio, QTime(0, 0)) : QVariant()},
          {QStringLiteral("d"), t.detalhamento.isEmpty() ? QVariant() : QVariant(t.detalhamento)},
          {QStringLiteral("ce"), t.comentExecutor.isEmpty() ? QVariant() : QVariant(t.comentExecutor)},
          {QStringLiteral("e"), t.codEvento},
          {QStringLiteral("tp"), t.tipoPai}});
    return codigo;
}
