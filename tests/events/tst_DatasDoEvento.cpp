/*
 * Tests the date and hour rules of an event from the bottom up. DuracaoEvento reads a typed
 * duration and gives the end of the event, DiasDoEvento lists the days of a period and compares
 * them with the stored day rows, and EdicaoDiaEvento takes typed text, applies the checks and
 * writes the rows. The early tests call static functions and need no database; the later ones
 * store an event in an EventosFixture. The editor has to be used in order: SetEvento, Inclui, then
 * Salva or Cancela, with the form status it changes held in a RecordStateProtocol that the test
 * also reads.
 */
#include "support/EventosFixture.h"

#include "core/db/StoredDate.h"
#include "events/DiasDoEvento.h"
#include "events/DuracaoEvento.h"
#include "events/EdicaoDiaEvento.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QTest>

// The dates and hours of an event: the type's duration, the end it gives,
// the days of a period and the day rows that must lie inside it.
class tst_DatasDoEvento : public QObject
{
    Q_OBJECT

private slots:
    void duracao_data();
    void duracao();
    void normalisers_data();
    void normalisers();
    void fimDoDia();
    void janelaNoPeriodo_data();
    void janelaNoPeriodo();
    void diasDoPeriodo_data();
    void diasDoPeriodo();
    void periodoGuardaOsDias();
    void diaDigitado_data();
    void diaDigitado();
    void diasDeUmEventoSalvo();
};

// Each text is put through the three functions of DuracaoEvento, which must agree: a refused text
// gives false, no minutes and a null end.
void tst_DatasDoEvento::duracao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("minutos");  // -1: refused
    QTest::addColumn<QDateTime>("fim");  // from 10/03/2026 19:00

    const QDateTime nada;
    QTest::newRow("two hours") << "002:00" << 120 << EventosFixture::em(2026, 3, 10, 21, 0);
    // Ten hours from 19:00 pass midnight: 19 + 10 = 29, which is 05:00 on the 11th.
    QTest::newRow("ten hours") << "010:00" << 600 << EventosFixture::em(2026, 3, 11, 5, 0);
    // 12 * 60 + 30 = 750 minutes, and 19:00 plus 12:30 is 31:30, so 07:30 on the next day.
    QTest::newRow("twelve and a half") << "012:30" << 750 << EventosFixture::em(2026, 3, 11, 7, 30);
    // 999 * 60 + 59 = 59999 minutes. The factor of 60 is there because addSecs counts in seconds.
    QTest::newRow("the largest") << "999:59" << 59999 << EventosFixture::em(2026, 3, 10, 19, 0).addSecs(59999 * 60);
    // Durations need three digits of hours, so a text that would do as a time of day is refused
    // here.
    QTest::newRow("two digits of hours") << "02:00" << -1 << nada;
    QTest::newRow("sixty minutes") << "002:60" << -1 << nada;
    QTest::newRow("a letter") << "0a2:00" << -1 << nada;
    QTest::newRow("blank mask") << "   :  " << -1 << nada;
    QTest::newRow("empty") << "" << -1 << nada;
}

void tst_DatasDoEvento::duracao()
{
    QFETCH(QString, texto);
    QFETCH(int, minutos);
    QCOMPARE(DuracaoEvento::DuracaoCorreta(texto), minutos >= 0);
    // Minutos returns an empty optional for a refused text, and value_or maps it to the -1 of the
    // table.
    QCOMPARE(DuracaoEvento::Minutos(texto).value_or(-1), minutos);
    QTEST(DuracaoEvento::FimPelaDuracao(EventosFixture::em(2026, 3, 10, 19, 0), texto), "fim");
}

