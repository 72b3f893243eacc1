/*
 * Runs a table of stored and asked windows through the predicates of JanelasDeTempo, then through
 * the SQL conditions the same class builds, against a real row. A data function fills the columns
 * and Qt Test calls its partner once per data row. The partner compares the in-memory result
 * first, then builds a Janelas database holding the stored window and asks whether the row meets
 * the condition. An invalid QDateTime stands for an open side and is stored as NULL. Both forms
 * are held to one expected value, so a boundary has to change in the C++ and the SQL together.
 */
#include "BancoDeTeste.h"

#include "events/resources/JanelasDeTempo.h"

#include <QTest>

// The two comparisons of time windows, in memory and as the condition that
// the queries put on stored rows: both must answer alike for every case.
class tst_JanelasDeTempo : public QObject
{
    Q_OBJECT

private slots:
    void comparacoes_data();
    void comparacoes();
    void contem_data();
    void contem();
};

namespace {

// Builds a time in March 2026 from day, hour and minute: h(10, 12, 1) is 10 March, 12:01. UTC has
// no daylight-saving jump that could shift a boundary.
QDateTime h(int dia, int hora, int minuto = 0)
{
    return QDateTime(QDate(2026, 3, dia), QTime(hora, minuto), Qt::UTC);
}

// One stored window in RecursosReservados and one in AluguelEmprestimo.
class Janelas : public BancoDeTeste
{
public:
    // Both tables get the same window because reservations and loans name their time columns
    // differently and are queried with different conditions.
    Janelas(const QDateTime &inicio, const QDateTime &fim)
    {
        Cria({QStringLiteral("RecursosReservados"), QStringLiteral("AluguelEmprestimo")}, [&](JetConnection &db) {
            // An invalid QDateTime becomes a null QVariant and is bound as NULL, which is how an
            // open side is stored.
            const QVariantMap v{{QStringLiteral("i"), inicio.isValid() ? QVariant(inicio) : QVariant()},
                                {QStringLiteral("f"), fim.isValid() ? QVariant(fim) : QVariant()}};
            db.Execute(QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, DataHoraInicio, DataHoraFim) "
                                      "VALUES (1, :i, :f)"),
                       v);
            db.Execute(QStringLiteral("INSERT INTO AluguelEmprestimo (CodRecTecnico, DataHoraInicial, DataHoraFinal) "
                                      "VALUES (1, :i, :f)"),
                       v);
        });
    }

    // Tells whether the stored row meets the condition. Each table holds one row, so the count is
    // 0 or 1. The asked times go through ValorInicio and ValorFim before they are bound, also when
    // a side is open.
    bool linhaAtende(const QString &tabela, const QString &condicao, const QDateTime &inicio, const QDateTime &fim)
    {
        // The two-argument arg() replaces both markers in one pass, so a percent sign and digit
        // inside the condition would not be taken for a marker.
        return count(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2").arg(tabela, condicao),
                     {{QStringLiteral("inicio"), JanelasDeTempo::ValorInicio(inicio)},
                      {QStringLiteral("fim"), JanelasDeTempo::ValorFim(fim)}})
            > 0;
    }
};

} // namespace

