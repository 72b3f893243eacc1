/*
 * Checks the chart rules that need no window: joining small pie slices, cutting bars into pages,
 * resizing and centring, building titles, and the congregation boxes. Most tests hand plain values
 * to SeriesDoGrafico and compare what returns. Lists of points are written as text such as
 * "A=90;B=10" and turned back into text for the comparison, so a failure prints readable data. The
 * type lookups take a TMainSettings because titles contain the church's own words. The
 * congregation test keeps state from step to step, so the order of its steps matters.
 */
#include "core/mainsettings/TMainSettings.h"
#include "reports/charts/CaixasDeCongregacao.h"
#include "reports/charts/SeriesDoGrafico.h"
#include "reports/charts/TiposDeGrafico.h"

#include "support/PontosEmTexto.h"

#include <QTest>

namespace {

QVector<PontoDoGrafico> fatias(const QString &texto)
{
    QVector<PontoDoGrafico> v;
    // Without SkipEmptyParts an empty text would split into one empty part and give a nameless
    // point of 0, so the empty pie would not be empty.
    for (const QString &parte : texto.split(u';', Qt::SkipEmptyParts))
        v.append({parte.section(u'=', 0, 0), parte.section(u'=', 1).toDouble(), {}});
    return v;
}


} // namespace

// Qt Test runs the private slots; one with a partner named _data runs once for each row that
// partner adds.
class TestSeriesDoGrafico : public QObject
{
    Q_OBJECT

private slots:
    void juntaOutros_data()
    {
        QTest::addColumn<QString>("fatias");
        QTest::addColumn<int>("percentual");
        QTest::addColumn<QString>("esperado");
        // The limit is inclusive: out of 100, B is exactly 5% and joins C and D, 5 + 3 + 2 = 10.
        QTest::newRow("small slices joined last") << QStringLiteral("A=90;B=5;C=3;D=2") << 5
                                                  << QStringLiteral("A=90;Outros=10");
        QTest::newRow("at the percentage is joined") << QStringLiteral("A=99;B=1") << 1 << QStringLiteral("A=99;Outros=1");
        QTest::newRow("nothing that small") << QStringLiteral("A=50;B=50") << 9 << QStringLiteral("A=50;B=50");
        QTest::newRow("an empty pie") << QString() << 3 << QString();
        // The values add up to 0, so no share can be worked out and the points must come back
        // unchanged.
        QTest::newRow("all zero") << QStringLiteral("A=0;B=0") << 3 << QStringLiteral("A=0;B=0");
    }

    void juntaOutros()
    {
        QFETCH(QString, fatias);
        QFETCH(int, percentual);
        QFETCH(QString, esperado);
        // The fetched text hides the function of the same name, hence the leading "::".
        QCOMPARE(PontosEmTexto(SeriesDoGrafico::JuntaOutros(::fatias(fatias), percentual)), esperado);
    }

    void paginas_data()
    {
        QTest::addColumn<int>("barras");
        QTest::addColumn<int>("porPagina");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("naUltima");
        // A limit of 0 bars per page means no limit: all 40 stay on one page.
        QTest::newRow("no limit") << 40 << 0 << 1 << 40;
        QTest::newRow("exact pages") << 30 << 10 << 3 << 10;
        // 31 bars at 10 a page fill three pages and leave 1 for a fourth.
        QTest::newRow("a short last page") << 31 << 10 << 4 << 1;
        QTest::newRow("no bars") << 0 << 10 << 0 << 0;
    }

    void paginas()
    {
        QFETCH(int, barras);
        QFETCH(int, porPagina);
        QFETCH(int, paginas);
        QFETCH(int, naUltima);
        QVector<PontoDoGrafico> pontos(barras);
        QCOMPARE(SeriesDoGrafico::NumeroDePaginas(barras, porPagina), paginas);
        // Pages count from 1. With no bars the number of pages is 0, so max() asks for page 1,
        // which must be empty.
        QCOMPARE(SeriesDoGrafico::Pagina(pontos, porPagina, std::max(paginas, 1)).size(), naUltima);
    }

