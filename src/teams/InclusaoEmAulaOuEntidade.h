#pragma once

#include "teams/InclusaoNaEquipe.h"

#include <QVariantMap>

class JetConnection;
class MessageService;

// The other "OK"s that put people somewhere, without a window: the leaders
// of a lesson (the lesson page opens the inclusion dialog for them), the
// people of a legal person of the affiliates network, and one person into
// several teams (the team chooser of the person's teams). The rows already
// recorded are left out (a lesson's are told), each one chosen counts once,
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
    // Without function, in each team the person is not in yet.
    bool IncluiPessoaEmEquipes(int pessoa, const QVector<int> &equipes, int *incluidos = nullptr);

private:
    struct Destino
    {
        QString contagem;  // of a pair already there, by :d, :p and :f
        QString insercao;  // of a pair, by :d, :p and :f (or :fn, null for none)
    };
    struct Linha
    {
        QVariantMap chave;  // :d, :p, :f and :fn
        QString aviso;      // told when the row is there already; empty: nothing
    };
    bool inclui(const Destino &destino, int codigo, const QVector<InclusaoNaEquipe::Escolhido> &escolhidos,
                bool avisaRepetidos, int *incluidos);
    bool grava(const Destino &destino, const QVector<Linha> &linhas, int *incluidos);

    JetConnection &m_db;
    MessageService &m_messages;
};
