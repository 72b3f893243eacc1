#include "BancoDeTeste.h"
#include "support/PaginasDoRelatorio.h"

#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/FiltroDeCartas.h"
#include "reports/pessoas/ListaDeEmails.h"
#include "reports/pessoas/TrelAniversariantes.h"
#include "reports/pessoas/TrelInfoContato.h"
#include "reports/pessoas/TrelListagemEnderecos.h"
#include "reports/pessoas/TrelMalaDireta.h"
#include "reports/pessoas/TrelCarteiraDeMembro.h"
#include "reports/engine/PaginadorDeRelatorio.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A small church: physical persons with their birthdays and addresses, and
// two organisations.
class IgrejaDeTeste : public BancoDeTeste
{
public:
    IgrejaDeTeste()
    {
        Cria({"Participantes", "Equipes", "EquipesXParticipantes", "EstadosCivis", "GrausDeInstrucao", "Movimentacoes"});
        settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
    }

    // Adds a person as an active male member with the given birth date, then lets outros replace
    // or add columns by name. An invalid date is stored as null, which stands for a person without
    // a birth date. Returns the new code, which carteirinhas needs to attach movements.
    int pessoa(const QString &nome, const QDate &nascimento, const QVariantMap &outros = {},
               const QString &tipo = QStringLiteral("F"))
    {
        // Max over an empty table is null; Nz turns it into 0, so the first person gets code 1.
        const int codigo = count("SELECT Nz(Max(Codigo), 0) + 1 FROM Participantes");
        exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Sexo, DataNasc) "
             "VALUES (:c, :n, :t, 'M', 'S', 'M', :d)",
             {{"c", codigo}, {"n", nome}, {"t", tipo},
              {"d", nascimento.isValid() ? QVariant(StoredDate::wallClock(nascimento, QTime(0, 0))) : QVariant()}});
        // Runs after the INSERT because it updates the row just made. A column name cannot be a
        // bound parameter, so it is put into the SQL text, while the value is bound; a misspelt
        // key therefore ends in an SQL error.
        for (auto i = outros.begin(); i != outros.end(); ++i)
            exec(QStringLiteral("UPDATE Participantes SET %1 = :v WHERE Codigo = :c").arg(i.key()),
                 {{"v", i.value()}, {"c", codigo}});
        return codigo;
    }
};

// Every person, whatever kind, as the lists start.
ParametrosRelatPessoas todos()
{
    ParametrosRelatPessoas p;
    // The letters match the TipoPessoa values given to pessoa, F for people and J for
    // organisations.
    p.Criterios.OpcoesFisJur = QStringLiteral("FJ");
    p.Hoje = QDate(2026, 6, 15);
    // The period crosses the end of a year on purpose: its start month, 12, is greater than its
    // end month, 1. It has no effect on the rows until a test sets FiltraPeriodo.
    p.DataInicial = StoredDate::wallClock(QDate(2026, 12, 20), QTime(0, 0));
    // The time close to midnight keeps 10 January inside the period.
    p.DataFinal = StoredDate::wallClock(QDate(2027, 1, 10), QTime(23, 59, 59, 99));
    return p;
}

// Reads one column in the order of the rows, so comparing the result checks both the selection and
// the sorting. A column that a row lacks gives an empty string.
QStringList nomes(const RelatorioDePessoas &r, const char *coluna)
{
    QStringList lista;
    for (const QVariantMap &l : r.Linhas())
        lista << l.value(QString::fromLatin1(coluna)).toString();
    return lista;
}

// The first line of a page's text that holds the name, blanks squeezed.
QString linhaCom(const QString &pagina, const QString &nome)
{
    // Simplifying the line makes the comparison independent of how wide the gaps between columns
    // are. When no line holds the name the result is empty, so a comparison fails and shows the
    // expected text.
    for (const QString &l : pagina.split(QLatin1Char('\n')))
        if (l.contains(nome))
            return l.simplified();
    return {};
}

} // namespace

