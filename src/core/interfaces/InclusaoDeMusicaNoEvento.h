#pragma once

// A song joining an event's songs (the rows of Agenda) from outside the
// events subsystem: the hymn and song insertion into an order of service.
// The events subsystem gives the real one, which keeps the event's order
// without gaps and has the event's next save offer to put its songs in
// order; the program body hands it to the music subsystem.
class InclusaoDeMusicaNoEvento
{
public:
    virtual ~InclusaoDeMusicaNoEvento() = default;

    virtual bool MusicaJaEstaNoEvento(int codEvento, int codMusica) = 0;
    // The song after the event's songs, unless the event has it already;
    // true when it was added. A failed write is told to the user.
    virtual bool InsereMusicaNoEvento(int codEvento, int codMusica) = 0;
};
