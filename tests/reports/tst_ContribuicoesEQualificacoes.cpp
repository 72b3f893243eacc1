/*
 * Checks three reports (the contribution statement, the family contributions and the
 * qualifications) against a few people whose every row is known. Each test that needs rows builds
 * its own Contribuicoes, so the expected lists follow from that constructor plus what the test
 * adds. A test sets its filters, calls Abre() to load the rows and compares columns of Linhas();
 * several then turn Layout() into page texts to check headings and totals. Some tests call Abre()
 * again on the same report with other filters and expect the new rows to replace the old ones.
 */
#include "support/Coluna.h"
#include "support/IgrejaDePessoas.h"

#include "reports/ParametrosDosRelatorios.h"
#include "reports/pessoas/TrelContribuicoes.h"
#include "reports/pessoas/TrelContribuicoesFamiliares.h"
#include "reports/pessoas/TrelFuncoesXParticipantes.h"

#include <QTest>

namespace {

// Contributions of two families as the finance program books them: an
// account shown in contribution reports and one that is not, entries and a
// refund, a deceased leader, a child whom two leaders point to.
class Contribuicoes : public IgrejaDePessoas
{
public:
    Contribuicoes()
        : IgrejaDePessoas({"Movimento", "PlanoDeContas", "Relacionamentos", "EquipesXParticipantes", "ParticipanteXFuncoes",
                           "Funcoes", "TiposFuncao"})
    {
        linha("PlanoDeContas", {{"Codigo", 1}, {"Nome", "Dízimo"}, {"MostrarEmPlanContrib", "S"}});
        linha("PlanoDeContas", {{"Codigo", 2}, {"Nome", "Oferta"}, {"MostrarEmPlanContrib", "S"}});
        // The one account marked "N": Ana's 999 booked on it must stay out of every list and total
        // below.
        linha("PlanoDeContas", {{"Codigo", 3}, {"Nome", "Aluguel"}, {"MostrarEmPlanContrib", "N"}});
        // The four people differ in just what the filters look at: Ana is an active leader, Beto a
        // child and no leader, Carlos a leader who is not active, Zé a leader with a date of
        // death. Changing one of these marks changes the expected lists of several tests.
        ana = pessoa("Ana Lider", "F", QDate(1970, 2, 2), {{"LiderFamiliar", "S"}});
        beto = pessoa("Beto", "M", QDate(2020, 1, 1));
        carlos = pessoa("Carlos Lider", "M", QDate(1960, 1, 1), {{"LiderFamiliar", "S"}, {"Ativo", "N"}});
        ze = pessoa("Zé Falecido", "M", QDate(1940, 1, 1), {{"LiderFamiliar", "S"}, {"DataFalec", data(QDate(2020, 1, 1))}});
        // At 23:00 on the last day of March, this entry drops out of any period whose end is taken
        // as the midnight that begins the 31st.
        movimento(ana, 1, "E", 1234.56, QDateTime(QDate(2026, 3, 31), QTime(23, 0)), "03/2026");
        movimento(ana, 1, "S", 100, QDateTime(QDate(2026, 3, 15), QTime(10, 0)), "03/2026"); // a refund
        movimento(ana, 2, "E", 20, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), "03/2026");
        movimento(ana, 3, "E", 999, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), "03/2026");
        // Midnight of 1 April is the first moment after the March period, so this row shows an end
        // bound that reaches too far.
        movimento(beto, 2, "E", 10, QDateTime(QDate(2026, 4, 1), QTime(0, 0)), "04/2026");
        movimento(carlos, 1, "E", 300, QDateTime(QDate(2026, 3, 3), QTime(0, 0)), "03/2026");
        movimento(ze, 1, "E", 77, QDateTime(QDate(2026, 3, 3), QTime(0, 0)), "03/2026");
        relacao(ana, beto);
        relacao(carlos, beto);
        relacao(ze, beto);
    }

    // The value is passed positive even for a refund: tipo "S" carries the direction, and the
    // statement is expected to print 100 as -100,00. Both date columns get the same moment, while
    // the month of reference is given apart as text. The counter is raised before use, so codes
    // start at 1 and stay unique within one fixture.
    void movimento(int pessoa, int conta, const char *tipo, double valor, const QDateTime &entrada, const char *competencia)
    {
        linha("Movimento", {{"Codigo", ++m_movimentos}, {"CodOrigem", pessoa}, {"TipoOrigem", "P"}, {"CodPlanoDeConta", conta},
                            {"TipoMovimento", tipo}, {"Valor", valor}, {"DataEntrada", StoredDate::wallClock(entrada)},
                            {"DataMovimento", StoredDate::wallClock(entrada)}, {"Competencia", competencia},
                            {"Designacao", "Culto"}});
    }
    // The link runs one way, from the leader as origin to the relative as destination. Beto is the
    // destination of three such rows, which is why his single contribution is expected once under
    // each leader listed.
    void relacao(int origem, int destino)
    {
        linha("Relacionamentos", {{"CodOrigem", origem}, {"CodDestino", destino}, {"CodTipoRelacionamento", 1}});
    }

    int ana = 0, beto = 0, carlos = 0, ze = 0;

