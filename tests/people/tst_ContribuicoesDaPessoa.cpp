#include "support/PaginaDaPessoa.h"

#include "people/ContribuicoesDaPessoa.h"

#include "support/PessoasFixture.h"

#include <QTableWidget>
#include <QTest>

// A person's contributions come from the finance program's movements: only
// those of the person (origin kind "P"), under accounts shown in the
// contributions sheet, newest first, in Brazilian money; the person page
// lists them on its "Contribuições" tab.
class tst_ContribuicoesDaPessoa : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyThePersonsContributions();
    void rowsInBrazilianMoneyAndDates();
    void personPageListsThemOnItsTab();
};

namespace {

// Accounts: tithes and offerings are in the contributions sheet, rent is not.
void criaFinancas(JetConnection &db)
{
    for (const QString &t : {QStringLiteral("Movimento"), QStringLiteral("PlanoDeContas")})
        if (db.QuerySqlite(QStringLiteral("SELECT name FROM sqlite_master WHERE name = :n"), {{QStringLiteral("n"), t}}).IsEmpty())
            ReferenceTables::Create(db, {t});
    db.Execute("INSERT INTO PlanoDeContas (Codigo, Nome, MostrarEmPlanContrib) VALUES (1, 'Dízimos', 'S')");
    db.Execute("INSERT INTO PlanoDeContas (Codigo, Nome, MostrarEmPlanContrib) VALUES (2, 'Ofertas', 'S')");
    db.Execute("INSERT INTO PlanoDeContas (Codigo, Nome, MostrarEmPlanContrib) VALUES (3, 'Aluguel', 'N')");
}

void movimento(JetConnection &db, int codigo, const char *tipoOrigem, int origem, int conta, double valor,
               const char *entrada, const char *competencia, const char *designacao = "")
{
    db.Execute("INSERT INTO Movimento (Codigo, Valor, TipoOrigem, CodOrigem, CodPlanoDeConta, DataEntrada, Competencia, "
               "Designacao, TipoMovimento) VALUES (:c, :v, :t, :o, :p, :e, :m, :d, 'E')",
               {{"c", codigo}, {"v", valor}, {"t", tipoOrigem}, {"o", origem}, {"p", conta}, {"e", entrada},
                {"m", competencia}, {"d", designacao}});
}

// Ana (1) gave a tithe in January and an offering in March; the rent she paid
// is not a contribution; team 1's movement and Bruno's are not hers.
void lancamentos(JetConnection &db)
{
    movimento(db, 1, "P", 1, 1, 150.0, "2026-01-10 00:00:00", "2026/01", "Missões");
    movimento(db, 2, "P", 1, 2, 1234.5, "2026-03-02 00:00:00", "2026/03");
    movimento(db, 3, "P", 1, 3, 800.0, "2026-02-01 00:00:00", "2026/02");
    movimento(db, 4, "E", 1, 1, 90.0, "2026-02-05 00:00:00", "2026/02");
    movimento(db, 5, "P", 2, 1, 70.0, "2026-02-06 00:00:00", "2026/02");
}

} // namespace

void tst_ContribuicoesDaPessoa::listsOnlyThePersonsContributions()
{
    PessoasFixture f;
    criaFinancas(f.db());
    lancamentos(f.db());
    const ContribuicoesDaPessoa contribuicoes(f.db());
    const QVector<ContribuicoesDaPessoa::Contribuicao> ana = contribuicoes.Lista(1);
    QCOMPARE(ana.size(), 2);
    QCOMPARE(ana.at(0).conta, QStringLiteral("Ofertas"));
    QCOMPARE(ana.at(0).entrada, QDate(2026, 3, 2));
    QCOMPARE(ana.at(1).conta, QStringLiteral("Dízimos"));
    QCOMPARE(ana.at(1).designacao, QStringLiteral("Missões"));
    QCOMPARE(contribuicoes.Lista(2).size(), 1);
    QVERIFY(contribuicoes.Lista(3).isEmpty());
}

void tst_ContribuicoesDaPessoa::rowsInBrazilianMoneyAndDates()
{
    const QStringList linha = ContribuicoesDaPessoa::Linha({1234.5, QDate(2026, 3, 2), "2026/03", "Ofertas", "Missões"});
    QCOMPARE(linha.size(), ContribuicoesDaPessoa::Titulos().size());
    QCOMPARE(QString(linha.at(0)).replace(QChar(0xa0), QLatin1Char(' ')), QStringLiteral("R$ 1.234,50"));
    QCOMPARE(linha.mid(1), (QStringList{"02/03/2026", "2026/03", "Ofertas", "Missões"}));
    // A movement without an entry date shows an empty date, not a made-up one.
    QCOMPARE(ContribuicoesDaPessoa::Linha({10, QDate(), "", "", ""}).at(1), QString());
}

void tst_ContribuicoesDaPessoa::personPageListsThemOnItsTab()
{
    PaginaDaPessoa f;
    criaFinancas(f.t.db);
    lancamentos(f.t.db);
    PeopleFixture::Adiciona(f.t.db, {1, "Ana", "F", "F", "M", "1990-01-16 00:00:00", {}, "S"});
    PeopleFixture::Adiciona(f.t.db, {2, "Bruno", "F", "M", "M", "1991-05-03 00:00:00", {}, "S"});
    NavTreeModel &tree = f.AbreCadastro();
    QVERIFY(tree.Select(tree.FirstNode()->Item(0)));
    QTabWidget *pc = f.Abas();
    QWidget *aba = pc->findChild<QWidget *>("tsContribuicoes");
    QVERIFY(pc->isTabVisible(pc->indexOf(aba)));
    QCOMPARE(pc->tabText(pc->indexOf(aba)), QStringLiteral("Contribuições"));
    pc->setCurrentWidget(aba);
    auto *grade = aba->findChild<QTableWidget *>("dbgrdContribuicoes");
    QVERIFY(grade);
    QCOMPARE(grade->rowCount(), 2);
    QCOMPARE(grade->item(0, 3)->text(), QStringLiteral("Ofertas"));
    // Another person on the same tab: his rows, read at once.
    QVERIFY(tree.Select(tree.FirstNode()->Item(1)));
    QCOMPARE(grade->rowCount(), 1);
    QCOMPARE(grade->item(0, 1)->text(), QStringLiteral("06/02/2026"));
}

QTEST_MAIN(tst_ContribuicoesDaPessoa)
#include "tst_ContribuicoesDaPessoa.moc"
