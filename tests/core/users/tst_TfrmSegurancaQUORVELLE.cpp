#include "support/SecurityFixture.h"

#include "core/security/PasswordChangeDialog.h"
#include "core/users/SecurityTreeItem.h"
#include "core/users/dtmPermissoesDoGrupo.h"
#include "core/users/dtmUsuariosGrupos.h"
#include "core/users/formSegurancaQUORVELLE.h"
#include "core/services/RecordingProcessService.h"

#include <QAction>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Answers true as if the password had been changed, without showing a dialog. The list keeps one
// entry per call, so a test can tell both whom the form asked for and whether it asked at all.
class RecordingPasswordDialog : public PasswordChangeDialog
{
public:
    QStringList users;
    bool Execute(const QString &userName) override
    {
        users << userName;
        return true;
    }
};

} // namespace

class TestTfrmSegurancaQUORVELLE : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function, and around every data row of one,
    // so no row sees what another changed.
    void init();
    void cleanup();
    void opensShowingTheTree();
    void enablingFollowsTheSelectedNode_data();
    void enablingFollowsTheSelectedNode();
    void insertingHoldsTheSelection();
    void savingAGroupThroughTheWindow();
    void newUserOffersPersonsWithoutUser();
    void permissionMarksNeedEditing();
    void passwordChangeIsForTheUserShown();
    void auditPageListsWhoGranted();
    void closeQuestionWhileEditing_data();
    void closeQuestionWhileEditing();
    void f1OpensTheShippedHelpPage();

private:
    QAction *action(const char *name) const;
    // Searches the whole object tree below the form for a name and type together and gives null
    // when either differs. Callers use the result unchecked, so the object names in the form are
    // part of what these tests rely on.
    template<class T> T *child(const char *name) const { return form->findChild<T *>(QString::fromLatin1(name)); }
    void select(QStandardItem *item);
    QStandardItem *nodeNamed(const QString &caption) const;

    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmUsuariosGrupos> dm;
    std::unique_ptr<TfrmSegurancaQUORVELLE> form;
};

