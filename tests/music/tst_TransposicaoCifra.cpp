/*
 * Tests moving chord charts from one key to another and drawing the plain lyrics out of them. A
 * chart is handled line by line: a line is first judged to be chords or not, chords are moved by
 * looking up each note's degree in the old key and taking the note of that degree in the new one,
 * and blanks are then adjusted so the chords stay above their syllables. Key and introduction
 * lines are handled apart, under options. Expected results are written out in full, so a change in
 * spelling or in one blank fails a test.
 */
#include "music/LetraDaCifra.h"
#include "music/TabelaTonalidades.h"
#include "music/dtmArquivosMusicais.h"

#include <QDir>
#include <QFile>
#include <QTest>

using A = TdmArquivosMusicais;

// The slots climb from the key table to single chords, then lines, then whole charts. When several
// fail together, start with the first, since the later ones build on it.
class TestTransposicaoCifra : public QObject
{
    Q_OBJECT

private slots:
    void keyTable();
    void chordLineTest_data();
    void chordLineTest();
    void everyChordFormRoundTheTwelveSemitones_data();
    void everyChordFormRoundTheTwelveSemitones();
    void spellingFollowsTheTargetKey_data();
    void spellingFollowsTheTargetKey();
    void chordsKeepTheirColumns_data();
    void chordsKeepTheirColumns();
    void keyAndIntroductionLines_data();
    void keyAndIntroductionLines();
    void lyricLinesNeverChange();
    void realCharts_data();
    void realCharts();
    void lyricsFromAChart_data();
    void lyricsFromAChart();
};

void TestTransposicaoCifra::keyTable()
{
    const auto &linhas = TabelaTonalidades::Linhas();
    // 26 keys of 12 notes each make the 312 rows. Sharp and flat names of one pitch, such as C#
    // and Db, count as separate keys.
    QCOMPARE(linhas.size(), 312);
    QCOMPARE(TabelaTonalidades::Tons().size(), 26);
    QStringList dMaior;
    QStringList dMenor;
    QStringList alternativasDMenor;
    for (const auto &l : linhas) {
        if (l.Tom == QLatin1String("D") && l.MaiorMenor == QLatin1Char('M'))
            dMaior << l.Nota;
        if (l.Tom == QLatin1String("D") && l.MaiorMenor == QLatin1Char('m')) {
            dMenor << l.Nota;
            alternativasDMenor << l.NotaAlternativa;
        }
        // No key ever spells a note E#, B#, Cb or Fb.
        QVERIFY(!QStringList({"E#", "B#", "Cb", "Fb"}).contains(l.Nota));
    }
    // Rows are expected in rising order from the key's own note, so the place in the list is the
    // degree: in D major F# is the fifth. D minor goes through the same pitches but spells its
    // black notes flat.
    QCOMPARE(dMaior.join(' '), QStringLiteral("D D# E F F# G G# A A# B C C#"));
    QCOMPARE(dMenor.join(' '), QStringLiteral("D Eb E F Gb G Ab A Bb B C Db"));
    // An alternative is the other name of a black note and is empty for a white one: Eb has D#, E
    // has none. Through it a chart spelled against its key is still understood.
    QCOMPARE(alternativasDMenor.join(','), QStringLiteral(",D#,,,F#,,G#,,A#,,,C#"));
    // C# and Db share a degree, so do F# and Gb.
    QCOMPARE(TabelaTonalidades::Grau("C#", "C#"), TabelaTonalidades::Grau("Db", "Db"));
    QCOMPARE(TabelaTonalidades::Grau("C", "Gb"), TabelaTonalidades::Grau("C", "F#"));
    // Degrees start at 1, so 0 is free to mean "not found", for a note the table does not spell as
    // well as for a key it does not know.
    QCOMPARE(TabelaTonalidades::Grau("C", "E#"), 0);
    QCOMPARE(TabelaTonalidades::Grau("H", "C"), 0);
}