private:
    int m_movimentos = 0;
};

// Covers March 2026 from 1 March to 23:59:59 on the 31st, so that Ana's 23:00 entry is inside and
// Beto's midnight entry of 1 April outside. The person criteria keep their defaults; a test that
// wants others sets them on the copy it gets.
ParametrosRelatPessoas deMarco()
{
    ParametrosRelatPessoas p;
    p.Hoje = IgrejaDePessoas::hoje();
    p.FiltraPeriodo = true;
    p.DataInicial = StoredDate::wallClock(QDate(2026, 3, 1));
    p.DataFinal = StoredDate::wallClock(QDate(2026, 3, 31), QTime(23, 59, 59));
    return p;
}

} // namespace

// Qt Test runs the private slots in the order declared here. The slot ending in _data is not a
// test of its own: it supplies the rows for which valoresEmReais() is run, once for each.
class tst_ContribuicoesEQualificacoes : public QObject
{
    Q_OBJECT

private slots:
    void valoresEmReais_data();
    void valoresEmReais();
    void extratoPorData();
    void extratoPorTipo();
    void contribuinteEscolhidoForaDaFaixa();
    void contribuicoesDasFamilias();
    void lideresDasFamilias();
    void qualificacoes();
};

void tst_ContribuicoesEQualificacoes::valoresEmReais_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("prefixo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("milhar") << 1234.56 << "" << "1.234,56";
    QTest::newRow("com cifrão") << 1234.56 << "R$" << "R$1.234,56";
    // Covers two thousands separators and the padding of a single decimal: 1234567.8 must end in
    // ,80.
    QTest::newRow("milhão") << 1234567.8 << "R$" << "R$1.234.567,80";
    QTest::newRow("negativo") << -100.0 << "" << "-100,00";
    QTest::newRow("centavos") << 0.05 << "" << "0,05";
}

void tst_ContribuicoesEQualificacoes::valoresEmReais()
{
    QFETCH(double, valor);
    QFETCH(QString, prefixo);
    QFETCH(QString, texto);
    QCOMPARE(TrelContribuicoes::Valor(valor, prefixo), texto);
}

