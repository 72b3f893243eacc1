/*
 * Installs the people tree and the people subsystem into a navigation fixture and follows what the
 * user would see. The tree module brings a provisional page named Participante, and the subsystem
 * replaces it, so the tree has to be installed first. From there the tests select a person in the
 * tree and look at the current page, at the person the subsystem reports and at the widgets. The
 * last two tests delete the selected person and try to leave a tab in the middle of an edit.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/registry/DuplicateRegistration.h"
#include "people/AcoesParticipante.h"
#include "people/PeopleSubsystem.h"
#include "people/TravaDeAbas.h"
#include "people/framMovimentacaoParticipante.h"

#include "ReferenceTables.h"
#include "support/PaginaDaPessoa.h"
#include "support/PessoasFixture.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// The people subsystem puts its person page in place of the people tree's
// placeholder: selecting a person shows it, named after the person.
class tst_PeopleSubsystem : public QObject
{
    Q_OBJECT

private slots:
    void personPageReplacesThePlaceholder_data();
    void personPageReplacesThePlaceholder();
    void needsThePlaceholder();
    void deletedPersonLeavesTheRootSelected();
    void tabHeldWhileAMovementIsEdited();
};

void tst_PeopleSubsystem::personPageReplacesThePlaceholder_data()
{
    QTest::addColumn<bool>("comPessoas");
    QTest::addColumn<QString>("pagina");
    QTest::newRow("with the people subsystem") << true << "Participante";
    QTest::newRow("placeholder keeps the page") << false << "Quorvelle";
}

void tst_PeopleSubsystem::personPageReplacesThePlaceholder()
{
    QFETCH(bool, comPessoas);
    QFETCH(QString, pagina);
    NavigationFixture f;
    // Further tables besides the ones of the navigation fixture, created before the modules are
    // installed.
    ReferenceTables::Create(f.t.db, {"Pastores", "Anotacoes", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento"});
    PeopleFixture::Adiciona(f.t.db, {1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}, "S"});
    PeopleTreeModule arvore;
    PeopleSubsystem pessoas;
    f.Instala({&arvore});
    if (comPessoas)
        f.Instala({&pessoas});
    // The count is the same with and without the subsystem: its page takes over the place of the
    // provisional one and is not added beside it.
    QCOMPARE(f.principal.count(), 2);
    QCOMPARE(f.nav->Paginas().Provisoria("Participante"), !comPessoas);

    // The query and the filter are set before the button opens the tree, which then lists the
    // people.
    arvore.Arvore().SQLFiltraPessoas = "SELECT Nome FROM Participantes";
    f.nav->Navegacao().FiltragemParticipantes = 2;
    QVERIFY(f.nav->Navegacao().jvolbrPrincipalButtonClick(2));  // "Cadastro"
    NavTreeModel &tree = f.nav->Navegacao().Arvore(TreeId::tvParticipantes);
    tree.Expand(tree.FirstNode());
    QCOMPARE(tree.FirstNode()->Count(), 1);
    // Who the other subsystems' dialogs start on: nobody until a person is shown.
    QCOMPARE(pessoas.PessoaAtual(), 0);
    // Selecting the node is what shows the page and makes Ana, code 1, the current person.
    QVERIFY(tree.Select(tree.FirstNode()->Item(0)));
    QCOMPARE(f.nav->PaginaAtual(), pagina);
    QCOMPARE(pessoas.PessoaAtual(), comPessoas ? 1 : 0);
    // The field is found by its object name. It exists only with the subsystem installed, hence
    // the null check before its text is read.
    auto *nome = f.principal.findChild<QLineEdit *>("Nome_0");
    QCOMPARE(nome != nullptr, comPessoas);
    if (nome)
        QCOMPARE(nome->text(), QStringLiteral("Ana"));
}

void tst_PeopleSubsystem::needsThePlaceholder()
{
    NavigationFixture f;
    PeopleSubsystem pessoas;
    // Without the tree module there is no provisional page to replace, and the installation must
    // fail loudly.
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, f.Instala({&pessoas}));
}

void tst_PeopleSubsystem::deletedPersonLeavesTheRootSelected()
{
    // The navigation fixture brings its own people table. It is dropped first so that the loop
    // finds it missing and creates it again from the reference definition.
    NavigationFixture f;
    // The people table as the schema defines it, and every table a delete looks at.
    f.t.db.Execute("DROP TABLE Participantes");
    for (const QString &tabela : PessoasFixture::Tabelas())
        if (f.t.db.QuerySqlite("SELECT name FROM sqlite_master WHERE name = :n", {{"n", tabela}}).IsEmpty())
            ReferenceTables::Create(f.t.db, {tabela});
    PeopleFixture::Adiciona(f.t.db, {1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}, "S"});
    PeopleTreeModule arvore;
    PeopleSubsystem pessoas;
    f.Instala({&arvore, &pessoas});
    arvore.Arvore().SQLFiltraPessoas = "SELECT Nome FROM Participantes";
    f.nav->Navegacao().FiltragemParticipantes = 2;
    QVERIFY(f.nav->Navegacao().jvolbrPrincipalButtonClick(2));  // "Cadastro"
    NavTreeModel &tree = f.nav->Navegacao().Arvore(TreeId::tvParticipantes);
    NavTreeNode *raiz = tree.FirstNode();
    tree.Expand(raiz);
    QVERIFY(tree.Select(raiz->Item(0)));
    QCOMPARE(f.nav->PaginaAtual(), QString("Participante"));
    // The deletion asks for confirmation, so the answer must be waiting before the action starts.
    f.messages.answerDialog(MessageService::mrYes);
    // The action takes no argument: it works on the person selected in the tree above.
    pessoas.Acoes().actParticipanteExclui();
    QCOMPARE(f.t.db.Scalar("SELECT Count(*) FROM Participantes").toInt(), 0);
    // The root is selected again, its page shown: the deleted person is no longer on the screen.
    QCOMPARE(raiz->Count(), 0);
    // The node itself is compared, so the root must survive the deletion and not be replaced by a
    // new one.
    QCOMPARE(tree.Selected(), raiz);
    QVERIFY(f.nav->PaginaAtual() != QString("Participante"));
    QCOMPARE(f.nav->State().FormStatus(), quint8(0));
}

void tst_PeopleSubsystem::tabHeldWhileAMovementIsEdited()
{
    // The listed tables are added for the tabs this test opens.
    PaginaDaPessoa f({"Movimentacoes", "TiposMovimento", "Movimento", "PlanoDeContas"});
    PeopleFixture::Adiciona(f.t.db, {1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}, "S"});
    NavTreeModel &tree = f.AbreCadastro();
    QVERIFY(tree.Select(tree.FirstNode()->Item(0)));
    QTabWidget *pc = f.Abas();
    // The tabs are looked up by object name, so the test does not depend on their order or titles.
    QWidget *movimentacao = pc->findChild<QWidget *>("tsMovimentacao");
    QWidget *contribuicoes = pc->findChild<QWidget *>("tsContribuicoes");
    pc->setCurrentWidget(movimentacao);
    auto *aba = movimentacao->findChild<TfraMovimentacaoParticipante *>();
    // Starts a new movement while its tab is the current one; from here on the edit is open.
    aba->Novo();
    pc->setCurrentWidget(contribuicoes);
    // The switch is undone before setCurrentWidget returns, so the movement tab is current again
    // without waiting for events.
    QCOMPARE(pc->currentWidget(), movimentacao);
    QCOMPARE(f.messages.texts(), QStringList{TravaDeAbas::kMensagem});
    // Once the movement is cancelled the user goes where he likes.
    f.messages.clear();
    aba->Cancela();
    pc->setCurrentWidget(contribuicoes);
    // The same call that was held back above now goes through, and without a message.
    QCOMPARE(pc->currentWidget(), contribuicoes);
    QVERIFY(f.messages.texts().isEmpty());
}

QTEST_MAIN(tst_PeopleSubsystem)
#include "tst_PeopleSubsystem.moc"
