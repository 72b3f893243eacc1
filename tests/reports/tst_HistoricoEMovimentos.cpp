/*
 * Tests three reports, on history, movements and one person's history, against the same few
 * records. Each test builds its own Historicos, so a record added in one never reaches another,
 * then opens a report with Abre and compares columns of Linhas with expected lists. Several go on
 * to paginate the Layout and check the printed text or the band heights. The records sit at the
 * edges a report must decide, such as the last half hour of a month.
 */
#include "support/Coluna.h"
#include "support/IgrejaDePessoas.h"

#include "reports/engine/PaginadorDeRelatorio.h"
#include "reports/pessoas/TrelHistoricoMembro.h"
#include "reports/pessoas/TrelHistoricoPessoal.h"
#include "reports/pessoas/TrelMovimentos.h"

#include <QDialog>
#include <QTest>

namespace {

// Two people with history items of a type with two complements and of a
// type without any, and their admissions and dismissals, internal or
// recorded from another church.
class Historicos : public IgrejaDePessoas
{
public:
    Historicos() : IgrejaDePessoas({"Historico", "TiposHistorico", "Movimentacoes", "TiposMovimento"})
    {
        ana = pessoa("Ana", "F", QDate(1980, 1, 1));
        beto = pessoa("Beto", "M", QDate(2010, 1, 1));
        linha("TiposHistorico", {{"Codigo", 1}, {"Nome", "Batismo"}, {"NomeComp1", "Igreja"}, {"NomeComp2", "Pastor"}});
        linha("TiposHistorico", {{"Codigo", 2}, {"Nome", "Visita"}});
        // Rows go in out of date order, 31 March before 1 March, so a sorted result comes from the
        // report and not from the order of insertion.
        item(ana, 1, QDateTime(QDate(2026, 3, 31), QTime(23, 30)), "Central", "Rev. Paulo", "");
        item(beto, 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "Central", "", "Na represa");
        item(ana, 1, QDateTime(QDate(2026, 4, 1), QTime(0, 0)), "Sede", "", "");
        item(ana, 2, QDateTime(QDate(2026, 3, 10), QTime(10, 0)), "", "", "Visita da família");
        linha("TiposMovimento", {{"Codigo", 1}, {"Nome", "Batismo"}, {"Sentido", "A"}});
        linha("TiposMovimento", {{"Codigo", 2}, {"Nome", "Transferência"}, {"Sentido", "D"}});
        movimento(ana, 1, "A", QDate(2026, 3, 5), "N", 12, "Igreja Central", "Rev. Paulo");
        movimento(beto, 1, "A", QDate(2026, 3, 6), "N", 13, "", "");
        movimento(ana, 2, "D", QDate(2026, 5, 2), "N", 20, "Igreja Nova", "");
        // "X" is neither "A" nor the "D" of its own type; the tests expect it among the
        // dismissals.
        movimento(beto, 2, "X", QDate(2026, 5, 3), "N", 21, "", "");
        movimento(beto, 2, "D", QDate(2026, 5, 4), "S", 22, "", ""); // recorded from another church
    }

    // Keeps the time of day with the date, which lets 31 March 23:30 and 1 April 00:00 stand on
    // either side of a period's end.
    void item(int pessoa, int tipo, const QDateTime &data, const char *c1, const char *c2, const char *detalhe)
    {
        linha("Historico", {{"CodParticipante", pessoa}, {"CodTipoHistorico", tipo}, {"Data", StoredDate::wallClock(data)},
                            {"Complemento", c1}, {"Complemento2", c2}, {"Detalhamento", detalhe}});
    }
    // The direction is given apart from the type, so a row can disagree with its type's Sentido,
    // as ata 21 does. externo is "S" for a movement recorded from another church and "N" for an
    // internal one.
    void movimento(int pessoa, int tipo, const char *sentido, const QDate &dia, const char *externo, int ata,
                   const char *igreja, const char *pastor)
    {
        linha("Movimentacoes", {{"CodParticipante", pessoa}, {"CodTipoMov", tipo}, {"Sentido", sentido},
                                {"Data", data(dia)}, {"Externo", externo}, {"NumAta", ata}, {"Igreja", igreja},
                                {"Pastor", pastor}});
    }

    int ana = 0, beto = 0;
};

// Only Hoje is set and the filters keep their defaults, with which Abre lists the internal
// movements of both people. Tests that filter change their own copy.
ParametrosRelatPessoas todos()
{
    ParametrosRelatPessoas p;
    p.Hoje = IgrejaDePessoas::hoje();
    return p;
}

} // namespace

