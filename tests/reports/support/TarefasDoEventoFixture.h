#pragma once

#include "BancoDeTeste.h"

// A database with tasks, their types and groups and the people who carry
// them out: an event's tasks are added one by one.
class TarefasDoEventoFixture : public BancoDeTeste
{
public:
    TarefasDoEventoFixture();

    struct Tarefa
    {
        Tarefa(const QString &nome_, int tipo_ = 0, int executor_ = 0, const QString &status_ = QStringLiteral("N"),
               const QString &prioridade_ = QStringLiteral("5"), const QDate &inicio_ = {})
            : nome(nome_), tipo(tipo_), executor(executor_), status(status_), prioridade(prioridade_), inicio(inicio_)
        {
        }

        QString nome;
        int tipo;     // 0: none
        int executor; // 0: none
        QString status;
        QString prioridade;
        QDate inicio;
        QString detalhamento;
        QString comentExecutor;
        int codEvento = 1;
        QString tipoPai = QStringLiteral("E");
    };

    void addGrupo(int codigo, const QString &nome);
    void addTipo(int codigo, const QString &nome, int grupo);
    void addPessoa(int codigo, const QString &nome);
    int addTarefa(const Tarefa &tarefa);
};