void TestTransposicaoCifra::chordLineTest_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<bool>("harmonia");
    QTest::newRow("chords of every kind") << "G  D/F#  Em7  C9  Asus4  B7M" << true;
    // A lone "A" counts as a chord, while "A graça de Deus" further down does not: one word that
    // cannot be a chord makes the whole line lyrics.
    QTest::newRow("a single chord") << "A" << true;
    QTest::newRow("chords with blanks before") << "      D       A7" << true;
    QTest::newRow("bars and repeats") << "| G  D | Em  C | (2x)" << true;
    QTest::newRow("altered and added notes") << "Cm7(b5)  F7(9)  Bbmaj7  Ebadd9  Ddim  C#°  Faug  G+" << true;
    QTest::newRow("bracketed chords") << "(G7)   [D]" << true;
    QTest::newRow("tabs between chords") << "G\tD\tEm" << true;
    QTest::newRow("Brazilian seventh-ninth") << "C7/9  Am7/11  G7M" << true;
    QTest::newRow("line ending of an old file") << "G   D\r" << true;
    QTest::newRow("an intro written against brackets") << "(E  B/D#  C#m)  2x" << true;
    QTest::newRow("a bracket opened before the line's last chord") << "(G  D  Em)  C" << true;
    QTest::newRow("square brackets") << "[G  D]  Em" << true;
    QTest::newRow("major sevenths, slash chords over chords") << QString::fromUtf8("Cma7  C\u03947  C/G7  D/F#m  C/E/G") << true;
    QTest::newRow("ending in bis") << "G  D  Em  (bis)" << true;
    // Recognition reaches further than the key table. These notes have no degree, yet the line is
    // still chords, and spellingFollowsTheTargetKey shows how such notes are moved.
    QTest::newRow("notes the key tables never use") << "G/Cb  E#m  Fb  B#7" << true;
    QTest::newRow("lyrics in brackets") << "(A Deus)" << false;
    QTest::newRow("a line of lyrics") << "Castelo forte é nosso Deus" << false;
    QTest::newRow("lyrics of chord letters in capitals") << "DE MIM" << false;
    QTest::newRow("the word Em") << "Em Ti confio" << false;
    QTest::newRow("the word Do") << "Do céu desceu" << false;
    QTest::newRow("the word A") << "A graça de Deus" << false;
    QTest::newRow("the word E") << "E nos guiará" << false;
    QTest::newRow("capital lyrics") << "A DEUS DEMOS GLÓRIA" << false;
    QTest::newRow("only blanks") << "     " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("full stop between chords") << "A . D" << false;
    // Repeat marks are accepted next to chords, as in the bars row above, but do not make a chord
    // line by themselves.
    QTest::newRow("a repeat count alone") << "(2x)" << false;
    QTest::newRow("key line") << "Tom: G" << false;
    QTest::newRow("a remark") << "Refrão 2x" << false;
    QTest::newRow("small letters") << "g d em" << false;
}

void TestTransposicaoCifra::chordLineTest()
{
    QFETCH(QString, linha);
    QTEST(A::ELinhaDeHarmonia(linha), "harmonia");
}

// Each form is taken from C up one semitone at a time through the twelve
// keys, spelled as each key spells it, and must come back to itself.
void TestTransposicaoCifra::everyChordFormRoundTheTwelveSemitones_data()
{
    QTest::addColumn<QString>("qualidade");
    QTest::addColumn<QString>("baixo");  // semitones of the bass above the root, or empty
    for (const char *q : {"", "m", "7", "m7", "7M", "maj7", "M7", "6", "m6", "9", "m9", "11", "13", "sus2", "sus4",
                          "7sus4", "dim", "dim7", "\u00B0", "aug", "+", "5", "add9", "madd9", "m7(b5)", "7(9)",
                          "7(#11)", "7(b9)", "7/9", "m(7M)", "6/9", "\u00F8"})
        QTest::newRow(q[0] ? q : "major") << QString::fromUtf8(q) << QString();
    QTest::newRow("slash on the third") << QString() << "4";
    QTest::newRow("minor over its fifth") << "m" << "7";
    QTest::newRow("seventh over the seventh") << "7" << "10";
}

