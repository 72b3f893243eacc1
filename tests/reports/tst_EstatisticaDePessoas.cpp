/*
 * Compares the people statistics with expected text, line by line, for a small church whose counts
 * can be done by hand. Perfil fills the database, linhas runs MontaEstatisticaPessoal for the
 * chosen blocks, and secao cuts one section out of the result. Other tests cover the percentages
 * and plurals on their own, the printed pages, and the check boxes that produce the same Escolhas.
 * Each test that needs a database builds its own, so none depends on another.
 */
#include "support/IgrejaDePessoas.h"

#include "reports/pessoas/TdmRelatsPessoas.h"
#include "reports/pessoas/framVisualizarEstatisticas.h"

#include <QCheckBox>
#include <QTest>

namespace {

using Secao = TdmRelatsPessoas::Secao;

// The church of the statistics: men and women of the church itself with
// bonds, ages, civil states, schooling, blood and addresses, a congregation
// called Vila Nova with two persons, and one organisation.
class Perfil : public IgrejaDePessoas
{
public:
    // People refer to civil states and schooling by code, and the codes follow the order of
    // insertion: Casado 1, Solteiro 2, Superior 1, Fundamental 2. Reordering these lines changes
    // the expected counts.
    Perfil() : IgrejaDePessoas({"FaixasEtarias", "EstadosCivis", "GrausDeInstrucao"})
    {
        // The three bands meet without gap or overlap, so a known age from 0 to 200 falls in
        // exactly one.
        linha("FaixasEtarias", {{"Nome", "Crianças"}, {"IdadeInic", 0}, {"IdadeFim", 12}});
        linha("FaixasEtarias", {{"Nome", "Adolescentes"}, {"IdadeInic", 13}, {"IdadeFim", 17}});
        linha("FaixasEtarias", {{"Nome", "Adultos"}, {"IdadeInic", 18}, {"IdadeFim", 200}});
        linha("EstadosCivis", {{"Nome", "Casado"}});
        linha("EstadosCivis", {{"Nome", "Solteiro"}});
        linha("GrausDeInstrucao", {{"Nome", "Superior"}});
        linha("GrausDeInstrucao", {{"Nome", "Fundamental"}});
        // Takes the map by value and adds a full address to it. Only Ana and Bia get one, which
        // leaves the others for the "Não informado" lines.
        const auto emCampinas = [](QVariantMap outros) {
            outros.insert({{"UF", "SP"}, {"Cidade", "Campinas"}, {"Pais", "Brasil"}, {"Bairro", "Centro"}});
            return outros;
        };
        // Born exactly 13 years before the fixture's today, so she stands on the lower edge of
        // Adolescentes; one day less and she would be a child.
        pessoa("Ana", "F", hoje().addYears(-13), emCampinas({{"EstadoCivil", 2}, {"CodNivelInstrucao", 2}}));
        pessoa("Bia", "F", QDate(1980, 1, 1),
               emCampinas({{"EstadoCivil", 1}, {"CodNivelInstrucao", 1}, {"TipoSang", "O+"}, {"Doador", "S"}}));
        // Inactive, without birth date, and with a district but no state: he counts under Jardim
        // and also under the states not informed.
        pessoa("Caio", "M", QDate(), {{"EstadoCivil", 1}, {"Ativo", "N"}, {"Bairro", "Jardim"}});
        // Dani, Edu and Fabi are not members. They enter the totals and the bonds of the church
        // but none of the sections about members.
        pessoa("Dani", "F", QDate(1990, 1, 1), {{"CodVinculo", "L"}});
        pessoa("Edu", "M", QDate(1991, 1, 1), {{"CodVinculo", "F"}, {"Ativo", "N"}});
        pessoa("Fabi", "F", QDate(2015, 1, 1), {{"CodVinculo", "N"}});
        // Has to be inserted before Gil and Hana, who carry its code as their CodIgreja.
        const int vila = pessoa("Vila Nova", "", QDate(), {{"TipoPessoa", "J"}, {"CodVinculo", "G"}, {"Congrega", "N"}});
        pessoa("Gil", "M", QDate(1970, 3, 3), {{"Congrega", "I"}, {"CodIgreja", vila}});
        pessoa("Hana", "F", QDate(), {{"Congrega", "I"}, {"CodIgreja", vila}, {"CodVinculo", "C"}});
    }
};

// Switches whole blocks on or off; the sections inside each block keep their defaults.
TdmRelatsPessoas::Escolhas so(bool totais, bool igreja, bool congregacoes)
{
    TdmRelatsPessoas::Escolhas e;
    e.totaisGerais = totais;
    e.igreja = igreja;
    e.congregacoes = congregacoes;
    return e;
}

// Uses a new statistics object for each call and the fixture's own today, so ages don't depend on
// the day the test runs.
QStringList linhas(IgrejaDePessoas &f, const TdmRelatsPessoas::Escolhas &e)
{
    TdmRelatsPessoas estatisticas(f.db(), f.settings);
    estatisticas.MontaEstatisticaPessoal(e, IgrejaDePessoas::hoje());
    return estatisticas.Linhas();
}

// The lines that follow a heading up to the next blank.
QStringList secao(const QStringList &linhas, const QString &titulo, int desde = 0)
{
    // A heading can occur in more than one block; desde allows the search to start further down.
    const int i = int(linhas.indexOf(titulo, desde));
    // A missing heading gives a marker and not an empty list, because an empty list is a valid
    // result: a section that has a heading and no lines.
    if (i < 0)
        return {QStringLiteral("(sem a seção)")};
    QStringList s;
    // Also stops at the end of the list, since the last section has no blank line after it.
    for (int j = i + 1; j < linhas.size() && !linhas.at(j).isEmpty(); ++j)
        s << linhas.at(j);
    return s;
}

} // namespace