class tst_HistoricoEMovimentos : public QObject
{
    Q_OBJECT

private slots:
    void historicoNoPeriodo();
    void historicoPorComplementoEImpresso();
    void movimentosInternosPorSentido();
    void movimentosImpressos();
    void historicoPessoalMisturadoPorData();
    void historicoPessoalComAlturasVariaveis();
};

void tst_HistoricoEMovimentos::historicoNoPeriodo()
{
    Historicos f;
    TrelHistoricoMembro historico(f.db());
    TrelHistoricoMembro::Escolhas e;
    e.filtraPeriodo = true;
    e.inicio = QDate(2026, 3, 1);
    // A date without a time: the item of 31 March is at 23:30, so comparing it with 31 March 00:00
    // would lose it.
    e.fim = QDate(2026, 3, 31);
    historico.Abre(e);
    // 31 March at 23:30 is in; 1 April is out. By type name, then date.
    QCOMPARE(Coluna(historico.Linhas(), "DataTexto"), QStringList({"01/03/2026", "31/03/2026", "10/03/2026"}));
    QCOMPARE(Coluna(historico.Linhas(), "Nome"), QStringList({"Batismo", "Batismo", "Visita"}));
    QCOMPARE(historico.Titulo(), QStringLiteral("Histórico - Período de 01/03/2026 a 31/03/2026"));
    // The period's dates are values of the statement, never text inside it.
    const CriteriosDePessoas::Sql sql = TrelHistoricoMembro::Sql(e);
    QVERIFY(!sql.texto.contains(QLatin1Char('#')) && !sql.texto.contains(QStringLiteral("2026")));
    // One value for each end of the period; the type and complements, left at their defaults, add
    // none.
    QCOMPARE(sql.valores.size(), 2);

    // inicio and fim still hold the March dates, but with the flag off the title no longer names a
    // period.
    e.filtraPeriodo = false;
    e.tipo = 2;
    historico.Abre(e);
    QCOMPARE(Coluna(historico.Linhas(), "Participante"), QStringList{"Ana"});
    QCOMPARE(historico.Titulo(), QStringLiteral("Histórico"));
}

// Narrows the baptisms by one complement, then by both, and last prints the unfiltered report to
// check captions and totals.
void tst_HistoricoEMovimentos::historicoPorComplementoEImpresso()
{
    Historicos f;
    TrelHistoricoMembro historico(f.db());
    TrelHistoricoMembro::Escolhas e;
    e.tipo = 1;
    e.complemento1 = QStringLiteral("central"); // compared as the database compares text
    historico.Abre(e);
    // Beto's baptism of 1 March and Ana's of 31 March have "Central"; Ana's of 1 April has "Sede"
    // and drops out.
    QCOMPARE(Coluna(historico.Linhas(), "Participante"), QStringList({"Beto", "Ana"}));
    // Both complements must match: Beto's baptism has the church but an empty pastor.
    e.complemento2 = QStringLiteral("Rev. Paulo");
    historico.Abre(e);
    QCOMPARE(Coluna(historico.Linhas(), "Participante"), QStringList{"Ana"});
    // A quote in the typed text is only text.
    e.complemento2 = QStringLiteral("x' OR '1' = '1");
    historico.Abre(e);
    QCOMPARE(historico.NumRegistros(), 0);

    historico.Abre(TrelHistoricoMembro::Escolhas());
    const QStringList paginas = PaginasDoRelatorio(historico.Layout(f.settings));
    QCOMPARE(paginas.size(), 1);
    const QString &texto = paginas.first();
    QCOMPARE(LinhaCom(texto, QStringLiteral("Tipo de Evento:")), QStringLiteral("Tipo de Evento: Batismo"));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Nome Data")), QStringLiteral("Nome Data Igreja Pastor"));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Rev. Paulo")), QStringLiteral("Ana 31/03/2026 Central Rev. Paulo"));
    const QRegularExpression totais(QStringLiteral("Total:\\s+(\\d+)"));
    QStringList contagens;
    for (auto m = totais.globalMatch(texto); m.hasNext();)
        contagens << m.next().captured(1);
    // One total for each type, in print order: three baptisms and one visit.
    QCOMPARE(contagens, QStringList({"3", "1"}));
}

