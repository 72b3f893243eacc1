/*
 * Exercises the tree of groups and users and the create, change and delete operations behind it,
 * on a fresh database for each test. A test selects a node, or starts a new one, and then calls
 * the matching save, cancel or delete; the outcome is checked in the tree, in the form status, in
 * the messages and in the tables. A provisional node stands in the tree while a new record is
 * being typed and is either turned into the real one or removed. Deletion is the most guarded
 * path, so its guards are covered one at a time and in their order.
 */
#include "support/SecurityFixture.h"

#include "core/users/SecurityTreeItem.h"
#include "core/users/TUsuario.h"
#include "core/users/dtmUsuariosGrupos.h"

#include <QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Seguranca;

class TestTdmUsuariosGrupos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void descResumidaCutsAt97_data();
    void descResumidaCutsAt97();
    void treeBuildsChildrenOnFirstExpansion();
    void newGroupGetsPlaceholdersAndItsNode();
    void cancelRemovesTheProvisionalNode();
    void emptyOrDuplicateNameIsNotSaved_data();
    void emptyOrDuplicateNameIsNotSaved();
    void selectionStaysWhileEditing();
    void groupDeleteGuards_data();
    void groupDeleteGuards();
    void userDeleteGuardsRunInOrder_data();
    void userDeleteGuardsRunInOrder();
    void userDeleteFirstGuards_data();
    void userDeleteFirstGuards();
    void newUserPasswordIsHisUserName();
    void userWithTracesKeepsPersonAndName();
    void lastAdministratorCannotBeBlocked();
    void refusedPermissionChangesNothing();

private:
    QStandardItem *childNamed(QStandardItem *root, const QString &caption) const;
    void selectUser(int codigo);

    // dm works on the session owned by f, so f is declared first and destroyed last.
    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmUsuariosGrupos> dm;
};

void TestTdmUsuariosGrupos::init()
{
    f = std::make_unique<SecurityFixture>();
    f->addPermissao(109, QStringLiteral("Segurança - Cadastrar grupos/usuários/permissões"));
    f->addPermissao(4, QStringLiteral("Equipes - Consultar"));
    // Disabled, so that a new group can be seen to get no row for it.
    f->addPermissao(69, QStringLiteral("Multimídia - Consultar recursos"), false, false);
    dm = std::make_unique<TdmUsuariosGrupos>(*f->sessao);
}

void TestTdmUsuariosGrupos::cleanup()
{
    // Before f, whose session and database it uses.
    dm.reset();
    f.reset();
}

QStandardItem *TestTdmUsuariosGrupos::childNamed(QStandardItem *root, const QString &caption) const
{
    for (int i = 0; i < root->rowCount(); ++i)
        if (root->child(i)->text() == caption)
            return root->child(i);
    return nullptr;
}

// Makes the user with this code the selected node, as AlteraUsuario and ExcluiUsuario act on the
// selection. A failed check in here returns from this helper only and the calling test goes on,
// though it is already marked as failed.
void TestTdmUsuariosGrupos::selectUser(int codigo)
{
    // The user nodes are not there until someone asks for them, so without this call the loop
    // would find an empty root.
    dm->CriaNosUsuarios();
    for (int i = 0; i < dm->RaizUsuarios()->rowCount(); ++i) {
        QStandardItem *item = dm->RaizUsuarios()->child(i);
        if (SecurityTreeItem::from(item)->Node()->Codigo() == codigo)
            QVERIFY(dm->SelecionaNo(item));
    }
    // Also catches a code that has no node, for which the loop ends without selecting anything.
    QCOMPARE(dm->CodigoNoSelecionado(), codigo);
}

// The cut lies between 97 and 98 characters: 97 pass unchanged, while 98 become the first 97 plus
// "...", 100 in all.
void TestTdmUsuariosGrupos::descResumidaCutsAt97_data()
{
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("esperado");
    const QString d97(97, QLatin1Char('a'));
    QTest::newRow("97") << d97 << d97;
    QTest::newRow("98") << d97 + QStringLiteral("b") << d97 + QStringLiteral("...");
    // 100 characters as given, but trailing blanks go before the length is measured, so 97 remain
    // and no dots are added.
    QTest::newRow("97 e brancos") << d97 + QStringLiteral("   ") << d97;
}

void TestTdmUsuariosGrupos::descResumidaCutsAt97()
{
    QFETCH(QString, descricao);
    QFETCH(QString, esperado);
    QCOMPARE(TdmUsuariosGrupos::DescResumida(descricao), esperado);
}

