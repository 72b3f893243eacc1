/*
 * Assembles a one-track MIDI file in memory: midi() first builds the track events, then puts the
 * header and the track's length in front, since that length is known only once the events are
 * complete.
 */
#include "support/ArquivoMIDIDeTeste.h"

namespace ArquivoMIDIDeTeste {

namespace {

// Variable-length number: seven bits a byte, high bit set on all but the last. 480 has low bits 96
// and 3 above them, giving 83 60 in hex.
QByteArray quantidade(quint32 valor)
{
    QByteArray bytes(1, char(valor & 0x7F));
    while (valor >>= 7)
        bytes.prepend(char(0x80 | (valor & 0x7F)));
    return bytes;
}

QByteArray inteiro(quint32 valor, int bytes)
{
    QByteArray saida;
    for (int i = bytes - 1; i >= 0; --i)
        saida.append(char((valor >> (8 * i)) & 0xFF));
    return saida;
}

} // namespace

QByteArray midi(int microsPorSeminima, int notas, int pausa, bool runningStatus)
{
    QByteArray trilha;
    trilha += QByteArray("\x00\xFF\x51\x03", 4) + inteiro(quint32(microsPorSeminima), 3);
    trilha += QByteArray("\x00\xC0\x00", 3);
    for (int i = 0; i < notas; ++i) {
        trilha += quantidade(0) + QByteArray("\x90\x3C\x64", 3);
        if (runningStatus)
            trilha += quantidade(kDivisao) + QByteArray("\x3C\x00", 2);
        else
            trilha += quantidade(kDivisao) + QByteArray("\x80\x3C\x40", 3);
    }
    trilha += quantidade(quint32(pausa)) + QByteArray("\xFF\x2F\x00", 3);
    return QByteArray("MThd") + inteiro(6, 4) + inteiro(0, 2) + inteiro(1, 2) + inteiro(kDivisao, 2)
         + QByteArray("MTrk") + inteiro(quint32(trilha.size()), 4) + trilha;
}

} // namespace ArquivoMIDIDeTeste
