/*
 * Drives the editing of one group's permissions and members from load to save, and checks both the
 * in-memory items and the rows written. Each test loads a list, enters editing with an Altera
 * call, marks items and then saves or cancels; the load has to come first because marks go by
 * position in the list. TdmUsuariosGrupos carries the form status shared by the two editors: 0
 * when idle, 9 while members are edited and 10 while permissions are. Rows are retired with a date
 * and a user instead of being deleted, so many checks count active and retired rows separately.
 */
#include "support/SecurityFixture.h"

#include "core/users/dtmPermissoesDoGrupo.h"
#include "core/users/dtmUsuariosGrupos.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestTdmPermissoesDoGrupo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadShowsGrantsAndOfferedPermissions();
    void marksOutsideEditingAreRefused();
    void grantDiff_data();
    void grantDiff();
    void missingTeamStopsTheSave();
    void busyDatabaseSavesNothing_data();
    void busyDatabaseSavesNothing();
    void lastAdministratorGuard_data();
    void lastAdministratorGuard();
    void refusalLeavesOtherItemsWritten();
    void membershipsAreStampedAndRetired();
    void namesakesStaySeparateMembers();
    void areaOfCaption_data();
    void areaOfCaption();
    void markAllAndByArea();
    void teamsIncludeOtherTeams();

private:
    // Positions hold only until the list is loaded again, so tests look them up anew after a save.
    int indexOf(int codPermissao) const;
    int memberIndex(int codUsuario) const;
    int grantRows(const QString &where);

    // The order of these three matters: dm refers to ug, and ug to the session inside f. Members
    // are destroyed in reverse order, so the users go before what they use.
    std::unique_ptr<SecurityFixture> f;
    std::unique_ptr<TdmUsuariosGrupos> ug;
    std::unique_ptr<TdmPermissoesDoGrupo> dm;
    // Codes handed out by the fixture in init(). They are not known yet when the _data functions
    // run.
    int ana = 0, bia = 0, admins = 0, coral = 0, raiz = 0, louvor = 0;
};

// Leaves Ana as the sole administrator, through her membership in Administradores and its grant of
// permission 109. That grant is also the single row in GruposXPermissoes, which is why tests that
// expect nothing written compare the table count with 1.
void TestTdmPermissoesDoGrupo::init()
{
    f = std::make_unique<SecurityFixture>();
    f->addPermissao(109, QStringLiteral("Segurança - Cadastrar grupos/usuários/permissões"));
    f->addPermissao(4, QStringLiteral("Equipes - Consultar"));
    // The one hierarchical permission: a grant of it needs a team from which it applies.
    f->addPermissao(5, QStringLiteral("Equipes - Incluir equipes (Organograma)"), true);
    f->addPermissao(8, QStringLiteral("Eventos - Consultar"));
    // Registered but disabled, to see how a list treats a permission that is no longer offered.
    f->addPermissao(69, QStringLiteral("Multimídia - Consultar recursos"), false, false);
    f->addPermissao(174, QStringLiteral("Consultar Informações Via SQL"));
    raiz = f->addEquipe(QStringLiteral("Igreja"), 0);
    louvor = f->addEquipe(QStringLiteral("Louvor"), raiz);
    ana = f->addPessoaUsuario(QStringLiteral("Ana"), QStringLiteral("ana"));
    bia = f->addPessoaUsuario(QStringLiteral("Bia"), QStringLiteral("bia"));
    admins = f->addGrupo(QStringLiteral("Administradores"));
    coral = f->addGrupo(QStringLiteral("Coral"));
    f->addMembro(admins, ana);
    f->addConcessao(admins, 109);
    ug = std::make_unique<TdmUsuariosGrupos>(*f->sessao);
    dm = std::make_unique<TdmPermissoesDoGrupo>(*ug);
}

void TestTdmPermissoesDoGrupo::cleanup()
{
    // Reverse order of construction: each object still refers to the next one while it is being
    // destroyed.
    dm.reset();
    ug.reset();
    f.reset();
}

// Returns -1 for a permission missing from the loaded list. The tests pass the result straight to
// at(), which needs a valid index, so ask only for codes the loaded list holds.
int TestTdmPermissoesDoGrupo::indexOf(int codPermissao) const
{
    for (int i = 0; i < dm->Permissoes().size(); ++i)
        if (dm->Permissoes().at(i).CodPermissao == codPermissao)
            return i;
    return -1;
}