class tst_EstatisticaDePessoas : public QObject
{
    Q_OBJECT

private slots:
    void percentuais_data();
    void percentuais();
    void plurais_data();
    void plurais();
    void totaisGerais();
    void blocoDaIgreja();
    void blocoDaCongregacao();
    void secoesEscolhidas();
    void baseSemNinguem();
    void impressa();
    void caixasDaJanela();
};

void tst_EstatisticaDePessoas::percentuais_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("formato");
    QTest::addColumn<QString>("texto");
    // The formats travel through the table as int, which needs no registration of the enum, and
    // the test converts them back.
    const int duas = int(TdmRelatsPessoas::Formato::DuasCasas), semZero = int(TdmRelatsPessoas::Formato::SemZeroAEsquerda),
              ate = int(TdmRelatsPessoas::Formato::AteDuasCasas);
    QTest::newRow("40 por cento") << 2 << 5 << duas << "40,00%";
    QTest::newRow("um de 400") << 1 << 400 << duas << "0,25%";
    // This format drops the zero before the comma and also the zeros at the end: 0,25 becomes
    // ",25%" and 40,00 becomes "40%".
    QTest::newRow("um de 400 sem zero") << 1 << 400 << semZero << ",25%";
    QTest::newRow("um de 400 até duas") << 1 << 400 << ate << "0,25%";
    QTest::newRow("inteiro sem zero") << 2 << 5 << semZero << "40%";
    QTest::newRow("um oitavo sem zero") << 1 << 8 << semZero << "12,5%";
    // Rounded, not cut: 66,666... gives 66,67.
    QTest::newRow("dois terços") << 2 << 3 << duas << "66,67%";
    QTest::newRow("todos") << 7 << 7 << ate << "100%";
    // With nobody to divide by, a dash is printed in place of a number, whatever the format of
    // these two rows.
    QTest::newRow("base zero") << 0 << 0 << duas << "—";
    QTest::newRow("base zero sem zero") << 0 << 0 << semZero << "—";
}

