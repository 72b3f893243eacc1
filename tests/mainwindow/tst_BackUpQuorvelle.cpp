/*
 * Runs real backups in a temporary folder and judges them from outside: the copied database is
 * opened again, the archive is read by the unzip tool, and log and messages are compared word for
 * word. Each test body makes its own BackUpFixture, queues the answers to the dialogs first and
 * then calls BackUpBD, BackUpArquivos or BackUpAmbos. The tests that inspect an archive need unzip
 * on the search path.
 */
#include "support/BackUpFixture.h"

#include "core/db/JetTransaction.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"
#include "mainwindow/backup/ArquivosDoBackUp.h"

#include <QProcess>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// Runs a stock tool and gives its output; an empty text with the exit code
// in code when it failed.
QString executa(const QString &program, const QStringList &arguments, int *code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks for at most 60000 ms; the output is read in one go afterwards.
    process.waitForFinished(60000);
    if (code)
        *code = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Opens a connection of its own, read-only, so the count comes from the file on disk and leaves
// the copy unchanged.
int contaPessoas(const QString &path)
{
    JetConnection copy;
    copy.Open(path, JetConnection::Mode::ReadOnly);
    return copy.Scalar(QStringLiteral("SELECT Count(*) FROM Participantes")).toInt();
}

// Inserts the codes first to first + count - 1 in a single transaction, so another connection sees
// the whole batch or none of it. The check for half batches in the concurrent copy rests on this.
// The 400-character memo is there to make the file grow.
void adicionaPessoas(JetConnection &db, int first, int count)
{
    JetTransaction transaction(db);
    for (int i = first; i < first + count; ++i)
        db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, Tel, Obs) VALUES (:c, :n, :t, :o)"),
                   {{"c", i}, {"n", QStringLiteral("Pessoa %1").arg(i)}, {"t", "1"}, {"o", QString(400, QLatin1Char('x'))}});
    transaction.Commit();
}

} // namespace

// QTest runs the private slots in the order declared and calls localDeBackUpQueFalha once for each
// row that the slot with the _data suffix adds.
class tst_BackUpQuorvelle : public QObject
{
    Q_OBJECT

private slots:
    void copiaDoBancoEnquantoOutraEstacaoGrava();
    void arquivoTestadoPeloUnzip();
    void linhasDoLogDeUmaExecucao();
    void localDeBackUpQueFalha_data();
    void localDeBackUpQueFalha();
    void dataNaoGravadaMantemACopia();
    void duasExecucoesUsamAMesmaPasta();
    void falhaDoBancoAindaFazOsArquivos();
    void pastaDeHarmoniasSemArquivos();
    void nomesQueSairiamDaPasta();
};

// Another station keeps inserting people in batches of ten while the copy is
// made: the copy is whole, holds every batch written before it began and no
// half of any batch.
void tst_BackUpQuorvelle::copiaDoBancoEnquantoOutraEstacaoGrava()
{
    BackUpFixture f;
    adicionaPessoas(f.db, 1, 5000); // several megabytes: the copy takes many steps
    std::atomic<bool> stop{false};
    // Raised only after a batch is committed, so a value read by the main thread is a count of
    // people already in the database.
    std::atomic<int> written{5000};
    std::thread station([&] {
        // The second station has its own connection, opened in its own thread, as a separate
        // program would.
        JetConnection other;
        other.Open(f.db.path());
        while (!stop) {
            // Only this thread changes written, so the next free code is written + 1: the first
            // batch takes 5001 to 5010.
            adicionaPessoas(other, written + 1, 10);
            written += 10;
        }
    });
    // Waits for ten committed batches, so that the station is surely at work when the copy starts.
    while (written < 5100)
        std::this_thread::yield();
    const int before = written;
    const bool ok = f.backUp->BackUpBD();
    // Stop and join come before the first check: a failed QVERIFY returns from the function at
    // once, and destroying a thread that is still joinable ends the program.
    stop = true;
    station.join();
    QVERIFY2(ok, qPrintable(f.backUp->Log().join('\n')));

    const QString copy = f.pastaDoBackUp() + QStringLiteral("/QuorvelleBkp.mdb");
    const int copied = contaPessoas(copy);
    JetConnection check;
    check.Open(copy);
    QCOMPARE(check.QuerySqlite(QStringLiteral("PRAGMA integrity_check")).value(0, 0).toString(), QStringLiteral("ok"));
    // The copy may hold batches committed while it ran, so only bounds are known: at least what
    // was there before, at most what was there after the join. A copy of 5120 passes the last
    // check, while 5123 would mean that three rows of a batch slipped in.
    QVERIFY(copied >= before);
    QVERIFY(copied <= int(written));
    QCOMPARE(copied % 10, 0);
}