void TestTdmUsuariosGrupos::treeBuildsChildrenOnFirstExpansion()
{
    // Groups and users are added out of alphabetical order, so the positions checked below prove a
    // sort and not the order of insertion.
    f->addGrupo(QStringLiteral("Músicos"));
    f->addGrupo(QStringLiteral("Administradores"));
    f->addPessoaUsuario(QStringLiteral("Zélia Prado"), QStringLiteral("zelia"));
    f->addPessoaUsuario(QStringLiteral("Ana Lima"), QStringLiteral("ana"));
    QStandardItemModel *tree = dm->Arvore();
    QCOMPARE(tree->rowCount(), 2);
    // The root claims to have children while it holds none. A view needs that to draw the
    // expander, and its expansion is what triggers fetchMore.
    QVERIFY(tree->hasChildren(dm->RaizGrupos()->index()));
    QCOMPARE(dm->RaizGrupos()->rowCount(), 0);
    tree->fetchMore(dm->RaizGrupos()->index());
    tree->fetchMore(dm->RaizUsuarios()->index());
    QCOMPARE(dm->RaizGrupos()->child(0)->text(), QStringLiteral("Administradores"));
    QCOMPARE(dm->RaizGrupos()->child(1)->text(), QStringLiteral("Músicos"));
    QCOMPARE(dm->RaizUsuarios()->child(0)->text(), QStringLiteral("Ana Lima"));
    // The node's text is the person's name, while Nome() of the object behind it is the login.
    auto *user = dynamic_cast<TUsuario *>(SecurityTreeItem::from(dm->RaizUsuarios()->child(0))->Node());
    QVERIFY(user);
    QCOMPARE(user->Nome(), QStringLiteral("ana"));
    QCOMPARE(user->NodeType(), quint8(ntUsuario));
    // Once filled, the root offers no more to fetch, so a second expansion cannot double the
    // nodes.
    QVERIFY(!tree->canFetchMore(dm->RaizGrupos()->index()));
}

// A new group exists in the tree before it exists in the database. Saving must give the
// provisional node its real name and code, and write one placeholder for each enabled permission.
void TestTdmUsuariosGrupos::newGroupGetsPlaceholdersAndItsNode()
{
    QVERIFY(dm->NovoGrupo());
    QCOMPARE(dm->FormStatus(), quint8(1));
    QCOMPARE(dm->StatusFormSeguranca(), quint8(2));
    QStandardItem *novo = dm->NoSelecionado();
    QCOMPARE(novo->text(), QStringLiteral("Novo Grupo"));
    // No row has been written yet, so the node has no code.
    QCOMPARE(dm->CodigoNoSelecionado(), kCodigoNenhum);
    QVERIFY(SecurityTreeItem::from(novo)->EmEdicao());

    QVERIFY(dm->SalvaGrupo({0, QStringLiteral("Líderes"), QStringLiteral("Quem lidera")}));
    const int codigo = f->count(QStringLiteral("SELECT Codigo FROM Grupos WHERE Nome = 'Líderes'"));
    // The very same item, not a rebuilt one, so the selection and any index a view holds stay on
    // it.
    QCOMPARE(dm->NoSelecionado(), novo);
    QCOMPARE(novo->text(), QStringLiteral("Líderes"));
    QCOMPARE(dm->CodigoNoSelecionado(), codigo);
    QCOMPARE(dm->TipoNoSelecionado(), quint8(ntGrupo));
    QVERIFY(!SecurityTreeItem::from(novo)->EmEdicao());
    QCOMPARE(dm->FormStatus(), quint8(0));
    // Of the three permissions in init(), 109 and 4 are enabled and get a row, while 69 does not.
    QCOMPARE(dm->StatusFormSeguranca(), quint8(0));
    // Placeholders for the enabled permissions only, stamped by the logged user.
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXPermissoes WHERE CodGrupo = :g AND Permite = 'N'"
                                     " AND UserNameCriacao = 'admin' AND DataCriacaoPerm = '2026-03-10 09:30:00'"),
                      {{QStringLiteral("g"), codigo}}),
             2);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXPermissoes WHERE CodPermissao = 69")), 0);
}