int TestTdmPermissoesDoGrupo::memberIndex(int codUsuario) const
{
    for (int i = 0; i < dm->Usuarios().size(); ++i)
        if (dm->Usuarios().at(i).CodUsuario == codUsuario)
            return i;
    return -1;
}

// The condition is appended as it is, so "1 = 1" counts the whole table, the administrators' grant
// included.
int TestTdmPermissoesDoGrupo::grantRows(const QString &where)
{
    return f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXPermissoes WHERE ") + where);
}

// Loads a group with three kinds of row at once: a grant with a team, a grant of a disabled
// permission and a placeholder.
void TestTdmPermissoesDoGrupo::loadShowsGrantsAndOfferedPermissions()
{
    f->addConcessao(coral, 5, louvor);
    f->addConcessao(coral, 69);
    f->exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite) VALUES (4, %1, 'N')")
                .arg(coral));
    // The load complains once. The selection of 69 at the end gets the same text, which ties the
    // message to the granted but disabled permission.
    dm->CarregaPermissoes(coral);
    QCOMPARE(f->messages.texts(), QStringList{QStringLiteral("Registro de permissão não encontrado!")});
    QStringList names;
    for (const TPermissaoDoGrupo &p : dm->Permissoes())
        names << p.Nome;
    // Sorted by name. Permission 69 is disabled and still listed, because the group holds a grant
    // of it; hiding it would hide a stored right.
    QCOMPARE(names, (QStringList{QStringLiteral("Consultar Informações Via SQL"), QStringLiteral("Equipes - Consultar"),
                                 QStringLiteral("Equipes - Incluir equipes (Organograma)"),
                                 QStringLiteral("Eventos - Consultar"), QStringLiteral("Multimídia - Consultar recursos"),
                                 QStringLiteral("Segurança - Cadastrar grupos/usuários/permissões")}));
    const TPermissaoDoGrupo &equipe = dm->Permissoes().at(indexOf(5));
    QVERIFY(equipe.PermiteOld && equipe.PermiteNew && equipe.Hierarquica());
    QCOMPARE(equipe.APartirDeOld, louvor);
    QCOMPARE(equipe.DataCriacao, QDateTime(QDate(2026, 2, 1), QTime(11, 0)));
    // Permission 4 has a stored row, but a placeholder counts as no grant. The item carries -9999
    // for the codes and 1901-01-01 for the date instead of anything from that row.
    const TPermissaoDoGrupo &consultar = dm->Permissoes().at(indexOf(4));
    QVERIFY(!consultar.PermiteOld);
    QCOMPARE(consultar.Codigo, -9999);
    QCOMPARE(consultar.APartirDeOld, -9999);
    QCOMPARE(consultar.DataCriacao.date(), QDate(1901, 1, 1));
    QVERIFY(dm->Permissoes().at(indexOf(69)).PermiteOld);
    // Cleared so that the last check sees only what the two selections say.
    f->messages.clear();
    QVERIFY(dm->SelecionaPermissao(indexOf(5)));
    QVERIFY(!dm->SelecionaPermissao(indexOf(69)));
    QCOMPARE(f->messages.texts(), QStringList{QStringLiteral("Registro de permissão não encontrado!")});
}

// Marks count only while their own list is being edited, and only one of the two lists can be in
// editing at a time.
void TestTdmPermissoesDoGrupo::marksOutsideEditingAreRefused()
{
    dm->CarregaPermissoes(coral);
    dm->CarregaUsuarios(coral);
    // Both lists are loaded but neither is in editing, so the marks return false and the item
    // stays as it was.
    QVERIFY(!dm->MarcaPermissao(indexOf(4), true));
    QVERIFY(!dm->MarcaUsuario(0, true));
    QVERIFY(!dm->Permissoes().at(indexOf(4)).PermiteNew);
    QVERIFY(dm->AlteraPermissoes());
    QCOMPARE(ug->StatusFormSeguranca(), quint8(10));
    // Permissions are in editing (status 10), so the members' list may not start, and marks on it
    // stay refused.
    QVERIFY(!dm->AlteraUsuarios());
    QVERIFY(!dm->MarcaUsuario(0, true));
    QVERIFY(dm->MarcaPermissao(indexOf(4), true));
    // Cancelling puts PermiteNew back to the loaded value and frees the shared status. The one row
    // left is the administrators' grant.
    dm->CancelaPermissoes();
    QCOMPARE(ug->StatusFormSeguranca(), quint8(0));
    QVERIFY(!dm->Permissoes().at(indexOf(4)).PermiteNew);
    QCOMPARE(grantRows(QStringLiteral("1 = 1")), 1);
}

