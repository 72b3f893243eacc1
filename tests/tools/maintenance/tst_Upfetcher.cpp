/*
 * Runs whole updates against a local HTTPS server with packages signed by a throwaway key, then
 * looks at what was left on disk, shown and started. Atualizacao prepares the program folder, the
 * server's files and the updater; a test adjusts them, queues its dialog answers and calls
 * executa, which returns when the run is over. The fake setup program really runs, and its mark
 * file proves it, whereas the main program's start is merely recorded. Settings and answers must
 * be in place before executa.
 */
#include "tools/maintenance/VersaoDoSistema.h"
#include "tools/maintenance/dtmAtualizar.h"

#include "ArquivoDeTeste.h"
#include "Minisign.h"
#include "ServidorHttps.h"

#include "core/services/DesktopProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// QUORVELLE_SOURCE_DIR must name the source tree; when it is unset the path begins at "/tests" and
// the script is not found there.
QString script()
{
    return qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + "/tests/common/servidor_https.py";
}

// Runs what it is asked to wait for (the setup program), records what it is
// asked to start (the main program).
class Processos : public DesktopProcessService
{
public:
    bool Start(const QString &program, const QStringList &, const QString &) override
    {
        // Only the file name is kept, so tests compare with "quorvelle" whatever the temporary
        // folder is. Returning true makes the caller see a successful start.
        iniciados << QFileInfo(program).fileName();
        return true;
    }
    QStringList iniciados;
};

// The fake setup program: it leaves a mark and writes a settings file of its own.
const QByteArray kInstalador = "#!/bin/sh\necho instalado > \"$PWD/instalado.txt\"\n"
                               "printf '[BD]\\nCaminho=C:\\\\Instalador\\\\Quorvelle.mdb\\n' > \"$PWD/Quorvelle.ini\"\n";

// A program folder of a single computer at version 3.13.01, the download
// server with version 3.13.02 and its signed package, and Upfetcher on them.
struct Atualizacao
{
    // Members are built in the order they are declared, so the folder "chaves" exists before the
    // key is made in it. The extras are passed on to the server, as the cancel test does with
    // "--taxa".
    Atualizacao(const QStringList &extras = {}) : servidor(script(), extras), chave(chaves.path())
    {
        QVERIFY(servidor.ok() && chave.ok());
        QDir().mkpath(downloads());
        // The public key is the second line of minisign's key text, after its comment line, hence
        // section 1. The limit of 2 keeps the case of the silent server short. The "/igreja"
        // folders are recognisable values that must survive the setup program's own settings file.
        escreveIni("[Arquitetura]\nConfig=M\n[Atualizacoes]\nUltimaVersao=3.13.01\nServidor=" + servidor.Url().toUtf8()
                   + "\nCertificadosCA=" + servidor.Certificado().toUtf8() + "\nTempoLimite=2\nChavePublica="
                   + chave.PublicKey().section('\n', 1, 1).toUtf8()
                   + "\n[BD]\nCaminho=/igreja/Quorvelle.mdb\n[Pastas]\nHarmonias=/igreja/Arquivos/Harmonias/\n");
        ArquivoDeTeste::Grava(pasta() + "QuorvelleRemoto.ini", "[Atualizacoes]\nUltimaVersao=3.13.01\n");
        // The default offer, one step above the installed 3.13.01; a test may publish over it
        // before it runs.
        publica("3.13.02", {{"SetupQUORVELLE3", kInstalador}});
    }

    QString pasta() const { return programa.path() + "/"; }
    QString downloads() const { return servidor.Pasta() + "/downloads/"; }
    QString pacote() const { return downloads() + "SetupQUORVELLE3.zip"; }
    void escreveIni(const QByteArray &texto) { ArquivoDeTeste::Grava(pasta() + "Quorvelle.ini", texto); }
    QString local(const QString &secao, const QString &chave) const
    {
        // The file is opened anew at each call, so the value is what is on disk now, and
        // "<nenhum>" tells a missing key from an empty one.
        return IniFile(pasta() + "Quorvelle.ini").ReadString(secao, chave, "<nenhum>");
    }
    QString remota() const
    {
        return IniFile(pasta() + "QuorvelleRemoto.ini").ReadString("Atualizacoes", "UltimaVersao", "<nenhum>");
    }
    // The setup script writes the mark into its working folder, so this is true when it ran with
    // the program folder as its current one.
    bool instalou() const { return QFileInfo::exists(pasta() + "instalado.txt"); }

