/*
 * Drives the real chart window over a small church built in a fixture and reads the result back
 * from Qt Charts, the messages, the clipboard and a printed PDF. A test creates a Janela, adds its
 * people and attendance to the fixture, calls abre() to set the title and show the form, and then
 * Visualiza() to draw. Until Visualiza() succeeds there is no current chart, which several tests
 * rely on. Dialogs and questions are answered from values set beforehand, so no test waits for a
 * user.
 */
#include "support/GraficosFixture.h"

#include "core/services/ClipboardService.h"
#include "reports/charts/formCrescMembresia.h"
#include "reports/charts/formGrafico.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window on a small church, its dialogs answered in place: the growth
// options by the button named in "resposta".
struct Janela
{
    // The church's words are set before the window reads them.
    explicit Janela(quint8 tipo, const std::function<void(TMainSettings &)> &palavras = {})
        : crescimento((palavras ? palavras(f.settings) : void(), f.settings), {}),
          janela(TfrmGrafico::Contexto{f.sessao(), f.settings, crescimento, clipboard, QStringLiteral("QUORVELLE 3.0"),
                                       [this](QDialog &d) { return responde(d); }, {}})
    {
        // The type number and the title are set apart: the number here, the title later in abre(),
        // so a test must pass a pair that belongs together.
        janela.SetTipoGrafico(tipo);
        janela.resize(1000, 700);
        janela.show();
    }

    // Takes the place of running the dialog modally, which would block the test. click() runs the
    // button's slots before it returns, so result() already holds the answer. The text must match
    // exactly; with no such button the dialog counts as rejected.
    int responde(QDialog &d)
    {
        for (QPushButton *b : d.findChildren<QPushButton *>()) {
            if (b->text() == resposta) {
                b->click();
                return d.result();
            }
        }
        return QDialog::Rejected;
    }

    // The title has to be set before FormShow(), which the test calls itself to prepare the form
    // for that title.
    void abre(const QString &titulo)
    {
        janela.SetTituloGrafico(titulo);
        janela.FormShow();
    }

    // The pie is the last series even when the depth effect puts others before it. The cast is
    // unchecked, so call this only while a pie is drawn. The tests fetch the pie again after a
    // change instead of keeping the old pointer.
    QPieSeries *torta() const
    {
        const QList<QAbstractSeries *> series = janela.GraficoAtual()->series();
        return static_cast<QPieSeries *>(series.last());
    }

    // Members are built in this order, whatever the initialiser list says. The fixture comes first
    // because the dialog and the window take its settings, and the window comes last because it
    // uses all the others; destruction runs the other way round.
    GraficosFixture f;
    MemoryClipboard clipboard;
    TfrmCrescMembresia crescimento;
    QString resposta = QStringLiteral("Ok");
    TfrmGrafico janela;
};

// Runs pdftotext, which must be on the PATH; the final "-" sends the text to standard output. If
// the tool can't start or fails to read the file, the text comes back empty and the caller's check
// fails.
QString textoDoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Adds 26 people in three kinds of bond: 20 with the fixture's default, 5 with "V" and 1 with "L".
// The pie's sums and shares are worked out from these numbers.
void pessoasDeVinculos(GraficosFixture &f)
{
    for (int i = 0; i < 20; ++i)
        f.addPessoa({.nome = QStringLiteral("Membro %1").arg(i)});
    for (int i = 0; i < 5; ++i)
        f.addPessoa({.nome = QStringLiteral("Visitante %1").arg(i), .vinculo = QStringLiteral("V")});
    f.addPessoa({.nome = QStringLiteral("Familiar"), .vinculo = QStringLiteral("L")});
}

} // namespace

class TestFormGrafico : public QObject
{
    Q_OBJECT

private slots:
    void semGrafico_data()
    {
        QTest::addColumn<int>("acao");
        QTest::addColumn<QString>("mensagem");
        // The number picks the case in semGrafico()'s switch; 4 falls to its default.
        QTest::newRow("copy") << 0 << QStringLiteral("Não há gráfico visível para ser copiado!");
        QTest::newRow("print") << 1 << QStringLiteral("Não há gráfico visível para ser impresso!");
        QTest::newRow("width") << 2 << QStringLiteral("Não há gráfico visível para ser modificado!");
        QTest::newRow("height") << 3 << QStringLiteral("Não há gráfico visível para ser modificado!");
        QTest::newRow("title") << 4 << QStringLiteral("Não há nenhum gráfico visível no momento!");
    }