class tst_RelatoriosDePessoas : public QObject
{
    Q_OBJECT

private slots:
    void aniversariantesNoPeriodoDaViradaDoAno();
    void aniversariantesPorDiaEMesOuNome();
    void aniversariantesResumidoEmRetrato();
    void enderecosSemPartesVazias_data();
    void enderecosSemPartesVazias();
    void listagemDeEnderecosEFiltros();
    void informacoesDeContato();
    void listaDeEmails_data();
    void listaDeEmails();
    void filtroDasCartas();
    void etiquetasTrintaPorPagina();
    void etiquetasOrdemEIncompletos();
    void carteirinhas();
};

void tst_RelatoriosDePessoas::aniversariantesNoPeriodoDaViradaDoAno()
{
    IgrejaDeTeste f;
    f.pessoa(QStringLiteral("Ana Natal"), QDate(1980, 12, 25), {{"EMail100", "ana@colina.org"}, {"Tel", "1111-2222"}});
    f.pessoa(QStringLiteral("Bruno Ano Novo"), QDate(1995, 1, 5));
    f.pessoa(QStringLiteral("Carla Março"), QDate(1990, 3, 3));
    f.pessoa(QStringLiteral("Davi Falecido"), QDate(1950, 12, 28), {{"DataFalec", StoredDate::wallClock(QDate(2020, 1, 1), QTime())}});
    f.pessoa(QStringLiteral("Elisa Sem Data"), QDate());
    f.pessoa(QStringLiteral("Felipe Bissexto"), QDate(2000, 2, 29));

    ParametrosRelatPessoas p = todos();
    p.FiltraPeriodo = true;
    TrelAniversariantes completo(f.db(), false);
    completo.Abre(p);
    // Only day and month count: 25 December and 5 January lie in the period whatever the year of
    // birth. The rows follow the calendar, not the period, so Bruno in January comes before Ana in
    // December.
    QCOMPARE(nomes(completo, "NomeParticipante"), QStringList({"Bruno Ano Novo", "Ana Natal"}));

    // 28 February of a common year holds the birthday of 29 February.
    p.DataInicial = StoredDate::wallClock(QDate(2027, 2, 28), QTime(0, 0));
    p.DataFinal = StoredDate::wallClock(QDate(2027, 2, 28), QTime(23, 59, 59, 99));
    completo.Abre(p);
    QCOMPARE(nomes(completo, "NomeParticipante"), QStringList({"Felipe Bissexto"}));
    QCOMPARE(completo.Linhas().first().value("DataAbreviada").toString(), QStringLiteral("29/02"));

    // Unticked: every living person with a birth date; the title keeps the dates.
    p.FiltraPeriodo = false;
    completo.Abre(p);
    // Ana, Bruno, Carla and Felipe remain; Davi has a date of death and Elisa has no birth date.
    QCOMPARE(completo.NumRegistros(), 4);
    QCOMPARE(completo.Titulo(), QStringLiteral("Aniversariantes no Período de 28/02/2027 a 28/02/2027"));

    const QStringList texto = PaginasDoRelatorio(completo.Layout(f.settings));
    QCOMPARE(texto.size(), 1);
    QVERIFY(texto.first().contains(QStringLiteral("Igreja da Colina")));
    for (const char *titulo : {"Nº Id.", "Nome", "E-mail", "Telefones", "Data"})
        QVERIFY2(texto.first().contains(QString::fromUtf8(titulo)), titulo);
    // Ana was given no NumID, so nothing stands before her name on the line.
    QCOMPARE(linhaCom(texto.first(), QStringLiteral("Ana Natal")),
             QStringLiteral("Ana Natal ana@colina.org 1111-2222 25/12"));
    QVERIFY(texto.first().contains(QRegularExpression(QStringLiteral("Total:\\s+4"))));
    QVERIFY(texto.first().contains(QStringLiteral("Página 1")));
}

