/*
 * Restores backups written by the main program's own backup code and compares the database rows
 * and document files with what they were. Restauracao fills a program folder, makes the backup and
 * creates Restorix on first use; a test then changes or damages something, queues the answers to
 * the dialogs and runs a restore. The order matters: the backup comes before the changes, and the
 * fixture's database connection must be closed before a database restore, or the restore is
 * refused as in use.
 */
#include "tools/maintenance/dtmRestorix.h"

#include "ArquivoDeTeste.h"
#include "BackUpFixture.h"

#include "core/db/JetTransaction.h"

#include <QDirIterator>
#include <QMap>
#include <QTest>

namespace {

using Arquivos = QMap<QString, QByteArray>;

// Every file under a folder with its bytes, by its path below it.
Arquivos conteudoDe(const QString &pasta)
{
    // The map sorts by relative path, so two snapshots compare equal whatever order the folder was
    // read in, and a missing, extra or changed file makes them differ. Empty folders leave no
    // trace in it.
    Arquivos arquivos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        arquivos.insert(QDir(pasta).relativeFilePath(caminho), ArquivoDeTeste::Le(caminho));
    }
    return arquivos;
}

// What the user was shown or asked, without the file choosers.
QStringList mensagens(const ScriptedMessageService &messages)
{
    QStringList textos;
    // File choosers are also recorded as entries; leaving them out lets a test compare the exact
    // list of texts without counting the choosers it answered.
    for (const ScriptedMessageService::Entry &e : messages.entries()) {
        if (e.kind == ScriptedMessageService::Kind::Message || e.kind == ScriptedMessageService::Kind::Dialog)
            textos << e.text;
    }
    return textos;
}

QStringList nomesDasPessoas(const QString &banco)
{
    // Read-only, so looking at a database between two restores does not change the file being
    // checked. The order by Codigo makes the list comparable as it stands.
    JetConnection db;
    db.Open(banco, JetConnection::Mode::ReadOnly);
    QStringList nomes;
    const JetRecordset rows = db.Query(QStringLiteral("SELECT Nome FROM Participantes ORDER BY Codigo"));
    for (int i = 0; i < rows.RecordCount(); ++i)
        nomes << rows.text(i, 0);
    return nomes;
}

// The main program's own backup of a program folder, and Restorix on it.
struct Restauracao
{
    Restauracao()
    {
        // These four files are the "4 arquivos" the tests expect in the messages. Between them
        // they cover a name with a space, a nested folder and binary content of 70004 bytes.
        f.escreve("Arquivos/Harmonias/Hino 1.txt", "C G Am F\n");
        f.escreve("Arquivos/Letras/Hinos/Santo.txt", "Santo, santo, santo\n");
        f.escreve("Arquivos/Fotos/Ana.jpg", QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(70000, '\x7f'));
        f.escreve("Arquivos/SQL/Temas.txt", "SELECT * FROM Temas\n");
        JetTransaction t(f.db);
        // Incremented before use, so Ana Souza gets code 1 and Bruno Lima 2, the order in which
        // nomesDasPessoas returns them.
        int codigo = 0;
        for (const char *nome : {"Ana Souza", "Bruno Lima"})
            f.db.Execute(QStringLiteral("INSERT INTO Participantes (Codigo, Nome) VALUES (:c, :n)"),
                         {{"c", ++codigo}, {"n", QString::fromUtf8(nome)}});
        t.Commit();
    }

    // Must run while the fixture's database is still open and before a test changes anything,
    // since the copy made here is what the restore is measured against. The archive name is queued
    // before the call that asks for it.
    void fazBackUp()
    {
        QVERIFY(f.backUp->BackUpBD());
        f.messages.answerFile(f.pastaDoBackUp() + "/Arquivos.zip");
        QVERIFY(f.backUp->BackUpArquivos());
        f.messages.clear();
    }

    QString banco() const { return f.pasta() + "Quorvelle.mdb"; }
    QString copia() const { return f.pastaDoBackUp() + "/QuorvelleBkp.mdb"; }
    // The name under which a restore keeps the live file it replaces.
    QString anterior() const { return f.pasta() + "QuorvelleBad.mdb"; }

    // Created on first call, so a test can still change the folder or Quorvelle.ini before
    // FormCreate runs. Later calls return the same object, which is how its log is read after a
    // restore.
    TdmRestorix &restorix()
    {
        if (!dm) {
            TdmRestorix::Contexto c;
            c.messages = &messages;
            c.programFolder = f.pasta();
            dm = std::make_unique<TdmRestorix>(c);
            dm->FormCreate();
        }
        return *dm;
    }

    void restauraBanco(const QString &escolhido)
    {
        // The answer has to be queued first, because the restore asks for the file while it runs.
        messages.answerFile(escolhido);
        restorix().actRestoreBDExecute();
    }