void TestTdmUsuariosGrupos::cancelRemovesTheProvisionalNode()
{
    f->addGrupo(QStringLiteral("Músicos"));
    QVERIFY(dm->NovoGrupo());
    // Músicos and the provisional node. The root had not been expanded, so NovoGrupo must load the
    // stored groups itself before adding its own node.
    QCOMPARE(dm->RaizGrupos()->rowCount(), 2);
    dm->CancelaGrupo();
    QCOMPARE(dm->RaizGrupos()->rowCount(), 1);
    // The selected node has just been removed, so the selection falls back to the groups' root.
    QCOMPARE(dm->NoSelecionado(), dm->RaizGrupos());
    QCOMPARE(dm->StatusFormSeguranca(), quint8(0));
    QCOMPARE(dm->EstadoGrupos(), TdmUsuariosGrupos::Estado::Navegando);

    // The second half cancels a change to a stored group: the node must stay and merely lose its
    // editing mark.
    QVERIFY(dm->SelecionaNo(dm->RaizGrupos()->child(0)));
    QVERIFY(dm->AlteraGrupo());
    QVERIFY(SecurityTreeItem::from(dm->NoSelecionado())->EmEdicao());
    dm->CancelaGrupo();
    QCOMPARE(dm->RaizGrupos()->rowCount(), 1);
    QVERIFY(!SecurityTreeItem::from(dm->NoSelecionado())->EmEdicao());
}

void TestTdmUsuariosGrupos::emptyOrDuplicateNameIsNotSaved_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("vazio") << QStringLiteral("   ")
                           << QStringLiteral("O campo \"Nome do Grupo\" não pode estar vazio!");
    // The stored name is in lower case. SQLite's own case folding covers ASCII only, so the
    // accented letter makes this row ask for more than that.
    QTest::newRow("repetido, outra caixa")
        << QStringLiteral("MÚSICOS")
        << QStringLiteral("O campo \"Nome do grupo\" já possui o valor \"MÚSICOS\" em outro registro e não pode se "
                          "repetir! Modifique este campo e salve novamente.");
}

void TestTdmUsuariosGrupos::emptyOrDuplicateNameIsNotSaved()
{
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    f->addGrupo(QStringLiteral("músicos"));
    QVERIFY(dm->NovoGrupo());
    // Asks the form to put the focus on the field at fault; it must come once for each refused
    // save.
    QSignalSpy focus(dm.get(), &TdmUsuariosGrupos::campoInvalido);
    QVERIFY(!dm->SalvaGrupo({0, nome, QString()}));
    QCOMPARE(f->messages.lastText(), mensagem);
    QCOMPARE(focus.count(), 1);
    // Still inserting, so the user can correct the name and save again. The one group in the table
    // is the one added by the test.
    QCOMPARE(dm->EstadoGrupos(), TdmUsuariosGrupos::Estado::Inserindo);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Grupos")), 1);
}

// An unfinished record holds the selection: moving to another node or starting a user in the
// meantime is refused, and the new node stays selected.
void TestTdmUsuariosGrupos::selectionStaysWhileEditing()
{
    QVERIFY(dm->NovoGrupo());
    QStandardItem *novo = dm->NoSelecionado();
    QVERIFY(!dm->SelecionaNo(dm->RaizUsuarios()));
    QCOMPARE(dm->NoSelecionado(), novo);
    QVERIFY(!dm->NovoUsuario());
}

void TestTdmUsuariosGrupos::groupDeleteGuards_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("linhas");  // what the group has
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("excluido");
    const QString membros = QStringLiteral("Você não pode excluir este grupo porque ele possui usuários relacionados!");
    const QString permissoes =
        QStringLiteral("Você não pode excluir este grupo porque ele possui ou já possuiu permissões relacionadas!");
    // The group has a member that would block the deletion, but no such message is expected: for
    // groups the question comes first, and a "no" ends it there.
    QTest::newRow("não confirmado") << int(MessageService::mrNo) << QStringLiteral("membro") << QString() << false;
    // Both guards would apply. Only the members' message may appear, which fixes their order.
    QTest::newRow("membro ativo") << int(MessageService::mrYes) << QStringLiteral("membro,concessao") << membros
                                  << false;
    // A retired membership blocks as much as an active one, since deleting the group would orphan
    // its history.
    QTest::newRow("membro extinto") << int(MessageService::mrYes) << QStringLiteral("extinto") << membros << false;
    QTest::newRow("concessão ativa") << int(MessageService::mrYes) << QStringLiteral("concessao") << permissoes
                                     << false;
    QTest::newRow("concessão revogada") << int(MessageService::mrYes) << QStringLiteral("revogada") << permissoes
                                        << false;
    // Placeholders are no history. They neither block the deletion nor survive it.
    QTest::newRow("só marcadores") << int(MessageService::mrYes) << QStringLiteral("marcador") << QString() << true;
}

