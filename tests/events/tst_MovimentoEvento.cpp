/*
 * Checks what moving an event does to its day rows and resource reservations, at two levels. Some
 * tests call MovimentoEvento directly: Conflitos lists the reservations blocked in the new period,
 * the caller answers by reservation code, and Move writes the result and returns the lines that
 * Relatorio turns into a text. The others go through TdmProgramacao in the order AbreEvento,
 * AlteraEvento, SetCampoEvento, GravaEvento, with any dialog answers queued before the save.
 * Results are read back from the database by code, and each run builds its own EventosFixture, so
 * nothing carries over between cases.
 */
#include "support/EventosFixture.h"

#include "events/MovimentoEvento.h"
#include "events/dtmProgramacao.h"

#include <QSignalSpy>
#include <QTest>

// An event moved to other dates takes its day rows with it, and each of its
// reservations moves, is deleted or keeps its old window.
class tst_MovimentoEvento : public QObject
{
    Q_OBJECT

private slots:
    void move_data();
    void move();
    void aBookingMadeMeanwhileKeepsTheOldWindow();
    void savingTheNewPeriodMoves_data();
    void savingTheNewPeriodMoves();
    void reservationsKeptWhenTheUserSaysNo();
    void dayRowsFollowTheSavedMove();
    void startMovedAloneKeepsTheDayRows_data();
    void startMovedAloneKeepsTheDayRows();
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
    // conflito is what Conflitos should find. excluir has an effect just where there is a
    // conflict, since otherwise no answer is recorded.
    QTest::addColumn<bool>("conflito");
    QTest::addColumn<bool>("excluir");          // the answer to the conflict's question
    QTest::addColumn<QString>("destino");       // what the list says of the projector

    using F = EventosFixture;
    // These texts are compared word for word with the lines Move returns, so the wording has to
    // change in both places.
    const QString movida = QStringLiteral("Alocação alterada para o novo horário");
    const QString excluida = QStringLiteral("Alocação excluída");
    const QString pendente = QStringLiteral("Pendência de alocação -> horário mantido de acordo com o período antigo "
                                            "do evento");
    // Our event: 10/03 19:00 to 11/03 21:00, moved a week later (17/03 to 18/03).
    QTest::newRow("free in the new period") << F::em(2026, 3, 20, 19) << F::em(2026, 3, 20, 21) << false << false << movida;
    // Reservations may touch: one ending at 19:00, when the moved one starts, is no conflict, and
    // neither is one starting at 21:00, when it ends.
    QTest::newRow("another ends at the new start")
        << F::em(2026, 3, 17, 17) << F::em(2026, 3, 17, 19) << false << false << movida;
    QTest::newRow("another starts at the new end")
        << F::em(2026, 3, 18, 21) << F::em(2026, 3, 18, 23) << false << false << movida;
    // The other reservation runs from 18:00 to 20:00 on the 17th, one hour into the new window
    // that begins at 19:00.
    QTest::newRow("another overlaps the start, deleted")
        << F::em(2026, 3, 17, 18) << F::em(2026, 3, 17, 20) << true << true << excluida;
    // A short booking inside the new window blocks the whole reservation: 08:00 to 09:00 on the
    // 18th is enough to leave the projector in its window of the 10th to the 11th.
    QTest::newRow("another inside, kept") << F::em(2026, 3, 18, 8) << F::em(2026, 3, 18, 9) << true << false << pendente;
    QTest::newRow("another with the identical window, kept")
        << F::em(2026, 3, 17, 19) << F::em(2026, 3, 18, 21) << true << false << pendente;
}