void TestTransposicaoCifra::everyChordFormRoundTheTwelveSemitones()
{
    QFETCH(QString, qualidade);
    QFETCH(QString, baixo);
    const QStringList tons{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C"};
    // Builds the expected chord straight from the table, without transposing. A bass is given in
    // semitones while degrees start at 1, hence the + 1: in D a bass of 4 asks for degree 5, F#,
    // and gives "D/F#".
    auto acorde = [&](const QString &tom) -> QString {
        const QString raiz = TabelaTonalidades::Nota(tom, 1);
        const QString b = baixo.isEmpty() ? QString() : "/" + TabelaTonalidades::Nota(tom, baixo.toInt() + 1);
        return raiz + qualidade + b;
    };
    QString atual = acorde("C");
    // C stands at both ends of the list, which makes twelve steps of one semitone. Each result is
    // the input of the next step, so a quality or bass damaged once would be seen at once and not
    // be hidden by a fresh start.
    for (int i = 1; i < tons.size(); ++i) {
        atual = A::TranspoeAcorde(atual, tons.at(i - 1), tons.at(i));
        QCOMPARE(atual, acorde(tons.at(i)));
    }
    QCOMPARE(atual, acorde("C"));
    // And across the minor keys and back, spelled as C minor spells it.
    QCOMPARE(A::TranspoeAcorde(A::TranspoeAcorde(atual, "Cm", "F#m"), "F#m", "Cm"), acorde("Cm"));
}

void TestTransposicaoCifra::spellingFollowsTheTargetKey_data()
{
    QTest::addColumn<QString>("acorde");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("esperado");
    // C# is degree 2 in C, and degree 2 in D is D#. The next row starts from Db, the same degree,
    // and must end on the same note.
    QTest::newRow("sharp into D") << "C#" << "C" << "D" << "D#";
    QTest::newRow("flat into D, the same degree") << "Db" << "C" << "D" << "D#";
    QTest::newRow("into Bb") << "C#" << "C" << "Bb" << "B";
    // The result need not be a black note: F# is six semitones above C, and six above Bb is E.
    QTest::newRow("F# into Bb") << "F#" << "C" << "Bb" << "E";
    QTest::newRow("flat key spells flats") << "G7" << "C" << "F" << "C7";
    QTest::newRow("white key into a black one of a flat key") << "D" << "C" << "Ab" << "Bb";
    QTest::newRow("white key into a black one of a sharp key") << "D" << "C" << "E" << "F#";
    QTest::newRow("black key into a white one") << "A" << "C" << "Eb" << "C";
    QTest::newRow("minor flat key") << "Em" << "Am" << "Dm" << "Am";
    QTest::newRow("minor sharp key") << "Bb" << "Dm" << "Em" << "C";
    QTest::newRow("F#m spells sharps") << "E" << "Em" << "F#m" << "F#";
    // D# lies six semitones above A, and six above C is Gb, since C minor spells flats; the sharp
    // it was written with is not kept.
    QTest::newRow("Cm spells flats") << "D#" << "Am" << "Cm" << "Gb";
    QTest::newRow("bass note too") << "D/F#" << "G" << "A" << "E/G#";
    QTest::newRow("bass into a flat key") << "G/B" << "G" << "F" << "F/A";
    // Notes no key spells move by their pitch, spelled as the destination key spells it.
    QTest::newRow("E#, an F") << "E#" << "C" << "D" << "G";
    // Cb sounds as B, eleven semitones above C; eleven above D is C#. The 7 after the note is
    // carried over untouched.
    QTest::newRow("Cb, a B") << "Cb7" << "C" << "D" << "C#7";
    QTest::newRow("a Cb bass moves, and so does the root") << "G/Cb" << "G" << "A" << "A/C#";
    QTest::newRow("Fb bass") << "G/Fb" << "G" << "A" << "A/F#";
    // With a key the table does not know there is no degree to work from, so the chord comes back
    // as it was.
    QTest::newRow("unknown source key") << "G" << "H" << "A" << "G";
    // A bracket stuck to a chord belongs to the line, not to the chord. It stays in place while
    // the chord moves, unlike the pair in "m7(b5)", which is part of the quality.
    QTest::newRow("against an opening bracket") << "(E" << "E" << "F" << "(F";
    QTest::newRow("against a closing bracket") << "C#m)" << "E" << "F" << "Dm)";
    QTest::newRow("a bracket of its own kept") << "Am7(b5)" << "Am" << "Bm" << "Bm7(b5)";
    QTest::newRow("ma7") << "Cma7" << "C" << "D" << "Dma7";
    QTest::newRow("triangle") << QString::fromUtf8("C\u03947") << "C" << "D" << QString::fromUtf8("D\u03947");
    QTest::newRow("over a seventh chord") << "C/G7" << "C" << "D" << "D/A7";
    QTest::newRow("over a minor bass") << "D/F#m" << "G" << "A" << "E/G#m";
    // Each note after a slash moves by itself: E becomes G and G becomes Bb, both three semitones
    // up like the root.
    QTest::newRow("two bass notes") << "C/E/G" << "C" << "Eb" << "Eb/G/Bb";
    QTest::newRow("not a chord") << "Deus" << "G" << "A" << "Deus";
}

void TestTransposicaoCifra::spellingFollowsTheTargetKey()
{
    QFETCH(QString, acorde);
    QFETCH(QString, de);
    QFETCH(QString, para);
    QTEST(A::TranspoeAcorde(acorde, de, para), "esperado");
}

void TestTransposicaoCifra::chordsKeepTheirColumns_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("esperado");
    // Chords stay at columns 0, 8 and 16: F#m is one letter longer than Em, but nothing follows it
    // that could be pushed.
    QTest::newRow("same widths") << "G       D/F#    Em" << "G" << "A" << "A       E/G#    F#m";
    QTest::newRow("chords that grow") << "C   G7  Am" << "C" << "Eb" << "Eb  Bb7 Cm";
    // Shrinking adds blanks: D is a letter shorter than Eb, so a third blank keeps A7 at column 4.
    QTest::newRow("chords that shrink") << "Eb  Bb7 Cm" << "Eb" << "D" << "D   A7  Bm";
    QTest::newRow("a long chord alone") << "Ebmaj7add9" << "Eb" << "D" << "Dmaj7add9";
    // Ab starts at column 11. The chord before it loses one letter, so the single blank becomes
    // two and G lands on column 11 again.
    QTest::newRow("a shrunk chord with no blank near") << "Ebmaj7add9 Ab" << "Eb" << "D" << "Dmaj7add9  G";
    // One blank apart, a grown chord pushes the rest right instead of merging.
    QTest::newRow("single blanks never merge") << "G D Em C" << "G" << "A" << "A E F#m D";
    // The second chord would start at column 2, right against Db. It moves to 3 to leave one
    // blank, and the shift grows along the line: columns 0, 2, 4, 6 become 0, 3, 6, 9.
    QTest::newRow("a push runs on while it must") << "C F G C" << "C" << "Db" << "Db Gb Ab Db";
    // Gb is pushed from column 2 to 3, but the three blanks after F take up both the push and the
    // extra letter, so Ab is back at column 6.
    QTest::newRow("a push stops at the first room") << "C F   G" << "C" << "Db" << "Db Gb Ab";
    QTest::newRow("leading blanks stay") << "    G     C" << "G" << "A" << "    A     D";
    // Blanks at the end have no chord after them to hold in place, so all three stay and the line
    // grows from 7 to 8 characters.
    QTest::newRow("trailing blanks stay") << "G  C   " << "G" << "F" << "F  Bb   ";
    QTest::newRow("tabs stay") << "G\tC\tD" << "G" << "Ab" << "Ab\tDb\tEb";
    QTest::newRow("old line ending") << "G   C\r" << "G" << "A" << "A   D\r";
    // The bracket counts in the width: "C#m)" at column 10 becomes "Dm)", one shorter, and a third
    // blank keeps "2x" at column 16. The mark itself is not transposed.
    QTest::newRow("brackets on the first and the last chord") << "(E  B/D#  C#m)  2x" << "E" << "F"
                                                             << "(F  C/E   Dm)   2x";
    QTest::newRow("a bracket closed before the last chord") << "(G  D  Em)  C" << "G" << "A" << "(A  E  F#m) D";
    QTest::newRow("square brackets") << "[G  D]  Em" << "G" << "A" << "[A  E]  F#m";
    QTest::newRow("ending in bis") << "G  D  Em  (bis)" << "G" << "A" << "A  E  F#m (bis)";
    QTest::newRow("repeat marks") << "|: G  D :|" << "G" << "A" << "|: A  E :|";
    QTest::newRow("commas between chords") << "G,  D,  Em" << "G" << "A" << "A,  E,  F#m";
    // Bars are pushed like chords. The first inner bar goes from column 8 to 9 and F from 10 to
    // 11; the wide gap after F absorbs that, so Bb is back at column 14.
    QTest::newRow("a pushed bar, the room after it takes the push") << "| G   C | D   G |" << "G" << "Bb" << "| Bb  Eb | F  Bb |";
}

