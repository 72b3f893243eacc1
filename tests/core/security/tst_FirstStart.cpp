/*
 * Runs one scripted start of TdmSeguranca with the real upgrade steps and a database made by
 * BaseSchema, where the login tests use a fake chain. The test lays out a program folder, queues
 * the answers to every prompt, and lets DataModuleCreate consume them in a single call. It then
 * checks the outcome from three sides: the messages shown, the settings and files left in the
 * folder, and the permissions as stored in the database and as seen through a session.
 */
#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/security/AbortFlag.h"
#include "core/security/dtmSeguranca.h"
#include "core/security/TSessao.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include "ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {


} // namespace

// The first start of a new installation, on the database it ships with: the
// whole upgrade chain around the first run and the login.
class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void newInstallationUpToThePermissionList();
};

void TestFirstStart::newInstallationUpToThePermissionList()
{
    AbortFlag::Clear();
    QTemporaryDir dir;
    // The trailing slash matters, since file names are appended to this path without a separator.
    const QString folder = dir.path() + QStringLiteral("/Quorvelle/");
    QVERIFY(QDir().mkpath(folder));
    CopyShippedFiles(folder);
    const QString database = folder + QStringLiteral("Quorvelle.mdb");
    BaseSchema::CreateDatabase(database);
    IniFile(folder + QStringLiteral("Quorvelle.ini")).WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), database);
    IniFile shared(folder + QStringLiteral("QuorvelleRemoto.ini"));
    shared.WriteString(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Nome da Igreja"));

    ScriptedMessageService messages;
    RecordingProcessService processes;
    FixedClock clock;
    MemoryClipboard clipboard;
    // The module gets pointers to the services and to this runner, so they are declared before it
    // and outlive it.
    SchemaUpgrader upgrades(StepsBeforeLogin(), StepsAfterLogin());
    TdmSeguranca dm(folder, AppServices{&messages, &processes, &clock, &clipboard});
    dm.SetUpgradeRunner(&upgrades);
    // Six answers in the order they are asked: church name, the master's name, his password and
    // its confirmation, then user name and password for the login. All must be queued first,
    // because DataModuleCreate asks for them before it returns.
    messages.answerInput(QStringLiteral("Igreja Batista Central"));
    messages.answerInput(QString::fromUtf8("Maria da Conceição"));
    messages.answerInput(QStringLiteral("mestre1"));
    messages.answerInput(QStringLiteral("mestre1"));
    messages.answerInput(QStringLiteral("master"));
    messages.answerInput(QStringLiteral("mestre1"));
    dm.DataModuleCreate();

    QVERIFY2(!dm.Abortou(), qPrintable(messages.texts().join(QStringLiteral(" | "))));
    QVERIFY(!messages.pendingAnswers());
    for (const QString &text : messages.texts())
        QVERIFY2(!text.startsWith(QStringLiteral("Erro")), qPrintable(text));
    // The defaults are the opposite of what is expected here and on the next line, so a key that
    // was never written fails the check.
    QVERIFY(shared.ReadBool(QStringLiteral("Correcoes"), QStringLiteral("Versao3013"), false));
    QVERIFY(!shared.ReadBool(QStringLiteral("Atualizacoes"), QStringLiteral("BDSendoAtualizado"), true));
    QVERIFY(QFile::exists(folder + QStringLiteral("QuorvelleVersaoAnterior.mdb")));
    QCOMPARE(dm.UserNameLogado(), QStringLiteral("master"));
    QCOMPARE(dm.NomeUsuarioLogado(), QString::fromUtf8("Maria da Conceição"));
    JetConnection &db = dm.adcSeguranca();
    QCOMPARE(db.Scalar(QStringLiteral("SELECT CodEquipePai FROM Equipes WHERE Codigo = :c"),
                       {{QStringLiteral("c"), dm.CodigoEquipeRaiz()}}).toInt(), 0);
    // The master holds every enabled permission.
    const int enabled = db.Scalar(QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Habilitada = 'S'")).toInt();
    // Guards the count at the end: with an almost empty permission table, equal numbers would
    // prove little.
    QVERIFY(enabled > 100);
    const QString some = db.Scalar(QStringLiteral("SELECT Nome FROM Permissoes WHERE Codigo = 56")).toString();
    QVERIFY(dm.AbreSessao()->Permissoes().PodeAcessarProcesso(some));
    // ... also those the steps after the first login added with placeholders.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT Count(*) FROM Permissoes p INNER JOIN GruposXPermissoes x "
                                      "ON x.CodPermissao = p.Codigo WHERE p.Habilitada = 'S' AND x.Permite = 'S' "
                                      "AND x.DataExtincaoPerm IS NULL AND x.CodGrupo = "
                                      "(SELECT Codigo FROM Grupos WHERE Nome = 'Administradores')")).toInt(),
             enabled);
    QVERIFY(dm.AbreSessao()->Permissoes().PodeAcessarProcesso(QStringLiteral("Equipes - Reativar equipes")));
}

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_FirstStart.moc"
