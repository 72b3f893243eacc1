/*
 * Checks how hymn lyrics become slide presentations and how presentations are shown. Lines are cut
 * into groups of five, written as a .pptx by TPowerPointViewer, and read back either through
 * LibreOffice or entry by entry from the zip. The Datashow fixture drives the two menu actions
 * with scripted answers and recorded process calls, so dialogs and launched programs are checked
 * without a user. The viewer window and the converter behind it work asynchronously, so those
 * tests wait on signals. Tests that need the real soffice skip themselves when it isn't installed.
 */
#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/backup/ArquivoZip.h"
#include "mainwindow/nodes/TLetra.h"
#include "mainwindow/nodes/TNodeType.h"
#include "music/DatashowDaLetra.h"
#include "music/EdicaoZip.h"
#include "music/ExtratorZip.h"
#include "music/TPowerPointViewer.h"
#include "music/ConversorDeApresentacao.h"
#include "music/formPPT.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Numbers the lines from 1, so each text is unique and a test can tell which line landed on which
// slide. With n = 0 the loop doesn't run and the list is empty.
QStringList versos(int n)
{
    QStringList linhas;
    for (int i = 1; i <= n; ++i)
        linhas << QStringLiteral("Verso %1 do hino, Senhor").arg(i);
    return linhas;
}

// What an independent reader finds in the presentation: LibreOffice opens it
// and writes it again as a flat OpenDocument file, read back here.
struct Lida
{
    QList<QStringList> textos;  // the paragraphs of each slide
    // Fonts, colours and alignments are gathered from the whole document, with repeats and without
    // their slide. Tests can therefore ask whether a value occurs, not where.
    QStringList fontes;
    QStringList cores;
    QStringList alinhamentos;
};

// Keeps two outcomes apart: nullopt means soffice isn't installed and the caller skips, while an
// empty Lida means the conversion failed, so the caller's slide count comparison fails.
std::optional<Lida> leComLibreOffice(const QString &pptx, const QString &pasta)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return std::nullopt;
    QProcess p;
    // A profile inside the test's folder keeps this run apart from the user's own LibreOffice
    // profile, and from an instance that may already be running on it.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/perfil"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fodp"),
                      QStringLiteral("--outdir"), pasta, pptx});
    // False on a timeout of three minutes and also when the process couldn't start. Both end as an
    // empty result.
    if (!p.waitForFinished(180000))
        return Lida{};
    // The converter names its output after the input's base name: "Castelo.pptx" becomes
    // "Castelo.fodp" in the output folder.
    QFile fodp(QDir(pasta).filePath(QFileInfo(pptx).completeBaseName() + QStringLiteral(".fodp")));
    // soffice can finish without writing a file, so its own output is printed here to explain the
    // failure.
    if (!fodp.open(QIODevice::ReadOnly)) {
        qWarning("soffice: %s %s", p.readAllStandardOutput().constData(), p.readAllStandardError().constData());
        return Lida{};
    }
    Lida lida;
    QXmlStreamReader r(&fodp);
    QString paragrafo;
    // True between the start and end of a text:p inside a page. Paragraphs met before the first
    // draw:page are passed over, since there is no slide to add them to and last() on the empty
    // list would be invalid.
    bool emParagrafo = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            if (r.qualifiedName() == QLatin1String("draw:page"))
                lida.textos.append(QStringList());
            else if (r.qualifiedName() == QLatin1String("text:p") && !lida.textos.isEmpty()) {
                emParagrafo = true;
                paragrafo.clear();
            }
            // The font faces the text's styles name.
            if (a.hasAttribute(QLatin1String("svg:font-family")))
                lida.fontes << a.value(QLatin1String("svg:font-family")).toString().remove(QLatin1Char('\''));
            // Attributes are looked at on every start element, before the first page too, because
            // the styles that carry them stand ahead of the slides.
            if (a.hasAttribute(QLatin1String("fo:color")))
                lida.cores << a.value(QLatin1String("fo:color")).toString();
            if (a.hasAttribute(QLatin1String("fo:text-align")))
                lida.alinhamentos << a.value(QLatin1String("fo:text-align")).toString();
        } else if (r.isCharacters() && emParagrafo) {
            // The reader may deliver one paragraph in several pieces, for instance when it holds
            // nested spans, so the text is appended until the end tag.
            paragrafo += r.text();
        } else if (r.isEndElement() && r.qualifiedName() == QLatin1String("text:p") && emParagrafo) {
            // An empty paragraph is added as an empty string, so an exact comparison of a slide's
            // texts also notices stray blank lines.
            lida.textos.last() << paragrafo;
            emParagrafo = false;
        }
    }
    return lida;
}

