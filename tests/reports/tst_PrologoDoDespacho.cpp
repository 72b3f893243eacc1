/*
 * Drives PrologoDoDespacho::Executa with hand-built choices and reads back what it leaves in
 * ParametrosDosRelatorios. One test calls it several times on the same parameter object, because
 * each change flag is judged against the earlier calls; another calls it once and checks the
 * published values. The last one pins down the end-of-day helper that the second uses for its
 * expected bounds. Both data-driven tests take their rows from the _data slot of the same name.
 */
#include "core/db/StoredDate.h"
#include "reports/ParametrosDosRelatorios.h"
#include "core/helpers/PeriodoDeAniversario.h"
#include "reports/PrologoDoDespacho.h"

#include <QTest>

// What every "OK" of the parameter window remembers before the report's own
// branch: whether the age band and the period changed since the last "OK",
// the period's bounds, and the values published for the record filters.
class TstPrologoDoDespacho : public QObject
{
    Q_OBJECT

private slots:
    void memoriaDaFaixaEDoPeriodo_data();
    void memoriaDaFaixaEDoPeriodo();
    void periodoPublicado_data();
    void periodoPublicado();
    void fimDoPeriodo();
};

// A run of "OK"s: each step is "-" (box unticked) or the band/period text
// chosen with the box ticked ("a" or "b").
void TstPrologoDoDespacho::memoriaDaFaixaEDoPeriodo_data()
{
    // "periodo" picks which of the two memories the row exercises. "mudou" needs one entry for
    // each step in "oks", because the two lists are compared whole at the end.
    QTest::addColumn<bool>("periodo");
    QTest::addColumn<QStringList>("oks");
    QTest::addColumn<QList<bool>>("mudou");
    for (bool periodo : {false, true}) {
        const QByteArray qual = periodo ? "período: " : "faixa: ";
        // A change is reported twice for one choice: the first "a" differs from the unticked
        // start, the second from a text not yet stored. Only the third finds both the tick and the
        // text already known.
        QTest::newRow(qual + "três iguais, o primeiro só marca, o segundo guarda o texto")
            << periodo << QStringList{"a", "a", "a"} << QList<bool>{true, true, false};
        // Unticking forgets enough that ticking again counts as a change, although "a" was the
        // last text stored. All four steps therefore report true.
        QTest::newRow(qual + "marcada depois de uma vez desmarcada muda com o mesmo texto")
            << periodo << QStringList{"a", "a", "-", "a"} << QList<bool>{true, true, true, true};
        QTest::newRow(qual + "desmarcar muda uma vez só")
            << periodo << QStringList{"a", "a", "-", "-"} << QList<bool>{true, true, true, false};
        QTest::newRow(qual + "outro texto muda, repetido não")
            << periodo << QStringList{"a", "a", "b", "b"} << QList<bool>{true, true, true, false};
        QTest::newRow(qual + "nunca marcada nunca muda") << periodo << QStringList{"-", "-"} << QList<bool>{false, false};
    }
}

void TstPrologoDoDespacho::memoriaDaFaixaEDoPeriodo()
{
    QFETCH(bool, periodo);
    QFETCH(QStringList, oks);
    QFETCH(QList<bool>, mudou);
    ParametrosDosRelatorios p;
    QList<bool> visto;
    for (const QString &ok : oks) {
        // The choices are rebuilt at each step while p outlives the loop. A new p per step would
        // lose the previous "OK" and make repeated texts look new.
        PrologoDoDespacho::Escolhas e;
        e.inicio = QDate(2026, 1, 1);
        e.fim = QDate(2026, 6, 30);
        e.idadeInicial = 18;
        e.idadeFinal = 30;
        const bool marcado = ok != QLatin1String("-");
        // "b" alters the end date and the upper age together, 31 July for 30 June and 40 for 30,
        // so the same step serves whichever memory the row tests.
        if (ok == QLatin1String("b")) {
            e.fim = QDate(2026, 7, 31);
            e.idadeFinal = 40;
        }
        (periodo ? e.periodoMarcado : e.faixaMarcada) = marcado;
        // The current time plays no part in the change flags checked here, so a null one is
        // passed.
        PrologoDoDespacho::Executa(p, e, QDateTime());
        visto << (periodo ? p.MudouPeriodoAniv : p.MudouFaixaEtariaAniv);
        // The other memory never moves.
        QCOMPARE(periodo ? p.MudouFaixaEtariaAniv : p.MudouPeriodoAniv, false);
    }
    QCOMPARE(visto, mudou);
}