// How saving turns the difference between loaded and marked state into rows. The last column
// cannot hold real team codes, since they exist only after init(): 1 means raiz, 2 means louvor,
// -9998 is stored as it is and null means no team.
void TestTdmPermissoesDoGrupo::grantDiff_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("ativas");     // active grants of the permission afterwards
    QTest::addColumn<int>("revogadas");  // retired grants of the permission afterwards
    QTest::addColumn<QVariant>("equipe"); // team of the active grant
    QTest::newRow("nova") << QStringLiteral("nova") << 1 << 0 << QVariant();
    QTest::newRow("nova hierárquica") << QStringLiteral("nova hierárquica") << 1 << 0 << QVariant(-9998);
    QTest::newRow("revogada") << QStringLiteral("revogada") << 0 << 1 << QVariant();
    // Changing the team is not an update of the grant. The old row is retired and a new one is
    // written, giving one active and one retired row.
    QTest::newRow("equipe trocada") << QStringLiteral("equipe trocada") << 1 << 1 << QVariant(2);
    // Unmarking and marking again ends where it began, so the save must find no difference and
    // leave the original grant with its team.
    QTest::newRow("desmarcada e remarcada") << QStringLiteral("sem mudança") << 1 << 0 << QVariant(1);
}

void TestTdmPermissoesDoGrupo::grantDiff()
{
    QFETCH(QString, caso);
    QFETCH(int, ativas);
    QFETCH(int, revogadas);
    QFETCH(QVariant, equipe);
    // Permission 4 is not hierarchical and 5 is. The cases other than "nova" use 5, because a team
    // is part of what they check.
    const int permissao = caso == QStringLiteral("nova") ? 4 : 5;
    // These cases begin with a stored grant, which must exist before the load so that the item
    // starts as granted.
    if (caso != QStringLiteral("nova") && caso != QStringLiteral("nova hierárquica"))
        f->addConcessao(coral, 5, raiz);
    dm->CarregaPermissoes(coral);
    QVERIFY(dm->AlteraPermissoes());
    const int i = indexOf(permissao);
    // Covers both "nova" cases. The team is offered to permission 4 as well, where the expected
    // result is a null APartirDe: a permission without hierarchy is saved without a team.
    if (caso.startsWith(QStringLiteral("nova"))) {
        QVERIFY(dm->MarcaPermissao(i, true));
        dm->DefineEquipe(i, -9998);
    } else if (caso == QStringLiteral("revogada")) {
        QVERIFY(dm->MarcaPermissao(i, false));
    } else if (caso == QStringLiteral("equipe trocada")) {
        // The mark stays on; the team alone differs from what was loaded.
        dm->DefineEquipe(i, louvor);
    } else {
        QVERIFY(dm->MarcaPermissao(i, false));
        QVERIFY(dm->MarcaPermissao(i, true));
    }
    // Counted after the setup and before the save. The figure is 1 for the new grants and 2 for
    // the cases that start with one.
    const int linhasAntes = grantRows(QStringLiteral("1 = 1"));
    // Moves the clock away from the fixture's time, so that a stamp of 11 March 14:05 can only
    // come from this save.
    f->agora = QDateTime(QDate(2026, 3, 11), QTime(14, 5));
    QVERIFY(dm->GravaPermissoes());
    QCOMPARE(f->messages.lastText(), QStringLiteral("Alterações salvas com sucesso!"));
    QCOMPARE(ug->StatusFormSeguranca(), quint8(0));
    // A successful save makes the session's permissions load again, once, so changed rights take
    // effect without a new login.
    QCOMPARE(f->permissoes->Recargas(), 1);

    // Ends in "AND " because each use appends its own condition.
    const QString dessa = QStringLiteral("CodGrupo = %1 AND CodPermissao = %2 AND ").arg(coral).arg(permissao);
    QCOMPARE(grantRows(dessa + QStringLiteral("Permite = 'S' AND DataExtincaoPerm IS NULL")), ativas);
    QCOMPARE(grantRows(dessa + QStringLiteral("Permite = 'N' AND DataExtincaoPerm = '2026-03-11 14:05:00'"
                                              " AND UserNameExtincao = 'admin'")),
             revogadas);
    // A revocation updates the row in place and an unchanged item writes nothing, so the count
    // stays. A new grant adds one row, and so does a change of team: 2 rows before, 3 after.
    QCOMPARE(grantRows(QStringLiteral("1 = 1")), linhasAntes + (caso == QStringLiteral("revogada")
                                                                    || caso == QStringLiteral("sem mudança")
                                                                ? 0
                                                                : 1));
    if (ativas) {
        const JetRecordset rs = f->db.Query(
            QStringLiteral("SELECT APartirDe, UserNameCriacao, DataCriacaoPerm FROM GruposXPermissoes WHERE ")
            + dessa + QStringLiteral("Permite = 'S'"));
        // Turns the marks 1 and 2 of the data table into the team codes of this run.
        const QVariant esperado = equipe.isNull() ? QVariant()
                                  : equipe.toInt() == 1 ? QVariant(raiz)
                                  : equipe.toInt() == 2 ? QVariant(louvor)
                                                        : equipe;
        QCOMPARE(rs.value(0, 0).isNull(), esperado.isNull());
        if (!esperado.isNull())
            QCOMPARE(rs.value(0, 0).toInt(), esperado.toInt());
        // An untouched grant keeps its old creation date, so the new stamp is expected in the
        // other cases only.
        if (caso != QStringLiteral("sem mudança"))
            QCOMPARE(rs.value(0, 2).toDateTime(), QDateTime(QDate(2026, 3, 11), QTime(14, 5)));
    }
    // The list is read again and carries the saved state.
    QCOMPARE(dm->Permissoes().at(indexOf(permissao)).PermiteOld, ativas == 1);
}