// The event and its days always move; each reservation is decided on its
// own, and the list names them in the order of the resources.
void tst_MovimentoEvento::move()
{
    QFETCH(QDateTime, outraInicio);
    QFETCH(QDateTime, outraFim);
    QFETCH(bool, conflito);
    QFETCH(bool, excluir);
    QFETCH(QString, destino);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Congresso"));
    const QDateTime inicio = EventosFixture::em(2026, 3, 10, 19), fim = EventosFixture::em(2026, 3, 11, 21);
    const int evento = f.addEvento(QStringLiteral("Congresso de Jovens"), tipo, inicio, fim);
    // These are the first day rows of a new database, and the checks below rely on their getting
    // codes 1 and 2 in this order.
    f.addDia(evento, QDate(2026, 3, 10), QTime(19, 0), QTime(22, 0));
    f.addDia(evento, QDate(2026, 3, 11), QTime(9, 0), QTime(21, 0));
    // The projector is added before the sound desk, yet the expected list names the desk first, so
    // the list does not follow the order of insertion.
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    const int som = f.addRecurso(QStringLiteral("Mesa de som"));
    // Both reservations cover the whole event, so a moved one must land exactly on the new period.
    const int reservaProjetor = f.addReserva(projetor, evento, inicio, fim);
    const int reservaSom = f.addReserva(som, evento, inicio, fim);
    // The other event competes for the projector alone. The sound desk stays free and must move in
    // every data row, whatever is decided about the projector.
    const int outro = f.addEvento(QStringLiteral("Ensaio"), tipo, outraInicio, outraFim);
    const int reservaOutra = f.addReserva(projetor, outro, outraInicio, outraFim);

    // Seven days later gives 17/03 19:00 to 18/03 21:00, the window the data rows are built
    // around.
    const QDateTime novoInicio = inicio.addDays(7), novoFim = fim.addDays(7);
    MovimentoEvento movimento(f.db());
    // Asked while the event still has its old period. The free sound desk gives no entry, so there
    // is one conflict at most.
    const QVector<MovimentoEvento::Conflito> conflitos = movimento.Conflitos(evento, novoInicio, novoFim);
    QCOMPARE(conflitos.size(), conflito ? 1 : 0);
    // Answers are keyed by reservation code: true deletes the reservation, false keeps it in the
    // old window. Without conflicts the map stays empty.
    QHash<int, bool> respostas;
    for (const MovimentoEvento::Conflito &c : conflitos) {
        QCOMPARE(c.codReserva, reservaProjetor);
        QCOMPARE(c.nomeRecurso, QStringLiteral("Projetor"));
        respostas.insert(c.codReserva, excluir);
    }
    const QStringList linhas = movimento.Move(evento, novoInicio, novoFim, true, respostas);

    QCOMPARE(f.lido(kInicioEvento, evento), novoInicio);
    // Day rows shift by the same seven days as the event: the 10th becomes the 17th and the 11th
    // the 18th.
    QCOMPARE(f.lido(kDia, 1).date(), QDate(2026, 3, 17));
    QCOMPARE(f.lido(kDia, 2).date(), QDate(2026, 3, 18));
    QCOMPARE(f.lido(kInicioReserva, reservaSom), novoInicio);
    QCOMPARE(f.lido(kFimReserva, reservaSom), novoFim);
    // A deleted reservation loses its row; a moved one and a pending one both keep row and code.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE Codigo = :c"),
                     {{QStringLiteral("c"), reservaProjetor}}),
             destino == QStringLiteral("Alocação excluída") ? 0 : 1);
    if (!excluir) {
        // A conflict that was kept stays at the old dates, a shift of 0 days; without a conflict
        // the shift is 7. When excluir is set there is no reservation left to read.
        const int semana = conflito ? 0 : 7;
        QCOMPARE(f.lido(kInicioReserva, reservaProjetor), inicio.addDays(semana));
        QCOMPARE(f.lido(kFimReserva, reservaProjetor), fim.addDays(semana));
    }
    // The other event's reservation must stay untouched, even where it caused the conflict.
    QCOMPARE(f.lido(kInicioReserva, reservaOutra), outraInicio);
    QCOMPARE(linhas, QStringList({QStringLiteral("    - Mesa de som (Alocação alterada para o novo horário)"),
                                  QStringLiteral("    - Projetor (%1)").arg(destino)}));
    // The report is the title, a blank line and the lines joined by single newlines, with none
    // after the last.
    QCOMPARE(MovimentoEvento::Relatorio(linhas),
             QStringLiteral("Pendências/Alterações/Exclusões de Recursos Alocados\n\n") + linhas.join(QLatin1Char('\n')));
}

