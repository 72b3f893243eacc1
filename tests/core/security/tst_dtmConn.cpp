#include "support/SecurityFixture.h"

#include "core/security/dtmConn.h"
#include "core/security/dtmSeguranca.h"
#include "core/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Stands in for Locsetter: records each run and does what the test says.
class LocsetterStandIn : public RecordingProcessService
{
public:
    int RunAndWait(const QString &program, const QStringList &arguments, const QString &folder) override
    {
        const int rc = RecordingProcessService::RunAndWait(program, arguments, folder);
        if (onRun)
            onRun();
        return rc;
    }
    std::function<void()> onRun;
};

const char *const kNuncaConfigurado = "O programa de configuração do Quorvelle ainda não foi executado na sua máquina! O preenchimento dos dados neste aplicativo poderá";

} // namespace

// The database path checks and the Locsetter loop of the connection module.
class TestDtmConn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configuredStationAsksNothing();
    void neverConfiguredRunsLocsetterOnce();
    void misplacedDatabaseAsksUntilNo();
    void locsetterFixesThePath();
    void missingDatabaseOfANewStation();
    void missingLocsetter();
    void missingLocalFile();

private:
    void run();
    void makeLocsetter();
    QString misplaced() const;

    std::unique_ptr<SecurityFixture> f;
    LocsetterStandIn locsetter;
    std::unique_ptr<TdmSeguranca> seg;
    std::unique_ptr<TdmConn> conn;
};

void TestDtmConn::init()
{
    f = std::make_unique<SecurityFixture>();
    f->writeLocal(QStringLiteral("Controle"), QStringLiteral("JaConfigurou"), QStringLiteral("1"));
    locsetter.calls.clear();
    locsetter.onRun = nullptr;
}

void TestDtmConn::cleanup()
{
    conn.reset();
    seg.reset();
    f.reset();
}

void TestDtmConn::run()
{
    AppServices services = f->services();
    services.processes = &locsetter;
    seg = std::make_unique<TdmSeguranca>(f->folder(), services);
    conn = std::make_unique<TdmConn>(*seg);
    conn->DataModuleCreate();
}

void TestDtmConn::makeLocsetter()
{
    QFile file(f->folder() + QStringLiteral("Locsetter"));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A database that exists in a folder whose path lacks the product's word.
QString TestDtmConn::misplaced() const
{
    const QString folder = f->root() + QStringLiteral("Dados/");
    QDir().mkpath(folder);
    SecurityFixture::createDatabase(folder + QStringLiteral("banco.mdb"));
    return folder + QStringLiteral("banco.mdb");
}

void TestDtmConn::configuredStationAsksNothing()
{
    run();
    QVERIFY(!conn->TerminateRequested());
    QVERIFY(f->messages.entries().isEmpty());
    QVERIFY(locsetter.calls.isEmpty());
    QCOMPARE(conn->CaminhoBD(), f->dbPath());
    QCOMPARE(conn->PastaDoExecutavel(), f->folder());
}

void TestDtmConn::neverConfiguredRunsLocsetterOnce()
{
    f->writeLocal(QStringLiteral("Controle"), QStringLiteral("JaConfigurou"), QStringLiteral("0"));
    makeLocsetter();
    locsetter.onRun = [this] { f->writeLocal(QStringLiteral("Controle"), QStringLiteral("JaConfigurou"), QStringLiteral("1")); };
    run();
    QVERIFY(!conn->TerminateRequested());
    QCOMPARE(f->messages.entries().size(), 1);
    QVERIFY(f->messages.lastText().startsWith(u(kNuncaConfigurado)));
    QCOMPARE(locsetter.calls.size(), 1);
    QCOMPARE(locsetter.calls.first().program, f->folder() + QStringLiteral("Locsetter"));
    QVERIFY(conn->JaConfigurou());
}

void TestDtmConn::misplacedDatabaseAsksUntilNo()
{
    const QString path = misplaced();
    f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), path);
    makeLocsetter();
    f->messages.answerDialog(ScriptedMessageService::mrYes);
    f->messages.answerDialog(ScriptedMessageService::mrYes);
    f->messages.answerDialog(ScriptedMessageService::mrNo);
    run();
    QVERIFY(conn->TerminateRequested());
    QCOMPARE(locsetter.calls.size(), 2); // once after every Yes
    QCOMPARE(f->messages.entries().size(), 3);
    QCOMPARE(f->messages.lastText(),
             u("O arquivo de banco de dados não foi encontrado na pasta definida na configuração do "
               "Quorvelle (\"") + path
                 + u("\", impedindo o seu funcionamento! O programa de configuração do Quorvelle poderá "
                     "ser aberto agora novamente para escolha do seu caminho. Caso deseje, clique na aba "
                     "\"Banco de Dados\" e altere seu caminho clicando no botão \"...\" ao lado da caixa "
                     "de texto com o nome \"Caminho do Banco de Dados\".Deseja configurar o caminho do "
                     "banco de dados do Quorvelle agora?"));
}

void TestDtmConn::locsetterFixesThePath()
{
    f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), misplaced());
    makeLocsetter();
    locsetter.onRun = [this] { f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), f->dbPath()); };
    f->messages.answerDialog(ScriptedMessageService::mrYes);
    run();
    QVERIFY(!conn->TerminateRequested());
    QCOMPARE(locsetter.calls.size(), 1);
    QCOMPARE(conn->CaminhoBD(), f->dbPath());
}

void TestDtmConn::missingDatabaseOfANewStation()
{
    f->writeLocal(QStringLiteral("Controle"), QStringLiteral("JaConfigurou"), QStringLiteral("0"));
    const QString path = f->folder() + QStringLiteral("Nenhum.mdb");
    f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), path);
    run();
    QVERIFY(conn->TerminateRequested());
    QVERIFY(locsetter.calls.isEmpty());
    QCOMPARE(f->messages.entries().size(), 1);
    QVERIFY(f->messages.lastText().contains(u("não foi encontrado na pasta padrão \"") + path
                                            + u("\", contida no arquivo de inicialização do sistema! "
                                                "Deseja configurar o Quorvelle agora?")));
}

void TestDtmConn::missingLocsetter()
{
    f->writeLocal(QStringLiteral("BD"), QStringLiteral("Caminho"), misplaced());
    f->messages.answerDialog(ScriptedMessageService::mrYes);
    run();
    QVERIFY(conn->TerminateRequested());
    QVERIFY(locsetter.calls.isEmpty());
    QCOMPARE(f->messages.lastText(), u("Falha ao executar aplicativo de configurações! O programa \"")
                                         + f->folder() + u("Locsetter\" não foi encontrado."));
}

void TestDtmConn::missingLocalFile()
{
    QVERIFY(QFile::remove(f->localIni()));
    run();
    QVERIFY(conn->TerminateRequested());
    QCOMPARE(f->messages.texts(), QStringList{u("Arquivo de configurações inexistente!")});
}

QTEST_GUILESS_MAIN(TestDtmConn)
#include "tst_dtmConn.moc"