void tst_EstatisticaDePessoas::percentuais()
{
    QFETCH(int, n);
    QFETCH(int, base);
    QFETCH(int, formato);
    QFETCH(QString, texto);
    QCOMPARE(TdmRelatsPessoas::Percentual(n, base, TdmRelatsPessoas::Formato(formato)), texto);
}

void tst_EstatisticaDePessoas::plurais_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("plural");
    // "Nenhum" has no plural and gains a noun instead. Among the other rows, adding a plain s
    // would be right only for Membro.
    QTest::newRow("nenhum") << "Nenhum" << "Nenhum vínculo";
    QTest::newRow("eventual") << "Freq. Eventual" << "Freq. Eventuais";
    QTest::newRow("trema") << "Freqüentador" << "Freqüentadores";
    QTest::newRow("frequentador") << "Frequentador" << "Frequentadores";
    QTest::newRow("familiar") << "Familiar" << "Familiares";
    QTest::newRow("membro") << "Membro" << "Membros";
}

void tst_EstatisticaDePessoas::plurais()
{
    QFETCH(QString, nome);
    QFETCH(QString, plural);
    QCOMPARE(TdmRelatsPessoas::RetornaNomeNoPlural(nome), plural);
}

// Counts the whole database, congregation included: eight persons, of whom Caio, Edu and Gil are
// men (3 of 8, 37,50%). The living members are Ana, Bia, Caio and Gil, with Caio the inactive one.
void tst_EstatisticaDePessoas::totaisGerais()
{
    Perfil f;
    QCOMPARE(linhas(f, so(true, false, false)),
             QStringList({"", "------------------------------------- Totais Gerais ---------------------------------",
                          "Total de pessoas jurídicas: 1", "Total de pessoas físicas: 8", "Total de membros vivos: 4",
                          "Total de membros vivos ativos : 3", "Total de membros vivos não ativos : 1",
                          "Total de homens: 3 (37,50%)", "Total de mulheres: 5 (62,50%)", ""}));
}

// Counts only the church itself. Gil and Hana belong to Vila Nova, so six of the eight persons
// remain, and three of them are members.
void tst_EstatisticaDePessoas::blocoDaIgreja()
{
    Perfil f;
    const QStringList l = linhas(f, so(false, true, false));
    QCOMPARE(l.mid(0, 3), QStringList({"", "<<<<<<<<<<<<<<<<<< Igreja da Colina >>>>>>>>>>>>>>>>>>", ""}));
    // The men are now Caio and Edu, 2 of 6.
    QCOMPARE(l.mid(3, 7), QStringList({"Total de pessoas jurídicas: 1", "Total de pessoas físicas: 6",
                                       "Total de homens: 2 (33,33%)", "Total de mulheres: 4 (66,67%)",
                                       "Total de membros vivos: 3", "Total de membros vivos ativos : 2",
                                       "Total de membros vivos não ativos : 1"}));
    // Bonds by size, their percentages without a zero before the comma.
    QCOMPARE(secao(l, QStringLiteral("-------------------------------------- Vínculos -------------------------------------")),
             QStringList({"Nº de Membros: 3 (50%)", "Nº de Freq. Eventuais: 1 (16,67%)", "Nº de Familiares: 1 (16,67%)",
                          "Nº de Nenhum vínculo: 1 (16,67%)", "Total de Ativos: 4 (66,67%)",
                          "Total de não Ativos: 2 (33,33%)"}));
    // Members only: Ana turned 13 today, Caio has no birth date.
    QCOMPARE(secao(l, QStringLiteral("------------------------------ Faixas Etárias dos Membros ---------------------------")),
             QStringList({"Adolescentes(13 a 17 anos): 1 (16,67%)", "Adultos(18 a 200 anos): 1 (16,67%)",
                          "Não informada: 1 (16,67%)"}));
    // The percentages of the member sections are over the six persons of the block, not over its
    // three members: Bia and Caio are 2 of 6, 33,33%.
    QCOMPARE(secao(l, QStringLiteral("------------------------------- Estados Civis dos Membros ---------------------------")),
             QStringList({"Casado: 2 (33,33%)", "Solteiro: 1 (16,67%)"}));
    // Caio has no schooling recorded. The three groups are equal in size and are expected in
    // alphabetical order.
    QCOMPARE(secao(l, QStringLiteral("-------------------------- Graus de Instrução dos Membros ---------------------------")),
             QStringList({"Fundamental: 1 (16,67%)", "Não informado: 1 (16,67%)", "Superior: 1 (16,67%)"}));
    // Donors are listed by blood type as a plain count, without a percentage. Bia is the only one.
    QCOMPARE(secao(l, QStringLiteral("------------------------------ Membros Doadores de Sangue ---------------------------")),
             QStringList({"O+: 1"}));
    QCOMPARE(secao(l, QStringLiteral("------------------------- Distribuição dos Membros por Bairro -----------------------")),
             QStringList({"Centro: 2 (33,33%)", "Jardim: 1 (16,67%)"}));
    // Ana and Bia are in SP; Caio has only a district.
    QCOMPARE(secao(l, QStringLiteral("--------------------------- Distribuição dos Membros por UF -------------------------")),
             QStringList({"SP: 2 (33,33%)", "Não informado: 1 (16,67%)"}));
    // Nobody has a street, so the three members form a single group, half of the six persons.
    QCOMPARE(secao(l, QStringLiteral("---------------------- Distribuição dos Membros por Logradouros ---------------------")),
             QStringList({"Não informado: 3 (50%)"}));
}

