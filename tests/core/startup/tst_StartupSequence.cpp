#include "core/db/JetConnection.h"
#include "core/forms/formSplashQuorvelleNew.h"
#include "core/security/AbortFlag.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "core/startup/ApplicationContext.h"
#include "core/startup/ScreenCursor.h"
#include "core/startup/StartupSequence.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// A module that says when it is made and when it is freed.
class Tracked : public QObject
{
public:
    // Keeps a reference to the log, not a copy, so the log must outlive the module for the
    // destructor's entry to be written.
    Tracked(QStringList &log, const QString &name) : m_log(log), m_name(name) { m_log.append(name); }
    ~Tracked() override { m_log.append(QStringLiteral("~") + m_name); }

private:
    QStringList &m_log;
    QString m_name;
};

// A permission set that says when the session that owns it is freed.
class TrackedPermissions : public TPermissoesFixas
{
public:
    TrackedPermissions(MessageService &messages, QStringList &log) : TPermissoesFixas(messages), m_log(log) {}
    ~TrackedPermissions() override { m_log.append(QStringLiteral("~sessao")); }

private:
    QStringList &m_log;
};

// Finds the splash among the live top-level widgets, hidden ones included, so callers that care
// about visibility must also test isVisible. Gives nullptr once the window is destroyed; the
// caller doesn't own the result.
TfrmSplashQuorvelleNew *splashWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<TfrmSplashQuorvelleNew *>(w))
            return splash;
    }
    return nullptr;
}

} // namespace

class TestStartupSequence : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullStartRunsTheLoopWithTheMainWindow();
    void abortSkipsTheLoop_data();
    void abortSkipsTheLoop();
    void failedMainWindowSaysDprAndEnds();
    void terminateRequestSkipsTheLoop();
    void cursorIsTheArrowAfterAnEscapingError();
    void sessionIsFreedBetweenItsModules();

private:
    // Builds a factory that runs later, hence the captures by value. The module is handed to the
    // context before alsoDo runs, so an abort raised there finds it already owned. The two flags
    // are and-ed with their old value: one creation without hourglass or visible splash leaves
    // them false for the rest of the test.
    StartupSequence::Create module(const QString &name, std::function<void()> alsoDo = {})
    {
        return [this, name, alsoDo](ApplicationContext &context) {
            context.Own(std::make_unique<Tracked>(m_log, name));
            m_hourglassWhileCreating = m_hourglassWhileCreating && ScreenCursor::IsHourglass();
            m_splashWhileCreating = m_splashWhileCreating && splashWindow() && splashWindow()->isVisible();
            if (alsoDo)
                alsoDo();
        };
    }
    void setUpStages(StartupSequence &startup)
    {
        startup.firstModules = {module(u"dmSeguranca"_qs), module(u"dmFamilias"_qs)};
        startup.connectionModules = {module(u"dmConn"_qs)};
        startup.mainWindow = [this](ApplicationContext &) {
            m_log.append(u"main"_qs);
            return std::make_unique<QMainWindow>();
        };
        startup.laterModules = {module(u"dmEquipes"_qs)};
        // Stands in for the event loop: it samples the state at the moment the loop would begin
        // and returns 7, a value that differs from the 0 expected of runs that skip the loop.
        startup.messageLoop = [this] {
            m_loopRan = true;
            m_hourglassInLoop = ScreenCursor::IsHourglass();
            m_splashInLoop = splashWindow() != nullptr;
            m_appNameInLoop = QCoreApplication::applicationName();
            return 7;
        };
    }

    QTemporaryDir m_folder;
    // Declared before the context, which receives its address in init, so it is destroyed after
    // it.
    ScriptedMessageService m_messages;
    std::unique_ptr<ApplicationContext> m_context;
    QStringList m_log;
    bool m_hourglassWhileCreating = true;
    bool m_splashWhileCreating = true;
    bool m_loopRan = false;
    // These begin as true because the full start expects false: without a run of the loop stub the
    // checks would fail.
    bool m_hourglassInLoop = true;
    bool m_splashInLoop = true;
    QString m_appNameInLoop;
};

void TestStartupSequence::init()
{
    // The abort flag is reached through static calls, not through the context, so a new context
    // alone would not reset it.
    AbortFlag::Clear();
    m_messages.clear();
    m_log.clear();
    m_hourglassWhileCreating = m_splashWhileCreating = true;
    m_loopRan = false;
    AppServices services;
    services.messages = &m_messages;
    m_context = std::make_unique<ApplicationContext>(m_folder.path(), services);
}

void TestStartupSequence::cleanup()
{
    // The context goes first, while the log that its modules write to still exists: m_log is
    // declared after m_context and would otherwise be destroyed before it. The checks below then
    // see only what start-up itself left behind.
    m_context.reset();
    AbortFlag::Clear();
    QVERIFY(!ScreenCursor::IsHourglass());
    QVERIFY(!splashWindow());
}

void TestStartupSequence::fullStartRunsTheLoopWithTheMainWindow()
{
    StartupSequence startup(*m_context);
    setUpStages(startup);
    QCOMPARE(startup.Run(), 7);

    QCOMPARE(m_log, (QStringList{u"dmSeguranca"_qs, u"dmFamilias"_qs, u"dmConn"_qs, u"main"_qs, u"dmEquipes"_qs}));
    QVERIFY(m_loopRan);
    QVERIFY(m_hourglassWhileCreating);
    QVERIFY(m_splashWhileCreating);
    QVERIFY(!m_hourglassInLoop);
    QVERIFY(!m_splashInLoop);
    QCOMPARE(m_appNameInLoop, u"QUORVELLE 3.13.02"_qs);
    QVERIFY(m_context->MainWindow());
    QVERIFY(m_context->MainWindow()->isVisible());

    m_context->ReleaseAll();
    // Skips the five creation entries and expects the modules in reverse order of creation. The
    // main window is a plain QMainWindow, so its release leaves no entry.
    QCOMPARE(m_log.mid(5), (QStringList{u"~dmEquipes"_qs, u"~dmConn"_qs, u"~dmFamilias"_qs, u"~dmSeguranca"_qs}));
}

