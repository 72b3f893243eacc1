#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class JetConnection;
class MessageService;

// The songs of an event (the rows of Agenda) and their order. A new song
// takes the next number; a removal leaves its number free, for the user to
// sequence the rest; a move or a new sequence renumbers the whole event
// 1, 2, 3 ...; each in one write transaction, so two stations working on
// one event never leave two songs with one number.
class MusicasDoEvento
{
public:
    struct Musica
    {
        int codAgenda = 0;
        int codMusica = 0;
        QString nome;
        int numOrdem = 0;
        QString tipo;  // Musicas.Tipo: "H" hymn, "C" chant
    };

    MusicasDoEvento(JetConnection &db, MessageService &mensagens);

    // In their order.
    QVector<Musica> DoEvento(int codEvento);
    std::optional<Musica> Le(int codAgenda);
    // The number a new song of the event would take now.
    int ProximoNumOrdem(int codEvento);
    bool MusicaJaEstaNoEvento(int codEvento, int codMusica, int excetoCodAgenda = 0);
    // Whether people with functions are linked to the programmed song.
    bool PossuiParticipantes(int codAgenda);

    // Told the event's code whenever a song joins or leaves an event.
    void SetAoMudar(std::function<void(int codEvento)> aoMudar) { m_aoMudar = std::move(aoMudar); }

    // The new row's code; empty when the write failed (the user was told why).
    std::optional<int> Adiciona(int codEvento, int codMusica);
    // As Adiciona, but a song the event has already is left as it is (false).
    bool AdicionaSeAusente(int codEvento, int codMusica);
    bool Troca(int codAgenda, int codMusica);
    // The song leaves the event with its team links; the others keep their
    // numbers. Refused while people are linked to it.
    bool Remove(int codAgenda);
    // After the song of that number left: two or more songs remain and their
    // numbers no longer run without a gap to the last one.
    bool DeixouLacuna(int codEvento, int numOrdemRemovido);
    // One place earlier (-1) or later (+1); false at either end.
    bool Move(int codAgenda, int deslocamento);
    // The songs numbered 1 to n in this order; songs of the event that the
    // list lacks (another station added them meanwhile) follow in their order.
    bool Sequencia(int codEvento, const QVector<int> &codAgendas);

private:
    std::optional<int> adiciona(int codEvento, int codMusica, bool seAusente);
    int codEventoDe(int codAgenda);
    void renumera(int codEvento, const QVector<int> &ordem);
    bool falhou(const QString &mensagem);

    JetConnection &m_db;
    MessageService &m_mensagens;
    std::function<void(int codEvento)> m_aoMudar;
};