// One incomplete item blocks the whole save: permission 4 is ready to be written, but 5 has no
// team, and neither reaches the table.
void TestTdmPermissoesDoGrupo::missingTeamStopsTheSave()
{
    dm->CarregaPermissoes(coral);
    QVERIFY(dm->AlteraPermissoes());
    QVERIFY(dm->MarcaPermissao(indexOf(4), true));
    QVERIFY(dm->MarcaPermissao(indexOf(5), true));
    // The signal carries the position of the item at fault, so that a form can move to it.
    QSignalSpy spy(dm.get(), &TdmPermissoesDoGrupo::itemSemEquipe);
    QVERIFY(!dm->GravaPermissoes());
    QCOMPARE(f->messages.lastText(),
             QStringLiteral("A permissão \"Equipes - Incluir equipes (Organograma)\" é do tipo hierárquica e você se "
                            "esqueceu de preencher o item a partir do qual esta permissão deverá ser concedida."));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), indexOf(5));
    // Still in editing, with nothing written and no reload of permissions, so the user can fill in
    // the team and save again.
    QCOMPARE(ug->StatusFormSeguranca(), quint8(10));
    QCOMPARE(grantRows(QStringLiteral("1 = 1")), 1);
    QCOMPARE(f->permissoes->Recargas(), 0);
}

// Two ways for another connection to stand in the way. BEGIN IMMEDIATE takes the write lock at
// once. A plain BEGIN takes none until its first read, and then holds a shared lock, which in
// SQLite's rollback-journal mode keeps a writer from committing.
void TestTdmPermissoesDoGrupo::busyDatabaseSavesNothing_data()
{
    QTest::addColumn<QString>("otherHolds");
    QTest::newRow("write transaction") << "BEGIN IMMEDIATE";
    QTest::newRow("read transaction") << "BEGIN";
}