// The action's surroundings: a session over an empty database, the import
// folder and the private temporary folder in a folder of the test.
struct Datashow
{
    // The folders and the database file must exist before the session and the action object are
    // built on them. The order runs from folder to database, then session, then DatashowDaLetra,
    // each taking what was made before it.
    Datashow()
    {
        QDir(pasta.path()).mkpath("Arquivos/Importacao");
        QDir(pasta.path()).mkpath("tmp");
        JetConnection::CreateDatabase(pasta.filePath("Quorvelle.mdb"));
        db.Open(pasta.filePath("Quorvelle.mdb"));
        sessao = std::make_unique<TSessao>(db, mensagens, TSessao::UsuarioLogado{1, "admin", "Maria da Silva"},
                                           std::make_unique<TPermissoesFixas>(mensagens, QSet<QString>{}, true));
        // Both lambdas capture this and the context takes the session and settings from the
        // fixture, so the action object must not outlive it or be used after it.
        datashow = std::make_unique<DatashowDaLetra>(DatashowDaLetra::Contexto{
            *sessao, settings, [this]() -> ProcessService & { return processos; },
            [this] { return pasta.filePath("Arquivos/Importacao/"); }, pasta.filePath("tmp")});
    }

    // Declared first so that it is destroyed last: datashow, sessao and db are gone before the
    // folder holding the database is removed.
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    RecordingProcessService processos;
    TMainSettings settings;
    JetConnection db;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<DatashowDaLetra> datashow;
};

} // namespace

// Each private slot is a test. Qt Test runs a slot ending in _data first and feeds its rows to the
// slot with the same name before the suffix, so the two names must change together.
class TestTPowerPointViewer : public QObject
{
    Q_OBJECT

private slots:
    void slidesDeCincoLinhas_data();
    void slidesDeCincoLinhas();
    void nomeProposto_data();
    void nomeProposto();
    void apresentacaoLidaPeloLibreOffice();
    void modeloDeDesenho();
    void criaArquivoParaDatashow();
    void visualizaApresentacaoDoHinario();
    void slidesDaLetraDoHinario();
    void conversorAusenteOuLento();
};

// The slide count is the line count divided by five, rounded up: 11 gives 3, 10 gives exactly 2
// with no empty extra slide, and 0 gives none.
void TestTPowerPointViewer::slidesDeCincoLinhas_data()
{
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("slides");
    QTest::newRow("onze linhas") << 11 << 3;
    QTest::newRow("dez linhas") << 10 << 2;
    QTest::newRow("uma linha") << 1 << 1;
    QTest::newRow("sem linhas") << 0 << 0;
}

void TestTPowerPointViewer::slidesDeCincoLinhas()
{
    QFETCH(int, linhas);
    QFETCH(int, slides);
    const QList<QStringList> grupos = TPowerPointViewer::Slides(versos(linhas), 5);
    QCOMPARE(grupos.size(), slides);
    // Holds for the last group too, which is filled up with empty strings. With no lines there is
    // no group and the loop checks nothing.
    for (const QStringList &g : grupos)
        QCOMPARE(g.size(), 5);
    // 11 = 5 + 5 + 1, so the last group has one verse and four blanks.
    if (linhas == 11)
        QCOMPARE(grupos.last(), (QStringList{"Verso 11 do hino, Senhor", "", "", "", ""}));
}

// The proposed name ends in .pptx whatever the case or kind of the template's extension, even for
// .PPT. Without a template only the folder is proposed.
void TestTPowerPointViewer::nomeProposto_data()
{
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("proposto");
    QTest::newRow("modelo .pptx") << "/modelos/Azul.pptx" << "/letras/Castelo Forte_Letra.pptx";
    QTest::newRow("modelo .PPT") << "/modelos/Azul.PPT" << "/letras/Castelo Forte_Letra.pptx";
    QTest::newRow("sem modelo") << "" << "/letras";
}

