/*
 * Selects the root nodes of navigation trees, or just opens a page, and checks the home list that
 * results. The Fixture builds on NavigationFixture, replaces its people table and adds teams that
 * differ in parent and active flag, so each root should pick out a different set. Changing the
 * page comes first, since TreeViewAtual() gives the tree of the current page; the list is then
 * read back column by column.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/homelist/ListasDasRaizes.h"

#include "ReferenceTables.h"

#include <QTest>

// The roots of the teams, suppliers and affiliates trees fill the home list:
// the church's active first-level teams as its organisation chart, every
// team under "Outras Equipes", the supplier groups, and the church's
// affiliated organisations with their age counted from their foundation.
class tst_ListasDasRaizes : public QObject
{
    Q_OBJECT

private slots:
    void rootsList_data();
    void rootsList();
    void affiliatesCountTheAgeFromTheFoundation();
};

namespace {

struct Fixture : NavigationFixture
{
    Fixture()
    {
        // The people table of the base fixture has to go before the reference version is created
        // under the same name.
        t.db.Execute("DROP TABLE Participantes");
        ReferenceTables::Create(t.db, {"Participantes", "Equipes", "TiposEquipe", "Relacionamentos"});
        t.db.Execute("INSERT INTO TiposEquipe (Codigo, Nome) VALUES ('N', 'Ministério'), ('O', 'Outros')");
        t.db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo) VALUES (1, 'Paulo Lima', 'F', 'M')");
        // The church (1), its teams, the teams outside the chart and the supplier groups.
        const char *equipes[] = {
            "(1, 'Igreja Central', 0, 'O', 'S', NULL)",        "(2, 'Louvor', 1, 'N', 'S', 1)",
            "(3, 'Diaconia', 1, 'N', 'S', NULL)",              "(4, 'Coral antigo', 1, 'N', 'N', NULL)",
            "(5, 'Banda do bairro', -9998, 'O', 'N', NULL)",   "(6, 'Gráficas', -9997, 'O', 'S', NULL)",
            "(7, 'Ensaio do coral', 2, 'N', 'S', NULL)",
        };
        // The third value is the parent and decides the root: 1 puts a team on the first level of
        // the church, -9998 under the other teams, -9997 among the supplier groups.
        for (const char *e : equipes)
            t.db.Execute(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, CodEquipePai, TipoEquipe, Ativa, CodLider) VALUES ")
                         + QString::fromUtf8(e));
    }

    QStringList coluna(int c) const
    {
        QStringList valores;
        const HomeListModel &lista = nav->Lista();
        for (int r = 0; r < lista.rowCount(); ++r)
            valores << lista.Texto(r, c);
        return valores;
    }
};

} // namespace

void tst_ListasDasRaizes::rootsList_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<int>("raiz");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("nomes");
    // Louvor was inserted first, yet Diaconia leads, so the list is sorted by name. Coral antigo
    // is inactive and Ensaio do coral hangs under Louvor, so both stay out. Banda do bairro in the
    // next case is inactive and still listed.
    QTest::newRow("organisation chart: active first-level teams")
        << 0 << 0 << "Igreja Central -  Organograma" << QStringList{"Diaconia", "Louvor"};
    QTest::newRow("other teams, active or not") << 0 << 1 << "Outras equipes" << QStringList{"Banda do bairro"};
    QTest::newRow("supplier groups") << 10 << 0 << "Fornecedores" << QStringList{"Gráficas"};
}

void tst_ListasDasRaizes::rootsList()
{
    QFETCH(int, pagina);
    QFETCH(int, raiz);
    QFETCH(QString, titulo);
    QFETCH(QStringList, nomes);
    Fixture f;
    // The church name is part of the chart's title, so it is set before the root is selected.
    f.settings.SetNomeIgreja(QStringLiteral("Igreja Central"));
    f.nav->Navegacao().MudouPagina(pagina);
    NavTreeModel &tree = *f.nav->Navegacao().TreeViewAtual();
    QVERIFY(tree.Select(tree.Root(raiz)));
    QCOMPARE(f.nav->PaginaAtual(), QString("Quorvelle"));
    QCOMPARE(f.nav->Lista().Titulo(), titulo);
    QCOMPARE(f.coluna(0), nomes);
    if (pagina == 0 && raiz == 0)
        QCOMPARE(f.coluna(2), (QStringList{QString(), "Paulo Lima"}));  // the leader
}

void tst_ListasDasRaizes::affiliatesCountTheAgeFromTheFoundation()
{
    Fixture f;
    f.t.db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, DataNasc, Cidade) VALUES "
                   "(10, 'Congregação Norte', 'J', 'G', '2000-04-01 00:00:00', 'Recife'), "
                   "(11, 'Ponto Sul', 'J', 'P', NULL, 'Olinda'), (12, 'Escola Bíblica Leste', 'J', 'K', NULL, '')");
    // Two affiliates of the church; the school hangs under the congregation.
    f.t.db.Execute("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES "
                   "(-9999, 10, 12), (-9999, 11, 12), (10, 12, 12), (-9999, 1, 3)");
    // Opening this page fills the list without a Select. Only targets linked directly from -9999
    // with type 12 are expected: the school has the congregation as its origin, and Paulo Lima is
    // linked with type 3.
    f.nav->Navegacao().MudouPagina(TreePages::kPaginaRede);
    QCOMPARE(f.nav->Lista().Titulo(), QStringLiteral("Rede"));
    QCOMPARE(f.nav->Lista().IconeLstVw(), 53);
    QCOMPARE(f.coluna(1), (QStringList{"Congregação Norte", "Ponto Sul"}));
    QCOMPARE(f.nav->Lista().ColunaNascimento(), ListasDasRaizes::ColunaFundacao());
    QCOMPARE(f.coluna(2).first(), QStringLiteral("01/04/2000"));
    // Founded on 1 April 2000, the congregation has not reached 26 yet. Without a date the age
    // stays empty.
    QCOMPARE(f.coluna(3), (QStringList{"25", ""}));  // on 15/01/2026
    QCOMPARE(f.coluna(6), (QStringList{"Recife", "Olinda"}));
}

QTEST_MAIN(tst_ListasDasRaizes)
#include "tst_ListasDasRaizes.moc"
