/*
 * Checks the preview in two halves: LayoutDaPrevia, which scales and arranges pages in a window,
 * and PaginasDoTexto, which divides a document into pages for a given paper and prints a range of
 * them. The layout tests use round invented sizes, so that the expected numbers can be worked out
 * by hand, and Calcula must run before the results are read. The paper tests build a QPageLayout
 * with papel, and the last one prints a real PDF and reads its text back.
 */
#include "TextoEmPaginas.h"

#include "core/richtext/LayoutDaPrevia.h"
#include "core/richtext/PaginasDoTexto.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// The print preview's arithmetic, without a window: how the pages are laid
// out on the paper, which of them are printed, and where they go in the
// preview for each way of viewing them.
class TestPaginasDaPrevia : public QObject
{
    Q_OBJECT

private slots:
    void theModesScaleAndArrangeThePages_data();
    void theModesScaleAndArrangeThePages();
    void pagesAreCentredAndScrolledByRows();
    void theStatusTexts();
    void theTextIsLaidOutOnThePaper();
    void theMarginsKeepTheTextOffTheEdge();
    void printsTheChosenPagesOnly();
};

namespace {

// The same margin goes on all four sides, in millimetres; without one the layout asks for 0.
QPageLayout papel(QPageSize::PageSizeId tamanho, double margemMm = 0)
{
    return QPageLayout(QPageSize(tamanho), QPageLayout::Portrait, QMarginsF(margemMm, margemMm, margemMm, margemMm),
                       QPageLayout::Millimeter);
}

} // namespace

void TestPaginasDaPrevia::theModesScaleAndArrangeThePages_data()
{
    // A 100 x 200 page in a 500 x 400 window, 10 pixels between pages.
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("paginas");
    QTest::addColumn<int>("colunasPedidas");
    QTest::addColumn<int>("linhasPedidas");
    QTest::addColumn<int>("escalaPedida");
    QTest::addColumn<int>("escala");
    QTest::addColumn<int>("colunas");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("linhasTotais");
    // The gap also goes around the pages: (400 - 20) / 200 = 1.9, while the width would allow 4.8.
    // The requested columns, rows and scale are ignored in this mode.
    QTest::newRow("whole page: the height limits") << 0 << 3 << 5 << 5 << 30 << 190 << 1 << 1 << 3;
    QTest::newRow("page width") << 1 << 3 << 5 << 5 << 30 << 480 << 1 << 1 << 3;
    // At 50% a page with its gap takes 60 x 110, so 8 columns and 3 rows fit, but three pages need
    // only 3 columns and a single row in total.
    QTest::newRow("zoom: as many columns as fit, no more than the pages") << 2 << 3 << 1 << 1 << 50 << 50 << 3 << 3 << 1;
    // Twenty pages in 8 columns fill two rows and part of a third.
    QTest::newRow("zoom: columns that fit") << 2 << 20 << 1 << 1 << 50 << 50 << 8 << 3 << 3;
    // Three columns give (500 - 40) / 300 = 1.53; two columns in two rows would give only (400 -
    // 30) / 400 = 0.925.
    QTest::newRow("automatic: the arrangement with the largest pages") << 3 << 3 << 1 << 1 << 100 << 153 << 3 << 1 << 1;
    QTest::newRow("automatic: one page is the whole page") << 3 << 1 << 4 << 4 << 100 << 190 << 1 << 1 << 1;
    QTest::newRow("columns and rows") << 4 << 3 << 2 << 1 << 100 << 190 << 2 << 1 << 2;
    // Four columns leave (500 - 50) / 400 = 1.125, shown as 113; nine pages then need 3 rows.
    QTest::newRow("columns and rows: the width limits") << 4 << 9 << 4 << 1 << 100 << 113 << 4 << 1 << 3;
    // Without pages the scale and the grid are still valid, and only the total of rows is 0.
    QTest::newRow("no page") << 1 << 0 << 1 << 1 << 100 << 480 << 1 << 1 << 0;
}

