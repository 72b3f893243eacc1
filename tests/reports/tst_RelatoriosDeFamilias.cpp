/*
 * Runs the reports on families and couples over small churches of people and relationships, and
 * compares rows, printed text and totals with known values. A fixture fills the database in its
 * constructor, a test passes a set of choices to Abre, and then reads the rows, the counts or the
 * Layout of the same report object. The text for an age is also checked alone, from a table of
 * dates. Ages and spans are measured from the fixed day of IgrejaDePessoas::hoje(), which the
 * expected texts need to be 15 June 2026.
 */
#include "support/Coluna.h"
#include "support/IgrejaDePessoas.h"

#include "reports/pessoas/TextoDeIdade.h"
#include "reports/pessoas/TrelCasais.h"
#include "reports/pessoas/TrelFamiliares.h"

#include <QTest>

namespace {

// Two families and what must stay out of them: a deceased relative, a
// deceased leader, a brother (outside "Esposa e filhos"), a leader who is
// the child of his relationship with his mother.
class Familias : public IgrejaDePessoas
{
public:
    Familias() : IgrejaDePessoas({"Relacionamentos", "TiposRelacionamento"})
    {
        // The last argument orders the relatives under a leader: the wife's type has 1 and the
        // children's 2, so Maria comes before Lia and Pedro although her type has the higher code,
        // 8.
        tipo(1, "Pai", "Mãe", "Filho", "Filha", 2);
        tipo(8, "Esposo", "Esposa", "Esposo", "Esposa", 1);
        tipo(3, "Irmão", "Irmã", "Irmão", "Irmã", 3);
        joao = pessoa("João Lider", "M", QDate(1970, 1, 1), {{"LiderFamiliar", "S"}});
        maria = pessoa("Maria", "F", QDate(1972, 5, 5), {{"CodVinculo", "C"}});
        pedro = pessoa("Pedro", "M", hoje().addDays(-40));
        lia = pessoa("Lia", "F", hoje().addDays(-1));
        const int tio = pessoa("Tio Rui", "M", QDate(1968, 2, 2));
        const int avo = pessoa("Avô Falecido", "M", QDate(1940, 2, 2), {{"DataFalec", data(QDate(2020, 1, 1))}});
        // Carlos turns 36 on the day after hoje(), so he counts as 35 and falls outside the band
        // of 40 to 60 used for leaders.
        carlos = pessoa("Carlos Filho", "M", QDate(1990, 6, 16), {{"LiderFamiliar", "S"}});
        const int ana = pessoa("Ana Mãe", "F", QDate(1960, 3, 3));
        const int ze = pessoa("Zé Falecido", "M", QDate(1950, 1, 1), {{"LiderFamiliar", "S"}, {"DataFalec", data(QDate(2021, 1, 1))}});
        relacao(joao, maria, 8);
        relacao(joao, pedro, 1);
        relacao(joao, lia, 1);
        relacao(joao, tio, 3);
        relacao(avo, joao, 1);
        relacao(ana, carlos, 1);
        relacao(ze, ana, 8);
    }

    // The words name the origin as man and woman, then the destination as man and woman. The
    // report takes the one for the leader's own side and sex: with type 1, João as origin gives
    // "Pai" and Carlos as destination gives "Filho".
    void tipo(int codigo, const char *om, const char *of, const char *dm, const char *df, int seq)
    {
        linha("TiposRelacionamento", {{"Codigo", codigo}, {"OrigemM", om}, {"OrigemF", of}, {"DestinoM", dm},
                                      {"DestinoF", df}, {"NumSeq", seq}});
    }
    // Stores one row for a pair, with no mirrored row, so the report has to look for a leader in
    // both the origin and the destination column.
    void relacao(int origem, int destino, int tipo)
    {
        linha("Relacionamentos", {{"CodOrigem", origem}, {"CodDestino", destino}, {"CodTipoRelacionamento", tipo}});
    }

    // Codes returned by pessoa, kept so that a test can choose a leader by code. The zeros are set
    // before the constructor body runs and do not overwrite its values.
    int joao = 0, maria = 0, pedro = 0, lia = 0, carlos = 0;
};

TrelFamiliares::Escolhas escolhas(bool esposaEFilhos)
{
    TrelFamiliares::Escolhas e;
    e.esposaEFilhos = esposaEFilhos;
    e.hoje = IgrejaDePessoas::hoje();
    return e;
}

} // namespace