void TstPrologoDoDespacho::periodoPublicado_data()
{
    QTest::addColumn<bool>("marcado");
    QTest::addColumn<bool>("naFolha");
    QTest::addColumn<bool>("filtraPeriodoFiltro");
    QTest::newRow("marcado na folha") << true << true << true;
    QTest::newRow("marcado fora da folha") << true << false << false;
    QTest::newRow("desmarcado") << false << true << false;
}

void TstPrologoDoDespacho::periodoPublicado()
{
    QFETCH(bool, marcado);
    QFETCH(bool, naFolha);
    QFETCH(bool, filtraPeriodoFiltro);
    ParametrosDosRelatorios p;
    // A marker far from the dates chosen below. In the unticked row, finding it again proves that
    // the bounds were left alone and not rewritten.
    const QDateTime antes = StoredDate::wallClock(QDate(2000, 1, 1));
    p.DataInicial = p.DataFinal = antes;
    PrologoDoDespacho::Escolhas e;
    e.periodoMarcado = marcado;
    e.periodoNaFolha = naFolha;
    e.inicio = QDate(2026, 12, 1);
    e.fim = QDate(2026, 12, 31);
    e.idadeInicial = 7;
    e.idadeFinal = 12;
    const QDateTime agora = StoredDate::wallClock(QDate(2026, 11, 5), QTime(10, 0));
    PrologoDoDespacho::Executa(p, e, agora);
    // The filter flag needs the tick and the group on the sheet. In the row "marcado fora da
    // folha" it stays false, yet the two dates below still move, since they depend on the tick
    // alone.
    QCOMPARE(p.FiltraPeriodoFiltro, filtraPeriodoFiltro);
    // The window's period moves only with its box ticked; the birthday period always.
    QCOMPARE(p.DataInicial, marcado ? StoredDate::wallClock(QDate(2026, 12, 1)) : antes);
    QCOMPARE(p.DataFinal, marcado ? PeriodoDeAniversario::FimDoDia(QDate(2026, 12, 31)) : antes);
    QCOMPARE(p.DataInicialAniv, StoredDate::wallClock(QDate(2026, 12, 1)));
    QCOMPARE(p.DataFinalAniv, PeriodoDeAniversario::FimDoDia(QDate(2026, 12, 31)));
    QCOMPARE(p.DataHoraAtual, agora);
    QCOMPARE(p.IdadeInicialFiltro, 7);
    QCOMPARE(p.IdadeFinalFiltro, 12);
}

void TstPrologoDoDespacho::fimDoPeriodo()
{
    const QDateTime fim = PeriodoDeAniversario::FimDoDia(QDate(2026, 12, 31));
    // The bound is inclusive to the millisecond. A bound of 23:59:59.000 would lose a record
    // stored at 23:59:59.500.
    QCOMPARE(fim.time(), QTime(23, 59, 59, 999));
    QCOMPARE(fim.date(), QDate(2026, 12, 31));
    // The whole last second belongs to the day, midnight to the next.
    QVERIFY(StoredDate::wallClock(QDate(2026, 12, 31), QTime(23, 59, 59, 500)) <= fim);
    QVERIFY(StoredDate::wallClock(QDate(2026, 12, 31), QTime(23, 59, 59)) <= fim);
    QVERIFY(StoredDate::wallClock(QDate(2027, 1, 1)) > fim);
}

QTEST_GUILESS_MAIN(TstPrologoDoDespacho)
#include "tst_PrologoDoDespacho.moc"
