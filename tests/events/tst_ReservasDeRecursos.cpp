/*
 * Drives ReservasDeRecursos and MovimentoEvento against a seeded database and checks the refusal
 * returned as well as the rows stored. Bookings go in through Grava, or through Aloca for an
 * event's allocation, and the two treat a shared instant differently: Grava accepts a window that
 * starts as another ends, Aloca refuses it. The helper reserva() builds the requests, while the
 * fixture's addReserva and addPeriodo set up the state they meet. The race test adds a second
 * connection on its own thread, and the last test moves an event together with its booking.
 */
#include "support/RecursosFixture.h"

#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "events/MovimentoEvento.h"
#include "events/resources/ReservasDeRecursos.h"

#include <QTest>
#include <QThread>

#include <atomic>

// The rules of booking a resource, whoever books it: no two reservations
// share more than an instant, a borrowed or rented resource only inside a
// loan period, and two stations racing for one window cannot both win.
class tst_ReservasDeRecursos : public QObject
{
    Q_OBJECT

private slots:
    void sobreposicao_data();
    void sobreposicao();
    void alterarSobreSiMesma();
    void periodoDeUso_data();
    void periodoDeUso();
    void alocacaoDaFerramenta_data();
    void alocacaoDaFerramenta();
    void duasEstacoesAoMesmoTempo();
    void eventoMovidoParaForaDoEmprestimo();
};

namespace {

using F = RecursosFixture;
using R = ReservasDeRecursos::Recusa;

// Builds a request for a new booking. With evento at 0 the event code is left as the struct sets
// it, and codigo is not touched either; a test that changes a stored reservation fills codigo
// itself.
ReservasDeRecursos::Reserva reserva(int recurso, const QDateTime &inicio, const QDateTime &fim, int evento = 0)
{
    ReservasDeRecursos::Reserva r;
    r.codRecTecnico = recurso;
    r.inicio = inicio;
    r.fim = fim;
    if (evento > 0)
        r.codEvento = evento;
    return r;
}

} // namespace

void tst_ReservasDeRecursos::sobreposicao_data()
{
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<int>("recusa");

    // A reservation of 10/03 10:00 to 12:00 exists.
    QTest::newRow("right after it") << F::em(10, 12) << F::em(10, 14) << int(R::Nenhuma);
    QTest::newRow("right before it") << F::em(10, 8) << F::em(10, 10) << int(R::Nenhuma);
    // From here on the windows share real time with 10:00 to 12:00. The two rows above only touch
    // it at one end, and that is allowed.
    QTest::newRow("overlapping its end") << F::em(10, 11) << F::em(10, 13) << int(R::Conflito);
    QTest::newRow("its first hour") << F::em(10, 10) << F::em(10, 11) << int(R::Conflito);
    QTest::newRow("the same window") << F::em(10, 10) << F::em(10, 12) << int(R::Conflito);
    QTest::newRow("around it to its end") << F::em(10, 9) << F::em(10, 12) << int(R::Conflito);
    // A window needs some length: 09:00 to 09:00 is refused as invalid, although nothing else is
    // booked at that time.
    QTest::newRow("end equal to start") << F::em(11, 9) << F::em(11, 9) << int(R::JanelaInvalida);
    QTest::newRow("end before start") << F::em(11, 9) << F::em(11, 8) << int(R::JanelaInvalida);
    QTest::newRow("no end") << F::em(11, 9) << QDateTime() << int(R::JanelaInvalida);
}

void tst_ReservasDeRecursos::sobreposicao()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(int, recusa);
    F f;
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    const int outro = f.addRecurso(QStringLiteral("Telão"));
    f.addReserva(projetor, F::em(10, 10), F::em(10, 12));
    f.addReserva(outro, F::em(10, 0), F::em(11, 0));  // another resource never conflicts

    const ReservasDeRecursos::Resultado r = ReservasDeRecursos(f.db()).Grava(reserva(projetor, inicio, fim));
    QCOMPARE(int(r.recusa), recusa);
    // Counts this resource's rows only, so the other resource's day-long reservation stays out: 2
    // after an accepted booking, 1 after a refused one.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodRecTecnico = :r"),
                     {{QStringLiteral("r"), projetor}}),
             r.Gravada() ? 2 : 1);
}