class tst_RelatoriosDeFamilias : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs this slot with textoDaIdade by the _data suffix and runs the test once for each
    // row. The column names must match its QFETCH calls.
    void textoDaIdade_data();
    void textoDaIdade();
    void familiasPeloLadoDoLider();
    void idadeDoLiderEContagem();
    void semRelacionamentos();
    void casaisCasadosEVivos();
    void filtrosDosCasais();
};

void tst_RelatoriosDeFamilias::textoDaIdade_data()
{
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QString>("texto");
    const QDate hoje = IgrejaDePessoas::hoje();
    QTest::newRow("sem data") << QDate() << "";
    // This is a valid QDate, so a check for validity alone would not give the empty text.
    QTest::newRow("data zero de bancos antigos") << QDate(1899, 12, 30) << "";
    QTest::newRow("hoje") << hoje << "";
    QTest::newRow("ontem") << hoje.addDays(-1) << "1 dia";
    QTest::newRow("29 dias") << hoje.addDays(-29) << "29 dias";
    QTest::newRow("40 dias") << hoje.addDays(-40) << "1 mês";
    QTest::newRow("um mês exato") << QDate(2026, 5, 15) << "1 mês";
    // Months follow the calendar, not a count of 30 days: from 16 May to 15 June there are 30
    // days, but the month is complete only on 16 June.
    QTest::newRow("um dia antes do mês") << QDate(2026, 5, 16) << "30 dias";
    QTest::newRow("11 meses") << QDate(2025, 6, 20) << "11 meses";
    QTest::newRow("um ano") << QDate(2025, 6, 15) << "1 ano";
    QTest::newRow("dois anos") << QDate(2024, 6, 15) << "2 anos";
    QTest::newRow("véspera de dois anos") << QDate(2024, 6, 16) << "1 ano";
}

void tst_RelatoriosDeFamilias::textoDaIdade()
{
    QFETCH(QDate, desde);
    QFETCH(QString, texto);
    QCOMPARE(TextoDeIdade::Idade(desde, IgrejaDePessoas::hoje()), texto);
}

void tst_RelatoriosDeFamilias::familiasPeloLadoDoLider()
{
    Familias f;
    TrelFamiliares familias(f.db(), f.settings);
    QVERIFY(familias.Abre(escolhas(true)));
    // Carlos is the destination of his relationship: his mother is seen from his side.
    QCOMPARE(Coluna(familias.Linhas(), "Nome"),
             QStringList({"Carlos Filho", "João Lider", "João Lider", "João Lider"}));
    QCOMPARE(Coluna(familias.Linhas(), "Parentesco"), QStringList({"Filho de: ", "Esposo de: ", "Pai de: ", "Pai de: "}));
    QCOMPARE(Coluna(familias.Linhas(), "Parente"),
             QStringList({"Ana Mãe (Membro)", "Maria (Congregado)", "Lia (Membro)", "Pedro (Membro)"}));
    QCOMPARE(Coluna(familias.Linhas(), "IdadeParente"), QStringList({"66 anos", "54 anos", "1 dia", "1 mês"}));
    // Row 1 is João's first row. IdadePai holds the leader's age, 56, and not the 54 of Maria in
    // the same row.
    QCOMPARE(familias.Linhas().at(1).value("IdadePai").toString(), QStringLiteral("56 anos"));
    QCOMPARE(familias.NumFamilias(), 2);

    // "Família completa" adds the brother; the deceased grandfather and leader never show.
    QVERIFY(familias.Abre(escolhas(false)));
    QVERIFY(Coluna(familias.Linhas(), "Parente").contains(QStringLiteral("Tio Rui (Membro)")));
    // The line break between pages keeps the ends of lines, which the searches by line and the $
    // in the page number pattern below rely on.
    const QString texto = PaginasDoRelatorio(familias.Layout(f.settings)).join(QLatin1Char('\n'));
    QVERIFY(texto.contains(QStringLiteral("Relatório de Familiares de Membros")));
    for (const char *titulo : {"Líder Familiar", "Idade", "Data Nasc."})
        QVERIFY2(texto.contains(QString::fromUtf8(titulo)), titulo);
    QCOMPARE(LinhaCom(texto, QStringLiteral("João Lider")), QStringLiteral("João Lider 56 anos 01/01/1970"));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Irmão de:")), QStringLiteral("Irmão de: Tio Rui (Membro) 58 anos 02/02/1968"));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Pedro")), QStringLiteral("Pai de: Pedro (Membro) 1 mês 06/05/2026"));
    QVERIFY(!texto.contains(QStringLiteral("Falecido")));
    QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Total de Famílias:\\s+2"))));
    // The footer counts the pages.
    QVERIFY(texto.contains(QRegularExpression(QStringLiteral("(^| )1/1$"), QRegularExpression::MultilineOption)));
    QVERIFY(!texto.contains(QStringLiteral("Página")));
}