void tst_BackUpQuorvelle::arquivoTestadoPeloUnzip()
{
    BackUpFixture f;
    f.escreve("Arquivos/Harmonias/Hino 1.txt", QByteArray(5000, 'a'));
    f.escreve("Arquivos/Fotos/Família/Ana.png", QByteArray(3000, 'p'));
    // From Importacao only LCFRTF.zip is expected in the archive; its neighbour outro.txt and the
    // whole folder Outros are expected to stay out.
    f.escreve("Arquivos/Importacao/LCFRTF.zip", "PK");
    f.escreve("Arquivos/Importacao/outro.txt", "fora");
    f.escreve("Arquivos/Outros/nada.txt", "fora");
    // A name with a leading dot is hidden in Unix listings, yet it must be archived.
    f.escreve("Arquivos/SQL/.oculto", "sql");
    QDir().mkpath(f.pasta() + QStringLiteral("Arquivos/Letras"));
    // A symbolic link to a file outside the folder; the expected entries below hold nothing for
    // it.
    QFile::link(QStringLiteral("/etc/hostname"), f.pasta() + QStringLiteral("Arquivos/Letras/link.txt"));
    const QString zip = f.pastaDoBackUp() + QStringLiteral("/Arquivos.zip");
    // Answers the save dialog, so it must be queued before BackUpArquivos asks for the file name.
    f.messages.answerFile(zip);

    QVERIFY(f.backUp->BackUpArquivos());
    QCOMPARE(f.messages.entries().first().kind, ScriptedMessageService::Kind::SaveFile);
    QCOMPARE(f.messages.entries().first().text, QStringLiteral("Salvar o backup dos arquivos em"));
    // Starts at -1 so that the 0 compared below has to come from the process.
    int code = -1;
    // The -t option makes unzip read every entry and verify its checksum; -q keeps it quiet.
    executa(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}, &code);
    QCOMPARE(code, 0);
    // This mode prints bare entry names, one per line, so the comparison covers their order as
    // well as the selection.
    const QStringList entries = executa(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(entries, QStringList({"Fotos/Família/Ana.png", "Harmonias/Hino 1.txt", "Importacao/LCFRTF.zip", "SQL/.oculto"}));
    const QString verbose = executa(QStringLiteral("unzip"), {QStringLiteral("-Zl"), zip});
    // Splits an entry's line on blanks: permissions, version, system, size, type, compressed size,
    // then the method at index 6. An entry that is not found gives an empty text, and the
    // comparison fails.
    const auto method = [&](const QString &entry) {
        for (const QString &line : verbose.split('\n'))
            if (line.endsWith(entry))
                return line.split(' ', Qt::SkipEmptyParts).value(6); // the method column
        return QString();
    };
    // The picture is stored as it is, while the text is deflated.
    QCOMPARE(method("Fotos/Família/Ana.png"), QStringLiteral("stor"));
    QCOMPARE(method("Harmonias/Hino 1.txt"), QStringLiteral("defX"));
    QCOMPARE(f.backUp->ArquivosIncluidos(), 4);

    // Unpacks everything as well, to show that the contents come back byte for byte and not just
    // that the checksums agree.
    QTemporaryDir out;
    executa(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), out.path()}, &code);
    QCOMPARE(code, 0);
    QFile extracted(out.path() + QStringLiteral("/Harmonias/Hino 1.txt"));
    QVERIFY(extracted.open(QIODevice::ReadOnly));
    QCOMPARE(extracted.readAll(), QByteArray(5000, 'a'));
}

