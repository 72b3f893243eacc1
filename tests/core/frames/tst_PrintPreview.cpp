/*
 * Drives the print preview window through the same controls and actions a user has: the mode box,
 * the column, row and zoom boxes, the navigation, page set-up and printing. A small fixture puts
 * printer, text and window together, and the tests compare the page layout with the status panels.
 * Dialogs never wait for a user, because a hook receives each one and plays the answer, changing
 * the printer where the real dialog would. The last two tests follow the text outside the window,
 * into a PDF file and from the editor that opens the preview.
 */
#include "TextoEmPaginas.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/PreviaDeImpressao.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/formPrintPreview.h"
#include "core/services/ScriptedMessageService.h"

#include <QAction>
#include <QComboBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// The print preview window over an editor's text: the viewing modes and the
// controls each one enables, the status panels, moving between pages, the
// page set-up laying the text out again and printing the pages chosen.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void eachModeEnablesItsControls_data();
    void eachModeEnablesItsControls();
    void theStatusShowsPagesAndRows();
    void theNavigationMovesByRows();
    void thePageSetUpLaysTheTextOutAgain();
    void printingOffersThePagesThereAre_data();
    void printingOffersThePagesThereAre();
    void printsTheChosenPagesToPdf();
    void theEditorOpensItAtFullZoom();
};

namespace {

const QString kTitulo = QStringLiteral("QUORVELLE 3.13.02");

// A preview window ready for use, with one page for each name given. The window works on the
// printer, the text and the messages held here, so they must live as long as it does.
struct Previa
{
    explicit Previa(const QStringList &nomes = {QStringLiteral("Prelúdio")})
    {
        // A fixed paper size keeps the layout independent of the default printer of the machine.
        impressora.setPageSize(QPageSize(QPageSize::A4));
        UmaPaginaPorNome(texto, nomes);
        janela = std::make_unique<TfrmPrintPreview>(impressora, texto, mensagens);
        // Clears a maximized state, so that the size set next is the one the window really has.
        janela->setWindowState(Qt::WindowNoState);
        janela->resize(900, 700);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    // Acts as a user picking a mode. Qt emits activated only for a choice made by the user, not
    // for setCurrentIndex, so the signal is sent by hand.
    void escolhe(int modo)
    {
        janela->cbScaleMode()->setCurrentIndex(modo);
        emit janela->cbScaleMode()->activated(modo);
    }
    void executa(const char *nome) { janela->acao(QString::fromLatin1(nome))->trigger(); }

    QPrinter impressora;
    QTextDocument texto;
    ScriptedMessageService mensagens;
    // Declared last and therefore destroyed first, while the printer, the text and the messages it
    // uses still exist.
    std::unique_ptr<TfrmPrintPreview> janela;
};

const QStringList kTresPaginas{QStringLiteral("Prelúdio"), QStringLiteral("Leitura"), QStringLiteral("Bênção")};

} // namespace

// The row names are more than labels: the test compares each of them with the text shown in the
// mode box, so they must match it letter for letter.
void TestPrintPreview::eachModeEnablesItsControls_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("colunasELinhas");
    QTest::addColumn<bool>("zoom");
    QTest::newRow("Página Inteira") << 0 << false << false;
    QTest::newRow("Largura da página") << 1 << false << false;
    QTest::newRow("Usar Escala (Zoom)") << 2 << false << true;
    QTest::newRow("Usar Escala Automática") << 3 << false << false;
    QTest::newRow("Usar Colunas e Linhas") << 4 << true << false;
}

void TestPrintPreview::eachModeEnablesItsControls()
{
    QFETCH(int, modo);
    Previa x;
    QCOMPARE(x.janela->cbScaleMode()->currentIndex(), 1);  // by the page's width at first
    x.escolhe(modo);
    QCOMPARE(x.janela->Previa()->Opcoes().modo, modo);
    QCOMPARE(x.janela->cbScaleMode()->currentText(), QString::fromUtf8(QTest::currentDataTag()));
    // QTEST compares with the value of the named column in the current data row.
    QTEST(x.janela->seColunas()->isEnabled(), "colunasELinhas");
    QTEST(x.janela->seLinhas()->isEnabled(), "colunasELinhas");
    QTEST(x.janela->seZoom()->isEnabled(), "zoom");
}