void tst_RelatoriosDeFamilias::idadeDoLiderEContagem()
{
    Familias f;
    TrelFamiliares familias(f.db(), f.settings);
    TrelFamiliares::Escolhas e = escolhas(true);
    e.filtraIdadeDoLider = true;
    e.idadeMinima = 40;
    e.idadeMaxima = 60;
    QVERIFY(familias.Abre(e));
    QCOMPARE(familias.NumFamilias(), 1);
    // João, 56, is within the band and keeps his three rows. Carlos is out, and his family leaves
    // the total as well.
    QCOMPARE(Coluna(familias.Linhas(), "Nome"), QStringList(3, QStringLiteral("João Lider")));
    QVERIFY(PaginasDoRelatorio(familias.Layout(f.settings)).join(QString()).contains(
        QRegularExpression(QStringLiteral("Total de Famílias:\\s+1"))));

    // One person chosen: that leader alone, whatever the age band says.
    e.lider = f.carlos;
    QVERIFY(familias.Abre(e));
    QCOMPARE(Coluna(familias.Linhas(), "Parente"), QStringList{"Ana Mãe (Membro)"});

    // A chosen leader without relatives: rows exist elsewhere, none here.
    e.lider = f.maria;
    e.esposaEFilhos = true;
    // Maria is only the destination of her marriage to João, so this removes her one relationship.
    // João still has his children, yet Abre must return false for her.
    f.exec(QStringLiteral("DELETE FROM Relacionamentos WHERE CodDestino = :m"), {{"m", f.maria}});
    QVERIFY(!familias.Abre(e));
}

void tst_RelatoriosDeFamilias::semRelacionamentos()
{
    IgrejaDePessoas f({"Relacionamentos", "TiposRelacionamento"});
    f.pessoa("Só", "M", QDate(1980, 1, 1), {{"LiderFamiliar", "S"}});
    TrelFamiliares familias(f.db(), f.settings);
    QVERIFY(!familias.Abre(escolhas(false)));
    QCOMPARE(familias.NumRegistros(), 0);
}

namespace {

class Casais : public IgrejaDePessoas
{
public:
    Casais() : IgrejaDePessoas({"Relacionamentos", "TiposRelacionamento"})
    {
        const QVariantMap casado{{"EstadoCivil", 1}};
        // Married a year ago; he is the origin.
        casal(pessoa("Abel", "M", QDate(1990, 1, 10), {{"EstadoCivil", 1}, {"DataCasam", data(QDate(2025, 6, 15))}}),
              pessoa("Bela", "F", QDate(), {{"EstadoCivil", 1}, {"CodVinculo", "C"}}), true);
        // She is the origin; the husband is found as the destination.
        casal(pessoa("Caio", "M", QDate(1960, 8, 1), {{"EstadoCivil", 1}, {"DataCasam", data(QDate(1985, 8, 20))}}),
              pessoa("Dora", "F", QDate(1962, 9, 9), casado), false);
        // She is widowed (civil state 4): never a couple.
        casal(pessoa("Edu", "M", QDate(1970, 1, 1), casado), pessoa("Fia", "F", QDate(1971, 1, 1), {{"EstadoCivil", 4}}), true);
        // A deceased wife: never a couple.
        casal(pessoa("Gil", "M", QDate(1950, 1, 1), casado),
              pessoa("Hebe", "F", QDate(1951, 1, 1), {{"EstadoCivil", 1}, {"DataFalec", data(QDate(2019, 1, 1))}}), true);
    }