void tst_ContribuicoesEQualificacoes::extratoPorData()
{
    Contribuicoes f;
    TrelContribuicoes extrato(f.db(), false);
    ParametrosRelatPessoas p = deMarco();
    // "SN" admits both answers to each question. Zé needs it for the living and Carlos for the
    // active; with the defaults, extratoPorTipo() finds Ana alone.
    p.Criterios.OpcoesVivoOuNao = QStringLiteral("SN");
    p.Criterios.OpcoesAtividade = QStringLiteral("SN");
    extrato.Abre(p);
    // The last day at 23:00 is in; the account kept out of contribution reports never shows; April is out.
    QCOMPARE(Coluna(extrato.Linhas(), "NomeDoador"), QStringList({"Ana Lider", "Ana Lider", "Ana Lider", "Carlos Lider", "Zé Falecido"}));
    // Ana's rows run from the latest date to the earliest: 31, 15 and 1 March.
    QCOMPARE(Coluna(extrato.Linhas(), "ValorTexto"), QStringList({"1.234,56", "-100,00", "20,00", "300,00", "77,00"}));
    QCOMPARE(extrato.Titulo(), QStringLiteral("Extrato de Contribuições no Período de 01/03/2026 a 31/03/2026"));

    const QStringList paginas = PaginasDoRelatorio(extrato.Layout(f.settings));
    // A failed QCOMPARE leaves the test at once, so first() below is not reached with an empty
    // list.
    QCOMPARE(paginas.size(), 3); // one contributor a page
    const QString &ana = paginas.first();
    QCOMPARE(LinhaCom(ana, QStringLiteral("Contribuinte:")), QStringLiteral("Contribuinte: Ana Lider"));
    QCOMPARE(LinhaCom(ana, QStringLiteral("Valor (R$)")), QStringLiteral("Data Valor (R$) Tipo Designação Referente a"));
    QCOMPARE(LinhaCom(ana, QStringLiteral("-100,00")), QStringLiteral("15/03/2026 -100,00 Dízimo Culto 03/2026"));
    // 1234.56 - 100 + 20 = 1154.56: the refund is subtracted and the 999 of the unlisted account
    // is not added.
    QCOMPARE(LinhaCom(ana, QStringLiteral("Total (R$):")), QStringLiteral("Total (R$): 1.154,56"));
    QVERIFY(!ana.contains(QStringLiteral("Aluguel")) && !ana.contains(QStringLiteral("999")));
}

void tst_ContribuicoesEQualificacoes::extratoPorTipo()
{
    Contribuicoes f;
    TrelContribuicoes extrato(f.db(), true);
    extrato.Abre(deMarco());
    QCOMPARE(Coluna(extrato.Linhas(), "PlanoDeContas"), QStringList({"Dízimo", "Dízimo", "Oferta"}));
    const QString ana = PaginasDoRelatorio(extrato.Layout(f.settings)).value(0);
    // The subtotal is that of Dízimo, 1234.56 - 100 = 1134.56; the 20 of Oferta brings the total
    // to 1154.56.
    QCOMPARE(LinhaCom(ana, QStringLiteral("Subtotal:")), QStringLiteral("Subtotal: R$1.134,56"));
    QCOMPARE(LinhaCom(ana, QStringLiteral("Total:")), QStringLiteral("Total: R$1.154,56"));
    // The Dízimo subtotal must be printed before the Oferta group begins. indexOf() gives -1 for a
    // missing text, which would pass this test, but the subtotal's presence is already settled
    // above.
    QVERIFY(ana.indexOf(QStringLiteral("R$1.134,56")) < ana.indexOf(QStringLiteral("Oferta")));
    QCOMPARE(LinhaCom(ana, QStringLiteral("Valor (R$)")), QStringLiteral("Data Valor (R$) Designação Referente a"));
}

void tst_ContribuicoesEQualificacoes::contribuinteEscolhidoForaDaFaixa()
{
    Contribuicoes f;
    TrelContribuicoes extrato(f.db(), false);
    ParametrosRelatPessoas p;
    p.Hoje = IgrejaDePessoas::hoje();
    p.Criterios.FiltraFaixa = true;
    p.Criterios.IdadeInicial = 30;
    p.Criterios.IdadeFinal = 90;
    extrato.Abre(p);
    QVERIFY(!Coluna(extrato.Linhas(), "NomeDoador").contains(QStringLiteral("Beto")));
    // A person picked by hand overrides the age range, which stays set to 30 to 90. No period is
    // set either, so Beto's April entry counts.
    p.Criterios.PessoaMarcada = true;
    p.Criterios.Pessoa = f.beto;
    extrato.Abre(p);
    QCOMPARE(Coluna(extrato.Linhas(), "NomeDoador"), QStringList{"Beto"});
}