// The lyrics' folder "/x" and its .rtf suffix must both disappear: only the base name is carried
// over into the "/letras" folder.
void TestTPowerPointViewer::nomeProposto()
{
    QFETCH(QString, modelo);
    QFETCH(QString, proposto);
    QCOMPARE(DatashowDaLetra::NomeProposto("/x/Castelo Forte_Letra.rtf", modelo, "/letras"), proposto);
}

void TestTPowerPointViewer::apresentacaoLidaPeloLibreOffice()
{
    QTemporaryDir pasta;
    const QString pptx = pasta.filePath("Castelo.pptx");
    TPowerPointViewer escritor;
    // Red as the settings keep it (blue, green, red from the high byte down).
    QVERIFY2(escritor.GravaApresentacao({"Tahoma", 40, 0x0000FF}, TPowerPointViewer::Alinhamento::Centro, pptx, versos(11), 5),
             qPrintable(escritor.Erro()));
    // The writer's own result is checked before this call, so a machine without LibreOffice still
    // tests that the file can be written.
    const std::optional<Lida> lida = leComLibreOffice(pptx, pasta.path());
    if (!lida)
        QSKIP("LibreOffice não está instalado");
    QCOMPARE(lida->textos.size(), 3);
    // The first slide: its five lines and the title box with the first one.
    QVERIFY2(lida->textos[0].count("Verso 1 do hino, Senhor") == 2, qPrintable(lida->textos[0].join('|')));
    QVERIFY(lida->textos[0].contains("Verso 5 do hino, Senhor"));
    // An exact comparison: the second slide has its five lines and no title box, while the first
    // slide shows its first line twice.
    QCOMPARE(lida->textos[1], (QStringList{"Verso 6 do hino, Senhor", "Verso 7 do hino, Senhor", "Verso 8 do hino, Senhor",
                                           "Verso 9 do hino, Senhor", "Verso 10 do hino, Senhor"}));
    // The four blanks that fill up the last group don't come back as paragraphs here.
    QCOMPARE(lida->textos[2], QStringList{"Verso 11 do hino, Senhor"});
    QVERIFY2(lida->fontes.contains("Tahoma"), qPrintable(lida->fontes.join('|')));
    // The value 0x0000FF has only its low byte set, which is red in this byte order. Taken as red,
    // green, blue it would have come out as "#0000ff".
    QVERIFY2(lida->cores.contains("#ff0000"), qPrintable(lida->cores.join('|')));
    QVERIFY2(lida->alinhamentos.contains("center"), qPrintable(lida->alinhamentos.join('|')));
}

