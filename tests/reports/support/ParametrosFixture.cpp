/*
 * Supplies the rows that the report-parameter window lists and the task filter narrows, each
 * helper adding one record. Returned codes link the records, so parents come first: a group before
 * its types, a type before its events or resources, a team and a person before the membership.
 * People and tasks are numbered from the highest code in use, groups and task types take the
 * caller's code, and the remaining codes are read back from the database after the insert.
 */
#include "ParametrosFixture.h"

#include "core/db/StoredDate.h"

ParametrosFixture::ParametrosFixture()
{
    Cria({QStringLiteral("Participantes"), QStringLiteral("Movimentacoes"), QStringLiteral("TiposEvento"), QStringLiteral("Eventos"),
          QStringLiteral("GruposRecursoTecnico"), QStringLiteral("TiposRecursoTecnico"),
          QStringLiteral("RecursosTecnicos"), QStringLiteral("GruposTarefa"), QStringLiteral("TiposTarefa"),
          QStringLiteral("Tarefas"), QStringLiteral("EstadosCivis"), QStringLiteral("GrausDeInstrucao"),
          QStringLiteral("Equipes"), QStringLiteral("EquipesXParticipantes")});
}

int ParametrosFixture::addPessoa(const QString &nome)
{
    // Nz covers the empty table, whose maximum is NULL: the first person gets 1, and after a
    // highest code of 5 the next gets 6.
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes"));
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

int ParametrosFixture::addEquipe(const QString &nome, const QString &tipo)
{
    exec(QStringLiteral("INSERT INTO Equipes (Nome, TipoEquipe, Ativa) VALUES (:n, :t, 'S')"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo}});
    // The insert leaves Codigo out, so the code is read back at once, before another insert can
    // change what LastInsertCode refers to.
    return int(db().LastInsertCode());
}

void ParametrosFixture::addMembro(int equipe, int pessoa)
{
    exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (:e, :p)"),
         {{QStringLiteral("e"), equipe}, {QStringLiteral("p"), pessoa}});
}

int ParametrosFixture::addTipoEvento(const QString &nome)
{
    exec(QStringLiteral("INSERT INTO TiposEvento (Nome, Semanal) VALUES (:n, 'N')"), {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

int ParametrosFixture::addEvento(const QString &nome, int tipo, const QDate &inicio, const QDate &fim)
{
    // The event opens at 19:00 on the first day and closes at 21:00 on the last. With both dates
    // on 10 March it still lasts two hours; from 10 to 12 March it ends on the 12th at 21:00. Date
    // filters therefore meet values with a time part, not midnights.
    exec(QStringLiteral("INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago) "
                        "VALUES (:n, :t, :i, :f, 'N', 'N')"),
         {{QStringLiteral("n"), nome},
          {QStringLiteral("t"), tipo},
          {QStringLiteral("i"), StoredDate::wallClock(inicio, QTime(19, 0))},
          {QStringLiteral("f"), StoredDate::wallClock(fim, QTime(21, 0))}});
    return int(db().LastInsertCode());
}

int ParametrosFixture::addGrupoRecurso(int codigo, const QString &nome)
{
    // The caller picks the code and gets it back unchanged, so the call can be passed straight to
    // addTipoRecurso as its group.
    exec(QStringLiteral("INSERT INTO GruposRecursoTecnico (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

int ParametrosFixture::addTipoRecurso(const QString &nome, int grupo)
{
    exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Nome, Compartilhavel, CodGrupoRecurso) VALUES (:n, 'N', :g)"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("g"), grupo}});
    return int(db().LastInsertCode());
}

int ParametrosFixture::addRecurso(const QString &nome, int tipo, const QString &foraDeUso, const QString &manutencao)
{
    // Both flags are written as given, so the letters must be the ones the filter under test
    // compares with.
    exec(QStringLiteral("INSERT INTO RecursosTecnicos (Nome, CodTipo, ForaDeUso, NecessitaManutencao) "
                        "VALUES (:n, :t, :u, :m)"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo}, {QStringLiteral("u"), foraDeUso},
          {QStringLiteral("m"), manutencao}});
    return int(db().LastInsertCode());
}

int ParametrosFixture::addGrupoTarefa(int codigo, const QString &nome)
{
    exec(QStringLiteral("INSERT INTO GruposTarefa (Codigo, Nome) VALUES (:c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

int ParametrosFixture::addTipoTarefa(int codigo, const QString &nome, int grupo)
{
    // As with the groups, the code is the caller's choice; grupo should be one already given to
    // addGrupoTarefa.
    exec(QStringLiteral("INSERT INTO TiposTarefa (Codigo, Nome, CodGrupo) VALUES (:c, :n, :g)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("g"), grupo}});
    return codigo;
}

// Stores a task with either an event or a project as its parent, decided by evento alone. With
// evento 7 the parent is 7 of type 'E'; with 0 it is 1 of type 'P', a fixed code with no project
// row added by this fixture.
int ParametrosFixture::addTarefa(const Tarefa &t)
{
    const int codigo = count(QStringLiteral("SELECT Nz(Max(Codigo), 0) + 1 FROM Tarefas"));
    // An executor or type of 0 becomes NULL, so the task has none instead of pointing at a code 0.
    // lida is a QVariant and is bound as it comes, which lets a test store NULL there too.
    exec(QStringLiteral("INSERT INTO Tarefas (Codigo, Nome, Status, Prioridade, Lida, CodExecutor, TipoTarefa, "
                        "CodEntidadePai, TipoEntidadePai) VALUES (:c, :n, :s, :p, :l, :e, :t, :pai, :tp)"),
         {{QStringLiteral("c"), codigo},
          {QStringLiteral("n"), t.nome},
          {QStringLiteral("s"), t.status},
          {QStringLiteral("p"), t.prioridade},
          {QStringLiteral("l"), t.lida},
          {QStringLiteral("e"), t.executor > 0 ? QVariant(t.executor) : QVariant()},
          {QStringLiteral("t"), t.tipo > 0 ? QVariant(t.tipo) : QVariant()},
          {QStringLiteral("pai"), t.evento > 0 ? t.evento : 1},
          {QStringLiteral("tp"), t.evento > 0 ? QStringLiteral("E") : QStringLiteral("P")}});
    return codigo;
}