void tst_JanelasDeTempo::comparacoes_data()
{
    // QFETCH finds these columns by name and type, so a column renamed here must be renamed in
    // comparacoes() too.
    QTest::addColumn<QDateTime>("guardadaInicio");  // the window already stored
    QTest::addColumn<QDateTime>("guardadaFim");
    QTest::addColumn<QDateTime>("inicio");          // the window asked for
    QTest::addColumn<QDateTime>("fim");
    // The two answers differ where windows merely touch. With 10:00 to 12:00 stored and 12:00 to
    // 14:00 asked, a strict 12:00 < 12:00 fails and an inclusive 12:00 <= 12:00 holds, hence false
    // for reservations and true for periods.
    QTest::addColumn<bool>("sobrepoe");  // as reservations compare
    QTest::addColumn<bool>("conflita");  // as loans, rentals and other events' holdings compare

    const QDateTime aberto;
    QTest::newRow("apart before") << h(10, 10) << h(10, 12) << h(10, 7) << h(10, 9) << false << false;
    QTest::newRow("apart after") << h(10, 10) << h(10, 12) << h(10, 13) << h(10, 14) << false << false;
    QTest::newRow("touches the end") << h(10, 10) << h(10, 12) << h(10, 12) << h(10, 14) << false << true;
    QTest::newRow("touches the start") << h(10, 10) << h(10, 12) << h(10, 8) << h(10, 10) << false << true;
    // One minute ends even the inclusive contact: 12:01 is later than 12:00, so both answers are
    // false.
    QTest::newRow("one minute past the end") << h(10, 10) << h(10, 12) << h(10, 12, 1) << h(10, 14) << false << false;
    QTest::newRow("overlaps the end") << h(10, 10) << h(10, 12) << h(10, 11) << h(10, 13) << true << true;
    QTest::newRow("overlaps the start") << h(10, 10) << h(10, 12) << h(10, 9) << h(10, 11) << true << true;
    QTest::newRow("identical") << h(10, 10) << h(10, 12) << h(10, 10) << h(10, 12) << true << true;
    QTest::newRow("same start, inside") << h(10, 10) << h(10, 12) << h(10, 10) << h(10, 11) << true << true;
    QTest::newRow("same end, around") << h(10, 10) << h(10, 12) << h(10, 9) << h(10, 12) << true << true;
    QTest::newRow("contained") << h(10, 10) << h(10, 12) << h(10, 10, 30) << h(10, 11) << true << true;
    QTest::newRow("contains") << h(10, 10) << h(10, 12) << h(9, 0) << h(11, 0) << true << true;
    // A window of zero length follows the same comparisons: at 12:00 it meets the end without
    // overlapping, while at 11:00, in the next row, it lies strictly within and overlaps.
    QTest::newRow("instant on the end") << h(10, 10) << h(10, 12) << h(10, 12) << h(10, 12) << false << true;
    QTest::newRow("instant inside") << h(10, 10) << h(10, 12) << h(10, 11) << h(10, 11) << true << true;
    QTest::newRow("days apart") << h(1, 10) << h(5, 12) << h(10, 0) << h(15, 0) << false << false;
    // An open end reaches forward without limit and an open start backward, so the side that is
    // given decides. Asked from 13:00 on misses a window that ended at 12:00; asked from 11:00 on
    // overlaps it.
    QTest::newRow("asked without end, after") << h(10, 10) << h(10, 12) << h(10, 13) << aberto << false << false;
    QTest::newRow("asked without end, from the end") << h(10, 10) << h(10, 12) << h(10, 12) << aberto << false << true;
    QTest::newRow("asked without end, inside") << h(10, 10) << h(10, 12) << h(10, 11) << aberto << true << true;
    QTest::newRow("asked without start, before") << h(10, 10) << h(10, 12) << aberto << h(10, 9) << false << false;
    QTest::newRow("asked without start, to the start") << h(10, 10) << h(10, 12) << aberto << h(10, 10) << false << true;
    QTest::newRow("asked without start, into it") << h(10, 10) << h(10, 12) << aberto << h(10, 11) << true << true;
    // Here the open side is in the stored row, so the SQL meets NULL columns. A plain comparison
    // with NULL is not true and would drop the row from the count.
    QTest::newRow("stored without end, later window") << h(10, 10) << aberto << h(20, 8) << h(20, 9) << true << true;
    QTest::newRow("stored without end, earlier window") << h(10, 10) << aberto << h(9, 8) << h(9, 9) << false << false;
    QTest::newRow("stored without start, earlier window") << aberto << h(10, 12) << h(1, 8) << h(1, 9) << true << true;
    QTest::newRow("stored without start, at its end") << aberto << h(10, 12) << h(10, 12) << h(10, 13) << false << true;
    QTest::newRow("both open") << aberto << aberto << aberto << aberto << true << true;
}