void TestPaginasDaPrevia::theModesScaleAndArrangeThePages()
{
    QFETCH(int, modo);
    QFETCH(int, paginas);
    QFETCH(int, colunasPedidas);
    QFETCH(int, linhasPedidas);
    QFETCH(int, escalaPedida);
    LayoutDaPrevia layout;
    // The request lists mode, columns, rows and scale in that order, followed by the number of
    // pages, the page size and the window size.
    layout.Calcula({modo, colunasPedidas, linhasPedidas, escalaPedida}, paginas, QSizeF(100, 200), QSizeF(500, 400));
    QTEST(layout.EscalaEmPercentual(), "escala");
    QTEST(layout.Colunas(), "colunas");
    QTEST(layout.Linhas(), "linhas");
    QTEST(layout.LinhasTotais(), "linhasTotais");
}

void TestPaginasDaPrevia::pagesAreCentredAndScrolledByRows()
{
    LayoutDaPrevia layout;
    // Three half-size pages side by side, the row centred in the window's width.
    layout.Calcula({LayoutDaPrevia::Escala, 1, 1, 50}, 3, QSizeF(100, 200), QSizeF(500, 400));
    // The row is 3 * 50 + 2 * 10 = 170 wide, so it starts at (500 - 170) / 2 = 165, and the next
    // page 60 further on.
    QCOMPARE(layout.RetanguloDaPagina(0), QRectF(165, 10, 50, 100));
    QCOMPARE(layout.RetanguloDaPagina(1), QRectF(225, 10, 50, 100));

    // By the page's width, one page a row; each row 200 x 4.8 + 10 high.
    layout.Calcula({LayoutDaPrevia::LarguraDaPagina, 1, 1, 100}, 3, QSizeF(100, 200), QSizeF(500, 400));
    QCOMPARE(layout.RetanguloDaPagina(2), QRectF(10, 10 + 2 * 970, 480, 960));
    QCOMPARE(layout.TamanhoTotal(), QSizeF(500, 3 * 970 + 10));
    // Scrolling to a page stops at the gap above it: page 2 begins at 1950 and the scroll is 1940.
    // Page numbers outside the range go to the nearest page.
    QCOMPARE(layout.RolagemDaPagina(2), 1940.0);
    QCOMPARE(layout.RolagemDaPagina(99), 1940.0);
    QCOMPARE(layout.RolagemDaPagina(-1), 0.0);
    QCOMPARE(layout.LinhaNoTopo(0), 0);
    QCOMPARE(layout.LinhaNoTopo(968), 0);
    QCOMPARE(layout.LinhaNoTopo(970), 1);
    // Past the end the answer stays at the last row, counted from 0.
    QCOMPARE(layout.LinhaNoTopo(1e6), 2);

    // A whole page in a tall window is centred both ways.
    layout.Calcula({LayoutDaPrevia::PaginaInteira, 1, 1, 100}, 1, QSizeF(100, 200), QSizeF(500, 1000));
    // The width limits the scale to 4.8, so the page and its gaps take 980 of the 1000 pixels;
    // half of the remaining 20 moves it down.
    QCOMPARE(layout.RetanguloDaPagina(0), QRectF(10, 10, 480, 960).translated(0, 10));
}

void TestPaginasDaPrevia::theStatusTexts()
{
    QCOMPARE(LayoutDaPrevia::TextoPaginas(0), QStringLiteral("0 páginas"));
    QCOMPARE(LayoutDaPrevia::TextoPaginas(1), QStringLiteral("1 página"));
    QCOMPARE(LayoutDaPrevia::TextoPaginas(12), QStringLiteral("12 páginas"));
    QCOMPARE(LayoutDaPrevia::TextoGrade(3, 2, 4), QStringLiteral("Colunas: 3, Linhas: 2, Linha 4"));
    // The row counts from 0 and the page from 1: row 2 of 3 columns begins with page 2 * 3 + 1 =
    // 7.
    QCOMPARE(LayoutDaPrevia::DicaDeRolagem(2, 3), QStringLiteral("Página 7"));
}

