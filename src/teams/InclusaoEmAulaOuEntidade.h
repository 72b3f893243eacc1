#pragma once

#include "teams/InclusaoNaEquipe.h"

class JetConnection;
class MessageService;

// The other two "OK"s of the inclusion dialog, without a window: the
// leaders of a lesson (the lesson page opens the dialog for them) and the
// people of a legal person of the affiliates network. The pairs already
// recorded are left out (a lesson's are told), each chosen pair counts once,
// and one transaction writes the rest; no admission test applies.
class InclusaoEmAulaOuEntidade
{
public:
    InclusaoEmAulaOuEntidade(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

    // False when the write failed (rolled back, the user told); `incluidos`
    // gets the number of rows written.
    bool IncluiLiderancaAula(int aula, const QVector<InclusaoNaEquipe::Escolhido> &escolhidos, int *incluidos = nullptr);
    bool IncluiNaPessoaJuridica(int pessoaJuridica, const QVector<InclusaoNaEquipe::Escolhido> &escolhidos,
                                int *incluidos = nullptr);

private:
    struct Destino
    {
        QString contagem;  // of a pair already there, by :d, :p and :f
        QString insercao;  // of a pair, by :d, :p and :f (or :fn, null for none)
    };
    bool inclui(const Destino &destino, int codigo, const QVector<InclusaoNaEquipe::Escolhido> &escolhidos,
                bool avisaRepetidos, int *incluidos);

    JetConnection &m_db;
    MessageService &m_messages;
};