// Another station books the projector for the new period after the
// questions were answered: at the write it is kept in its old window and
// listed as pending, and the rest moves.
void tst_MovimentoEvento::aBookingMadeMeanwhileKeepsTheOldWindow()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    const QDateTime inicio = EventosFixture::em(2026, 3, 10, 19), fim = EventosFixture::em(2026, 3, 10, 21);
    const int evento = f.addEvento(QStringLiteral("Culto"), tipo, inicio, fim);
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    const int reserva = f.addReserva(projetor, evento, inicio, fim);
    MovimentoEvento movimento(f.db());
    // At this point nothing blocks the new period, so there is no question to answer.
    QVERIFY(movimento.Conflitos(evento, inicio.addDays(7), fim.addDays(7)).isEmpty());

    const int outro = f.addEvento(QStringLiteral("Casamento"), tipo, inicio.addDays(7), fim.addDays(7));
    // The new booking runs from 20:00 to 22:00 on the 17th and overlaps the wanted 19:00 to 21:00
    // by one hour.
    f.addReserva(projetor, outro, inicio.addDays(7).addSecs(3600), fim.addDays(7).addSecs(3600));
    // Move gets no answers here and has to find the conflict itself, without relying on the
    // earlier call to Conflitos. A conflict without an answer is kept, not deleted.
    QCOMPARE(movimento.Move(evento, inicio.addDays(7), fim.addDays(7), true),
             QStringList(QStringLiteral("    - Projetor (Pendência de alocação -> horário mantido de acordo com o "
                                        "período antigo do evento)")));
    // The event is now at the new dates and its reservation at the old ones, which is the state
    // the pending line reports.
    QCOMPARE(f.lido(kInicioEvento, evento), inicio.addDays(7));
    QCOMPARE(f.lido(kInicioReserva, reserva), inicio);
}

void tst_MovimentoEvento::savingTheNewPeriodMoves_data()
{
    // The button constants are cast to int to fit this column and are queued as they are for the
    // dialog.
    QTest::addColumn<int>("resposta");  // to the projector's question
    QTest::addColumn<int>("reservas");  // the event's reservations left
    QTest::addColumn<QString>("destino");
    QTest::newRow("deleted") << int(MessageService::mrYes) << 0 << QStringLiteral("Alocação excluída");
    QTest::newRow("kept") << int(MessageService::mrNo) << 1
                          << QStringLiteral("Pendência de alocação -> horário mantido de acordo com o período antigo "
                                            "do evento");
}

// Saving the event with a new period is what moves it: the event moves with
// its other fields, the projector another event holds then is asked about,
// and the list reaches the subsystem once stored.
void tst_MovimentoEvento::savingTheNewPeriodMoves()
{
    QFETCH(int, resposta);
    QFETCH(int, reservas);
    QFETCH(QString, destino);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    const QDateTime inicio = EventosFixture::em(2026, 3, 10, 19), fim = EventosFixture::em(2026, 3, 10, 21);
    const int evento = f.addEvento(QStringLiteral("Culto de Louvor"), tipo, inicio, fim);
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    f.addReserva(projetor, evento, inicio, fim);
    // The other reservation covers exactly the new window, so the projector is in conflict.
    const int outro = f.addEvento(QStringLiteral("Ensaio"), tipo, inicio.addDays(7), fim.addDays(7));
    f.addReserva(projetor, outro, inicio.addDays(7), fim.addDays(7));

    TdmProgramacao dm(f.sessao(), f.settings);
    // The spy must be connected before GravaEvento, or the signal sent during the save would be
    // missed.
    QSignalSpy relatorio(&dm, &TdmProgramacao::reservasMovidas);
    QVERIFY(dm.AbreEvento(evento));
    // AlteraEvento comes before the field changes in each test that saves, also when the same
    // event is edited a second time.
    dm.AlteraEvento();
    dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Culto de Louvor e Adoração"));
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addDays(7));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim.addDays(7));
    // The answers are used in order: the first agrees to take the reservations along, the second
    // settles the projector. In the other order, a no meant for the projector would leave the
    // reservations unmoved without asking about it.
    f.messages().answerDialog(MessageService::mrYes);
    f.messages().answerDialog(resposta);
    // GravaEvento returns the code of the saved event, or an empty optional when it refuses.
    QCOMPARE(dm.GravaEvento(), std::optional<int>(evento));
    // The projector's question must be the last text shown, so no warning may follow it.
    QCOMPARE(f.messages().texts().last(), MovimentoEvento::Pergunta(QStringLiteral("Projetor")));
    QCOMPARE(f.lido(kInicioEvento, evento), inicio.addDays(7));
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), evento}})
                 .toString(),
             QStringLiteral("Culto de Louvor e Adoração"));
    // Counted at the old start, where a kept reservation is found and a deleted one is not. A
    // moved one would also count 0; the report text below tells those two apart.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodEvento = :e AND "
                                    "DataHoraInicio = :i"),
                     {{QStringLiteral("e"), evento}, {QStringLiteral("i"), inicio}}),
             reservas);
    // One save sends one signal, with the finished report as its first argument.
    QCOMPARE(relatorio.count(), 1);
    QCOMPARE(relatorio.at(0).at(0).toString(), MovimentoEvento::Relatorio({QStringLiteral("    - Projetor (%1)").arg(destino)}));
}

