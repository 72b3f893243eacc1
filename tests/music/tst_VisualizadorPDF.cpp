/*
 * Tests how a score node is opened in the modal PDF viewer, using real archives, a real database
 * and real viewer libraries in a throwaway program folder. A fixture builds that folder, then the
 * session, the hymnal table, the player and the viewer in turn, since the later objects receive
 * the earlier ones. Opening a score blocks while the viewer is up, so a timer reads the window
 * from inside that wait, closes it and hands back what it saw. The tests compare that snapshot,
 * the recorded messages and the temporary folder for several program versions and sets of
 * libraries.
 */
#include "support/ArquivoMIDIDeTeste.h"

#include "core/db/JetConnection.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/backup/ArquivoZip.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TPartitura.h"
#include "music/TabelaHinariosImp.h"
#include "music/TocadorMIDIPrincipal.h"
#include "music/VisualizadorPDF.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The writer starts on its first page, so newPage runs only from the second pass on: pdf(2) calls
// it once and gives two pages. An unreadable file gives an empty array.
QByteArray pdf(int paginas)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("p.pdf");
    {
        // The inner block ends the painter first and then the writer, which completes the file
        // before it is read below.
        QPdfWriter escritor(caminho);
        QPainter pintor(&escritor);
        for (int i = 0; i < paginas; ++i) {
            if (i > 0)
                escritor.newPage();
            pintor.drawText(QPointF(200, 400), QStringLiteral("Página %1").arg(i + 1));
        }
    }
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

bool gravaZip(const QString &caminho, const QString &entrada, const QByteArray &dados)
{
    ArquivoZip zip;
    // The && chain stops at the first step that fails, so true means the archive was opened,
    // filled and closed.
    return zip.Abre(caminho) && zip.AdicionaDados(dados, entrada, false) && zip.Fecha();
}

// What the viewer's window showed before the test closed it.
struct Janela
{
    QString titulo;
    // Stays at -1 when no viewer appeared, which is how the failure tests recognise that nothing
    // opened.
    int paginas = -1;
    int comprimentoMIDI = -1;
};

// A program folder with the viewer libraries asked for, the partner hymnal's
// archives and a player of the main window.
struct Visualizacao
{
    explicit Visualizacao(const QStringList &bibliotecas, int versao = 6) : versao(versao)
    {
        // Only the libraries named are copied beside the program, so a test decides which ones the
        // viewer can find; an empty list leaves none.
        for (const QString &b : bibliotecas)
            QFile::copy(qEnvironmentVariable("QUORVELLE_BINARY_DIR") + "/src/pdfviewer/" + b, pasta.filePath(b));
        QDir(pasta.path()).mkpath("Arquivos/Importacao");
        QDir(pasta.path()).mkpath("tmp");
        // The archives hold hymn 100 alone: a two-page score and its MIDI file. Asking for any
        // other number exercises the extraction failure.
        gravaZip(importacao() + "CONPDF.zip", "KTVCon 100.pdf", pdf(2));
        gravaZip(importacao() + "CONMID.zip", "KTV 100.mid", ArquivoMIDIDeTeste::midi(500000, 8));
        JetConnection::CreateDatabase(pasta.filePath("Quorvelle.mdb"));
        db.Open(pasta.filePath("Quorvelle.mdb"));
        sessao = std::make_unique<TSessao>(db, mensagens, TSessao::UsuarioLogado{1, "admin", "Maria da Silva"},
                                           std::make_unique<TPermissoesFixas>(mensagens, QSet<QString>{}, true));
        // The same 3 is given by partitura() to imported nodes; keep the two in step.
        tabela.MontacdsCDSHinariosImp(3);
        tocador = std::make_unique<TocadorMIDIPrincipal>(TocadorMIDIPrincipal::Contexto{
            mensagens, tabela, [this] { return importacao(); }, temporaria(), {}, {}, false});
        // The lambdas capture this, so the fixture must stay where it was built. this->versao is
        // needed because the bare name would mean the constructor's parameter, which the lambda
        // does not capture.
        visualizador = std::make_unique<VisualizadorPDF>(VisualizadorPDF::Contexto{
            *sessao, tabela, [this] { return importacao(); }, temporaria(), [this] { return pasta.path(); },
            [this] { return this->versao; }, *tocador});
    }