// A .pptx design template gives the slides its masters, layouts, theme,
// pictures and slide size; its own slides are left out. An old .ppt
// template gives the plain design, and the user is told so.
void TestTPowerPointViewer::modeloDeDesenho()
{
    QTemporaryDir pasta;
    const QString modelo = pasta.filePath("Igreja.pptx");
    {
        // The smallest package the test needs: the XML bodies are stubs, and some carry marker
        // words that are searched for in the result. The png default matters, because the copied
        // picture needs its type declared in the new package as well.
        const QByteArray tipos =
            "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
            "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.presentationml.slideMaster+xml\"/>"
            "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.presentationml.slideLayout+xml\"/>"
            "<Override PartName=\"/ppt/slides/slide1.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.presentationml.slide+xml\"/></Types>";
        ArquivoZip zip;
        QVERIFY(zip.Abre(modelo));
        QVERIFY(zip.AdicionaDados(tipos, "[Content_Types].xml", false));
        // A wide slide: 12192000 by 6858000 EMU, at 914400 to the inch, is about 13.33 by 7.5
        // inches, or 16:9. The size must turn up again in the result.
        QVERIFY(zip.AdicionaDados("<p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">"
                                  "<p:sldSz cx=\"12192000\" cy=\"6858000\"/></p:presentation>",
                                  "ppt/presentation.xml", false));
        QVERIFY(zip.AdicionaDados("<p:sldMaster>FundoDaIgreja</p:sldMaster>", "ppt/slideMasters/slideMaster1.xml", false));
        QVERIFY(zip.AdicionaDados("<Relationships/>", "ppt/slideMasters/_rels/slideMaster1.xml.rels", false));
        QVERIFY(zip.AdicionaDados("<p:sldLayout/>", "ppt/slideLayouts/slideLayout1.xml", false));
        QVERIFY(zip.AdicionaDados("<a:theme/>", "ppt/theme/theme1.xml", false));
        QVERIFY(zip.AdicionaDados("\x89PNG", "ppt/media/image1.png", false));
        // Has the same entry name as the first slide that will be written, so the result shows
        // which of the two was kept.
        QVERIFY(zip.AdicionaDados("<p:sld>SlideDoModelo</p:sld>", "ppt/slides/slide1.xml", false));
        // The archive has to be closed before CreateSlides can read it as a template.
        QVERIFY(zip.Fecha());
    }
    const QString letra = pasta.filePath("letra.txt");
    QFile arquivo(letra);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Six lines at five a slide make two slides, which is why slide2.xml is expected further down.
    arquivo.write(versos(6).join('\n').toUtf8());
    arquivo.close();
    const QString pptx = pasta.filePath("Castelo.pptx");
    TPowerPointViewer escritor;
    QVERIFY2(escritor.CreateSlides({"Tahoma", 40, 0}, TPowerPointViewer::Alinhamento::Centro, modelo, pptx, letra, 5),
             qPrintable(escritor.Erro()));
    // Aviso is separate from Erro: it is empty when the template was used, and filled below
    // although the call succeeds.
    QVERIFY(escritor.Aviso().isEmpty());
    // Takes one entry out of the presentation by its bare file name and returns its bytes. An
    // entry that can't be opened gives an empty array, so the checks that look for a text fail on
    // it. Each call extracts anew, so it also sees the second presentation written to the same
    // path.
    const auto entrada = [&pasta, &pptx](const QString &nome) {
        QDir().mkpath(pasta.filePath("saida"));
        ExtratorZip extrator;
        const QString extraido = extrator.ExtraiUmArquivo(nome, pptx, pasta.filePath("saida"));
        QFile f(extraido);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QVERIFY(entrada("slideMaster1.xml").contains("FundoDaIgreja"));
    QCOMPARE(entrada("image1.png"), QByteArray("\x89PNG"));
    QVERIFY(entrada("[Content_Types].xml").contains("Extension=\"png\""));
    QVERIFY(entrada("presentation.xml").contains("cx=\"12192000\""));
    // The template's own slide is not kept: slide 1 is the lyrics, centred on the wide slide.
    const QByteArray slide = entrada("slide1.xml");
    QVERIFY(!slide.contains("SlideDoModelo"));
    QVERIFY(slide.contains("Verso 1 do hino, Senhor"));
    // Equal margins of 609600 leave a box 12192000 - 2 × 609600 = 10972800 wide, so the position
    // follows the template's slide size.
    QVERIFY2(slide.contains("x=\"609600\""), slide.constData());
    QVERIFY(EdicaoZip::NomesDasEntradas(pptx).contains("slide2.xml"));

    // An old .ppt template: the plain design, said.
    const QString antigo = pasta.filePath("Antigo.ppt");
    // The copy has the same contents as the .pptx template and differs only in its name, so the
    // outcome below shows that the extension decides.
    QVERIFY(QFile::copy(modelo, antigo));
    // Still succeeds: an unusable template costs the design, not the presentation. The output
    // replaces the earlier file at the same path.
    QVERIFY(escritor.CreateSlides({"Tahoma", 40, 0}, TPowerPointViewer::Alinhamento::Centro, antigo, pptx, letra, 5));
    QCOMPARE(escritor.Aviso(),
             QStringLiteral("O modelo \"Antigo.ppt\" não é uma apresentação .pptx. A apresentação foi criada sem o modelo."));
    QVERIFY(!entrada("slideMaster1.xml").contains("FundoDaIgreja"));
}

// Runs the export action twice on lyrics from a plain text file, first cancelled and then
// accepted, and checks what the user sees and which program call is recorded.
void TestTPowerPointViewer::criaArquivoParaDatashow()
{
    Datashow d;
    QTemporaryDir &pasta = d.pasta;
    ScriptedMessageService &mensagens = d.mensagens;
    RecordingProcessService &processos = d.processos;
    DatashowDaLetra &datashow = *d.datashow;
    const QString letra = pasta.filePath("Castelo Forte_Letra.txt");
    QFile arquivo(letra);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(versos(7).join('\n').toUtf8());
    arquivo.close();
    const TLetra no(NodeKind::ntLetra, "Castelo Forte_Letra.txt", letra, "L", QString(), 1, 0, 0, false);
    // Lyrics text can be exported; the .ppt entry at the end, already a presentation, can't.
    QVERIFY(DatashowDaLetra::Habilitada(&no));
    // Cancelling the save dialog makes nothing.
    mensagens.answerFile(QString());
    datashow.actLetraExportaParaPPTExecute(no);
    QVERIFY(processos.calls.isEmpty());
    // A name typed without its extension gets it; the file is opened when written.
    mensagens.answerFile(pasta.filePath("Santo"));
    datashow.actLetraExportaParaPPTExecute(no);
    // Only the save dialog's caption each time: no message.
    QCOMPARE(mensagens.texts(), QStringList(2, QStringLiteral("Cria Arquivo para Datashow")));
    QCOMPARE(processos.calls.size(), 1);
    // The process service only records the request, so nothing is really launched. The path it was
    // given already has the added extension and matches the file on disk.
    QCOMPARE(processos.calls[0].what, QStringLiteral("open"));
    QCOMPARE(processos.calls[0].program, pasta.filePath("Santo.pptx"));
    QVERIFY(QFileInfo(pasta.filePath("Santo.pptx")).size() > 0);
    const TLetra ppt(NodeKind::ntLetra, "KTVLetra100.ppt", "/x/KTVLetra100.ppt", "L", QString(), 1, 0, 0, true);
    QVERIFY(!DatashowDaLetra::Habilitada(&ppt));
}

// "Visualiza" shows the partner hymnal's presentation, taken out of its
// archive, in the program's viewer: converted for real, a page a slide.
void TestTPowerPointViewer::visualizaApresentacaoDoHinario()
{
    // Checked first, because the whole test depends on a real conversion at its start.
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("soffice is not installed");
    Datashow d;
    const QString feita = d.pasta.filePath("feita.pptx");
    // The presentation is made with the program's own writer, so its slide count is known: 11
    // lines at kLinhasPorSlide give three.
    TPowerPointViewer slides;
    QVERIFY(slides.GravaApresentacao({"Tahoma", 36, 0}, TPowerPointViewer::Alinhamento::Centro, feita, versos(11),
                                     DatashowDaLetra::kLinhasPorSlide));
    QFile feitaArq(feita);
    QVERIFY(feitaArq.open(QIODevice::ReadOnly));
    ArquivoZip zip;
    // Presentations of the hymnal are looked for in LETPPT.zip in the import folder, under the
    // bare file name. The folder in the node's path plays no part in the entry name.
    QVERIFY(zip.Abre(d.pasta.filePath("Arquivos/Importacao/LETPPT.zip")));
    QVERIFY(zip.AdicionaDados(feitaArq.readAll(), "KTVLetra100.pptx", false));
    QVERIFY(zip.Fecha());
    const TLetra ppt(NodeKind::ntLetra, "KTVLetra100.pptx", "/Arquivos/Letras/KTVLetra100.pptx", "L", QString(), 1, 3, 6, true);
    QVERIFY(DatashowDaLetra::HabilitadaVisualiza(&ppt));
    // A QPointer, because the window deletes itself after it is closed; the pointer then turns
    // null, which the test relies on below.
    QPointer<TfrmPPT> janela = d.datashow->actLetraAbrePPTExecute(ppt);
    QVERIFY(janela);
    // The spy is attached after the window has been returned, so the wait works only because
    // Carregou comes later, from the event loop.
    QSignalSpy carregou(janela.data(), &TfrmPPT::Carregou);
    QVERIFY(carregou.wait(180000));
    QCOMPARE(carregou.takeFirst().at(0).toBool(), true);
    QVERIFY(d.mensagens.texts().isEmpty());
    QVERIFY(d.processos.calls.isEmpty());
    // The extracted copy gets a fixed name in the temporary folder, ending in .ppt even though the
    // entry was a .pptx.
    QCOMPARE(janela->ArquivoPPT(), d.pasta.filePath("tmp/~QVX9367.ppt"));
    QVERIFY(!janela->isModal());
    // Eleven lines, five a slide: three slides, walked forwards and back.
    QCOMPARE(janela->Slides(), 3);
    // The label counts from 1 while Slide() counts from 0, so slide index 2 reads "Slide 3 de 3".
    QCOMPARE(janela->pnlSlide()->text(), QStringLiteral("Slide 1 de 3"));
    QVERIFY(!janela->Acao("actAnterior")->isEnabled());
    // The action and the right arrow key each move one slide on: index 0 to 1, then 1 to 2.
    janela->Acao("actProximo")->trigger();
    QTest::keyClick(janela.data(), Qt::Key_Right);
    QCOMPARE(janela->Slide(), 2);
    QVERIFY(!janela->Acao("actProximo")->isEnabled());
    // Called directly, past the disabled action: on the last slide it must stay where it is.
    janela->Proximo();
    QCOMPARE(janela->pnlSlide()->text(), QStringLiteral("Slide 3 de 3"));
    janela->Acao("actAnterior")->trigger();
    QCOMPARE(janela->Slide(), 1);
    janela->Acao("actTelaCheia")->trigger();
    QVERIFY(janela->windowState() & Qt::WindowFullScreen);
    // In full screen, Escape only returns to the normal window; it must not close it.
    QTest::keyClick(janela.data(), Qt::Key_Escape);
    QVERIFY(!(janela->windowState() & Qt::WindowFullScreen));
    QVERIFY(janela->isVisible());
    janela->close();
    // The deletion happens through the event loop after close(), so it has to be polled for.
    QTRY_VERIFY(janela.isNull());

    // A presentation missing from the archive is told and no window opens.
    const TLetra falta(NodeKind::ntLetra, "KTVLetra101.ppt", "/Arquivos/Letras/KTVLetra101.ppt", "L", QString(), 1, 3, 6, true);
    QVERIFY(!d.datashow->actLetraAbrePPTExecute(falta));
    QCOMPARE(d.mensagens.texts(), QStringList{"Não foi possível extrair o arquivo \"/Arquivos/Letras/KTVLetra101.ppt\"!"});
    // A conversion that fails is told, and its window closes.
    d.mensagens.clear();
    // A script that exits with 1 plays a converter that runs but fails. It must be closed and made
    // executable before it is started.
    QFile falha(d.pasta.filePath("falha"));
    QVERIFY(falha.open(QIODevice::WriteOnly));
    falha.write("#!/bin/sh\nexit 1\n");
    falha.close();
    falha.setPermissions(falha.permissions() | QFile::ExeOwner);
    janela = new TfrmPPT(d.mensagens);
    // The replacement program and the spy are both in place before the file is handed over, so the
    // conversion can neither use the real soffice nor report unseen.
    janela->Conversor().SetPrograma(falha.fileName());
    QSignalSpy falhou(janela.data(), &TfrmPPT::Carregou);
    janela->SetArquivoPPT(feita, d.pasta.filePath("tmp"));
    janela->show();
    QVERIFY(falhou.wait(10000));
    QCOMPARE(falhou.takeFirst().at(0).toBool(), false);
    QCOMPARE(d.mensagens.texts(), QStringList{"Não foi possível mostrar a apresentação: o LibreOffice não conseguiu ler o arquivo."});
    QTRY_VERIFY(janela.isNull());
    // The user's own presentation is shown from where it is; a missing one is told.
    d.mensagens.clear();
    // Unlike the hymnal's entry, this node ends in false and has a real path: the window gets that
    // path itself, not a temporary copy.
    const TLetra propria(NodeKind::ntLetra, "feita.pptx", feita, "L", QString(), 1, 0, 0, false);
    janela = d.datashow->actLetraAbrePPTExecute(propria);
    QVERIFY(janela);
    QCOMPARE(janela->ArquivoPPT(), feita);
    // Closed without waiting for Carregou, so a window may be closed while its conversion is still
    // pending.
    janela->close();
    const TLetra sumiu(NodeKind::ntLetra, "sumiu.ppt", d.pasta.filePath("sumiu.ppt"), "L", QString(), 1, 0, 0, false);
    QVERIFY(!d.datashow->actLetraAbrePPTExecute(sumiu));
    QCOMPARE(d.mensagens.texts(), QStringList{QStringLiteral("O caminho \"%1\" não existe!").arg(sumiu.Caminho())});
    const TLetra texto(NodeKind::ntLetra, "Castelo.rtf", "/Arquivos/Letras/Castelo.rtf", "L", QString(), 1, 0, 0, false);
    QVERIFY(!DatashowDaLetra::HabilitadaVisualiza(&texto));
}

// Without the converter, or when it hangs, the user is told why.
void TestTPowerPointViewer::conversorAusenteOuLento()
{
    QTemporaryDir pasta;
    ConversorDeApresentacao conversor;
    QSignalSpy falhou(&conversor, &ConversorDeApresentacao::Falhou);
    conversor.SetPrograma(QString());
    // The input a.ppt is never created; the three failures here concern the program, and none of
    // the expected messages depends on the input.
    conversor.Converte(pasta.filePath("a.ppt"), pasta.path());
    // No wait here: with an empty program the signal is emitted during Converte itself, and
    // takeFirst needs it to be in the list already.
    QCOMPARE(falhou.takeFirst().at(0).toString(),
             QStringLiteral("Não foi possível mostrar a apresentação: o LibreOffice (soffice), que converte as "
                            "apresentações, não está instalado."));
    conversor.SetPrograma(pasta.filePath("nao-existe/soffice"));
    conversor.Converte(pasta.filePath("a.ppt"), pasta.path());
    // A path that can't be started is reported later than the call, so this case waits for the
    // signal.
    QVERIFY(falhou.wait(10000));
    QCOMPARE(falhou.takeFirst().at(0).toString(),
             QStringLiteral("Não foi possível mostrar a apresentação: o LibreOffice (soffice) não pôde ser executado."));
    // A converter that never ends is stopped at the time limit.
    QFile lento(pasta.filePath("lento"));
    QVERIFY(lento.open(QIODevice::WriteOnly));
    // The script sleeps for 30 seconds but the test waits at most 10, so the failure has to come
    // from the limit and not from the script's end.
    lento.write("#!/bin/sh\nsleep 30\n");
    lento.close();
    lento.setPermissions(lento.permissions() | QFile::ExeOwner);
    conversor.SetPrograma(lento.fileName());
    conversor.SetLimite(300);
    conversor.Converte(pasta.filePath("a.ppt"), pasta.path());
    QVERIFY(falhou.wait(10000));
    QCOMPARE(falhou.takeFirst().at(0).toString(),
             QStringLiteral("Não foi possível mostrar a apresentação: a conversão demorou demais e foi interrompida."));
    QVERIFY(!conversor.Convertendo());
    // Stopping the process must not report a second failure on top of the timeout.
    QVERIFY(falhou.isEmpty());
}

// The partner hymnal's lyrics stay in their archive: the slides are made
// from the copy taken out of it; lyrics missing from the archive are told
// and make nothing.
void TestTPowerPointViewer::slidesDaLetraDoHinario()
{
    Datashow d;
    ArquivoZip zip;
    // Lyrics come from LETRTF.zip, a different archive from the one used for presentations.
    QVERIFY(zip.Abre(d.pasta.filePath("Arquivos/Importacao/LETRTF.zip")));
    QVERIFY(zip.AdicionaDados(versos(6).join('\n').toUtf8(), "KTVLetra100.txt", false));
    QVERIFY(zip.Fecha());
    const TLetra letra(NodeKind::ntLetra, "KTVLetra100.txt", "/Arquivos/Letras/KTVLetra100.txt", "L", QString(), 1, 7, 7, true);
    d.mensagens.answerFile(d.pasta.filePath("Hino 100"));
    d.datashow->actLetraExportaParaPPTExecute(letra);
    QCOMPARE(d.mensagens.texts(), QStringList{"Cria Arquivo para Datashow"});
    QCOMPARE(d.processos.calls.size(), 1);
    // Six lines: two slides (the entries by their file names).
    const QStringList partes = EdicaoZip::NomesDasEntradas(d.pasta.filePath("Hino 100.pptx")).values();
    // The anchors keep out slide layouts, slide masters and the .rels entries, whose names also
    // begin with "slide".
    QCOMPARE(partes.filter(QRegularExpression("^slide\\d+\\.xml$")).size(), 2);

    const TLetra falta(NodeKind::ntLetra, "KTVLetra101.txt", "/Arquivos/Letras/KTVLetra101.txt", "L", QString(), 1, 7, 7, true);
    d.mensagens.clear();
    // No file answer is scripted: extraction fails before the save dialog, so the error is the
    // only text recorded and no caption appears.
    d.datashow->actLetraExportaParaPPTExecute(falta);
    QCOMPARE(d.mensagens.texts(), QStringList{"Não foi possível extrair o arquivo \"/Arquivos/Letras/KTVLetra101.txt\"!"});
    // Still the one call from the first export, so nothing was opened for the failed one.
    QCOMPARE(d.processos.calls.size(), 1);
}

// Creates the application object the windows need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestTPowerPointViewer)
#include "tst_TPowerPointViewer.moc"