void TestTdmUsuariosGrupos::groupDeleteGuards()
{
    QFETCH(int, resposta);
    QFETCH(QString, linhas);
    QFETCH(QString, mensagem);
    QFETCH(bool, excluido);
    const int grupo = f->addGrupo(QStringLiteral("Coral"));
    const int ana = f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    // The column lists the kinds of row separated by commas, and each kind found is written below.
    const QStringList kinds = linhas.split(QLatin1Char(','));
    if (kinds.contains(QStringLiteral("membro")))
        f->addMembro(grupo, ana);
    if (kinds.contains(QStringLiteral("extinto")))
        f->exec(QStringLiteral("INSERT INTO GruposXUsuarios (CodGrupo, CodUsuario, DataExtincao) VALUES (%1, %2,"
                               " '2026-01-01 00:00:00')").arg(grupo).arg(ana));
    if (kinds.contains(QStringLiteral("concessao")))
        f->addConcessao(grupo, 4);
    if (kinds.contains(QStringLiteral("revogada")))
        f->exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, DataExtincaoPerm)"
                               " VALUES (4, %1, 'N', '2026-01-01 00:00:00')").arg(grupo));
    if (kinds.contains(QStringLiteral("marcador")))
        f->exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite) VALUES (4, %1, 'N'),"
                               " (109, %1, 'N')").arg(grupo));
    dm->CriaNosGrupos();
    QVERIFY(dm->SelecionaNo(dm->RaizGrupos()->child(0)));
    // Set before the call, because ExcluiGrupo asks its question while it runs.
    f->messages.answerDialog(resposta);

    QCOMPARE(dm->ExcluiGrupo(), excluido);
    QCOMPARE(f->messages.entries().first().text, QStringLiteral("Confirma a exclusão do grupo \"Coral\"?"));
    // One entry is the question alone; two are the question followed by the refusal.
    QCOMPARE(f->messages.entries().size(), mensagem.isEmpty() ? 1 : 2);
    if (!mensagem.isEmpty())
        QCOMPARE(f->messages.lastText(), mensagem);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Grupos")), excluido ? 0 : 1);
    QCOMPARE(dm->RaizGrupos()->rowCount(), excluido ? 0 : 1);
    QCOMPARE(dm->FormStatus(), quint8(0));
    // The group's placeholders must go with it, or they would point to a group that no longer
    // exists.
    if (excluido)
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXPermissoes")), 0);
}

