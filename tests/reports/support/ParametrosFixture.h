#pragma once

#include "BancoDeTeste.h"

#include <QDate>

// A small database with what the report-parameter window lists (people,
// event types and events, resource groups, types and resources, task
// groups and types) and the tasks the task filter narrows.
class ParametrosFixture : public BancoDeTeste
{
public:
    ParametrosFixture();

    int addPessoa(const QString &nome);
    // A team of that type letter, and a person in it.
    int addEquipe(const QString &nome, const QString &tipo);
    void addMembro(int equipe, int pessoa);
    int addTipoEvento(const QString &nome);
    int addEvento(const QString &nome, int tipo, const QDate &inicio, const QDate &fim);
    int addGrupoRecurso(int codigo, const QString &nome);
    int addTipoRecurso(const QString &nome, int grupo);
    int addRecurso(const QString &nome, int tipo, const QString &foraDeUso, const QString &manutencao);
    int addGrupoTarefa(int codigo, const QString &nome);
    int addTipoTarefa(int codigo, const QString &nome, int grupo);
    struct Tarefa
    {
        QString nome;
        QString status = QStringLiteral("N");
        QString prioridade = QStringLiteral("5");
        QVariant lida = QStringLiteral("N");
        int executor = 0;
        int tipo = 0;
        int evento = 0; // the parent event; 0: a project's task
    };
    int addTarefa(const Tarefa &t);
};
