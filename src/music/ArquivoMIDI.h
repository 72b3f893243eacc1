#pragma once

#include <QByteArray>
#include <QString>

// The outline of a Standard MIDI File: its time division and its length in
// ticks (the end of its longest track). The player needs the length before
// the synthesiser has read a single event, for its position bar and its
// jumps, and a file that is not MIDI is refused here with a reason the user
// can read instead of reaching the synthesiser.
class ArquivoMIDI
{
public:
    // Reads the file's outline; false with the reason in erro when the file
    // cannot be read or is not a well-formed MIDI file.
    bool Le(const QString &caminho, QString *erro);
    bool LeDados(const QByteArray &dados);

    int Divisao() const { return m_divisao; }
    int Comprimento() const { return m_comprimento; }

private:
    int m_divisao = 0;
    int m_comprimento = 0;
};