void tst_RelatoriosDePessoas::aniversariantesPorDiaEMesOuNome()
{
    IgrejaDeTeste f;
    f.pessoa(QStringLiteral("Zeca"), QDate(2001, 2, 3));
    f.pessoa(QStringLiteral("Maria"), QDate(1960, 1, 5));
    f.pessoa(QStringLiteral("Beto"), QDate(1999, 1, 5));
    f.pessoa(QStringLiteral("Abel"), QDate(1970, 11, 30));

    ParametrosRelatPessoas p = todos();
    TrelAniversariantes lista(f.db(), true);
    p.Ordem = 0;
    lista.Abre(p);
    // Beto and Maria share 5 January, so the name decides between them. The year is ignored, or
    // Maria, born in 1960, would come before Beto, born in 1999; he was also added after her.
    QCOMPARE(nomes(lista, "NomeParticipante"), QStringList({"Beto", "Maria", "Zeca", "Abel"}));
    const QString pagina = PaginasDoRelatorio(lista.Layout(f.settings)).value(0);
    QVERIFY(pagina.indexOf(QStringLiteral("Beto")) < pagina.indexOf(QStringLiteral("Maria")));
    QVERIFY(pagina.indexOf(QStringLiteral("Zeca")) < pagina.indexOf(QStringLiteral("Abel")));
    p.Ordem = 1;
    lista.Abre(p);
    // The same object is opened again with order 1, which sorts by name alone.
    QCOMPARE(nomes(lista, "NomeParticipante"), QStringList({"Abel", "Beto", "Maria", "Zeca"}));

    // The age band: on 15 June 2026 only Zeca (25) and Beto (27) are between 20 and 30.
    p.Criterios.FiltraFaixa = true;
    p.Criterios.IdadeInicial = 20;
    p.Criterios.IdadeFinal = 30;
    lista.Abre(p);
    QCOMPARE(nomes(lista, "NomeParticipante"), QStringList({"Beto", "Zeca"}));
}

void tst_RelatoriosDePessoas::aniversariantesResumidoEmRetrato()
{
    IgrejaDeTeste f;
    // The two-digit number makes the order by name equal to the order of creation. Taking i % 28
    // keeps the day valid in every month, February included: i = 69 gives 14 October.
    for (int i = 0; i < 70; ++i)
        f.pessoa(QStringLiteral("Pessoa %1").arg(i, 2, 10, QLatin1Char('0')), QDate(1980, 1 + i % 12, 1 + i % 28));
    TrelAniversariantes resumido(f.db(), true);
    resumido.Abre(todos());
    // The orientation is forced here because the number of pages depends on it: in portrait the 70
    // rows need two.
    const QStringList texto = PaginasNaOrientacao(resumido.Layout(f.settings), QPageLayout::Portrait);
    QCOMPARE(texto.size(), 2);
    // The headings stand on every page; the total only at the end.
    for (const QString &pagina : texto)
        QVERIFY(pagina.contains(QStringLiteral("Data Nasc.")));
    QVERIFY(!texto.first().contains(QStringLiteral("Total:")));
    QVERIFY(texto.last().contains(QRegularExpression(QStringLiteral("Total:\\s+70"))));
    QVERIFY(texto.last().contains(QStringLiteral("Página 2")));
}

void tst_RelatoriosDePessoas::enderecosSemPartesVazias_data()
{
    // The names and types of these columns are what QFETCH asks for in enderecosSemPartesVazias.
    QTest::addColumn<QString>("logradouro");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("complemento");
    QTest::addColumn<QString>("esperado");
    // Each part is trimmed, the number follows the street after a space, and the separator goes
    // directly before the complement: "Rua A", then " 10", then "/ap 2".
    QTest::newRow("completo") << " Rua A " << "10" << "/" << "ap 2" << "Rua A 10/ap 2";
    QTest::newRow("sem número") << "Rua A" << "" << "/" << "ap 2" << "Rua A/ap 2";
    // A complement of blanks counts as empty, and the separator goes with it, so no slash is left
    // at the end.
    QTest::newRow("sem complemento") << "Rua A" << "10" << "/" << "  " << "Rua A 10";
    QTest::newRow("só a rua") << "Rua A" << "" << "/" << "" << "Rua A";
    // Without a street the number opens the text, with no leading space.
    QTest::newRow("sem rua") << "" << "10" << " " << "fundos" << "10 fundos";
    QTest::newRow("nada") << "" << "" << "/" << "" << "";
}