// The block of a congregation has its name in capitals and percentages that keep two decimals,
// 50,00% where the church block prints 50%. Its base is the two persons Gil and Hana.
void tst_EstatisticaDePessoas::blocoDaCongregacao()
{
    Perfil f;
    const QStringList l = linhas(f, so(false, false, true));
    QCOMPARE(l.mid(0, 3), QStringList({"", "<<<<<<<<<<<<<<<<<< VILA NOVA >>>>>>>>>>>>>>>>>>", ""}));
    QCOMPARE(l.at(3), QStringLiteral("Total de pessoas físicas: 2"));
    QCOMPARE(secao(l, QStringLiteral("-------------------------------------- Vínculos -------------------------------------")),
             QStringList({"Nº de Congregados: 1 (50,00%)", "Nº de Membros: 1 (50,00%)", "Total de Ativos: 2 (100,00%)",
                          "Total de não Ativos: 0 (0,00%)"}));
    // Every person of the congregation, whatever the bond.
    QCOMPARE(secao(l, QStringLiteral("------------------------------------ Faixas Etárias ---------------------------------")),
             QStringList({"Adultos(18 a 200 anos): 1 (50,00%)", "Não informada: 1 (50,00%)"}));
    // Neither of them has a country, so the group without information is the whole base.
    QCOMPARE(secao(l, QStringLiteral("------------------------------- Distribuição por Países -----------------------------")),
             QStringList({"Não informado: 2 (100,00%)"}));
    // A section whose groups are all empty prints its heading alone.
    QCOMPARE(secao(l, QStringLiteral("---------------------------------- Doadores de Sangue -------------------------------")),
             QStringList());
}

// With a single section chosen, the block keeps its title but loses its totals, which shows that
// the totals can be switched off like the other sections.
void tst_EstatisticaDePessoas::secoesEscolhidas()
{
    Perfil f;
    TdmRelatsPessoas::Escolhas e = so(false, true, false);
    // Clears all sections first, because they start switched on.
    e.daIgreja.fill(false);
    e.daIgreja[Secao::Bairros] = true;
    QCOMPARE(linhas(f, e), QStringList({"", "<<<<<<<<<<<<<<<<<< Igreja da Colina >>>>>>>>>>>>>>>>>>", "", "",
                                        "------------------------- Distribuição dos Membros por Bairro -----------------------",
                                        "Centro: 2 (33,33%)", "Jardim: 1 (16,67%)"}));
    // With no block chosen there is no output at all, not even a blank line.
    QVERIFY(linhas(f, so(false, false, false)).isEmpty());
}

