/*
 * Runs the real main window against a temporary program folder and a small database, from start
 * and first show through menus, trees, lists, help and settings to the close. Fixture owns the
 * folder, the database, the scripted services and the window; a test normally calls open(), then
 * shows the window and triggers actions found by object name. Questions, dialogs, programs and
 * backups are answered or recorded by the fixture, so nothing modal blocks and nothing is
 * launched. An answer must be queued before the step that asks for it.
 */
#include "mainwindow/formQuorvellePrincipal.h"
#include "support/TestSession.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/schema/SchemaReference.h"
#include "core/frames/formMostraMemo.h"
#include "core/frames/formSobreQuorvelle.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <QTreeView>
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/widgets/NavigationModule.h"
#include "mainwindow/QuorvelleApplication.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/recordstate/SilentAbort.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

#include <memory>

namespace {

// The opening words of the backup reminder; backupEntries() recognises the question by them.
const QString kBackUpPergunta = QStringLiteral("O último backup foi realizado em ");
// Name of the permission for the backup. It is granted in the fixture and revoked in one test, so
// it must match the name the window asks for.
const QString kProcessoBackUp = QStringLiteral("Utilitários - Realizar backup");

// Writes UTF-8 and replaces an existing file, which lets tests swap the settings files in the
// middle of a run. A failed QVERIFY records the failure but returns only from this helper, and the
// calling test goes on.
void writeFile(const QString &path, const QString &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents.toUtf8());
}

// A program folder with both settings files and a small database.
struct Fixture
{
    QTemporaryDir dir;
    QString folder;
    ScriptedMessageService messages;
    RecordingProcessService processes;
    // Today, for the window, is 10 March 2026. The expected agenda dates and the first birthday
    // row are counted from this day.
    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0))};
    MemoryClipboard clipboard;
    JetConnection db;
    // The logged user "Maria da Silva" may take the backup, and nothing else.
    TestSession sessao{db, messages, {kProcessoBackUp}, false};
    PeopleTreeModule pessoas;
    // Raised by the callback that takes the place of the real backup.
    int backups = 0;
    QStringList dialogs; // texts of the modal windows shown
    std::unique_ptr<TfrmQuorvellePrincipal> window;

    // shared is the whole content of the shared settings file. By default it asks for the backup
    // reminder at close (S); a test that passes its own text without OpcaoBackUp drops that line.
    // TipoEstacao=P makes this the principal station, which may edit the shared settings.
    explicit Fixture(const QString &shared = QStringLiteral("[BD]\nOpcaoBackUp=S\n"))
    {
        // The trailing slash is part of folder, because paths are made by plain joining, as in
        // folder + "Quorvelle.ini".
        folder = dir.path() + QLatin1Char('/');
        writeFile(folder + "Quorvelle.ini", "[Arquitetura]\nTipoEstacao=P\n");
        writeFile(folder + "QuorvelleRemoto.ini", shared);
        JetConnection::CreateDatabase(folder + "Quorvelle.mdb");
        db.Open(folder + "Quorvelle.mdb");
        db.Execute("Create Table TiposHistorico (Codigo Integer, Nome Text(100))");
        const QStringList types = {"Entrega de literatura", "Saída de turma de escola bíblica/treinamento",
                                   "Fim de atividade em turma de escola bíblica", "Saída de célula",
                                   "Fim de atividade em célula"};
        // Codes follow the list from 1: "Entrega de literatura" is 1 and "Fim de atividade em
        // célula" is 5.
        for (int i = 0; i < types.size(); ++i)
            db.Execute("Insert Into TiposHistorico (Codigo, Nome) Values (:C, :N)", {{"C", i + 1}, {"N", types[i]}});
        db.Execute("Create Table Hinarios (Codigo Integer, Nome Text(100))");
        schemaTable("Equipes");
        // The team without a parent (CodEquipePai 0) stands for the church. Without it FormCreate
        // refuses to start, as missingChurchTeamEndsTheStart shows.
        db.Execute("Insert Into Equipes (Codigo, Nome, CodEquipePai) Values (1, 'Igreja', 0)");
        schemaTable("TiposEquipe");
        // The word for type 'C' is rewritten from the settings at the first show and after the
        // shared settings are edited.
        db.Execute("Insert Into TiposEquipe (Codigo, Nome) Values ('C', 'Célula')");
        schemaTable("Participantes");
        for (const char *table : {"EquipesXParticipantes", "Funcoes", "TiposFuncao", "Relacionamentos"})
            schemaTable(QString::fromLatin1(table));
    }

    // A table as the schema defines it.
    void schemaTable(const QString &table)
    {
        // The column definitions come from SchemaReference, so the test tables follow the schema
        // and need no upkeep of their own here.
        QStringList columns;
        for (const ReferenceColumn *c : SchemaReference::ColumnsOf(table))
            columns << SchemaReference::ColumnDefinition(*c);
        db.Execute("CREATE TABLE " + table + " (" + columns.join(", ") + ")");
    }

    // A new context each time, pointing at this fixture's services. A test may change it before
    // passing it to create(), as securityMenu does with its callbacks.
    TfrmQuorvellePrincipal::Contexto contexto()
    {
        TfrmQuorvellePrincipal::Contexto ctx(*sessao);
        ctx.services = AppServices{&messages, &processes, &clock, &clipboard};
        ctx.subsistemas = {&pessoas};
        ctx.programFolder = folder;
        ctx.sharedIniPath = folder + "QuorvelleRemoto.ini";
        ctx.applicationTitle = "QUORVELLE 3.13.02";
        return ctx;
    }

    // Builds the window without starting it, for tests in which FormCreate has to fail. On a
    // second call the new window is constructed first and the old one destroyed at the assignment,
    // so references to the old window end here.
    TfrmQuorvellePrincipal &create(const TfrmQuorvellePrincipal::Contexto &ctx)
    {
        window = std::make_unique<TfrmQuorvellePrincipal>(ctx);
        window->SetBackUpAmbos([this] { ++backups; });
        // Replaces the modal run of a dialog: its title and text are noted as "title|text" and it
        // counts as accepted. Only the memo and the about window are noted; another dialog would
        // be accepted without a trace in dialogs.
        window->SetExecutorDeDialogos([this](QDialog &dialog) {
            if (auto *memo = qobject_cast<TfrmMostraMemo *>(&dialog))
                dialogs << dialog.windowTitle() + "|" + memo->Texto();
            else if (auto *about = qobject_cast<TfrmSobreQuorvelle *>(&dialog))
                dialogs << dialog.windowTitle() + "|" + about->ProductName();
            return int(QDialog::Accepted);
        });
        return *window;
    }

    // The usual start, for tests that need a running window. QVERIFY cannot be used here, as it
    // returns without a value, so a failed start ends the program with the messages shown so far.
    TfrmQuorvellePrincipal &open()
    {
        TfrmQuorvellePrincipal &w = create(contexto());
        if (!w.FormCreate())
            qFatal("FormCreate failed: %s", qPrintable(messages.texts().join(" / ")));
        return w;
    }

    // Adds a person with code count + 1, so the first is 1; this holds as long as no one is
    // deleted. nasc is a date such as "1980-05-02" and gets its time here, whereas falec is stored
    // as given and needs the time already. The defaults are bond "M" and type "F"; empty variants
    // leave the column null.
    void person(const QString &nome, const QString &nasc, const QString &vinculo = "M",
                const QString &tipo = "F", const QVariant &falec = QVariant(), const QVariant &tel = QVariant(),
                const QVariant &email = QVariant())
    {
        const int codigo = db.Scalar("Select Count(*) From Participantes").toInt() + 1;
        db.Execute("Insert Into Participantes (Codigo, Nome, Tel, EMail100, CodVinculo, TipoPessoa, DataNasc, "
                   "DataFalec) Values (:Codigo, :Nome, :Tel, :EMail, :Vinculo, :Tipo, :Nasc, :Falec)",
                   {{"Codigo", codigo}, {"Nome", nome}, {"Tel", tel}, {"EMail", email}, {"Vinculo", vinculo}, {"Tipo", tipo},
                    {"Nasc", nasc + " 00:00:00"}, {"Falec", falec}});
    }

    // The reminders shown so far, oldest first, with their buttons. Other messages are left out,
    // so a test can count reminders although the start or the close said something else too.
    QList<ScriptedMessageService::Entry> backupEntries() const
    {
        QList<ScriptedMessageService::Entry> found;
        for (const auto &entry : messages.entries()) {
            if (entry.text.startsWith(kBackUpPergunta))
                found << entry;
        }
        return found;
    }
    int backupQuestions() const { return int(backupEntries().size()); }
};

} // namespace

