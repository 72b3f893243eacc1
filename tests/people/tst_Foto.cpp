/*
 * Checks the photo code on files in a temporary folder: the framing arithmetic, the JPEG
 * conversion, the framing dialog and the photo area. Pictures come from figura, whose pixels
 * encode their own position, so a copied pixel shows which source point it came from; in-memory
 * copies are compared exactly, and parecida serves what has been through a JPEG. contexto hands
 * the test's folder and the two scripted services to each dialog. Answers to a dialog's questions
 * have to be queued in messages before the call that asks them.
 */
#include "core/helpers/U_OV_Foto.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"
#include "people/EnquadramentoDeFoto.h"
#include "people/formTrataFoto.h"
#include "people/framFotoParticipante.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A picture whose every pixel tells where it came from.
QImage figura(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    // Red and green wrap at 256, so in a 200 x 300 picture the pixels (0, 0) and (0, 256) look the
    // same.
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            imagem.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return imagem;
}

bool parecida(QRgb a, QRgb b, int tolerancia = 12)
{
    // Each channel is compared by itself and alpha is left out; with the default of 12, a red of
    // 80 matches anything from 68 to 92.
    return std::abs(qRed(a) - qRed(b)) <= tolerancia && std::abs(qGreen(a) - qGreen(b)) <= tolerancia
           && std::abs(qBlue(a) - qBlue(b)) <= tolerancia;
}

} // namespace

// The photo: its geometry, its files, the framing dialog and the photo area.
class tst_Foto : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void centring_data();
    void centring();
    void largePictureIsFramed();
    void photoArea_data();
    void photoArea();
    void jpegRoundTrip();
    void dialogFramesAndSaves();
    void dialogSmallPictureAndCancelledSave();
    void dialogSavesTheOriginalWhenAsked();
    void dialogRefusesOtherFiles();
    void photoAreaIncludesAndRemoves();

private:
    TfrmTrataFoto::Contexto contexto();

    std::unique_ptr<QTemporaryDir> pasta;
    // Ends in a slash, so that a bare file name can be appended.
    QString folder;
    ScriptedMessageService messages;
    RecordingProcessService processes;
};

// Qt Test calls this before each test function and each row of a data-driven one. Replacing the
// QTemporaryDir deletes the previous directory, so photos and settings saved by one test are
// absent in the next.
void tst_Foto::init()
{
    pasta = std::make_unique<QTemporaryDir>();
    folder = pasta->path() + QLatin1Char('/');
    messages.clear();
    processes = RecordingProcessService();
}

// Program folder and photo folder are the same here, which lets a test look for the settings and
// the photos in one place. The services go in by address, so a Contexto is usable only while this
// object lives.
TfrmTrataFoto::Contexto tst_Foto::contexto()
{
    TfrmTrataFoto::Contexto c;
    c.messages = &messages;
    c.processes = &processes;
    c.programFolder = folder;
    c.pastaFotos = folder;
    return c;
}

void tst_Foto::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("esperado");
    // A tie goes to the even neighbour: 2.5 giving 2 rules out rounding halves up, and 1.5 giving
    // 2 rules out cutting the fraction off.
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("2.4") << 2.4 << 2;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("5") << 5.0 << 5;
}

void tst_Foto::roundsHalvesToEven()
{
    QFETCH(double, valor);
    QFETCH(int, esperado);
    QCOMPARE(EnquadramentoDeFoto::Arredonda(valor), esperado);
}

void tst_Foto::centring_data()
{
    QTest::addColumn<QSize>("regiao");
    QTest::addColumn<QPoint>("canto");
    // The corner is half the space left over: (90 - 80) / 2 = 5 and (120 - 100) / 2 = 10.
    QTest::newRow("small picture 80 x 100") << QSize(80, 100) << QPoint(5, 10);
    QTest::newRow("frame 85 wide: 2.5 rounds to 2") << QSize(85, 120) << QPoint(2, 0);
    // Both margins are ties, (90 - 87) / 2 = (120 - 117) / 2 = 1.5, and go to 2, which leaves 1 on
    // the right and at the bottom.
    QTest::newRow("frame 87 wide: 1.5 rounds to 2") << QSize(87, 117) << QPoint(2, 2);
    QTest::newRow("exactly the standard") << QSize(90, 120) << QPoint(0, 0);
}