void TestTfrmSegurancaQUORVELLE::init()
{
    f = std::make_unique<SecurityFixture>();
    f->addPermissao(109, QStringLiteral("Segurança - Cadastrar grupos/usuários/permissões"));
    f->addPermissao(4, QStringLiteral("Equipes - Consultar"));
    // Mestre is added before Ana on purpose for the order check in opensShowingTheTree, and the
    // user name "master" is what sets this user apart in the enabling rows.
    const int master = f->addPessoaUsuario(QStringLiteral("Mestre"), QStringLiteral("master"));
    f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    const int admins = f->addGrupo(QStringLiteral("Administradores"));
    f->addMembro(admins, master);
    // The only grant. The audit test expects it as its single row, while permission 4 stays
    // ungranted so that the marking tests begin with it unchecked.
    f->addConcessao(admins, 109);
    dm = std::make_unique<TdmUsuariosGrupos>(*f->sessao);
    form = std::make_unique<TfrmSegurancaQUORVELLE>(*dm, f->messages);
    form->show();
    // The tests read isVisible and send keys, which needs a window really on screen. A failure
    // here makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestTfrmSegurancaQUORVELLE::cleanup()
{
    // Without these resets the next init would replace the fixture first, while the old data
    // module and form still stood on it.
    form.reset();
    dm.reset();
    f.reset();
}

QAction *TestTfrmSegurancaQUORVELLE::action(const char *name) const
{
    return child<QAction>(name);
}

void TestTfrmSegurancaQUORVELLE::select(QStandardItem *item)
{
    // The form may turn the change down, as it does during an insertion, so a test that depends on
    // the new selection has to check it afterwards.
    child<QTreeView>("tvSeguranca")->setCurrentIndex(item->index());
}

QStandardItem *TestTfrmSegurancaQUORVELLE::nodeNamed(const QString &caption) const
{
    // Looks at all levels and takes the first exact match, so captions used in the tests must be
    // unique in the tree. Null means no such node, which the cancel check in
    // insertingHoldsTheSelection depends on.
    const QList<QStandardItem *> found = dm->Arvore()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void TestTfrmSegurancaQUORVELLE::opensShowingTheTree()
{
    auto *tree = child<QTreeView>("tvSeguranca");
    QVERIFY(tree->isVisible());
    QCOMPARE(tree->model()->rowCount(), 2);
    QCOMPARE(tree->model()->index(0, 0).data().toString(), QStringLiteral("Grupos"));
    QCOMPARE(tree->model()->index(1, 0).data().toString(), QStringLiteral("Usuários"));
    QCOMPARE(tree->currentIndex(), tree->model()->index(0, 0));
    QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - Controle de Acesso")));
    // Children are counted after expanding, so the check holds whether they are loaded on opening
    // or on expansion.
    tree->expand(tree->model()->index(0, 0));
    tree->expand(tree->model()->index(1, 0));
    QCOMPARE(tree->model()->rowCount(tree->model()->index(0, 0)), 1);
    QCOMPARE(tree->model()->rowCount(tree->model()->index(1, 0)), 2);
    // Ana comes first although Mestre was added first, so users are not listed in order of
    // insertion.
    QCOMPARE(tree->model()->index(0, 0, tree->model()->index(1, 0)).data().toString(), QStringLiteral("Ana"));
}

void TestTfrmSegurancaQUORVELLE::enablingFollowsTheSelectedNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("enabled");  // actions enabled, in the order below
    // grupoNovo grupoAltera grupoExclui grupoSalva usuarioNovo usuarioAltera usuarioExclui usuarioSalva
    QTest::newRow("raiz de grupos") << QStringLiteral("Grupos") << QStringLiteral("10001000");
    // Read by position: 11101000 means a group can be created, changed and deleted but not saved,
    // and of the user actions just the new one is on. Both save digits are 0 in every row, since
    // nothing is being edited.
    QTest::newRow("grupo") << QStringLiteral("Administradores") << QStringLiteral("11101000");
    QTest::newRow("raiz de usuários") << QStringLiteral("Usuários") << QStringLiteral("10001000");
    QTest::newRow("usuário") << QStringLiteral("Ana") << QStringLiteral("10001110");
    // Differs from Ana's row in the seventh digit alone: the master user can be changed but not
    // deleted.
    QTest::newRow("usuário master") << QStringLiteral("Mestre") << QStringLiteral("10001100");
}

void TestTfrmSegurancaQUORVELLE::enablingFollowsTheSelectedNode()
{
    QFETCH(QString, node);
    QFETCH(QString, enabled);
    // Both branches are filled because a row may name a node in either. A node not found would
    // give null, which select dereferences.
    dm->CriaNosGrupos();
    dm->CriaNosUsuarios();
    select(nodeNamed(node));
    QCOMPARE(dm->NoSelecionado()->text(), node);
    QCOMPARE(dm->NoSelecionado(), nodeNamed(node));
    // Same order as the digits in the data rows. Joining the states into one string shows all
    // eight at once when a row fails.
    const char *names[] = {"actGrupoNovo",   "actGrupoAltera",   "actGrupoExclui",   "actGrupoSalva",
                           "actUsuarioNovo", "actUsuarioAltera", "actUsuarioExclui", "actUsuarioSalva"};
    QString got;
    for (const char *name : names)
        got += action(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, enabled);
    QCOMPARE(child<QPushButton>("btbtnPermissoesDoGrupo")->isEnabled(), node == QStringLiteral("Administradores"));
}

void TestTfrmSegurancaQUORVELLE::insertingHoldsTheSelection()
{
    action("actGrupoNovo")->trigger();
    QStandardItem *novo = nodeNamed(QStringLiteral("Novo Grupo"));
    QVERIFY(novo);
    auto *tree = child<QTreeView>("tvSeguranca");
    QCOMPARE(tree->currentIndex(), novo->index());
    QVERIFY(SecurityTreeItem::from(novo)->EmEdicao());
    QVERIFY(action("actGrupoSalva")->isEnabled());
    QVERIFY(action("actGrupoCancela")->isEnabled());
    QVERIFY(!action("actGrupoNovo")->isEnabled());
    QVERIFY(!action("actUsuarioNovo")->isEnabled());
    QVERIFY(!child<QPushButton>("btbtnPermissoesDoGrupo")->isEnabled());
    QVERIFY(!child<QLineEdit>("dbeNomeGrupo")->isReadOnly());

    // Tries to leave the node during the insertion. View and data module are both checked, since
    // one could move without the other.
    select(dm->RaizUsuarios());
    QCOMPARE(tree->currentIndex(), novo->index());
    QCOMPARE(dm->NoSelecionado(), novo);

    // Cancelling takes the new node out of the tree, so novo is not used after this, and the
    // selection falls back to the groups root.
    action("actGrupoCancela")->trigger();
    QVERIFY(!nodeNamed(QStringLiteral("Novo Grupo")));
    QCOMPARE(tree->currentIndex(), dm->RaizGrupos()->index());
    QVERIFY(action("actGrupoNovo")->isEnabled());
    QVERIFY(child<QLineEdit>("dbeNomeGrupo")->isReadOnly());
}

void TestTfrmSegurancaQUORVELLE::savingAGroupThroughTheWindow()
{
    action("actGrupoNovo")->trigger();
    // Keys go in at the cursor and the lookup below is exact, so any default text left in the
    // field would make the test fail.
    QTest::keyClicks(child<QLineEdit>("dbeNomeGrupo"), QStringLiteral("Diaconos"));
    action("actGrupoSalva")->trigger();
    QStandardItem *grupo = nodeNamed(QStringLiteral("Diaconos"));
    QVERIFY(grupo);
    QCOMPARE(dm->NoSelecionado(), grupo);
    QVERIFY(!SecurityTreeItem::from(grupo)->EmEdicao());
    QVERIFY(action("actGrupoAltera")->isEnabled());
    // The new group's lists are shown: every offered permission, unchecked.
    auto *permissoes = child<QListWidget>("chklstbxPermissoes");
    QCOMPARE(permissoes->count(), 2);
    QCOMPARE(permissoes->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(child<QListWidget>("chklstbxUsuariosDoGrupo")->count(), 2);
}

void TestTfrmSegurancaQUORVELLE::newUserOffersPersonsWithoutUser()
{
    // Added after the form was built, so the person list must be read later than that. Bia is the
    // one person without a user, hence the count of 1 below.
    f->addPessoa(QStringLiteral("Bia"));
    auto *userName = child<QLineEdit>("dbedtUserName");
    auto *pessoa = child<QComboBox>("dblcParticipante");
    action("actUsuarioNovo")->trigger();
    QCOMPARE(dm->NoSelecionado()->text(), QStringLiteral("Novo usuário"));
    QCOMPARE(child<QStackedWidget>("pcSeguranca")->currentWidget()->findChild<QLineEdit *>(QStringLiteral("dbedtUserName")),
             userName);
    QVERIFY(pessoa->isEnabled());
    QCOMPARE(pessoa->count(), 1);
    QCOMPARE(pessoa->itemText(0), QStringLiteral("Bia"));
    QVERIFY(!userName->isReadOnly());
    QTest::keyClicks(userName, QStringLiteral("BiaR"));
    // Typed as BiaR and read back as biar: the field lowers the case during typing, before any
    // save.
    QCOMPARE(userName->text(), QStringLiteral("biar"));
    pessoa->setCurrentIndex(0);
    action("actUsuarioSalva")->trigger();
    // The node carries the person's name, not the user name.
    QCOMPARE(dm->NoSelecionado()->text(), QStringLiteral("Bia"));
    QVERIFY(userName->isReadOnly() || !userName->isEnabled());
    // Browsing: the user's person alone, the church is not read for each user shown.
    QCOMPARE(pessoa->count(), 1);
    QCOMPARE(pessoa->currentText(), QStringLiteral("Bia"));
    QVERIFY(action("actUsuarioExclui")->isEnabled());
    // Changed while nothing of the user is in the log: every physical person, by name.
    action("actUsuarioAltera")->trigger();
    QVERIFY(pessoa->isEnabled());
    // Mestre, Ana and Bia: while changing, persons who already have a user are offered too.
    QCOMPARE(pessoa->count(), 3);
    QCOMPARE(pessoa->currentText(), QStringLiteral("Bia"));
    action("actUsuarioCancela")->trigger();
    QCOMPARE(pessoa->count(), 1);
    QCOMPARE(pessoa->currentText(), QStringLiteral("Bia"));
}

void TestTfrmSegurancaQUORVELLE::passwordChangeIsForTheUserShown()
{
    RecordingPasswordDialog dialog;
    form->setPasswordChangeDialog(&dialog);
    dm->CriaNosUsuarios();
    select(nodeNamed(QStringLiteral("Ana")));
    QVERIFY(action("actAlteraSenha")->isEnabled());
    action("actAlteraSenha")->trigger();
    // The dialog gets the user name "ana", not the caption "Ana" shown in the tree.
    QCOMPARE(dialog.users, QStringList{QStringLiteral("ana")});
    // Refused without its own permission.
    f->permissoes->SetTodas(false);
    action("actAlteraSenha")->trigger();
    // Still one call: the refusal comes before the dialog is reached.
    QCOMPARE(dialog.users.size(), 1);
    QCOMPARE(f->messages.lastText(), QString::fromUtf8("Você não tem permissão para acessar esta funcionalidade (\"Segurança - Alterar "
                                       "senha de usuário\")! Caso necessite deste acesso, entre em contato "
                                       "com o administrador da segurança do QUORVELLE."));
}

void TestTfrmSegurancaQUORVELLE::auditPageListsWhoGranted()
{
    action("actAuditoria")->trigger();
    QCOMPARE(child<QStackedWidget>("pcSeguranca")->currentWidget()->findChild<QTableWidget *>(
                 QStringLiteral("grdAuditoria")),
             child<QTableWidget>("grdAuditoria"));
    auto *grade = child<QTableWidget>("grdAuditoria");
    // The button is picked by its place among all radio buttons of the form, counted from 0, so
    // adding or moving one ahead of it changes which query runs.
    form->findChildren<QRadioButton *>().at(3)->click();  // "Permissões concedidas ao grupo"
    child<QPushButton>("btnAuditoriaConsultar")->click();
    QCOMPARE(grade->rowCount(), 1);
    QCOMPARE(grade->item(0, 0)->text(), QStringLiteral("01/02/2026  11:00"));
    QCOMPARE(grade->item(0, 1)->text(), QStringLiteral("admin"));
    QCOMPARE(grade->item(0, 2)->text(),
             QStringLiteral("Concedeu ao grupo Administradores a permissão de \"Segurança - Cadastrar "
                            "grupos/usuários/permissões\""));
}

void TestTfrmSegurancaQUORVELLE::permissionMarksNeedEditing()
{
    dm->CriaNosGrupos();
    select(nodeNamed(QStringLiteral("Administradores")));
    auto *lista = child<QListWidget>("chklstbxPermissoes");
    QCOMPARE(lista->count(), 2);
    // First in the list although it was the second permission added.
    QListWidgetItem *consultar = lista->item(0);
    QCOMPARE(consultar->text(), QStringLiteral("Equipes - Consultar"));
    consultar->setCheckState(Qt::Checked);
    QCOMPARE(consultar->checkState(), Qt::Unchecked);  // undone: not editing

    auto *altera = child<QPushButton>("btbtnPermissoesDoGrupo");
    altera->click();
    QCOMPARE(altera->text(), QStringLiteral("Grava"));
    QVERIFY(child<QPushButton>("btbtnCancelaPermissoes")->isVisible());
    QVERIFY(!child<QPushButton>("btbtnUsuariosDoGrupo")->isEnabled());
    QVERIFY(!action("actGrupoNovo")->isEnabled());
    // The item fetched before the click is used again, so entering edit mode must keep the list
    // items rather than refill the list.
    consultar->setCheckState(Qt::Checked);
    QCOMPARE(consultar->checkState(), Qt::Checked);
    // The same button that began the editing now saves.
    altera->click();
    QCOMPARE(altera->text(), QStringLiteral("Altera"));
    QCOMPARE(f->messages.lastText(), QStringLiteral("Alterações salvas com sucesso!"));
    // Fetched anew, because saving may refill the list and leave the earlier pointer stale.
    QCOMPARE(lista->item(0)->checkState(), Qt::Checked);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXPermissoes WHERE CodPermissao = 4 AND Permite = 'S'")),
             1);
    QVERIFY(action("actGrupoNovo")->isEnabled());
}

void TestTfrmSegurancaQUORVELLE::closeQuestionWhileEditing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("não") << int(MessageService::mrNo) << true;
    QTest::newRow("sim") << int(MessageService::mrYes) << false;
}