// The duracao flag chooses which of the two correctors runs, since hours of the day and durations
// have different widths and limits.
void tst_DatasDoEvento::normalisers_data()
{
    QTest::addColumn<bool>("duracao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("corrigido");

    // The limits work digit by digit: 7 drops to 2, the blank becomes 0, 9 drops to 5 and the last
    // blank becomes 0. Capping the hour as a whole number would give 23 and not 20.
    QTest::newRow("hour with blanks") << false << "7_:9_" << "20:50";
    QTest::newRow("hour past the day") << false << "24:00" << "23:00";
    // After a 2 the second digit may reach 3 at most, so 29 becomes 23. In 75 only the 7 is
    // lowered, which gives 55 and not 59.
    QTest::newRow("hour and minutes too large") << false << "29:75" << "23:55";
    // A cleared box stays empty instead of turning into midnight.
    QTest::newRow("hour empty") << false << "" << "";
    QTest::newRow("duration with blanks") << true << "_2 :7_" << "020:50";
    // Characters are taken by position: the fourth is where the colon belongs, so the 0 found
    // there is replaced, and the blank after it becomes 0.
    QTest::newRow("duration without colon") << true << "0020 0" << "002:00";
}

void tst_DatasDoEvento::normalisers()
{
    QFETCH(bool, duracao);
    QFETCH(QString, texto);
    QTEST(duracao ? DuracaoEvento::DuracaoCorrigida(texto) : DuracaoEvento::HoraCorrigida(texto), "corrigido");
}

// The last instant of a day is 23:59:59.999: half a second before midnight
// still belongs to the day.
void tst_DatasDoEvento::fimDoDia()
{
    const QDate dia(2026, 3, 10);
    // The half second matters: an end of day cut at 23:59:59 would leave this instant outside the
    // day.
    const QDateTime meioSegundoAntes = StoredDate::wallClock(dia, QTime(23, 59, 59, 500));
    QVERIFY(meioSegundoAntes <= DiasDoEvento::FimDoDia(dia));
    // Strictly less, so that no instant belongs to two days.
    QVERIFY(DiasDoEvento::FimDoDia(dia) < DiasDoEvento::InicioDoDia(dia.addDays(1)));
    QCOMPARE(DiasDoEvento::FimDoDia(dia).time(), QTime(23, 59, 59, 999));
}

void tst_DatasDoEvento::janelaNoPeriodo_data()
{
    QTest::addColumn<QTime>("inicial");
    QTest::addColumn<QTime>("final");
    QTest::addColumn<QString>("recusa");  // "", "menores", "maiores"

    // The event: 10/03/2026 19:00 to 21:00.
    QTest::newRow("equal to the period") << QTime(19, 0) << QTime(21, 0) << "";
    QTest::newRow("inside") << QTime(19, 30) << QTime(20, 30) << "";
    QTest::newRow("a minute early") << QTime(18, 59) << QTime(21, 0) << "menores";
    QTest::newRow("a minute late") << QTime(19, 0) << QTime(21, 1) << "maiores";
    // Both limits are broken, yet only the start is reported, because it is checked first.
    QTest::newRow("both outside: the start is told") << QTime(18, 0) << QTime(22, 0) << "menores";
}

void tst_DatasDoEvento::janelaNoPeriodo()
{
    QFETCH(QTime, inicial);
    QFETCH(QTime, final);
    QFETCH(QString, recusa);
    const QDate dia(2026, 3, 10);
    // The first pair of instants is the event's period, the second the hours of the day row.
    const QString motivo =
        DiasDoEvento::ValidaDiaEvento(EventosFixture::em(2026, 3, 10, 19), EventosFixture::em(2026, 3, 10, 21),
                                      StoredDate::wallClock(dia, inicial), StoredDate::wallClock(dia, final));
    // Every text contains the empty one, so the next check alone would let any message pass where
    // none is expected. Comparing emptiness first closes that case.
    QCOMPARE(motivo.isEmpty(), recusa.isEmpty());
    QVERIFY(motivo.contains(recusa));
}

// The dias column counts calendar days touched by the period, both ends included, whatever the
// hours.
void tst_DatasDoEvento::diasDoPeriodo_data()
{
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<QList<QDate>>("linhas");
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("aviso");  // "", "Ainda não", "difere"

    using F = EventosFixture;
    const QList<QDate> nenhuma;
    // A one-day event needs no day rows, so their absence is not reported, unlike in the three-day
    // case below.
    QTest::newRow("same day, no rows") << F::em(2026, 5, 10, 19) << F::em(2026, 5, 10, 22) << nenhuma << 1 << "";
    QTest::newRow("same day, one row")
        << F::em(2026, 5, 10, 19) << F::em(2026, 5, 10, 22) << QList<QDate>{QDate(2026, 5, 10)} << 1 << "";
    QTest::newRow("three days, none") << F::em(2026, 5, 10, 19) << F::em(2026, 5, 12, 22) << nenhuma << 3 << "Ainda não";
    QTest::newRow("three days, first and last")
        << F::em(2026, 5, 10, 19) << F::em(2026, 5, 12, 22)
        << QList<QDate>{QDate(2026, 5, 10), QDate(2026, 5, 12)} << 3 << "difere";
    // Two rows against two days would look complete if rows were counted. Only one distinct day is
    // covered, so the warning must appear.
    QTest::newRow("two rows of one day count once")
        << F::em(2026, 5, 10, 19) << F::em(2026, 5, 11, 22)
        << QList<QDate>{QDate(2026, 5, 10), QDate(2026, 5, 10)} << 2 << "difere";
    QTest::newRow("across a month's end")
        << F::em(2026, 4, 30, 19) << F::em(2026, 5, 1, 22) << QList<QDate>{QDate(2026, 4, 30), QDate(2026, 5, 1)} << 2
        << "";
    // The event lasts six hours but touches two dates, so it counts as two days.
    QTest::newRow("across the year's end")
        << F::em(2026, 12, 31, 20) << F::em(2027, 1, 1, 2) << QList<QDate>{QDate(2026, 12, 31), QDate(2027, 1, 1)} << 2
        << "";
    QTest::newRow("29 February of a leap year")
        << F::em(2028, 2, 28, 19) << F::em(2028, 3, 1, 22)
        << QList<QDate>{QDate(2028, 2, 28), QDate(2028, 2, 29), QDate(2028, 3, 1)} << 3 << "";
    QTest::newRow("a leap year's February missing its 29th")
        << F::em(2028, 2, 28, 19) << F::em(2028, 3, 1, 22)
        << QList<QDate>{QDate(2028, 2, 28), QDate(2028, 3, 1)} << 3 << "difere";
    QTest::newRow("no 29 February in a common year")
        << F::em(2027, 2, 28, 19) << F::em(2027, 3, 1, 22) << QList<QDate>{QDate(2027, 2, 28), QDate(2027, 3, 1)} << 2
        << "";
}

void tst_DatasDoEvento::diasDoPeriodo()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(QList<QDate>, linhas);
    QFETCH(QString, aviso);
    EventosFixture f;
    const int evento = f.addEvento(QStringLiteral("Congresso"), f.addTipo(QStringLiteral("Congresso")), inicio, fim);
    // These hours play no part in the check: in the year's end case the event stops at 02:00 on 1
    // January, and a row from 19:00 that day still gives no warning.
    for (const QDate &d : linhas)
        f.addDia(evento, d, QTime(19, 0), QTime(22, 0));
    // The cast gives QTEST the same type as the dias column, which it requires.
    QTEST(int(DiasDoEvento::Dias(inicio, fim).size()), "dias");
    const QString texto = DiasDoEvento(f.db()).ValidaDiasPeriodoEvento(evento, inicio, fim);
    QCOMPARE(texto.isEmpty(), aviso.isEmpty());
    QVERIFY(texto.contains(aviso));
}

