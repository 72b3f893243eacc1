/*
 * Checks zip extraction against archives built on the spot in temporary folders. gravaZip writes
 * the entries, Extrai unpacks them under given options, and the counters of the result are
 * compared with what arquivosSob and Le find on disk. The rule for entry names is also tested
 * alone, as a table of names and expected paths. Together the cases cover refused entries, files
 * already present, damaged data and a file that is no archive.
 */
#include "tools/maintenance/ExtracaoSegura.h"

#include "ArquivoDeTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <sys/stat.h>

namespace {

// One entry to write. When link is set, dados holds the path the link points to, which is how a
// Unix symbolic link is stored in a zip.
struct Entrada
{
    QByteArray nome;
    QByteArray dados;
    bool link = false;
};

// An archive written entry by entry with libzip, names exactly as given.
void gravaZip(const QString &caminho, const QList<Entrada> &entradas)
{
    int erro = 0;
    // Truncating makes the archive start empty even if the path already exists.
    zip_t *zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    QVERIFY(zip);
    for (const Entrada &e : entradas) {
        // The final 0 tells libzip not to free the buffer. It reads the bytes only when the
        // archive is closed, so the entries must stay alive until then.
        zip_source_t *fonte = zip_source_buffer(zip, e.dados.constData(), zip_uint64_t(e.dados.size()), 0);
        const zip_int64_t i = zip_file_add(zip, e.nome.constData(), fonte, ZIP_FL_ENC_UTF_8);
        QVERIFY2(i >= 0, e.nome.constData());
        // The Unix mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF,
        // shifted to 0xA1FF0000. Without it the entry would be an ordinary file whose content
        // happens to be a path.
        if (e.link)
            zip_file_set_external_attributes(zip, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // Closing is what writes the archive to disk; until then the entries are only registered.
    QCOMPARE(zip_close(zip), 0);
}

// Every file under a folder, by its path below it.
QStringList arquivosSob(const QString &pasta)
{
    QStringList nomes;
    // Hidden and system entries are included so that a leftover temporary file or a broken link
    // would show up too. Links to folders are not followed.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        nomes << QDir(pasta).relativeFilePath(it.next());
    // The iterator promises no order, so the names are sorted to be comparable with a fixed list.
    nomes.sort();
    return nomes;
}

} // namespace

class tst_ExtracaoSegura : public QObject
{
    Q_OBJECT

private slots:
    // An empty expected path means the name is refused. "Fotos/../../fora.txt" goes down one
    // folder and up two, ending above the target, and the same name with backslashes must be
    // judged alike. Accepted names come out with forward slashes, without "." parts and without a
    // trailing slash.
    void caminhoSeguro_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("pasta e arquivo") << "Fotos/Ana.jpg" << "Fotos/Ana.jpg";
        QTest::newRow("ponto") << "./Letras/./Hino.txt" << "Letras/Hino.txt";
        QTest::newRow("barras invertidas") << "Letras\\Hino.txt" << "Letras/Hino.txt";
        QTest::newRow("pasta") << "Harmonias/" << "Harmonias";
        QTest::newRow("sobe") << "../fora.txt" << "";
        QTest::newRow("sobe no meio") << "Fotos/../../fora.txt" << "";
        QTest::newRow("sobe com barras invertidas") << "Fotos\\..\\..\\fora.txt" << "";
        QTest::newRow("absoluto") << "/etc/passwd" << "";
        QTest::newRow("absoluto do Windows") << "\\Windows\\win.ini" << "";
        QTest::newRow("unidade") << "C:/Quorvelle/Arquivos/x.txt" << "";
        // A drive letter is enough for refusal, even with no slash after it.
        QTest::newRow("unidade sem barra") << "C:x.txt" << "";
        QTest::newRow("vazio") << "" << "";
    }
    void caminhoSeguro()
    {
        QFETCH(QString, nome);
        QFETCH(QString, caminho);
        QCOMPARE(ExtracaoSegura::CaminhoSeguro(nome), caminho);
    }

    // A crafted archive writes nothing outside its target: names that climb,
    // absolute names, a link entry, and an entry under an existing link that
    // leads out are refused; the sound entries are extracted.
    void nadaForaDoDestino()
    {
        QTemporaryDir dir;
        const QString destino = dir.filePath("destino");
        const QString fora = dir.filePath("fora");
        QVERIFY(QDir().mkpath(destino) && QDir().mkpath(fora));
        // The link is already in the target before extraction and leads to the sibling folder. The
        // entry "atalho/pelo-atalho.txt" has a harmless-looking name, so refusing it depends on
        // what is on disk.
        QVERIFY(QFile::link(fora, destino + "/atalho"));
        // The absolute name points into the folder inspected below, so a file written there would
        // be noticed.
        const QString absoluto = fora + "/absoluto.txt";
        const QString zip = dir.filePath("malicioso.zip");
        gravaZip(zip, {{"../fora/sobe.txt", "x"},
                       {absoluto.toUtf8(), "x"},
                       {"Fotos/../../fora/meio.txt", "x"},
                       {"C:/fora/unidade.txt", "x"},
                       {"link", fora.toUtf8(), true},
                       {"atalho/pelo-atalho.txt", "x"},
                       {"Letras/Hino.txt", "Santo, santo, santo"}});
        QStringList recusas;
        ExtracaoSegura::Opcoes opcoes;
        opcoes.sobrescreve = true;
        // Other events pass through the same callback, so the refusals are filtered out by kind.
        opcoes.aviso = [&](ExtracaoSegura::Evento evento, const QString &texto) {
            if (evento == ExtracaoSegura::Evento::Recusado)
                recusas << texto;
        };
        const ExtracaoSegura::Resultado r = ExtracaoSegura::Extrai(zip, destino, opcoes);
        // Refused entries are counted but are not an error of the extraction as a whole.
        QVERIFY(r.ok());
        QCOMPARE(r.extraidos, 1);
        // Of seven entries, six are refused: two that climb, one absolute, one with a drive
        // letter, the link, and the one below the existing link. The hymn is the one extracted.
        QCOMPARE(r.recusados, 6);
        QCOMPARE(recusas.size(), 6);
        QVERIFY(recusas.first().contains("../fora/sobe.txt"));
        QCOMPARE(arquivosSob(fora), QStringList());
        // Also looks beside the two folders, where a climbing name could have landed without
        // touching either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"destino", "fora", "malicioso.zip"}));
        QCOMPARE(ArquivoDeTeste::Le(destino + "/Letras/Hino.txt"), QByteArray("Santo, santo, santo"));
        // exists() follows links, and the folder the entry points to is there, so a link created
        // by the extraction would make this true.
        QVERIFY(!QFileInfo(destino + "/link").exists());
    }

    void arquivosExistentes_data()
    {
        QTest::addColumn<bool>("sobrescreve");
        QTest::newRow("o usuário disse que sim") << true;
        QTest::newRow("outra pasta") << false;
    }
    // An existing file is replaced only when the user said so; no temporary
    // file is left behind either way.
    void arquivosExistentes()
    {
        QFETCH(bool, sobrescreve);
        QTemporaryDir dir;
        const QString destino = dir.filePath("destino");
        QVERIFY(QDir().mkpath(destino + "/Letras"));
        ArquivoDeTeste::Grava(destino + "/Letras/Hino.txt", "versão atual");
        const QString zip = dir.filePath("a.zip");
        // One name collides with the file on disk and the other is new, so both outcomes appear in
        // the same run.
        gravaZip(zip, {{"Letras/Hino.txt", "versão do backup"}, {"Letras/Novo.txt", "novo"}});
        ExtracaoSegura::Opcoes opcoes;
        opcoes.sobrescreve = sobrescreve;
        const ExtracaoSegura::Resultado r = ExtracaoSegura::Extrai(zip, destino, opcoes);
        QVERIFY(r.ok());
        // With overwriting, both entries are extracted and none kept. Without it, the new one is
        // extracted and the existing one counted as kept, 1 and 1, and the result is still ok.
        QCOMPARE(r.extraidos, sobrescreve ? 2 : 1);
        QCOMPARE(r.mantidos, sobrescreve ? 0 : 1);
        QCOMPARE(ArquivoDeTeste::Le(destino + "/Letras/Hino.txt"),
                 QByteArray(sobrescreve ? "versão do backup" : "versão atual"));
        QCOMPARE(arquivosSob(destino), QStringList({"Letras/Hino.txt", "Letras/Novo.txt"}));
    }

    // A damaged archive ends with an error, and the file that was being
    // written is not left half-written in its place.
    void arquivoDanificado()
    {
        QTemporaryDir dir;
        const QString destino = dir.filePath("destino");
        QVERIFY(QDir().mkpath(destino + "/Letras"));
        ArquivoDeTeste::Grava(destino + "/Letras/Grande.txt", "atual");
        const QString zip = dir.filePath("a.zip");
        QByteArray grande;
        // The varied numbers, up to 19999 x 7919 = 158372081, keep the entry large even when
        // compressed. Bytes 200 to 399 then fall inside its data, past the header and well before
        // the directory at the end of the archive.
        for (int i = 0; i < 20000; ++i)
            grande += QByteArray::number(i * 7919) + ' ';
        gravaZip(zip, {{"Letras/Grande.txt", grande}});
        QByteArray bytes = ArquivoDeTeste::Le(zip);
        // XOR with a non-zero value changes each of the 200 bytes, whatever it held.
        for (int i = 200; i < 400; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        ArquivoDeTeste::Grava(zip, bytes);
        const ExtracaoSegura::Resultado r = ExtracaoSegura::Extrai(zip, destino, {true, {}, {}});
        QVERIFY(!r.ok());
        QVERIFY(!r.erro.isEmpty());
        // The earlier content must survive the failure, so new data cannot be written straight
        // over the existing file.
        QCOMPARE(ArquivoDeTeste::Le(destino + "/Letras/Grande.txt"), QByteArray("atual"));
        QCOMPARE(arquivosSob(destino), QStringList({"Letras/Grande.txt"}));
    }

    // Plain text under a zip name fails at opening, and the result reports it through its error
    // text.
    void arquivoQueNaoEZip()
    {
        QTemporaryDir dir;
        ArquivoDeTeste::Grava(dir.filePath("a.zip"), "isto não é um zip");
        const ExtracaoSegura::Resultado r = ExtracaoSegura::Extrai(dir.filePath("a.zip"), dir.path(), {});
        QVERIFY(!r.ok());
        QVERIFY(r.erro.contains("Não foi possível abrir"));
    }
};

QTEST_MAIN(tst_ExtracaoSegura)
#include "tst_ExtracaoSegura.moc"