void tst_ReservasDeRecursos::alterarSobreSiMesma()
{
    F f;
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    const int propria = f.addReserva(projetor, F::em(10, 10), F::em(10, 12));
    f.addReserva(projetor, F::em(10, 14), F::em(10, 16));
    ReservasDeRecursos reservas(f.db());

    // The new window, 09:00 to 13:00, covers the reservation's own stored 10:00 to 12:00. Grava
    // must leave that row out of the comparison, or no reservation could be stretched or shifted
    // slightly.
    ReservasDeRecursos::Reserva r = reserva(projetor, F::em(10, 9), F::em(10, 13));
    // The code makes Grava change the stored row instead of adding one; the final count of 2
    // confirms it.
    r.codigo = propria;
    QCOMPARE(reservas.Grava(r).recusa, R::Nenhuma);
    // An end at 15:00 runs into the neighbour at 14:00 to 16:00, so leaving out its own row does
    // not hide the others.
    r.fim = F::em(10, 15);
    QCOMPARE(reservas.Grava(r).recusa, R::Conflito);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados")), 2);
}

void tst_ReservasDeRecursos::periodoDeUso_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<bool>("comPeriodos");
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<int>("recusa");

    // Periods 01/03 to 05/03 and 10/03 to 15/03.
    QTest::newRow("rented, inside the second") << "A" << true << F::em(11, 8) << F::em(11, 12) << int(R::Nenhuma);
    // Both limits of a period belong to it: a window equal to the whole period fits.
    QTest::newRow("rented, exactly a period") << "A" << true << F::em(1) << F::em(5) << int(R::Nenhuma);
    // Starts in the first period and ends in the second. Each end is covered, but one single
    // period has to hold the whole window.
    QTest::newRow("rented, across the gap") << "A" << true << F::em(4) << F::em(11) << int(R::ForaDoPeriodoDeUso);
    QTest::newRow("rented, a minute past") << "A" << true << F::em(14) << F::em(15, 0, 1) << int(R::ForaDoPeriodoDeUso);
    QTest::newRow("borrowed, in the gap") << "E" << true << F::em(7) << F::em(8) << int(R::ForaDoPeriodoDeUso);
    // Having no periods does not mean free use: for "E" it refuses every window tried here, while
    // "C" and "D" below pass without any.
    QTest::newRow("borrowed without periods") << "E" << false << F::em(11) << F::em(12) << int(R::ForaDoPeriodoDeUso);
    QTest::newRow("bought, needs none") << "C" << false << F::em(7) << F::em(8) << int(R::Nenhuma);
    QTest::newRow("donated, needs none") << "D" << false << F::em(7) << F::em(8) << int(R::Nenhuma);
}

void tst_ReservasDeRecursos::periodoDeUso()
{
    QFETCH(QString, forma);
    QFETCH(bool, comPeriodos);
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(int, recusa);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), forma);
    if (comPeriodos) {
        f.addPeriodo(mesa, F::em(1), F::em(5));
        f.addPeriodo(mesa, F::em(10), F::em(15));
    }
    QCOMPARE(int(ReservasDeRecursos(f.db()).Grava(reserva(mesa, inicio, fim)).recusa), recusa);
}

// The allocation tool's booking: it may coincide with its own event's
// allocations, not touch another event's, and keeps to the loan periods.
void tst_ReservasDeRecursos::alocacaoDaFerramenta_data()
{
    QTest::addColumn<QDateTime>("outraInicio");  // another event's reservation of the microphone
    QTest::addColumn<QDateTime>("outraFim");
    QTest::addColumn<int>("recusa");

    // Our event runs on 10/03 from 19:00 to 21:00.
    QTest::newRow("other event the day before") << F::em(9, 19) << F::em(9, 21) << int(R::Nenhuma);
    // Ending at 19:00, just as ours starts, is already a conflict for Aloca, whereas Grava lets
    // two reservations meet like this.
    QTest::newRow("other event ends as ours starts") << F::em(10, 17) << F::em(10, 19) << int(R::Conflito);
    QTest::newRow("other event inside ours") << F::em(10, 20) << F::em(10, 20, 30) << int(R::Conflito);
}

void tst_ReservasDeRecursos::alocacaoDaFerramenta()
{
    QFETCH(QDateTime, outraInicio);
    QFETCH(QDateTime, outraFim);
    QFETCH(int, recusa);
    F f;
    const int microfone = f.addRecurso(QStringLiteral("Microfone"));
    const int nosso = f.addEvento(QStringLiteral("Culto"), F::em(10, 19), F::em(10, 21));
    const int outro = f.addEvento(QStringLiteral("Ensaio"), outraInicio, outraFim);
    f.addReserva(microfone, outraInicio, outraFim, outro);
    f.addReserva(microfone, F::em(10, 19), F::em(10, 21), nosso);  // another song of our event

    ReservasDeRecursos::Reserva r = reserva(microfone, F::em(10, 19), F::em(10, 21), nosso);
    // The seeded allocation was given no song, so this number marks the request as a further
    // allocation of the same event over the same window.
    r.codMusica = 7;
    QCOMPARE(int(ReservasDeRecursos(f.db()).Aloca(r).recusa), recusa);
    // The list of unavailable resources must agree with Aloca: it holds the microphone exactly
    // when the allocation was refused. Our own event's reservations, present in every row, must
    // not put it there.
    QCOMPARE(ReservasDeRecursos(f.db()).IndisponiveisParaOEvento(nosso, F::em(10, 19), F::em(10, 21)).contains(microfone),
             recusa != int(R::Nenhuma));
}