void TestPrintPreview::theStatusShowsPagesAndRows()
{
    Previa uma;
    QCOMPARE(uma.janela->windowTitle(), QStringLiteral("QUORVELLE 3.0 - Visualização de Impressão"));
    QCOMPARE(uma.janela->Painel(0), QString());
    QCOMPARE(uma.janela->Painel(1), QStringLiteral("1 página"));
    // Rows are counted from 0 here, while the numbers of columns and rows in view start at 1.
    QCOMPARE(uma.janela->Painel(2), QStringLiteral("Colunas: 1, Linhas: 1, Linha 0"));

    Previa tres(kTresPaginas);
    QCOMPARE(tres.janela->Painel(1), QStringLiteral("3 páginas"));
    // The column and row boxes are enabled only in this mode, so it is chosen before their values
    // are set.
    tres.escolhe(4);
    tres.janela->seColunas()->setValue(3);
    tres.janela->seLinhas()->setValue(2);
    QCOMPARE(tres.janela->Previa()->Layout().Colunas(), 3);
    QCOMPARE(tres.janela->Painel(2), QStringLiteral("Colunas: 3, Linhas: 2, Linha 0"));
    // The boxes keep what was asked when the mode changes and back.
    tres.escolhe(0);
    QCOMPARE(tres.janela->Painel(2), QStringLiteral("Colunas: 1, Linhas: 1, Linha 0"));
    tres.escolhe(4);
    QCOMPARE(tres.janela->seColunas()->value(), 3);
    QCOMPARE(tres.janela->Painel(2), QStringLiteral("Colunas: 3, Linhas: 2, Linha 0"));

    tres.executa("actMargens");
    QVERIFY(!tres.janela->Previa()->Margens());
}

// One page per row gives rows 0, 1 and 2 for three pages. Moving on from the last row or back from
// the first must leave the position unchanged.
void TestPrintPreview::theNavigationMovesByRows()
{
    Previa x(kTresPaginas);
    PreviaDeImpressao *previa = x.janela->Previa();
    x.executa("actProxima");
    QCOMPARE(previa->LinhaNoTopo(), 1);
    QCOMPARE(x.janela->Painel(2), QStringLiteral("Colunas: 1, Linhas: 1, Linha 1"));
    x.executa("actUltima");
    QCOMPARE(previa->LinhaNoTopo(), 2);
    x.executa("actProxima");
    QCOMPARE(previa->LinhaNoTopo(), 2);
    x.executa("actAnterior");
    QCOMPARE(previa->LinhaNoTopo(), 1);
    x.executa("actPrimeira");
    QCOMPARE(previa->LinhaNoTopo(), 0);
    x.executa("actAnterior");
    QCOMPARE(previa->LinhaNoTopo(), 0);
    // Two columns, one row in the window: the third page is on the second row.
    x.escolhe(4);
    x.janela->seColunas()->setValue(2);
    x.executa("actUltima");
    QCOMPARE(previa->LinhaNoTopo(), 1);
    QCOMPARE(x.janela->Painel(2), QStringLiteral("Colunas: 2, Linhas: 1, Linha 1"));
}

void TestPrintPreview::thePageSetUpLaysTheTextOutAgain()
{
    QStringList linhas;
    for (int i = 1; i <= 150; ++i)
        linhas << QStringLiteral("%1. Hino de louvor").arg(i);
    Previa x;
    // The text is replaced behind the window's back, after the window was built for a single page.
    // The count of pages is only taken after the page set-up has run.
    x.texto.setPlainText(linhas.join(QLatin1Char('\n')));
    // Does what the page set-up dialog would do to the printer and accepts. This first pass keeps
    // A4 and gives the count that the second is compared with.
    x.janela->SetExibeDialogo([&x](QDialog &) {
        x.impressora.setPageSize(QPageSize(QPageSize::A4));
        return int(QDialog::Accepted);
    });
    x.executa("actConfigurarPagina");
    const int a4 = x.janela->Previa()->Paginas();
    QVERIFY(a4 > 1);
    QCOMPARE(x.janela->Painel(1), QStringLiteral("%1 páginas").arg(a4));
    x.janela->SetExibeDialogo([&x](QDialog &) {
        // A sheet of A6 has a quarter of the area of A4, so the same 150 lines must need more
        // pages.
        x.impressora.setPageSize(QPageSize(QPageSize::A6));
        return int(QDialog::Accepted);
    });
    x.executa("actConfigurarPagina");
    QVERIFY(x.janela->Previa()->Paginas() > a4);
    QCOMPARE(x.janela->Painel(1), QStringLiteral("%1 páginas").arg(x.janela->Previa()->Paginas()));
}