// The region is drawn centred in a final image of the standard size; the
// margins keep the background.
void tst_Foto::centring()
{
    QFETCH(QSize, regiao);
    QFETCH(QPoint, canto);
    const QSize padrao(90, 120);
    QCOMPARE(EnquadramentoDeFoto::Centro(padrao, regiao), canto);
    const QImage original = figura(regiao.width(), regiao.height());
    const QImage final = EnquadramentoDeFoto::Copia(original, original.rect(), padrao);
    QCOMPARE(final.size(), padrao);
    QCOMPARE(final.pixel(canto), original.pixel(0, 0));
    // The far corner shows that the region is not scaled: for 80 x 100 at (5, 10), source pixel
    // (79, 99) has to land on (84, 109).
    QCOMPARE(final.pixel(canto + QPoint(regiao.width() - 1, regiao.height() - 1)),
             original.pixel(regiao.width() - 1, regiao.height() - 1));
    // Without a left margin there is no pixel at x - 1 to read.
    if (canto.x() > 0)
        QCOMPARE(final.pixel(canto.x() - 1, canto.y()), qRgb(255, 255, 255));
}

void tst_Foto::largePictureIsFramed()
{
    const QSize padrao(90, 120);
    const QImage original = figura(200, 300);
    QVERIFY(!EnquadramentoDeFoto::Cabe(padrao, original.size()));
    QCOMPARE(EnquadramentoDeFoto::Quadro(padrao, original.size()), padrao);
    // Each side of the frame is the smaller of the standard and the picture: min(90, 60) by
    // min(120, 300).
    QCOMPARE(EnquadramentoDeFoto::Quadro(padrao, QSize(60, 300)), QSize(60, 120));
    const QImage final = EnquadramentoDeFoto::Copia(original, QRect(QPoint(50, 60), padrao), padrao);
    QCOMPARE(final.pixel(0, 0), original.pixel(50, 60));
    QCOMPARE(final.pixel(89, 119), original.pixel(139, 179));
    // A frame that runs past the picture keeps only what it covers, centred.
    const QImage borda = EnquadramentoDeFoto::Copia(original, QRect(QPoint(150, 0), padrao), padrao);
    // From x = 150 only 50 of the 200 columns remain, so they start at (90 - 50) / 2 = 20.
    QCOMPARE(borda.pixel(20, 0), original.pixel(150, 0));
}

void tst_Foto::photoArea_data()
{
    QTest::addColumn<QSize>("figura");
    QTest::addColumn<QSize>("bevel");
    QTest::addColumn<int>("larguraImagem");
    QTest::newRow("narrow 80 x 100") << QSize(80, 100) << QSize(84, 105) << 80;
    // The image is reduced to 106 wide, hence 300 * 106 / 200 = 159 high; the bevel adds four to
    // each side.
    QTest::newRow("wide 200 x 300") << QSize(200, 300) << QSize(110, 163) << 106;
    QTest::newRow("106 wide is narrow") << QSize(106, 106) << QSize(110, 110) << 106;
    QTest::newRow("no picture") << QSize() << QSize(110, 141) << 106;
    QTest::newRow("a needle stays bounded") << QSize(1, 1000) << QSize(5, 300) << 1;
    // Here the height limit decides the width: 300 * 107 / 10000 leaves 3 pixels, while the 106
    // limit alone would allow a height of about 9900.
    QTest::newRow("a tower stays bounded") << QSize(107, 10000) << QSize(7, 300) << 3;
}

void tst_Foto::photoArea()
{
    QFETCH(QSize, figura);
    QFETCH(QSize, bevel);
    QFETCH(int, larguraImagem);
    const EnquadramentoDeFoto::Area area = EnquadramentoDeFoto::AreaDaFoto(figura);
    QCOMPARE(area.bevel, bevel);
    QCOMPARE(area.imagem.width(), larguraImagem);
    QVERIFY(area.bevel.height() <= EnquadramentoDeFoto::kAlturaMaxima);
}