    // The husband is the first argument in every call; maridoNaOrigem only decides which column he
    // goes to. The report must print him first in both cases, as Caio shows, who is stored as the
    // destination.
    void casal(int marido, int esposa, bool maridoNaOrigem)
    {
        linha("Relacionamentos", {{"CodOrigem", maridoNaOrigem ? marido : esposa},
                                  {"CodDestino", maridoNaOrigem ? esposa : marido},
                                  {"CodTipoRelacionamento", 8}});
    }
};

// Sets the day and turns no filter on. filtrosDosCasais starts each case from a new copy, so a
// filter of the case before does not carry over.
TrelCasais::Escolhas deHoje()
{
    TrelCasais::Escolhas e;
    e.hoje = IgrejaDePessoas::hoje();
    return e;
}

} // namespace

void tst_RelatoriosDeFamilias::casaisCasadosEVivos()
{
    Casais f;
    TrelCasais casais(f.db(), f.settings);
    casais.Abre(deHoje());
    // Bela has no birth date, so her brackets hold the bond alone, without slash or age. Caio
    // turns 66 on 1 August and completes 41 years of marriage on 20 August, so on 15 June the
    // texts still say 65 and 40.
    QCOMPARE(Coluna(casais.Linhas(), "Casal"),
             QStringList({"Abel (Membro/36 anos) / Bela (Congregado)", "Caio (Membro/65 anos) / Dora (Membro/63 anos)"}));
    QCOMPARE(Coluna(casais.Linhas(), "DataCasam"), QStringList({"15/06/2025 (1 ano)", "20/08/1985 (40 anos)"}));

    const QStringList paginas = PaginasDoRelatorio(casais.Layout(f.settings));
    QCOMPARE(paginas.size(), 1);
    const QString &texto = paginas.first();
    QVERIFY(texto.contains(QStringLiteral("Relatório de Casais")));
    QVERIFY(texto.contains(QStringLiteral("Data de Casamento/Nº de Anos")));
    QVERIFY(texto.contains(QStringLiteral("Nomes, Vínculos e Idades dos Cônjuges")));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Abel")), QStringLiteral("15/06/2025 (1 ano) Abel (Membro/36 anos) / Bela (Congregado)"));
    QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Total:\\s+2"))));
    QVERIFY(!texto.contains(QStringLiteral("Fia")) && !texto.contains(QStringLiteral("Hebe")));
}

void tst_RelatoriosDeFamilias::filtrosDosCasais()
{
    Casais f;
    TrelCasais casais(f.db(), f.settings);
    TrelCasais::Escolhas e = deHoje();
    e.filtraIdadeDoMarido = true;
    // Abel is 36 and Caio 65, so a minimum of 60 leaves one couple.
    e.idadeMinima = 60;
    casais.Abre(e);
    QCOMPARE(casais.NumRegistros(), 1);
    e = deHoje();
    e.filtraAnosDeCasados = true;
    e.anosMaximo = 5;
    casais.Abre(e);
    QCOMPARE(Coluna(casais.Linhas(), "DataCasam"), QStringList{"15/06/2025 (1 ano)"});
    // The anniversary of 20 August falls in August of any year.
    e = deHoje();
    e.filtraPeriodo = true;
    e.inicio = StoredDate::wallClock(QDate(2026, 8, 1));
    // The end is set late in the day so that 31 August itself belongs to the period.
    e.fim = StoredDate::wallClock(QDate(2026, 8, 31), QTime(23, 59, 59, 99));
    casais.Abre(e);
    QCOMPARE(Coluna(casais.Linhas(), "DataCasam"), QStringList{"20/08/1985 (40 anos)"});
}

// Supplies main. The test class is declared in this source file, so the moc output has to be
// included after it, or its meta-object would be left undefined.
QTEST_MAIN(tst_RelatoriosDeFamilias)
#include "tst_RelatoriosDeFamilias.moc"
