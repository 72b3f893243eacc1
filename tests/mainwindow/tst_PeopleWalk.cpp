#include "mainwindow/formQuorvellePrincipal.h"

#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/peopletree/PeopleListCommands.h"
#include "core/schema/BaseSchema.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepsAfterLogin.h"
#include "core/schema/StepsBeforeLogin.h"
#include "core/security/AbortFlag.h"
#include "core/security/dtmSeguranca.h"
#include "core/security/TSessao.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/IniFile.h"
#include "mainwindow/widgets/NavigationModule.h"

#include "ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kMestre = QString::fromUtf8("Maria da Conceição");


// A new installation after its first start (database upgraded, master
// logged in) with the main window open on the people view.
struct Instalacao
{
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/Quorvelle/");
    ScriptedMessageService messages;
    RecordingProcessService processes;
    FixedClock clock;
    MemoryClipboard clipboard;
    SchemaUpgrader upgrades{StepsBeforeLogin(), StepsAfterLogin()};
    std::unique_ptr<TdmSeguranca> dm;
    std::unique_ptr<TSessao> sessao;
    PeopleTreeModule modulo;
    std::unique_ptr<TfrmQuorvellePrincipal> window;

    bool abre()
    {
        AbortFlag::Clear();
        CopyShippedFiles(folder);
        const QString database = folder + QStringLiteral("Quorvelle.mdb");
        BaseSchema::CreateDatabase(database);
        IniFile(folder + QStringLiteral("Quorvelle.ini")).WriteString(QStringLiteral("BD"), QStringLiteral("Caminho"), database);
        IniFile(folder + QStringLiteral("QuorvelleRemoto.ini"))
            .WriteString(QStringLiteral("Personalizacao"), QStringLiteral("NomeIgreja"), QStringLiteral("Nome da Igreja"));
        const AppServices services{&messages, &processes, &clock, &clipboard};
        dm = std::make_unique<TdmSeguranca>(folder, services);
        dm->SetUpgradeRunner(&upgrades);
        for (const QString &answer : {QStringLiteral("Igreja Batista Central"), kMestre, QStringLiteral("mestre1"),
                                      QStringLiteral("mestre1"), QStringLiteral("master"), QStringLiteral("mestre1")})
            messages.answerInput(answer);
        dm->DataModuleCreate();
        if (dm->Abortou())
            return false;
        sessao = dm->AbreSessao();
        TfrmQuorvellePrincipal::Contexto ctx(*sessao);
        ctx.services = services;
        ctx.subsistemas = {&modulo};
        ctx.programFolder = folder;
        ctx.sharedIniPath = folder + QStringLiteral("QuorvelleRemoto.ini");
        ctx.applicationTitle = QStringLiteral("QUORVELLE");
        window = std::make_unique<TfrmQuorvellePrincipal>(ctx);
        if (!window->FormCreate())
            return false;
        window->MostraPaginaArvore(TfrmQuorvellePrincipal::pgParticipantes);
        return true;
    }

    NavigationModule &nav() { return window->Navegacao(); }
    NavTreeModel &pessoas() { return nav().Navegacao().Arvore(TreeId::tvParticipantes); }
    NavTreeNode *raiz() { return pessoas().FirstNode(); }
    void executa(const char *item)
    {
        const TdmPopUps::Acao *acao = nav().PopUps().AcaoDeNome(QString::fromLatin1(item));
        QVERIFY(acao);
        acao->executa();
    }
    QStringList nomes()
    {
        QStringList found;
        for (int i = 0; raiz() && i < raiz()->Count(); ++i)
            found << raiz()->Item(i)->Data()->Nome();
        return found;
    }
};

} // namespace

// The road from the first start to a person: the plain people list, its
// clearing and the person page.
class tst_PeopleWalk : public QObject
{
    Q_OBJECT

private slots:
    void plainListClearingAndThePersonPage();
};

void tst_PeopleWalk::plainListClearingAndThePersonPage()
{
    Instalacao f;
    QVERIFY2(f.abre(), qPrintable(f.messages.texts().join(QStringLiteral(" | "))));
    QVERIFY(f.raiz());
    QCOMPARE(f.raiz()->Text(), QStringLiteral("Pessoas"));
    QVERIFY(f.nomes().isEmpty());  // the list starts cleared

    // The people menu offers the two commands, "Filtra..." as an unchecked check item.
    QVERIFY(f.nav().PopUps().MouseDown(f.pessoas(), Qt::RightButton, f.raiz()) == QStringLiteral("pumParticipantes"));
    QStringList itens;
    for (const auto &item : f.nav().PopUps().AbreMenu(QStringLiteral("pumParticipantes")))
        itens << item.caption;
    QVERIFY2(itens.contains(QStringLiteral("Filtra...")) && itens.contains(QStringLiteral("Limpa Registros")),
             qPrintable(itens.join(QLatin1Char(','))));
    QCOMPARE(f.nav().PopUps().Marcada(QStringLiteral("Filtra...")), std::optional<bool>(false));

    f.executa(PeopleListCommands::kFiltra);
    QCOMPARE(f.nav().Navegacao().FiltragemParticipantes, quint8(2));
    QVERIFY2(f.nomes().contains(kMestre), qPrintable(f.nomes().join(QLatin1Char(','))));
    QCOMPARE(f.nav().Lista().Titulo(), QStringLiteral("Pessoas cadastradas"));
    QVERIFY(f.nav().Lista().rowCount() >= 1);
    QCOMPARE(f.nav().PopUps().Marcada(QStringLiteral("Filtra...")), std::optional<bool>(false));

    // Selecting the person leaves the page as it is: the person page is the
    // people subsystem's, and here only its placeholder exists.
    NavTreeNode *mestre = nullptr;
    for (int i = 0; i < f.raiz()->Count(); ++i)
        if (f.raiz()->Item(i)->Data()->Nome() == kMestre)
            mestre = f.raiz()->Item(i);
    QVERIFY(f.pessoas().Select(mestre));
    QCOMPARE(f.window->PaginaPrincipalAtual(), QStringLiteral("Quorvelle"));

    // "Limpa Registros" empties the root and the home list, keeping the people columns.
    f.executa(PeopleListCommands::kLimpaRegistros);
    QCOMPARE(f.nav().Navegacao().FiltragemParticipantes, quint8(4));
    QVERIFY(f.nomes().isEmpty());
    QCOMPARE(f.pessoas().Selected(), f.raiz());
    QCOMPARE(f.window->PaginaPrincipalAtual(), QStringLiteral("Quorvelle"));
    QCOMPARE(f.nav().Lista().Titulo(), QStringLiteral("Sem registros"));
    QCOMPARE(f.nav().Lista().rowCount(), 0);
    QVERIFY(f.nav().Lista().columnCount() > 1);
    QVERIFY(!f.modulo.Arvore().SQLFiltraPessoasAnterior.isEmpty());
}

QTEST_MAIN(tst_PeopleWalk)
#include "tst_PeopleWalk.moc"