// The first row outside the period refuses it; rows inside pass.
void tst_DatasDoEvento::periodoGuardaOsDias()
{
    EventosFixture f;
    const QDateTime inicio = EventosFixture::em(2026, 2, 27, 19);
    const QDateTime fim = EventosFixture::em(2026, 3, 1, 22);
    const int evento = f.addEvento(QStringLiteral("Retiro"), f.addTipo(QStringLiteral("Retiro")), inicio, fim);
    // Three rows, for 27 and 28 February and 1 March. The first starts exactly when the event does
    // and the last ends exactly with it, so the acceptance below also shows that both limits are
    // inclusive.
    for (const QDate &d : DiasDoEvento::Dias(inicio, fim))
        f.addDia(evento, d, QTime(19, 0), QTime(22, 0));
    const DiasDoEvento dias(f.db());
    QVERIFY(dias.ValidaPeriodoEvento(evento, inicio, fim).isEmpty());
    QVERIFY(dias.ValidaDiasPeriodoEvento(evento, inicio, fim).isEmpty());
    // With the end moved to 28 February at 22:00, the row of 1 March lies after it.
    QVERIFY(dias.ValidaPeriodoEvento(evento, inicio, fim.addDays(-1)).contains(QStringLiteral("maiores")));
    // With the start moved to 19:01, the first row begins a minute too early.
    QVERIFY(dias.ValidaPeriodoEvento(evento, inicio.addSecs(60), fim).contains(QStringLiteral("menores")));
}