    // The version text and a package of these entries, signed.
    void publica(const QByteArray &versao, const QList<QPair<QString, QByteArray>> &entradas, qint64 enchimento = 0)
    {
        // Despite its ending the file holds no sections, just the version on one line.
        ArquivoDeTeste::Grava(downloads() + "SetupQUORVELLE3.ini", versao + "\n");
        QTemporaryDir conteudo;
        QStringList nomes;
        for (const auto &[nome, dados] : entradas) {
            QDir().mkpath(QFileInfo(conteudo.filePath(nome)).absolutePath());
            ArquivoDeTeste::Grava(conteudo.filePath(nome), dados);
            nomes << nome;
        }
        // Adds a second entry of this many bytes, so that a transfer lasts long enough to be
        // interrupted; at zero the package holds the given entries alone.
        if (enchimento > 0) {
            QByteArray bytes(int(enchimento), Qt::Uninitialized);
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919) >> 3);
            ArquivoDeTeste::Grava(conteudo.filePath("dados.bin"), bytes);
            nomes << "dados.bin";
        }
        // The zip tool adds to an archive that already exists, so entries of an earlier package
        // would stay in the new one.
        QFile::remove(pacote());
        QProcess zip;
        zip.setWorkingDirectory(conteudo.path());
        // Stored without compression, so names and contents appear as plain bytes in the package,
        // which lets pacoteRecusado change them with a simple replace. Running in the content
        // folder keeps the entry names relative.
        zip.start("zip", QStringList{"-q", "-0", pacote()} + nomes);
        QVERIFY(zip.waitForFinished() && zip.exitCode() == 0);
        // Signed last, because the signature covers the finished bytes: whoever changes the
        // package afterwards must sign it again or expect a refusal.
        QVERIFY(chave.Sign(pacote()));
    }

    // Created on first use, after the test has adjusted the folder and the server. The progress
    // callback refers to dm, which is assigned before FormCreate starts the run.
    TdmAtualizar &upfetcher()
    {
        if (!dm) {
            TdmAtualizar::Contexto c;
            c.messages = &messages;
            c.processes = &processos;
            c.programFolder = pasta();
            c.pastaTemporaria = temporaria.path();
            c.progresso = [this](qint64 recebidos, qint64) {
                if (cancelaCom > 0 && recebidos >= cancelaCom) {
                    // Cleared before the click, so a progress report arriving while the cancel
                    // question is handled, or after it, does not cancel a second time.
                    cancelaCom = 0;
                    dm->btnAbortarClick();
                }
            };
            dm = std::make_unique<TdmAtualizar>(c);
        }
        return *dm;
    }
    // Carries out the complete update, questions included, so every answer must already be queued.
    void executa() { upfetcher().FormCreate(); }

    QStringList mostradas() const
    {
        QStringList textos;
        for (const ScriptedMessageService::Entry &e : messages.entries())
            textos << e.text;
        return textos;
    }

    QTemporaryDir programa, temporaria, chaves;
    ServidorHttps servidor;
    Minisign chave;
    ScriptedMessageService messages;
    Processos processos;
    // Destroyed before the services and folders declared above it, to which it holds pointers and
    // paths.
    std::unique_ptr<TdmAtualizar> dm;
    // The number of received bytes at which the download is cancelled; zero lets it run to the
    // end.
    qint64 cancelaCom = 0;
};

} // namespace

