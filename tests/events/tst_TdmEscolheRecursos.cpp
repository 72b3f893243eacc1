/*
 * Checks a resource allocation tool against a database fixture, from the list of open needs up to
 * its dialog. Every test builds its own ProgramacaoFixture and the same small programme in it,
 * then lets a TdmEscolheRecursos read the event with Carrega, so no test depends on rows left by
 * another. Needs are picked by their position in the list as last read, which the helpers below
 * find from a readable text line. Results are checked both in what the tool reports and, where it
 * writes, in the rows of RecursosReservados. Changes made straight through the fixture stand for
 * another station's work, and the tool's list does not show them until it reads again.
 */
#include "support/ProgramacaoFixture.h"

#include "core/db/StoredDate.h"
#include "events/MovimentoEvento.h"
#include "events/TfrmEscolheRecursos.h"
#include "events/dtmEscolheRecursos.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

// The resource allocation tool: the open needs of an event's performers,
// the resources free for it, and the allocations it writes.
class tst_TdmEscolheRecursos : public QObject
{
    Q_OBJECT

private slots:
    void needsOfThePerformers();
    // Qt Test pairs this with availability by the "_data" suffix and runs the test once for each
    // row added here; the other "_data" slots work the same way. Renaming one of a pair without
    // the other breaks the link.
    void availability_data();
    void availability();
    void allocationsAndTheirRefusals();
    void aSharedNeedIsMetAndOpenedAgain();
    void neverAllocatedOutsideWhatIsFreeNow_data();
    void neverAllocatedOutsideWhatIsFreeNow();
    void theEventMovesWithItsAllocations_data();
    void theEventMovesWithItsAllocations();
    void selectionAndPendingList();
    void thePendingListSavedToAFile();
    void dialogOnTheFixture();
};

namespace {

// The event "Culto" on 15/03 from 19:00 to 21:00 with the songs A and B;
// Ana sings and plays the guitar in A and sings in B, Bia sings in A. Voice
// and guitar each need a microphone and a (shareable) music stand.
struct Programa
{
    // Four participations with two needed types each would give eight needs. Ana's two functions
    // in A share one stand, so the tests expect seven: four microphones and three stands.
    explicit Programa(ProgramacaoFixture &f)
    {
        evento = f.addEvento("Culto", f.em(15, 19), f.em(15, 21));
        musicaA = f.addMusica("A");
        musicaB = f.addMusica("B");
        const int a = f.programa(evento, musicaA);
        const int b = f.programa(evento, musicaB);
        ana = f.addPessoa("Ana");
        bia = f.addPessoa("Bia");
        vocal = f.addFuncao("Vocal");
        violao = f.addFuncao("Violão");
        microfone = f.addTipoRecurso("Microfone");
        estante = f.addTipoRecurso("Estante", true);
        for (const int fn : {vocal, violao}) {
            f.necessita(fn, microfone);
            f.necessita(fn, estante);
        }
        f.addParticipanteNaMusica(a, ana, vocal);
        f.addParticipanteNaMusica(a, ana, violao);
        f.addParticipanteNaMusica(a, bia, vocal);
        f.addParticipanteNaMusica(b, ana, vocal);
        // An allocation is read back further down through an INNER JOIN on MotivoReserva, and
        // "Evento Interno" is the reason expected there.
        f.addMotivo("Evento Interno");
        f.addMotivo("Evento Externo");
    }
    // Repeats the name and window given to addEvento in the constructor. The two must stay equal,
    // or the tool would work with a window other than the one stored for the event.
    TdmEscolheRecursos::Evento dados() const { return {evento, "Culto", ProgramacaoFixture::em(15, 19), ProgramacaoFixture::em(15, 21), false}; }
    int evento = 0, musicaA = 0, musicaB = 0, ana = 0, bia = 0, vocal = 0, violao = 0, microfone = 0, estante = 0;
};

// Keeps the order of Necessidades(), so a position in this list is also the position of the need.
// indice depends on that.
QStringList linhas(const TdmEscolheRecursos &dm)
{
    QStringList l;
    for (const TParticFuncaoNaMusica &n : dm.Necessidades())
        l << n.NomeParticipante() + " | " + n.NomeTipoRecTec() + " | " + n.NomeMusica();
    return l;
}

// Order is kept, so comparing the result with a list checks the sequence as well as the names.
QStringList nomes(const QVector<TdmEscolheRecursos::Disponivel> &lista)
{
    QStringList l;
    for (const auto &d : lista)
        l << d.nome;
    return l;
}

// Gives -1 when the need is not listed, which the tests use as proof that it was met. A position
// holds only until the list changes, so it is looked up again for each call of Adiciona.
int indice(const TdmEscolheRecursos &dm, const QString &linha)
{
    return int(linhas(dm).indexOf(linha));
}

} // namespace