void tst_Foto::jpegRoundTrip()
{
    const QImage original = figura(90, 120);
    QVERIFY(!U_OV_Foto::SalvaBmpToJpg(QImage(), folder + "vazia.bmp"));
    QVERIFY(!QFile::exists(folder + "vazia.jpg"));
    // The name passed in ends in .bmp, but the file is written with .jpg.
    QVERIFY(U_OV_Foto::SalvaBmpToJpg(original, folder + "foto.bmp"));
    QVERIFY(QFile::exists(folder + "foto.jpg"));
    QCOMPARE(QImageReader(folder + "foto.jpg").format(), QByteArray("jpeg"));
    // With foto.jpg renamed away, JpgToBmp has to accept the longer extension and still name its
    // result foto.bmp.
    QVERIFY(QFile::rename(folder + "foto.jpg", folder + "foto.jpeg"));
    QCOMPARE(U_OV_Foto::JpgToBmp(folder + "foto.jpeg"), folder + "foto.bmp");
    const QImage bmp(folder + "foto.bmp");
    QCOMPARE(bmp.size(), original.size());
    QVERIFY(parecida(bmp.pixel(40, 60), original.pixel(40, 60)));
    QCOMPARE(U_OV_Foto::JpgToBmp(folder + "nenhuma.jpg"), QString());
    QImage destino;
    U_OV_Foto::ArqJpgToBmp(folder + "nenhuma.jpg", destino);
    QVERIFY(destino.isNull());
    U_OV_Foto::ArqJpgToBmp(folder + "foto.jpeg", destino);
    QCOMPARE(destino.size(), QSize(90, 120));
}

// The dialog opens offscreen on a picture larger than the standard size,
// frames a region and saves it as the person's photo; the standard size
// changed in the dialog is the next dialog's.
void tst_Foto::dialogFramesAndSaves()
{
    QVERIFY(figura(200, 300).save(folder + "Ana.bmp"));
    {
        // The inner block destroys this dialog before the settings are read, so the later checks
        // see only what outlived it.
        TfrmTrataFoto dialogo(contexto());
        QCOMPARE(dialogo.Padrao(), QSize(90, 120));
        dialogo.SetPadrao(QSize(100, 150));
        messages.answerFile(folder + "Ana.bmp");
        QVERIFY(dialogo.Abre());
        // isHidden is asked because isVisible is false for every child while the dialog is not
        // shown.
        QVERIFY(dialogo.btnCopia()->isHidden());
        QCOMPARE(messages.lastText(), QStringLiteral("Use o mouse para marcar a região que gostaria de copiar e "
                                                     "clique na figura quando a imagem estiver enquadrada."));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        dialogo.CopiaRegiao(QPoint(30, 40));
        QCOMPARE(dialogo.ImagemFinal().size(), QSize(100, 150));
        messages.answerFile(folder + "Ana-final.jpeg");
        QVERIFY(dialogo.Salva());
        QCOMPARE(dialogo.CaminhoFoto(), folder + "Ana-final.jpg");
    }
    const QImage salva(folder + "Ana-final.jpg");
    QCOMPARE(salva.size(), QSize(100, 150));
    // The frame began at (30, 40), so point (50, 70) of the photo is (80, 110) of the picture.
    QVERIFY(parecida(salva.pixel(50, 70), figura(200, 300).pixel(80, 110)));
    const LocalSettings local{ProgramFolder(folder)};
    QCOMPARE(local.Largura(), 100);
    QCOMPARE(local.Altura(), 150);
    TfrmTrataFoto seguinte(contexto());
    QCOMPARE(seguinte.Padrao(), QSize(100, 150));
    // An answer left in the queue would mean that an expected question was not asked.
    QVERIFY(!messages.pendingAnswers());
}

void tst_Foto::dialogSmallPictureAndCancelledSave()
{
    QVERIFY(figura(80, 100).save(folder + "Bia.jpg"));
    TfrmTrataFoto::Contexto c = contexto();
    c.caminhoFoto = folder + "antiga.jpg";
    TfrmTrataFoto dialogo(c);
    messages.answerFile(folder + "Bia.jpg");
    QVERIFY(dialogo.Abre());
    QVERIFY(!dialogo.btnCopia()->isHidden());
    dialogo.Copia();
    QCOMPARE(dialogo.ImagemFinal().size(), QSize(90, 120));
    // An 80 x 100 picture is centred at (5, 10) as in centring_data; the comparison is tolerant
    // because Bia.jpg is already compressed.
    QVERIFY(parecida(dialogo.ImagemFinal().pixel(5, 10), figura(80, 100).pixel(0, 0)));
    // A folder that does not exist: told, and the dialog stays open.
    messages.answerFile(folder + "nenhuma/Bia.jpg");
    QVERIFY(!dialogo.Salva());
    QVERIFY(messages.lastText().startsWith("Não foi possível gravar a foto em"));
    messages.answerFile(QString());  // the save dialog cancelled
    // Cancelling counts as done: Salva returns true, writes nothing and keeps the earlier path,
    // whereas the failed write above returned false.
    QVERIFY(dialogo.Salva());
    QCOMPARE(dialogo.CaminhoFoto(), folder + "antiga.jpg");
    QCOMPARE(QDir(folder).entryList({"*.jpg"}), QStringList{"Bia.jpg"});
}