void TestTfrmSegurancaQUORVELLE::closeQuestionWhileEditing()
{
    QFETCH(int, answer);
    QFETCH(bool, stillOpen);
    dm->CriaNosGrupos();
    select(nodeNamed(QStringLiteral("Administradores")));
    child<QPushButton>("btbtnPermissoesDoGrupo")->click();
    child<QListWidget>("chklstbxPermissoes")->item(0)->setCheckState(Qt::Checked);
    // Set before the trigger, as the question is asked and answered inside it.
    f->messages.answerDialog(answer);
    action("actSair")->trigger();
    QVERIFY(f->messages.lastText().startsWith(QStringLiteral("Existe uma operação de inclusão ou alteração")));
    QCOMPARE(form->isVisible(), stillOpen);
    // Answering no leaves the window open with the status at 10, so editing goes on. Answering yes
    // closes it and brings the status to 0. Neither answer writes the mark, so the count below is
    // 0 in both rows.
    QCOMPARE(dm->StatusFormSeguranca(), quint8(stillOpen ? 10 : 0));
    // Closing discards the unsaved marks.
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXPermissoes WHERE CodPermissao = 4")), 0);
}

// F1 opens the page of this window, and the program folder ships it.
void TestTfrmSegurancaQUORVELLE::f1OpensTheShippedHelpPage()
{
    RecordingProcessService processes;
    form->setProcessService(&processes);
    QTest::keyClick(form.get(), Qt::Key_F1);
    QCOMPARE(processes.calls.size(), 1);
    const QString page = processes.calls.first().program;
    QVERIFY(page.endsWith(QStringLiteral("/Help/ModuloSeguranca.htm")));
    // Just the file name is taken from the requested page and looked up in the source tree, so the
    // test needs no installed program. It does need the environment variable: unset, it gives an
    // empty string and the path does not lead to the sources.
    const QString shipped = qEnvironmentVariable("QUORVELLE_SOURCE_DIR") + QStringLiteral("/programfolder/Help/")
                            + QFileInfo(page).fileName();
    QVERIFY2(QFileInfo::exists(shipped), qPrintable(shipped));
    // The form lives until cleanup but the recorder ends with this function, so the form must let
    // go of it here.
    form->setProcessService(nullptr);
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(TestTfrmSegurancaQUORVELLE)
#include "tst_TfrmSegurancaQUORVELLE.moc"