void tst_TdmEscolheRecursos::needsOfThePerformers()
{
    ProgramacaoFixture f;
    Programa p(f);
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    // Two functions of Ana in A need two microphones but one shared stand.
    QCOMPARE(linhas(dm), (QStringList{"Ana | Estante (rec. compartilhado) | A", "Ana | Estante (rec. compartilhado) | B",
                                      "Ana | Microfone (Violão) | A", "Ana | Microfone (Vocal) | A",
                                      "Ana | Microfone (Vocal) | B", "Bia | Estante (rec. compartilhado) | A",
                                      "Bia | Microfone (Vocal) | A"}));
}

void tst_TdmEscolheRecursos::availability_data()
{
    // A microphone set up so, against the event of 15/03 19:00-21:00.
    QTest::addColumn<QString>("aquisicao");
    QTest::addColumn<QString>("foraDeUso");
    QTest::addColumn<QString>("reserva");   // "outro", "semEvento", "mesmo" or empty: who holds it
    QTest::addColumn<int>("reservaDe");     // its window, in hours on 15/03
    QTest::addColumn<int>("reservaAte");
    // The part after the slash is an hour, or hour and minute run together once it exceeds 99:
    // "15/18" is 18:00 and "15/2059" is 20:59 on the 15th.
    QTest::addColumn<QString>("periodos");  // loan or rental periods "d/h-d/h,..."
    QTest::addColumn<bool>("livre");

    QTest::newRow("bought, free") << "C" << "N" << "" << 0 << 0 << "" << true;
    QTest::newRow("out of use") << "C" << "S" << "" << 0 << 0 << "" << false;
    // Touching windows count as a clash: a reservation from 17 to 19 blocks an event starting at
    // 19, and the next row checks the same at the other end. One from 8 to 12 leaves a gap and
    // does not block.
    QTest::newRow("other event ends when this starts") << "D" << "N" << "outro" << 17 << 19 << "" << false;
    QTest::newRow("other event starts when this ends") << "T" << "N" << "outro" << 21 << 23 << "" << false;
    QTest::newRow("other event overlaps") << "C" << "N" << "outro" << 20 << 22 << "" << false;
    QTest::newRow("other event earlier that day") << "C" << "N" << "outro" << 8 << 12 << "" << true;
    // A reservation for exactly the event's window does not block when it has no event or belongs
    // to this same event. The latter is what lets one microphone serve several songs.
    QTest::newRow("held by no event") << "C" << "N" << "semEvento" << 19 << 21 << "" << true;
    QTest::newRow("held by this event") << "C" << "N" << "mesmo" << 19 << 21 << "" << true;
    QTest::newRow("borrowed without periods") << "E" << "N" << "" << 0 << 0 << "" << false;
    QTest::newRow("rented, period covers the event") << "A" << "N" << "" << 0 << 0 << "15/18-15/22" << true;
    QTest::newRow("rented, period is the event") << "A" << "N" << "" << 0 << 0 << "15/19-15/21" << true;
    // A period must contain the whole event, with equal ends allowed: 19:00-21:00 is enough, while
    // 18:00-20:59 misses the last minute.
    QTest::newRow("rented, ends a minute early") << "A" << "N" << "" << 0 << 0 << "15/18-15/2059" << false;
    QTest::newRow("rented, a second period covers") << "A" << "N" << "" << 0 << 0 << "15/18-15/2059,14/8-16/8" << true;
    // Periods are not joined together. 8:00-20:00 and 20:00-23:00 cover the event between them,
    // but neither contains 19:00-21:00 alone, so the resource is not free.
    QTest::newRow("borrowed, periods on each side") << "E" << "N" << "" << 0 << 0 << "15/8-15/20,15/20-15/23" << false;
}