void tst_JanelasDeTempo::comparacoes()
{
    QFETCH(QDateTime, guardadaInicio);
    QFETCH(QDateTime, guardadaFim);
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(bool, sobrepoe);
    QFETCH(bool, conflita);

    // Overlap is symmetric, so swapping the stored and the asked window must not change the
    // answer. The swap also tries open sides in both argument positions.
    QCOMPARE(JanelasDeTempo::SobrepoeReserva(guardadaInicio, guardadaFim, inicio, fim), sobrepoe);
    QCOMPARE(JanelasDeTempo::SobrepoeReserva(inicio, fim, guardadaInicio, guardadaFim), sobrepoe);
    QCOMPARE(JanelasDeTempo::ConflitaPeriodo(guardadaInicio, guardadaFim, inicio, fim), conflita);
    QCOMPARE(JanelasDeTempo::ConflitaPeriodo(inicio, fim, guardadaInicio, guardadaFim), conflita);

    // A new database for each data row keeps the count to the one window being compared.
    Janelas banco(guardadaInicio, guardadaFim);
    // These names go into the condition as its parameters and must match the ones linhaAtende
    // binds.
    const QString i = QStringLiteral("inicio"), f = QStringLiteral("fim");
    QCOMPARE(banco.linhaAtende(QStringLiteral("RecursosReservados"),
                               JanelasDeTempo::SqlSobrepoeReserva(QStringLiteral("DataHoraInicio"),
                                                                  QStringLiteral("DataHoraFim"), i, f),
                               inicio, fim),
             sobrepoe);
    QCOMPARE(banco.linhaAtende(QStringLiteral("AluguelEmprestimo"),
                               JanelasDeTempo::SqlConflitaPeriodo(QStringLiteral("DataHoraInicial"),
                                                                  QStringLiteral("DataHoraFinal"), i, f),
                               inicio, fim),
             conflita);
}

void tst_JanelasDeTempo::contem_data()
{
    QTest::addColumn<QDateTime>("periodoInicio");
    QTest::addColumn<QDateTime>("periodoFim");
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    // Containment includes both borders: a window equal to the period is inside it, while one
    // minute beyond either end is outside.
    QTest::addColumn<bool>("contem");

    const QDateTime aberto;
    QTest::newRow("inside") << h(1, 0) << h(5, 0) << h(2, 10) << h(2, 12) << true;
    QTest::newRow("exactly the period") << h(1, 0) << h(5, 0) << h(1, 0) << h(5, 0) << true;
    QTest::newRow("ends one minute late") << h(1, 0) << h(5, 0) << h(4, 0) << h(5, 0, 1) << false;
    QTest::newRow("starts before") << h(1, 0) << h(5, 0) << h(1, 0).addSecs(-60) << h(2, 0) << false;
    // The period ends on day 5 and the window runs on to day 11, so its tail is not covered.
    QTest::newRow("across two periods' gap") << h(1, 0) << h(5, 0) << h(4, 0) << h(11, 0) << false;
    QTest::newRow("period without end") << h(1, 0) << aberto << h(20, 0) << h(21, 0) << true;
    // A window without end goes beyond a limited period; it is contained when the period has no
    // end either, as in the next row.
    QTest::newRow("window without end") << h(1, 0) << h(5, 0) << h(2, 0) << aberto << false;
    QTest::newRow("both without end") << h(1, 0) << aberto << h(2, 0) << aberto << true;
}

void tst_JanelasDeTempo::contem()
{
    QFETCH(QDateTime, periodoInicio);
    QFETCH(QDateTime, periodoFim);
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(bool, contem);

    // Unlike overlap, containment depends on the order of the arguments: the period comes first,
    // then the window it should hold.
    QCOMPARE(JanelasDeTempo::ContemJanela(periodoInicio, periodoFim, inicio, fim), contem);
    Janelas banco(periodoInicio, periodoFim);
    QCOMPARE(banco.linhaAtende(QStringLiteral("AluguelEmprestimo"),
                               JanelasDeTempo::SqlContemJanela(QStringLiteral("DataHoraInicial"),
                                                               QStringLiteral("DataHoraFinal"),
                                                               QStringLiteral("inicio"), QStringLiteral("fim")),
                               inicio, fim),
             contem);
}

// No GUI is needed, so the tests run under QCoreApplication. The class is declared in a .cpp,
// which is why its moc output is included below.
QTEST_GUILESS_MAIN(tst_JanelasDeTempo)
#include "tst_JanelasDeTempo.moc"