// A no to the first question leaves the reservation where it is while the event still moves. No
// other event holds the projector, so the old window results from the answer and not from a
// conflict.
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
    // The event spans the end of February, so the move crosses a month: 28/02 plus seven days is
    // 07/03, and 01/03 becomes 08/03.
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
    // The end now falls on 07/03 and leaves the row of 08/03 after it. With the start unchanged
    // the rows do not shift, and the save is refused.
    dm.SetCampoEvento(QStringLiteral("DataFinal"), EventosFixture::em(2026, 3, 7, 23));
    QVERIFY(!dm.GravaEvento());
    QVERIFY(f.messages().texts().last().contains(QStringLiteral("maiores")));
}

// A three-day event whose start alone moves: its day rows stay on their days
// (none falls off the end), and a start moved into the first day is no
// refusal while every row is still inside.
void tst_MovimentoEvento::startMovedAloneKeepsTheDayRows_data()
{
    QTest::addColumn<int>("dias");  // the start moved by so many days, the end kept
    QTest::addColumn<int>("horas");
    QTest::addColumn<bool>("aceita");
    // The start goes back to 14/01, a day without a row, and the save is still accepted.
    QTest::newRow("one day earlier") << -1 << 0 << true;
    QTest::newRow("two hours earlier, the same day") << 0 << -2 << true;
    // The start becomes 16/01 19:00, which leaves the row of 15/01 before it.
    QTest::newRow("one day later leaves the first row out") << 1 << 0 << false;
}

void tst_MovimentoEvento::startMovedAloneKeepsTheDayRows()
{
    QFETCH(int, dias);
    QFETCH(int, horas);
    QFETCH(bool, aceita);
    EventosFixture f;
    const QDateTime inicio = EventosFixture::em(2027, 1, 15, 19), fim = EventosFixture::em(2027, 1, 17, 22);
    const int evento = f.addEvento(QStringLiteral("Congresso"), f.addTipo(QStringLiteral("Congresso")), inicio, fim);
    // The rows get codes 1 to 3 in this order, which the loop at the end reads as d + 1.
    for (int d = 0; d < 3; ++d)
        f.addDia(evento, QDate(2027, 1, 15 + d), QTime(19, 0), QTime(22, 0));
    TdmProgramacao dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreEvento(evento));
    dm.AlteraEvento();
    // A data row uses either days or hours: -2 hours turns 19:00 into 17:00 on the same day.
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addDays(dias).addSecs(horas * 3600));
    QCOMPARE(bool(dm.GravaEvento()), aceita);
    // Checked after acceptance and refusal alike: the rows shift when start and end move together,
    // not when the start moves alone.
    for (int d = 0; d < 3; ++d)
        QCOMPARE(f.lido(kDia, d + 1).date(), QDate(2027, 1, 15 + d));
    // A row before the start is reported with "menores"; the test above expects "maiores" for a
    // row after the end.
    if (!aceita)
        QVERIFY(f.messages().texts().last().contains(QStringLiteral("menores")));
}

QTEST_GUILESS_MAIN(tst_MovimentoEvento)
#include "tst_MovimentoEvento.moc"
