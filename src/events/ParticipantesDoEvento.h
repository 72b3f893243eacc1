#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class MessageService;

// Who takes part in an event and in each of its songs: people with a
// function and whole teams. A pair of person and function appears at most
// once per event and once per song, a team at most once per event and once
// per song. Every write runs in one transaction: a failure leaves the links
// as they were and tells the user why.
class ParticipantesDoEvento
{
public:
    struct Par
    {
        int pessoa = 0;
        QString nomePessoa;
        int funcao = 0;
        QString nomeFuncao;
        bool operator==(const Par &o) const { return pessoa == o.pessoa && funcao == o.funcao; }
    };
    struct Item
    {
        int codigo = 0;
        QString nome;
    };

    ParticipantesDoEvento(JetConnection &db, MessageService &mensagens);

    QVector<Par> DoEvento(int codEvento);
    QVector<Par> DaMusica(int codAgenda);
    // The physical persons, those of one team, a person's functions.
    QVector<Item> PessoasFisicas();
    QVector<Item> PessoasDaEquipe(int codEquipe);
    QVector<Item> FuncoesDaPessoa(int pessoa);
    // The active teams by name (the team filter of the allocation dialog).
    QVector<Item> Equipes();

    // The event's or the song's links become exactly these pairs.
    bool GravaNoEvento(int codEvento, const QVector<Par> &pares);
    bool GravaNaMusica(int codAgenda, const QVector<Par> &pares);
    // Every song of the event gets the pairs it lacks; nothing is removed.
    bool AdicionaEmTodasAsMusicas(int codEvento, const QVector<Par> &pares);

    // A resource is allocated to this person and function in this song of
    // its event (the allocations of the resource allocation tool).
    bool PossuiRecursoAlocado(int codAgenda, int pessoa, int funcao);
    bool RemoveDoEvento(int codEvento, int pessoa, int funcao);
    // Refused, with the reason, while a resource is allocated to the pair.
    bool RemoveDaMusica(int codAgenda, int pessoa, int funcao);

    // Teams; the ones already linked are skipped.
    bool AdicionaEquipesAoEvento(int codEvento, const QList<int> &equipes);
    bool AdicionaEquipesNaMusica(int codAgenda, const QList<int> &equipes);
    bool AdicionaEquipesEmTodasAsMusicas(int codEvento, const QList<int> &equipes);
    bool RemoveEquipeDoEvento(int codEvento, int codEquipe);
    bool RemoveEquipeDaMusica(int codEquipeNaMusica);

    static QString RecusaRecursoAlocado();

private:
    QVector<Par> pares(const QString &tabela, const QString &coluna, int codigo);
    QVector<Item> itens(const QString &sql, const QVariantMap &params = {});
    void inserePares(const QString &tabela, const QString &coluna, int codigo, const QVector<Par> &pares);
    void insereEquipes(const QString &tabela, const QString &coluna, int codigo, const QList<int> &equipes);
    QVector<int> agendasDoEvento(int codEvento);
    template <typename Work> bool transacao(Work &&work);

    JetConnection &m_db;
    MessageService &m_mensagens;
};