// A day row typed on the event page, for an event from 10/05/2026 19:00 to
// 12/05/2026 22:00: what is refused, with which box brought forward.
void tst_DatasDoEvento::diaDigitado_data()
{
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("mensagem");  // part of it; empty: saved

    using C = EdicaoDiaEvento::Campo;
    // An untouched mask is told apart from a half-typed date: the first asks for a date to be
    // chosen, the second is called invalid.
    QTest::newRow("blank day") << "  /  /    " << "19:00" << "22:00" << int(C::Dia) << "escolher a data";
    QTest::newRow("no such day") << "31/02/2026" << "19:00" << "22:00" << int(C::Dia) << "Data inválida";
    QTest::newRow("half a day") << "10/05/    " << "19:00" << "22:00" << int(C::Dia) << "Data inválida";
    QTest::newRow("blank start hour") << "10/05/2026" << "  :  " << "22:00" << int(C::HoraInicial) << "Horário inválido";
    QTest::newRow("no such hour") << "10/05/2026" << "25:00" << "22:00" << int(C::HoraInicial) << "Horário inválido";
    QTest::newRow("blank end hour") << "10/05/2026" << "19:00" << "  :  " << int(C::HoraFinal) << "Horário inválido";
    QTest::newRow("the start itself") << "10/05/2026" << "19:00" << "22:00" << int(C::Nenhum) << "";
    // Here the hour is what falls short, but a row outside the period brings the day box forward;
    // the hour boxes are reserved for hours that can't be read.
    QTest::newRow("a minute early") << "10/05/2026" << "18:59" << "22:00" << int(C::Dia) << "menores";
    QTest::newRow("the day before") << "09/05/2026" << "19:00" << "22:00" << int(C::Dia) << "menores";
    // 08:00 is earlier than the event's 19:00, but that start belongs to the 10th. Day and hour
    // are compared together, so the row passes.
    QTest::newRow("last day to the end") << "12/05/2026" << "08:00" << "22:00" << int(C::Nenhum) << "";
    QTest::newRow("a minute late") << "12/05/2026" << "08:00" << "22:01" << int(C::Dia) << "maiores";
}

void tst_DatasDoEvento::diaDigitado()
{
    QFETCH(QString, dia);
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(int, campo);
    QFETCH(QString, mensagem);

    EventosFixture f;
    const QDateTime inicio = f.em(2026, 5, 10, 19), fim = f.em(2026, 5, 12, 22);
    const int evento = f.addEvento(QStringLiteral("Congresso"), f.addTipo(QStringLiteral("Congresso")), inicio, fim);
    // Declared before the editor that works on it, so that it is destroyed after it.
    RecordStateProtocol estado(f.messages());
    EdicaoDiaEvento edicao(f.sessao(), estado);
    edicao.SetEvento(evento, inicio, fim);
    QVERIFY(edicao.Inclui());
    QCOMPARE(estado.FormStatus(), quint8(stIncluindo));
    QCOMPARE(int(edicao.Salva(dia, inicial, final)), campo);
    const bool gravou = mensagem.isEmpty();
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM DatasHorasEventos")), gravou ? 1 : 0);
    // A refused save leaves the inclusion open so that the typed values can be corrected; only a
    // stored row returns the form to stNavegando.
    QCOMPARE(estado.FormStatus(), quint8(gravou ? stNavegando : stIncluindo));
    QCOMPARE(edicao.Incluindo(), !gravou);
    if (!gravou)
        QVERIFY2(f.messages().lastText().contains(mensagem), qPrintable(f.messages().lastText()));
}