void tst_TdmEscolheRecursos::availability()
{
    QFETCH(QString, aquisicao);
    QFETCH(QString, foraDeUso);
    QFETCH(QString, reserva);
    QFETCH(int, reservaDe);
    QFETCH(int, reservaAte);
    QFETCH(QString, periodos);
    QFETCH(bool, livre);
    ProgramacaoFixture f;
    Programa p(f);
    const int mic = f.addRecurso("Microfone 1", p.microfone, aquisicao, foraDeUso);
    // This event runs from 8 to 23 and so overlaps the tested one in every row. The microphone is
    // still expected free in "other event earlier that day", so what counts is the window of the
    // reservation, not that of the event holding it.
    const int outro = f.addEvento("Ensaio", f.em(15, 8), f.em(15, 23));
    if (!reserva.isEmpty())
        f.addReserva(mic, reserva == "outro" ? outro : reserva == "mesmo" ? p.evento : 0, f.em(15, reservaDe),
                     f.em(15, reservaAte));
    // Reads "15/2059" as day 15, 2059 / 100 = 20 hours and 2059 % 100 = 59 minutes, and "15/8" as
    // day 15 at 8:00.
    auto instante = [](const QString &t) {
        const QStringList dh = t.split('/');
        const int h = dh.at(1).toInt();
        return h > 99 ? ProgramacaoFixture::em(dh.at(0).toInt(), h / 100, h % 100) : ProgramacaoFixture::em(dh.at(0).toInt(), h);
    };
    // Skipping empty parts matters for the rows without periods: a split of "" would otherwise
    // yield one empty part, and instante would look for an hour that is not there.
    for (const QString &periodo : periodos.split(',', Qt::SkipEmptyParts))
        f.addPeriodo(mic, instante(periodo.section('-', 0, 0)), instante(periodo.section('-', 1, 1)));
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    QCOMPARE(nomes(dm.DisponiveisDoTipo(p.microfone)), livre ? QStringList{"Microfone 1"} : QStringList{});
}

void tst_TdmEscolheRecursos::allocationsAndTheirRefusals()
{
    ProgramacaoFixture f;
    Programa p(f);
    const int mic = f.addRecurso("Microfone 1", p.microfone);
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    // Adiciona takes a list of need positions and one resource, so a single call can meet several
    // needs.
    dm.Adiciona({indice(dm, "Ana | Microfone (Vocal) | A")}, mic);
    QCOMPARE(f.messages().texts(), QStringList{});
    QCOMPARE(indice(dm, "Ana | Microfone (Vocal) | A"), -1);
    // The columns are checked by position below, so their order in the SELECT must match the
    // indexes 0 to 8.
    const auto r = f.db().Query("SELECT CodRecTecnico, CodTipoRecurso, CodMusica, CodParticipante, CodFuncao, ObsMotivo, "
                                "m.Nome, DataHoraInicio, DataHoraFim FROM RecursosReservados r "
                                "INNER JOIN MotivoReserva m ON m.Codigo = r.CodMotivo WHERE CodEvento = :e",
                                {{"e", p.evento}});
    QCOMPARE(r.RecordCount(), 1);
    QCOMPARE(r.value(0, 0).toInt(), mic);
    QCOMPARE(r.value(0, 1).toInt(), p.microfone);
    QCOMPARE(r.value(0, 2).toInt(), p.musicaA);
    QCOMPARE(r.value(0, 3).toInt(), p.ana);
    QCOMPARE(r.value(0, 4).toInt(), p.vocal);
    QCOMPARE(r.text(0, 5), QString("Uso no evento Culto"));
    QCOMPARE(r.text(0, 6), QString("Evento Interno"));
    QCOMPARE(StoredDate::wallClock(r.value(0, 7)), f.em(15, 19));
    QCOMPARE(StoredDate::wallClock(r.value(0, 8)), f.em(15, 21));
    QCOMPARE(dm.Utilizados().size(), 1);
    QCOMPARE(dm.Utilizados().at(0).nomeTipoRecurso, QString("Microfone (Vocal)"));

    // The same microphone for Bia in the same song is refused; for Ana's B it is given.
    dm.Adiciona({indice(dm, "Bia | Microfone (Vocal) | A")}, mic);
    QCOMPARE(f.messages().lastText(),
             QString("O recurso material \"Microfone 1\" já foi alocado para algum participante na música \"A\"."));
    // A refusal leaves the need open. The rule goes by resource and song, not by time: both songs
    // use the same window, yet the next call gives this microphone to Ana for B.
    QVERIFY(indice(dm, "Bia | Microfone (Vocal) | A") >= 0);
    dm.Adiciona({indice(dm, "Ana | Microfone (Vocal) | B")}, mic);
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :r", {{"r", mic}}), 2);

    // Read again, what was allocated is no longer needed.
    TdmEscolheRecursos outra(f.db(), f.messages());
    outra.Carrega(p.dados());
    QCOMPARE(linhas(outra), linhas(dm));
    QCOMPARE(outra.Utilizados().size(), 2);
}