// Another station holds the database past the busy wait: the save says so in
// the layer's words, writes nothing and keeps the marks for another try.
void TestTdmPermissoesDoGrupo::busyDatabaseSavesNothing()
{
    QFETCH(QString, otherHolds);
    // A short wait keeps the test quick; the other connection does not let go by itself.
    f->db.SetBusyTimeout(50);
    dm->CarregaPermissoes(coral);
    QVERIFY(dm->AlteraPermissoes());
    QVERIFY(dm->MarcaPermissao(indexOf(4), true));
    QVERIFY(dm->MarcaPermissao(indexOf(8), true));
    JetConnection other;
    other.Open(f->db.path());
    other.ExecuteSqlite(otherHolds);
    // Needed for the "BEGIN" row: without a read that transaction would hold no lock and the save
    // would succeed.
    other.QuerySqlite(QStringLiteral("SELECT count(*) FROM GruposXPermissoes"));
    QVERIFY(!dm->GravaPermissoes());
    QCOMPARE(f->messages.texts(),
             QStringList{QStringLiteral("O banco de dados está em uso por outra estação. Tente novamente.")});
    // The failed save must close its own transaction, or the second try would run inside a
    // leftover one.
    QCOMPARE(f->db.TransLevel(), 0);
    QCOMPARE(ug->StatusFormSeguranca(), quint8(10));
    QVERIFY(dm->Permissoes().at(indexOf(4)).PermiteNew);
    // Releases the lock. The retry then works from the marks still in memory, without a new load.
    other.ExecuteSqlite(QStringLiteral("ROLLBACK"));
    QCOMPARE(grantRows(QStringLiteral("1 = 1")), 1);
    QVERIFY(dm->GravaPermissoes());
    // The administrators' grant of 109 plus the two marked here, 4 and 8.
    QCOMPARE(grantRows(QStringLiteral("Permite = 'S'")), 3);
}

void TestTdmPermissoesDoGrupo::lastAdministratorGuard_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<bool>("outroAdministrador");
    QTest::newRow("retirar membro, último") << QStringLiteral("membro") << false;
    QTest::newRow("retirar membro, há outro") << QStringLiteral("membro") << true;
    QTest::newRow("revogar 109, último grupo") << QStringLiteral("permissão") << false;
    QTest::newRow("revogar 109, há outro grupo") << QStringLiteral("permissão") << true;
}

// The right to administer must never end up with nobody. It can be lost in two ways, by taking a
// member out of the group or by revoking 109 from the group, and each is tried with and without
// another administrator.
void TestTdmPermissoesDoGrupo::lastAdministratorGuard()
{
    QFETCH(QString, modo);
    QFETCH(bool, outroAdministrador);
    if (outroAdministrador) {
        // Bia administers through another group; a blocked user never counts.
        f->addMembro(coral, bia);
        f->addConcessao(coral, 109);
    } else {
        // Administradores now has two members, but Carla is blocked. A guard that merely counted
        // members would let Ana go.
        const int carla = f->addPessoa(QStringLiteral("Carla"));
        f->addUsuario(carla, QStringLiteral("carla"), QStringLiteral("S"));
        f->addMembro(admins, carla);
    }
    const bool membro = modo == QStringLiteral("membro");
    if (membro) {
        dm->CarregaUsuarios(admins);
        QVERIFY(dm->AlteraUsuarios());
        QVERIFY(dm->MarcaUsuario(memberIndex(ana), false));
        // The save returns true even when the guard refuses the item; the refusal shows in the
        // messages and in the stored rows.
        QVERIFY(dm->GravaUsuarios());
    } else {
        dm->CarregaPermissoes(admins);
        QVERIFY(dm->AlteraPermissoes());
        QVERIFY(dm->MarcaPermissao(indexOf(109), false));
        QVERIFY(dm->GravaPermissoes());
    }
    const QString recusa =
        membro ? QStringLiteral("\"Ana\" no momento é o único usuário que possui direitos de cadastrar usuários, "
                                "grupos e permissões. Para excluí-lo do grupo você deverá dar este direito a um outro "
                                "usuário.")
               : QStringLiteral("A permissão \"Segurança - Cadastrar grupos/usuários/permissões\" não pode ser retirada "
                                "deste grupo porque nenhum outro usuário ficaria com direitos de cadastrar usuários, "
                                "grupos e permissões. Para retirá-la você deverá dar este direito a um outro usuário.");
    // Searched among all messages, because the success text can still follow a refusal and would
    // then be the last one.
    QCOMPARE(f->messages.texts().contains(recusa), !outroAdministrador);
    const int ativo = membro ? f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXUsuarios WHERE CodGrupo = %1 AND"
                                                       " CodUsuario = %2 AND DataExtincao IS NULL")
                                            .arg(admins)
                                            .arg(ana))
                             : grantRows(QStringLiteral("CodGrupo = %1 AND CodPermissao = 109 AND Permite = 'S'")
                                             .arg(admins));
    // A refused removal leaves the active row in place; an accepted one leaves none.
    QCOMPARE(ativo, outroAdministrador ? 0 : 1);
    // Nothing is ever deleted: a retired row stays.
    if (outroAdministrador && membro)
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXUsuarios WHERE CodUsuario = %1 AND"
                                         " DataExtincao IS NOT NULL AND UserNameExtincao = 'admin'")
                              .arg(ana)),
                 1);
    // The item shows what is stored.
    if (membro)
        QCOMPARE(dm->Usuarios().at(memberIndex(ana)).PertenceNew, !outroAdministrador);
    else
        QCOMPARE(dm->Permissoes().at(indexOf(109)).PermiteNew, !outroAdministrador);
}