void TestPaginasDaPrevia::theTextIsLaidOutOnThePaper()
{
    QTextDocument texto;
    texto.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    // Lays the text out anew at each call, and holds texto by reference so that it sees the later
    // setPlainText calls.
    const auto paginas = [&texto](QPageSize::PageSizeId tamanho) { return PaginasDoTexto(texto, papel(tamanho, 20)).Paginas(); };
    // An empty text has no page at all, not one blank page.
    QCOMPARE(paginas(QPageSize::A4), 0);
    texto.setPlainText(QStringLiteral("1. Hino de louvor"));
    QCOMPARE(paginas(QPageSize::A4), 1);
    QStringList linhas;
    for (int i = 1; i <= 150; ++i)
        linhas << QStringLiteral("%1. Hino de louvor").arg(i);
    texto.setPlainText(linhas.join(QLatin1Char('\n')));
    // About fifty lines go on an A4 page; the smaller paper takes more pages.
    QVERIFY2(paginas(QPageSize::A4) >= 3, qPrintable(QString::number(paginas(QPageSize::A4))));
    QVERIFY(paginas(QPageSize::A5) > paginas(QPageSize::A4));
    // The pages of the text themselves, not those of its first layout.
    QCOMPARE(texto.pageCount(), 1);
}

void TestPaginasDaPrevia::theMarginsKeepTheTextOffTheEdge()
{
    QTextDocument texto;
    texto.setPlainText(QStringLiteral("Culto"));
    const PaginasDoTexto semMargens(texto, papel(QPageSize::A4));
    // 210 mm at 96 dots per inch; the least distance from the edge, 3.18 mm and 2.54 mm.
    QCOMPARE(qRound(semMargens.TamanhoDoPapel().width()), 794);
    // Multiplying by 100 before rounding compares to a hundredth of a dot: 3.18 mm is 12.02 dots,
    // or 1202.
    QCOMPARE(qRound(semMargens.AreaDoTexto().left() * 100), qRound(3.18 / 25.4 * 96 * 100));
    QCOMPARE(qRound(semMargens.AreaDoTexto().top() * 100), qRound(2.54 / 25.4 * 96 * 100));
    const PaginasDoTexto comMargens(texto, papel(QPageSize::A4, 20));
    QCOMPARE(qRound(comMargens.AreaDoTexto().left()), qRound(20 / 25.4 * 96));
    // 210 mm less 20 mm on each side leaves 170 mm.
    QCOMPARE(qRound(comMargens.AreaDoTexto().width()), qRound(170 / 25.4 * 96));
}

void TestPaginasDaPrevia::printsTheChosenPagesOnly()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (Debian package poppler-utils) is needed by this test");
    QTextDocument texto;
    UmaPaginaPorNome(texto, {QStringLiteral("Prelúdio"), QStringLiteral("Leitura bíblica"), QStringLiteral("Bênção apostólica")});
    const PaginasDoTexto paginas(texto, papel(QPageSize::A4, 15));
    QCOMPARE(paginas.Paginas(), 3);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("culto.pdf"));
    {
        // The writer lives in its own block because its destructor finishes the file, which
        // pdftotext can read only after that.
        QPdfWriter pdf(arquivo);
        // Differs from the 96 dots per inch of the layout, so printing has to scale the pages.
        pdf.setResolution(300);
        pdf.setPageLayout(papel(QPageSize::A4, 15));
        // Pages count from 1 and both ends are included, so this prints the second and the third.
        QVERIFY(paginas.Imprime(pdf, 2, 3));
    }
    QProcess processo;
    processo.start(pdftotext, {arquivo, QStringLiteral("-")});
    QVERIFY(processo.waitForFinished(30000));
    // pdftotext ends each page with a form feed; skipping empty parts drops the piece after the
    // last one, which would count as a third sheet.
    const QStringList folhas = QString::fromUtf8(processo.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(folhas.size(), 2);
    QCOMPARE(folhas.at(0).trimmed(), QStringLiteral("Leitura bíblica"));
    QCOMPARE(folhas.at(1).trimmed(), QStringLiteral("Bênção apostólica"));
}

// Fonts and text layout need a GUI application, so the lighter test mains would not do here.
QTEST_MAIN(TestPaginasDaPrevia)
#include "tst_PaginasDaPrevia.moc"