// Narrows the movements by direction, by type with age, and by period. The choices are not an
// argument of Abre, so each step calls SetEscolhas before it.
void tst_HistoricoEMovimentos::movimentosInternosPorSentido()
{
    Historicos f;
    TrelMovimentos movimentos(f.db(), QStringLiteral("Admissão"), QStringLiteral("Demissão"));
    movimentos.Abre(todos());
    // The movement recorded from another church never shows; "X" is a dismissal.
    QCOMPARE(Coluna(movimentos.Linhas(), "NumAta"), QStringList({"12", "13", "20", "21"}));
    QCOMPARE(Coluna(movimentos.Linhas(), "StrSentido"), QStringList({"Admissão", "Admissão", "Demissão", "Demissão"}));

    TrelMovimentos::Escolhas e;
    e.sentidos = QStringLiteral("D");
    movimentos.SetEscolhas(e);
    movimentos.Abre(todos());
    // Ata 21 is stored with "X", so choosing "D" has to mean more than an exact match.
    QCOMPARE(Coluna(movimentos.Linhas(), "NumAta"), QStringList({"20", "21"}));

    // A fresh Escolhas drops the "D" of the step before; both baptisms are admissions, so keeping
    // it would leave nothing to list.
    e = TrelMovimentos::Escolhas();
    e.filtraTipo = true;
    e.tipo = QStringLiteral("Batismo");
    movimentos.SetEscolhas(e);
    ParametrosRelatPessoas p = todos();
    p.Criterios.FiltraFaixa = true;
    p.Criterios.IdadeInicial = 0;
    // Both people have a Batismo movement; Ana, born in 1980, is past 20, which leaves Beto, born
    // in 2010.
    p.Criterios.IdadeFinal = 20;
    movimentos.Abre(p);
    QCOMPARE(Coluna(movimentos.Linhas(), "Participante"), QStringList{"Beto"});

    // The period's last day counts whole.
    movimentos.SetEscolhas(TrelMovimentos::Escolhas());
    p = todos();
    p.FiltraPeriodo = true;
    p.DataInicial = StoredDate::wallClock(QDate(2026, 3, 6));
    p.DataFinal = StoredDate::wallClock(QDate(2026, 5, 2), QTime(23, 59, 59, 99));
    movimentos.Abre(p);
    // Ata 12 is one day before the period and 21 one day after it; 13 and 20 lie on its first and
    // last days.
    QCOMPARE(Coluna(movimentos.Linhas(), "NumAta"), QStringList({"13", "20"}));
    QCOMPARE(movimentos.Titulo(), QStringLiteral("Relatório de Movimentação - Período de 06/03/2026 a 02/05/2026"));
}

void tst_HistoricoEMovimentos::movimentosImpressos()
{
    Historicos f;
    TrelMovimentos movimentos(f.db(), QStringLiteral("Admissão"), QStringLiteral("Demissão"));
    movimentos.Abre(todos());
    const QStringList paginas = PaginasNaOrientacao(movimentos.Layout(f.settings), QPageLayout::Portrait);
    // Each direction on its own page.
    QCOMPARE(paginas.size(), 2);
    QVERIFY(paginas.at(0).contains(QStringLiteral("Relatório de Movimentação")));
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Sentido:")), QStringLiteral("Sentido: Admissão"));
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Motivo:")), QStringLiteral("Motivo: Batismo"));
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Membro")), QStringLiteral("Data Membro Nº da Ata"));
    QCOMPARE(LinhaCom(paginas.at(0), QStringLiteral("Ana")), QStringLiteral("05/03/2026 Ana 12"));
    QVERIFY(paginas.at(0).contains(QRegularExpression(QStringLiteral("Subtotal:\\s+2"))));
    // The match is case-sensitive, so "Subtotal:" cannot satisfy it. This page has a single
    // reason, hence subtotal and total are both 2.
    QVERIFY(paginas.at(0).contains(QRegularExpression(QStringLiteral("Total:\\s+2"))));
    QCOMPARE(LinhaCom(paginas.at(1), QStringLiteral("Sentido:")), QStringLiteral("Sentido: Demissão"));
    QCOMPARE(LinhaCom(paginas.at(1), QStringLiteral("Motivo:")), QStringLiteral("Motivo: Transferência"));
}

