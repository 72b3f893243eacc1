#pragma once

#include "teams/HistoricoDeEquipes.h"

#include <QString>

class JetConnection;
class MessageService;
class TSessao;

// "Remove" of one membership row of a person from a team, without a window:
// the protection of a graded student, the confirmation, the leader's only
// row, the exit history question and dialog; then one transaction writes
// the history item, the leader's release and the deletion together.
class RemocaoDaEquipe
{
public:
    static const QString kAlunoAvaliado;

    RemocaoDaEquipe(TSessao &sessao, HistoricoDeEquipes *historico);

    // `funcao` 0: the person's rows without a function (empty or 0);
    // `legenda` is the node's caption. True when the row was removed.
    bool Remove(int equipe, int pessoa, int funcao, const QString &nomePessoa, const QString &nomeFuncao,
                const QString &legenda);

    // A student of an evaluated class with a grade, an approval or a note:
    // he stays, whichever of his rows would be removed.
    static bool AlunoAvaliado(JetConnection &db, int equipe, int pessoa);

private:
    bool pergunta(const QString &texto);

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_messages;
    HistoricoDeEquipes *m_historico;
};
