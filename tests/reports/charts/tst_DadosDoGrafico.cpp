/*
 * Checks the numbers behind the charts, from the chosen filters to the points drawn. Most tests
 * seed a GraficosFixture, adjust a FiltrosDoGrafico and call desenha(), which builds the chart
 * definition, runs it on the database and returns the points as one line of text. The expected
 * text thus fixes names, values and order at once. The period limits and the growth series are
 * tested by calling their own functions directly. Every test has its own data, and today's date is
 * a constant, so ages do not drift.
 */
#include "support/GraficosFixture.h"

#include "reports/charts/CondicoesDoGrafico.h"
#include "reports/charts/CrescimentoDaMembresia.h"
#include "reports/charts/DadosDoGrafico.h"

#include "support/PontosEmTexto.h"

#include <QTest>

#include <functional>

namespace {

// The last day of February in a common year, chosen by the age tests as the edge for people born
// on 29 February.
const QDate kHoje(2027, 2, 28);


using Semeia = std::function<void(GraficosFixture &, FiltrosDoGrafico &)>;

} // namespace

// Lets a std::function travel in a Qt Test column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Semeia)

class TestDadosDoGrafico : public QObject
{
    Q_OBJECT

private:
    // Gives "Nome=valor;..." for a chart, an empty string for a chart without points, and "recusa:
    // " plus the message when the filters are refused, so a refusal cannot be taken for an empty
    // chart.
    QString desenha(GraficosFixture &f, quint8 tipo, const FiltrosDoGrafico &filtros)
    {
        // The age bands are read here, so the test must have added them and changed the settings
        // before calling desenha().
        const ContextoDoGrafico contexto{f.settings, kHoje, DadosDoGrafico::Faixas(f.db())};
        const ConstrucaoDoGrafico c = DadosDoGrafico::Constroi(tipo, filtros, contexto);
        // A refused definition is reported and never run against the database.
        if (c.Recusada())
            return QStringLiteral("recusa: ") + c.recusa;
        return PontosEmTexto(DadosDoGrafico::Le(f.db(), c));
    }

private slots:
    void condicoes_data()
    {
        QTest::addColumn<Semeia>("semeia");
        QTest::addColumn<QString>("esperado");
        // Ana is an active local member in Centro, Bia an inactive visitor with no neighbourhood,
        // and Caio an active person in Centro who attends elsewhere. Each condition below
        // therefore drops a different person.
        const auto tresPessoas = [](GraficosFixture &f) {
            f.addPessoa({.nome = QStringLiteral("Ana"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .bairro = QStringLiteral("Centro")});
            f.addPessoa({.nome = QStringLiteral("Bia"), .vinculo = QStringLiteral("V"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("I"), .igreja = 0, .ativo = QStringLiteral("N")});
            f.addPessoa({.nome = QStringLiteral("Caio"), .vinculo = QStringLiteral("C"), .tipo = QStringLiteral("F"), .bairro = QStringLiteral("Centro"), .congrega = QStringLiteral("J"), .igreja = 0});
        };
        // Chart 0 groups by neighbourhood. Ana and Caio are counted, and Bia falls out as
        // inactive. The lambda copies tresPessoas because it runs after this function has
        // returned.
        QTest::newRow("the defaults count the active of every bond and place")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &) { tresPessoas(f); }) << QStringLiteral("Centro=2");
        // An empty set of bonds is a condition nobody meets, not a missing condition.
        QTest::newRow("no bond ticked selects nobody")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &g) {
                   tresPessoas(f);
                   g.vinculos.clear();
               })
            << QString();
        // The inactive box starts unticked, so clearing the active one leaves both off.
        QTest::newRow("neither activity ticked selects nobody")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &g) {
                   tresPessoas(f);
                   g.ativo = false;
               })
            << QString();
        // Only Bia is inactive, and her NULL neighbourhood is drawn as "Não Informado".
        QTest::newRow("the inactive alone")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &g) {
                   tresPessoas(f);
                   g.ativo = false;
                   g.inativo = true;
               })
            << QStringLiteral("Não Informado=1");
        // The other boxes keep their defaults, under which only local attenders remain: Ana stays
        // and Caio, with "J", goes.
        QTest::newRow("locally only")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &g) {
                   tresPessoas(f);
                   g.congrega.todos = false;
               })
            << QStringLiteral("Centro=1");
        // With every box cleared the place is not filtered at all, so the result equals the
        // default one. This is the opposite of the bonds, where an empty choice selects nobody.
        QTest::newRow("\"Todos)\" unticked with no box ticked sets no condition")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &g) {
                   tresPessoas(f);
                   g.congrega = {false, false, false, false, false, false, 0};
               })
            << QStringLiteral("Centro=2");
        // Organisation 0 means none was chosen, so the ticked box is passed over and Ana and Caio
        // both count.
        QTest::newRow("\"Na Igreja:\" without an organisation adds nothing")
            << Semeia([=](GraficosFixture &f, FiltrosDoGrafico &g) {
                   tresPessoas(f);
                   g.congrega = {false, false, false, false, true, false, 0};
               })
            << QStringLiteral("Centro=2");
        // Dora and Eva both attend elsewhere, but only Dora's row carries the chosen code; Eva's
        // 99 matches no person. The filter is set in here because the code is known only once the
        // church is inserted.
        QTest::newRow("at another church chosen by name")
            << Semeia([](GraficosFixture &f, FiltrosDoGrafico &g) {
                   const int igreja = f.addPessoa({.nome = QStringLiteral("Igreja Irmã"), .vinculo = QStringLiteral("I"), .tipo = QStringLiteral("J")});
                   f.addPessoa({.nome = QStringLiteral("Dora"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .bairro = QStringLiteral("Vila"), .congrega = QStringLiteral("J"), .igreja = igreja});
                   f.addPessoa({.nome = QStringLiteral("Eva"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .bairro = QStringLiteral("Sul"), .congrega = QStringLiteral("J"), .igreja = 99});
                   g.congrega = {false, false, false, false, true, false, igreja};
               })
            << QStringLiteral("Vila=1");
    }

    void condicoes()
    {
        QFETCH(Semeia, semeia);
        GraficosFixture f;
        FiltrosDoGrafico filtros;
        // Seeds the rows and adjusts the filters in one call, since some filters need codes made
        // while seeding.
        semeia(f, filtros);
        QFETCH(QString, esperado);
        QCOMPARE(desenha(f, 0, filtros), esperado);
    }

    void periodo_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("ano");
        QTest::addColumn<QString>("fim");
        // The period must end on the last second of the final month, so the length of February has
        // to follow the year.
        QTest::newRow("February of a leap year") << 2 << 2008 << QStringLiteral("2008-02-29 23:59:59");
        QTest::newRow("February of a common year") << 2 << 2007 << QStringLiteral("2007-02-28 23:59:59");
        // The end of December must stay in 2026 and not slip into the next year.
        QTest::newRow("December") << 12 << 2026 << QStringLiteral("2026-12-31 23:59:59");
    }

    void periodo()
    {
        QFETCH(int, mes);
        QFETCH(int, ano);
        QFETCH(QString, fim);
        // Only the final month and year are set, so the start checked below comes from the
        // defaults: midnight UTC on 1 January 2000.
        FiltrosDoGrafico f;
        f.mesFinal = mes;
        f.anoFinal = ano;
        QCOMPARE(CondicoesDoGrafico::FimDoPeriodo(f).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), fim);
        QCOMPARE(CondicoesDoGrafico::InicioDoPeriodo(f), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    }

    void tipos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Semeia>("semeia");
        QTest::addColumn<QString>("esperado");
        // A, B and C have no neighbourhood and D has one. Loja and Falecido have none either, so
        // counting a legal person or a deceased one would raise "Não Informado" above 3.
        QTest::newRow("0: people without a neighbourhood")
            << 0 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &) {
                   for (const char *nome : {"A", "B", "C"})
                       f.addPessoa({.nome = QString::fromLatin1(nome)});
                   f.addPessoa({.nome = QStringLiteral("D"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .bairro = QStringLiteral("Centro")});
                   f.addPessoa({.nome = QStringLiteral("Loja"), .vinculo = QStringLiteral("G"), .tipo = QStringLiteral("J")});
                   f.addPessoa({.nome = QStringLiteral("Falecido"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("L"), .igreja = 0, .ativo = QStringLiteral("S"), .falecimento = QDate(2020, 1, 1)});
               })
            << QStringLiteral("Centro=1;Não Informado=3");
        // Sex left out is stored as NULL and still gets a slice, so the total matches the number
        // of people.
        QTest::newRow("2: no sex recorded is \"Outros\"")
            << 2 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &) {
                   f.addPessoa({.nome = QStringLiteral("A"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .sexo = QStringLiteral("M")});
                   f.addPessoa({.nome = QStringLiteral("B"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .sexo = QStringLiteral("F")});
                   f.addPessoa({.nome = QStringLiteral("C"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F")});
               })
            << QStringLiteral("Feminino=1;Masculino=1;Outros=1");
        // On 28 February 2027 the child born on 28 February 2024 is 3. Those born on 29 February
        // and 1 March are still 2, which gives Maternal 2 and Infância 1. Cinco is 5, outside both
        // bands, and is counted nowhere; "Não informada" holds just the person without a birth
        // date.
        QTest::newRow("1: ages by calendar date, 29 February and no birth date")
            << 1 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &) {
                   f.addFaixa(QStringLiteral("Maternal"), 0, 2);
                   f.addFaixa(QStringLiteral("Infância"), 3, 4);
                   f.addPessoa({.nome = QStringLiteral("Três hoje"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(2024, 2, 28)});
                   f.addPessoa({.nome = QStringLiteral("Três amanhã"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(2024, 3, 1)});
                   f.addPessoa({.nome = QStringLiteral("Bissexto"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(2024, 2, 29)});
                   f.addPessoa({.nome = QStringLiteral("Cinco"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(2022, 2, 28)});
                   f.addPessoa({.nome = QStringLiteral("Sem data"), .vinculo = QStringLiteral("M")});
               })
            << QStringLiteral("Maternal(0 a 2 anos)=2;Infância(3 a 4 anos)=1;Não informada=1");
        // Bebê is 1 year old, below the only band, and appears neither there nor under "Não
        // informada", which is kept as a slice even at 0.
        QTest::newRow("1: a lowest band above 0 counts nobody younger")
            << 1 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &) {
                   f.addFaixa(QStringLiteral("Jovens"), 5, 10);
                   f.addPessoa({.nome = QStringLiteral("Bebê"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(2026, 1, 1)});
                   f.addPessoa({.nome = QStringLiteral("Cinco"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(2022, 2, 28)});
               })
            << QStringLiteral("Jovens(5 a 10 anos)=1;Não informada=0");
        // Bond "C" is renamed "Membro", the name that "M" already has, so A and the inactive B
        // merge into one slice of 2. Clearing the bonds and the active box changes nothing, while
        // D, with "N", is left out for not attending locally.
        QTest::newRow("4: configured names, boxes ignored, only local attenders")
            << 4 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &g) {
                   f.settings.SetVinculoCongregado(QStringLiteral("Membro"));
                   f.addPessoa({.nome = QStringLiteral("A"), .vinculo = QStringLiteral("M")});
                   f.addPessoa({.nome = QStringLiteral("B"), .vinculo = QStringLiteral("C"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("L"), .igreja = 0, .ativo = QStringLiteral("N")});
                   f.addPessoa({.nome = QStringLiteral("C"), .vinculo = QStringLiteral("V")});
                   f.addPessoa({.nome = QStringLiteral("D"), .vinculo = QStringLiteral("V"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("N")});
                   g.vinculos.clear();
                   g.ativo = false;
               })
            << QStringLiteral("Membro=2;Visitante=1");
        // A attends locally and is counted under the configured church name, B with "I" under the
        // congregation's. C points to the same congregation but with "J", D has "N" and E is a
        // visitor, so none of them is counted.
        QTest::newRow("25: members by congregation")
            << 25 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &) {
                   f.settings.SetNomeIgreja(QStringLiteral("Igreja Central"));
                   const int cong = f.addPessoa({.nome = QStringLiteral("Congregação Norte"), .vinculo = QStringLiteral("G"), .tipo = QStringLiteral("J")});
                   f.addPessoa({.nome = QStringLiteral("A")});
                   f.addPessoa({.nome = QStringLiteral("B"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("I"), .igreja = cong});
                   f.addPessoa({.nome = QStringLiteral("C"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("J"), .igreja = cong});
                   f.addPessoa({.nome = QStringLiteral("D"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("N")});
                   f.addPessoa({.nome = QStringLiteral("E"), .vinculo = QStringLiteral("V")});
               })
            << QStringLiteral("Congregação Norte=1;Igreja Central=1");
        // Each link between a person and a qualification counts once: Ana gives Ensino and Música,
        // Bia gives Música. Her Médico belongs to the other type and is left out.
        QTest::newRow("24: qualifications of the chosen type")
            << 24 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &g) {
                   const int dons = f.addTipoQualificacao(QStringLiteral("Dons"));
                   const int profissoes = f.addTipoQualificacao(QStringLiteral("Profissões"));
                   const int ensino = f.addQualificacao(QStringLiteral("Ensino"), dons);
                   const int musica = f.addQualificacao(QStringLiteral("Música"), dons);
                   const int medico = f.addQualificacao(QStringLiteral("Médico"), profissoes);
                   const int ana = f.addPessoa({.nome = QStringLiteral("Ana")});
                   const int bia = f.addPessoa({.nome = QStringLiteral("Bia")});
                   f.qualifica(ana, ensino);
                   f.qualifica(ana, musica);
                   f.qualifica(bia, musica);
                   f.qualifica(bia, medico);
                   g.tipoQualificacao = {dons, QStringLiteral("Dons")};
               })
            << QStringLiteral("Ensino=1;Música=2");
        // Both end months belong to the period: 2007/01 and 2007/09 are kept, 2006/12 and 2007/10
        // are not. The value 40 is inside the period but of another information type.
        QTest::newRow("7: the legal person's numbers inside the period")
            << 7 << Semeia([](GraficosFixture &f, FiltrosDoGrafico &g) {
                   const int loja = f.addPessoa({.nome = QStringLiteral("Loja"), .vinculo = QStringLiteral("G"), .tipo = QStringLiteral("J")});
                   f.valor(loja, 1, QStringLiteral("2006/12"), 5);
                   f.valor(loja, 1, QStringLiteral("2007/01"), 10);
                   f.valor(loja, 1, QStringLiteral("2007/09"), 20);
                   f.valor(loja, 1, QStringLiteral("2007/10"), 30);
                   f.valor(loja, 2, QStringLiteral("2007/05"), 40);
                   g.mesInicial = 1;
                   g.anoInicial = 2007;
                   g.mesFinal = 9;
                   g.anoFinal = 2007;
                   g.tipoInformacao = {1, QStringLiteral("Dízimos")};
                   g.pessoaJuridica = {loja, QStringLiteral("Loja")};
               })
            << QStringLiteral("2007/01=10;2007/09=20");
        // Both choices are missing here, yet just one message comes back, so the order of the
        // checks is part of what is tested.
        QTest::newRow("7: the information type is asked first")
            << 7 << Semeia([](GraficosFixture &, FiltrosDoGrafico &) {})
            << QStringLiteral("recusa: Você não escolheu o tipo de informação!");
        QTest::newRow("7: then the legal person")
            << 7 << Semeia([](GraficosFixture &, FiltrosDoGrafico &g) { g.tipoInformacao = {1, QStringLiteral("X")}; })
            << QStringLiteral("recusa: Você não escolheu a pessoa jurídica!");
        QTest::newRow("24: a type must be chosen")
            << 24 << Semeia([](GraficosFixture &, FiltrosDoGrafico &) {})
            << QStringLiteral("recusa: Você precisa escolher um tipo de qualificação (dons, funções, profissões, etc)!");
    }

    void tipos()
    {
        QFETCH(Semeia, semeia);
        GraficosFixture f;
        FiltrosDoGrafico filtros;
        semeia(f, filtros);
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        // The column holds an int because the rows stream plain literals; the chart type is a
        // quint8.
        QCOMPARE(desenha(f, quint8(tipo), filtros), esperado);
    }

    // A member in two Sunday-school classes, a teacher, a member in a class
    // that is not Sunday school, a visitor in a cell and an inactive cell.
    void turmasECelulas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("escolheInativa");
        QTest::addColumn<QString>("esperado");
        // Ana counts once for each of her two classes. Bia is left out as a teacher, Dora because
        // Coral is not Sunday school, and the cells do not count as classes.
        QTest::newRow("8: enrolments count twice") << 8 << false << QStringLiteral("Membro=2;Visitante=1");
        QTest::newRow("9: one class") << 9 << false << QStringLiteral("Membro=1;Visitante=1");
        // Adultos is the chosen team, yet Jovens is listed too: this chart takes no notice of the
        // choice.
        QTest::newRow("10: by class") << 10 << false << QStringLiteral("Adultos=2;Jovens=1");
        // The bonds are cleared for this row and people are still counted: Ana, 46, twice and
        // Caio, 37, once. Bia has no birth date, but as the teacher she does not reach "Não
        // informada".
        QTest::newRow("11: age bands without the bond condition")
            << 11 << false << QStringLiteral("Adultos(18 a 99 anos)=3;Não informada=0");
        QTest::newRow("12: cells") << 12 << false << QStringLiteral("Membro=1;Visitante=1");
        // Dora is enrolled in Célula Norte, but the cell is inactive, so choosing it draws no
        // points and gives no refusal.
        QTest::newRow("13: an inactive cell chosen is empty") << 13 << true << QString();
        QTest::newRow("18: by cell, the inactive left out") << 18 << false << QStringLiteral("Célula Sul=2");
        // Only members are split, three in all. Bia is in Célula Sul; Ana is in no cell, and
        // Dora's only cell is inactive, so she counts as not taking part.
        QTest::newRow("19: members in cells")
            << 19 << false << QStringLiteral("Participam de Pequenos Grupos=1;Não Participam de Pequenos Grupos=2");
        // People are counted here, not enrolments, so Ana's two classes give 1. Bia teaches and is
        // also in Célula Sul, which carries the Sunday school flag by default, yet neither makes
        // her a participant.
        QTest::newRow("22: members in Sunday school")
            << 22 << false << QStringLiteral("Participam da EBD=1;Não Participam da EBD=2");
        // Bia and Caio on 1 March, Bia alone on the 8th. Caio's row for the 15th is an absence,
        // and a date with nobody present gets no point.
        QTest::newRow("14: present rows of the chosen cell, by date")
            << 14 << false << QStringLiteral("01/03/2026=2;08/03/2026=1");
        // Dora's presence on 8 March was in the inactive cell, so that date stays at 1 and does
        // not become 2.
        QTest::newRow("16: all cells") << 16 << false << QStringLiteral("01/03/2026=2;08/03/2026=1");
        // Ana in Adultos is counted; Dora on the same day in Coral is not, as Coral is not Sunday
        // school.
        QTest::newRow("21: all classes") << 21 << false << QStringLiteral("01/03/2026=1");
    }

    void turmasECelulas()
    {
        QFETCH(int, tipo);
        GraficosFixture f;
        // One band wide enough for every adult here, so chart 11 shows who is counted and not how
        // ages are split.
        f.addFaixa(QStringLiteral("Adultos"), 18, 99);
        const int ana = f.addPessoa({.nome = QStringLiteral("Ana"), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .nascimento = QDate(1980, 5, 1)});
        const int bia = f.addPessoa({.nome = QStringLiteral("Bia"), .vinculo = QStringLiteral("M")});
        const int caio = f.addPessoa({.nome = QStringLiteral("Caio"), .vinculo = QStringLiteral("V"), .tipo = QStringLiteral("F"), .nascimento = QDate(1990, 1, 1)});
        const int dora = f.addPessoa({.nome = QStringLiteral("Dora"), .vinculo = QStringLiteral("M")});
        const int adultos = f.addEquipe(QStringLiteral("Adultos"), QStringLiteral("U"));
        const int jovens = f.addEquipe(QStringLiteral("Jovens"), QStringLiteral("U"));
        const int coral = f.addEquipe(QStringLiteral("Coral"), QStringLiteral("U"), false);
        const int sul = f.addEquipe(QStringLiteral("Célula Sul"), QStringLiteral("C"));
        // The two flags make it neither Sunday school nor active.
        const int norte = f.addEquipe(QStringLiteral("Célula Norte"), QStringLiteral("C"), false, false);
        f.matricula(adultos, ana);
        f.matricula(jovens, ana);
        f.matricula(adultos, caio);
        f.matricula(adultos, bia, 7);  // the teacher
        f.matricula(coral, dora);
        f.matricula(sul, bia);
        f.matricula(sul, caio);
        f.matricula(norte, dora);
        f.presenca(sul, bia, QDate(2026, 3, 1));
        f.presenca(sul, caio, QDate(2026, 3, 1));
        f.presenca(sul, bia, QDate(2026, 3, 8));
        f.presenca(sul, caio, QDate(2026, 3, 15), false);
        f.presenca(norte, dora, QDate(2026, 3, 8));
        f.presenca(adultos, ana, QDate(2026, 3, 1));
        f.presenca(coral, dora, QDate(2026, 3, 1));
        FiltrosDoGrafico filtros;
        // The period has to reach the attendance rows of March 2026.
        filtros.anoFinal = 2026;
        filtros.vinculos = {QStringLiteral("V"), QStringLiteral("M")};
        // Empties the bonds for chart 11 only; for a chart that uses the bond condition this would
        // select nobody.
        if (tipo == 11)
            filtros.vinculos.clear();
        // Narrows the period to March 2026, the month that holds all the attendance rows.
        if (tipo == 14) {
            filtros.mesInicial = filtros.mesFinal = 3;
            filtros.anoInicial = 2026;
        }
        QFETCH(bool, escolheInativa);
        QFETCH(QString, esperado);
        // The cell charts 13 and 14 need a cell as the chosen team and the class charts a class.
        // The flag puts the inactive cell in its place.
        const int escolhida = escolheInativa ? norte : (tipo == 13 || tipo == 14 ? sul : adultos);
        filtros.equipe = {escolhida, QStringLiteral("escolhida")};
        if (tipo == 16)
            filtros.vinculos.insert(QStringLiteral("C"));
        QCOMPARE(desenha(f, quint8(tipo), filtros), esperado);
    }

    void escolhas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("9") << 9 << QStringLiteral("Você precisa escolher uma turma!");
        QTest::newRow("20") << 20 << QStringLiteral("Você precisa escolher uma turma!");
        // The cell word and its article come from the settings made in escolhas(). The capital
        // letter counts: chart 13 writes the word in lower case and chart 14 as configured.
        QTest::newRow("13") << 13 << QStringLiteral("Você precisa escolher uma célula!");
        QTest::newRow("14") << 14 << QStringLiteral("Você precisa escolher uma Célula!");
    }

    void escolhas()
    {
        GraficosFixture f;
        f.settings.SetNomeCelulaSingular(QStringLiteral("Célula"));
        f.settings.SetArtigoIndefCelula(QStringLiteral("uma"));
        QFETCH(int, tipo);
        QFETCH(QString, mensagem);
        // Default filters have no team chosen, so the refusal comes before any data is needed and
        // the fixture stays without rows.
        QCOMPARE(desenha(f, quint8(tipo), FiltrosDoGrafico{}), QStringLiteral("recusa: ") + mensagem);
    }

    void crescimento()
    {
        GraficosFixture f;
        QVector<int> membros;
        // A hundred members, of whom the first 90 are active; both totals are used below.
        for (int i = 0; i < 100; ++i)
            membros << f.addPessoa({.nome = QStringLiteral("M%1").arg(i), .vinculo = QStringLiteral("M"), .tipo = QStringLiteral("F"), .congrega = QStringLiteral("L"), .igreja = 0, .ativo = i < 90 ? QStringLiteral("S") : QStringLiteral("N")});
        // The months follow i % 3: January gets members 0, 3, 6 and 9, that is 4 admissions, and
        // February and March get 3 each.
        for (int i = 0; i < 10; ++i)
            f.movimento(membros.at(i), QStringLiteral("A"), QDate(2025, 1 + i % 3, 10));
        for (int i = 0; i < 4; ++i)
            f.movimento(membros.at(50 + i), QStringLiteral("D"), QDate(2026, 2, 5));
        // Neither of these two may show up as an admission: the first is marked external, the
        // second falls on the day before the period starts.
        f.movimento(membros.at(60), QStringLiteral("A"), QDate(2025, 5, 1), QStringLiteral("S"));
        f.movimento(membros.at(61), QStringLiteral("A"), QDate(2024, 12, 31));
        FiltrosDoGrafico filtros;
        filtros.anoInicial = 2025;
        filtros.anoFinal = 2026;
        CrescimentoDaMembresia::Opcoes opcoes;
        opcoes.anual = false;
        CrescimentoDaMembresia::Series s = CrescimentoDaMembresia::Le(f.db(), filtros, opcoes);
        // The 100 members of today less the 10 admissions plus the 4 dismissals of the period give
        // 94.
        QCOMPARE(s.valorInicial, 94);
        QCOMPARE(PontosEmTexto(s.admissoes), QStringLiteral("2025/01=4;2025/02=3;2025/03=3"));
        QCOMPARE(PontosEmTexto(s.demissoes), QStringLiteral("2026/02=4"));
        // Admissions less dismissals month by month, so a month with dismissals alone goes below
        // zero. Months without movement get no point.
        QCOMPARE(PontosEmTexto(s.diferenca), QStringLiteral("2025/01=4;2025/02=3;2025/03=3;2026/02=-4"));
        // A running total from the initial value: 94 + 4 = 98, then 101 and 104, and 104 - 4 =
        // 100, which is again today's number.
        QCOMPARE(PontosEmTexto(s.crescimento), QStringLiteral("2025/01=98;2025/02=101;2025/03=104;2026/02=100"));
        QCOMPARE(CrescimentoDaMembresia::SufixoDoTitulo(s.valorInicial), QStringLiteral(" (Valor inicial = 94 membros)"));

        opcoes.anual = true;
        opcoes.apenasAtivos = true;
        opcoes.diferenca = false;
        s = CrescimentoDaMembresia::Le(f.db(), filtros, opcoes);
        // The same sum from the 90 active members: 90 - 10 + 4 = 84. By year it then runs 84 + 10
        // = 94 and 94 - 4 = 90.
        QCOMPARE(s.valorInicial, 84);
        QCOMPARE(PontosEmTexto(s.admissoes), QStringLiteral("2025=10"));
        // A series switched off in the options comes back empty.
        QVERIFY(s.diferenca.isEmpty());
        QCOMPARE(PontosEmTexto(s.crescimento), QStringLiteral("2025=94;2026=90"));
    }

    void sufixoDoCrescimento_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("sufixo");
        // Zero and negative values get no suffix at all, and 1 takes the singular.
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("negative") << -3 << QString();
        QTest::newRow("one") << 1 << QStringLiteral(" (Valor inicial = 1 membro)");
        QTest::newRow("many") << 2 << QStringLiteral(" (Valor inicial = 2 membros)");
    }

    void sufixoDoCrescimento()
    {
        QFETCH(int, valor);
        QFETCH(QString, sufixo);
        QCOMPARE(CrescimentoDaMembresia::SufixoDoTitulo(valor), sufixo);
    }
};

// No widgets are used, so a plain QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestDadosDoGrafico)
#include "tst_DadosDoGrafico.moc"