// Ana and Bia are both administrators, so either may leave, but not both. Items are judged one
// after the other against what is already written: Ana goes first, and by then Bia is the last
// one.
void TestTdmPermissoesDoGrupo::refusalLeavesOtherItemsWritten()
{
    f->addMembro(admins, bia);
    dm->CarregaUsuarios(admins);
    QVERIFY(dm->AlteraUsuarios());
    QVERIFY(dm->MarcaUsuario(memberIndex(ana), false));
    QVERIFY(dm->MarcaUsuario(memberIndex(bia), false));
    QVERIFY(dm->GravaUsuarios());
    // The first removal goes; the second would leave nobody and is refused.
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXUsuarios WHERE DataExtincao IS NULL")), 1);
    // With one active row left, this query yields that row's user, which must be Bia.
    QCOMPARE(f->count(QStringLiteral("SELECT CodUsuario FROM GruposXUsuarios WHERE DataExtincao IS NULL")), bia);
    // The save as a whole still ends with the success text, although one of its two items was
    // refused.
    QCOMPARE(f->messages.lastText(), QStringLiteral("Alterações salvas com sucesso!"));
}

// Follows one membership through joining, leaving and joining again, with the dates and rows that
// each step leaves behind.
void TestTdmPermissoesDoGrupo::membershipsAreStampedAndRetired()
{
    dm->CarregaUsuarios(coral);
    // The group has no members yet. The list holds the two users anyway, each with a mark telling
    // whether he belongs.
    QCOMPARE(dm->Usuarios().size(), 2);
    QVERIFY(dm->AlteraUsuarios());
    QCOMPARE(ug->StatusFormSeguranca(), quint8(9));
    QVERIFY(dm->MarcaUsuario(memberIndex(bia), true));
    QVERIFY(dm->GravaUsuarios());
    QCOMPARE(f->permissoes->Recargas(), 1);
    const JetRecordset rs = f->db.Query(
        QStringLiteral("SELECT Codigo, DataCriacao, UserNameCriacao FROM GruposXUsuarios WHERE CodGrupo = :g"),
        {{QStringLiteral("g"), coral}});
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.value(0, 1).toDateTime(), f->agora);
    QCOMPARE(rs.value(0, 2).toString(), QStringLiteral("admin"));
    const TUsuarioDoGrupo &item = dm->Usuarios().at(memberIndex(bia));
    QVERIFY(item.PertenceOld);
    // The save loads the list again, so the item carries the code of the row just inserted.
    // Leaving the group later depends on knowing that row.
    QCOMPARE(item.Codigo, rs.value(0, 0).toInt());

    QVERIFY(dm->AlteraUsuarios());
    QVERIFY(dm->MarcaUsuario(memberIndex(bia), false));
    QVERIFY(dm->GravaUsuarios());
    // The clock has not moved since init(), so the retirement carries the fixture's time, 10 March
    // 09:30.
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXUsuarios WHERE CodGrupo = %1 AND"
                                     " DataExtincao = '2026-03-10 09:30:00'")
                          .arg(coral)),
             1);
    QVERIFY(!dm->Usuarios().at(memberIndex(bia)).PertenceOld);

    // Joining again writes a new membership beside the retired one.
    QVERIFY(dm->AlteraUsuarios());
    QVERIFY(dm->MarcaUsuario(memberIndex(bia), true));
    // A minute later, so the new membership does not share its time with the retired one.
    f->agora = f->agora.addSecs(60);
    QVERIFY(dm->GravaUsuarios());
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM GruposXUsuarios WHERE CodGrupo = %1").arg(coral)), 2);
}