void tst_TdmEscolheRecursos::aSharedNeedIsMetAndOpenedAgain()
{
    ProgramacaoFixture f;
    Programa p(f);
    const int estante = f.addRecurso("Estante 1", p.estante);
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    const QString necessidade = "Ana | Estante (rec. compartilhado) | A";
    dm.Adiciona({indice(dm, necessidade)}, estante);
    // A shared need covers all of a performer's functions in the song, so its reservation is
    // stored without a function.
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodFuncao IS NULL"), 1);
    // Reading again checks that the row without a function is still recognised as meeting the
    // shared need, and not just dropped from the list in memory.
    dm.Carrega(p.dados());
    QCOMPARE(indice(dm, necessidade), -1);
    QCOMPARE(dm.Utilizados().at(0).nomeTipoRecurso, QString("Estante (rec. compartilhado)"));
    // The argument is a position in Utilizados(). Removal deletes the row and also puts the need
    // back in the list without another Carrega.
    QVERIFY(dm.Remove(0));
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados"), 0);
    QVERIFY(indice(dm, necessidade) >= 0);
    QVERIFY(dm.Utilizados().isEmpty());
}

void tst_TdmEscolheRecursos::neverAllocatedOutsideWhatIsFreeNow_data()
{
    QTest::addColumn<QString>("mudanca");
    QTest::addColumn<QString>("recusa");
    QTest::addColumn<int>("daAna");      // Ana's allocations afterwards
    QTest::addColumn<bool>("aberta");    // her need is still listed
    QTest::newRow("rental period shortened") << "periodo"
        << "É impossível reservar o recurso material selecionado para o período escolhido!Verifique a(s) data(s) de "
           "empréstimo/aluguel para este recurso, avaliando quando ele está disponível para utilização."
        << 0 << true;
    QTest::newRow("reserved by another event") << "outro"
        << "Este recurso material já foi alocado em um período parcial ou totalmente coincidente!" << 0 << true;
    QTest::newRow("given to Bia in the song") << "musica"
        << "O recurso material \"Microfone alugado\" já foi alocado para algum participante na música \"A\"." << 0
        << true;
    // The single allocation counted here is the one entered by the other station with the second
    // microphone. The need disappears because the refusal also refreshes the list.
    QTest::newRow("Ana's need met with another microphone") << "necessidade"
        << "O item Ana/Microfone (Vocal)/A já possui um recurso material alocado (talvez por outro usuário). A lista foi "
           "atualizada."
        << 1 << false;
}

