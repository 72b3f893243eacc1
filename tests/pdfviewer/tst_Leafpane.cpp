/*
 * Drives the PDF score window through its public actions and reads the results back from its
 * widgets, its player and the messages it gave. The tests write their scores with Qt's PDF writer,
 * and a MIDI file where music is needed, into temporary folders that must outlive the window.
 * Questions are answered by a scripted message service, so an answer has to be queued before the
 * action that asks for it. The last test goes in by the exported C function of the shared
 * libraries, whose build folder comes from the environment.
 */
#include "support/ArquivoMIDIDeTeste.h"

#include "core/services/ScriptedMessageService.h"
#include "music/MediaPlayerMIDI.h"
#include "pdfviewer/formPDF.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Estado = MediaPlayerMIDI::Estado;

namespace {

// A score of the given number of pages, written by Qt's own PDF writer.
QString partitura(const QTemporaryDir &pasta, const QString &nome, int paginas)
{
    const QString caminho = pasta.filePath(nome);
    QPdfWriter escritor(caminho);
    // Declared after the writer, so it is destroyed first and ends the painting while the writer
    // still exists. The file is complete only once this function returns.
    QPainter pintor(&escritor);
    for (int i = 0; i < paginas; ++i) {
        // The writer starts with a first page of its own, so two pages need one newPage(); calling
        // it at i = 0 would leave a blank page in front.
        if (i > 0)
            escritor.newPage();
        pintor.drawText(QPointF(200, 400), QStringLiteral("Castelo forte - página %1").arg(i + 1));
    }
    return caminho;
}

// An empty path means the file could not be written, which the window would take as having no
// accompaniment. The length of 8 is what tocador() relies on for the range of the track bar.
QString arranjo(const QTemporaryDir &pasta)
{
    const QString caminho = pasta.filePath(QStringLiteral("KTV 100.mid"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(ArquivoMIDIDeTeste::midi(500000, 8)) < 0)
        return QString();
    return caminho;
}

// The window takes the message service by reference, so the service is declared before it. Members
// go in reverse order: the window is destroyed before the messages and the folder with its score.
struct Visualizador
{
    explicit Visualizador(const QString &midi = QString(), bool carrega = false)
    {
        pdf = partitura(pasta, QStringLiteral("KTVCon 100.pdf"), 2);
        janela.SetSaidaDeSom(false);
        janela.SetArquivos(pdf, midi, carrega);
        janela.show();
    }

    QString zoom() const { return janela.pnlZoom()->text(); }
    bool habilitada(const char *acao) const { return janela.Acao(acao)->isEnabled(); }

    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    TfrmPDF janela{mensagens};
    QString pdf;
};

using VisualizaPDF = void (*)(const char *, const char *, bool);

} // namespace

class TestLeafpane : public QObject
{
    Q_OBJECT

private slots:
    void abreAPartitura();
    void zoom();
    void outraPartituraVoltaA100();
    void acompanhamento_data();
    void acompanhamento();
    void tocador();
    void bibliotecaPelosDoisNomes_data();
    void bibliotecaPelosDoisNomes();
};

void TestLeafpane::abreAPartitura()
{
    Visualizador v;
    QCOMPARE(v.janela.windowTitle(), QStringLiteral("QUORVELLE 2.0 - Visualizador PDF"));
    QVERIFY(v.janela.windowState() & Qt::WindowMaximized);
    QCOMPARE(v.janela.Documento()->pageCount(), 2);
    QCOMPARE(v.zoom(), QStringLiteral("100%"));
    QVERIFY(v.mensagens.texts().isEmpty());
    QCOMPARE(v.janela.Acao("actImprime")->toolTip(), QStringLiteral("Imprime"));
    QCOMPARE(v.janela.Acao("actSair")->toolTip(), QStringLiteral("Sair"));
}

void TestLeafpane::zoom()
{
    Visualizador v;
    // Five steps lead from 100% to 225%, 25 points each, and the view has to follow the label:
    // 225% is a factor of 2.25.
    for (int i = 0; i < 5; ++i)
        v.janela.AumentaZoom();
    QCOMPARE(v.zoom(), QStringLiteral("225%"));
    QCOMPARE(v.janela.findChild<QPdfView *>()->zoomFactor(), 2.25);
    for (int i = 0; i < 5; ++i)
        v.janela.ReduzZoom();
    QCOMPARE(v.zoom(), QStringLiteral("100%"));
    QStringList vistos;
    for (int i = 0; i < 3; ++i) {
        v.janela.ReduzZoom();
        vistos << v.zoom();
    }
    QCOMPARE(vistos, (QStringList{"75%", "50%", "25%"}));
    // At 25% a further step changes nothing and gives the message. The whole list is compared, so
    // the earlier steps must have been silent.
    v.janela.ReduzZoom();
    QCOMPARE(v.zoom(), QStringLiteral("25%"));
    QCOMPARE(v.mensagens.texts(), QStringList{"Você já está visualizando no menor tamanho possível!"});
}

void TestLeafpane::outraPartituraVoltaA100()
{
    Visualizador v;
    // Moves the zoom off 100% first, or the check after opening the second score would prove
    // nothing.
    v.janela.AumentaZoom();
    const QString outra = partitura(v.pasta, QStringLiteral("outra.pdf"), 3);
    v.mensagens.answerFile(outra);
    v.janela.AbrePDF();
    QCOMPARE(v.zoom(), QStringLiteral("100%"));
    QCOMPARE(v.janela.Zoom(), 100);
    QCOMPARE(v.janela.Documento()->pageCount(), 3);
    // Giving up the choice keeps the score shown.
    v.mensagens.answerFile(QString());
    v.janela.AbrePDF();
    QCOMPARE(v.janela.Documento()->pageCount(), 3);
}

void TestLeafpane::acompanhamento_data()
{
    QTest::addColumn<QString>("midi");
    QTest::addColumn<bool>("carrega");
    QTest::addColumn<bool>("podeTocar");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem arquivo MIDI") << "" << true << false << "";
    // "arranjo" is only a mark: the test swaps it for the path of a real file, since its folder
    // does not exist yet when the rows are made.
    QTest::newRow("sem carregar") << "arranjo" << false << false << "";
    QTest::newRow("carregado, sem tocar") << "arranjo" << true << true << "";
    QTest::newRow("arquivo que não existe") << "/nao/existe/KTV 100.mid" << true << false
                                            << "O arquivo de acompanhamento \"/nao/existe/KTV 100.mid\" não foi encontrado.";
}

void TestLeafpane::acompanhamento()
{
    QFETCH(QString, midi);
    QFETCH(bool, carrega);
    QTemporaryDir pasta;
    if (midi == QLatin1String("arranjo"))
        midi = arranjo(pasta);
    Visualizador v(midi, carrega);
    QFETCH(bool, podeTocar);
    QCOMPARE(v.habilitada("actMIDIPlay"), podeTocar);
    QVERIFY(!v.habilitada("actMIDIStop"));
    // The music never starts by itself.
    QVERIFY(!v.janela.Player() || v.janela.Player()->EstadoAtual() == Estado::Parado);
    QFETCH(QString, mensagem);
    // A row without a message expects an empty list, not a list holding one empty text.
    QCOMPARE(v.mensagens.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
}

void TestLeafpane::tocador()
{
    QTemporaryDir pasta;
    Visualizador v(arranjo(pasta), true);
    QCOMPARE(v.janela.TrackBar()->maximum(), 8 * ArquivoMIDIDeTeste::kDivisao);
    QCOMPARE(v.janela.TrackBar()->tickInterval(), 384);
    v.janela.Acao("actMIDIPlay")->trigger();
    QCOMPARE(v.janela.Player()->EstadoAtual(), Estado::Tocando);
    QVERIFY(!v.habilitada("actMIDIPlay"));
    v.janela.Acao("actMIDIForward")->trigger();
    // One step forward from 0 is a twentieth of the whole length, in integer division.
    QCOMPARE(v.janela.TrackBar()->value(), 8 * ArquivoMIDIDeTeste::kDivisao / 20);
    v.janela.Acao("actMIDIPause")->trigger();
    QCOMPARE(v.janela.Player()->EstadoAtual(), Estado::Pausado);
    // The same action pauses and resumes, depending on the state it finds.
    v.janela.Acao("actMIDIPause")->trigger();
    QCOMPARE(v.janela.Player()->EstadoAtual(), Estado::Tocando);
    v.janela.Acao("actMIDIStop")->trigger();
    QCOMPARE(v.janela.Player()->EstadoAtual(), Estado::Parado);
    QCOMPARE(v.janela.TrackBar()->value(), 0);
    QVERIFY(!v.habilitada("actMIDIForward"));
    // Another MIDI file from the button plays at once and names itself in the caption.
    const QString outro = pasta.filePath("outro.mid");
    // A copy is a valid MIDI file under a new name. QFile::copy() does not overwrite, so the
    // target must not exist yet.
    QVERIFY(QFile::copy(v.janela.ArquivoMIDI(), outro));
    v.mensagens.answerFile(outro);
    v.janela.Acao("actAbreMIDI")->trigger();
    QCOMPARE(v.janela.windowTitle(), "QUORVELLE 2.0 - Visualizador PDF (Arquivo MIDI: " + outro + ")");
    QCOMPARE(v.janela.Player()->EstadoAtual(), Estado::Tocando);
    v.janela.Acao("actSair")->trigger();
    QVERIFY(!v.janela.isVisible());
    QVERIFY(!v.janela.Player());
}

void TestLeafpane::bibliotecaPelosDoisNomes_data()
{
    QTest::addColumn<QString>("biblioteca");
    QTest::newRow("Leafpane6") << "libleafpane6.so";
    QTest::newRow("Leafpane7") << "libleafpane7.so";
}

void TestLeafpane::bibliotecaPelosDoisNomes()
{
    QFETCH(QString, biblioteca);
    QTemporaryDir pasta;
    const QString pdf = partitura(pasta, QStringLiteral("KTVCon 100.pdf"), 2);
    QLibrary leafpane(qEnvironmentVariable("QUORVELLE_BINARY_DIR") + "/src/pdfviewer/" + biblioteca);
    QVERIFY2(leafpane.load(), qPrintable(leafpane.errorString()));
    // resolve() gives an untyped address and the cast checks nothing: the alias must match the
    // exported signature exactly.
    const auto visualiza = reinterpret_cast<VisualizaPDF>(leafpane.resolve("VisualizaPDF"));
    QVERIFY(visualiza);
    // The window is modal: what it shows is read, then it is closed.
    QString titulo;
    // Stays -1 if no modal window was ever met, so the comparison below fails instead of passing
    // by chance.
    int paginas = -1;
    QTimer fecha;
    // Connected and started before the call, which blocks until the window closes; the window's
    // own event loop fires the timer. It repeats, so a tick that comes before the window is up is
    // simply followed by another.
    connect(&fecha, &QTimer::timeout, this, [&] {
        if (QWidget *janela = QApplication::activeModalWidget()) {
            titulo = janela->windowTitle();
            paginas = janela->findChild<QPdfView *>()->document()->pageCount();
            janela->close();
        }
    });
    fecha.start(20);
    // Kept in a variable because constData() points into it for the whole call.
    const QByteArray caminho = QFile::encodeName(pdf);
    visualiza(caminho.constData(), "", false);
    fecha.stop();
    QCOMPARE(titulo, QStringLiteral("QUORVELLE 2.0 - Visualizador PDF"));
    QCOMPARE(paginas, 2);
    QVERIFY(leafpane.unload());
}

QTEST_MAIN(TestLeafpane)
#include "tst_Leafpane.moc"