// Members are told apart by code, never by name: marking one Ana as a member must not mark the
// other.
void TestTdmPermissoesDoGrupo::namesakesStaySeparateMembers()
{
    const int outraAna = f->addPessoa(QStringLiteral("Ana"));
    f->addUsuario(outraAna, QStringLiteral("ana2"));
    f->addMembro(coral, outraAna);
    dm->CarregaUsuarios(coral);
    QCOMPARE(dm->Usuarios().size(), 3);
    // The login is added only where two people share a name; Bia, whose name is unique, is shown
    // without it.
    QCOMPARE(dm->Usuarios().at(memberIndex(ana)).Nome, QStringLiteral("Ana (ana)"));
    QCOMPARE(dm->Usuarios().at(memberIndex(outraAna)).Nome, QStringLiteral("Ana (ana2)"));
    QVERIFY(dm->Usuarios().at(memberIndex(outraAna)).PertenceOld);
    QVERIFY(!dm->Usuarios().at(memberIndex(ana)).PertenceOld);
    QCOMPARE(dm->Usuarios().at(memberIndex(bia)).Nome, QStringLiteral("Bia"));
}

void TestTdmPermissoesDoGrupo::areaOfCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("area");
    QTest::newRow("comum") << QStringLiteral("Equipes - Consultar") << QStringLiteral("Equipes");
    // Without a dash there is no area, and the result is empty instead of the whole caption.
    QTest::newRow("sem traço") << QStringLiteral("Consultar Informações Via SQL") << QString();
    // The first dash ends the area; later ones belong to the rest of the caption.
    QTest::newRow("dois traços") << QStringLiteral("Pessoas - Remover - x") << QStringLiteral("Pessoas");
}

void TestTdmPermissoesDoGrupo::areaOfCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, area);
    QCOMPARE(TdmPermissoesDoGrupo::AreaDe(caption), area);
}

// Mass marking obeys the same rule as single marks: outside editing it changes nothing.
void TestTdmPermissoesDoGrupo::markAllAndByArea()
{
    dm->CarregaPermissoes(coral);
    dm->MarcaArea(QStringLiteral("Equipes"), true);
    QVERIFY(!dm->Permissoes().at(indexOf(4)).PermiteNew);  // not editing
    QVERIFY(dm->AlteraPermissoes());
    dm->MarcaArea(QStringLiteral("Equipes"), true);
    // Permissions 4 and 5 are marked and the others stay unmarked, which shows that the area
    // limits the change.
    for (const TPermissaoDoGrupo &p : dm->Permissoes())
        QCOMPARE(p.PermiteNew, p.Nome.startsWith(QStringLiteral("Equipes")));
    dm->MarcaTodas(true);
    for (const TPermissaoDoGrupo &p : dm->Permissoes())
        QVERIFY(p.PermiteNew);
    // This caption has no area, so MarcaArea gets an empty string. An empty area takes in the
    // whole list: every item was marked just before and none is afterwards.
    dm->MarcaArea(TdmPermissoesDoGrupo::AreaDe(QStringLiteral("Consultar Informações Via SQL")), false);
    for (const TPermissaoDoGrupo &p : dm->Permissoes())
        QVERIFY(!p.PermiteNew);
}

// The list offered for hierarchical grants has the two stored teams and, at the end, an extra
// entry of code -9998 that has no row of its own in the fixture. It is the same code that
// grantDiff() saves as a team.
void TestTdmPermissoesDoGrupo::teamsIncludeOtherTeams()
{
    const QVector<TdmPermissoesDoGrupo::Equipe> equipes = dm->EquipesIncluindoOutras();
    QCOMPARE(equipes.size(), 3);
    QCOMPARE(equipes.at(0).Nome, QStringLiteral("Igreja"));
    QCOMPARE(equipes.at(1).Nome, QStringLiteral("Louvor"));
    QCOMPARE(equipes.at(2).Codigo, -9998);
    QCOMPARE(equipes.at(2).Nome, QStringLiteral("Outras Equipes"));
}

// Starts a QCoreApplication, with no GUI, which is enough for these tests. The moc file below is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTdmPermissoesDoGrupo)
#include "tst_TdmPermissoesDoGrupo.moc"