// The list was read while the rented microphone was free and Ana's need
// open; another station then changes that before "Adiciona".
void tst_TdmEscolheRecursos::neverAllocatedOutsideWhatIsFreeNow()
{
    QFETCH(QString, mudanca);
    QFETCH(QString, recusa);
    QFETCH(int, daAna);
    QFETCH(bool, aberta);
    ProgramacaoFixture f;
    Programa p(f);
    const int mic = f.addRecurso("Microfone alugado", p.microfone, "A");
    f.addPeriodo(mic, f.em(15, 8), f.em(15, 23));
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    // Confirms the starting point: the microphone was on offer, so the later refusal can come only
    // from the change made after this read.
    QCOMPARE(nomes(dm.DisponiveisDoTipo(p.microfone)), QStringList{"Microfone alugado"});
    // The statement names no resource, which is enough while the test stores a single period. The
    // new end, 20:00, falls inside the event of 19:00-21:00, so the period no longer covers it.
    if (mudanca == "periodo")
        f.exec("UPDATE AluguelEmprestimo SET DataHoraFinal = :f", {{"f", f.em(15, 20)}});
    else if (mudanca == "outro")
        f.addReserva(mic, f.addEvento("Casamento", f.em(15, 20), f.em(15, 22)), f.em(15, 20), f.em(15, 22));
    else if (mudanca == "musica")
        f.addReserva(mic, p.evento, f.em(15, 19), f.em(15, 21), p.musicaA, p.bia, p.vocal);
    else
        f.addReserva(f.addRecurso("Microfone 2", p.microfone), p.evento, f.em(15, 19), f.em(15, 21), p.musicaA, p.ana,
                     p.vocal);
    // dm has not read again since the change, so the need is still found in its list; Adiciona
    // itself has to notice the new state.
    dm.Adiciona({indice(dm, "Ana | Microfone (Vocal) | A")}, mic);
    QCOMPARE(f.messages().lastText(), recusa);
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodParticipante = :p", {{"p", p.ana}}), daAna);
    // The count before this one includes an allocation the other station may have made for Ana.
    // This one looks for her with the microphone that was asked for, and must find nothing in all
    // four cases.
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :r AND CodParticipante = :p",
                     {{"r", mic}, {"p", p.ana}}),
             0);
    QCOMPARE(indice(dm, "Ana | Microfone (Vocal) | A") >= 0, aberta);
}

void tst_TdmEscolheRecursos::theEventMovesWithItsAllocations_data()
{
    QTest::addColumn<QString>("alem");  // what else the event books of the microphone beside the tool's songs A and B
    QTest::addColumn<bool>("movido");
    QTest::newRow("one microphone for both songs") << "" << true;
    QTest::newRow("and by hand for the whole event") << "manual" << true;
    QTest::newRow("another event holds it a week later") << "outro" << false;
}

// The tool lets one microphone serve two songs of the event in one window;
// moving the event a week later takes both allocations with it.
void tst_TdmEscolheRecursos::theEventMovesWithItsAllocations()
{
    QFETCH(QString, alem);
    QFETCH(bool, movido);
    ProgramacaoFixture f;
    Programa p(f);
    const int mic = f.addRecurso("Microfone 1", p.microfone);
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    // Both positions are looked up before the call, while the list is unchanged, and are met
    // together by one microphone.
    dm.Adiciona({indice(dm, "Ana | Microfone (Vocal) | A"), indice(dm, "Ana | Microfone (Vocal) | B")}, mic);
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :r", {{"r", mic}}), 2);
    // Booked without song, performer or function, this third row shares the window of the other
    // two and has to move with them.
    if (alem == "manual")
        f.addReserva(mic, p.evento, f.em(15, 19), f.em(15, 21));
    else if (alem == "outro")
        f.addReserva(mic, f.addEvento("Ensaio", f.em(22, 18), f.em(22, 20)), f.em(22, 18), f.em(22, 20));

    // Held by another event, both allocations stay in their old window.
    MovimentoEvento movimento(f.db());
    // Maps a reservation's code to the answer given for it, here false throughout. Conflitos must
    // run before Move, which receives these answers.
    QHash<int, bool> excluir;
    for (const MovimentoEvento::Conflito &c : movimento.Conflitos(p.evento, f.em(22, 19), f.em(22, 21)))
        excluir.insert(c.codReserva, false);
    // Rows of the event for the same microphone and window do not conflict with each other, hence
    // 0 even with three of them. In the "outro" case the rehearsal on the 22nd from 18 to 20
    // overlaps the new window of 19 to 21, and both allocations are reported.
    QCOMPARE(excluir.size(), movido ? 0 : 2);
    movimento.Move(p.evento, f.em(22, 19), f.em(22, 21), true, excluir);
    // Counts rows by their exact window: 19:00-21:00 on the 22nd after a move, or still on the
    // 15th when held back. The manual booking makes it three instead of two.
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :e AND DataHoraInicio = :i AND "
                     "DataHoraFim = :f",
                     {{"e", p.evento}, {"i", movido ? f.em(22, 19) : f.em(15, 19)},
                      {"f", movido ? f.em(22, 21) : f.em(15, 21)}}),
             alem == "manual" ? 3 : 2);
}

