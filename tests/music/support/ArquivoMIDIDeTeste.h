#pragma once

#include <QByteArray>

// Standard MIDI files written byte by byte for the player's tests.
namespace ArquivoMIDIDeTeste {

constexpr int kDivisao = 480;

// A one-track MIDI file at the given tempo (microseconds a quarter note):
// `notas` quarter notes of middle C on a piano, then `pausa` ticks of
// silence before the end of the track. With runningStatus the note-offs are
// written as note-ons of velocity 0 without repeating the status byte.
QByteArray midi(int microsPorSeminima, int notas, int pausa = 0, bool runningStatus = false);

} // namespace ArquivoMIDIDeTeste