void tst_RelatoriosDePessoas::enderecosSemPartesVazias()
{
    QFETCH(QString, logradouro);
    QFETCH(QString, numero);
    QFETCH(QString, separador);
    QFETCH(QString, complemento);
    QFETCH(QString, esperado);
    QCOMPARE(TrelListagemEnderecos::Endereco(logradouro, numero, separador, complemento), esperado);
}

void tst_RelatoriosDePessoas::listagemDeEnderecosEFiltros()
{
    IgrejaDeTeste f;
    f.settings.SetSepComp(QStringLiteral(" - "));
    const auto endereco = [](const char *rua, const char *numero, const char *comp, const char *cidade,
                             const char *bairro) {
        return QVariantMap{{"EnderecoCompleto", rua}, {"Numero", numero}, {"Complemento", comp}, {"Cidade", cidade},
                           {"Bairro", bairro}, {"UF", "SP"}, {"Pais", "Brasil"}, {"Tel", "3333-4444"}};
    };
    f.pessoa(QStringLiteral("Ana"), QDate(1990, 5, 1), endereco("Rua das Flores", "12", "casa 2", "Campinas", "Centro"));
    f.pessoa(QStringLiteral("Bia"), QDate(), endereco("Avenida Brasil", "", "", "Americana", "Jardim"));
    f.pessoa(QStringLiteral("Casa de Apoio"), QDate(), endereco("Rua Um", "5", "", "Campinas", "Bosque"),
             QStringLiteral("J"));

    ParametrosRelatPessoas p = todos();
    // The list takes the separator from the parameters, so the setting has to be copied before
    // Abre; it then shows between "12" and "casa 2".
    p.SepComp = f.settings.SepComp();
    TrelListagemEnderecos enderecos(f.db(), false);
    p.Ordem = 0; // by the address: Americana before Campinas, Bosque before Centro
    enderecos.Abre(p);
    QCOMPARE(nomes(enderecos, "Nome"), QStringList({"Bia", "Casa de Apoio", "Ana"}));
    QCOMPARE(nomes(enderecos, "Endereco"), QStringList({"Avenida Brasil", "Rua Um 5", "Rua das Flores 12 - casa 2"}));
    const QString pagina = PaginasDoRelatorio(enderecos.Layout(f.settings)).value(0);
    QVERIFY(pagina.contains(QStringLiteral("Listagem de Endereços")));
    QCOMPARE(linhaCom(pagina, QStringLiteral("Rua das")), QStringLiteral("Ana Rua das Flores 12 - casa 2 Centro Campinas SP Brasil"));
    QVERIFY(pagina.contains(QRegularExpression(QStringLiteral("Total:\\s+3"))));

    // The age band leaves organisations in and people without a birth date out.
    p.Ordem = 1;
    p.Criterios.FiltraFaixa = true;
    p.Criterios.IdadeInicial = 0;
    p.Criterios.IdadeFinal = 120;
    enderecos.Abre(p);
    // Ana is 36 and passes. Bia is a person without a birth date and is dropped, while the
    // organisation, which has none either, stays.
    QCOMPARE(nomes(enderecos, "Nome"), QStringList({"Ana", "Casa de Apoio"}));
    // The period leaves out everybody without a birth date.
    p.Criterios.FiltraFaixa = false;
    p.FiltraPeriodo = true;
    p.DataInicial = StoredDate::wallClock(QDate(2026, 4, 1), QTime(0, 0));
    p.DataFinal = StoredDate::wallClock(QDate(2026, 5, 31), QTime(23, 59, 59));
    enderecos.Abre(p);
    // The birthday of Ana, 1 May, is inside April and May. The organisation has no birthday to
    // match, so here it is dropped.
    QCOMPARE(nomes(enderecos, "Nome"), QStringList({"Ana"}));

    TrelListagemEnderecos comTelefone(f.db(), true);
    p.FiltraPeriodo = false;
    comTelefone.Abre(p);
    const QString comTel = PaginasDoRelatorio(comTelefone.Layout(f.settings)).value(0);
    QVERIFY(comTel.contains(QStringLiteral("Listagem de Endereços e Telefones")));
    QVERIFY(comTel.contains(QStringLiteral("Telefone(s)")));
    // With telephones the complement follows a plain space, although p.SepComp is still " - ", and
    // the telephone is printed where the other list has the country.
    QCOMPARE(linhaCom(comTel, QStringLiteral("Rua das")), QStringLiteral("Ana Rua das Flores 12 casa 2 Centro Campinas SP 3333-4444"));
}

