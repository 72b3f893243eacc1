#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

class QTextDocument;

// The chord-chart rules: which lines of a chart carry chords, and the
// rewriting of a chart from its key into another of the 26 keys.
//
// A chart is plain text with chord lines above the lyrics, the chords lined
// up with the words by blanks. A transposition rewrites the chord lines (and
// the key and introduction lines, when asked to) and nothing else: every
// other line comes out exactly as it went in, in its place. Each chord keeps
// the column it started at; a chord that grew and no longer fits before the
// next one pushes the rest of that chord line to the right, one blank apart,
// so chords never merge and the lyric lines never move.
class TdmArquivosMusicais
{
public:
    // The local settings of the chart lines that name the key and the introduction.
    struct OpcoesHarmonia
    {
        bool ProcuraTom = true;
        QString FormatoTom = QStringLiteral("Tom: ");
        bool ProcuraIntroducao = true;
        QString FormatoIntroducao = QStringLiteral("Introducao: ");
    };

    // Whether a blank-separated token of a chord line is a chord symbol.
    // A chord symbol may have brackets written against it: "(E", "C#m)",
    // "[G", "D]"; its notes are its root and each note after a slash
    // ("Am7(b5)/Eb", "C/E/G", "D/F#m").
    static bool EAcorde(QStringView token);
    // A chord line holds at least one chord and otherwise only bar and
    // repeat marks ("|", "/", "-", "%", "2x"). Lyrics never pass, even when
    // their words are chord letters ("Em", "A", "DE MIM"): one word that is
    // not a chord is enough.
    static bool ELinhaDeHarmonia(QStringView linha);
    // 1-based position of the key tag in the line (case matters); 0 when absent.
    static int ELinhaDeTonalidade(QStringView linha, const QString &formato);
    // 1-based position of the introduction tag, case ignored; 0 when absent.
    static int ELinhaDeIntroducao(QStringView linha, const QString &formato);

    // One chord from a key into another by the degree of each of its notes,
    // spelled as the destination key spells its notes (a note the key tables
    // never use, E# or Cb, by its pitch); an unknown key leaves it as it is.
    static QString TranspoeAcorde(const QString &acorde, const QString &tomOrigem, const QString &tomDestino);
    // The chords of one chord line rewritten, each kept in its column.
    static QString TranspoeLinha(const QString &linha, const QString &tomOrigem, const QString &tomDestino);
    // The whole chart rewritten (lines as they come, "\n" or "\r\n").
    static QString TranspoeHarmonia(const QString &cifra, const QString &tomOrigem, const QString &tomDestino,
                                    const OpcoesHarmonia &opcoes);

    // The chart of a formatted document rewritten in it, paragraph by
    // paragraph: a rewritten line keeps the formats its first character had
    // (bold chords stay bold), every other paragraph, pictures included, is
    // left as it was.
    static void TranspoeDocumento(QTextDocument &documento, const QString &tomOrigem, const QString &tomDestino,
                                  const OpcoesHarmonia &opcoes);

    // The lines of a text, without their line ends.
    static QStringList Linhas(const QString &texto);

private:
    // Each spelling of a note in the source key (A to G, natural, sharp or
    // flat) to its name in the destination key; empty for an unknown key.
    struct Notas
    {
        std::array<QString, 21> nomes;
        bool vazio = true;

        const QString &de(QStringView nota) const;
    };

    // Every piece of a chart is read in place and written once, straight to
    // the text that comes out: a chart of thousands of lines makes no string
    // for each line, word or chord.
    static Notas montaNotas(const QString &tomOrigem, const QString &tomDestino);
    // The table of two keys, kept for the next call on the same thread.
    static const Notas &notas(const QString &tomOrigem, const QString &tomDestino);
    static void transpoeAcorde(QStringView acorde, const Notas &mapa, QString &saida);
    static void transpoeLinha(QStringView linha, const Notas &mapa, QString &saida);
    static void transpoeTokens(QStringView texto, const Notas &mapa, QString &saida);
    // Where the key or introduction tag of the line starts, and which it is;
    // -1 when the line has neither.
    static qsizetype linhaMarcada(QStringView linha, const OpcoesHarmonia &opcoes, const QString *&marca);
    static void transpoeLinhaDaCifra(QStringView linha, const Notas &mapa, const OpcoesHarmonia &opcoes,
                                     QString &saida);
};
