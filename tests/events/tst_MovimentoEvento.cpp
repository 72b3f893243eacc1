#include "support/EventosFixture.h"

#include "events/MovimentoEvento.h"
#include "events/dtmProgramacao.h"

#include <QSignalSpy>
#include <QTest>

// An event moved to other dates takes its day rows and its reservations
// with it, all or nothing.
class tst_MovimentoEvento : public QObject
{
    Q_OBJECT

private slots:
    void move_data();
    void move();
    void savingTheNewPeriodMoves();
    void reservationsKeptWhenTheUserSaysNo();
    void dayRowsFollowTheSavedMove();
};

namespace {

const QString kInicioReserva = QStringLiteral("SELECT DataHoraInicio FROM RecursosReservados WHERE Codigo = :c");
const QString kFimReserva = QStringLiteral("SELECT DataHoraFim FROM RecursosReservados WHERE Codigo = :c");
const QString kInicioEvento = QStringLiteral("SELECT DataInicial FROM Eventos WHERE Codigo = :c");
const QString kDia = QStringLiteral("SELECT Dia FROM DatasHorasEventos WHERE Codigo = :c");

} // namespace

void tst_MovimentoEvento::move_data()
{
    QTest::addColumn<QDateTime>("outraInicio");  // the other event's reservation of the projector
    QTest::addColumn<QDateTime>("outraFim");
    QTest::addColumn<bool>("movido");

    using F = EventosFixture;
    // Our event: 10/03 19:00 to 11/03 21:00, moved a week later (17/03 to 18/03).
    QTest::newRow("free in the new period") << F::em(2026, 3, 20, 19) << F::em(2026, 3, 20, 21) << true;
    QTest::newRow("another ends at the new start") << F::em(2026, 3, 17, 17) << F::em(2026, 3, 17, 19) << true;
    QTest::newRow("another starts at the new end") << F::em(2026, 3, 18, 21) << F::em(2026, 3, 18, 23) << true;
    QTest::newRow("another overlaps the start") << F::em(2026, 3, 17, 18) << F::em(2026, 3, 17, 20) << false;
    QTest::newRow("another inside") << F::em(2026, 3, 18, 8) << F::em(2026, 3, 18, 9) << false;
    QTest::newRow("another with the identical window") << F::em(2026, 3, 17, 19) << F::em(2026, 3, 18, 21) << false;
}

void tst_MovimentoEvento::move()
{
    QFETCH(QDateTime, outraInicio);
    QFETCH(QDateTime, outraFim);
    QFETCH(bool, movido);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Congresso"));
    const QDateTime inicio = EventosFixture::em(2026, 3, 10, 19), fim = EventosFixture::em(2026, 3, 11, 21);
    const int evento = f.addEvento(QStringLiteral("Congresso de Jovens"), tipo, inicio, fim);
    f.addDia(evento, QDate(2026, 3, 10), QTime(19, 0), QTime(22, 0));
    f.addDia(evento, QDate(2026, 3, 11), QTime(9, 0), QTime(21, 0));
    const int som = f.addRecurso(QStringLiteral("Mesa de som"));
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    const int reservaSom = f.addReserva(som, evento, inicio, fim);
    const int reservaProjetor = f.addReserva(projetor, evento, inicio, fim);
    const int outro = f.addEvento(QStringLiteral("Ensaio"), tipo, outraInicio, outraFim);
    const int reservaOutra = f.addReserva(projetor, outro, outraInicio, outraFim);

    const QDateTime novoInicio = inicio.addDays(7), novoFim = fim.addDays(7);
    const MovimentoEvento::Resultado r = MovimentoEvento(f.db()).Move(evento, novoInicio, novoFim, true);
    QCOMPARE(r.movido, movido);
    const int semana = movido ? 7 : 0;
    QCOMPARE(f.lido(kInicioEvento, evento), inicio.addDays(semana));
    QCOMPARE(f.lido(kDia, 1).date(), QDate(2026, 3, 10 + semana));
    QCOMPARE(f.lido(kDia, 2).date(), QDate(2026, 3, 11 + semana));
    for (const int reserva : {reservaSom, reservaProjetor}) {
        QCOMPARE(f.lido(kInicioReserva, reserva), inicio.addDays(semana));
        QCOMPARE(f.lido(kFimReserva, reserva), fim.addDays(semana));
    }
    QCOMPARE(f.lido(kInicioReserva, reservaOutra), outraInicio);
    if (movido) {
        QCOMPARE(r.linhas, QStringList({QStringLiteral("    - Mesa de som (Alocação alterada para o novo horário)"),
                                        QStringLiteral("    - Projetor (Alocação alterada para o novo horário)")}));
        QVERIFY(MovimentoEvento::Relatorio(r.linhas)
                    .startsWith(QStringLiteral("Pendências/Alterações/Exclusões de Recursos Alocados\n\n    - ")));
    } else {
        QVERIFY(r.linhas.isEmpty());
        QVERIFY(r.recusa.contains(QStringLiteral("\"Projetor\"")));
    }
}

