#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;

// The data of the event task lists: every task of one event with its
// group, executor, planned dates, status and priority in words, read in
// the order the user chose, and the tasks' texts by their code.
class TdmRelatProjetos
{
public:
    enum class Lista { PorGrupo, Detalhamento, Andamento };
    // The " Ordenar por " choice, within the group or the executor.
    enum class Ordem { Status, InicioPrevisto, Prioridade };

    struct Parametros
    {
        int codEvento = -9999;
        Lista lista = Lista::PorGrupo;
        Ordem ordem = Ordem::Status;
    };

    struct Memos
    {
        QString Detalhamento;
        QString ComentExecutor;
        QString ComentGestor;
    };

    explicit TdmRelatProjetos(JetConnection &db);

    // Reads the event's texts and tasks again; the number of tasks.
    int AbreTarefasDoEvento(const Parametros &parametros);
    // Columns Codigo, Grupo, Nome, Responsavel, InicioPrevisto, FimPrevisto,
    // Status, Prioridade, PriorNum, Detalhamento, ComentExecutor, ComentGestor.
    const QVector<QVariantMap> &Tarefas() const { return m_tarefas; }
    Memos MemosDaTarefa(int codigo) const { return m_memos.value(codigo); }

    static QString SqlTarefas(Lista lista, Ordem ordem);

private:
    void abreMemos(int codEvento);

    JetConnection &m_db;
    QVector<QVariantMap> m_tarefas;
    QHash<int, Memos> m_memos;
};