    void semGrafico()
    {
        QFETCH(int, acao);
        QFETCH(QString, mensagem);
        Janela j(4);
        // The form is opened but Visualiza() is not called, so each action meets a window with no
        // chart and must answer with a message.
        j.abre(QStringLiteral("Pessoas - Distribuição por Vínculo"));
        switch (acao) {
        case 0: j.janela.Copia(); break;
        case 1: j.janela.Imprime(); break;
        case 2: j.janela.MudaTamanho(10, 0); break;
        case 3: j.janela.MudaTamanho(0, -10); break;
        default: j.janela.AplicaNovoTitulo(QStringLiteral("X")); break;
        }
        QCOMPARE(j.f.messages().lastText(), mensagem);
        QVERIFY(!j.janela.GraficoAtual());
    }

    void tortaPorVinculo()
    {
        Janela j(4);
        pessoasDeVinculos(j.f);
        j.abre(QStringLiteral("Pessoas - Distribuição por Vínculo"));
        QCOMPARE(j.janela.findChild<QComboBox *>(QStringLiteral("cbTiposGraficos"))->currentText(),
                 QStringLiteral("Pessoas - Distribuição por Vínculo"));
        QVERIFY(j.janela.Visualiza());
        QCOMPARE(j.janela.GraficoAtual()->title(), QStringLiteral("Pessoas - Distribuição por Vínculo"));
        QPieSeries *torta = j.torta();
        QCOMPARE(torta->count(), 3);
        QCOMPARE(torta->sum(), 26.0);
        // The members come second, though they were added first and are the largest group, so
        // slices follow neither the order of entry nor size.
        QCOMPARE(torta->slices().at(1)->value(), 20.0);
        const QList<QLegendMarker *> marcas = j.janela.GraficoAtual()->legend()->markers(torta);
        // A legend label is the slice's name, three spaces and its value.
        QCOMPARE(marcas.at(1)->label(), QStringLiteral("Membro   20"));

        // The family member's share (about 4%) joins "Outros".
        j.janela.MudaOutros(true, 5);
        // Still three slices: a single one, 1 of 26, was small enough, and "Outros" takes its
        // place at the end.
        torta = j.torta();
        QCOMPARE(torta->count(), 3);
        QCOMPARE(j.janela.GraficoAtual()->legend()->markers(torta).last()->label(), QStringLiteral("Outros   1"));
        j.janela.MudaLegenda(true, Qt::AlignRight);
        QCOMPARE(j.janela.GraficoAtual()->legend()->alignment(), Qt::AlignRight);
        j.janela.GiraTorta();
        // One turn moves the start angle from 0 to 5 degrees.
        QCOMPARE(j.torta()->pieStartAngle(), 5.0);
        j.janela.MudaProfundidade(true, 40);
        // Depth is drawn with extra series; the real pie must keep its total of 26.
        QVERIFY(j.janela.GraficoAtual()->series().size() > 1);
        QCOMPARE(j.torta()->sum(), 26.0);

        // Drawn offscreen: a picture with the slices' colours, copied and printed.
        const QImage imagem = j.janela.Visao()->grab().toImage();
        QTemporaryDir pasta;
        QVERIFY(imagem.save(pasta.filePath(QStringLiteral("torta.png"))));
        // Every seventh pixel each way is enough: a blank picture would give a single colour,
        // while slices, legend and background give more than five.
        QSet<QRgb> cores;
        for (int y = 0; y < imagem.height(); y += 7)
            for (int x = 0; x < imagem.width(); x += 7)
                cores.insert(imagem.pixel(x, y));
        QVERIFY(cores.size() > 5);
        j.janela.Copia();
        QCOMPARE(j.clipboard.Image().size(), imagem.size());
        // Changed just before printing, so finding it in the PDF shows that the print takes the
        // title now on the chart.
        j.janela.AplicaNovoTitulo(QStringLiteral("Vínculos da Igreja"));
        // Writing a PDF into the temporary folder needs no printer on the machine.
        QPrinter impressora;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("grafico.pdf")));
        j.janela.Imprime(impressora);
        const QString texto = textoDoPdf(pasta.filePath(QStringLiteral("grafico.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Vínculos da Igreja")), qPrintable(texto));
    }

    void barrasPorPagina()
    {
        Janela j(16);
        const int celula = j.f.addEquipe(QStringLiteral("Célula Sul"), QStringLiteral("C"));
        // One person present on twelve dates a week apart gives twelve bars.
        const int ana = j.f.addPessoa({.nome = QStringLiteral("Ana")});
        for (int dia = 0; dia < 12; ++dia)
            j.f.presenca(celula, ana, QDate(2026, 1, 4).addDays(7 * dia));
        j.abre(QStringLiteral("Pequenos Grupos - Evolução da Presença (Geral)"));
        QVERIFY(j.janela.Visualiza());
        // No limit has been set yet, so all the bars share one page.
        QCOMPARE(j.janela.Paginas(), 1);
        // The answer is left ready before the question is asked, because the question reads it at
        // once.
        j.f.messages().answerInput(QStringLiteral("abc"));
        j.janela.PerguntaBarrasPorPagina();
        QCOMPARE(j.f.messages().lastText(), QStringLiteral("Você precisa entrar com um número inteiro positivo"));
        j.f.messages().answerInput(QStringLiteral("5"));
        j.janela.PerguntaBarrasPorPagina();
        // 12 bars at 5 a page make pages of 5, 5 and 2.
        QCOMPARE(j.janela.Paginas(), 3);
        QCOMPARE(j.janela.findChild<QLabel *>(QStringLiteral("pnlPagina"))->text(), QStringLiteral(" Página 1/3"));
        j.janela.MudaPagina(3);
        auto *barras = static_cast<QBarSeries *>(j.janela.GraficoAtual()->series().first());
        QCOMPARE(barras->barSets().first()->count(), 2);
        QCOMPARE(j.janela.findChild<QLabel *>(QStringLiteral("pnlPagina"))->text(), QStringLiteral(" Página 3/3"));
    }

    void celulaEscolhida()
    {
        // The words go in through the callback because the label and the message below are built
        // from them.
        Janela j(13, [](TMainSettings &s) {
            s.SetNomeCelulaSingular(QStringLiteral("Célula"));
            s.SetNomeCelulaPlural(QStringLiteral("Células"));
            s.SetArtigoIndefCelula(QStringLiteral("uma"));
        });
        j.abre(QStringLiteral("Células - Distribuição de Participantes por Vínculo (Uma Célula)"));
        QCOMPARE(j.janela.findChild<QLabel *>(QStringLiteral("lblEquipe"))->text(), QStringLiteral("Célula:"));
        // No group has been chosen, so drawing is refused. The message joins the article "uma" and
        // the singular in lower case.
        QVERIFY(!j.janela.Visualiza());
        QCOMPARE(j.f.messages().lastText(), QStringLiteral("Você precisa escolher uma célula!"));
        QVERIFY(!j.janela.GraficoAtual());
    }

    void crescimento()
    {
        Janela j(6);
        const int ana = j.f.addPessoa({.nome = QStringLiteral("Ana")});
        j.f.movimento(ana, QStringLiteral("A"), QDate(2026, 2, 1));
        j.abre(QStringLiteral("Pessoas - Crescimento da Membresia"));
        // The window's callback reads this field at the moment a dialog opens, so changing it now
        // decides the next answer.
        j.resposta = QStringLiteral("Cancela");
        QVERIFY(!j.janela.Visualiza());
        QVERIFY(!j.janela.GraficoAtual());
        j.resposta = QStringLiteral("Ok");
        // The same window must draw after a cancelled try, so cancelling may leave nothing behind
        // that blocks it.
        QVERIFY(j.janela.Visualiza());
        QCOMPARE(j.janela.TituloDesenhado(), QStringLiteral("Pessoas - Crescimento da Membresia"));
        QCOMPARE(j.janela.GraficoAtual()->series().size(), 3);
        auto *barras = static_cast<QBarSeries *>(j.janela.GraficoAtual()->series().first());
        QCOMPARE(barras->barSets().first()->label(), QStringLiteral("Admissão"));
        // The one movement, of kind "A", is counted as the single admission in the first position.
        QCOMPARE(barras->barSets().first()->at(0), 1.0);
    }
};

// Widgets need a full QApplication, unlike the tests of the plain chart rules.
QTEST_MAIN(TestFormGrafico)
#include "tst_formGrafico.moc"