void TestTransposicaoCifra::chordsKeepTheirColumns()
{
    QFETCH(QString, linha);
    QFETCH(QString, de);
    QFETCH(QString, para);
    QTEST(A::TranspoeLinha(linha, de, para), "esperado");
}

void TestTransposicaoCifra::keyAndIntroductionLines_data()
{
    QTest::addColumn<QString>("cifra");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<bool>("procura");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("key line") << "Tom: G" << "G" << "A" << true << "Tom: A";
    // With the search off the line is left alone, because "Tom: G" is not a chord line either.
    QTest::newRow("key line not looked for") << "Tom: G" << "G" << "A" << false << "Tom: G";
    QTest::newRow("blanks before the tag stay") << "  Tom: Em" << "Em" << "F#m" << true << "  Tom: F#m";
    QTest::newRow("the words before the tag stay") << QString::fromUtf8("Grandioso És Tu (Tom: G)") << "G" << "A" << true
                                                    << QString::fromUtf8("Grandioso És Tu (Tom: A)");
    // Only the key right after the tag changes. "Capo" begins with a chord letter and must
    // survive, here after a dash and further down in brackets.
    QTest::newRow("a remark in capitals after a dash") << "Tom: A - Capo 2" << "A" << "Bb" << true
                                                        << "Tom: Bb - Capo 2";
    QTest::newRow("an introduction against brackets") << "Introducao: (E  B/D#  C#m)  2x" << "E" << "F" << true
                                                        << "Introducao: (F  C/E   Dm)   2x";
    // The tag is found in any case and written back as "Introducao:", while the words before it
    // keep their own form.
    QTest::newRow("an introduction after words") << "Solo - introducao: G  D" << "G" << "A" << true
                                                  << "Solo - Introducao: A  E";
    QTest::newRow("a remark after the key") << "Tom: Em (capotraste na 2)" << "Em" << "F#m" << true
                                             << "Tom: F#m (capotraste na 2)";
    QTest::newRow("a remark in capitals is not transposed") << "Tom: G (Capo 2)" << "G" << "A" << true
                                                             << "Tom: A (Capo 2)";
    QTest::newRow("introduction in any case") << "INTRODUCAO: G  D  Em  C" << "G" << "A" << true
                                               << "Introducao: A  E  F#m D";
    // Every key line changes, not just the first, and the last one is found although no line end
    // follows it.
    QTest::newRow("two key lines, the last line") << "Tom: G\nTom: G" << "G" << "A" << true << "Tom: A\nTom: A";
}