// The expected lists show where the abort takes effect. Set in dmSeguranca, it still lets
// dmFamilias be created, as both belong to the first stage, but dmConn is not. Set while the main
// window is made, it keeps dmEquipes from being created.
void TestStartupSequence::abortSkipsTheLoop_data()
{
    QTest::addColumn<QString>("abortIn");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("security module")
        << u"dmSeguranca"_qs << QStringList{u"dmSeguranca"_qs, u"dmFamilias"_qs, u"~dmFamilias"_qs, u"~dmSeguranca"_qs};
    QTest::newRow("main window")
        << u"main"_qs
        << QStringList{u"dmSeguranca"_qs, u"dmFamilias"_qs, u"dmConn"_qs, u"main"_qs,
                       u"~dmConn"_qs, u"~dmFamilias"_qs, u"~dmSeguranca"_qs};
}

void TestStartupSequence::abortSkipsTheLoop()
{
    QFETCH(QString, abortIn);
    QFETCH(QStringList, expected);
    StartupSequence startup(*m_context);
    setUpStages(startup);
    if (abortIn == u"dmSeguranca")
        startup.firstModules[0] = module(abortIn, [] { AbortFlag::Set(); });
    else
        startup.mainWindow = [this](ApplicationContext &) {
            m_log.append(u"main"_qs);
            AbortFlag::Set();
            return std::make_unique<QMainWindow>();
        };

    QCOMPARE(startup.Run(), 0);
    QVERIFY(!m_loopRan);
    // The "~" entries must be there already, so the modules are released within Run and not by
    // cleanup.
    QCOMPARE(m_log, expected);
    QCOMPARE(m_context->ownedCount(), 0);
    QVERIFY(!m_context->MainWindow());
    QVERIFY(m_messages.entries().isEmpty());
}

void TestStartupSequence::failedMainWindowSaysDprAndEnds()
{
    StartupSequence startup(*m_context);
    setUpStages(startup);
    // The return type is spelled out because a lambda that only throws would deduce void and not
    // fit the factory type.
    startup.mainWindow = [](ApplicationContext &) -> std::unique_ptr<QWidget> {
        throw std::runtime_error("falhou");
    };

    QCOMPARE(startup.Run(), 0);
    // Run handles the exception itself and reports the text "dpr" in place of the exception's own
    // "falhou".
    QCOMPARE(m_messages.texts(), QStringList{u"dpr"_qs});
    QVERIFY(!m_loopRan);
    QVERIFY(!m_log.contains(u"dmEquipes"_qs));
    QCOMPARE(m_context->ownedCount(), 0);
}

void TestStartupSequence::terminateRequestSkipsTheLoop()
{
    StartupSequence startup(*m_context);
    setUpStages(startup);
    // This replacement logs the name but owns nothing. The list expected below has no "~" entries,
    // so unlike an abort, a terminate request leaves the modules alive when Run returns.
    startup.connectionModules = {[this](ApplicationContext &context) {
        m_log.append(u"dmConn"_qs);
        context.Terminate();
    }};

    QCOMPARE(startup.Run(), 0);
    QVERIFY(!m_loopRan);
    // The terminate request lets the rest of the start-up run, as the loop
    // then ends at once.
    QCOMPARE(m_log, (QStringList{u"dmSeguranca"_qs, u"dmFamilias"_qs, u"dmConn"_qs, u"main"_qs, u"dmEquipes"_qs}));
}

void TestStartupSequence::cursorIsTheArrowAfterAnEscapingError()
{
    StartupSequence startup(*m_context);
    setUpStages(startup);
    // An error in a later module, unlike one from the main window factory, is expected to leave
    // Run, so the cursor must be restored while the exception passes through.
    startup.laterModules = {[](ApplicationContext &) { throw std::runtime_error("erro"); }};
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, startup.Run());
    QVERIFY(!ScreenCursor::IsHourglass());
    QVERIFY(!m_loopRan);
}

// What was created after the session (and may hold it) goes first, then the
// session, then the modules it borrows from (the connection's owner).
void TestStartupSequence::sessionIsFreedBetweenItsModules()
{
    // Asking for the session before AbreSessao is an error that throws, not a null result.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, m_context->Sessao());
    JetConnection db;
    m_context->Own(std::make_unique<Tracked>(m_log, u"dmSeguranca"_qs));
    // The session owns the permission set, so "~sessao" is logged when the context frees the
    // session. Opening it between the two Own calls gives it its place in the release order.
    m_context->AbreSessao(std::make_unique<TSessao>(db, m_messages, TSessao::UsuarioLogado{1, u"ana"_qs, u"Ana"_qs},
                                                    std::make_unique<TrackedPermissions>(m_messages, m_log)));
    QCOMPARE(m_context->Sessao().UserNameLogado(), u"ana"_qs);
    m_context->Own(std::make_unique<Tracked>(m_log, u"dmEquipes"_qs));
    m_context->ReleaseAll();
    QCOMPARE(m_log, (QStringList{u"dmSeguranca"_qs, u"dmEquipes"_qs, u"~dmEquipes"_qs, u"~sessao"_qs,
                                 u"~dmSeguranca"_qs}));
    QVERIFY(!m_context->SessaoAberta());
}

// Widgets need a QApplication, so the variant without a GUI would not do here.
QTEST_MAIN(TestStartupSequence)
#include "tst_StartupSequence.moc"