void tst_ContribuicoesEQualificacoes::contribuicoesDasFamilias()
{
    Contribuicoes f;
    TrelContribuicoesFamiliares familias(f.db());
    TrelContribuicoesFamiliares::Escolhas e;
    e.ativos = e.naoAtivos = false; // neither: whatever the activity
    familias.Abre(e);
    // Beto under both living leaders, each leader's own first; the deceased leader's family is not there.
    QCOMPARE(Coluna(familias.Linhas(), "Lider"), QStringList({"Ana Lider", "Ana Lider", "Ana Lider", "Ana Lider", "Carlos Lider",
                                                               "Carlos Lider"}));
    // No period is set, so Beto's April entry counts too: four rows under Ana and two under
    // Carlos.
    QCOMPARE(Coluna(familias.Linhas(), "Parente"), QStringList({"Ana Lider", "Ana Lider", "Ana Lider", "Beto", "Carlos Lider", "Beto"}));
    const QStringList paginas = PaginasDoRelatorio(familias.Layout(f.settings));
    QCOMPARE(paginas.size(), 2);
    const QString &ana = paginas.first();
    QVERIFY(ana.contains(QStringLiteral("Relatório de Contribuições da Família")));
    QCOMPARE(LinhaCom(ana, QStringLiteral("Líder Familiar:")), QStringLiteral("Líder Familiar: Ana Lider"));
    QCOMPARE(LinhaCom(ana, QStringLiteral("Familiar Referente")), QStringLiteral("Familiar Referente a Data Tipo de Contribuição Valor"));
    // The refund lowers the family's sum as it lowers the personal statement's.
    const QRegularExpression doFamiliar(QStringLiteral("Total do Familiar: (\\S+)"));
    // Collects each relative's total in page order: 1234.56 - 100 + 20 = 1154.56 for Ana and 10
    // for Beto, which add up to the family's 1164.56.
    QStringList totais;
    for (auto m = doFamiliar.globalMatch(ana); m.hasNext();)
        totais << m.next().captured(1);
    QCOMPARE(totais, QStringList({"R$1.154,56", "R$10,00"}));
    QCOMPARE(LinhaCom(ana, QStringLiteral("Total da Família:")), QStringLiteral("Total da Família: R$1.164,56"));

    // The period's last day counts whole.
    e.filtraPeriodo = true;
    // Start and end are the same plain date, without a time; the entry booked at 23:00 that day
    // must still be found.
    e.inicio = QDate(2026, 3, 31);
    e.fim = QDate(2026, 3, 31);
    familias.Abre(e);
    QCOMPARE(Coluna(familias.Linhas(), "ValorTexto"), QStringList{"1.234,56"});
}

void tst_ContribuicoesEQualificacoes::lideresDasFamilias()
{
    Contribuicoes f;
    TrelContribuicoesFamiliares familias(f.db());
    TrelContribuicoesFamiliares::Escolhas e; // members, active only
    familias.Abre(e);
    // removeDuplicates() returns how many entries it removed, not how many are left: Ana's four
    // rows lose three.
    QCOMPARE(Coluna(familias.Linhas(), "Lider").removeDuplicates(), 3);
    QCOMPARE(Coluna(familias.Linhas(), "Lider").value(0), QStringLiteral("Ana Lider"));
    QVERIFY(!Coluna(familias.Linhas(), "Lider").contains(QStringLiteral("Carlos Lider")));
    e.ativos = false;
    e.naoAtivos = true;
    familias.Abre(e);
    QCOMPARE(Coluna(familias.Linhas(), "Lider").value(0), QStringLiteral("Carlos Lider"));
    e = TrelContribuicoesFamiliares::Escolhas();
    // The fresh Escolhas asks for active leaders again, yet Carlos, who is not active, must appear
    // once he is chosen by code.
    e.lider = f.carlos; // one leader chosen: whatever the group says
    familias.Abre(e);
    QCOMPARE(Coluna(familias.Linhas(), "Parente"), QStringList({"Carlos Lider", "Beto"}));
}

