#include "mainwindow/icons/IconRegistry.h"
#include "music/IconesDeArquivo.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The colour of the picture a fixture theme draws for one icon name.
const QHash<QString, QRgb> kCores = {
    {QStringLiteral("application-vnd.oasis.opendocument.text"), qRgb(200, 30, 30)},
    {QStringLiteral("audio-x-generic"), qRgb(30, 160, 40)},
    {QStringLiteral("application-pdf"), qRgb(30, 40, 200)},
};

QRgb corDe(const QIcon &icone) { return icone.pixmap(16, 16).toImage().pixel(8, 8); }

} // namespace

// A desktop theme of three icons stands for the desktop's: the song files get
// its icons by their types, and the program's own pictures where it has none.
class TestIconesDeArquivo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureByExtension_data();
    void pictureByExtension();
    void ownIndexesTakeTheThemesIcons();

private:
    QTemporaryDir m_temas;
};

void TestIconesDeArquivo::initTestCase()
{
    QDir(m_temas.path()).mkpath(QStringLiteral("Teste/16x16/mimetypes"));
    QFile indice(m_temas.filePath(QStringLiteral("Teste/index.theme")));
    QVERIFY(indice.open(QIODevice::WriteOnly));
    indice.write("[Icon Theme]\nName=Teste\nDirectories=16x16/mimetypes\n\n"
                 "[16x16/mimetypes]\nSize=16\nType=Fixed\n");
    indice.close();
    for (auto it = kCores.cbegin(); it != kCores.cend(); ++it) {
        QImage imagem(16, 16, QImage::Format_ARGB32);
        imagem.fill(it.value());
        QVERIFY(imagem.save(m_temas.filePath(QStringLiteral("Teste/16x16/mimetypes/%1.png").arg(it.key()))));
    }
    QIcon::setThemeSearchPaths({m_temas.path()});
    QIcon::setThemeName(QStringLiteral("Teste"));
}

void TestIconesDeArquivo::pictureByExtension_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<int>("indice");  // -1: a picture added for the type
    QTest::addColumn<QString>("icone"); // the theme's icon it shows
    QTest::newRow("own text") << "/musicas/Santo_Letra.txt" << 40 << "";
    QTest::newRow("own, any case") << "/musicas/Santo.Pdf" << 76 << "application-pdf";
    QTest::newRow("own word document") << "/musicas/Santo.doc" << 37 << "";
    QTest::newRow("the type's own icon") << "/musicas/Santo arranjo.odt" << -1
                                         << "application-vnd.oasis.opendocument.text";
    QTest::newRow("the type's generic icon") << "/gravacoes/Santo ao vivo.flac" << -1 << "audio-x-generic";
    QTest::newRow("a type the theme draws nothing for") << "/partituras/Santo.png" << 37 << "";
    QTest::newRow("unknown type") << "/musicas/Santo.xyz9" << 37 << "";
    QTest::newRow("no extension") << "/musicas/Santo" << 37 << "";
}

void TestIconesDeArquivo::pictureByExtension()
{
    QFETCH(QString, caminho);
    QFETCH(int, indice);
    QFETCH(QString, icone);
    IconRegistry registro;
    IconesDeArquivo icones(registro);
    const int primeiroLivre = registro.Adiciona(QIcon());
    const int dado = icones.Indice(caminho);
    if (indice >= 0)
        QCOMPARE(dado, indice);
    else
        QCOMPARE(dado, primeiroLivre + 1);
    if (!icone.isEmpty())
        QCOMPARE(corDe(registro.Icone(dado)), kCores.value(icone));
    // Another file of the same type takes the same picture: one per extension.
    const QString outro = QFileInfo(caminho).path() + QStringLiteral("/Outro.") + QFileInfo(caminho).suffix().toUpper();
    QCOMPARE(icones.Indice(QFileInfo(caminho).suffix().isEmpty() ? QStringLiteral("/Outro") : outro), dado);
}

void TestIconesDeArquivo::ownIndexesTakeTheThemesIcons()
{
    // A picture a subsystem already gave an index stays.
    IconRegistry registro;
    QImage proprio(16, 16, QImage::Format_ARGB32);
    proprio.fill(qRgb(1, 2, 3));
    registro.Registra(34, QIcon(QPixmap::fromImage(proprio)));
    IconesDeArquivo icones(registro);
    QCOMPARE(corDe(registro.Icone(76)), kCores.value(QStringLiteral("application-pdf")));
    QCOMPARE(corDe(registro.Icone(34)), qRgb(1, 2, 3));
    // The theme has no text icon: the style's picture of a file, as the document picture has.
    QVERIFY(!registro.Icone(40).isNull());
    QCOMPARE(registro.Icone(40).cacheKey(), registro.Icone(IconesDeArquivo::kDocumento).cacheKey());
}

QTEST_MAIN(TestIconesDeArquivo)
#include "tst_IconesDeArquivo.moc"