    void barrasPorPagina_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("esperado");  // 0: refused
        QTest::newRow("ten") << QStringLiteral("10") << 10;
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("negative") << QStringLiteral("-3") << 0;
        QTest::newRow("letters") << QStringLiteral("dez") << 0;
        QTest::newRow("a fraction") << QStringLiteral("2,5") << 0;
    }

    void barrasPorPagina()
    {
        QFETCH(QString, texto);
        QFETCH(int, esperado);
        // A refused text gives an empty optional, which reads as 0 here.
        QCOMPARE(SeriesDoGrafico::BarrasPorPagina(texto).value_or(0), esperado);
    }

    void tamanhos()
    {
        QCOMPARE(SeriesDoGrafico::AumentaLargura(500, 600), 510);
        // Steps are of 10. From 590 the next one would reach the full 600, so the width stays.
        QCOMPARE(SeriesDoGrafico::AumentaLargura(590, 600), 590);
        QCOMPARE(SeriesDoGrafico::DiminuiLargura(101), 91);
        // What counts is the size before the step: 101 may still drop to 91, while 100 stays.
        QCOMPARE(SeriesDoGrafico::DiminuiLargura(100), 100);
        QCOMPARE(SeriesDoGrafico::AumentaAltura(520, 600), 530);
        // Height stops sooner than width for the same 600: 530 does not become 540.
        QCOMPARE(SeriesDoGrafico::AumentaAltura(530, 600), 530);
        QCOMPARE(SeriesDoGrafico::DiminuiAltura(100), 100);
        // The spare width of 199 halves to 99.5 and must give 100; halving it as an integer would
        // give 99.
        QCOMPARE(SeriesDoGrafico::Centraliza(QSize(401, 300), QSize(600, 500)), QPoint(100, 100));
    }

    void titulos_data()
    {
        QTest::addColumn<QString>("doTipo");
        QTest::addColumn<QString>("esperado");
        // A title changes in one of three ways: a suffix is added (growth, qualification), the
        // closing "(Uma Turma)" gives way to the class's name, or the whole title is replaced
        // (legal person).
        QTest::newRow("growth") << QStringLiteral("Pessoas - Crescimento da Membresia")
                                << QStringLiteral("Pessoas - Crescimento da Membresia (Valor inicial = 94 membros)");
        QTest::newRow("one class") << QStringLiteral("Escola Bíblica - Evolução da Presença (Uma Turma)")
                                   << QStringLiteral("Escola Bíblica - Evolução da Presença (Juniores)");
        QTest::newRow("qualification") << QStringLiteral("Pessoas - Distribuição por Qualificação")
                                       << QStringLiteral("Pessoas - Distribuição por Qualificação (Dons)");
        QTest::newRow("legal person") << QStringLiteral("Pessoas Jurídicas - Números") << QStringLiteral("Loja - Dízimos");
        QTest::newRow("plain") << QStringLiteral("Pessoas - Distribuição por Sexo")
                               << QStringLiteral("Pessoas - Distribuição por Sexo");
    }

    void titulos()
    {
        QFETCH(QString, doTipo);
        QFETCH(QString, esperado);
        // The rows share one set of values, so the expected text shows which of them each kind of
        // title takes up.
        const SeriesDoGrafico::Titulo t{doTipo, 94, QStringLiteral("Juniores"), QStringLiteral("Dons"),
                                        QStringLiteral("Loja"), QStringLiteral("Dízimos")};
        QCOMPARE(SeriesDoGrafico::MontaTitulo(t), esperado);
    }

    void tiposComPalavrasDaIgreja()
    {
        TMainSettings s;
        s.SetNomeCelulaSingular(QStringLiteral("Célula"));
        s.SetNomeCelulaPlural(QStringLiteral("Células"));
        s.SetArtigoIndefCelula(QStringLiteral("uma"));
        QCOMPARE(TiposDeGrafico::Tipo(13, s)->titulo,
                 QStringLiteral("Células - Distribuição de Participantes por Vínculo (Uma Célula)"));
        QCOMPARE(TiposDeGrafico::TipoDoTitulo(QStringLiteral("Pessoas - Distribuição de Membros por Congregação"), s),
                 std::optional<quint8>(25));
        // No chart type has the number 15, so the lookup must come back empty.
        QVERIFY(!TiposDeGrafico::Tipo(15, s));
        const QStringList titulos = TiposDeGrafico::TitulosOrdenados(s);
        QCOMPARE(titulos.size(), 25);
        // Sorting sees the titles with the church's words already in them: "Células" comes before
        // "Escola" and "Pessoas".
        QCOMPARE(titulos.first(), QStringLiteral("Células - Distribuição de Participantes por Vínculo (Geral)"));
        QVERIFY(titulos.indexOf(QStringLiteral("Escola Bíblica - Distribuição de Alunos por Faixa Etária"))
                < titulos.indexOf(QStringLiteral("Pessoas - Crescimento da Membresia")));
    }

    // The congregation boxes as a user ticks them one after another.
    void caixasDeCongregacao()
    {
        using Caixa = CaixasDeCongregacao::Caixa;
        using Lista = CaixasDeCongregacao::Lista;
        // The boxes work on this struct, not on a copy: ticks made through Marca() show up here,
        // and the test also writes to it directly.
        FiltrosDoGrafico::Congregacao estado;
        CaixasDeCongregacao caixas(estado);
        QVERIFY(!caixas.CincoHabilitadas());
        QCOMPARE(caixas.Marca(Caixa::Todos, false), Lista::Mantem);
        QVERIFY(caixas.CincoHabilitadas());
        QVERIFY(!estado.localmente && !estado.naIgreja && !caixas.ListaVisivel());
        QCOMPARE(caixas.Marca(Caixa::NaIgreja, true), Lista::Igrejas);
        QVERIFY(caixas.ListaVisivel());
        // Stands for a church picked in the list. The next tick swaps the list for congregations,
        // where a church's code would point at the wrong entry, so it must be cleared.
        estado.codIgreja = 7;
        QCOMPARE(caixas.Marca(Caixa::NaCongregacao, true), Lista::Congregacoes);
        QVERIFY(!estado.naIgreja);
        QCOMPARE(estado.codIgreja, 0);
        QCOMPARE(caixas.Marca(Caixa::EmQualquer, true), Lista::Mantem);
        QVERIFY(!estado.naCongregacao && !caixas.ListaVisivel());
        QCOMPARE(caixas.Marca(Caixa::Todos, true), Lista::Mantem);
        QVERIFY(estado.localmente && !estado.emQualquer && !caixas.CincoHabilitadas());
    }
};

// A QCoreApplication is enough, as nothing here opens a window or draws.
QTEST_GUILESS_MAIN(TestSeriesDoGrafico)
#include "tst_SeriesDoGrafico.moc"