void tst_RelatoriosDePessoas::informacoesDeContato()
{
    IgrejaDeTeste f;
    f.pessoa(QStringLiteral("Carlos"), QDate(1980, 1, 1), {{"NumID", "003"}, {"CodContribuinte", "B1"}, {"EMail100", "c@x.org"}});
    f.pessoa(QStringLiteral("Alice"), QDate(1985, 1, 1), {{"NumID", "002"}, {"CodContribuinte", "C1"}});
    f.pessoa(QStringLiteral("Bazar Solidário"), QDate(), {{"NumID", "001"}, {"CodContribuinte", "A1"}}, QStringLiteral("J"));

    ParametrosRelatPessoas p = todos();
    TrelInfoContato contato(f.db());
    // The codes are chosen so that the three orders differ: 0 sorts by name, 1 by NumID and 2 by
    // CodContribuinte, where A1, B1 and C1 give Bazar, Carlos and Alice.
    const QList<std::pair<int, QStringList>> ordens = {{0, {"Alice", "Bazar Solidário", "Carlos"}},
                                                       {1, {"Bazar Solidário", "Alice", "Carlos"}},
                                                       {2, {"Bazar Solidário", "Carlos", "Alice"}}};
    for (const auto &[ordem, esperado] : ordens) {
        p.Ordem = ordem;
        contato.Abre(p);
        QCOMPARE(nomes(contato, "Nome"), esperado);
    }
    // Prints the rows of the last pass of the loop, the one with order 2.
    const QString pagina = PaginasDoRelatorio(contato.Layout(f.settings)).value(0);
    QCOMPARE(linhaCom(pagina, QStringLiteral("Carlos")), QStringLiteral("003 B1 Carlos c@x.org"));
    QVERIFY(pagina.contains(QStringLiteral("Cód. Contrib.")));
    // Unlike the address lists, the age band leaves the organisation out.
    p.Criterios.FiltraFaixa = true;
    p.Criterios.IdadeFinal = 120;
    contato.Abre(p);
    // Carlos is 46 and Alice 41, so both are within the limit of 120.
    QCOMPARE(contato.NumRegistros(), 2);
}

void tst_RelatoriosDePessoas::listaDeEmails_data()
{
    QTest::addColumn<QStringList>("enderecos");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<QStringList>("linhas");
    // Seven entries, five of them usable: the one without an at sign and the empty one are skipped
    // before the groups are counted, and blanks around an address are removed.
    const QStringList cinco = {"a@x", "b@x", " c@x ", "sem-arroba", "", "d@x", "e@x"};
    // The result is a list of lines with an empty one between groups, so five addresses in twos
    // give three groups and two empty lines.
    QTest::newRow("grupos de dois") << cinco << 2 << QStringList({"a@x; b@x", "", "c@x; d@x", "", "e@x"});
    QTest::newRow("um só grupo") << cinco << 20 << QStringList({"a@x; b@x; c@x; d@x; e@x"});
    QTest::newRow("negativo") << cinco << -1 << QStringList({"a@x; b@x; c@x; d@x; e@x"});
    // Zero also leaves the addresses in one group, but unlike a negative size it puts two empty
    // lines before them.
    QTest::newRow("zero") << cinco << 0 << QStringList({"", "", "a@x; b@x; c@x; d@x; e@x"});
    // With no usable address the result is one empty line, not an empty list.
    QTest::newRow("nenhum usável") << QStringList({"sem-arroba"}) << 5 << QStringList({""});
}

void tst_RelatoriosDePessoas::listaDeEmails()
{
    QFETCH(QStringList, enderecos);
    QFETCH(int, tamanho);
    QFETCH(QStringList, linhas);
    QCOMPARE(ListaDeEmails::Agrupa(enderecos, tamanho), linhas);
}

