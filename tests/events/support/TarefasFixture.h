#pragma once

#include "BancoDeTeste.h"

#include <QDate>

// A small database with the tasks, their types and groups, the event types
// and their standard task types, events, projects, cost centres and people,
// and the counters the tasks and their types take their codes from.
class TarefasFixture : public BancoDeTeste
{
public:
    TarefasFixture();

    int addGrupo(int codigo, const QString &nome);
    int addTipoTarefa(int codigo, const QString &nome, int grupo = 1);
    int addTipoEvento(const QString &nome);
    void liga(int codTipoEvento, int codTipoTarefa);
    int addEvento(const QString &nome, int codTipoEvento, int codProjeto = 0);
    int addPessoa(const QString &nome);
    int addProjeto(const QString &nome);
    // A task written directly, as another user or an earlier session left it.
    int addTarefa(const QString &nome, int tipo, int gestor, int executor, const QString &tipoPai = QStringLiteral("E"),
                  int codPai = 0);
    QStringList nomesDasTarefas(int codEvento);
};