void TestTransposicaoCifra::keyAndIntroductionLines()
{
    QFETCH(QString, cifra);
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(bool, procura);
    A::OpcoesHarmonia opcoes;
    // One column drives both options, so these rows show them on together or off together, not one
    // without the other.
    opcoes.ProcuraTom = procura;
    opcoes.ProcuraIntroducao = procura;
    QTEST(A::TranspoeHarmonia(cifra, de, para, opcoes), "esperado");
}

// Lyric lines come out exactly as they went in, in their places, whatever
// the chords above them do.
void TestTransposicaoCifra::lyricLinesNeverChange()
{
    // Mixes both kinds of line with both line endings. "A . D" and "(2x)" look close to harmony
    // but are not, so they must come out untouched.
    const QString cifra = QStringLiteral("G D Em C\nDE MIM, Senhor, se lembra\n\nEm Ti confio\nA . D\n(2x)\r\nC  G\r\nDo céu");
    const QStringList antes = A::Linhas(cifra);
    const QStringList depois = A::Linhas(A::TranspoeHarmonia(cifra, "G", "Ab", {}));
    // Checked before the loop, because a missing line would shift the others and at() must not go
    // past the end.
    QCOMPARE(depois.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i)
        if (!A::ELinhaDeHarmonia(antes.at(i)))
            QCOMPARE(depois.at(i), antes.at(i));
    QCOMPARE(depois.at(0), QStringLiteral("Ab Eb Fm Db"));
    // Lines split at the line feed and keep their carriage return, which is why it is still there
    // after the chords were moved.
    QCOMPARE(depois.at(6), QStringLiteral("Db Ab\r"));
}