// Covers the version and progress texts on their own first, then whole runs: installed, refused,
// without an update, cancelled and from a secondary station.
class tst_Upfetcher : public QObject
{
    Q_OBJECT

private slots:
    void versao_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("queEsta");
        QTest::addColumn<bool>("maisNova");
        QTest::newRow("iguais") << "3.13.02" << "3.13.02" << false;
        QTest::newRow("seguinte") << "3.13.03" << "3.13.02" << true;
        QTest::newRow("anterior") << "3.13.01" << "3.13.02" << false;
        // Compared by character: "3.13." is equal in both, then '1' is greater than '0', so
        // "3.13.1" counts as newer than "3.13.02".
        QTest::newRow("ordem dos caracteres, não dos números") << "3.13.1" << "3.13.02" << true;
        // The third character decides, '9' against '1', although 9 is less than 13 as a number.
        QTest::newRow("3.9 depois de 3.13") << "3.9" << "3.13.02" << true;
        QTest::newRow("começo de outra é anterior") << "3.13" << "3.13.02" << false;
        QTest::newRow("mais longa que começa igual") << "3.13.02a" << "3.13.02" << true;
        // The two placeholders differ in their separators, and ':' sorts after '.', so the remote
        // one counts as newer.
        QTest::newRow("remota ausente contra local ausente") << "00:00:00" << "00.00.00" << true;
        QTest::newRow("vazia") << "" << "3.13.02" << false;
    }
    void versao()
    {
        QFETCH(QString, versao);
        QFETCH(QString, queEsta);
        QFETCH(bool, maisNova);
        QCOMPARE(VersaoDoSistema::MaisNova(versao, queEsta), maisNova);
    }

    void progresso_data()
    {
        QTest::addColumn<qint64>("recebidos");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("texto");
        QTest::newRow("bytes") << qint64(512) << qint64(900) << "512 bytes de 900 bytes";
        // 1536 / 1024 gives 1,50. The total is one byte short of 1 MB and so stays in KB: 1048575
        // / 1024 is 1023,999, rounded to 1.024,00 with a point for the thousands and a comma for
        // the decimals.
        QTest::newRow("KB") << qint64(1536) << qint64(1048575) << "1,50 KB de 1.024,00 KB";
        QTest::newRow("MB") << qint64(1572864) << qint64(52428800) << "1,50 MB de 50,00 MB";
    }
    void progresso()
    {
        QFETCH(qint64, recebidos);
        QFETCH(qint64, total);
        QFETCH(QString, texto);
        QCOMPARE(TdmAtualizar::TextoDoProgresso(recebidos, total), texto);
    }

    // A newer signed package: downloaded, checked, its setup program run, and
    // the settings rewritten with the folders read before it ran.
    void pacoteBomInstalado()
    {
        Atualizacao a;
        a.messages.answerDialog(MessageService::mrYes);
        a.executa();
        QVERIFY2(a.instalou(), qPrintable(a.mostradas().join('\n')));
        QCOMPARE(a.local("Atualizacoes", "UltimaVersao"), "3.13.02");
        // The fake setup program has overwritten Quorvelle.ini with a path of its own, so finding
        // the old one shows that it was written back afterwards.
        QCOMPARE(a.local("BD", "Caminho"), "/igreja/Quorvelle.mdb");
        QCOMPARE(a.local("Pastas", "Harmonias"), "/igreja/Arquivos/Harmonias/");
        // This key was not in the settings before the update, and rewriting them must not add it.
        QCOMPARE(a.local("Pastas", "Fotos"), "<nenhum>");
        QCOMPARE(a.remota(), "3.13.02");
        // After an installation Upfetcher does not start the main program itself.
        QCOMPARE(a.processos.iniciados, QStringList());
        QVERIFY(a.mostradas().contains("O download da atualização foi concluído. O sistema agora irá instalar a nova versão."));
    }

    void pacoteRecusado_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("iniciaPrincipal");
        QTest::newRow("assinatura de outra chave") << "outra" << "não confere com a chave pública" << false;
        QTest::newRow("pacote adulterado") << "adulterado" << "não confere com a chave pública" << false;
        // The one refusal that goes on to start the current version. A signature that does not
        // match, or a package with nothing to extract, ends with nothing started.
        QTest::newRow("sem assinatura") << "sem" << "SetupQUORVELLE3.zip.minisig\" não foi encontrado" << true;
        QTest::newRow("só entradas que saem da pasta") << "fora" << "Erro na extração do arquivo \"SetupQUORVELLE3\"!" << false;
    }
    // Nothing of a package is run unless its signature checks out, and only
    // the entry of the setup program's own name is ever extracted.
    void pacoteRecusado()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(bool, iniciaPrincipal);
        Atualizacao a;
        if (caso == "outra") {
            QTemporaryDir dir;
            const Minisign outra(dir.path());
            // The package itself is untouched and the signature is valid, but it belongs to a key
            // other than the one in the settings.
            QVERIFY(outra.Sign(a.pacote()));
        } else if (caso == "adulterado") {
            QByteArray bytes = ArquivoDeTeste::Le(a.pacote());
            // Both words have nine letters, so the archive stays well formed and the signature
            // check alone has a reason to refuse it.
            bytes.replace("instalado", "INSTALADO");
            ArquivoDeTeste::Grava(a.pacote(), bytes);
        } else if (caso == "sem") {
            QVERIFY(QFile::remove(a.pacote() + ".minisig"));
        } else {
            // names of the same length, changed in the archive's headers
            a.publica("3.13.02", {{"xx/yy/zz/SetupQUORVELLE3", kInstalador}, {"xxxxxxxxxxxxxxxxxxxxxxx/SetupQUORVELLE3", kInstalador}});
            QByteArray bytes = ArquivoDeTeste::Le(a.pacote());
            // Every occurrence is replaced, so the entry's name changes wherever the archive
            // records it. "xx/yy/zz/" and "../../../" are both nine characters, which keeps the
            // offsets valid.
            bytes.replace("xx/yy/zz/SetupQUORVELLE3", "../../../SetupQUORVELLE3");
            bytes.replace("xxxxxxxxxxxxxxxxxxxxxxx/SetupQUORVELLE3", "/tmp/quorvelle-absoluto/SetupQUORVELLE3");
            ArquivoDeTeste::Grava(a.pacote(), bytes);
            // Signed again after the change, so the signature passes and the refusal has to come
            // from the extraction.
            QVERIFY(a.chave.Sign(a.pacote()));
        }
        a.messages.answerDialog(MessageService::mrYes);
        a.messages.answerDialog(MessageService::mrYes);
        a.executa();
        QVERIFY2(a.mostradas().join('\n').contains(mensagem), qPrintable(a.mostradas().join('\n')));
        QVERIFY(!a.instalou());
        QVERIFY(!QFileInfo::exists(a.pasta() + "SetupQUORVELLE3"));
        QVERIFY(!QFileInfo::exists(a.pasta() + "../../SetupQUORVELLE3"));
        QVERIFY(!QFileInfo::exists("/tmp/quorvelle-absoluto"));
        // A refused package must leave the recorded version alone, so that the update is offered
        // again next time.
        QCOMPARE(a.local("Atualizacoes", "UltimaVersao"), "3.13.01");
        QCOMPARE(a.processos.iniciados, iniciaPrincipal ? QStringList{"quorvelle"} : QStringList());
    }

    void semAtualizacao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem"); // empty: none
        QTest::newRow("versões iguais") << "iguais" << "";
        QTest::newRow("versão não encontrada") << "sem versão" << "não foi encontrado no site da Orvix. O aplicativo";
        QTest::newRow("servidor que para") << "parado" << "o servidor parou de responder";
        QTest::newRow("erro do servidor") << "erro" << "o servidor respondeu com o erro HTTP 500";
        QTest::newRow("endereço que não é https") << "http" << "não é um endereço seguro (https://)";
        QTest::newRow("sem servidor configurado") << "vazio" << "não foi configurado";
        QTest::newRow("sem conexão") << "desligado" << "Sua conexão não está ativa";
    }
    // Every run without an update ends with the main program started (after
    // a question where the Part asks one), never with a window left open.
    void semAtualizacao()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        Atualizacao a;
        const QString servidor = a.servidor.Url();
        // Changes the server address alone; the key, the certificate and the time limit stay as
        // the constructor wrote them.
        const auto ajusta = [&](const QString &valor) {
            IniFile(a.pasta() + "Quorvelle.ini").WriteString("Atualizacoes", "Servidor", valor);
        };
        if (caso == "iguais")
            ArquivoDeTeste::Grava(a.downloads() + "SetupQUORVELLE3.ini", "3.13.01\n");
        if (caso == "sem versão")
            QFile::remove(a.downloads() + "SetupQUORVELLE3.ini");
        // The case name becomes part of the address, as in ".../parado", and the version text is
        // asked for below it.
        if (caso == "parado" || caso == "erro")
            ajusta(servidor + "/" + caso);
        if (caso == "http")
            ajusta(QString(servidor).replace("https:", "http:"));
        if (caso == "vazio")
            ajusta("");
        // Nothing is expected to listen on port 1 of this machine, so the connection is refused at
        // once without needing an outside network.
        if (caso == "desligado")
            ajusta("https://127.0.0.1:1");
        a.messages.answerDialog(MessageService::mrYes);
        a.executa();
        const QString textos = a.mostradas().join('\n');
        // With equal versions nothing at all may be shown; in the other rows the text must name
        // the cause.
        QVERIFY2(mensagem.isEmpty() ? textos.isEmpty() : textos.contains(mensagem), qPrintable(textos));
        QCOMPARE(a.processos.iniciados, QStringList{"quorvelle"});
        QVERIFY(!a.instalou());
    }

    // "Cancelar atualização" mid-download stops the transfer at once; the
    // current version is offered.
    void canceladoNoMeio()
    {
        Atualizacao a({"--taxa", "400"});
        a.publica("3.13.02", {{"SetupQUORVELLE3", kInstalador}}, 8 * 1024 * 1024);
        // The callback cancels at the first report of 262144 bytes or more, about a thirty-second
        // of the 8 MB entry, so much of the transfer is still to come.
        a.cancelaCom = 256 * 1024;
        a.messages.answerDialog(MessageService::mrYes); // update now
        a.messages.answerDialog(MessageService::mrYes); // cancel it
        a.messages.answerDialog(MessageService::mrYes); // start the current version
        QElapsedTimer relogio;
        relogio.start();
        a.executa();
        // The time includes the whole run, so a cancel that waited for a slow transfer to finish
        // would show here.
        QVERIFY2(relogio.elapsed() < 10000, "o download não parou no cancelamento");
        QVERIFY(a.mostradas().contains("Tem certeza que deseja cancelar o download da atualização do sistema?"));
        QVERIFY(a.mostradas().contains("O download não foi completado. Deseja iniciar a versão atual do QUORVELLE neste momento?"));
        QCOMPARE(a.processos.iniciados, QStringList{"quorvelle"});
        QVERIFY(!a.instalou());
        // A file of full size would mean that the download went on in spite of the cancel.
        QVERIFY(QFileInfo(a.temporaria.path() + "/SetupQUORVELLE3.zip").size() < 8 * 1024 * 1024);
    }

    void estacao_data()
    {
        QTest::addColumn<bool>("assinado");
        QTest::newRow("programa assinado") << true;
        QTest::newRow("programa sem assinatura") << false;
    }
    // A secondary station runs the principal station's setup program only
    // when it is signed by the release key.
    void estacao()
    {
        QFETCH(bool, assinado);
        Atualizacao a;
        QTemporaryDir principal;
        const QString setup = principal.filePath("SetupQUORVELLE3");
        ArquivoDeTeste::Grava(setup, kInstalador);
        // The program is run where it lies and not unpacked first, so it needs the execute
        // permission itself.
        QFile(setup).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (assinado)
            QVERIFY(a.chave.Sign(setup));
        // The offered version comes from the principal station's folder: 3.13.02 against the local
        // 3.13.01.
        ArquivoDeTeste::Grava(principal.filePath("QuorvelleRemoto.ini"), "[Atualizacoes]\nUltimaVersao=3.13.02\n");
        // Replaces the constructor's settings and names no server; the principal station's folder
        // takes its place. The public key is kept, since the setup program is checked against it.
        a.escreveIni("[Arquitetura]\nConfig=R\nTipoEstacao=S\nCaminhoPastaMaqPrincipal=" + principal.path().toUtf8()
                     + "\n[Atualizacoes]\nForma=R\nUltimaVersao=3.13.01\nChavePublica="
                     + a.chave.PublicKey().section('\n', 1, 1).toUtf8() + "\n[BD]\nCaminho=/igreja/Quorvelle.mdb\n");
        // No to the question, so the main program is not started in either row.
        a.messages.answerDialog(MessageService::mrNo);
        a.executa();
        // The mark appears in the principal station's folder, where the program ran, and only in
        // the signed row.
        QCOMPARE(QFileInfo::exists(principal.filePath("instalado.txt")), assinado);
        QCOMPARE(a.local("Atualizacoes", "UltimaVersao"), assinado ? "3.13.02" : "3.13.01");
        if (assinado) {
            QCOMPARE(a.local("BD", "Caminho"), "/igreja/Quorvelle.mdb");
            // The way to the principal station has to survive the rewriting of the settings, or
            // the next update could not find it.
            QCOMPARE(a.local("Arquitetura", "CaminhoPastaMaqPrincipal"), principal.path());
            QVERIFY(a.mostradas().last().contains("continua sendo a mesma que o anterior"));
        } else {
            QVERIFY(a.mostradas().last().contains("não confere com a chave pública"));
        }
        QCOMPARE(a.processos.iniciados, QStringList());
    }
};

QTEST_MAIN(tst_Upfetcher)
#include "tst_Upfetcher.moc"