void tst_RelatoriosDePessoas::filtroDasCartas()
{
    ParametrosDosRelatorios p;
    const QDate hoje(2026, 6, 15);
    const QDate nascimento(2000, 2, 29);
    QCOMPARE(FiltroDeCartas::Idade(nascimento, hoje), 26);
    QCOMPARE(FiltroDeCartas::Idade(QDate(), hoje), FiltroDeCartas::kSemIdade);
    // With no filter turned on, even a person without a birth date is accepted.
    QVERIFY(FiltroDeCartas::Aceita(p, QDate(), FiltroDeCartas::kSemIdade));
    p.FiltraFaixaFiltro = true;
    p.IdadeInicialFiltro = 18;
    p.IdadeFinalFiltro = 30;
    QVERIFY(FiltroDeCartas::Aceita(p, nascimento, 26));
    // Once the age band is on, kSemIdade is refused: an unknown age does not count as being within
    // 18 to 30.
    QVERIFY(!FiltroDeCartas::Aceita(p, QDate(), FiltroDeCartas::kSemIdade));
    // Aceita judges the age it is handed and does not work it out from the birth date, so the
    // caller must pass the result of Idade for the right day.
    QVERIFY(!FiltroDeCartas::Aceita(p, nascimento, 31));
    p.FiltraPeriodoFiltro = true;
    p.DataInicial = StoredDate::wallClock(QDate(2027, 2, 28), QTime(0, 0));
    p.DataFinal = StoredDate::wallClock(QDate(2027, 2, 28), QTime(23, 59, 59, 99));
    // The age band is still on, so both filters have to agree. In 2027 the birthday of 29 February
    // is taken as 28 February, while 1 March stays outside the one-day period.
    QVERIFY(FiltroDeCartas::Aceita(p, nascimento, 26));
    QVERIFY(!FiltroDeCartas::Aceita(p, QDate(2000, 3, 1), 26));
}

namespace {

// Gives an address that can be printed as a label when cep and etiqueta are both filled. The
// report prints the ready text in Etiqueta; the separate fields serve for sorting and for the list
// of incomplete addresses.
QVariantMap enderecoCompleto(const QString &cep, const QString &cidade, const QString &etiqueta)
{
    return {{"EnderecoCompleto", "Rua A"}, {"CEP", cep}, {"Cidade", cidade}, {"UF", "SP"}, {"Bairro", "Centro"},
            {"Etiqueta", etiqueta}};
}

} // namespace