void tst_BackUpQuorvelle::linhasDoLogDeUmaExecucao()
{
    BackUpFixture f;
    f.escreve("Arquivos/Harmonias/Hino 1.txt", "C G Am F");
    const QString b = f.settings.LocalBackUp();
    const QString s = f.pastaDoBackUp();
    const QString zip = s + QStringLiteral("/Arquivos.zip");
    f.messages.answerFile(zip);

    f.backUp->BackUpAmbos();

    const QString root = f.pasta() + QStringLiteral("Arquivos/");
    // The first line carries the server's time, 10:01:02, although the folder in s is named after
    // the other clock, 10-00. The blank lines and the rule of 147 dashes part the database section
    // from the archive section.
    const QStringList expected = {
        QStringLiteral("Testando unidade de backup \"%1\" em 15/01/2026 10:01:02...").arg(b),
        QStringLiteral("Arquivo \"%1/TesteBackup.txt\" gravado.").arg(b),
        QStringLiteral("Backup arquivo QuorvelleRemoto.ini realizado com sucesso!"),
        QStringLiteral("Backup arquivo Quorvelle.ini realizado com sucesso!"),
        QStringLiteral("Banco de dados copiado."),
        QStringLiteral("Arquivo \"%1\"  copiado para \"%2/QuorvelleBkp.mdb\".").arg(f.db.path(), s),
        QStringLiteral("Data/hora do backup gravada."),
        QStringLiteral("Processo de backup concluído com sucesso!"),
        QString(),
        QString(147, '-'),
        QString(),
        QStringLiteral("Início do processo de backup dos arquivos contidos na pasta \"%1\".").arg(root),
        QStringLiteral("  adicionando: Harmonias/Hino 1.txt"),
        QStringLiteral("1 arquivo(s) incluído(s) em \"%1\".").arg(zip),
        QStringLiteral("Fim do processo de backup dos arquivos."),
    };
    QCOMPARE(f.backUp->Log(), expected);
    // The prompt of the save dialog is recorded among the messages, so it appears here between the
    // two phases.
    QCOMPARE(f.messages.texts(),
             QStringList({"Processo de backup do banco de dados concluído com sucesso!",
                          "Agora será iniciado o backup dos arquivos.", "Salvar o backup dos arquivos em",
                          QStringLiteral("Pasta \"%1\" compactada com sucesso.").arg(root),
                          QStringLiteral("O log de backup foi gravado em \"%1BackUpQuorvelle.log\".").arg(f.pasta())}));

    QFile log(f.pasta() + QStringLiteral("BackUpQuorvelle.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log file is the in-memory log joined by line feeds, with one more at the end.
    QCOMPARE(QString::fromUtf8(log.readAll()), expected.join('\n') + '\n');
    QFile test(b + QStringLiteral("/TesteBackup.txt"));
    QVERIFY(test.open(QIODevice::ReadOnly));
    // The test file holds just the first log line and is still there after the backup.
    QCOMPARE(QString::fromUtf8(test.readAll()), expected.first() + '\n');
    for (const char *name : {"Quorvelle.ini", "QuorvelleRemoto.ini"})
        QVERIFY(QFile::exists(s + QLatin1Char('/') + QLatin1String(name)));

    // Reads the shared file through a fresh object, so the date is known to have reached the disk;
    // both places must hold the server's time.
    SharedSettings shared(f.pasta() + QStringLiteral("QuorvelleRemoto.ini"), ProgramFolder(f.pasta()));
    QCOMPARE(shared.UltimoBackUp(), f.servidor);
    QCOMPARE(f.settings.UltimoBackUp(), f.servidor);
    QVERIFY(f.status.contains(QStringLiteral("Compactando arquivos...")));
    // The last status is an empty text, which clears the progress message.
    QCOMPARE(f.status.last(), QString());
}

// Nothing is copied and no date recorded when the location cannot be
// written; the user is told why and never that the backup succeeded.
void tst_BackUpQuorvelle::localDeBackUpQueFalha_data()
{
    // A "%1" in the expected texts stands for the full backup location, known only once the
    // fixture's folder exists. An answer of mrNone means that no dialog is expected.
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("lastMessage");

    // arquivo.txt is a plain file, so no folder can be created beneath it.
    QTest::newRow("sem mídia, o usuário desiste")
        << "arquivo.txt/BackUp" << int(MessageService::mrNo)
        << "Backup do banco de dados interrompido pelo usuário."
        << "Insira a mídia no driver e clique em \"Sim\"(ou \"Yes\") para continuar. Caso deseje cancelar clique "
           "em \"Não\"(ou \"No\").";
    // After the yes the location is tried again; it still fails, and this time the backup ends
    // with an error instead of another question.
    QTest::newRow("sem mídia depois do sim")
        << "arquivo.txt/BackUp" << int(MessageService::mrYes)
        << "Não foi possível gravar o arquivo \"%1/TesteBackup.txt\"!"
        << "Erro ao tentar gravar o arquivo \"%1/TesteBackup.txt\"! O local escolhido para backup pode estar "
           "protegido contra gravação, sem CD/disquete no drive ou inacessível devido a algum critério de segurança.";
    // The location itself can be written here; the failure comes from the old test file, which
    // cannot be removed.
    QTest::newRow("arquivo de teste que não se exclui")
        << "Protegido" << int(MessageService::mrNone)
        << "Impossível excluir o arquivo \"%1/TesteBackup.txt\"!"
        << "Erro ao tentar excluir o arquivo existente \"%1/TesteBackup.txt\"! O local escolhido para backup pode "
           "estar protegido contra gravação, sem CD/disquete no drive ou inacessível devido a algum critério de "
           "segurança.";
}

void tst_BackUpQuorvelle::localDeBackUpQueFalha()
{
    QFETCH(QString, local);
    QFETCH(int, answer);
    QFETCH(QString, lastLine);
    QFETCH(QString, lastMessage);
    BackUpFixture f;
    f.escreve("arquivo.txt", "não é uma pasta");
    // A test file that cannot be deleted: a folder of that name with a file in it.
    f.escreve("Protegido/TesteBackup.txt/dentro", "x");
    const QString b = f.pasta() + local;
    // Replaces the working location that the fixture set.
    f.settings.SetLocalBackUp(b);
    if (answer != MessageService::mrNone)
        f.messages.answerDialog(answer);

    QVERIFY(!f.backUp->BackUpBD());
    // Fills in the path only where there is a place for it, because QString::arg warns when the
    // text has no marker.
    const auto withPath = [&](const QString &text) { return text.contains("%1") ? text.arg(b) : text; };
    QCOMPARE(f.backUp->Log().last(), withPath(lastLine));
    QCOMPARE(f.messages.lastText(), withPath(lastMessage));
    QVERIFY(!QFile::exists(b + QStringLiteral("/2026-01-15 10-00/QuorvelleBkp.mdb")));
    QVERIFY(!QFile::exists(b + QStringLiteral("/2026-01-15 10-00/Quorvelle.ini")));
    // This is the date the settings give while no backup has been recorded.
    QCOMPARE(f.settings.UltimoBackUp(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    QVERIFY(!f.messages.texts().join('\n').contains(QStringLiteral("sucesso")));
    // The program goes on using this connection, so a failed backup must leave it open.
    QVERIFY(f.db.IsOpen());
}

// A good copy whose date cannot be written is kept; the user hears of the
// failure, not of success.
void tst_BackUpQuorvelle::dataNaoGravadaMantemACopia()
{
    BackUpFixture f;
    // The shared file is gone once it was copied (a folder took its name).
    const QString shared = f.pasta() + QStringLiteral("QuorvelleRemoto.ini");
    // The context is handed over at construction, so a different status callback needs a new
    // BackUpQuorvelle. The callback refers to locals of this test and may run only while they
    // exist.
    f.backUp = std::make_unique<BackUpQuorvelle>([&] {
        BackUpQuorvelle::Contexto c(*f.sessao, f.settings);
        c.services.messages = &f.messages;
        c.services.clock = &f.clock;
        c.localIniPath = f.pasta() + QStringLiteral("Quorvelle.ini");
        c.sharedIniPath = shared;
        c.status = [&](const QString &text) {
            // The status text serves as a hook for the moment between the finished copy and the
            // writing of the date. If the wording changes, the file is never replaced, the backup
            // succeeds and the first check below fails.
            if (text == QStringLiteral("Salvando a data/hora do último backup...")) {
                QFile::remove(shared);
                // A folder under the file's name, with another inside it, keeps the settings file
                // from simply being created again.
                QDir().mkpath(shared + QStringLiteral("/pasta"));
            }
        };
        return c;
    }());

    QVERIFY(!f.backUp->BackUpBD());
    QVERIFY(QFile::exists(f.pastaDoBackUp() + QStringLiteral("/QuorvelleBkp.mdb")));
    QCOMPARE(f.messages.lastText(), QStringLiteral("Arquivo de inicialização não encontrado!"));
    QVERIFY(!f.messages.texts().join('\n').contains(QStringLiteral("sucesso")));
    // Only the beginning is compared, as the reason for the failure follows it.
    QVERIFY(f.backUp->Log().last().startsWith(QStringLiteral("A data/hora do backup não foi gravada: ")));
    QCOMPARE(f.settings.UltimoBackUp(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

void tst_BackUpQuorvelle::duasExecucoesUsamAMesmaPasta()
{
    BackUpFixture f;
    QVERIFY(f.backUp->BackUpBD());
    // The first copy holds nobody; finding three people at the end shows that the second run
    // replaced it.
    adicionaPessoas(f.db, 1, 3);
    // Ninety minutes later a newly computed name would be "2026-01-15 11-30"; the same object must
    // keep the folder of its first run.
    f.clock.set(QDateTime(QDate(2026, 1, 15), QTime(11, 30)));
    QVERIFY(f.backUp->BackUpBD());
    QCOMPARE(f.backUp->PastaDoBackUp(), f.pastaDoBackUp());
    QCOMPARE(QDir(f.settings.LocalBackUp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"2026-01-15 10-00"});
    QCOMPARE(contaPessoas(f.pastaDoBackUp() + QStringLiteral("/QuorvelleBkp.mdb")), 3);
}

void tst_BackUpQuorvelle::falhaDoBancoAindaFazOsArquivos()
{
    BackUpFixture f;
    f.escreve("Arquivos/Letras/Hino.txt", "letra");
    f.settings.SetLocalBackUp(f.pasta() + QStringLiteral("naoexiste.txt"));
    f.escreve("naoexiste.txt", "arquivo");
    // The no ends the database part; the file answer queued below serves the archive part that
    // follows.
    f.messages.answerDialog(MessageService::mrNo);
    // Placed in the program folder, since nothing can be created under the failing location.
    const QString zip = f.pasta() + QStringLiteral("Arquivos.zip");
    f.messages.answerFile(zip);

    f.backUp->BackUpAmbos();
    QVERIFY(f.messages.texts().contains(QStringLiteral("Agora será iniciado o backup dos arquivos.")));
    QVERIFY(QFile::exists(zip));
    QVERIFY(f.backUp->Log().contains(QStringLiteral("Backup do banco de dados interrompido pelo usuário.")));
    QVERIFY(f.backUp->Log().contains(QStringLiteral("Fim do processo de backup dos arquivos.")));
}

void tst_BackUpQuorvelle::pastaDeHarmoniasSemArquivos()
{
    BackUpFixture f;
    // This folder is never created. No answer is queued, and the whole message list is compared,
    // so the save dialog must not be reached.
    f.settings.SetPastaHarmonia(f.pasta() + QStringLiteral("Documentos/Harmonias/"));
    QVERIFY(!f.backUp->BackUpArquivos());
    QCOMPARE(f.messages.texts(), QStringList{"Impossível encontrar a pasta \"..\\Quorvelle\"! Não foi possível "
                                             "concluir o backup dos arquivos."});
}

// A file name that holds a "\\" or begins with a drive would be taken out of
// its folder by an extractor that reads "\\" as a separator: it stays out of
// the archive and the log names it.
void tst_BackUpQuorvelle::nomesQueSairiamDaPasta()
{
    BackUpFixture f;
    f.escreve("Arquivos/Harmonias/Hino 1.txt", "C G");
    // On a Unix file system the backslash and the colon are ordinary characters in a name, so
    // these files can really be created.
    f.escreve("Arquivos/Harmonias/..\\..\\evil.txt", "fora");
    f.escreve("Arquivos/Letras/C:\\evil.txt", "fora");
    f.escreve("Arquivos/Letras/D:evil.txt", "fora");
    const QString zip = f.pastaDoBackUp() + QStringLiteral("/Arquivos.zip");
    f.messages.answerFile(zip);
    QVERIFY(f.backUp->BackUpArquivos());
    const QStringList entries = executa(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(entries, QStringList({"Harmonias/Hino 1.txt"}));
    const QStringList refused = f.backUp->Log().filter(QStringLiteral("  não incluído: "));
    // One refusal for each of the three names; refused files do not count in ArquivosIncluidos.
    QCOMPARE(refused.size(), 3);
    QVERIFY2(refused.first().contains(QStringLiteral("\"Harmonias/..\\..\\evil.txt\"")), qPrintable(refused.first()));
    QCOMPARE(f.backUp->ArquivosIncluidos(), 1);
    // The counterpart to the refusals: a colon further on in a name is no drive prefix, so "Ana:
    // retrato.jpg" is accepted where "D:evil.txt" is not.
    QVERIFY(ArquivosDoBackUp::NomeSeguro(QStringLiteral("Fotos/Família/Ana: retrato.jpg")));
}

// Starts only a core application, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_BackUpQuorvelle)
#include "tst_BackUpQuorvelle.moc"
