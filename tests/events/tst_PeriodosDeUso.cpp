/*
 * Checks what PeriodosDeUso answers when a period is added, changed or removed. Each _data slot
 * fills the rows that the slot of the same name fetches, so Qt Test runs that slot once per row.
 * Every run builds its own RecursosFixture, seeds the resource through it, makes one call, then
 * compares both the returned Recusa and the periods read back with DoRecurso. A refusal that had
 * still written something would therefore fail too. Recusa travels through the tables as int, the
 * type the column is declared with.
 */
#include "support/RecursosFixture.h"

#include "events/resources/PeriodosDeUso.h"

#include <QTest>

// The loan and rental periods of one resource: they never touch, and no
// change to them leaves a reservation outside every period.
class tst_PeriodosDeUso : public QObject
{
    Q_OBJECT

private slots:
    void inclusao_data();
    void inclusao();
    void alteracao_data();
    void alteracao();
    void exclusao_data();
    void exclusao();
};

namespace {

using F = RecursosFixture;
using P = PeriodosDeUso::Periodo;
using R = PeriodosDeUso::Recusa;

} // namespace

void tst_PeriodosDeUso::inclusao_data()
{
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<int>("recusa");

    // A period 01/03 10:00 to 01/03 12:00 exists.
    QTest::newRow("starting as it ends") << F::em(1, 12) << F::em(1, 18) << int(R::Conflito);
    // Periods may not even share an instant: a start at 12:00 meets the existing end and is
    // refused, while 12:01 is accepted.
    QTest::newRow("a minute later") << F::em(1, 12, 1) << F::em(1, 18) << int(R::Nenhuma);
    QTest::newRow("ending as it starts") << F::em(1, 8) << F::em(1, 10) << int(R::Conflito);
    QTest::newRow("containing it") << F::em(1, 0) << F::em(2, 0) << int(R::Conflito);
    QTest::newRow("inside it") << F::em(1, 10, 30) << F::em(1, 11) << int(R::Conflito);
    // Start and end may be the same instant; only an end earlier than the start is refused, as the
    // next row shows.
    QTest::newRow("an instant apart from it") << F::em(3, 9) << F::em(3, 9) << int(R::Nenhuma);
    QTest::newRow("end before start") << F::em(3, 9) << F::em(3, 8) << int(R::FimAntesDoInicio);
    QTest::newRow("no start") << QDateTime() << F::em(3, 8) << int(R::InicioVazio);
    QTest::newRow("no end") << F::em(3, 8) << QDateTime() << int(R::FimVazio);
}

void tst_PeriodosDeUso::inclusao()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(int, recusa);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("E"));
    const int outra = f.addRecurso(QStringLiteral("Caixa de som"), QStringLiteral("E"));
    f.addPeriodo(mesa, F::em(1, 10), F::em(1, 12));
    f.addPeriodo(outra, F::em(1, 0), F::em(5, 0));  // another resource's period never conflicts

    PeriodosDeUso periodos(f.db());
    QCOMPARE(int(periodos.Inclui(mesa, {inicio, fim, {}})), recusa);
    // One period was seeded for this resource, so acceptance makes two and a refusal must leave
    // one.
    QCOMPARE(periodos.DoRecurso(mesa).size(), recusa == int(R::Nenhuma) ? 2 : 1);
}

void tst_PeriodosDeUso::alteracao_data()
{
    QTest::addColumn<QDateTime>("inicio");  // the first period, 01/03 to 05/03, changed to this
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<int>("recusa");

    // A second period runs 10/03 to 15/03; a reservation on 03/03 from 10:00 to 12:00.
    QTest::newRow("unchanged") << F::em(1) << F::em(5) << int(R::Nenhuma);
    QTest::newRow("longer, still apart") << F::em(1) << F::em(9) << int(R::Nenhuma);
    QTest::newRow("to the second's start") << F::em(1) << F::em(10) << int(R::Conflito);
    QTest::newRow("over the whole second") << F::em(1) << F::em(15) << int(R::Conflito);
    // The new start of 03/03 11:00 cuts through the 10:00 to 12:00 reservation; covering half of
    // it is not enough.
    QTest::newRow("leaving the reservation out") << F::em(3, 11) << F::em(5) << int(R::ReservaFicaFora);
}

void tst_PeriodosDeUso::alteracao()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(int, recusa);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("A"));
    f.addPeriodo(mesa, F::em(1), F::em(5));
    f.addPeriodo(mesa, F::em(10), F::em(15));
    f.addReserva(mesa, F::em(3, 10), F::em(3, 12));

    PeriodosDeUso periodos(f.db());
    // The period to change is named by its present start and end, and the new values follow. The
    // "unchanged" row proves that a period does not conflict with itself.
    QCOMPARE(int(periodos.Altera(mesa, {F::em(1), F::em(5), {}}, {inicio, fim, {}})), recusa);
    const P esperado = recusa == int(R::Nenhuma) ? P{inicio, fim, {}} : P{F::em(1), F::em(5), {}};
    // The second period starts on 10/03, so the first in the list is the one being changed. After
    // a refusal its end must still be 05/03.
    QCOMPARE(periodos.DoRecurso(mesa).constFirst().fim, esperado.fim);
    QCOMPARE(periodos.DoRecurso(mesa).size(), 2);
}

void tst_PeriodosDeUso::exclusao_data()
{
    QTest::addColumn<QDateTime>("reservaInicio");
    QTest::addColumn<QDateTime>("reservaFim");
    QTest::addColumn<int>("recusa");

    // The period runs 10/03 10:00 to 10/03 18:00.
    QTest::newRow("a reservation inside it") << F::em(10, 11) << F::em(10, 12) << int(R::TemReservas);
    // The reservation only meets the period at 10:00, yet that shared instant is enough to block
    // the removal.
    QTest::newRow("one ending as it starts") << F::em(10, 8) << F::em(10, 10) << int(R::TemReservas);
    QTest::newRow("one the day after") << F::em(11, 8) << F::em(11, 10) << int(R::Nenhuma);
}

void tst_PeriodosDeUso::exclusao()
{
    QFETCH(QDateTime, reservaInicio);
    QFETCH(QDateTime, reservaFim);
    QFETCH(int, recusa);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("E"));
    f.addPeriodo(mesa, F::em(10, 10), F::em(10, 18));
    f.addReserva(mesa, reservaInicio, reservaFim);

    PeriodosDeUso periodos(f.db());
    QCOMPARE(int(periodos.Exclui(mesa, {F::em(10, 10), F::em(10, 18), {}})), recusa);
    QCOMPARE(periodos.DoRecurso(mesa).size(), recusa == int(R::Nenhuma) ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_PeriodosDeUso)
#include "tst_PeriodosDeUso.moc"