void tst_ContribuicoesEQualificacoes::qualificacoes()
{
    Contribuicoes f;
    f.linha("TiposFuncao", {{"Codigo", 1}, {"Nome", "Ministérios"}});
    f.linha("TiposFuncao", {{"Codigo", 2}, {"Nome", "Profissões"}});
    f.linha("Funcoes", {{"Codigo", 1}, {"Nome", "Louvor"}, {"TipoFuncao", 1}});
    f.linha("Funcoes", {{"Codigo", 2}, {"Nome", "Ensino"}, {"TipoFuncao", 1}});
    f.linha("Funcoes", {{"Codigo", 3}, {"Nome", "Médico"}, {"TipoFuncao", 2}});
    // Only the first pair names its type; the other braces take theirs from it. Ana holds two
    // qualifications of the same kind, and Zé's must not show.
    for (const auto &[pessoa, funcao] : {std::pair{f.ana, 1}, {f.ana, 2}, {f.beto, 1}, {f.ze, 2}, {f.carlos, 3}})
        f.linha("ParticipanteXFuncoes", {{"CodParticipante", pessoa}, {"CodFuncao", funcao}});
    f.exec(QStringLiteral("UPDATE Participantes SET EMail100 = 'ana@colina.org', Tel = '1111-2222' WHERE Codigo = :c"), {{"c", f.ana}});

    TrelFuncoesXParticipantes qualificacoes(f.db());
    ParametrosDosRelatorios p;
    qualificacoes.Abre(p);
    // The deceased Zé never shows; Ana twice on the page of her kind.
    QCOMPARE(Coluna(qualificacoes.Linhas(), "NomeParticipante"), QStringList({"Ana Lider", "Ana Lider", "Beto", "Carlos Lider"}));
    const QStringList paginas = PaginasDoRelatorio(qualificacoes.Layout(f.settings));
    QCOMPARE(paginas.size(), 2);
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Tipo de Qualificação:")), QStringLiteral("Tipo de Qualificação: Ministérios"));
    // The "E" after the colon keeps the search off the heading "Tipo de Qualificação:
    // Ministérios", which also contains "Qualificação: ". Ensino is expected although Louvor has
    // the lower code.
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Qualificação: E")), QStringLiteral("Qualificação: Ensino"));
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Telefones")), QStringLiteral("Nome E-mail Telefones"));
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("ana@")), QStringLiteral("Ana Lider ana@colina.org 1111-2222"));
    QCOMPARE(LinhaCom(paginas.at(1), QStringLiteral("Tipo de Qualificação:")), QStringLiteral("Tipo de Qualificação: Profissões"));

    p.FiltraPorFuncao = true;
    p.ParamCodFuncao = 1;
    qualificacoes.Abre(p);
    QCOMPARE(Coluna(qualificacoes.Linhas(), "NomeParticipante"), QStringList({"Ana Lider", "Beto"}));
    // Ticked without a qualification chosen: nobody.
    p.ParamCodFuncao = CriteriosDePessoas::kNenhum;
    qualificacoes.Abre(p);
    QCOMPARE(qualificacoes.NumRegistros(), 0);
    // ParamCodFuncao still holds kNenhum here; with its filter off it must no longer empty the
    // list, and kind 2 alone decides.
    p.FiltraPorFuncao = false;
    p.FiltraPorTipoFuncao = true;
    p.ParamCodTipoFuncao = 2;
    qualificacoes.Abre(p);
    QCOMPARE(Coluna(qualificacoes.Linhas(), "NomeFuncao"), QStringList{"Médico"});
}

// The class with Q_OBJECT is declared in a .cpp, so its generated .moc has to be included here;
// without it the class has no meta-object and the program does not link.
QTEST_MAIN(tst_ContribuicoesEQualificacoes)
#include "tst_ContribuicoesEQualificacoes.moc"
