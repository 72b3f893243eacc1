#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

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

    // A chord symbol split into its parts: "Am7(b5)/Eb" gives root "A",
    // quality "m7(b5)" and bass "Eb"; wrapping brackets ("(G7)", "[D]") are
    // kept apart so the symbol inside can be rewritten.
    struct Acorde
    {
        QString abre;
        QString raiz;
        QString qualidade;
        QString baixo;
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

    // One chord from a key into another by its degree, spelled as the
    // destination key spells its notes; a chord whose root or bass the
    // source key does not spell (E#, Cb ...) or an unknown key leaves it as it is.
    static QString TranspoeAcorde(const QString &acorde, const QString &tomOrigem, const QString &tomDestino);
    // The chords of one chord line rewritten, each kept in its column.
    static QString TranspoeLinha(const QString &linha, const QString &tomOrigem, const QString &tomDestino);
    // The whole chart rewritten (lines as they come, "\n" or "\r\n").
    static QString TranspoeHarmonia(const QString &cifra, const QString &tomOrigem, const QString &tomDestino,
                                    const OpcoesHarmonia &opcoes);
    // The chords a transposition of the chart rewrites, in order, for checks
    // against an independent chord library.
    static QStringList AcordesDaCifra(const QString &cifra, const OpcoesHarmonia &opcoes);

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
    // The tag and what follows it, when the line is a key or an introduction line.
    static bool linhaMarcada(const QString &linha, const OpcoesHarmonia &opcoes, QString &marca, QString &resto);
};