    QString importacao() const { return pasta.filePath("Arquivos/Importacao/"); }
    QString temporaria() const { return pasta.filePath("tmp"); }

    // Opens the score; the modal viewer is read and closed as soon as it shows.
    Janela abre(const TPartitura &no)
    {
        Janela vista;
        QTimer fecha;
        // Runs inside the viewer's own event loop, as the call below does not return until the
        // window closes. If no modal window appears, vista keeps its defaults.
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            if (QWidget *janela = QApplication::activeModalWidget()) {
                vista.titulo = janela->windowTitle();
                vista.paginas = janela->findChild<QPdfView *>()->document()->pageCount();
                vista.comprimentoMIDI = janela->findChild<QSlider *>("TrackBar1")->maximum();
                // Must be listed before close(), because the viewer deletes its temporary copies
                // on closing.
                temporariosAbertos = QDir(temporaria()).entryList(QDir::Files);
                janela->close();
            }
        });
        fecha.start(20);
        visualizador->actPartituraAbrePDFExecute(no);
        return vista;
    }

    int versao;
    // Members are destroyed in reverse order, so the folder is removed only after the viewer, the
    // player and the database declared below it are gone.
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    JetConnection db;
    std::unique_ptr<TSessao> sessao;
    TabelaHinariosImp tabela;
    std::unique_ptr<TocadorMIDIPrincipal> tocador;
    std::unique_ptr<VisualizadorPDF> visualizador;
    QStringList temporariosAbertos;
};

// For an imported score the path need not exist on disk: its file name, such as "KTVCon 100.pdf",
// matches the entry in CONPDF.zip. For the church's own score it is a real file.
std::unique_ptr<TPartitura> partitura(const QString &caminho, bool importado)
{
    return std::make_unique<TPartitura>(NodeKind::ntPartitura, QFileInfo(caminho).fileName(), caminho, "P", QString(), 1,
                                        importado ? 3 : 0, importado ? 3 : 0, importado);
}

} // namespace

// Qt Test runs each _data function first and then its test once per row. Every test that opens a
// score builds its own fixture, so no files or messages carry over.
class TestVisualizadorPDF : public QObject
{
    Q_OBJECT

private slots:
    void bibliotecasPelaVersao_data();
    void bibliotecasPelaVersao();
    void partituraImportadaComSeuArranjo();
    void partituraDaIgrejaSemArranjo();
    void versao6SoComALeafpane7();
    void semBiblioteca_data();
    void semBiblioteca();
    void partituraForaDoArquivoZip();
};

void TestVisualizadorPDF::bibliotecasPelaVersao_data()
{
    QTest::addColumn<int>("versao");
    QTest::addColumn<QStringList>("bibliotecas");
    // The order counts in the comparison: version 6 lists libleafpane6.so ahead of
    // libleafpane7.so.
    QTest::newRow("6") << 6 << QStringList{"libleafpane6.so", "libleafpane7.so"};
    QTest::newRow("7") << 7 << QStringList{"libleafpane7.so"};
    QTest::newRow("8 como 7") << 8 << QStringList{"libleafpane7.so"};
    QTest::newRow("outra") << 5 << QStringList{};
}

void TestVisualizadorPDF::bibliotecasPelaVersao()
{
    QFETCH(int, versao);
    QFETCH(QStringList, bibliotecas);
    QCOMPARE(VisualizadorPDF::Bibliotecas(versao), bibliotecas);
}

