#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The 26 keys a chord chart may be written in (14 major, 12 minor) with the
// twelve notes of each as that key spells them: sharp keys from the series
// C C# D D# E F F# G G# A A# B, flat keys from C Db D Eb E F Gb G Ab A Bb B.
// A row's degree (NumNota) is the number of semitones above the tonic plus
// one; the other spelling of a black-key note is its NotaAlternativa.
class TabelaTonalidades
{
public:
    struct Linha
    {
        int NumTom = 0;  // chromatic degree of the tonic, C 1 ... B 12
        QString Tom;     // tonic name: "C", "C#", "Db" ...
        QChar MaiorMenor;  // 'M' major, 'm' minor
        int NumNota = 0;  // 1 ... 12
        QString Nota;
        QString NotaAlternativa;  // empty on the white keys
    };

    // The 312 rows: major C, C#, Db, D, Eb, E, F, F#, Gb, G, Ab, A, Bb, B,
    // then minor C, C#, D, Eb, E, F, F#, G, Ab, A, Bb, B, each by degree.
    static const QVector<Linha> &Linhas();
    // The 14 major keys, then the 12 minor ones ("Cm" ...), in menu order.
    static const QStringList &Tons();
    // The 17 pitches a modal song's file is recorded in (C, C#, Db ... B),
    // the pitch names of the song page written as notes.
    static const QStringList &Alturas();
    static bool ETom(const QString &tom);
    // Splits a key the way charts record it: a small "m" anywhere makes it
    // minor and the note is the key without its last character.
    static void StrToTom(const QString &tom, QString &nota, QChar &maiorMenor);
    // The degree (1..12) of a note in a key, looked up in Nota and then in
    // NotaAlternativa; 0 when the key is not one of the 26 or the note is
    // not spelled by it (E#, B#, Cb, Fb, anything else).
    static int Grau(const QString &tom, const QString &nota);
    // The twelve rows of a key by degree, or null for a key that is not one of the 26.
    static const QVector<Linha> *LinhasDoTom(const QString &tom);
    // The note of a degree in a key as the key spells it; empty for an unknown key.
    static QString Nota(const QString &tom, int grau);
};