void tst_TdmEscolheRecursos::selectionAndPendingList()
{
    ProgramacaoFixture f;
    Programa p(f);
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    const int anaA = indice(dm, "Ana | Microfone (Vocal) | A");
    // The first argument is the need already selected, the second the one being added; an empty
    // text means accepted. Performer, type and function must agree, while the song may differ.
    QCOMPARE(dm.RecusaSelecao(anaA, indice(dm, "Ana | Microfone (Vocal) | B")), QString());
    QCOMPARE(dm.RecusaSelecao(anaA, indice(dm, "Ana | Microfone (Violão) | A")),
             QString("O item Ana/Microfone (Violão)/A não pode ser selecionado porque não possui os mesmos nomes de "
                     "participante/tipo de recurso material/função do último item selecionado!"));
    QVERIFY(!dm.RecusaSelecao(anaA, indice(dm, "Bia | Microfone (Vocal) | A")).isEmpty());
    QVERIFY(dm.ListaPendencias().startsWith("Lista de Pendências para o Evento \"Culto\"\n\n   Ana - Estante (rec. "
                                            "compartilhado) - A\n"));
    // With no participations left there are no needs, and after the new read the list becomes a
    // single sentence without the heading.
    f.exec("DELETE FROM ParticipantesXFuncoesNaMusica");
    dm.Carrega(p.dados());
    QCOMPARE(dm.ListaPendencias(), QString("Não há nenhum recurso pendente para esta música."));
}

// The proposed name carries the event's caption without what a path would
// read as folders; "Salva" writes the list, and a folder that does not exist
// is told, not taken for success.
void tst_TdmEscolheRecursos::thePendingListSavedToAFile()
{
    ProgramacaoFixture f;
    Programa p(f);
    TdmEscolheRecursos::Evento evento = p.dados();
    // Only the copy handed to the tool gets this name; the stored event stays "Culto". In the file
    // name both the slashes and the colon become hyphens, while the heading of the list keeps the
    // caption as it is.
    evento.nome = "Culto - 15/03/2026 19:00";
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(evento);
    QCOMPARE(dm.NomeDoArquivoDePendencias(), QString("LstPendencias_Culto - 15-03-2026 19-00.txt"));

    QTemporaryDir pasta;
    TfrmEscolheRecursos d(dm, f.messages(), "QUORVELLE 3.0");
    // Sets the path that the question for a file will return, so it has to come before
    // SalvaPendencias.
    f.messages().answerFile(pasta.filePath("lista.txt"));
    d.SalvaPendencias();
    QCOMPARE(f.messages().entries().last().caption, QString("Quorvelle - Salvamento de lista de pendências"));
    QFile lida(pasta.filePath("lista.txt"));
    // Text mode turns the platform's line ends into "\n", so the content can be compared with
    // ListaPendencias() on any system.
    QVERIFY(lida.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(lida.readAll()), dm.ListaPendencias());
    QVERIFY(dm.ListaPendencias().startsWith("Lista de Pendências para o Evento \"Culto - 15/03/2026 19:00\""));

    // The folder was never created inside the temporary one, so the file cannot be opened for
    // writing. The last check shows that saving does not create the folder either.
    f.messages().answerFile(pasta.filePath("não existe/lista.txt"));
    d.SalvaPendencias();
    QVERIFY(f.messages().lastText().startsWith("Não foi possível salvar a lista de pendências no arquivo"));
    QVERIFY(!QFile::exists(pasta.filePath("não existe/lista.txt")));
}

