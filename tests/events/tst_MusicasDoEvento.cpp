/*
 * Drives MusicasDoEvento on a test database and checks the order numbers, return values, messages
 * and change notices that result. Adiciona puts a song into an event and returns a code for that
 * entry; Remove, Move and Sequencia work on entry codes, not song codes, so one song can be in an
 * event twice. f.ordem reads the event back as number and title, such as "2 B". Several tests
 * create their entries with the fixture's programa, which leaves the class under test just the
 * step being checked.
 */
#include "support/ProgramacaoFixture.h"

#include "events/MusicasDoEvento.h"

#include <QTest>

// The songs of an event keep one number each through every change: a
// removal leaves its number free, a move or a sequence numbers them 1..n.
class tst_MusicasDoEvento : public QObject
{
    Q_OBJECT

private slots:
    void orderAfterEachChange_data();
    void orderAfterEachChange();
    void aSongWithPerformersStays();
    void aRemovedSongTakesItsTeamsWithIt();
    void anotherStationsSongFollowsTheSequence();
    void gapAfterARemoval_data();
    void gapAfterARemoval();
    void refusalIsToldAfterTheTransaction();
};

void tst_MusicasDoEvento::orderAfterEachChange_data()
{
    // Steps on the songs A, B, C, D: "+X" adds X, "*X" adds it unless the
    // event has it, "-X" removes it, "^X" and "vX" move it one place up or
    // down, "=XYZ" sequences the event so.
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QStringList>("ordem");
    // The result of the last step that returns a bool. A "+" step leaves it as it was, since
    // Adiciona returns a code.
    QTest::addColumn<bool>("ultimoAceito");
    // How many times the event was told that songs joined or left it.
    QTest::addColumn<int>("avisos");

    const QStringList abc{"1 A", "2 B", "3 C"};
    QTest::newRow("added in turn") << "+A +B +C" << abc << true << 3;
    QTest::newRow("middle removed leaves its number") << "+A +B +C -B" << QStringList{"1 A", "3 C"} << true << 4;
    QTest::newRow("first removed") << "+A +B -A" << QStringList{"2 B"} << true << 3;
    QTest::newRow("last removed") << "+A +B +C -C" << QStringList{"1 A", "2 B"} << true << 4;
    // A new song takes the number after the highest, here 4, and does not fill the free 1.
    QTest::newRow("added after a removal") << "+A +B +C -A +D" << QStringList{"2 B", "3 C", "4 D"} << true << 5;
    QTest::newRow("moved up") << "+A +B +C ^C" << QStringList{"1 A", "2 C", "3 B"} << true << 3;
    QTest::newRow("moved down") << "+A +B +C vA" << QStringList{"1 B", "2 A", "3 C"} << true << 3;
    QTest::newRow("first cannot move up") << "+A +B ^A" << QStringList{"1 A", "2 B"} << false << 2;
    QTest::newRow("last cannot move down") << "+A +B vB" << QStringList{"1 A", "2 B"} << false << 2;
    QTest::newRow("sequenced") << "+A +B +C =CAB" << QStringList{"1 C", "2 A", "3 B"} << true << 3;
    QTest::newRow("sequence after a removal") << "+A +B +C +D -B =DCA" << QStringList{"1 D", "2 C", "3 A"} << true
                                              << 5;
    // A move renumbers the event and closes the gap: 2 B, 3 C, 4 D becomes 1 B, 2 D, 3 C when D
    // goes up.
    QTest::newRow("moved after a removal") << "+A +B +C +D -A ^D" << QStringList{"1 B", "2 D", "3 C"} << true << 5;
    // The second "*A" finds A in the event and returns false without a notice. In the next row A
    // has been removed, so it is accepted again and goes to the end.
    QTest::newRow("added unless there: once") << "*A *B *A" << QStringList{"1 A", "2 B"} << false << 2;
    QTest::newRow("added unless there, after a removal") << "+A +B -A *A" << QStringList{"2 B", "3 A"} << true << 4;
    QTest::newRow("added on purpose a second time") << "*A +A" << QStringList{"1 A", "2 A"} << true << 2;
}