// There is no init(): each test makes its own Fixture on the stack, so folder, database and queued
// answers are new every time.
class tst_TfrmQuorvellePrincipal : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheFrame()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("QUORVELLE 3.13.02 - Usuário: Maria da Silva"));
        QCOMPARE(w.PaginaPrincipalAtual(), QStringLiteral("Quorvelle"));
        QCOMPARE(w.jvolbrPrincipal()->count(), 5);
        QCOMPARE(w.ntbTreeView()->count(), 16);
        QCOMPARE(w.TreeViewAtual(), w.Arvore(TreeId::tvEquipes));
        // The fixture holds one team row, and the second root is a fixed entry.
        QCOMPARE(w.Arvore(TreeId::tvEquipes)->RootCount(), 2); // the church's team and "Outras Equipes"
        QCOMPARE(w.VisaoDaArvore(TreeId::tvRede)->objectName(), QStringLiteral("tvRede"));
        QCOMPARE(w.VisaoDaArvore(TreeId::tvRede)->model(), w.Arvore(TreeId::tvRede));
        // Stays true after FormCreate; it is the first FormShow that ends the starting phase.
        QVERIFY(w.Iniciando());
        // Six months to each side of the fixture's 10 March 2026. The first show moves the start
        // to today, see firstShowAppliesTheWords.
        QCOMPARE(w.dtpckDataInicial()->date(), QDate(2025, 9, 10));
        QCOMPARE(w.dtpckDataFinal()->date(), QDate(2026, 9, 10));
        QVERIFY(w.actConfiguracaoRemota()->isEnabled());
        // A list that ran its statement counts its rows; a group whose list is
        // not built yet shows its name alone.
        w.Navegacao().Lista().Preenche("Sem registros", JetRecordset(), {}, 0);
        QCOMPARE(w.findChild<QLabel *>("pnlTituloLstVw")->text(), QStringLiteral("Sem registros (0)"));
        w.Navegacao().Lista().Limpa("Qualificação");
        QCOMPARE(w.findChild<QLabel *>("pnlTituloLstVw")->text(), QStringLiteral("Qualificação"));
        QVERIFY(w.isMaximized());
        // The bond list carries the configured words, in word order.
        const auto bonds = w.ListaVinculos();
        QCOMPARE(bonds.size(), 14);
        QVERIFY(bonds.contains(qMakePair(QStringLiteral("1"), QStringLiteral("Missionário(a)"))));
        // Sorted by word and not by code: "Congregado" has code C and still comes before
        // "Missionário(a)" with code 1.
        QCOMPARE(bonds.first().second, QStringLiteral("Congregado"));
    }

    void homeListHeadsCarryTheWords()
    {
        // The configured words become column titles inside square brackets. The first one contains
        // a closing bracket followed by a statement, to see that it cannot leave its title.
        Fixture f("[Vinculos]\nAtivo=Em comunhão]; Drop Table Participantes\nMembro=Membro efetivo\n"
                  "[InfosCustomizadas]\nInfo1=Dizimista\n");
        TfrmQuorvellePrincipal &w = f.open();
        f.person("Ana Souza", "1975-03-10");
        const QString head = w.SQLCabecalhoLideranca();
        // The leadership list shows a person's function next to the name, and the plain people
        // list has no such column.
        QVERIFY(head.contains("Participantes.Nome As [Nome], Funcoes.Nome As [Função]"));
        QVERIFY(!w.SQLCabecalhoPessoas().contains("[Função]"));
        // The header is the opening part of a statement with parameters; the caller adds the From
        // part and must pass ParametrosCabecalhoPessoas() along.
        const JetRecordset rows = f.db.Query(w.SQLCabecalhoPessoas() + " From Participantes",
                                             w.ParametrosCabecalhoPessoas());
        QCOMPARE(rows.value(0, "Vínculo").toString(), QStringLiteral("Membro efetivo"));
        // The bracket is dropped and the rest kept: "Em comunhão]; Drop…" turns into the title "Em
        // comunhão; Drop Table Participantes (S/N)".
        QVERIFY(rows.columnIndex("Em comunhão; Drop Table Participantes (S/N)") >= 0);
        QVERIFY(rows.columnIndex("Dizimista") >= 0);
        QVERIFY(f.db.TableNames().contains("Participantes"));
    }

    void missingSharedFileEndsTheStart()
    {
        Fixture f;
        // Removed after the fixture wrote it and before FormCreate, which is the step that reads
        // it. create() is used because open() would end the program on this failure.
        QFile::remove(f.folder + "QuorvelleRemoto.ini");
        TfrmQuorvellePrincipal &w = f.create(f.contexto());
        QVERIFY(!w.FormCreate());
        QVERIFY(w.Abortou());
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("Sua máquina não está enxergando o computador onde está o banco de dados do "
                                "QUORVELLE. Contate o seu técnico ou administrador de rede e requisite uma "
                                "mudança na sua configuração de acesso a pasta \"")
                     + f.folder + QStringLiteral("QuorvelleRemoto.ini\", de forma que a mesma se torne disponível."));
    }

    void missingChurchTeamEndsTheStart()
    {
        Fixture f;
        // Leaves the table in place but without the church's row, so it is the search for the name
        // that fails, not the query.
        f.db.Execute("Delete From Equipes");
        TfrmQuorvellePrincipal &w = f.create(f.contexto());
        QVERIFY(!w.FormCreate());
        QVERIFY(w.Abortou());
        QCOMPARE(f.messages.lastText(), QStringLiteral("Não foi possível encontrar o nome da igreja/seminário ou "
                                                       "entidade usuária do QUORVELLE!"));
    }

    void badLocalFileEndsTheStart()
    {
        Fixture f;
        // "seis" is a word where the start needs a number; it ends the start instead of falling
        // back to a default.
        writeFile(f.folder + "Quorvelle.ini", "[VersaoAplicativos]\nAcrobatReader=seis\n");
        TfrmQuorvellePrincipal &w = f.create(f.contexto());
        QVERIFY(!w.FormCreate());
        QCOMPARE(f.messages.lastText(), QStringLiteral("Falha ao carregar arquivo de inicialização!"));
    }

    void firstShowAppliesTheWords()
    {
        // Regional and Distrital are present but empty, while the word for the micro-region is not
        // given at all. The two cases differ: an empty word hides its label, an absent one falls
        // back to the default "Microregião:".
        Fixture f("[Celulas]\nNomeSingular=Célula\nNomePlural=Células\nGenero=F\n"
                  "[ConfigDenominacao]\nRegional=\nDistrital=\n");
        TfrmQuorvellePrincipal &w = f.open();
        // These labels take the place of controls from subsystem pages. FormShow looks for
        // children by object name, so they have to exist before it runs.
        auto *hint = new QLabel(&w);
        hint->setObjectName("dbchkCelulaAtiva");
        auto *regional = new QLabel(&w);
        regional->setObjectName("lblRegional");
        auto *micro = new QLabel(&w);
        micro->setObjectName("lblMicroregiao");
        // Added after the start and still found, because the code of this hymnal is looked up at
        // the first show.
        f.db.Execute("Insert Into Hinarios (Codigo, Nome) Values (7, 'KANTOVAL')");
        w.FormShow();
        QVERIFY(!w.Iniciando());
        QCOMPARE(hint->toolTip(), QStringLiteral("Indica se a célula está ativa ou não"));
        QVERIFY(regional->isHidden());
        QVERIFY(!micro->isHidden());
        QCOMPARE(micro->text(), QStringLiteral("Microregião:"));
        // Genero=F selects the feminine article.
        QCOMPARE(w.Settings().ArtigoIndefCelula(), QStringLiteral("uma"));
        QCOMPARE(w.CodHinarioKantoval(), 7);
        QCOMPARE(f.db.Scalar("Select Nome From TiposEquipe Where Codigo = 'C'").toString(), QStringLiteral("Célula"));
        // The show narrows the range from six months back to the current day.
        QCOMPARE(w.dtpckDataInicial()->date(), QDate(2026, 3, 10));
    }

    // The start announced a read-only database already: the first show's own
    // bookkeeping write is left out rather than refused with a second message.
    void readOnlyDatabaseShowsWithoutARefusal()
    {
        Fixture f;
        // Closed and opened again because the connection finds out at Open whether the file can be
        // written.
        f.db.Close();
        QVERIFY(QFile::setPermissions(f.folder + "Quorvelle.mdb", QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        f.db.Open(f.folder + "Quorvelle.mdb");
        QVERIFY(f.db.IsReadOnly());
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        QVERIFY(!w.Iniciando());
        // Looks through all messages and not just the last, as a refusal could be followed by
        // another text.
        for (const QString &text : f.messages.texts())
            QVERIFY2(!text.contains(QStringLiteral("somente para leitura")), qPrintable(text));
    }

    // The expected text lists people by name, a blank line between them, with phone and e-mail
    // lines only where there is a value. The rows around February cover the leap day: someone born
    // on the 29th is listed on the 28th in a common year such as 2027, but in 2028 only on the
    // 29th.
    void birthdays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ordinary day") << QDate(2026, 3, 10)
            << "Ana Souza (Membro)\nTel(s): 2222-1111\nE-mail(s): ana@igreja.org\n\nBruno Lima (Visitante)\n\n"
               "Carla Dias (Missionário(a))\nTel(s): 3333-4444";
        QTest::newRow("29 February on 28 in a common year") << QDate(2027, 2, 28)
            << "Dora Bissexta (Membro)\n\nEva Fevereiro (Congregado)";
        QTest::newRow("28 February in a leap year") << QDate(2028, 2, 28) << "Eva Fevereiro (Congregado)";
        QTest::newRow("29 February in a leap year") << QDate(2028, 2, 29) << "Dora Bissexta (Membro)";
    }

    void birthdays()
    {
        QFETCH(QDate, today);
        QFETCH(QString, expected);
        Fixture f;
        // Inserted out of order, Carla before Ana, so that the sorting by name is visible.
        f.person("Carla Dias", "1980-03-10", "1", "F", QVariant(), "3333-4444");
        f.person("Ana Souza", "1975-03-10", "M", "F", QVariant(), "2222-1111", "ana@igreja.org");
        f.person("Bruno Lima", "2001-03-10", "V");
        // Three people who must not appear on 10 March: one with a date of death, one of type "J"
        // and one born a day later.
        f.person("Falecido Hoje", "1930-03-10", "M", "F", "2020-01-01 00:00:00");
        f.person("Empresa Hoje", "1990-03-10", "M", "J");
        f.person("Outro Dia", "1990-03-11");
        f.person("Dora Bissexta", "1996-02-29");
        f.person("Eva Fevereiro", "1970-02-28", "C");
        // The day is set before the window starts, so nothing can have read the fixture's default
        // date.
        f.clock.set(QDateTime(today, QTime(8, 0)));
        TfrmQuorvellePrincipal &w = f.open();
        w.MostraAniversariantesDoDia();
        QCOMPARE(f.dialogs, QStringList{"Aniversariantes do dia|" + expected});
    }

    // The window becomes active through the system and FormActivate is then called once more; the
    // message may come only with the first. The people table is empty, so the text says there are
    // no birthdays.
    void birthdaysOnFirstActivationOnly()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.FormActivate();
        QCOMPARE(f.messages.texts().count(QStringLiteral("Não há aniversariantes no dia de hoje!")), 1);
    }

    void backupReminder_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<int>("atStart");
        QTest::addColumn<int>("atClose");
        QTest::newRow("at start") << "I" << true << 1 << 0;
        QTest::newRow("at close") << "S" << true << 0 << 1;
        QTest::newRow("never") << "R" << true << 0 << 0;
        QTest::newRow("no right") << "S" << false << 0 << 0;
    }

    void backupReminder()
    {
        QFETCH(QString, option);
        QFETCH(bool, permitted);
        QFETCH(int, atStart);
        QFETCH(int, atClose);
        Fixture f("[BD]\nOpcaoBackUp=" + option + "\nUltimoBackUp=02/03/2026 18:30:05\n");
        // Revoked before open(), so the window has the reduced rights from its start.
        if (!permitted)
            f.sessao.permissoes->Revoga(kProcessoBackUp);
        TfrmQuorvellePrincipal &w = f.open();
        // Queued whether or not a question is due in this row. Both answers are No, so no backup
        // may be taken in any row.
        f.messages.answerDialog(MessageService::mrNo);
        w.FormShow();
        QCOMPARE(f.backupQuestions(), atStart);
        f.messages.answerDialog(MessageService::mrNo);
        QVERIFY(w.FormCloseQuery());
        // The messages are not cleared in between, so this is a running total: 1 + 0 for I, 0 + 1
        // for S.
        QCOMPARE(f.backupQuestions(), atStart + atClose);
        for (const auto &entry : f.backupEntries()) {
            // The date is quoted as it stands in the settings file, seconds included.
            QVERIFY(entry.text.startsWith(kBackUpPergunta + "02/03/2026 18:30:05. Você deverá realizar"));
            QVERIFY(entry.text.endsWith("Deseja realizar um novo backup neste momento?"));
            QCOMPARE(entry.buttons, MessageService::mbYes | MessageService::mbNo | MessageService::mbCancel);
        }
        QCOMPARE(f.backups, 0);
    }

    // Three tries to close in a row. Cancel keeps the window open without a backup, Yes takes one
    // and lets it close, and a further try asks nothing, since the backup was taken.
    void backupAtCloseRunsOnceAndCancelKeepsOpen()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        f.messages.answerDialog(MessageService::mrCancel);
        QVERIFY(!w.FormCloseQuery());
        QCOMPARE(f.backups, 0);
        f.messages.answerDialog(MessageService::mrYes);
        QVERIFY(w.FormCloseQuery());
        QCOMPARE(f.backups, 1);
        // Clears the two earlier reminders, so that the count below covers the last try alone.
        f.messages.clear();
        QVERIFY(w.FormCloseQuery()); // taken at close already: no second reminder
        QCOMPARE(f.backupQuestions(), 0);
    }

    // The close asks in two steps: first about the edit in progress, then about the backup. No to
    // the first ends the matter before the second is asked.
    void closeWhileEditing()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        w.SetFormStatus(2);
        QVERIFY(!w.actConfiguracao()->isEnabled());
        f.messages.answerDialog(MessageService::mrNo);
        QVERIFY(!w.FormCloseQuery());
        QVERIFY(f.messages.lastText().startsWith("Existe uma operação de inclusão ou alteração em andamento."));
        QCOMPARE(f.backupQuestions(), 0);
        f.messages.clear();
        // The answers are used in the order queued: Yes leaves the edit, Cancel belongs to the
        // backup question.
        f.messages.answerDialog(MessageService::mrYes);
        f.messages.answerDialog(MessageService::mrCancel);
        QVERIFY(!w.FormCloseQuery()); // the backup's Cancel keeps it open
        QCOMPARE(f.backupQuestions(), 1);
    }

    void pendingPostFailureKeepsTheWindowOpen()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        // A write still pending runs as part of the close. If it throws, its text is shown and the
        // window stays, so the user does not lose the entry unnoticed.
        w.AdicionaGravacaoPendenteAoFechar([] { throw DbError("Aula alterado ou excluído por outro usuário!"); });
        QVERIFY(!w.FormCloseQuery());
        QCOMPARE(f.messages.lastText(), QStringLiteral("Aula alterado ou excluído por outro usuário!"));
    }

    // Errors about a data set not being in edit or insert mode are swallowed, whichever data set
    // they name. Anything else is shown with its own text.
    void exceptionHandler()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.ApplicationEvents1Exception("cdsMusicas: Dataset not in edit or insert mode");
        w.ApplicationEvents1Exception("cdsParticipantes: Dataset not in edit or insert mode");
        QVERIFY(f.messages.texts().isEmpty());
        w.ApplicationEvents1Exception("Erro qualquer");
        QCOMPARE(f.messages.texts(), QStringList{"Erro qualquer"});
    }

    void settingsEditors()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        // The program is checked for before it is run, so there is a message and no call.
        // IniciouConfiguracao() is true all the same.
        w.ConfiguraSistema(); // Locsetter is not in the folder
        QVERIFY(f.messages.lastText().startsWith("O aplicativo de configurações \"" + f.folder + "Locsetter\""));
        QVERIFY(f.processes.calls.isEmpty());
        QVERIFY(w.IniciouConfiguracao());

        // An empty file is enough, because the recording service launches nothing. The settings
        // file is rewritten beforehand to play the part of what the editor would save, which
        // ConfiguraSistema reads back afterwards.
        writeFile(f.folder + "Locsetter", "");
        writeFile(f.folder + "Quorvelle.ini", "[Letras]\nNome=Arial\n");
        w.ConfiguraSistema();
        QCOMPARE(f.processes.calls.size(), 1);
        QCOMPARE(f.processes.calls[0].what, QStringLiteral("run"));
        QCOMPARE(f.processes.calls[0].program, f.folder + "Locsetter");
        QCOMPARE(w.Settings().FonteLetra(), QStringLiteral("Arial"));

        writeFile(f.folder + "Gensetter", "");
        writeFile(f.folder + "QuorvelleRemoto.ini",
                  "[Personalizacao]\nNomeIgreja=Igreja da Praça\n[Celulas]\nNomeSingular=Núcleo\n");
        // Reading the shared file again reaches further than the settings object: the cell type's
        // name in the database and the church's name on the window follow as well.
        w.ConfiguraSistemaRemoto();
        QCOMPARE(w.Settings().NomeIgreja(), QStringLiteral("Igreja da Praça"));
        QCOMPARE(f.db.Scalar("Select Nome From TiposEquipe Where Codigo = 'C'").toString(), QStringLiteral("Núcleo"));
        QCOMPARE(w.findChild<QLabel *>("lblNomeIgreja")->text(), QStringLiteral("Igreja da Praça"));
        QCOMPARE(w.Settings().FonteLetra(), QStringLiteral("Arial")); // local properties untouched

        // An exit code of -1 stands for a program that could not be run. The messages are cleared
        // first, so the failure text can only come from this call.
        f.processes.exitCode = -1;
        f.messages.clear();
        w.ConfiguraSistemaRemoto();
        QVERIFY(f.messages.texts().contains("Falha ao executar aplicativo de configurações!"));
    }

    void remoteEditorOnlyOnThePrincipalStation()
    {
        Fixture f;
        // Any station but the principal one; written before open(), since the type is read at the
        // start.
        writeFile(f.folder + "Quorvelle.ini", "[Arquitetura]\nTipoEstacao=S\n");
        TfrmQuorvellePrincipal &w = f.open();
        QVERIFY(!w.actConfiguracaoRemota()->isEnabled());
        writeFile(f.folder + "Gensetter", "");
        // Called directly, past the disabled action, and with the program in place: the station
        // type alone must stop it.
        w.ConfiguraSistemaRemoto();
        QVERIFY(f.processes.calls.isEmpty());
    }

    void agendaPickers()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        w.dtpckDataFinal()->setDate(QDate(2026, 12, 31));
        // Setting the date stores nothing; the value is saved when the picker's calendar closes.
        w.dtpckDataFinalCloseUp();
        QCOMPARE(w.Settings().DataFimEventos(), QDate(2026, 12, 31));
        QCOMPARE(w.Settings().DataInicEventos(), QDate(2026, 3, 10));
        const IniFile local(f.folder + "Quorvelle.ini");
        QCOMPARE(local.ReadString("Eventos", "DataFinalAgenda", {}), QStringLiteral("31/12/2026"));
        // Only the picker that was closed is written. The start date keeps the value from the
        // first show in memory and gets no key in the file.
        QVERIFY(!local.ValueExists("Eventos", "DataInicAgenda"));
    }

    // Several trees share a help page: teams and people open the same one, and the harmony page
    // goes with the songs.
    void helpByTree_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("file");
        QTest::newRow("teams") << int(TfrmQuorvellePrincipal::pgEquipes) << "Help/OrganizandoRecursosHumanos.htm";
        QTest::newRow("people") << int(TfrmQuorvellePrincipal::pgParticipantes) << "Help/OrganizandoRecursosHumanos.htm";
        QTest::newRow("hymnals") << int(TfrmQuorvellePrincipal::pgHinario) << "Help/OrganizandoRepertorioDaIgreja.htm";
        QTest::newRow("harmony page uses songs") << int(TfrmQuorvellePrincipal::pgHarmonia)
                                                 << "Help/OrganizandoRepertorioDaIgreja.htm";
        QTest::newRow("agenda") << int(TfrmQuorvellePrincipal::pgProgramacao) << "Help/OrganizandoProgramacaoDaIgreja.htm";
        QTest::newRow("suppliers") << int(TfrmQuorvellePrincipal::pgFornecedores) << "Help/OrganizandoRecursosMateriais.htm";
        QTest::newRow("network") << int(TfrmQuorvellePrincipal::pgRede) << "Help/RedeDeAfiliados.htm";
    }

    void helpByTree()
    {
        QFETCH(int, page);
        QFETCH(QString, file);
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.MostraPaginaArvore(page);
        // F1 goes by the tree page now in front, which is why the page is changed first.
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(f.processes.calls.size(), 1);
        QCOMPARE(f.processes.calls[0].program, f.folder + file);
        // A wait cursor set while the document opens must be taken off again.
        QVERIFY(!QApplication::overrideCursor());
    }

    void helpMenuAndAbout()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        // Makes each attempt to open a document fail, to check that the help menu stays quiet
        // about it.
        f.processes.openFailure = "O arquivo não foi encontrado.";
        const QList<QAction *> items = w.mnuHelp()->actions();
        // Separators are written as "-", so that one list can be compared for the captions and
        // their grouping.
        QStringList captions;
        for (QAction *a : items)
            captions << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(captions.first(), QStringLiteral("Conteúdo da Ajuda"));
        QCOMPARE(captions.count("-"), 4);
        QCOMPARE(captions.mid(captions.size() - 4),
                 (QStringList{"-", "Solicitar Assistência Remota", "-", "Sobre..."}));
        QCOMPARE(captions.last(), QStringLiteral("Sobre..."));
        items.first()->trigger();
        QCOMPARE(f.processes.calls.last().program, f.folder + "Help/IndexHelpQuorvelle.htm");
        QVERIFY(f.messages.texts().isEmpty()); // a missing page gives no message
        items.last()->trigger();
        // Title and product name as noted by the fixture's dialog runner.
        QCOMPARE(f.dialogs, QStringList{"Sobre o QUORVELLE|QUORVELLE 3.13.02"});
    }

    void viewsAreGuardedWhileEditing()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        auto *button = w.findChild<QAbstractButton *>("btnVisao2");
        QVERIFY(button);
        // In these tests 0 stands for browsing, and 1, 2 and 3 for states in which a record is
        // being edited.
        w.SetFormStatus(1);
        button->click();
        // The click reaches the button, but the tree page stays at the first one and a message
        // tells why.
        QCOMPARE(w.ntbTreeView()->currentIndex(), 0);
        QVERIFY(f.messages.lastText().startsWith("Você só poderá sair desta visão"));
        QVERIFY(!w.mnuRelatorios()->isEnabled());
        w.SetFormStatus(0);
        QVERIFY(w.mnuRelatorios()->isEnabled());
        button->click();
        QCOMPARE(w.TreeViewAtual(), w.Arvore(TreeId::tvParticipantes));
    }

    // Every page the Help menu and F1 open is shipped: the pages in the
    // program folder's Help/, the manuals made by the build.
    void everyHelpFileIsShipped()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        // Triggers all entries but "Sobre1", which opens a window and no document.
        for (QAction *item : w.mnuHelp()->actions())
            if (!item->isSeparator() && item->objectName() != "Sobre1")
                item->trigger();
        // The pages behind F1 go through the same recorder, so one loop can check both kinds. The
        // total of 8 is the number of documents in the menu.
        for (int t = 0; t < kNumArvores; ++t)
            f.processes.OpenDocument(f.folder + TfrmQuorvellePrincipal::PaginaDeAjudaDaArvore(w.Arvore(TreeId(t))));
        QCOMPARE(f.processes.calls.size(), 8 + kNumArvores);
        for (const auto &call : f.processes.calls) {
            const QString relative = call.program.mid(f.folder.size());
            // Cuts the temporary folder off and looks for the rest where it comes from: PDF
            // manuals in the build folder, other pages in the source tree. Both environment
            // variables must be set, or the path starts at the root and the check fails.
            const QString shipped = relative.endsWith(".pdf")
                                        ? qEnvironmentVariable("QUORVELLE_BINARY_DIR") + "/" + relative
                                        : qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + "/programfolder/" + relative;
            QVERIFY2(QFileInfo(shipped).isFile(), qPrintable(shipped));
        }
    }

    // item is the object name of the menu action and is used for the lookup, so odd spellings such
    // as "Funes2" or "emas1" have to stay as they are. view is the index in the outlook bar, from
    // 0 to 4.
    void viewsMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tree");
        QTest::addColumn<int>("view");
        QTest::newRow("Organograma") << "Equipes2" << int(TreeId::tvEquipes) << 0;
        QTest::newRow("Qualificação") << "Funes2" << int(TreeId::tvFuncoes) << 0;
        QTest::newRow("Cadastro") << "Participantes3" << int(TreeId::tvParticipantes) << 0;
        QTest::newRow("Temas") << "emas1" << int(TreeId::tvTemas) << 1;
        QTest::newRow("Palavras-Chave") << "PalavrasChave1" << int(TreeId::tvPalavrasChave) << 1;
        QTest::newRow("Músicas") << "Msicas1" << int(TreeId::tvMusicas) << 1;
        QTest::newRow("Hinários") << "Hinrios1" << int(TreeId::tvHinarios) << 1;
        QTest::newRow("Tipos de Evento") << "iposdeEvento1" << int(TreeId::tvTiposEvento) << 2;
        QTest::newRow("Agenda") << "Agenda1" << int(TreeId::tvProgramacao) << 2;
        QTest::newRow("Inventário") << "RecursosTcnicos1" << int(TreeId::tvRecursosTecnicos) << 3;
        QTest::newRow("Fornecedores") << "Fornecedores1" << int(TreeId::tvFornecedores) << 3;
        QTest::newRow("Rede de Afiliados") << "RededeAfiliados1" << int(TreeId::tvRede) << 4;
    }

    // Each of the twelve views of the menu shows its tree, and the outlook
    // bar opens the view that holds it.
    void viewsMenu()
    {
        QFETCH(QString, item);
        QFETCH(int, tree);
        QFETCH(int, view);
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        QCOMPARE(w.mnuVisoes()->actions().size(), 12);
        auto *action = w.findChild<QAction *>(item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(w.TreeViewAtual(), w.Arvore(TreeId(tree)));
        QCOMPARE(w.jvolbrPrincipal()->currentIndex(), view);
        // Showing a tree is also what fills it, at least with its root.
        QVERIFY(!w.Arvore(TreeId(tree))->IsEmpty());
        // The outlook bar's first button now belongs to that view.
        w.findChild<QAction *>("Equipes2")->trigger();
        QCOMPARE(w.jvolbrPrincipal()->currentIndex(), 0);
        QCOMPARE(w.TreeViewAtual(), w.Arvore(TreeId::tvEquipes));
    }

    void viewsMenuWhileEditing()
    {
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        w.SetFormStatus(3);
        QVERIFY(!w.mnuVisoes()->isEnabled());
        // Called directly because the menu is disabled; the method makes the check itself, refuses
        // with a message and leaves the tree and the outlook bar alone.
        w.MudaVisaoPeloMenu(5);
        QCOMPARE(w.TreeViewAtual(), w.Arvore(TreeId::tvEquipes));
        QCOMPARE(w.jvolbrPrincipal()->currentIndex(), 0);
        QVERIFY(f.messages.lastText().startsWith("Você só poderá mudar de visão"));
    }

    // The people root lists the people when it is opened; the home list shows
    // them with the computed widths and sorts on a column click in
    // Portuguese order, the second click the other way.
    void peopleRootListsAndSorts()
    {
        Fixture f;
        // The fixture's user has no right to see people; without this the root would stay empty.
        f.sessao.permissoes->Concede(QStringLiteral("Pessoas - Consultar"));
        // Chosen for the sorting: by character codes "bruno" in lower case would follow "Zélia",
        // and the names with a leading accent would come last.
        for (const char *nome : {"Zélia Prado", "Érica Matos", "bruno Lima", "Álvaro Reis"})
            f.person(nome, "1980-05-02");
        TfrmQuorvellePrincipal &w = f.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QAction *>("Participantes3")->trigger();
        NavTreeModel *pessoas = w.Arvore(TreeId::tvParticipantes);
        QTreeView *view = w.VisaoDaArvore(TreeId::tvParticipantes);
        // Expanded through the view, as a user would, so the link from the view to the model is
        // covered too.
        view->expand(pessoas->indexOf(pessoas->FirstNode()));
        QCOMPARE(pessoas->FirstNode()->Count(), 4);
        QVERIFY(pessoas->hasChildren(pessoas->indexOf(pessoas->FirstNode())));
        QCOMPARE(w.findChild<QLabel *>("pnlTituloLstVw")->text(), QStringLiteral("Pessoas cadastradas (4)"));

        QTableView *lista = w.lstvwRegistros();
        const HomeListModel &model = w.Navegacao().Lista();
        // The width is compared column by column with what the model asks for under WidthRole.
        for (int c = 0; c < model.columnCount(); ++c)
            QCOMPARE(lista->columnWidth(c), model.headerData(c, Qt::Horizontal, HomeListModel::WidthRole).toInt());
        // Declared by the schema, though every value is empty.
        const auto caixaPostal = std::find_if(model.Fields().begin(), model.Fields().end(),
                                              [](const ListField &c) { return c.name == "Tam Caixa Postal"; });
        QVERIFY(caixaPostal != model.Fields().end());
        QCOMPARE(caixaPostal->type, ListField::Type::Integer);
        QHeaderView *header = lista->horizontalHeader();
        const auto clickColumn = [&](int c) {
            // The header draws its sections on the viewport, so the click goes there, 5 pixels
            // inside the section's left edge.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(c) + 5, header->height() / 2));
        };
        const auto names = [&] {
            QStringList n;
            for (int r = 0; r < model.rowCount(); ++r)
                n << model.Texto(r, 0);
            return n;
        };
        clickColumn(0);
        QCOMPARE(names(), QStringList({"Álvaro Reis", "bruno Lima", "Érica Matos", "Zélia Prado"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        clickColumn(0);
        QCOMPARE(names(), QStringList({"Zélia Prado", "Érica Matos", "bruno Lima", "Álvaro Reis"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Left for the backup question, which the default option S raises if the window is closed.
        f.messages.answerDialog(MessageService::mrNo);
    }

    // The record list's popup: the export (only while a grid or the list has
    // the focus, never a tree) and "Salva SQL", which keeps the list's
    // statement, values written in, as a saved query that gives the same rows.
    void homeListPopup()
    {
        Fixture f;
        // The base fixture does not create the table for saved queries, so the test adds it.
        f.schemaTable("ConsultasSQL");
        f.sessao.permissoes->Concede(QStringLiteral("Pessoas - Consultar"));
        for (const char *nome : {"Zélia Prado", "Érica Matos", "bruno Lima"})
            f.person(nome, "1980-05-02");
        f.person("Carlos Ramos", "1975-01-09", "V");
        TfrmQuorvellePrincipal &w = f.open();
        w.show();
        // The window has to be active, because the export action follows the keyboard focus, and
        // focus takes effect only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QAction *>("Participantes3")->trigger();
        NavTreeModel *pessoas = w.Arvore(TreeId::tvParticipantes);
        QTreeView *tree = w.VisaoDaArvore(TreeId::tvParticipantes);
        tree->expand(pessoas->indexOf(pessoas->FirstNode()));
        QCOMPARE(w.Navegacao().Lista().rowCount(), 4);

        auto *actExcel = w.findChild<QAction *>("actExcel");
        tree->setFocus();
        QVERIFY(!actExcel->isEnabled());
        w.lstvwRegistros()->setFocus();
        QVERIFY(actExcel->isEnabled());
        auto *popup = w.findChild<QMenu *>("pumTabelas");
        QVERIFY(popup);
        auto *salva = w.findChild<QAction *>("SalvaSQL1");
        auto *copia = w.findChild<QAction *>("actCopiaGrade");
        QCOMPARE(popup->actions(), QList<QAction *>({actExcel, copia, salva}));
        QCOMPARE(salva->text(), QStringLiteral("Salva SQL"));
        // The list copied to the clipboard: its titles, then one line a person.
        QVERIFY(copia->isEnabled());
        copia->trigger();
        // One line of titles and four people, each ended by a line break, make five.
        QCOMPARE(f.clipboard.Text().count('\n'), 5);
        QVERIFY(f.clipboard.Text().contains(QStringLiteral("Zélia Prado")));
        QCOMPARE(f.messages.lastText(), QStringLiteral("A tabela foi copiada para a área de transferência."));
        // Any grid of a page without a menu of its own offers the same two items.
        auto *grids = w.findChild<QMenu *>("pumGrids");
        QCOMPARE(grids->actions(), QList<QAction *>({actExcel, copia}));

        f.messages.answerInput("Pessoas da lista");
        salva->trigger();
        const JetRecordset saved = f.db.Query("SELECT Nome, TextoSQL FROM ConsultasSQL");
        QCOMPARE(saved.RecordCount(), 1);
        QCOMPARE(saved.value(0, 0).toString(), QStringLiteral("Pessoas da lista"));
        const QString texto = saved.value(0, 1).toString();
        QCOMPARE(texto, w.Navegacao().Lista().ComandoSQL());
        // Run without parameters, so the values must be written into the text; four rows match the
        // list.
        QCOMPARE(f.db.Query(texto).RecordCount(), 4);
        // The same name in lower case: names are compared without regard to case, and the second
        // query is refused.
        f.messages.answerInput("pessoas da lista");
        salva->trigger();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Já existe uma consulta com este nome!"));
        QCOMPARE(f.db.Scalar("SELECT Count(*) FROM ConsultasSQL").toInt(), 1);
        f.messages.answerDialog(MessageService::mrNo);
    }

    // A renumbering changes what the list shows: the list is read again.
    void renumberingRereadsTheList()
    {
        Fixture f;
        f.sessao.permissoes->Concede(QStringLiteral("Pessoas - Consultar"));
        // Seeing people is not enough to renumber them; the action needs the right to change them.
        f.sessao.permissoes->Concede(QStringLiteral("Pessoas - Alterar pessoas"));
        for (const char *nome : {"Zélia Prado", "Érica Matos"})
            f.person(nome, "1980-05-02");
        TfrmQuorvellePrincipal &w = f.open();
        w.findChild<QAction *>("Participantes3")->trigger();
        NavTreeModel *pessoas = w.Arvore(TreeId::tvParticipantes);
        w.VisaoDaArvore(TreeId::tvParticipantes)->expand(pessoas->indexOf(pessoas->FirstNode()));
        const HomeListModel &lista = w.Navegacao().Lista();
        const auto numeros = [&] {
            // The column is looked up by its title on every call, as the list is filled again in
            // between. If it is not there, the loop does not run and the empty result fails the
            // comparison.
            int coluna = -1;
            for (int c = 0; c < lista.columnCount(); ++c)
                if (lista.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == "Nº Identif")
                    coluna = c;
            QStringList n;
            for (int r = 0; coluna >= 0 && r < lista.rowCount(); ++r)
                n << lista.Texto(r, coluna);
            return n;
        };
        QCOMPARE(numeros(), QStringList({"", ""}));
        f.messages.answerDialog(MessageService::mrYes);
        w.findChild<QAction *>("actGeraNumId")->trigger();
        QStringList depois = numeros();
        // Sorted because the test does not settle who gets which number, only that 0001 and 0002
        // are both given.
        depois.sort();
        QCOMPARE(depois, QStringList({"0001", "0002"}));
        f.messages.answerDialog(MessageService::mrNo);
    }

    // Every node and row is drawn with its picture; the node being edited
    // carries the marker beside it.
    void iconsAndEditMarker()
    {
        Fixture f;
        f.sessao.permissoes->Concede(QStringLiteral("Pessoas - Consultar"));
        f.person("Ana Souza", "1990-01-01");
        // person() leaves the sex empty, so it is filled in before the tree is read.
        f.db.Execute("Update Participantes Set Sexo = 'F'");
        TfrmQuorvellePrincipal &w = f.open();
        w.FormShow();
        w.findChild<QAction *>("Participantes3")->trigger();
        NavTreeModel *pessoas = w.Arvore(TreeId::tvParticipantes);
        pessoas->Expand(pessoas->FirstNode());
        NavTreeNode *ana = pessoas->FirstNode()->Item(0);
        // Renders a node's icon at the size that has room for the marker beside it. Comparing
        // whole images then shows whether the marker is drawn, without knowing what it looks like.
        const auto picture = [&](NavTreeNode *node) {
            return pessoas->data(pessoas->indexOf(node), Qt::DecorationRole).value<QIcon>()
                .pixmap(IconRegistry::kTamanhoComEstado).toImage();
        };
        QVERIFY(!picture(pessoas->FirstNode()).isNull());
        const QImage browsing = picture(ana);
        QVERIFY(!browsing.isNull());
        pessoas->SetStateIndex(ana, IconRegistry::kMarcaEmEdicao);
        QVERIFY(picture(ana) != browsing);
        // -1 means no marker; the picture must return to exactly what it was.
        pessoas->SetStateIndex(ana, -1);
        QCOMPARE(picture(ana), browsing);
        QVERIFY(!w.Navegacao().Lista().data(w.Navegacao().Lista().index(0, 0), Qt::DecorationRole)
                     .value<QIcon>().isNull());
        for (QToolButton *button : w.jvolbrPrincipal()->findChildren<QToolButton *>())
            if (button->objectName().startsWith("btnVisao"))
                QCOMPARE(button->icon().pixmap(button->iconSize()).size(), QSize(32, 32));
    }

    // F5 reads the selected node again only while nothing is being edited.
    void refreshOnlyWhileBrowsing()
    {
        Fixture f;
        f.sessao.permissoes->Concede(QStringLiteral("Pessoas - Consultar"));
        f.person("Ana Souza", "1990-01-01");
        TfrmQuorvellePrincipal &w = f.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QAction *>("Participantes3")->trigger();
        NavTreeModel *pessoas = w.Arvore(TreeId::tvParticipantes);
        QTreeView *view = w.VisaoDaArvore(TreeId::tvParticipantes);
        pessoas->Expand(pessoas->FirstNode());
        pessoas->Select(pessoas->FirstNode());
        QCOMPARE(pessoas->FirstNode()->Count(), 1);
        // Written straight to the database, behind the tree's back, so the count can change only
        // if the node is read again: 1 while editing, 2 after F5 in browsing.
        f.person("Bruno Lima", "1991-01-01");
        w.SetFormStatus(3);
        QTest::keyClick(view, Qt::Key_F5);
        QCOMPARE(pessoas->FirstNode()->Count(), 1);
        w.SetFormStatus(0);
        QTest::keyClick(view, Qt::Key_F5);
        QCOMPARE(pessoas->FirstNode()->Count(), 2);
        f.messages.answerDialog(MessageService::mrNo);
    }

    // The first list is the church's organisation chart, with the count of
    // its teams; the agenda's pickers show the whole date.
    void firstListAndAgendaPickers()
    {
        Fixture f("[Personalizacao]\nNomeIgreja=Igreja da Praça\n");
        TfrmQuorvellePrincipal &w = f.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The only team is the church itself, which the count leaves out, hence 0.
        QCOMPARE(w.findChild<QLabel *>("pnlTituloLstVw")->text(), QStringLiteral("Igreja da Praça -  Organograma (0)"));
        // The qualifications root lists the functions with their types.
        f.db.Execute("Insert Into TiposFuncao (Codigo, Nome, ExecucaoMusical) Values (1, 'Ministério', 'N')");
        // Inserted before the view is opened, because the list is read at that moment. "Diácono"
        // is second here and first in the list, which goes by name.
        for (const char *funcao : {"Pastor", "Diácono", "Regente"})
            f.db.Execute("Insert Into Funcoes (Nome, TipoFuncao) Values (:N, 1)", {{"N", QString::fromUtf8(funcao)}});
        w.findChild<QAction *>("Funes2")->trigger();
        QCOMPARE(w.findChild<QLabel *>("pnlTituloLstVw")->text(), QStringLiteral("Qualificação (3)"));
        QCOMPARE(w.Navegacao().Lista().Texto(0, 0), QStringLiteral("Diácono"));
        QCOMPARE(w.Navegacao().Lista().Texto(0, 1), QStringLiteral("Ministério"));
        w.findChild<QAction *>("Agenda1")->trigger();
        for (QDateEdit *picker : {w.dtpckDataInicial(), w.dtpckDataFinal()}) {
            picker->setDate(QDate(2026, 12, 31));
            auto *edit = picker->findChild<QLineEdit *>();
            // Compares the inner edit field with the text measured in its own font, so the check
            // does not depend on the font installed.
            QVERIFY(edit->width() >= edit->fontMetrics().horizontalAdvance(QStringLiteral("31/12/2026")));
        }
        f.messages.answerDialog(MessageService::mrNo);
    }

    void securityMenu()
    {
        Fixture f;
        int controle = 0, senha = 0;
        TfrmQuorvellePrincipal::Contexto ctx = f.contexto();
        // Adds one only when a parent window is passed, so the later count of 1 also proves that
        // the window hands itself over.
        ctx.controleDeAcesso = [&](QWidget *parent) { controle += parent != nullptr; };
        ctx.alteraSenha = [&](QWidget *) { ++senha; };
        TfrmQuorvellePrincipal &w = f.create(ctx);
        QVERIFY(w.FormCreate());
        auto *acesso = w.findChild<QAction *>("ControledeAcessp1");
        auto *alteracao = w.findChild<QAction *>("AlteraodeSenha1");
        QVERIFY(acesso && alteracao);
        QVERIFY(w.mnuUtilitarios()->findChildren<QAction *>().contains(acesso));
        acesso->trigger();
        QCOMPARE(controle, 0);  // refused by the permission check, which says why
        QVERIFY(!f.messages.texts().isEmpty());
        // Granted while the window is open and effective at once: the right is checked at each
        // trigger, not when the menu is built.
        f.sessao.permissoes->Concede(QStringLiteral("Segurança - Consultar"));
        acesso->trigger();
        QCOMPARE(controle, 1);
        alteracao->trigger();
        QCOMPARE(senha, 1);
        // A window that is not there leaves no item behind.
        Fixture g;
        TfrmQuorvellePrincipal &sem = g.open();
        QVERIFY(!sem.findChild<QAction *>("ControledeAcessp1"));
        QVERIFY(!sem.findChild<QAction *>("AlteraodeSenha1"));
    }

    void internalWordsNeverReachTheUser()
    {
        // The text a user sees depends on the kind of exception: a SilentAbort's internal wording
        // is kept back, a logic error becomes a general sentence naming the application, and a
        // runtime error is shown as it is.
        QVERIFY(!QuorvelleApplication::MensagemDe(SilentAbort()).contains("silent"));
        const QString logic = QuorvelleApplication::MensagemDe(std::logic_error("vector::at out of range"));
        QVERIFY(!logic.contains("vector"));
        QVERIFY(logic.contains("QUORVELLE"));
        QCOMPARE(QuorvelleApplication::MensagemDe(std::runtime_error("Não foi possível calcular o resumo da senha.")),
                 QStringLiteral("Não foi possível calcular o resumo da senha."));
        Fixture f;
        TfrmQuorvellePrincipal &w = f.open();
        w.AdicionaGravacaoPendenteAoFechar([] { throw SilentAbort(); });
        // A silent abort stops the close like a DbError does, but without a message.
        QVERIFY(!w.FormCloseQuery());
        QVERIFY(f.messages.texts().isEmpty());
    }

    void keepsItsSizeBetweenRuns()
    {
        Fixture f;
        {
            TfrmQuorvellePrincipal &w = f.open();
            w.FormShow();
            w.resize(1100, 800);
            // Closing asks for the backup; Cancel would keep the window open, so No is queued.
            f.messages.answerDialog(MessageService::mrNo);
            w.close();
        }
        // Both windows use one Fixture, so the second can find what the first left behind on
        // closing. The inner block ends the use of w, whose window is destroyed by this call.
        TfrmQuorvellePrincipal &again = f.open();
        QCOMPARE(again.size(), QSize(1100, 800));
    }

    void screenshotAt1024x768()
    {
        Fixture f("[Personalizacao]\nNomeIgreja=Igreja Batista da Praça\n");
        TfrmQuorvellePrincipal &w = f.open();
        // The window opens maximised, so that state is lifted first; otherwise the resize would
        // not give the size wanted.
        w.setWindowState(Qt::WindowNoState);
        w.resize(1024, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Fails if the contents need more room than 1024x768, as the window would then refuse to
        // shrink that far.
        QCOMPARE(w.size(), QSize(1024, 768));
        const QString out = qEnvironmentVariable("QUORVELLE_BINARY_DIR", QDir::tempPath())
                            + "/screenshots/mainwindow-1024x768.png";
        // Saving an image does not create folders. Without the environment variable the picture
        // goes under the temporary folder.
        QDir().mkpath(QFileInfo(out).absolutePath());
        QVERIFY(w.grab().save(out));
        f.messages.answerDialog(MessageService::mrNo);
    }
};

QTEST_MAIN(tst_TfrmQuorvellePrincipal)
#include "tst_TfrmQuorvellePrincipal.moc"
