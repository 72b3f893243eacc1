/*
 * Tests which program the installation choice starts and when a program counts as already running.
 * Each row of the choice table may first have a second process hold a lock, then calls Continua
 * and compares the messages and the started programs. The second process is this same executable
 * run again with "--segura", so main either holds a lock or runs the tests. The helper returns
 * once the lock is held, and the test kills the holder when done.
 */
#include "tools/maintenance/EscolhaDaInstalacao.h"

#include "core/helpers/InstanciaDoPrograma.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_Launchpick : public QObject
{
    Q_OBJECT

private slots:
    void escolha_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("aberto");   // the program that runs already
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("iniciado"); // empty: nothing started
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<QStringList>("mensagens");
        const QStringList pergunta{"Deseja executar o QUORVELLE neste momento?"};
        QTest::newRow("1ª instalação, sim") << 1 << "" << int(MessageService::mrYes) << "quorvelle" << true << pergunta;
        QTest::newRow("1ª instalação, não") << 1 << "" << int(MessageService::mrNo) << "" << true << pergunta;
        QTest::newRow("atualização, sim") << 3 << "" << int(MessageService::mrYes) << "quorvelle" << true << pergunta;
        // A Yes is queued but no text is expected, so with the program open the question must not
        // be asked at all.
        QTest::newRow("atualização com o programa aberto")
            << 3 << "Quorvelle" << int(MessageService::mrYes) << "" << true << QStringList();
        QTest::newRow("rede") << 2 << "" << 0 << "Locsetter" << true << QStringList();
        // The network choice is blocked by Locsetter's own lock and not by the main program's:
        // here Quorvelle is held and Locsetter still starts.
        QTest::newRow("rede com o programa principal aberto") << 2 << "Quorvelle" << 0 << "Locsetter" << true << QStringList();
        QTest::newRow("rede com a configuração aberta") << 2 << "Locsetter" << 0 << "" << true << QStringList();
        QTest::newRow("nada escolhido") << 0 << "" << 0 << "" << false
                                        << QStringList{"Escolha a opção desejada antes de continuar!"};
    }

    // The running program is told by its own lock, held here by another process.
    void escolha()
    {
        QFETCH(int, item);
        QFETCH(QString, aberto);
        QFETCH(int, resposta);
        QFETCH(QString, iniciado);
        QFETCH(bool, fecha);
        QFETCH(QStringList, mensagens);
        QTemporaryDir pasta;
        const QString folder = pasta.path() + "/";
        QProcess outro;
        if (!aberto.isEmpty())
            seguraTrava(outro, InstanciaDoPrograma(aberto, folder).CaminhoDaTrava());
        ScriptedMessageService messages;
        RecordingProcessService processes;
        // Zero marks the rows in which no dialog is expected, so no answer is queued.
        if (resposta)
            messages.answerDialog(resposta);
        // A fresh object on the same folder is made for each query, so it looks at the very lock
        // path the other process was given.
        EscolhaDaInstalacao escolha({&messages, &processes, folder, [&](const QString &programa) {
                                         return InstanciaDoPrograma(programa, folder).EmExecucao();
                                     }});
        QCOMPARE(escolha.Continua(item), fecha);
        QCOMPARE(messages.texts(), mensagens);
        QStringList iniciados;
        for (const auto &chamada : processes.calls)
            iniciados << chamada.program;
        // The whole list is compared, so a second start or a path outside the folder fails too.
        QCOMPARE(iniciados, iniciado.isEmpty() ? QStringList() : QStringList{folder + iniciado});
        outro.kill();
        outro.waitForFinished();
    }

    // A lock left by a program that died does not count as running; one
    // held by this process is taken once only.
    void travaDeUmProgramaQueMorreu()
    {
        QTemporaryDir pasta;
        InstanciaDoPrograma sonda(InstanciaDoPrograma::Quorvelle(), pasta.path());
        QProcess outro;
        seguraTrava(outro, sonda.CaminhoDaTrava());
        QVERIFY(sonda.EmExecucao());
        QVERIFY(!sonda.Trava());
        outro.kill();
        outro.waitForFinished();
        // The killed process had no chance to remove its lock file, so this answer must come from
        // the owner being dead.
        QVERIFY(!sonda.EmExecucao());
        QVERIFY(sonda.Trava());
        // The object that holds the lock does not count itself as running, while a second object
        // on the same program and folder does.
        QVERIFY(!sonda.EmExecucao());
        QVERIFY(InstanciaDoPrograma(InstanciaDoPrograma::Quorvelle(), pasta.path()).EmExecucao());
        QVERIFY(!InstanciaDoPrograma(InstanciaDoPrograma::Locsetter(), pasta.path()).EmExecucao());
    }

private:
    // Another process takes the lock with Qt's own lock file format and
    // keeps it until it is killed: this test program run again.
    static void seguraTrava(QProcess &outro, const QString &caminho)
    {
        outro.start(QCoreApplication::applicationFilePath(), {"--segura", caminho});
        // The child writes its line after taking the lock, so output means the lock is held. If it
        // fails to lock it exits without output and this wait fails.
        QVERIFY(outro.waitForReadyRead(10000));
    }
};

// "--segura <lock>": holds the lock until killed.
int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--segura") {
        QCoreApplication app(argc, argv);
        QLockFile trava(QString::fromLocal8Bit(argv[2]));
        // Zero turns off expiry by age, so the lock holds however long the test takes.
        trava.setStaleLockTime(0);
        if (!trava.tryLock(0))
            return 1;
        fputs("pronto\n", stdout);
        // Standard output is a pipe here and would be buffered; without the flush the parent would
        // wait in vain.
        fflush(stdout);
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    tst_Launchpick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Launchpick.moc"