void TestPrintPreview::printingOffersThePagesThereAre_data()
{
    QTest::addColumn<QStringList>("texto");
    QTest::addColumn<bool>("intervalo");
    QTest::addColumn<int>("ultima");
    // A document with no text has no range to offer. The 0 here is never compared, since the test
    // looks at the page numbers only when a range is offered.
    QTest::newRow("empty text: no page numbers") << QStringList{QString()} << false << 0;
    QTest::newRow("three pages") << kTresPaginas << true << 3;
}

void TestPrintPreview::printingOffersThePagesThereAre()
{
    QFETCH(QStringList, texto);
    Previa x(texto);
    QPrintDialog *oferecido = nullptr;
    // Starts at a value the test does not expect, so AllPages can only have come from the dialog.
    QAbstractPrintDialog::PrintRange alcance = QAbstractPrintDialog::Selection;
    bool intervalo = false;
    int primeira = 0, ultima = 0;
    // Everything needed is copied while the dialog exists. Afterwards the pointer is only tested
    // for null and not followed. Rejected keeps anything from being printed.
    x.janela->SetExibeDialogo([&](QDialog &dialogo) {
        oferecido = qobject_cast<QPrintDialog *>(&dialogo);
        if (oferecido) {
            alcance = oferecido->printRange();
            intervalo = oferecido->testOption(QAbstractPrintDialog::PrintPageRange);
            primeira = oferecido->minPage();
            ultima = oferecido->maxPage();
        }
        return int(QDialog::Rejected);
    });
    x.executa("actImprimir");
    QVERIFY(oferecido);
    QCOMPARE(alcance, QAbstractPrintDialog::AllPages);
    QTEST(intervalo, "intervalo");
    if (intervalo) {
        QCOMPARE(primeira, 1);
        QTEST(ultima, "ultima");
    }
}

void TestPrintPreview::printsTheChosenPagesToPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test instead of skipping it.
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (Debian package poppler-utils) is needed by this test");
    QTemporaryDir pasta;
    Previa x(kTresPaginas);
    // Sets the printer as a user would who chose a PDF file and pages 2 to 3, so the first of the
    // three pages must be absent from the file.
    x.janela->SetExibeDialogo([&](QDialog &) {
        x.impressora.setOutputFormat(QPrinter::PdfFormat);
        x.impressora.setOutputFileName(pasta.filePath(QStringLiteral("culto.pdf")));
        x.impressora.setPrintRange(QPrinter::PageRange);
        x.impressora.setFromTo(2, 3);
        return int(QDialog::Accepted);
    });
    x.executa("actImprimir");
    QProcess processo;
    // The dash sends the text to standard output, where pdftotext ends each page with a form feed.
    // Splitting there gives one piece per page, and the empty piece after the last one is dropped.
    processo.start(pdftotext, {x.impressora.outputFileName(), QStringLiteral("-")});
    QVERIFY(processo.waitForFinished(30000));
    const QStringList folhas =
        QString::fromUtf8(processo.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(folhas.size(), 2);
    QCOMPARE(folhas.at(0).trimmed(), QStringLiteral("Leitura"));
    QCOMPARE(folhas.at(1).trimmed(), QStringLiteral("Bênção"));
    QVERIFY(x.mensagens.entries().isEmpty());
}

void TestPrintPreview::theEditorOpensItAtFullZoom()
{
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.rchedtEdicao()->SetRtf("{\\rtf1 {\\b Ordem de culto}\\par Prel\\'fadio\\par}");
    // Anything but 100%, so that the change made for the preview can be seen.
    editor.cbZoom()->setCurrentText(QStringLiteral("200%"));
    QString zoom, paginas;
    // Called with the preview in place of showing it. The editor's zoom is read in here because
    // the test is about its value while the preview is open.
    editor.SetExibePrevia([&](TfrmPrintPreview &previa) {
        zoom = editor.cbZoom()->currentText();
        paginas = previa.Painel(1);
    });
    editor.actVisualizaImpressaoExecute();
    QCOMPARE(zoom, QStringLiteral("100%"));
    QCOMPARE(paginas, QStringLiteral("1 página"));
}

QTEST_MAIN(TestPrintPreview)
#include "tst_PrintPreview.moc"