void tst_Foto::dialogSavesTheOriginalWhenAsked()
{
    QVERIFY(figura(200, 300).save(folder + "Caio.bmp"));
    TfrmTrataFoto dialogo(contexto());
    messages.answerFile(folder + "Caio.bmp");
    QVERIFY(dialogo.Abre());
    // No region was framed, so Salva first asks whether to go on; the file question comes only
    // after a yes.
    messages.answerDialog(MessageService::mrNo);
    QVERIFY(!dialogo.Salva());  // back to the dialog, nothing saved
    QVERIFY(!QFile::exists(folder + "Quorvelle.ini"));
    messages.answerDialog(MessageService::mrYes);
    messages.answerFile(folder + "Caio.jpg");
    QVERIFY(dialogo.Salva());
    QCOMPARE(dialogo.CaminhoFoto(), folder + "Caio.jpg");
    // The original keeps its full size instead of being fitted to 90 x 120.
    QCOMPARE(QImage(folder + "Caio.jpg").size(), QSize(200, 300));
}

void tst_Foto::dialogRefusesOtherFiles()
{
    QVERIFY(figura(20, 20).save(folder + "Davi.png"));
    TfrmTrataFoto dialogo(contexto());
    messages.answerFile(folder + "Davi.png");
    QVERIFY(!dialogo.Abre());
    QCOMPARE(messages.lastText(), QStringLiteral("Imagens diferentes de bitmaps e jpegs não poderão ser carregadas!"));
    QVERIFY(dialogo.ImagemFinal().isNull());
}

void tst_Foto::photoAreaIncludesAndRemoves()
{
    QVERIFY(figura(80, 100).save(folder + "Eva.jpg"));
    // The callbacks given to the area hold references to these two variables, so they are declared
    // before it and outlive it.
    QString caminho;
    bool editando = false;
    TfraFotoParticipante area(messages);
    area.SetProcessos(&processes);
    area.SetRegistro({[&] { return caminho; }, [&](const QString &c) { caminho = c; }, [&] { return editando; }});
    area.SetMostraDialogo([&](const QString &) { return folder + "Eva.jpg"; });
    area.Atualiza();
    QVERIFY(!area.tlbtnFotoInclui()->isEnabled());
    QCOMPARE(area.bvlFoto()->size(), QSize(110, 141));
    editando = true;
    // Changing editando has no effect on the buttons by itself; Atualiza has to be called to read
    // it again.
    area.Atualiza();
    area.tlbtnFotoInclui()->click();
    QCOMPARE(caminho, folder + "Eva.jpg");
    QCOMPARE(area.bvlFoto()->size(), QSize(84, 105));
    QCOMPARE(area.imgFoto()->toolTip(), folder + "Eva.jpg");
    QVERIFY(area.tlbtnFotoExclui()->isEnabled());
    area.Abrir();
    QCOMPARE(processes.calls.size(), 1);
    // The photo's own path is passed as the program to run.
    QCOMPARE(processes.calls.first().program, folder + "Eva.jpg");
    messages.answerDialog(MessageService::mrNo);
    area.tlbtnFotoExclui()->click();
    QCOMPARE(caminho, folder + "Eva.jpg");
    messages.answerDialog(MessageService::mrYes);
    area.tlbtnFotoExclui()->click();
    QCOMPARE(messages.lastText(), QStringLiteral("Confirma a exclusão da foto incluída?"));
    QVERIFY(caminho.isEmpty());
    QCOMPARE(area.bvlFoto()->size(), QSize(110, 141));
    QVERIFY(!area.tlbtnFotoExclui()->isEnabled());
    QVERIFY(QFile::exists(folder + "Eva.jpg"));  // the file itself stays
}

// QTEST_MAIN supplies the main function and the application object that the widgets need; the moc
// file is included because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(tst_Foto)
#include "tst_Foto.moc"