// Ana has three history items and two movements, which the report must merge by date whichever
// table they come from. The second half calls MontaHistoricoPessoal with a callback that receives
// the dialog, so the test can count the calls without a user.
void tst_HistoricoEMovimentos::historicoPessoalMisturadoPorData()
{
    Historicos f;
    TrelHistoricoPessoal historico(f.db());
    historico.Abre(f.ana, QStringLiteral("Ana"));
    QCOMPARE(Coluna(historico.Linhas(), "DataTexto"),
             QStringList({"05/03/2026", "10/03/2026", "31/03/2026", "01/04/2026", "02/05/2026"}));
    QCOMPARE(Coluna(historico.Linhas(), "Nome"), QStringList({"Batismo", "Visita", "Batismo", "Batismo", "Transferência"}));
    // A movement shows its church and pastor; a type without complement captions shows none.
    QCOMPARE(Coluna(historico.Linhas(), "Comp1"),
             QStringList({"Igreja: Igreja Central", "", "Igreja: Central", "Igreja: Sede", "Igreja: Igreja Nova"}));
    // The baptism of 1 April and the transfer have no pastor, so the text stays empty instead of
    // showing a caption alone.
    QCOMPARE(Coluna(historico.Linhas(), "Comp2"), QStringList({"Pastor: Rev. Paulo", "", "Pastor: Rev. Paulo", "", ""}));

    const QString texto = PaginasDoRelatorio(historico.Layout(f.settings)).join(QLatin1Char('\n'));
    QVERIFY(texto.contains(QStringLiteral("Histórico de Ana")));
    QCOMPARE(LinhaCom(texto, QStringLiteral("10/03/2026")), QStringLiteral("10/03/2026 Visita"));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Detalhamento:")), QStringLiteral("Detalhamento: Visita da família"));

    // Nobody without history is printed: the user is told.
    const int caio = f.pessoa("Caio", "M", QDate(1990, 1, 1));
    int previas = 0;
    QString janela;
    TrelHistoricoPessoal::MontaHistoricoPessoal(f.sessao(), f.settings, caio, QStringLiteral("Caio"), nullptr,
                                                [&previas](QDialog &) { return ++previas; });
    // For a person without history the call ends with the message, before any dialog reaches the
    // callback.
    QCOMPARE(previas, 0);
    QCOMPARE(f.messages().texts(), QStringList{"Não existem informações de histórico para \"Caio\"!"});
    TrelHistoricoPessoal::MontaHistoricoPessoal(f.sessao(), f.settings, f.ana, QStringLiteral("Ana"), nullptr,
                                                [&](QDialog &d) {
                                                    janela = d.objectName();
                                                    return ++previas;
                                                });
    QCOMPARE(previas, 1);
    QCOMPARE(janela, QStringLiteral("relHistoricoMembro"));
}

// Compares the heights of the detail bands, one for each record in the order of Linhas: index 0 is
// the baptism of 1 March with church and details, and 1 to 3 are the bare movements.
void tst_HistoricoEMovimentos::historicoPessoalComAlturasVariaveis()
{
    Historicos f;
    TrelHistoricoPessoal historico(f.db());
    historico.Abre(f.beto, QStringLiteral("Beto"));
    // Beto: a baptism with a church and details, then bare movements (the one recorded from another church too).
    QCOMPARE(Coluna(historico.Linhas(), "Nome"), QStringList({"Batismo", "Batismo", "Transferência", "Transferência"}));
    const Relatorio layout = historico.Layout(f.settings);
    QVector<qreal> alturas;
    for (const auto &pagina : PaginadorDeRelatorio::Paginas(layout))
        for (const auto &banda : pagina.bandas)
            if (banda.tipo == PaginadorDeRelatorio::TipoBanda::Detalhe)
                alturas << banda.alturaMm;
    QCOMPARE(alturas.size(), 4);
    // The bare lines are as tall as the name line and a fifth; the one with a complement and details is taller.
    QVERIFY(qAbs(alturas.at(1) - 4.233 * 1.2) < 0.01);
    QVERIFY(qAbs(alturas.at(3) - alturas.at(1)) < 0.01);
    // A bare band is 4.233 * 1.2, about 5.08 mm, so the first must pass about 11.08 mm to hold its
    // complement and details.
    QVERIFY(alturas.at(0) > alturas.at(1) + 6);
    const QString texto = PaginasDoRelatorio(layout).join(QLatin1Char('\n'));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Igreja: Central")), QStringLiteral("Igreja: Central"));
    QCOMPARE(LinhaCom(texto, QStringLiteral("Detalhamento:")), QStringLiteral("Detalhamento: Na represa"));
}

// Creates the application object, which the dialog in these tests needs, and runs the private
// slots. The .moc file follows because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(tst_HistoricoEMovimentos)
#include "tst_HistoricoEMovimentos.moc"