// Saving the event with a new period is what moves it; a move refused by a
// conflict leaves the record in edit and the database as it was.
void tst_MovimentoEvento::savingTheNewPeriodMoves()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    const QDateTime inicio = EventosFixture::em(2026, 3, 10, 19), fim = EventosFixture::em(2026, 3, 10, 21);
    const int evento = f.addEvento(QStringLiteral("Culto de Louvor"), tipo, inicio, fim);
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    const int reserva = f.addReserva(projetor, evento, inicio, fim);
    const int outro = f.addEvento(QStringLiteral("Ensaio"), tipo, inicio.addDays(7), fim.addDays(7));
    f.addReserva(projetor, outro, inicio.addDays(7), fim.addDays(7));

    TdmProgramacao dm(f.sessao(), f.settings);
    QSignalSpy relatorio(&dm, &TdmProgramacao::reservasMovidas);
    QVERIFY(dm.AbreEvento(evento));
    dm.AlteraEvento();
    dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Culto de Louvor e Adoração"));
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addDays(7));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim.addDays(7));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(!dm.GravaEvento());
    QVERIFY(dm.EditandoEvento());
    QVERIFY(f.messages().texts().last().contains(QStringLiteral("O evento não foi movido")));
    QCOMPARE(f.lido(kInicioEvento, evento), inicio);
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), evento}})
                 .toString(),
             QStringLiteral("Culto de Louvor"));
    QCOMPARE(f.lido(kInicioReserva, reserva), inicio);

    // Two weeks later the projector is free.
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addDays(14));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim.addDays(14));
    f.messages().answerDialog(MessageService::mrYes);
    QCOMPARE(dm.GravaEvento(), std::optional<int>(evento));
    QCOMPARE(f.lido(kInicioEvento, evento), inicio.addDays(14));
    QCOMPARE(f.lido(kInicioReserva, reserva), inicio.addDays(14));
    QCOMPARE(f.lido(kFimReserva, reserva), fim.addDays(14));
    QCOMPARE(relatorio.count(), 1);
}

void tst_MovimentoEvento::reservationsKeptWhenTheUserSaysNo()
{
    EventosFixture f;
    const QDateTime inicio = EventosFixture::em(2026, 3, 10, 19), fim = EventosFixture::em(2026, 3, 10, 21);
    const int evento = f.addEvento(QStringLiteral("Culto"), f.addTipo(QStringLiteral("Culto")), inicio, fim);
    const int reserva = f.addReserva(f.addRecurso(QStringLiteral("Projetor")), evento, inicio, fim);
    TdmProgramacao dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreEvento(evento));
    dm.AlteraEvento();
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addDays(1));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim.addDays(1));
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(dm.GravaEvento());
    QCOMPARE(f.lido(kInicioEvento, evento), inicio.addDays(1));
    QCOMPARE(f.lido(kInicioReserva, reserva), inicio);
}

// An event of two days with its two day rows, saved a week later: the rows
// go with it instead of refusing the new period.
void tst_MovimentoEvento::dayRowsFollowTheSavedMove()
{
    EventosFixture f;
    const QDateTime inicio = EventosFixture::em(2026, 2, 28, 19), fim = EventosFixture::em(2026, 3, 1, 22);
    const int evento = f.addEvento(QStringLiteral("Retiro"), f.addTipo(QStringLiteral("Retiro")), inicio, fim);
    f.addDia(evento, QDate(2026, 2, 28), QTime(19, 0), QTime(22, 0));
    f.addDia(evento, QDate(2026, 3, 1), QTime(8, 0), QTime(22, 0));
    TdmProgramacao dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreEvento(evento));
    dm.AlteraEvento();
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addDays(7));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim.addDays(7));
    QVERIFY(dm.GravaEvento());
    QCOMPARE(f.lido(kDia, 1).date(), QDate(2026, 3, 7));
    QCOMPARE(f.lido(kDia, 2).date(), QDate(2026, 3, 8));
    QVERIFY(f.messages().texts().isEmpty());  // no warning: every day still has its row
    // A period that leaves a row out is still refused.
    dm.AlteraEvento();
    dm.SetCampoEvento(QStringLiteral("DataFinal"), EventosFixture::em(2026, 3, 7, 23));
    QVERIFY(!dm.GravaEvento());
    QVERIFY(f.messages().texts().last().contains(QStringLiteral("maiores")));
}

QTEST_GUILESS_MAIN(tst_MovimentoEvento)
#include "tst_MovimentoEvento.moc"