// Runs the complete report on the same tables with no people in them, so that every percentage
// meets a base of zero.
void tst_EstatisticaDePessoas::baseSemNinguem()
{
    IgrejaDePessoas f({"FaixasEtarias", "EstadosCivis", "GrausDeInstrucao"});
    const QStringList l = linhas(f, so(true, true, true));
    QVERIFY(l.contains(QStringLiteral("Total de homens: 0 (—)")));
    QVERIFY(l.contains(QStringLiteral("Total de não Ativos: 0 (—)")));
    // A floating-point division by zero would not stop the program; it would print nan or inf, so
    // the text is searched for both.
    for (const QString &linha : l)
        QVERIFY2(!linha.contains(QStringLiteral("nan")) && !linha.contains(QStringLiteral("inf")), qPrintable(linha));
}

// Follows the lines through the layout to the printed pages, where the test above stops at the
// list.
void tst_EstatisticaDePessoas::impressa()
{
    Perfil f;
    TdmRelatsPessoas estatisticas(f.db(), f.settings);
    // The default choices include all three blocks, so one run must show a line from the general
    // totals, the church and the congregation.
    estatisticas.MontaEstatisticaPessoal(TdmRelatsPessoas::Escolhas(), IgrejaDePessoas::hoje());
    // The pages are joined before the search, so it does not matter on which page a line falls.
    const QString texto = PaginasDoRelatorio(estatisticas.Layout()).join(QLatin1Char('\n'));
    QVERIFY(texto.contains(QStringLiteral("Estatísticas (Perfil da Igreja)")));
    QVERIFY(texto.contains(QStringLiteral("Total de homens: 3 (37,50%)")));
    QVERIFY(texto.contains(QStringLiteral("<<<<<<<<<<<<<<<<<< VILA NOVA >>>>>>>>>>>>>>>>>>")));
    QVERIFY(texto.contains(QStringLiteral("Nº de Freq. Eventuais: 1 (16,67%)")));
    QVERIFY(texto.contains(QStringLiteral("Página 1")));
}

// Tests the check boxes alone, without a database: what they show must come back in Escolhas.
void tst_EstatisticaDePessoas::caixasDaJanela()
{
    TfraVisualizarEstatisticas caixas;
    QVERIFY(caixas.Escolhas().daIgreja[Secao::Logradouros]);
    caixas.findChild<QCheckBox *>(QStringLiteral("chkEstatIgrejaUFs"))->setChecked(false);
    QVERIFY(!caixas.Escolhas().daIgreja[Secao::UFs]);
    // Unticking "Igreja" unticks its group; ticking it again ticks nothing.
    auto *igreja = caixas.findChild<QCheckBox *>(QStringLiteral("chkEstatIgreja"));
    // Both calls are needed. The box starts ticked, and setChecked signals only a change of state,
    // so ticking it directly would exercise nothing.
    igreja->setChecked(false);
    igreja->setChecked(true);
    const TdmRelatsPessoas::Escolhas e = caixas.Escolhas();
    QVERIFY(e.igreja);
    QVERIFY(std::none_of(e.daIgreja.begin(), e.daIgreja.end(), [](bool b) { return b; }));
    // The group of the congregations must not follow the box of the church.
    QVERIFY(std::all_of(e.dasCongregacoes.begin(), e.dasCongregacoes.end(), [](bool b) { return b; }));
    QVERIFY(caixas.findChild<QCheckBox *>(QStringLiteral("chkEstatCongLogradouros")));
}

// The check boxes are widgets, so this test also needs a GUI application.
QTEST_MAIN(tst_EstatisticaDePessoas)
#include "tst_EstatisticaDePessoas.moc"