void tst_RelatoriosDePessoas::etiquetasTrintaPorPagina()
{
    IgrejaDeTeste f;
    for (int i = 1; i <= 31; ++i) {
        const QString nome = QStringLiteral("Pessoa %1").arg(i, 2, 10, QLatin1Char('0'));
        // The CEP grows with i, from 13001-000 to 13031-000, so sorting by CEP or by name gives
        // the same order and Pessoa 31 is last.
        f.pessoa(nome, QDate(1980, 1, 1),
                 enderecoCompleto(QStringLiteral("13%1-000").arg(i, 3, 10, QLatin1Char('0')), "Campinas",
                                  nome + "\nRua A, 10\nCentro\n13000-000 Campinas SP"));
    }
    TrelMalaDireta etiquetas(f.db());
    etiquetas.Abre(todos());
    QCOMPARE(etiquetas.NumRegistros(), 31);
    const Relatorio layout = etiquetas.Layout(f.settings);
    QCOMPARE(layout.Pagina().pageSize().id(), QPageSize::Letter);
    // The sheet has no header or footer: the first row starts at 0, and ten rows of 25.654 mm take
    // 256.54 mm of its height.
    QVERIFY(!layout.cabecalhoDePagina.Existe());
    QVERIFY(!layout.rodapeDePagina.Existe());

    // Ten rows of three on the first page, the 31st label alone on the second.
    const auto modelo = PaginadorDeRelatorio::Paginas(layout);
    QCOMPARE(modelo.size(), 2);
    QCOMPARE(modelo.at(0).bandas.size(), 10);
    QCOMPARE(modelo.at(1).bandas.size(), 1);
    for (int i = 0; i < 10; ++i)
        QVERIFY(qAbs(modelo.at(0).bandas.at(i).topoMm - i * 25.654) < 0.01);
    // The first line of each label: 2.646 mm into its column and 3.44 mm below its top.
    QList<qreal> esquerdas;
    // Positions are relative to the left margin, so the margin is added to get the distance from
    // the edge of the paper. The elements at 3.44 mm are the first lines of the three columns,
    // expected at 8.996, 78.846 and 148.696 mm.
    for (const ElementoDeRelatorio &e : layout.detalhe.elementos) {
        if (qAbs(e.Posicao().y() - 3.44) < 0.01)
            esquerdas << layout.margensMm.left() + e.Posicao().x();
    }
    QCOMPARE(esquerdas.size(), 3);
    for (int c = 0; c < 3; ++c)
        QVERIFY(qAbs(esquerdas.at(c) - (QList<qreal>{6.35, 76.2, 146.05}.at(c) + 2.646)) < 0.01);

    const QStringList texto = PaginasDoRelatorio(layout);
    QCOMPARE(texto.size(), 2);
    QVERIFY(texto.at(0).contains(QStringLiteral("Pessoa 30")));
    QVERIFY(!texto.at(0).contains(QStringLiteral("Pessoa 31")));
    QVERIFY(texto.at(1).contains(QStringLiteral("Pessoa 31")));
    // Left to right: the first row holds the first three, each with its lines.
    QVERIFY(linhaCom(texto.at(0), QStringLiteral("Pessoa 01")).contains(QStringLiteral("Pessoa 02 Pessoa 03")));
    // Page two has a single label, so its last line stands alone; on page one the same search
    // would return the lines of three labels side by side.
    QCOMPARE(linhaCom(texto.at(1), QStringLiteral("13000-000")), QStringLiteral("13000-000 Campinas SP"));
}

void tst_RelatoriosDePessoas::etiquetasOrdemEIncompletos()
{
    IgrejaDeTeste f;
    f.pessoa("Ana", QDate(1980, 1, 1), enderecoCompleto("13200-000", "Jundiaí", "Ana"));
    f.pessoa("Bia", QDate(1980, 1, 1), enderecoCompleto("13100-000", "Campinas", "Bia"));
    f.pessoa("Caio", QDate(1980, 1, 1), enderecoCompleto("13050-000", "Jundiaí", "Caio"));
    f.pessoa("Davi", QDate(1980, 1, 1), enderecoCompleto("13000-000", "Campinas", "Davi"));
    // An address without its label text, and a label without a CEP.
    f.pessoa("Eva", QDate(1980, 1, 1), enderecoCompleto("13000-000", "Campinas", ""));
    QVariantMap semCep = enderecoCompleto("13000-000", "Campinas", "Fábio");
    // A null here overwrites the CEP of the map, and pessoa then stores null in the column.
    semCep.insert("CEP", QVariant());
    f.pessoa("Fábio", QDate(1980, 1, 1), semCep);

    ParametrosRelatPessoas p = todos();
    TrelMalaDireta etiquetas(f.db());
    // Order 0 sorts by CEP. Order 1 sorts by city and then CEP, which puts Davi (13000-000) before
    // Bia (13100-000) in Campinas. Order 2 sorts by name. Eva and Fábio appear in none of them, as
    // each lacks one of the two required fields.
    const QList<std::pair<int, QStringList>> ordens = {{0, {"Davi", "Caio", "Bia", "Ana"}},
                                                       {1, {"Davi", "Bia", "Caio", "Ana"}},
                                                       {2, {"Ana", "Bia", "Caio", "Davi"}}};
    for (const auto &[ordem, esperado] : ordens) {
        p.Ordem = ordem;
        etiquetas.Abre(p);
        QCOMPARE(nomes(etiquetas, "Etiqueta"), esperado);
    }
    const QVector<QVariantMap> incompletos = etiquetas.Incompletos(p);
    QCOMPARE(incompletos.size(), 2);
    // Two spaces separate the fields and a line break separates the people, with none at the end.
    // The CEP is not part of the text, even for Eva, who has one.
    QCOMPARE(TrelMalaDireta::TextoParaCopiar(incompletos),
             QStringLiteral("Eva  Rua A  Centro  Campinas  SP\nFábio  Rua A  Centro  Campinas  SP"));
}