// The rows of a saved three-day event, added one by one: their codes from
// the counter, the warning until every day has its hours, the delete that
// asks first, and no new row while a record is edited or for a new event.
void tst_DatasDoEvento::diasDeUmEventoSalvo()
{
    EventosFixture f;
    const QDateTime inicio = f.em(2026, 5, 10, 19), fim = f.em(2026, 5, 12, 22);
    const int evento = f.addEvento(QStringLiteral("Congresso"), f.addTipo(QStringLiteral("Congresso")), inicio, fim);
    RecordStateProtocol estado(f.messages());
    EdicaoDiaEvento edicao(f.sessao(), estado);
    // Code 0 stands for an event not yet saved, which has no row of its own for the day rows to
    // refer to.
    edicao.SetEvento(0, inicio, fim);
    QVERIFY(!edicao.HabilitadaInclui());  // a new event has no rows until saved
    edicao.SetEvento(evento, inicio, fim);
    QVERIFY(edicao.Aviso().contains(QStringLiteral("Ainda não existem")));
    // Set by hand to imitate another record being edited. It has to be put back below, or the
    // first Inclui of the loop would be refused as well.
    estado.SetFormStatus(stAlterando);
    QVERIFY(!edicao.Inclui());
    estado.SetFormStatus(stNavegando);

    // The 12th is given twice on purpose: a second row for a day is accepted, but only two of the
    // three days are then covered. Each pass needs its own Inclui because a successful Salva ends
    // the inclusion.
    for (const QString &dia : {QStringLiteral("10/05/2026"), QStringLiteral("12/05/2026"), QStringLiteral("12/05/2026")}) {
        QVERIFY(edicao.Inclui());
        QCOMPARE(int(edicao.Salva(dia, QStringLiteral("19:00"), QStringLiteral("21:00"))), int(EdicaoDiaEvento::Campo::Nenhum));
    }
    const QVector<DiasDoEvento::Linha> linhas = edicao.Linhas();
    QCOMPARE(linhas.size(), 3);
    QCOMPARE(linhas.at(0).codigo, 1);
    QCOMPARE(linhas.at(2).codigo, 3);
    QCOMPARE(linhas.at(1).dia, QDate(2026, 5, 12));
    QCOMPARE(linhas.at(1).horaFinal, QTime(21, 0));
    QVERIFY(edicao.Aviso().contains(QStringLiteral("difere")));  // two of three days

    // The answer is set before each Exclui. With No the row must survive, which is why the same
    // code can be deleted right after.
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!edicao.Exclui(linhas.at(2).codigo));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(edicao.Exclui(linhas.at(2).codigo));
    QCOMPARE(edicao.Linhas().size(), 2);
    // An inclusion that is cancelled writes nothing and uses up no code, as the 4 checked further
    // down shows.
    QVERIFY(edicao.Inclui());
    edicao.Cancela();
    QCOMPARE(estado.FormStatus(), quint8(stNavegando));
    QVERIFY(edicao.Inclui());
    QCOMPARE(int(edicao.Salva(QStringLiteral("11/05/2026"), QStringLiteral("09:00"), QStringLiteral("12:00"))),
             int(EdicaoDiaEvento::Campo::Nenhum));
    // The new row for the 11th sits between the 10th and the 12th although its code is the
    // highest, so Linhas is ordered by day and not by code.
    QCOMPARE(edicao.Linhas().at(1).codigo, 4);  // the counter, not the rows left
    QVERIFY(edicao.Aviso().isEmpty());
}

QTEST_GUILESS_MAIN(tst_DatasDoEvento)
#include "tst_DatasDoEvento.moc"