// Station A has checked and written its reservation but not committed yet;
// station B asks for an overlapping window meanwhile. B waits for A's
// write to end, then sees A's row and is refused.
void tst_ReservasDeRecursos::duasEstacoesAoMesmoTempo()
{
    F f;
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    // -1 means that B has no answer yet. Both variables are atomic because B's thread writes them
    // while this one reads.
    std::atomic<int> recusaB{-1};
    std::atomic<bool> bComecou{false};
    {
        // Grava runs inside this open transaction, so its row stays uncommitted until Commit()
        // below.
        JetTransaction transacaoA(f.db());
        QCOMPARE(ReservasDeRecursos(f.db()).Grava(reserva(projetor, F::em(10, 10), F::em(10, 12))).recusa, R::Nenhuma);
        QThread *estacaoB = QThread::create([&] {
            // B opens its own connection to the same file within its thread, so the two meet only
            // through the database, as two stations would.
            JetConnection db;
            db.Open(f.caminho());
            bComecou = true;
            recusaB = int(ReservasDeRecursos(db).Grava(reserva(projetor, F::em(10, 11), F::em(10, 13))).recusa);
        });
        estacaoB->start();
        QTRY_VERIFY(bComecou.load());
        // Gives B time to get from setting its flag into Grava. Had it not been held up by A,
        // recusaB would normally have changed by now.
        QTest::qWait(300);
        QCOMPARE(recusaB.load(), -1);  // B is still waiting for A
        // The commit has to come before the wait for the thread: B cannot finish while A's write
        // is open, so the reverse order would just use up the 20 seconds.
        transacaoA.Commit();
        QVERIFY(estacaoB->wait(20000));
        delete estacaoB;
    }
    // B's 11:00 to 13:00 overlaps A's 10:00 to 12:00, so only A's row may remain.
    QCOMPARE(recusaB.load(), int(R::Conflito));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados")), 1);
}

// An event moved with its reservations: a rented resource whose rental does
// not cover the new period is a conflict; kept, it stays in its old window,
// inside the rental, while the event moves.
void tst_ReservasDeRecursos::eventoMovidoParaForaDoEmprestimo()
{
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("E"));
    // The period ends on 12/03 at 00:00: it covers the evenings of 10/03 and 11/03 but not that of
    // 17/03.
    f.addPeriodo(mesa, F::em(1), F::em(12));
    const int evento = f.addEvento(QStringLiteral("Culto"), F::em(10, 19), F::em(10, 21));
    const int r = f.addReserva(mesa, F::em(10, 19), F::em(10, 21), evento);
    const QString naJanela = QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE Codigo = :c AND "
                                            "DataHoraInicio = :i");

    MovimentoEvento movimento(f.db());
    const QVector<MovimentoEvento::Conflito> conflitos = movimento.Conflitos(evento, F::em(17, 19), F::em(17, 21));
    QCOMPARE(conflitos.size(), 1);
    QCOMPARE(conflitos.at(0).codReserva, r);
    // The pair holds the reservation's code and false, which keeps it at its old time. Move
    // returns one line of text for the resource that stayed behind.
    QCOMPARE(movimento.Move(evento, F::em(17, 19), F::em(17, 21), true, {{r, false}}),
             QStringList(QStringLiteral("    - Mesa de som (Pendência de alocação -> horário mantido de acordo com o "
                                        "período antigo do evento)")));
    QCOMPARE(f.count(naJanela, {{QStringLiteral("c"), r}, {QStringLiteral("i"), F::em(10, 19)}}), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Eventos WHERE Codigo = :e AND DataInicial = :i"),
                     {{QStringLiteral("e"), evento}, {QStringLiteral("i"), F::em(17, 19)}}),
             1);
    // Within the rental it moves.
    QVERIFY(movimento.Conflitos(evento, F::em(11, 19), F::em(11, 21)).isEmpty());
    // The reservation is still at 10/03 while the event is at 17/03. With no pair given for it, it
    // follows the event to 11/03, so being left behind did not detach it.
    movimento.Move(evento, F::em(11, 19), F::em(11, 21), true);
    QCOMPARE(f.count(naJanela, {{QStringLiteral("c"), r}, {QStringLiteral("i"), F::em(11, 19)}}), 1);
}

QTEST_GUILESS_MAIN(tst_ReservasDeRecursos)
#include "tst_ReservasDeRecursos.moc"