void tst_RelatoriosDePessoas::carteirinhas()
{
    IgrejaDeTeste f;
    const int ana = f.pessoa("Ana Prado", QDate(1980, 1, 1), {{"NumID", "0042"}, {"CodContribuinte", "C-7"}});
    f.pessoa("Bruno Reis", QDate(1975, 1, 1));
    // Five more members make seven in all, enough to fill one page of five and start a second.
    for (int i = 0; i < 5; ++i)
        f.pessoa(QStringLiteral("Membro %1").arg(i), QDate(1990, 1, 1));
    // The earliest admission counts; a leaving does not.
    const auto movimento = [&f](int pessoa, const QDate &dia, const char *sentido) {
        f.exec("INSERT INTO Movimentacoes (CodParticipante, Data, Sentido) VALUES (:p, :d, :s)",
               {{"p", pessoa}, {"d", StoredDate::wallClock(dia, QTime(0, 0))}, {"s", sentido}});
    };
    movimento(ana, QDate(2010, 5, 2), "A");
    movimento(ana, QDate(2005, 3, 10), "A");
    // This is the earliest date of the three, so a search that ignored Sentido would print 2001
    // instead of 10/03/2005.
    movimento(ana, QDate(2001, 1, 1), "D");

    TrelCarteiraDeMembro carteiras(f.db());
    carteiras.SetTituloDaCarteira(QStringLiteral("Carteira de Congregado"));
    carteiras.SetTexto(QStringLiteral("Esta carteira é pessoal e intransferível."));
    carteiras.Abre(todos());
    QCOMPARE(carteiras.NumRegistros(), 7);
    const Relatorio layout = carteiras.Layout(f.settings);
    // Five cards a page, each whole; seven people take two pages.
    const auto modelo = PaginadorDeRelatorio::Paginas(layout);
    QCOMPARE(modelo.size(), 2);
    // The second page holds two cards and the first five, so the difference is -3. Comparing the
    // pages cancels out bands that both of them carry.
    QCOMPARE(modelo.at(1).bandas.size() - modelo.at(0).bandas.size(), -3);

    const QStringList texto = PaginasDoRelatorio(layout);
    QCOMPARE(texto.size(), 2);
    const QString primeira = texto.first();
    // "Nome: Ana Prado" is 15 characters long; the cut drops whatever else is printed on the same
    // line of the card.
    QCOMPARE(linhaCom(primeira, QStringLiteral("Nome: Ana")).left(15), QStringLiteral("Nome: Ana Prado"));
    QVERIFY(primeira.contains(QStringLiteral("Igreja da Colina")));
    QVERIFY(primeira.contains(QStringLiteral("Carteira de Congregado")));
    QVERIFY(primeira.contains(QRegularExpression(QStringLiteral("Nº Identificador:\\s+0042"))));
    QVERIFY(primeira.contains(QRegularExpression(QStringLiteral("Código de Contribuinte:\\s+C-7"))));
    QVERIFY(primeira.contains(QRegularExpression(QStringLiteral("Membro desde:\\s+10/03/2005"))));
    QVERIFY(primeira.contains(QStringLiteral("pessoal e intransferível")));
    QVERIFY(primeira.contains(QStringLiteral("Assinatura")));
    // Bruno has no admission nor numbers: their captions are left out.
    QCOMPARE(primeira.count(QStringLiteral("Membro desde:")), 1);
    QCOMPARE(primeira.count(QStringLiteral("Nº Identificador:")), 1);
    // The issue date is on each of the five cards, which also confirms how many cards the first
    // page holds.
    QCOMPARE(primeira.count(QStringLiteral("Data de Emissão:")), 5);
    QVERIFY(texto.last().contains(QStringLiteral("Página 2")));
}

// Supplies main. The moc output is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(tst_RelatoriosDePessoas)
#include "tst_RelatoriosDePessoas.moc"
