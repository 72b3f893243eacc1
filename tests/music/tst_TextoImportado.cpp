#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/services/ScriptedMessageService.h"
#include "music/TextoImportado.h"
#include "support/EdicaoKTVDeTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A lyrics or chart file shown in a file frame: the partner hymnal's out of
// its archive as "~QVX9348.rtf", another from the file itself; what was
// shown before never stays when the new file cannot be shown.
class TestTextoImportado : public QObject
{
    Q_OBJECT

private slots:
    void loadsIntoTheFrame_data();
    void loadsIntoTheFrame();
};

namespace {

QByteArray Rtf(const char *texto)
{
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ") + texto + "}";
}

void Escreve(const QString &caminho, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

} // namespace

void TestTextoImportado::loadsIntoTheFrame_data()
{
    QTest::addColumn<QString>("arquivo");   // under the songs folder
    QTest::addColumn<bool>("importado");
    QTest::addColumn<QString>("zip");       // the archive the file is written into; empty: written at its path
    QTest::addColumn<bool>("escrito");      // whether the file is there at all
    QTest::addColumn<QString>("texto");     // what the frame shows
    QTest::addColumn<QString>("lido");      // "copia", "arquivo" or "" for none
    QTest::addColumn<QString>("aviso");     // %1: the path

    const QString naoExtrai = QStringLiteral("Não foi possível extrair o arquivo \"%1\"!");
    const QString naoExiste = QStringLiteral("O arquivo \"%1\" não existe!");
    QTest::newRow("imported lyrics") << "Letras/KTVLetra001.rtf" << true << "LETRTF.zip" << true
                                     << "Santo, santo, santo" << "copia" << "";
    QTest::newRow("imported chart, from the charts' archive") << "Harmonias/CKTV001.rtf" << true << "LCFRTF.zip"
                                                              << true << "D A7 D" << "copia" << "";
    QTest::newRow("imported, missing from its archive") << "Letras/KTVLetra002.rtf" << true << "LETRTF.zip" << false
                                                        << "" << "" << naoExtrai;
    QTest::newRow("imported, in the other archive") << "Letras/KTVLetra001.rtf" << true << "LCFRTF.zip" << true << ""
                                                    << "" << naoExtrai;
    QTest::newRow("imported presentation: nothing taken out") << "Letras/KTVLetra001.ppt" << true << "LETPPT.zip"
                                                              << true << "" << "" << "";
    QTest::newRow("own lyrics") << "Letras/Santo_Letra.rtf" << false << "" << true << "Santo, santo, santo"
                                << "arquivo" << "";
    QTest::newRow("own plain text") << "Letras/Santo_Letra.txt" << false << "" << true << "Santo, santo, santo"
                                    << "arquivo" << "";
    QTest::newRow("own document: not shown, still read for its dates") << "Letras/Santo_Letra.doc" << false << ""
                                                                       << true << "" << "arquivo" << "";
    QTest::newRow("own lyrics gone") << "Letras/Santo_Letra.rtf" << false << "" << false << "" << "" << naoExiste;
}

void TestTextoImportado::loadsIntoTheFrame()
{
    QFETCH(QString, arquivo);
    QFETCH(bool, importado);
    QFETCH(QString, zip);
    QFETCH(bool, escrito);
    QFETCH(QString, texto);
    QFETCH(QString, lido);
    QFETCH(QString, aviso);

    QTemporaryDir dir;
    const QString importacao = dir.filePath(QStringLiteral("Arquivos/Importacao/"));
    const QString temporaria = dir.filePath(QStringLiteral("tmp"));
    QDir().mkpath(importacao);
    QDir().mkpath(temporaria);
    const QString caminho = dir.filePath(QStringLiteral("Arquivos/") + arquivo);
    const QByteArray conteudo = arquivo.endsWith(QLatin1String(".txt"))   ? QByteArray("Santo, santo, santo\n")
                                : arquivo.contains(QLatin1String("CKTV")) ? Rtf("D A7 D")
                                                                          : Rtf("Santo, santo, santo");
    if (!zip.isEmpty()) {
        // The archive always exists; the entry only when the file is written.
        QMap<QString, QByteArray> entradas{{QStringLiteral("KTVOutro999.rtf"), Rtf("outro")}};
        if (escrito)
            entradas.insert(QFileInfo(arquivo).fileName(), conteudo);
        EdicaoKTVDeTeste::EscreveZip(importacao + zip, entradas);
    } else if (escrito) {
        Escreve(caminho, conteudo);
    }

    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, QStringLiteral("Quorvelle"));
    frame.MostraTexto(Rtf("o texto mostrado antes"));
    const TextoImportado carregador(mensagens, [&importacao] { return importacao; }, temporaria);
    const QString lidoDe = carregador.CarregaArquivoParaEditorRTF(caminho, frame, importado);

    QCOMPARE(frame.rchedtDesc()->toPlainText().trimmed(), texto);
    QCOMPARE(frame.Caminho(), caminho);
    const QString copia = QDir(temporaria).filePath(TextoImportado::NomeDaCopia());
    QCOMPARE(lidoDe, lido == QLatin1String("copia") ? copia : lido == QLatin1String("arquivo") ? caminho : QString());
    QCOMPARE(mensagens.lastText(), aviso.isEmpty() ? QString() : aviso.arg(QDir::toNativeSeparators(caminho)));
    QVERIFY(mensagens.entries().size() <= 1);
    QVERIFY(!frame.Alterado());  // showing a file is no change of it
    // The editor opened from the frame knows whether the text is the partner hymnal's.
    frame.SetExibeEditor([importado](TfrmEditorRTF &editor) {
        QCOMPARE(editor.ArquivoImportado, importado);
        QCOMPARE(editor.Savable, !importado);
    });
    frame.tbRTFZoomInClick();
}

QTEST_MAIN(TestTextoImportado)
#include "tst_TextoImportado.moc"
