#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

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

    // A chord symbol and the brackets written against it: "(E" gives the
    // opening "(" and the symbol "E", "C#m)" the symbol "C#m" and the closing
    // ")". The notes are the places of the symbol's root and of each note
    // after a slash ("Am7(b5)/Eb", "C/E/G", "D/F#m").
    struct Acorde
    {
        QString abre;
        QString simbolo;
        QVector<std::pair<qsizetype, qsizetype>> notas;
        QString fecha;
    };

    // Whether a blank-separated token of a chord line is a chord symbol.
    static bool EAcorde(const QString &token, Acorde *acorde = nullptr);
    // A chord line holds at least one chord and otherwise only bar and
    // repeat marks ("|", "/", "-", "%", "2x"). Lyrics never pass, even when
    // their words are chord letters ("Em", "A", "DE MIM"): one word that is
    // not a chord is enough.
    static bool ELinhaDeHarmonia(const QString &linha);
    // 1-based position of the key tag in the line (case matters); 0 when absent.
    static int ELinhaDeTonalidade(const QString &linha, const QString &formato);
    // 1-based position of the introduction tag, case ignored; 0 when absent.
    static int ELinhaDeIntroducao(const QString &linha, const QString &formato);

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
    struct Token
    {
        int coluna;
        QString texto;
    };
    // Each spelling of a note in the source key, to its name in the destination key.
    using Notas = QHash<QString, QString>;

    static QVector<Token> tokens(const QString &linha);
    static QString repoe(const QVector<Token> &tokens);
    static Notas notas(const QString &tomOrigem, const QString &tomDestino);
    static QString transpoeAcorde(const QString &acorde, const Notas &mapa);
    static QString transpoeLinha(const QString &linha, const Notas &mapa);
    static QString transpoeTokens(const QString &texto, const Notas &mapa);
    // What stands before the tag, the tag and what follows it, when the line
    // is a key or an introduction line.
    static bool linhaMarcada(const QString &linha, const OpcoesHarmonia &opcoes, QString &antes, QString &marca,
                             QString &resto);
    static QString transpoeLinhaDaCifra(const QString &linha, const Notas &mapa, const OpcoesHarmonia &opcoes);
};