void tst_MusicasDoEvento::orderAfterEachChange()
{
    QFETCH(QString, passos);
    QFETCH(QStringList, ordem);
    QFETCH(bool, ultimoAceito);
    QFETCH(int, avisos);
    ProgramacaoFixture f;
    const int evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
    // musicas maps a letter to its song, agendas maps it to the song's entry in the event.
    QHash<QChar, int> musicas, agendas;
    for (const QChar c : QStringLiteral("ABCD"))
        musicas.insert(c, f.addMusica(QString(c)));
    MusicasDoEvento dm(f.db(), f.messages());
    QList<int> avisados;
    dm.SetAoMudar([&avisados](int codEvento) { avisados << codEvento; });
    bool aceito = true;
    for (const QString &passo : passos.split(' ')) {
        const QChar op = passo.at(0);
        const QChar x = passo.at(1);
        if (op == '+') {
            const auto codigo = dm.Adiciona(evento, musicas.value(x));
            QVERIFY(codigo);
            // Kept for later steps on this letter. A "*" step yields no code, so "-", "^", "v" and
            // "=" work on letters added with "+".
            agendas.insert(x, *codigo);
        } else if (op == '*') {
            aceito = dm.AdicionaSeAusente(evento, musicas.value(x));
        } else if (op == '-') {
            aceito = dm.Remove(agendas.value(x));
        } else if (op == '^' || op == 'v') {
            // -1 moves the entry towards the start of the event, 1 towards its end.
            aceito = dm.Move(agendas.value(x), op == '^' ? -1 : 1);
        } else {
            QVector<int> lista;
            // mid(1) drops the "=" sign; the order of the letters becomes the order of the
            // entries.
            for (const QChar c : passo.mid(1))
                lista << agendas.value(c);
            aceito = dm.Sequencia(evento, lista);
        }
    }
    QCOMPARE(f.ordem(evento), ordem);
    QCOMPARE(aceito, ultimoAceito);
    // The refusals in these rows are silent: a move past either end or a song already there
    // returns false with no message.
    QCOMPARE(f.messages().texts(), QStringList{});
    // The parentheses matter: they build a list of avisos copies of evento, while braces would
    // make a list of those two numbers.
    QCOMPARE(avisados, QList<int>(avisos, evento));
}

void tst_MusicasDoEvento::aSongWithPerformersStays()
{
    ProgramacaoFixture f;
    const int evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
    const int a = f.programa(evento, f.addMusica("A"));
    f.programa(evento, f.addMusica("B"));
    f.addParticipanteNaMusica(a, f.addPessoa("Ana"), f.addFuncao("Vocal"));
    MusicasDoEvento dm(f.db(), f.messages());
    // A participant attached to the entry blocks the removal: nothing is deleted, both numbers
    // stay, and the user is told why.
    QVERIFY(!dm.Remove(a));
    QCOMPARE(f.ordem(evento), (QStringList{"1 A", "2 B"}));
    QCOMPARE(f.messages().texts(),
             QStringList{"Você não pode excluir esta música porque ela possui registros de participantes/funções relacionados!"});
}

void tst_MusicasDoEvento::aRemovedSongTakesItsTeamsWithIt()
{
    ProgramacaoFixture f;
    const int evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
    const int a = f.programa(evento, f.addMusica("A"));
    const int b = f.programa(evento, f.addMusica("B"));
    const int coral = f.addEquipe("Coral", "L");
    // The same team is in both entries, so a deletion by team instead of by entry would show in
    // the count for B.
    f.exec("INSERT INTO EquipesNaMusica (CodAgenda, CodEquipe) VALUES (:a, :e), (:b, :e)", {{"a", a}, {"b", b}, {"e", coral}});
    MusicasDoEvento dm(f.db(), f.messages());
    QVERIFY(dm.Remove(a));
    QCOMPARE(f.count("SELECT Count(*) FROM EquipesNaMusica WHERE CodAgenda = :a", {{"a", a}}), 0);
    QCOMPARE(f.count("SELECT Count(*) FROM EquipesNaMusica WHERE CodAgenda = :b", {{"b", b}}), 1);
}