    BackUpFixture f;
    // Separate from f.messages, which answers the backup: what is read here was shown by Restorix.
    ScriptedMessageService messages;
    // Declared last and so destroyed first, while the message service it points to still exists.
    std::unique_ptr<TdmRestorix> dm;
};

} // namespace

// Each test builds its own Restauracao or temporary folder, so no test depends on the files
// another one left.
class tst_Restorix : public QObject
{
    Q_OBJECT

private slots:
    // The backup set the main program writes is put back whole: the people
    // as they were, and every document file byte for byte.
    void backUpDoProgramaRestaurado()
    {
        Restauracao r;
        r.fazBackUp();
        // Taken after the backup and before the changes, so it is the state the archive must bring
        // back.
        const Arquivos documentos = conteudoDe(r.f.pasta() + "Arquivos");
        // Changed after the backup: the copy still says "Ana Souza", while the file set aside must
        // say "Ana Mudada". This tells the two files apart.
        r.f.db.Execute(QStringLiteral("UPDATE Participantes SET Nome = 'Ana Mudada' WHERE Nome = 'Ana Souza'"));
        r.f.escreve("Arquivos/Harmonias/Hino 1.txt", "D A Bm G\n");
        QVERIFY(QFile::remove(r.f.pasta() + "Arquivos/Letras/Hinos/Santo.txt"));
        // Without this the fixture's own connection would count as a station using the database
        // and the restore would be refused.
        r.f.db.Close();

        r.restauraBanco(r.copia());
        QCOMPARE(nomesDasPessoas(r.banco()), QStringList({"Ana Souza", "Bruno Lima"}));
        QCOMPARE(nomesDasPessoas(r.anterior()), QStringList({"Ana Mudada", "Bruno Lima"}));
        QVERIFY(r.restorix().Log().contains("Restauração concluída com sucesso!"));

        r.messages.answerFile(r.f.pastaDoBackUp() + "/Arquivos.zip");
        // No to the question about another folder, so the archive goes back into the program's own
        // "Arquivos".
        r.messages.answerDialog(MessageService::mrNo);
        r.restorix().actRestoreArquivosExecute();
        // Covers both kinds of loss: the chart that was rewritten and the lyrics file that was
        // deleted.
        QCOMPARE(conteudoDe(r.f.pasta() + "Arquivos"), documentos);
        QCOMPARE(r.restorix().ArquivosExtraidos(), documentos.size());
        QVERIFY(mensagens(r.messages).contains("Arquivos extraídos com sucesso! 4 arquivos foram extraídos!"));
        const QByteArray log = ArquivoDeTeste::Le(r.f.pasta() + "Restore.log");
        QVERIFY(log.contains("4 arquivos foram extraídos!\nRestauração concluída com sucesso!\n"
                             "Fim do processo de extração dos arquivos.\n"));
        QVERIFY(mensagens(r.messages).contains(QStringLiteral("O log de restauração foi gravado em \"%1Restore.log\".")
                                                .arg(r.f.pasta())));
    }

    // Another folder chosen: the archive goes there and the current files stay.
    void outraPastaEscolhida()
    {
        Restauracao r;
        r.fazBackUp();
        r.f.escreve("Arquivos/Harmonias/Hino 1.txt", "D A Bm G\n");
        const QString outra = r.f.pasta() + "Conferir";
        QVERIFY(QDir().mkpath(outra));
        r.messages.answerFile(r.f.pastaDoBackUp() + "/Arquivos.zip");
        r.messages.answerDialog(MessageService::mrYes);
        // After the Yes a second chooser asks for the destination, so the queue holds the archive
        // first and the folder second.
        r.messages.answerFile(outra);
        r.restorix().actRestoreArquivosExecute();
        // Paths in the archive start below "Arquivos": the chart lands in "Conferir/Harmonias",
        // with no "Arquivos" level between.
        QCOMPARE(ArquivoDeTeste::Le(outra + "/Harmonias/Hino 1.txt"), QByteArray("C G Am F\n"));
        QCOMPARE(ArquivoDeTeste::Le(r.f.pasta() + "Arquivos/Harmonias/Hino 1.txt"), QByteArray("D A Bm G\n"));
    }

