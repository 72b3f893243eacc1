/*
 * Checks the audit report against a small seeded security database. init() writes one fixed
 * history, dated March 2026: two users, a group, a membership, a grant, a revoked grant and a
 * placeholder row. The data rows then vary just the kind of audit, the author filter and the
 * period, and auditKinds() flattens each returned line to "user|date|action" before comparing it
 * with literal text. Several events sit late on 31 March, because the last day of a period is
 * where a date filter most easily loses rows.
 */
#include "support/SecurityFixture.h"

#include "core/users/dtmAuditoria.h"

#include <QTest>

#include <memory>

class TestTdmAuditoria : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addWhere();
    void usersLookup();
    void auditKinds_data();
    void auditKinds();

private:
    // Rebuilt by init() for each test and each data row, so no row sees what another one wrote.
    std::unique_ptr<SecurityFixture> f;
    int ana = 0, bia = 0;
};

void TestTdmAuditoria::init()
{
    f = std::make_unique<SecurityFixture>();
    f->addPermissao(4, QStringLiteral("Equipes - Consultar"));
    f->addPermissao(8, QStringLiteral("Eventos - Consultar"));
    ana = f->addPessoa(QStringLiteral("Ana Lima"));
    // Ana's own creation is credited to "sistema", which is not a user here. Filtering by ana must
    // therefore drop this line and keep the one about Bia.
    f->addUsuario(ana, QStringLiteral("ana"), QStringLiteral("N"), QStringLiteral("sistema"),
                  QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    bia = f->addPessoa(QStringLiteral("Bia Reis"));
    // Created late on the last day of the month.
    f->addUsuario(bia, QStringLiteral("bia"), QStringLiteral("N"), QStringLiteral("ana"),
                  QDateTime(QDate(2026, 3, 31), QTime(23, 30)));
    const int coral = f->addGrupo(QStringLiteral("Coral"));
    f->addMembro(coral, bia, QStringLiteral("ana"), QDateTime(QDate(2026, 3, 31), QTime(18, 0)));
    f->addConcessao(coral, 4, QVariant(), QStringLiteral("ana"), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    // The code is kept because the group soon has two rows for permission 8, this grant and the
    // placeholder below, and the UPDATE must hit just this one.
    const int revogada =
        f->addConcessao(coral, 8, QVariant(), QStringLiteral("bia"), QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    // Revoking changes the row in place and leaves its creation stamp. The same row thus feeds two
    // audits: granted by bia on 20/03 and withdrawn by ana on 31/03.
    f->exec(QStringLiteral("UPDATE GruposXPermissoes SET Permite = 'N', DataExtincaoPerm = '2026-03-31 22:00:00',"
                           " UserNameExtincao = 'ana' WHERE Codigo = %1")
                .arg(revogada));
    // A placeholder is no grant: the audit never lists it.
    f->exec(QStringLiteral("INSERT INTO GruposXPermissoes (CodPermissao, CodGrupo, Permite, DataCriacaoPerm,"
                           " UserNameCriacao) VALUES (8, %1, 'N', '2026-03-02 10:00:00', 'ana')")
                .arg(coral));
}

void TestTdmAuditoria::cleanup()
{
    f.reset();
}

void TestTdmAuditoria::addWhere()
{
    QString where;
    // A blank condition must add nothing, not even the WHERE, or the next call would start with a
    // dangling AND.
    TdmAuditoria::AddWhere(where, QStringLiteral("  "));
    QCOMPARE(where, QString());
    TdmAuditoria::AddWhere(where, QStringLiteral("A = 1"));
    TdmAuditoria::AddWhere(where, QStringLiteral("B = 2"));
    QCOMPARE(where, QStringLiteral(" WHERE A = 1 AND B = 2"));
}

void TestTdmAuditoria::usersLookup()
{
    TdmAuditoria dm(f->db);
    QCOMPARE(dm.LkpUsuarios().size(), 2);
    QCOMPARE(dm.LkpUsuarios().at(0).UserName_Nome(), QStringLiteral("ana - Ana Lima"));
}

// QtTest runs this once before the first init(), when ana is still 0. The table therefore carries
// the flag soAna, and the test turns it into the real code.
void TestTdmAuditoria::auditKinds_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("soAna");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    QTest::addColumn<QStringList>("linhas");  // "user|date|action"
    const QDate d1(2026, 3, 1), d31(2026, 3, 31), d30(2026, 3, 30);
    const QString criouBia =
        QStringLiteral("ana|31/03/2026 23:30|Criou o usuário de User name \"bia\" chamado Bia Reis");
    const QString criouAna =
        QStringLiteral("sistema|01/03/2026 08:00|Criou o usuário de User name \"ana\" chamado Ana Lima");
    QTest::newRow("criação, mês inteiro") << QStringLiteral("CriacaoUsuario") << false << d1 << d31
                                          << QStringList{criouAna, criouBia};
    // Bia was created on the 31st at 23:30. An end date of the 30th drops her, while the 31st in
    // the row above keeps her, so the end date counts as a whole day.
    QTest::newRow("criação, sem o último dia") << QStringLiteral("CriacaoUsuario") << false << d1 << d30
                                               << QStringList{criouAna};
    // Null dates leave the period open on both sides.
    QTest::newRow("criação, por ana") << QStringLiteral("CriacaoUsuario") << true << QDate() << QDate()
                                      << QStringList{criouBia};
    QTest::newRow("grupo, último dia")
        << QStringLiteral("UsuarioGrupo") << false << d31 << d31
        << QStringList{QStringLiteral("ana|31/03/2026 18:00|Incluiu o usuário Bia Reis ao grupo Coral")};
    // The grant revoked later is still listed as granted. The placeholder of 02/03 would come
    // first if it were taken for a grant.
    QTest::newRow("concedidas")
        << QStringLiteral("PermissaoConcedidaGrupo") << false << QDate() << QDate()
        << QStringList{QStringLiteral("ana|15/03/2026 10:00|Concedeu ao grupo Coral a permissão de \"Equipes - Consultar\""),
                       QStringLiteral("bia|20/03/2026 09:00|Concedeu ao grupo Coral a permissão de \"Eventos - Consultar\"")};
    QTest::newRow("concedidas por ana")
        << QStringLiteral("PermissaoConcedidaGrupo") << true << d1 << d31
        << QStringList{QStringLiteral("ana|15/03/2026 10:00|Concedeu ao grupo Coral a permissão de \"Equipes - Consultar\"")};
    // The period is matched against the revocation date. This grant was made on 20/03, outside the
    // one-day period, and still appears.
    QTest::newRow("revogadas, último dia")
        << QStringLiteral("PermissaoRevogadaGrupo") << false << d31 << d31
        << QStringList{QStringLiteral("ana|31/03/2026 22:00|Retirou do grupo Coral a permissão de \"Eventos - Consultar\"")};
    QTest::newRow("revogadas, fora do período")
        << QStringLiteral("PermissaoRevogadaGrupo") << false << d1 << d30 << QStringList{};
    QTest::newRow("módulo financeiro") << QStringLiteral("ModuloFinanceiro") << false << d1 << d31 << QStringList{};
}

void TestTdmAuditoria::auditKinds()
{
    QFETCH(QString, tipo);
    QFETCH(bool, soAna);
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    QFETCH(QStringList, linhas);
    TdmAuditoria dm(f->db);
    QStringList got;
    // A person code of 0 asks for the actions of all authors.
    for (const TdmAuditoria::Linha &l : dm.ConsultarAuditoria(tipo, soAna ? ana : 0, inicio, fim)) {
        got << QStringLiteral("%1|%2|%3").arg(l.UserName, l.Data.toString(QStringLiteral("dd/MM/yyyy HH:mm")), l.Acao);
        // The author's login must be resolved to his person. Lines by other authors are compared
        // through the text alone.
        if (l.UserName == QStringLiteral("ana")) {
            QCOMPARE(l.CodParticipante, ana);
            QCOMPARE(l.NomeParticipante, QStringLiteral("Ana Lima"));
        }
    }
    // Comparing the lists whole also fixes their order, which in the expected rows runs from the
    // oldest event to the newest.
    QCOMPARE(got, linhas);
}

QTEST_GUILESS_MAIN(TestTdmAuditoria)
#include "tst_TdmAuditoria.moc"