void TestVisualizadorPDF::partituraImportadaComSeuArranjo()
{
    Visualizacao v({"libleafpane6.so", "libleafpane7.so"});
    const auto no = partitura("/Arquivos/Partituras/KTVCon 100.pdf", true);
    const Janela vista = v.abre(*no);
    QVERIFY2(v.mensagens.texts().isEmpty(), qPrintable(v.mensagens.texts().join('\n')));
    QCOMPARE(vista.titulo, QStringLiteral("QUORVELLE 2.0 - Visualizador PDF"));
    QCOMPARE(vista.paginas, 2);
    // The arrangement of the same hymn is loaded in the viewer's player.
    QCOMPARE(vista.comprimentoMIDI, 8 * ArquivoMIDIDeTeste::kDivisao);
    // entryList sorts by name by default, which puts the .pdf copy before the .mid one.
    QCOMPARE(v.temporariosAbertos, (QStringList{"~QVX9368.pdf", "~QVX9369.mid"}));
    QCOMPARE(v.visualizador->ArquivoPDFSelecionado(), no->Caminho());
    // The copies go when the viewer closes.
    QVERIFY(QDir(v.temporaria()).entryList(QDir::Files).isEmpty());
}

// A score that is not imported is opened where it lies: no temporary copy is made, and the file is
// still there after the viewer closes.
void TestVisualizadorPDF::partituraDaIgrejaSemArranjo()
{
    Visualizacao v({"libleafpane6.so"});
    const QString propria = v.pasta.filePath("Castelo forte.pdf");
    QFile arquivo(propria);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Three pages, against two in the archive, so the page count shows which document was opened.
    arquivo.write(pdf(3));
    arquivo.close();
    const Janela vista = v.abre(*partitura(propria, false));
    QVERIFY(v.mensagens.texts().isEmpty());
    QCOMPARE(vista.paginas, 3);
    QVERIFY(v.temporariosAbertos.isEmpty());
    QVERIFY(QFileInfo::exists(propria));
}

// With the first library of version 6 absent, the second must still open the score, and without
// any message.
void TestVisualizadorPDF::versao6SoComALeafpane7()
{
    Visualizacao v({"libleafpane7.so"}, 6);
    const Janela vista = v.abre(*partitura("/Arquivos/Partituras/KTVCon 100.pdf", true));
    QVERIFY(v.mensagens.texts().isEmpty());
    QCOMPARE(vista.paginas, 2);
}

void TestVisualizadorPDF::semBiblioteca_data()
{
    QTest::addColumn<int>("versao");
    QTest::addColumn<QStringList>("mensagens");
    // Version 6 fails silently, while 7 and 8 report the missing library; in all three rows no
    // viewer opens and no temporary file remains.
    QTest::newRow("6: nada se diz") << 6 << QStringList{};
    QTest::newRow("7") << 7 << QStringList{"Biblioteca não carregada!"};
    QTest::newRow("8") << 8 << QStringList{"Biblioteca não carregada!"};
}

void TestVisualizadorPDF::semBiblioteca()
{
    QFETCH(int, versao);
    QFETCH(QStringList, mensagens);
    Visualizacao v({}, versao);
    const Janela vista = v.abre(*partitura("/Arquivos/Partituras/KTVCon 100.pdf", true));
    QCOMPARE(vista.paginas, -1);
    QCOMPARE(v.mensagens.texts(), mensagens);
    QVERIFY(QDir(v.temporaria()).entryList(QDir::Files).isEmpty());
}

void TestVisualizadorPDF::partituraForaDoArquivoZip()
{
    // The library is present, so the failure can only come from the missing entry for hymn 101.
    // The message quotes the node's full path, not just the entry name.
    Visualizacao v({"libleafpane7.so"}, 7);
    const Janela vista = v.abre(*partitura("/Arquivos/Partituras/KTVCon 101.pdf", true));
    QCOMPARE(vista.paginas, -1);
    QCOMPARE(v.mensagens.texts(),
             QStringList{"Não foi possível extrair o arquivo \"/Arquivos/Partituras/KTVCon 101.pdf\"!"});
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestVisualizadorPDF)
#include "tst_VisualizadorPDF.moc"
