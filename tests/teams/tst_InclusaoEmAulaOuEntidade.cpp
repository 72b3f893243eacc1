/*
 * Checks how chosen people, each with a function or none, are added to a lesson's leadership and
 * to a legal person. Both calls drop pairs already stored or repeated in the choice and report how
 * many rows were added, but they differ in telling the user and in how "no function" is stored.
 * Cena gives each test its own database and people, and the results are read back by counting
 * rows.
 */
#include "support/MembrosFixture.h"

#include "teams/InclusaoEmAulaOuEntidade.h"

#include <QTest>

// The leaders of a lesson and the people of a legal person: the pairs
// already there left out (a lesson's told), a pair chosen twice counted
// once, a row without function the same whether empty, 0 or an older
// negative code.
class tst_InclusaoEmAulaOuEntidade : public QObject
{
    Q_OBJECT

private slots:
    void lessonLeaders();
    void legalPerson();
};

namespace {

using E = InclusaoNaEquipe::Escolhido;

struct Cena
{
    Cena()
    {
        ana = f.addPessoa("Ana Lima", "F");
        bruno = f.addPessoa("Bruno Reis");
        caio = f.addPessoa("Caio Dias");
        violao = f.addFuncao("Violão");
    }
    int linhas(const QString &sql) { return f.count(sql); }

    // The fixture must stay declared before inclusao, whose initialiser takes the database and
    // messages from it; members are built in order of declaration.
    MembrosFixture f;
    InclusaoEmAulaOuEntidade inclusao{f.db(), f.messages()};
    int ana = 0, bruno = 0, caio = 0, violao = 0;
};

} // namespace

void tst_InclusaoEmAulaOuEntidade::lessonLeaders()
{
    Cena c;
    c.f.exec("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) VALUES (7, :p, :f)",
             {{"p", c.ana}, {"f", c.violao}});
    // An older row without function.
    c.f.exec("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) VALUES (7, :p, -9999)",
             {{"p", c.bruno}});
    // Starting at -1 makes sure the count compared below was written by the call.
    int incluidos = -1;
    QVERIFY(c.inclusao.IncluiLiderancaAula(7,
                                           {E{c.ana, c.violao, "Ana Lima (40)", "Violão"}, E{c.ana, 0, "Ana Lima (40)", ""},
                                            E{c.bruno, 0, "Bruno Reis (?)", ""}, E{c.caio, c.violao, "Caio Dias (?)", "Violão"},
                                            E{c.caio, c.violao, "Caio Dias (?)", "Violão"}},
                                           &incluidos));
    // Of five choices, Ana with "Violão" is stored already and Bruno's 0 matches his -9999. Ana
    // without function and Caio's first entry are added, and Caio's repeat is dropped silently: 2
    // added, 2 messages, and 2 + 2 = 4 rows.
    QCOMPARE(incluidos, 2);
    QCOMPARE(c.f.messages().texts(),
             (QStringList{"O líder \"Ana Lima (40)\" já foi incluído com a função \"Violão\" para esta aula!",
                          "O líder \"Bruno Reis (?)\" já foi incluído com a função \"\" para esta aula!"}));
    QCOMPARE(c.linhas("SELECT Count(*) FROM LiderancaAulasEReunioes WHERE CodAulaReuniao = 7"), 4);
    // The new row without function is written as 0, while Bruno's older row keeps its -9999.
    QCOMPARE(c.linhas("SELECT Count(*) FROM LiderancaAulasEReunioes WHERE CodFuncao = 0"), 1);
}

void tst_InclusaoEmAulaOuEntidade::legalPerson()
{
    Cena c;
    const int igreja = c.f.addPessoa("Igreja Central", "M", QDate(), "I", "J");
    c.f.exec("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante, CodFuncao) VALUES (:j, :p, Null)",
             {{"j", igreja}, {"p", c.ana}});
    int incluidos = -1;
    QVERIFY(c.inclusao.IncluiNaPessoaJuridica(
        igreja, {E{c.ana, 0, "Ana Lima (40)", ""}, E{c.ana, c.violao, "Ana Lima (40)", "Violão"}, E{c.bruno, 0, "Bruno", ""}},
        &incluidos));
    // Ana's 0 matches her stored Null and is skipped; Ana with "Violão" and Bruno without function
    // are added.
    QCOMPARE(incluidos, 2);
    // Left out without a word.
    QVERIFY(c.f.messages().texts().isEmpty());
    // Here a choice of 0 is stored as Null, unlike in a lesson: Ana's older row and Bruno's new
    // one make 2.
    QCOMPARE(c.linhas("SELECT Count(*) FROM EntidadesXFuncoes WHERE CodFuncao IS NULL"), 2);
    QCOMPARE(c.linhas("SELECT Count(*) FROM EntidadesXFuncoes WHERE CodFuncao IS NOT NULL"), 1);
}

QTEST_MAIN(tst_InclusaoEmAulaOuEntidade)
#include "tst_InclusaoEmAulaOuEntidade.moc"