// Charts of public-domain hymns typed the usual ways, each beside the
// results checked by hand: <name>.txt in its key, <name>.<to>.txt transposed.
void TestTransposicaoCifra::realCharts_data()
{
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    // The charts are read from the source tree, so the environment variable must be set; without
    // it the folder is not found and the check below fails.
    const QDir pasta(qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + QStringLiteral("/tests/music/cifras"));
    QVERIFY(pasta.exists());
    // The pattern needs two dots, so it picks the expected results and leaves out the charts in
    // their own key. A new pair of files becomes a test row with no change here.
    for (const QString &nome : pasta.entryList({"*.*.txt"}, QDir::Files, QDir::Name)) {
        // "<hymn>_<from>.<to>.txt"
        const QString base = nome.section('.', 0, 0);
        const QString para = nome.section('.', 1, 1);
        // For "santo_G.A.txt" the base is "santo_G", the target A and the source G. The key comes
        // after the last underscore, so hymn names may hold underscores, but not dots.
        const QString de = base.section('_', -1);
        QTest::newRow(qPrintable(nome)) << pasta.filePath(base + ".txt") << pasta.filePath(nome) << de << para;
    }
}

void TestTransposicaoCifra::realCharts()
{
    QFETCH(QString, origem);
    QFETCH(QString, destino);
    QFETCH(QString, de);
    QFETCH(QString, para);
    auto le = [](const QString &caminho) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    };
    const QString cifra = le(origem);
    const QString esperado = le(destino);
    // A file that cannot be opened reads as empty. Without this check two missing files could
    // compare equal and pass.
    QVERIFY(!cifra.isEmpty() && !esperado.isEmpty());
    const QString transposta = A::TranspoeHarmonia(cifra, de, para, {});
    QCOMPARE(transposta, esperado);
    // And back to where it was.
    QCOMPARE(A::TranspoeHarmonia(transposta, para, de, {}), cifra);
}

void TestTransposicaoCifra::lyricsFromAChart_data()
{
    QTest::addColumn<QString>("cifra");
    QTest::addColumn<bool>("titulo");
    QTest::addColumn<bool>("maiusculas");
    QTest::addColumn<QString>("letra");
    // The first of the blank lines stays when the key and introduction lines go, so the plain
    // lyrics begin with an empty line; with a title, that same line separates it from the text.
    const QString hino = QStringLiteral("Tom: G\nIntroducao: G D\n\nG        D\nCastelo forte é nosso Deus\n"
                                        "Em      C\nEspada e bom escudo\n\nC   D\nRefrão 2x");
    QTest::newRow("chords, key and introduction go") << hino << false << false
        << "\nCastelo forte é nosso Deus\nEspada e bom escudo\n\nRefrão 2x";
    // Capitals apply to the title as well and to accented letters: é becomes É and ã becomes Ã.
    QTest::newRow("in capitals with the title") << hino << true << true
        << "CASTELO FORTE\n\nCASTELO FORTE É NOSSO DEUS\nESPADA E BOM ESCUDO\n\nREFRÃO 2X";
    QTest::newRow("key line dropped in any place") << "  Tom: G (capo 2)\nSanto" << false << false << "Santo";
    QTest::newRow("introduction tag in other case") << "INTRODUCAO: G\nSanto" << false << false << "Santo";
    // The lone "A" goes because by itself it is a chord line, while "DE MIM" and "Em Ti" hold
    // words no chord can be.
    QTest::newRow("lyrics in chord letters stay") << "DE MIM\nA\nEm Ti" << false << false << "DE MIM\nEm Ti";
    // The carriage returns are dropped here, unlike in transposing. The empty piece after the last
    // line end stays as a line, hence the final line feed.
    QTest::newRow("old line endings") << "G\r\nSanto\r\n" << false << false << "Santo\n";
}

void TestTransposicaoCifra::lyricsFromAChart()
{
    QFETCH(QString, cifra);
    QFETCH(bool, titulo);
    QFETCH(bool, maiusculas);
    LetraDaCifra::Opcoes opcoes;
    opcoes.IncluiTitulo = titulo;
    opcoes.Maiusculas = maiusculas;
    QTEST(LetraDaCifra::Cria(cifra, "Castelo forte", opcoes).join('\n'), "letra");
}

QTEST_GUILESS_MAIN(TestTransposicaoCifra)
#include "tst_TransposicaoCifra.moc"