// The sequencer was opened before another station added a song and removed
// another: the list it writes names one song too few and one too many.
void tst_MusicasDoEvento::anotherStationsSongFollowsTheSequence()
{
    ProgramacaoFixture f;
    const int evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
    const int a = f.programa(evento, f.addMusica("A"));
    const int b = f.programa(evento, f.addMusica("B"));
    const int c = f.programa(evento, f.addMusica("C"));
    // The second station has its own connection and messages but works on the same database.
    BancoDeTeste::Estacao outra(f);
    MusicasDoEvento deOutra(outra.db, outra.messages);
    QVERIFY(deOutra.Adiciona(evento, f.addMusica("D")));
    QVERIFY(deOutra.Remove(a));
    MusicasDoEvento dm(f.db(), f.messages());
    // By now the event holds 2 B, 3 C and 4 D. The removed a is skipped, c and b get 1 and 2, and
    // D, which the list does not name, follows as 3.
    QVERIFY(dm.Sequencia(evento, {c, a, b}));
    QCOMPARE(f.ordem(evento), (QStringList{"1 C", "2 B", "3 D"}));
}

void tst_MusicasDoEvento::gapAfterARemoval_data()
{
    QTest::addColumn<int>("musicas");
    QTest::addColumn<int>("removida");  // its number
    QTest::addColumn<bool>("lacuna");
    // A gap is a number missing below the highest one: 1 and 3 left have one, as do 2 and 3, but 1
    // and 2 do not.
    QTest::newRow("2 of 1, 2, 3") << 3 << 2 << true;
    QTest::newRow("1 of 1, 2, 3") << 3 << 1 << true;
    QTest::newRow("3 of 1, 2, 3") << 3 << 3 << false;
    // A single song left counts as no gap although its number is 2.
    QTest::newRow("1 of 1, 2: one left") << 2 << 1 << false;
}

// Whether the sequencer is offered after the song of that number left.
void tst_MusicasDoEvento::gapAfterARemoval()
{
    QFETCH(int, musicas);
    QFETCH(int, removida);
    ProgramacaoFixture f;
    const int evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
    QVector<int> agendas;
    for (int i = 0; i < musicas; ++i)
        agendas << f.programa(evento, f.addMusica(QString(QChar('A' + i))));
    MusicasDoEvento dm(f.db(), f.messages());
    // Entries are numbered from 1 in the order they were added, so number n is at index n - 1.
    QVERIFY(dm.Remove(agendas.at(removida - 1)));
    // Asked after the removal, with the number that was freed.
    QTEST(dm.DeixouLacuna(evento, removida), "lacuna");
}

// No other station waits on the user reading why a song stays.
void tst_MusicasDoEvento::refusalIsToldAfterTheTransaction()
{
    ProgramacaoFixture f;
    const int evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
    const int a = f.programa(evento, f.addMusica("A"));
    f.addParticipanteNaMusica(a, f.addPessoa("Ana"), f.addFuncao("Vocal"));
    // Starts as true, so the test fails if the observer is never called.
    bool emTransacao = true;
    // The observer runs when a message is shown and records whether the connection Remove works on
    // is still in a transaction at that moment.
    f.messages().setObserver([&](const ScriptedMessageService::Entry &) { emTransacao = f.db().InTransaction(); });
    MusicasDoEvento dm(f.db(), f.messages());
    QVERIFY(!dm.Remove(a));
    QCOMPARE(f.messages().texts().size(), 1);
    QVERIFY(!emTransacao);
}

QTEST_MAIN(tst_MusicasDoEvento)
#include "tst_MusicasDoEvento.moc"