    void copiaRecusada_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("motivo");
        // Empty content marks the row whose real copy is damaged in place; the other row replaces
        // the whole file with its text.
        QTest::newRow("danificada") << QByteArray() << "danificado";
        QTest::newRow("não é banco de dados") << QByteArray("texto qualquer") << "não é um banco de dados";
    }
    // A damaged copy is refused before anything is touched: the live file
    // stays byte for byte, and no "QuorvelleBad.mdb" is made.
    void copiaRecusada()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, motivo);
        Restauracao r;
        r.fazBackUp();
        r.f.db.Close();
        QByteArray copia = ArquivoDeTeste::Le(r.copia());
        // Offsets 4104 to 4295, 192 bytes in all, become 0xa5, while the page's first 8 bytes and
        // the rest of the file stay. The file still begins like a database, so the damage has to
        // be found by checking further in. The test against the size keeps a short file from being
        // overrun.
        if (conteudo.isEmpty()) {
            // the second page (the people table) overwritten
            for (int i = 4096 + 8; i < 4096 + 200 && i < copia.size(); ++i)
                copia[i] = char(0xa5);
        } else {
            copia = conteudo;
        }
        ArquivoDeTeste::Grava(r.copia(), copia);
        // Read after the connection was closed and just before the restore, so a difference can
        // come only from the restore.
        const QByteArray vivo = ArquivoDeTeste::Le(r.banco());
        r.restauraBanco(r.copia());
        QCOMPARE(ArquivoDeTeste::Le(r.banco()), vivo);
        QVERIFY(!QFileInfo::exists(r.anterior()));
        QVERIFY2(mensagens(r.messages).join('\n').contains(motivo), qPrintable(mensagens(r.messages).join('\n')));
        QCOMPARE(r.restorix().Log().last(), "Restauração interrompida!");
        // The pattern also catches a journal or other leftover whose name begins with the
        // database's. "QuorvelleBad.mdb" does not match it, hence the separate check above.
        QCOMPARE(QDir(r.f.pasta()).entryList({"Quorvelle.mdb*"}), QStringList({"Quorvelle.mdb"}));
    }

    // While a station holds the database open nothing is replaced, and the
    // message names the station.
    void bancoAbertoEmOutraEstacao()
    {
        // The database is left open on purpose: the fixture's connection plays the station, so the
        // name expected in the message is this machine's.
        Restauracao r;
        r.fazBackUp();
        const QByteArray vivo = ArquivoDeTeste::Le(r.banco());
        r.restauraBanco(r.copia());
        QCOMPARE(ArquivoDeTeste::Le(r.banco()), vivo);
        QVERIFY(!QFileInfo::exists(r.anterior()));
        QVERIFY(mensagens(r.messages).first().contains("está aberto nas estações: " + QSysInfo::machineHostName()));
        QCOMPARE(r.restorix().Log().last(), "Restauração interrompida!");
    }

    // Without a live file the copy goes straight in; a second restore
    // replaces the "QuorvelleBad.mdb" of the first with the file it replaced.
    void semBancoESegundaRestauracao()
    {
        Restauracao r;
        r.fazBackUp();
        r.f.db.Close();
        QVERIFY(QFile::remove(r.banco()));
        r.restauraBanco(r.copia());
        QVERIFY(!QFileInfo::exists(r.anterior()));
        QCOMPARE(nomesDasPessoas(r.banco()), QStringList({"Ana Souza", "Bruno Lima"}));
        {
            // The inner block ends this connection's life before the second restore, which would
            // refuse a database still in use.
            JetConnection db;
            db.Open(r.banco());
            db.Execute(QStringLiteral("DELETE FROM Participantes WHERE Nome = 'Bruno Lima'"));
        }
        r.restauraBanco(r.copia());
        // The first restore found no live file and set none aside, so this one holds the file as
        // the DELETE left it, with one person.
        QCOMPARE(nomesDasPessoas(r.anterior()), QStringList({"Ana Souza"}));
        QCOMPARE(nomesDasPessoas(r.banco()), QStringList({"Ana Souza", "Bruno Lima"}));
        QVERIFY(r.restorix().Log().contains(QStringLiteral("Arquivo \"%1\" renomeado para \"%2\"!").arg(r.banco(), r.anterior())));
    }

    // A journal left by a write that was cut off belongs to the former file:
    // it follows it, and never rolls its pages into the restored copy.
    void diarioDeUmaGravacaoInterrompida()
    {
        Restauracao r;
        r.fazBackUp();
        r.f.db.Close();
        // Written after the connection is closed, so it lies beside the database as a leftover.
        // Its bytes are filler; what is checked is where the file ends up and that the restored
        // rows are right.
        ArquivoDeTeste::Grava(r.banco() + "-journal", QByteArray(512, '\x01'));
        r.restauraBanco(r.copia());
        QVERIFY(!QFileInfo::exists(r.banco() + "-journal"));
        QVERIFY(QFileInfo::exists(r.anterior() + "-journal"));
        QCOMPARE(nomesDasPessoas(r.banco()), QStringList({"Ana Souza", "Bruno Lima"}));
    }

    void contagem_data()
    {
        QTest::addColumn<int>("arquivos");
        QTest::addColumn<QString>("texto");
        // Zero takes the plural; the singular is for exactly one.
        QTest::newRow("nenhum") << 0 << "0 arquivos foram extraídos!";
        QTest::newRow("um") << 1 << "1 arquivo foi extraído!";
        QTest::newRow("dois") << 2 << "2 arquivos foram extraídos!";
    }
    void contagem()
    {
        QFETCH(int, arquivos);
        QFETCH(QString, texto);
        QCOMPARE(TdmRestorix::TextoDaContagem(arquivos), texto);
    }

    // An archive of one file says so in the singular.
    void umArquivo()
    {
        Restauracao r;
        // Three of the four documents go before the backup is made, leaving "SQL/Temas.txt" as the
        // archive's one entry.
        QVERIFY(QFile::remove(r.f.pasta() + "Arquivos/Harmonias/Hino 1.txt"));
        QVERIFY(QDir(r.f.pasta() + "Arquivos/Letras").removeRecursively());
        QVERIFY(QDir(r.f.pasta() + "Arquivos/Fotos").removeRecursively());
        r.fazBackUp();
        r.messages.answerFile(r.f.pastaDoBackUp() + "/Arquivos.zip");
        r.messages.answerDialog(MessageService::mrNo);
        r.restorix().actRestoreArquivosExecute();
        QVERIFY(mensagens(r.messages).contains("Arquivos extraídos com sucesso! 1 arquivo foi extraído!"));
    }

    // A chord-chart folder outside any "Arquivos" refuses the files restore
    // (saying restore), not the database restore; the log goes to the
    // current folder.
    void harmoniasForaDeArquivos()
    {
        Restauracao r;
        r.fazBackUp();
        r.f.db.Close();
        // Must come before the first call of restorix(), whose FormCreate runs on this file. The
        // "Cifras/" path has no "Arquivos" in it, which is what the files restore refuses.
        r.f.escreve("Quorvelle.ini", "[BD]\nCaminho=Quorvelle.mdb\n[Pastas]\nHarmonias=" + r.f.pasta().toUtf8() + "Cifras/\n");
        QDir::setCurrent(r.f.pasta() + "Arquivos");
        r.restorix().actRestoreArquivosExecute();
        // The complete list is compared: one message and no question, with no answer queued for
        // the refused restore.
        QCOMPARE(mensagens(r.messages), QStringList({"Impossível encontrar a pasta \"..\\Quorvelle\"! Não foi possível "
                                                  "concluir a restauração dos arquivos."}));
        r.restauraBanco(r.copia());
        QVERIFY(r.restorix().Log().contains("Restauração concluída com sucesso!"));
        QVERIFY(QFileInfo::exists(r.f.pasta() + "Arquivos/Restore.log"));
        // The current folder lies inside the fixture's folder, so the process moves out of it
        // before later tests run.
        QDir::setCurrent(QDir::tempPath());
    }

    void arquivoDeConfiguracao_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ausente") << false << "Arquivo de inicialização não encontrado!";
        QTest::newRow("ilegível") << true << "Falha ao carregar arquivo de inicialização!";
    }
    void arquivoDeConfiguracao()
    {
        QFETCH(bool, existe);
        QFETCH(QString, mensagem);
        // Removing the read permission does not stop the superuser, so the unreadable row could
        // not fail as expected. The other row needs no file and still runs.
        if (existe && ::geteuid() == 0)
            QSKIP("o superusuário lê qualquer arquivo");
        QTemporaryDir dir;
        const QString ini = dir.filePath("Quorvelle.ini");
        if (existe) {
            ArquivoDeTeste::Grava(ini, "[BD]\n");
            // Write permission alone remains: the file exists but cannot be read, which must give
            // a different message from a missing one.
            QFile(ini).setPermissions(QFile::WriteOwner);
        }
        ScriptedMessageService messages;
        TdmRestorix::Contexto c;
        c.messages = &messages;
        c.programFolder = dir.path() + "/";
        TdmRestorix dm(c);
        // The false result tells the caller that start-up failed, and one message gives the cause.
        QVERIFY(!dm.FormCreate());
        QCOMPARE(mensagens(messages), QStringList({mensagem}));
    }

    // Cancelling the file dialog ends the restore without a log.
    void cancelado()
    {
        // The connection is still open here, yet no message about a station is expected: the
        // cancelled chooser ends the restore before that complaint is shown.
        Restauracao r;
        r.restauraBanco(QString());
        QVERIFY(mensagens(r.messages).isEmpty());
        QVERIFY(!QFileInfo::exists(r.f.pasta() + "Restore.log"));
    }
};

QTEST_MAIN(tst_Restorix)
#include "tst_Restorix.moc"