namespace {

// One trace that keeps a user from being deleted: where it is stored and the message that refuses
// the deletion.
struct Trace
{
    const char *tabela;
    const char *coluna;
    // Tells what the column holds: the person's code when true, the login when false. It decides
    // the value that the test writes.
    bool porCodigo;
    const char *mensagem;
};

// Shared by two entries of the table below, for the creator and for the one who ended a
// membership.
const char kControle[] =
    "Você não pode excluir este usuário porque ele realizou alteração(ões) no controle de acesso!";

// The order of the entries is the order in which the guards must run, since the test expects the
// first matching entry to supply the message. A new guard in the program needs its entry at the
// same place here.
const Trace kTraces[] = {
    {"GruposXUsuarios", "CodUsuario", true,
     "Você não pode excluir este usuário porque ele pertence ou já pertenceu a algum grupo cadastrado ou já extinto!"},
    {"GruposXUsuarios", "UserNameCriacao", false, kControle},
    {"Participantes", "Usuario", true,
     "Você não pode excluir este usuário porque ele realizou alteração(ões) no cadastro de pessoas!"},
    {"GruposXUsuarios", "UserNameExtincao", false, kControle},
    {"ContasAPagarEReceber", "UserName", false,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 conta a pagar/receber!"},
    {"ContaBancaria", "UserName", false,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 conta bancária!"},
    {"Competencia", "UserNameAbertura", false, "Você não pode excluir este usuário porque ele abriu ao menos 1 mês!"},
    {"Competencia", "UserNameFechamento", false,
     "Você não pode excluir este usuário porque ele fechou ao menos 1 mês!"},
    {"CentroDeCusto", "UserName", false,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 centro de custo!"},
    {"Grupos", "UserName", false, "Você não pode excluir este usuário porque ele pertence a algum grupo cadastrado!"},
    {"Movimento", "UserName", false,
     "Você não pode excluir este usuário porque ele possui registros de movimento(s) financeiro(s) realizados!"},
    {"TransfOrcamentaria", "UserName", false,
     "Você não pode excluir este usuário porque ele realizou ao menos 1 transferência orçamentária!"},
    {"PlanoDeContas", "UserName", false,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 item do plano de contas!"},
    {"PlanejamentoPeriodo", "UserName", false,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 item de planejamento do período!"},
    {"PlanejamentoMensal", "UserName", false,
     "Você não pode excluir este usuário porque ele incluiu ou alterou ao menos 1 item de planejamento mensal!"},
    {"GruposXPermissoes", "UserNameCriacao", false,
     "Você não pode excluir este usuário porque ele criou ao menos 1 registro na tabela GruposXPermissões!"},
    {"GruposXPermissoes", "UserNameExtincao", false,
     "Você não pode excluir este usuário porque ele extingiu ao menos 1 registro na tabela GruposXPermissões!"},
    {"Log", "Usuario", false, "Você não pode excluir este usuário porque ele possui registros no log do sistema!"},
};

} // namespace

void TestTdmUsuariosGrupos::userDeleteGuardsRunInOrder_data()
{
    QTest::addColumn<int>("primeiro");  // traces from this guard on; -1 none
    // The index is the whole data of a row; table and column only give it a readable name.
    for (int i = 0; i < int(std::size(kTraces)); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(kTraces[i].tabela),
                                                             QLatin1String(kTraces[i].coluna))))
            << i;
    QTest::newRow("sem rastros") << -1;
}

// Writes the traces from one guard on to the end and expects that guard's message. With primeiro =
// 2 the entries 0 and 1 leave no row, entries 2 to 17 do, and the message must be the one about
// the register of people. A guard running too early would answer with a later message.
void TestTdmUsuariosGrupos::userDeleteGuardsRunInOrder()
{
    QFETCH(int, primeiro);
    // A second user, so that Bia is not refused for being the last one.
    f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    const int bia = f->addPessoaUsuario(QStringLiteral("Bia"), QStringLiteral("bia"));
    // For -1 the middle condition is false from the start and nothing is written; qMax merely
    // keeps the starting index valid.
    for (int i = qMax(primeiro, 0); primeiro >= 0 && i < int(std::size(kTraces)); ++i) {
        const Trace &t = kTraces[i];
        // Written in upper case while the login is "bia": the guards must match names without
        // regard to case.
        const QString valor = t.porCodigo ? QString::number(bia) : QStringLiteral("'BIA'");
        // Some of these tables take their codes from the program: each row gets one.
        f->exec(QStringLiteral("INSERT INTO %1 (Codigo, %2) VALUES ((SELECT Nz(Max(Codigo), 0) + 1 FROM %1), %3)")
                    .arg(QLatin1String(t.tabela), QLatin1String(t.coluna), valor));
    }
    selectUser(bia);
    // The refusal is compared with the full list of messages, so anything said while selecting
    // must be out of it.
    f->messages.clear();
    f->messages.answerDialog(MessageService::mrYes);
    QCOMPARE(dm->ExcluiUsuario(), primeiro < 0);
    // The question appears only when no guard objects. This is the reverse of the group deletion,
    // which asks first.
    if (primeiro < 0) {
        QCOMPARE(f->messages.lastText(), QStringLiteral("Confirma a exclusão do usuário \"Bia\"?"));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Usuarios")), 1);
        QCOMPARE(dm->RaizUsuarios()->rowCount(), 1);
    } else {
        QCOMPARE(f->messages.texts(), QStringList{QString::fromUtf8(kTraces[primeiro].mensagem)});
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Usuarios")), 2);
    }
    // True for a trace in any of these tables, not just in Log.
    QCOMPARE(dm->JaPossuiRegistrosNoLog(), primeiro >= 0);
}

void TestTdmUsuariosGrupos::userDeleteFirstGuards_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<bool>("sozinho");
    QTest::addColumn<QString>("mensagem");
    // Both guards fit this row, as the one user is also "master". The message about the only user
    // wins, so that check comes first.
    QTest::newRow("único") << QStringLiteral("master") << true
                           << QStringLiteral("master é o único usuário existente no momento e não pode ser excluído!");
    // With a second user present the first check passes, and the name alone is enough to refuse.
    QTest::newRow("master") << QStringLiteral("master") << false
                            << QStringLiteral("Você não pode excluir o usuário \"master\", \nporque ele é utilizado "
                                              "internamente pelo sistema!");
}

void TestTdmUsuariosGrupos::userDeleteFirstGuards()
{
    QFETCH(QString, userName);
    QFETCH(bool, sozinho);
    QFETCH(QString, mensagem);
    const int codigo = f->addPessoaUsuario(QStringLiteral("Mestre"), userName);
    if (!sozinho)
        f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    // Traces of later guards do not matter: these two come first.
    f->exec(QStringLiteral("INSERT INTO Log (Usuario) VALUES ('master')"));
    selectUser(codigo);
    QVERIFY(!dm->ExcluiUsuario());
    QCOMPARE(f->messages.texts(), QStringList{mensagem});
}

void TestTdmUsuariosGrupos::newUserPasswordIsHisUserName()
{
    const int ana = f->addPessoa(QStringLiteral("Ana Lima"));
    // Of type "J", so it is not offered as a possible user; the count of 1 is Ana alone.
    f->addPessoa(QStringLiteral("Igreja Central"), QStringLiteral("J"));
    QCOMPARE(dm->ParticipantesSemUsuario().size(), 1);
    QVERIFY(dm->NovoUsuario());
    QCOMPARE(dm->NoSelecionado()->text(), QStringLiteral("Novo usuário"));
    TdmUsuariosGrupos::Usuario u;
    u.CodParticipante = ana;
    // Mixed case on purpose: the login is stored as "anal", and the digest is made from that form.
    u.UserName = QStringLiteral("AnaL");
    u.SMTP = QStringLiteral("smtp.igreja.org");
    QVERIFY(dm->SalvaUsuario(u));
    const JetRecordset rs = f->db.Query(QStringLiteral("SELECT UserName, Senha, Bloqueado, Autentica,"
                                                       " UserNameCriador, DataCriacao FROM Usuarios"));
    QCOMPARE(rs.value(0, QStringLiteral("UserName")).toString(), QStringLiteral("anal"));
    // The fixture's digest joins login and password with "#", so "anal#anal" shows that the first
    // password is the login itself.
    QCOMPARE(rs.value(0, QStringLiteral("Senha")).toString(), QStringLiteral("anal#anal"));
    QCOMPARE(rs.value(0, QStringLiteral("Bloqueado")).toString(), QStringLiteral("N"));
    QCOMPARE(rs.value(0, QStringLiteral("UserNameCriador")).toString(), QStringLiteral("admin"));
    QCOMPARE(rs.value(0, QStringLiteral("DataCriacao")).toDateTime(), f->agora);
    QCOMPARE(dm->NoSelecionado()->text(), QStringLiteral("Ana Lima"));
    QCOMPARE(dm->CodigoNoSelecionado(), ana);
    // A person who has a user is no longer offered for another.
    QVERIFY(dm->ParticipantesSemUsuario().isEmpty());
    QCOMPARE(dm->RetornaMaxCodUsuario(), ana);

    // Changing the user keeps the password; the digest is made with the
    // login name, so a new name is his password again.
    f->messages.clear();
    QVERIFY(dm->AlteraUsuario());
    u.SMTP = QStringLiteral("smtp2.igreja.org");
    // u still carries "AnaL", which in lower case equals the stored login. It must not count as a
    // new name, so the password stays and no message appears.
    QVERIFY(dm->SalvaUsuario(u));
    QCOMPARE(f->db.Scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(), QStringLiteral("anal#anal"));
    QVERIFY(f->messages.texts().isEmpty());
    QVERIFY(dm->AlteraUsuario());
    // A real change of name. The old digest was made with the old login and could not match again,
    // so the password becomes "ana" and the user is told.
    u.UserName = QStringLiteral("ana");
    QVERIFY(dm->SalvaUsuario(u));
    QCOMPARE(f->db.Scalar(QStringLiteral("SELECT Senha FROM Usuarios")).toString(), QStringLiteral("ana#ana"));
    QCOMPARE(f->db.Scalar(QStringLiteral("SELECT UserName FROM Usuarios")).toString(), QStringLiteral("ana"));
    QCOMPARE(f->messages.texts(), QStringList{QStringLiteral("O nome de usuário mudou: a senha de \"ana\" passa a ser "
                                                             "o novo nome de usuário e deverá ser trocada no próximo "
                                                             "acesso.")});
}

// Once a login appears in the records, the name and the person behind it are frozen, or the
// history would point to someone else. Other fields may still change.
void TestTdmUsuariosGrupos::userWithTracesKeepsPersonAndName()
{
    const int ana = f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    const int bia = f->addPessoa(QStringLiteral("Bia"));
    const int grupo = f->addGrupo(QStringLiteral("Coral"));
    // The trace: ana is stamped as the creator of a membership. Bia only serves as its member and
    // has no user of her own.
    f->addMembro(grupo, bia, QStringLiteral("ana"));
    selectUser(ana);
    QVERIFY(dm->JaPossuiRegistrosNoLog());
    QVERIFY(dm->AlteraUsuario());
    TdmUsuariosGrupos::Usuario u = dm->UsuarioAtual();
    u.UserName = QStringLiteral("outra");
    u.CodParticipante = bia;
    u.EMail = QStringLiteral("ana@igreja.org");
    // The save succeeds and does not refuse the frozen fields; it keeps their old values and
    // writes the e-mail.
    QVERIFY(dm->SalvaUsuario(u));
    const JetRecordset rs = f->db.Query(QStringLiteral("SELECT CodParticipante, UserName, EMail FROM Usuarios"));
    QCOMPARE(rs.value(0, 0).toInt(), ana);
    QCOMPARE(rs.value(0, 1).toString(), QStringLiteral("ana"));
    QCOMPARE(rs.value(0, 2).toString(), QStringLiteral("ana@igreja.org"));
}

// Blocking is a third way to lose the last administrator, next to leaving the group and revoking
// the permission.
void TestTdmUsuariosGrupos::lastAdministratorCannotBeBlocked()
{
    const int ana = f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    const int bia = f->addPessoaUsuario(QStringLiteral("Bia"), QStringLiteral("bia"));
    const int admins = f->addGrupo(QStringLiteral("Administradores"));
    f->addMembro(admins, ana);
    f->addConcessao(admins, 109);
    selectUser(ana);
    // Bia has a user but does not belong to the group yet, so she does not count as an
    // administrator.
    QVERIFY(dm->AlteraUsuario());
    TdmUsuariosGrupos::Usuario u = dm->UsuarioAtual();
    u.Bloqueado = QStringLiteral("S");
    QVERIFY(!dm->SalvaUsuario(u));
    QCOMPARE(f->messages.lastText(),
             QStringLiteral("O usuário \"Ana\" no momento é o único usuário que possui direitos de cadastrar usuários, "
                            "grupos e permissões e não pode ser bloqueado."));
    QCOMPARE(f->db.Scalar(QStringLiteral("SELECT Bloqueado FROM Usuarios WHERE CodParticipante = :c"),
                          {{QStringLiteral("c"), ana}})
                 .toString(),
             QStringLiteral("N"));
    // Ends the refused change so that AlteraUsuario can start a new one.
    dm->CancelaUsuario();

    // With a second administrator the block goes through.
    f->addMembro(admins, bia);
    QVERIFY(dm->AlteraUsuario());
    // The same record as before, still with Bloqueado = "S"; just the number of administrators has
    // changed.
    QVERIFY(dm->SalvaUsuario(u));
    QCOMPARE(f->db.Scalar(QStringLiteral("SELECT Bloqueado FROM Usuarios WHERE CodParticipante = :c"),
                          {{QStringLiteral("c"), ana}})
                 .toString(),
             QStringLiteral("S"));
}

void TestTdmUsuariosGrupos::refusedPermissionChangesNothing()
{
    // Takes every permission from the logged user, so both calls must be refused before they touch
    // the tree or the form.
    f->permissoes->SetTodas(false);
    QVERIFY(!dm->NovoGrupo());
    QVERIFY(!dm->NovoUsuario());
    QCOMPARE(f->messages.texts().size(), 2);
    // No provisional node was left behind, and the status is still idle. Each refusal gave one
    // message.
    QCOMPARE(dm->RaizGrupos()->rowCount(), 0);
    QCOMPARE(dm->StatusFormSeguranca(), quint8(0));
}

// The tree is only a model here, with no view on it, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestTdmUsuariosGrupos)
#include "tst_TdmUsuariosGrupos.moc"