void tst_TdmEscolheRecursos::dialogOnTheFixture()
{
    ProgramacaoFixture f;
    Programa p(f);
    f.addRecurso("Estante 1", p.estante);
    const int mic = f.addRecurso("Microfone 1", p.microfone);
    f.addRecurso("Microfone 2", p.microfone);
    TdmEscolheRecursos dm(f.db(), f.messages());
    dm.Carrega(p.dados());
    TfrmEscolheRecursos d(dm, f.messages(), "QUORVELLE 3.0");
    d.show();
    QCOMPARE(d.windowTitle(), QString("QUORVELLE 3.0 - Alocação de Recursos Materiais"));
    QCOMPARE(d.Necessidades()->topLevelItemCount(), 7);
    // The first need (Ana's stand in A) is selected and its type offered.
    QCOMPARE(d.Disponiveis()->count(), 1);
    // Nothing has been allocated yet, so there is nothing to remove.
    QVERIFY(!d.BotaoRemove()->isEnabled());

    // A second need of another performer is refused and deselected.
    QTreeWidgetItem *bia = d.Necessidades()->findItems("Bia", Qt::MatchExactly).value(0);
    bia->setSelected(true);
    QVERIFY(f.messages().lastText().startsWith("O item Bia/Estante (rec. compartilhado)/A não pode ser selecionado"));
    // The macro keeps processing events until the row is deselected or the time runs out, so the
    // test does not require the deselection to be immediate.
    QTRY_VERIFY(!d.Necessidades()->selectionModel()->isRowSelected(d.Necessidades()->indexOfTopLevelItem(bia), {}));
    QCOMPARE(d.Disponiveis()->count(), 1);
    // Clicked alone it replaces the selection: no refusal, her type offered.
    f.messages().clear();
    d.Necessidades()->setCurrentItem(d.Necessidades()->findItems("Bia", Qt::MatchExactly).value(1));
    QCOMPARE(f.messages().texts(), QStringList{});
    QCOMPARE(d.Disponiveis()->count(), 2);

    // Ana's microphone for her voice in A and in B at once.
    d.Necessidades()->clearSelection();
    for (int i = 0; i < d.Necessidades()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = d.Necessidades()->topLevelItem(i);
        if (item->text(0) == "Ana" && item->text(1) == "Microfone (Vocal)")
            item->setSelected(true);
    }
    QCOMPARE(d.Disponiveis()->count(), 2);
    d.Disponiveis()->setCurrentRow(0);
    QTest::mouseClick(d.BotaoAdiciona(), Qt::LeftButton);
    // Seven needs less the two just met leave five, and each met need gets its own row among the
    // allocations, though both use one microphone.
    QCOMPARE(d.Necessidades()->topLevelItemCount(), 5);
    QCOMPARE(d.Utilizados()->rowCount(), 2);
    QCOMPARE(d.Utilizados()->item(0, 0)->text(), QString("Ana"));
    QCOMPARE(d.Utilizados()->item(0, 1)->text(), QString("Microfone 1"));
    QCOMPARE(f.count("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :r", {{"r", mic}}), 2);
    // Sorting by song puts the song in the first column and B in the second row, so the removal
    // below takes away the allocation for B.
    d.Ordena(TdmEscolheRecursos::Ordem::MusicaRecursoParticipante);
    QCOMPARE(d.Utilizados()->horizontalHeaderItem(0)->text(), QString("Música"));
    QCOMPARE(d.Utilizados()->item(1, 0)->text(), QString("B"));
    d.Utilizados()->setCurrentCell(1, 0);
    QTest::mouseClick(d.BotaoRemove(), Qt::LeftButton);
    QCOMPARE(d.Utilizados()->rowCount(), 1);
    // The removed allocation opens its need again: five become six.
    QCOMPARE(d.Necessidades()->topLevelItemCount(), 6);
}

QTEST_MAIN(tst_TdmEscolheRecursos)
#include "tst_TdmEscolheRecursos.moc"
