/*
 * Checks the attendance, enrolment, magazine and cell reports against one fixture of teams, people
 * and lessons in 2026. Most tests follow the same path: open the report on the fixture's database,
 * compare its rows column by column, then turn its layout into page texts and look for the printed
 * lines. Rows show exact cells, while page texts show headings, captions and page breaks, so the
 * two checks complete each other. Two people named João Silva run through the data, which means
 * that any step matching people by name instead of code gives wrong marks or totals. A report
 * opened again replaces its earlier rows, and several tests rely on this to try a second filter.
 */
#include "support/Coluna.h"
#include "support/RelatTurmasFixture.h"

#include "PlanilhaLida.h"
#include "support/PaginasDoRelatorio.h"

#include "core/services/RecordingProcessService.h"
#include "mainwindow/export/TabelaParaExportacao.h"
#include "mainwindow/export/U_OV_Exportacao.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/turmas/ConsultasDeTurmas.h"
#include "reports/turmas/LideresDaEquipe.h"
#include "reports/turmas/TabelaDePresenca.h"
#include "reports/turmas/TfrmRelatPresencaCompleto.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/turmas/TdmRelatCelulas.h"
#include "reports/turmas/TdmRelatsEBD.h"
#include "reports/turmas/TotalDeAlunosNasTurmas.h"
#include "reports/turmas/TrelEstatPresenca.h"
#include "reports/turmas/TrelPresencaTurmaEBD.h"
#include "reports/turmas/TrelTurmasEBD.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using F = RelatTurmasFixture;

// The first line of a page's text that holds the text, blanks squeezed.
QString linhaCom(const QString &pagina, const QString &texto, int depois = 0)
{
    const int inicio = pagina.indexOf(texto, depois);
    // Text that is not found gives an empty string, so the comparison fails and shows the line
    // that was expected.
    if (inicio < 0)
        return {};
    // On the first line there is no break to the left: lastIndexOf gives -1 and the added 1 makes
    // it position 0.
    const int de = pagina.lastIndexOf(QLatin1Char('\n'), inicio) + 1;
    const int ate = pagina.indexOf(QLatin1Char('\n'), inicio);
    // The last line has no closing break, hence the length of -1, which takes the rest of the
    // page. Since simplified() merges runs of blanks, empty cells vanish from the result: a
    // printed "X" shows that a mark exists but not in which column.
    return pagina.mid(de, ate < 0 ? -1 : ate - de).simplified();
}

ParametrosRelatTurmas jovensEm(int mes)
{
    // The filter flag and the code must go together for the class to be selected. The year is
    // fixed because the fixture's lessons are in 2026.
    ParametrosRelatTurmas p;
    p.FiltraEquipe = true;
    p.CodEquipe = F::kJovens;
    p.NomeEquipe = QStringLiteral("Jovens");
    p.Mes = mes;
    p.Ano = 2026;
    return p;
}

} // namespace

// Every test creates its own fixture, so the UPDATE and INSERT statements inside them stay local
// and the tests may run alone or in any order.
class tst_RelatoriosDeTurmas : public QObject
{
    Q_OBJECT

private slots:
    void diasDoMes_data();
    void diasDoMes();
    void lideresDoMesOuAtuais();
    void listaSimplesPorCodigo();
    void listaSimplesDeQuatroDomingos();
    void listaCompletaMarcasETotais();
    void listaCompletaPorTipoDeAluno_data();
    void listaCompletaPorTipoDeAluno();
    void listaCompletaDeUmaTurmaNumaSoPagina();
    void tabelaDePresenca();
    void tabelaExportadaCelulaACelula();
    void estatisticaDaTurma();
    void estatisticaDaCelula();
    void arvoreComTotaisDeAlunos();
    void listagemDeTurmas();
    void resultadoSemAulasSemDivisaoPorZero();
    void presencasNaTurmaPorTipo();
    void membrosQueNaoFrequentam();
    void revistasPorCodigoDaPessoa();
    void celulasExistentesEHistorico();
};

// Days of the week are texts from "1" for Sunday to "7" for Saturday, as the expected dates show:
// 1 March 2026 is a Sunday and 2 May a Saturday. QDate::dayOfWeek() counts differently, with
// Monday as 1 and Sunday as 7.
void tst_RelatoriosDeTurmas::diasDoMes_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QList<int>>("dias");
    QTest::newRow("cinco domingos") << 3 << "1" << QList<int>{1, 8, 15, 22, 29};
    QTest::newRow("quatro domingos") << 4 << "1" << QList<int>{5, 12, 19, 26};
    QTest::newRow("quartas de março") << 3 << "4" << QList<int>{4, 11, 18, 25};
    QTest::newRow("sábados de maio") << 5 << "7" << QList<int>{2, 9, 16, 23, 30};
    // "-9999" stands for a team without a lesson day and must give an empty list, not an error or
    // every day of the month.
    QTest::newRow("sem dia de aula") << 3 << "-9999" << QList<int>{};
}

void tst_RelatoriosDeTurmas::diasDoMes()
{
    QFETCH(int, mes);
    QFETCH(QString, dia);
    QFETCH(QList<int>, dias);
    QList<int> obtidos;
    for (const QDate &d : ConsultasDeTurmas::DiasDoMes(2026, mes, dia))
        obtidos << d.day();
    QCOMPARE(obtidos, dias);
}

void tst_RelatoriosDeTurmas::lideresDoMesOuAtuais()
{
    F f;
    // Lia holds a function in the class but led no lesson in March, which is why the March block
    // does not name her and the May block does.
    f.membro(F::kJovens, F::Lia, F::kLider);
    // March had lessons: who led them; May had none: the members with a function.
    QCOMPARE(LideresDaEquipe::Bloco(f.db(), F::kJovens, 3, 2026), QStringLiteral("Professor(es): Paulo Mestre"));
    // Each function has its own line, leaders before teachers, with a line break between them.
    QCOMPARE(LideresDaEquipe::Bloco(f.db(), F::kJovens, 5, 2026),
             QStringLiteral("Líderes(s): Lia Nunes\nProfessor(es): Paulo Mestre"));
    // The school itself has no meeting day. The answer is the same text for which DiasDoMes
    // returns no dates.
    QCOMPARE(ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(f.db(), F::kEscola), QStringLiteral("-9999"));
}

void tst_RelatoriosDeTurmas::listaSimplesPorCodigo()
{
    F f;
    TrelPresencaTurmaEBD lista(f.db());
    lista.Abre(jovensEm(3), f.settings);
    // The bond with the church is printed after the name, which tells the two Joões apart. Rui and
    // Vera are listed as well, because they attended in March.
    QCOMPARE(Coluna(lista.Linhas(), "Nome"),
             QStringList({"Ana Souza (Membro)", "João Silva (Membro)", "João Silva (Congregado)", "Paulo Mestre (Membro)",
                          "Rui Costa (Membro)", "Vera Lúcia (Visitante)"}));
    // The two namesakes keep their own marks; the Saturday and the absence show nowhere.
    QCOMPARE(Coluna(lista.Linhas(), "Data1"), QStringList({"X", "X", "", "X", "X", ""}));
    // DataN is the Nth lesson day of the month, so Data2 is the 8th here, and the values follow
    // the order of the names above.
    QCOMPARE(Coluna(lista.Linhas(), "Data2"), QStringList({"X", "", "X", "X", "", "X"}));
    // The fourth Sunday, the 22nd, keeps its column although nobody has a mark on it.
    QCOMPARE(Coluna(lista.Linhas(), "Data4"), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(Coluna(lista.Linhas(), "Data5"), QStringList({"", "X", "", "X", "", ""}));

    const QStringList texto = PaginasDoRelatorio(lista.Layout(f.settings));
    QCOMPARE(texto.size(), 1);
    const QString &pagina = texto.first();
    QVERIFY(pagina.contains(QStringLiteral("Lista de Presença")));
    QVERIFY(pagina.contains(QStringLiteral("Igreja da Colina")));
    QCOMPARE(linhaCom(pagina, QStringLiteral("Mês:")), QStringLiteral("Jovens Mês: 3 Ano: 2026"));
    // The headings are the days themselves, taken from the calendar and not from the lessons
    // recorded.
    QCOMPARE(linhaCom(pagina, QStringLiteral("Nome")), QStringLiteral("Nome 1 8 15 22 29"));
    QCOMPARE(linhaCom(pagina, QStringLiteral("Professor(es):")), QStringLiteral("Professor(es): Paulo Mestre"));
    // The two marks are the 1st and the 29th. Their positions are lost in the page text, so Data1
    // and Data5 above are what fix the days.
    QCOMPARE(linhaCom(pagina, QStringLiteral("João Silva (Membro)")), QStringLiteral("João Silva (Membro) X X"));
    QCOMPARE(linhaCom(pagina, QStringLiteral("João Silva (Congregado)")), QStringLiteral("João Silva (Congregado) X"));
}

void tst_RelatoriosDeTurmas::listaSimplesDeQuatroDomingos()
{
    F f;
    TrelPresencaTurmaEBD lista(f.db());
    ParametrosRelatTurmas p = jovensEm(4);
    lista.Abre(p, f.settings);
    // With four Sundays the list has one day fewer, and the heading line checked below must not
    // print a fifth.
    QCOMPARE(lista.Dias().size(), 4);
    // Rui attended only in March: April lists the members and the visitor who came.
    QCOMPARE(Coluna(lista.Linhas(), "Nome").size(), 5);
    // value(0) gives an empty text when there is no page, so a missing print fails in the
    // comparison instead of indexing out of range.
    const QString pagina = PaginasDoRelatorio(lista.Layout(f.settings)).value(0);
    QCOMPARE(linhaCom(pagina, QStringLiteral("Nome")), QStringLiteral("Nome 5 12 19 26"));
    // April had lessons but nobody recorded as leading them: no leaders block.
    QVERIFY(!pagina.contains(QStringLiteral("Professor(es):")));

    // A period that starts after the class began leaves no team to list.
    p.FiltraPeriodo = true;
    // The class began on 1 January 2026, before this start. The period is compared with the
    // beginning of the class, not with the dates of its lessons.
    p.Inicio = QDate(2026, 2, 1);
    p.Fim = QDate(2026, 12, 31);
    lista.Abre(p, f.settings);
    QCOMPARE(lista.NumRegistros(), 0);
}

void tst_RelatoriosDeTurmas::listaCompletaMarcasETotais()
{
    F f;
    TfrmRelatPresencaCompleto folha(f.db());
    // The two captions name the total rows for students and for teachers. They come from the
    // caller and are searched for again in the printed page.
    folha.MontaRel(jovensEm(3), QStringLiteral("Total de Alunos"), QStringLiteral("Total de Professores"));
    QCOMPARE(Coluna(folha.Linhas(), "Nome"),
             QStringList({"Ana Souza", "João Silva", "João Silva", "Paulo Mestre", "Rui Costa", "Vera Lúcia"}));
    // Each day has five fields, numbered like the day: the presence, the type of student on that
    // day, and P, B and L for punctuality, Bible and homework. A "." counts as done, a blank does
    // not.
    const QVariantMap &ana = folha.Linhas().at(0);
    QCOMPARE(ana.value("Data1").toString(), QStringLiteral("X"));
    QCOMPARE(ana.value("Tipo1").toString(), QStringLiteral("M"));
    QCOMPARE(ana.value("P1").toString(), QStringLiteral("."));
    QCOMPARE(ana.value("B1").toString(), QStringLiteral(" "));
    // Homework marked "?" is not counted as done: on the 1st four people were present and the
    // homework total is 3, everyone but Ana.
    QCOMPARE(ana.value("L1").toString(), QStringLiteral("?"));
    // The second João's marks are his own.
    QCOMPARE(folha.Linhas().at(1).value("Data2").toString(), QString());
    // The same field is empty for the first João and marked for the second, so marks must be
    // joined to people by code.
    QCOMPARE(folha.Linhas().at(2).value("Data2").toString(), QStringLiteral("X"));
    QCOMPARE(folha.Linhas().at(2).value("P2").toString(), QStringLiteral(" "));
    // The type is kept for each day, so a visitor is shown as one on the day of the visit.
    QCOMPARE(folha.Linhas().at(5).value("Tipo2").toString(), QStringLiteral("V"));

    using T = TfrmRelatPresencaCompleto;
    // The 1st: Ana, João, Rui (students) and Paulo (teacher); Ana brought no Bible, did no homework.
    QCOMPARE(folha.Total(T::TotalGeral, 0, T::Presente), 4);
    // Total counts days from 0 while the row fields count from 1: day 0 here is Data1, and day 3
    // below is Data4.
    QCOMPARE(folha.Total(T::TotalGeral, 0, T::Biblia), 3);
    QCOMPARE(folha.Total(T::TotalMembros, 0, T::Presente), 3);
    // Zero means that a lesson was held and no visitor came. It differs from -1, which marks a day
    // without any presence and prints as blank.
    QCOMPARE(folha.Total(T::TotalVisitantes, 0, T::Presente), 0);
    QCOMPARE(folha.Total(T::TotalLideres, 0, T::Licao), 1);
    QCOMPARE(folha.Total(T::TotalVisitantes, 1, T::Presente), 1);
    // The 22nd held only an absence: its totals stay blank.
    QCOMPARE(folha.Total(T::TotalGeral, 3, T::Presente), -1);

    const QStringList texto = PaginasDoRelatorio(folha.Layout(f.settings));
    QCOMPARE(texto.size(), 1);
    const QString &pagina = texto.first();
    // The label is also the failure message, so a missing text is named even though all the labels
    // share one check.
    for (const char *t : {"Legenda", ": Presente", ": Foi pontual", ": Trouxe bíblia", ": Fez a lição de casa",
                          "Total / Tipo de Informação", "Temas estudados/Bibliografia utilizada", "Nome do Visitante:",
                          "Telefone(s):", "E-mails:", "Presente em:"})
        QVERIFY2(pagina.contains(QString::fromUtf8(t)), t);
    // Four figures a day: present, punctual, Bible, homework. There are sixteen for five Sundays
    // because the blank 22nd vanishes when blanks are squeezed. On the 8th the 4 present are 2
    // students, 1 teacher and 1 visitor, and the visitor has no place in the two rows checked
    // next.
    QCOMPARE(linhaCom(pagina, QStringLiteral("Total Geral")), QStringLiteral("Total Geral 4 4 3 3 4 3 3 3 1 1 1 1 2 2 2 2"));
    QCOMPARE(linhaCom(pagina, QStringLiteral("Total de Alunos")), QStringLiteral("Total de Alunos 3 3 2 2 2 1 1 1 1 1 1 1 1 1 1 1"));
    // On the 15th no teacher was present and the row prints zeros, unlike the blank 22nd, because
    // the lesson did take place.
    QCOMPARE(linhaCom(pagina, QStringLiteral("Total de Professores")),
             QStringLiteral("Total de Professores 1 1 1 1 1 1 1 1 0 0 0 0 1 1 1 1"));
    // Themes are joined by "; ", each followed by a slash and its bibliography. The slash stays
    // when a theme has no bibliography.
    QVERIFY(pagina.contains(QStringLiteral("1 A criação/Revista Jovem 1; O dilúvio/")));
    // On the 1st only four of the five fields are visible, since the blank for the Bible
    // disappears. The 8th and the 15th show all five.
    QCOMPARE(linhaCom(pagina, QStringLiteral("Ana Souza")), QStringLiteral("Ana Souza M X . ? M X . . . M X . . ."));
}

// Rui goes with the visitors although his church bond is Membro: what counts here is his tie to
// the class, not to the church.
void tst_RelatoriosDeTurmas::listaCompletaPorTipoDeAluno_data()
{
    QTest::addColumn<bool>("matriculados");
    QTest::addColumn<bool>("visitantes");
    QTest::addColumn<QStringList>("nomes");
    QTest::newRow("membros") << true << false << QStringList{"Ana Souza", "João Silva", "João Silva", "Paulo Mestre"};
    QTest::newRow("visitantes") << false << true << QStringList{"Rui Costa", "Vera Lúcia"};
}

void tst_RelatoriosDeTurmas::listaCompletaPorTipoDeAluno()
{
    QFETCH(bool, matriculados);
    QFETCH(bool, visitantes);
    QFETCH(QStringList, nomes);
    F f;
    ParametrosRelatTurmas p = jovensEm(3);
    p.Matriculados = matriculados;
    p.Visitantes = visitantes;
    // Leaves Paulo's row in the list of members, as the expected names show. What changes is his
    // part in Total Geral.
    p.Professores = false;
    TfrmRelatPresencaCompleto folha(f.db());
    folha.MontaRel(p, QStringLiteral("Total de Alunos"), QStringLiteral("Total de Professores"));
    QCOMPARE(Coluna(folha.Linhas(), "Nome"), nomes);
    // Without the teachers "Total Geral" leaves Paulo out; the fourth row still counts him.
    using T = TfrmRelatPresencaCompleto;
    // The 3 are Ana, João and Rui: the total still counts Rui although his row is not listed. When
    // only visitors are asked for, the totals stay at -1, even for the 1st, when Rui came.
    QCOMPARE(folha.Total(T::TotalGeral, 0, T::Presente), matriculados ? 3 : -1);
    QCOMPARE(folha.Total(T::TotalLideres, 0, T::Presente), matriculados ? 1 : -1);
}

// Two classes' sheets in one print: the second does not fit below the
// first, so it starts a page of its own instead of at the first page's foot.
void tst_RelatoriosDeTurmas::listaCompletaDeUmaTurmaNumaSoPagina()
{
    F f;
    TfrmRelatPresencaCompleto folha(f.db());
    folha.MontaRel(jovensEm(3), QStringLiteral("Total de Alunos"), QStringLiteral("Total de Professores"));
    // A copy of the layout, which can be given more rows before printing without changing the
    // report it came from.
    Relatorio layout = folha.Layout(f.settings);
    // Each row is copied and gets another class name. The name is all that differs, so the new
    // sheet has the same height as the first and the break must come from the change of class.
    for (QVariantMap linha : folha.Linhas()) {
        linha.insert(QStringLiteral("Turma"), QStringLiteral("Jovens da tarde"));
        layout.linhas.append(linha);
    }
    const QStringList texto = PaginasDoRelatorio(layout);
    QCOMPARE(texto.size(), 2);
    // One Ana and one total on each page, in that order, prove that neither sheet was split: a
    // split would leave a page with rows and no totals, or totals alone.
    for (const QString &pagina : texto) {
        QCOMPARE(pagina.count(QStringLiteral("Ana Souza")), 1);
        QCOMPARE(pagina.count(QStringLiteral("Total Geral")), 1);
        QVERIFY(pagina.indexOf(QStringLiteral("Ana Souza")) < pagina.indexOf(QStringLiteral("Total Geral")));
    }
}

void tst_RelatoriosDeTurmas::tabelaDePresenca()
{
    F f;
    TabelaDePresenca tabela;
    // The grid takes its columns from days with a presence, not from the calendar. Saturday the
    // 14th gets a column, unlike in the printed lists, while the 22nd with its absence and the
    // Sundays without lessons get none.
    tabela.Abre(f.db(), F::kJovens, F::marco(1), F::abril(12));
    QCOMPARE(tabela.Titulos(), QStringList({"Nome", "Total", "01/03/2026", "08/03/2026", "14/03/2026", "15/03/2026",
                                            "29/03/2026", "05/04/2026", "12/04/2026"}));
    QStringList linhas;
    // Cells are read through Texto, as text, with the name in column 0 and the total in column 1.
    // The total equals the number of marks in the row: 5 for Ana, who came on five of the seven
    // days.
    for (int r = 0; r < tabela.Linhas().size(); ++r) {
        QStringList celulas;
        for (int c = 0; c < tabela.Titulos().size(); ++c)
            celulas << tabela.Texto(r, c);
        linhas << celulas.join(QLatin1Char('|'));
    }
    QCOMPARE(linhas, QStringList({"Ana Souza|5|X|X|X|X||X|", "João Silva|3|X||||X|X|", "João Silva|1||X|||||",
                                  "Paulo Mestre|3|X|X|||X||", "Rui Costa|1|X||||||", "Vera Lúcia|2||X|||||X"}));
    // The rows keep the person's code, the only thing that identifies which João is which. The
    // cast gives both sides of the comparison the same type, as QCOMPARE requires.
    QCOMPARE(tabela.Linhas().at(1).codigo, int(F::Joao));
    QCOMPARE(tabela.Linhas().at(2).codigo, int(F::Joao2));

    // No lesson in the period: an empty grid.
    tabela.Abre(f.db(), F::kJovens, QDate(2026, 6, 1), QDate(2026, 6, 30));
    QVERIFY(tabela.Linhas().isEmpty());
    // Opening again also drops the day columns of the previous period and leaves just the two
    // fixed ones.
    QCOMPARE(tabela.Titulos(), QStringList({"Nome", "Total"}));
}

void tst_RelatoriosDeTurmas::tabelaExportadaCelulaACelula()
{
    F f;
    TabelaDePresenca tabela;
    tabela.Abre(f.db(), F::kJovens, F::marco(1), F::abril(30));
    QTemporaryDir pasta;
    RecordingProcessService processos;
    // The exporter writes to a temporary folder, takes the time from a fixed clock and hands its
    // process calls to a recorder, so nothing depends on the machine or the hour. It holds
    // pointers to the recorder and to the messages, which must outlive it.
    U_OV_Exportacao exportacao({&f.messages(), &processos, pasta.path(), [] { return QDateTime(QDate(2026, 5, 1), QTime(8, 0)); }});
    const int colunas = int(tabela.Titulos().size());

    // The second argument chooses the format: true writes an xlsx file and false an ods file.
    QVERIFY(exportacao.TransfExcelDataSet(tabela.ParaExportacao(), true));
    const QHash<QString, Celula> xlsx = celulasXlsx(exportacao.UltimaPlanilha());
    const QStringList textos = textosCompartilhados(exportacao.UltimaPlanilha());
    // In an xlsx file a cell of type "s" holds an index into the shared texts, and other cells
    // hold their value directly. Rows count from 1 in the sheet, so row 0 here is the heading. The
    // column letter is computed from 'A', which works up to 26 columns; this table has nine.
    const auto textoXlsx = [&](int r, int c) {
        const Celula cel = xlsx.value(QString(QChar(u'A' + c)) + QString::number(r + 1));
        return cel.tipo == QLatin1String("s") ? textos.value(cel.valor.toInt()) : cel.valor;
    };
    for (int c = 0; c < colunas; ++c)
        QCOMPARE(textoXlsx(0, c), tabela.Titulos().at(c));
    // Table row r is sheet row r + 1 in zero-based terms, because the headings take the first row.
    // The ods check below uses the same shift.
    for (int r = 0; r < tabela.Linhas().size(); ++r)
        for (int c = 0; c < colunas; ++c)
            QCOMPARE(textoXlsx(r + 1, c), tabela.Texto(r, c));
    // The total is a number the spreadsheet can add up.
    QCOMPARE(xlsx.value(QStringLiteral("B2")).tipo, QString());

    QVERIFY(exportacao.TransfExcelDataSet(tabela.ParaExportacao(), false));
    const auto ods = celulasOds(exportacao.UltimaPlanilha());
    // One row more than the table, for the headings. In the ods result a cell is a pair of type
    // and text.
    QCOMPARE(ods.size(), tabela.Linhas().size() + 1);
    for (int c = 0; c < colunas; ++c)
        QCOMPARE(ods.at(0).value(c).second, tabela.Titulos().at(c));
    for (int r = 0; r < tabela.Linhas().size(); ++r)
        for (int c = 0; c < colunas; ++c)
            QCOMPARE(ods.at(r + 1).value(c).second, tabela.Texto(r, c));
    // Row 1, column 1 is Ana's total. It must be stored as a number here too, although the check
    // above compares its text.
    QCOMPARE(ods.at(1).at(1).first, QStringLiteral("float"));
    // One call for each export, caught by the recorder.
    QCOMPARE(processos.calls.size(), 2);
}

void tst_RelatoriosDeTurmas::estatisticaDaTurma()
{
    F f;
    // The second argument tells a cell (true) from a class (false) and changes the names given to
    // people's bonds.
    TrelEstatPresenca estatistica(f.db(), false);
    estatistica.Abre(F::kJovens, QStringLiteral("Jovens"), f.settings);
    // Counts days with at least one presence, so the 22nd, with only an absence, is not among
    // them.
    QCOMPARE(estatistica.TotalDeDatas(), 7);
    QStringList linhas;
    // TotEventos counts the lessons from the person's first presence on, and the two percentages
    // divide by that number and by the total of 7. The second João first came on the 8th, when 6
    // lessons remained: 1/6 gives 16,67 and 1/7 gives 14,29. Vera, with 2, gets 33,33 and 28,57.
    for (const QVariantMap &l : estatistica.Linhas())
        linhas << QStringList{l.value("Nome").toString(), l.value("VinculoEquipe").toString(), l.value("VinculoIgreja").toString(),
                              l.value("InicioImpresso").toString(), l.value("TotEventos").toString(),
                              l.value("NumPresencas").toString(), l.value("PercInicioImpresso").toString(),
                              l.value("PercTotalImpresso").toString()}
                      .join(QLatin1Char('|'));
    // Rui left the class when it was still "Adolescentes": a former student, not a visitor.
    QCOMPARE(linhas, QStringList({"Ana Souza|Matriculado|Membro|01/03/2026|7|5|71,43|71,43",
                                  "João Silva|Matriculado|Membro|01/03/2026|7|3|42,86|42,86",
                                  "João Silva|Matriculado|Congregado|08/03/2026|6|1|16,67|14,29",
                                  "Paulo Mestre|Professor(a)|Membro|01/03/2026|7|3|42,86|42,86",
                                  "Rui Costa|Ex-Aluno|Membro|01/03/2026|7|1|14,29|14,29",
                                  "Vera Lúcia|Visitante|Visitante|08/03/2026|6|2|33,33|28,57"}));

    ParametrosDosRelatorios legendas;
    // The blanks around some captions do not reach the comparison, since the heading line is
    // searched for with single spaces between the columns.
    legendas.VinculoEquipeRelatEstatPres = QStringLiteral("   Vínc. c/ a Turma  ");
    legendas.InicioNaEquipeRelatEstatPres = QStringLiteral("   Início na Turma   ");
    legendas.TotalEventosRelatEstatPres = QStringLiteral("Total de Aulas");
    legendas.TotalEventosNaEquipeRelatEstatPres = QStringLiteral("Total de Aulas:");
    const QStringList texto = PaginasDoRelatorio(estatistica.Layout(f.settings, legendas));
    QCOMPARE(texto.size(), 1);
    QVERIFY(texto.first().contains(QStringLiteral("Estatística de Presenças")));
    // The caption with the colon belongs to the total beside the class name, and the one without
    // it heads a column. Searching with the colon picks the right line.
    QCOMPARE(linhaCom(texto.first(), QStringLiteral("Total de Aulas:")), QStringLiteral("Jovens Total de Aulas: 7"));
    QVERIFY(texto.first().contains(QStringLiteral("Vínc. c/ a Turma Vínc. c/ a Igreja Início na Turma Total de Aulas")));
    QCOMPARE(linhaCom(texto.first(), QStringLiteral("Rui Costa")),
             QStringLiteral("Rui Costa Ex-Aluno Membro 01/03/2026 7 1 14,29 14,29"));

    // The class renamed again, to a name another class holds: its history no longer counts.
    f.exec("UPDATE Equipes SET Nome = 'Adolescentes' WHERE Codigo = 11");
    // Rui's former membership is known under the class's earlier name. Once team 11 is called
    // "Adolescentes" too, that name no longer points to this class, and row 4, Rui, falls back to
    // visitor.
    estatistica.Abre(F::kJovens, QStringLiteral("Jovens"), f.settings);
    QCOMPARE(estatistica.Linhas().at(4).value("VinculoEquipe").toString(), QStringLiteral("Visitante"));
}

void tst_RelatoriosDeTurmas::estatisticaDaCelula()
{
    F f;
    // For cells the bond of an ordinary member is a word from the settings, so it has to be set
    // before Abre builds the rows.
    f.settings.SetNomeComponenteDeCelula(QStringLiteral("Participante"));
    TrelEstatPresenca estatistica(f.db(), true);
    estatistica.Abre(F::kCelula, QStringLiteral("Casa de Oração"), f.settings);
    QCOMPARE(Coluna(estatistica.Linhas(), "VinculoEquipe"), QStringList({"Participante", "Líder"}));
    // Two and one for the same cell: as with classes, the count starts at each person's first
    // presence.
    QCOMPARE(Coluna(estatistica.Linhas(), "TotEventos"), QStringList({"2", "1"}));
    // A team nobody attended has nothing to list.
    estatistica.Abre(F::kAdultos, QStringLiteral("Adultos"), f.settings);
    QCOMPARE(estatistica.NumRegistros(), 0);
}

void tst_RelatoriosDeTurmas::arvoreComTotaisDeAlunos()
{
    F f;
    // A class with a teacher and no students. It is missing from the expected tree and adds
    // nothing to the totals above it.
    f.equipe(12, QStringLiteral("Só Professores"), QStringLiteral("U"), F::kEscola, QStringLiteral("1"));
    f.membro(12, F::Paulo, F::kProfessor);
    // A group inside the school that holds classes and has no members of its own, so its figure
    // can come only from below.
    f.equipe(13, QStringLiteral("Departamento Infantil"), QStringLiteral("R"), F::kEscola);
    f.equipe(14, QStringLiteral("Berçário"), QStringLiteral("U"), 13);
    f.membro(14, F::Vera);
    f.equipe(15, QStringLiteral("Turma Antiga"), QStringLiteral("U"), 13);
    f.membro(15, F::Rui);
    // An inactive class is left out together with its student: the department's total stays at 1,
    // from Vera alone.
    f.exec("UPDATE Equipes SET Ativa = 'N' WHERE Codigo = 15");
    TotalDeAlunosNasTurmas arvore(f.db());
    arvore.Abre(1);
    QStringList linhas;
    for (const QVariantMap &l : arvore.Linhas())
        linhas << l.value("NomeEquipe").toString() + QLatin1Char('=') + l.value("NumeroAlunos").toString();
    // Each level adds up what lies below it: Berçário gives 1 to the department, and 3 + 1 + 1
    // makes the 5 of the school and the church. Jovens has 3 because Paulo teaches there and is
    // not counted. Six blanks of indent mark each level.
    QCOMPARE(linhas, QStringList({"Igreja=5", "      Escola Bíblica=5", "            Jovens=3", "            Adultos=1",
                                  "            Departamento Infantil=1", "                  Berçário=1"}));
    const QString pagina = PaginasDoRelatorio(arvore.Layout(f.settings)).value(0);
    QVERIFY(pagina.contains(QStringLiteral("Nº de Alunos nas Turmas")));
    // The indent is gone from the page text after squeezing, so depth is checked only in the rows
    // above.
    QCOMPARE(linhaCom(pagina, QStringLiteral("Escola Bíblica")), QStringLiteral("Escola Bíblica 5"));
    QCOMPARE(linhaCom(pagina, QStringLiteral("Berçário")), QStringLiteral("Berçário 1"));
    // A class chosen as the start has nothing below it.
    arvore.Abre(F::kJovens);
    QCOMPARE(arvore.NumRegistros(), 0);
}

void tst_RelatoriosDeTurmas::listagemDeTurmas()
{
    F f;
    TrelTurmasEBD turmas(f.db(), TrelTurmasEBD::Listagem);
    ParametrosRelatTurmas p;
    turmas.Abre(p);
    // The classes do not come in name order, since Adultos is second. A class without a teacher
    // keeps its row with an empty text.
    QCOMPARE(Coluna(turmas.Linhas(), "Nome"), QStringList({"Jovens", "Adultos"}));
    QCOMPARE(Coluna(turmas.Linhas(), "Professores"), QStringList({"Paulo Mestre", ""}));
    // The starting team limits the list to its own branch, and a class chosen as the start is
    // itself listed, unlike in the tree of totals.
    p.FiltraEquipeInicial = true;
    p.CodEquipeInicial = F::kJovens;
    turmas.Abre(p);
    QCOMPARE(Coluna(turmas.Linhas(), "Nome"), QStringList({"Jovens"}));
    const QString pagina = PaginasDoRelatorio(turmas.Layout(f.settings)).value(0);
    QCOMPARE(linhaCom(pagina, QStringLiteral("Jovens")), QStringLiteral("Jovens Paulo Mestre"));
    QVERIFY(pagina.contains(QStringLiteral("1/1")));
    // The complete relation: a page a class with its board; the sign, a landscape page a class.
    TrelTurmasEBD completa(f.db(), TrelTurmasEBD::Completa);
    // The same data in another form: the kind given to the constructor decides the layout, and
    // here each class fills a page of its own.
    completa.Abre(ParametrosRelatTurmas());
    const QStringList relacao = PaginasDoRelatorio(completa.Layout(f.settings));
    QCOMPARE(relacao.size(), 2);
    QCOMPARE(linhaCom(relacao.first(), QStringLiteral("Turma:")), QStringLiteral("Turma: Jovens"));
    // The class has no end date, so the period is printed with its start and nothing after the
    // "à".
    QVERIFY(relacao.first().contains(QStringLiteral("Período: 01/01/2026 à")));
    QVERIFY(relacao.first().contains(QStringLiteral("Professor(es): Paulo Mestre")));
    TrelTurmasEBD placas(f.db(), TrelTurmasEBD::Simples);
    placas.Abre(ParametrosRelatTurmas());
    // The sign needs landscape pages, so the text is taken with the orientation stated.
    const QStringList textoDasPlacas = PaginasNaOrientacao(placas.Layout(f.settings), QPageLayout::Landscape);
    QCOMPARE(textoDasPlacas.size(), 2);
    QVERIFY(textoDasPlacas.at(1).contains(QStringLiteral("Adultos")));
    QVERIFY(!textoDasPlacas.at(1).contains(QStringLiteral("Jovens")));
    // A class that started before the period is not listed.
    p.FiltraPeriodo = true;
    // The choice of starting team is still on, so Jovens is the only candidate, and it began on 1
    // January, before this period.
    p.Inicio = QDate(2026, 2, 1);
    p.Fim = QDate(2026, 12, 31);
    turmas.Abre(p);
    QCOMPARE(turmas.NumRegistros(), 0);
}

void tst_RelatoriosDeTurmas::resultadoSemAulasSemDivisaoPorZero()
{
    F f;
    // Person 101 is Ana. She is the only one with a grade, which lets the rows without one show
    // that a missing grade prints as empty and not as zero.
    f.exec("UPDATE EquipesXParticipantes SET Nota = 8.5, Aprovado = 'S' WHERE CodParticipante = 101");
    // The list is returned as a value and remains usable after the temporary data module is gone.
    const ListaDeTurmas lista = TdmRelatsEBD(f.db(), f.settings).ResultadoTurma(ParametrosRelatTurmas());
    QStringList linhas;
    // Both figures are compared as printed text, with a decimal comma. The divisor is 8, one more
    // than in the attendance statistics, because the 22nd counts here: 5/8 is 62,50, 3/8 is 37,50
    // and 1/8 is 12,50. Teachers do not appear.
    for (const QVariantMap &l : lista.Linhas())
        linhas << l.value("Turma").toString() + QLatin1Char('|') + l.value("Nome").toString() + QLatin1Char('|')
                      + l.value("FrequenciaImpressa").toString() + QLatin1Char('|') + l.value("NotaImpressa").toString();
    // Ana was present on 5 of the 8 lesson days (any day with a row, the absences' too);
    // Adultos had no lesson: no frequency, never a division by zero.
    QCOMPARE(linhas, QStringList({"Adultos  |Lia Nunes||", "Jovens  |Ana Souza|62,50|8,5", "Jovens  |João Silva|37,50|",
                                  "Jovens  |João Silva|12,50|"}));
    const QString pagina = PaginasDoRelatorio(lista.Layout(f.settings)).value(0);
    QVERIFY(pagina.contains(QStringLiteral("Resultado dos Alunos na Turma")));
    QCOMPARE(linhaCom(pagina, QStringLiteral("Ana Souza")), QStringLiteral("Ana Souza 62,50 8,5"));
}

void tst_RelatoriosDeTurmas::presencasNaTurmaPorTipo()
{
    F f;
    ParametrosRelatTurmas p = jovensEm(3);
    p.FiltraPeriodo = true;
    // Start and end on the same day must select that day. On the 8th those present were Paulo,
    // Ana, the second João and Vera.
    p.Inicio = F::marco(8);
    p.Fim = F::marco(8);
    const ListaDeTurmas lista = TdmRelatsEBD(f.db(), f.settings).PresencasNaEquipe(p, false);
    // The leading blank belongs to the value: a blank sorts before any letter, which keeps the
    // teachers' group ahead of "Alunos".
    QCOMPARE(Coluna(lista.Linhas(), "Tipo"), QStringList({" Professor(es)", "Alunos", "Alunos", "Visitantes"}));
    const QString pagina = PaginasDoRelatorio(lista.Layout(f.settings)).value(0);
    QVERIFY(pagina.contains(QStringLiteral("Presenças na Turma")));
    QVERIFY(pagina.contains(QStringLiteral("Data: 08/03/2026")));
    QVERIFY(pagina.indexOf(QStringLiteral("Professor(es)")) < pagina.indexOf(QStringLiteral("Alunos")));

    ParametrosRelatTurmas c;
    // FiltraEquipe stays off, yet the cell is found: this list takes the team straight from
    // CodEquipe.
    c.CodEquipe = F::kCelula;
    c.NomeEquipe = QStringLiteral("Casa de Oração");
    const ListaDeTurmas celula = TdmRelatsEBD(f.db(), f.settings).PresencasNaEquipe(c, true);
    QCOMPARE(celula.Titulo(), QStringLiteral("Presenças na Célula"));
    QCOMPARE(Coluna(celula.Linhas(), "Tipo"), QStringList({"Membros da célula", "Líder(es) da célula"}));
}

void tst_RelatoriosDeTurmas::membrosQueNaoFrequentam()
{
    F f;
    ParametrosRelatTurmas p;
    // The minimum is exclusive: people with fewer than four days are listed, so three days are too
    // few and four would be enough.
    p.MinimoPresencas = 4;
    const ListaDeTurmas lista = TdmRelatsEBD(f.db(), f.settings).MembrosQueNaoFrequentam(p, false);
    // Both Joões are members with fewer than four days, each on his own line.
    QCOMPARE(Coluna(lista.Linhas(), "Nome"), QStringList({"João Silva", "Paulo Mestre", "Rui Costa"}));
    QCOMPARE(Coluna(lista.Linhas(), "NumPresencas"), QStringList({"3", "3", "1"}));
    p.MinimoPresencas = 1;
    // With a minimum of 1, even Rui's single day is enough and the list is empty.
    QCOMPARE(TdmRelatsEBD(f.db(), f.settings).MembrosQueNaoFrequentam(p, false).NumRegistros(), 0);

    // The flag chooses between classes (false) and cells (true), and the title follows it.
    const ListaDeTurmas fora = TdmRelatsEBD(f.db(), f.settings).MembrosNaoMatriculados(false);
    QCOMPARE(Coluna(fora.Linhas(), "Nome"), QStringList({"Rui Costa"}));
    QCOMPARE(fora.Titulo(), QStringLiteral("Membros Não Matriculados em Turmas de EBD"));
    QCOMPARE(TdmRelatsEBD(f.db(), f.settings).MembrosNaoMatriculados(true).Titulo(),
             QStringLiteral("Membros Que Não Pertencem a Células"));
    const QString pagina = PaginasDoRelatorio(fora.Layout(f.settings)).value(0);
    QCOMPARE(linhaCom(pagina, QStringLiteral("Rui Costa")), QStringLiteral("Rui Costa ?"));
}

void tst_RelatoriosDeTurmas::revistasPorCodigoDaPessoa()
{
    F f;
    // The settings say which type of history entry counts as a delivery. The code must be the one
    // used for the type and the entries inserted below, or no delivery would be found.
    f.settings.SetCodTipoHistoricoEntregaDeRevistas(41);
    f.exec("INSERT INTO TiposHistorico (Codigo, Nome) VALUES (41, 'Entrega de literatura')");
    // One of the two Joões got the magazine; a delivery for another class does not count.
    f.historico(F::Joao, 41, QStringLiteral("Jovens"), QStringLiteral("Revista Jovem 1"));
    f.historico(F::Ana, 41, QStringLiteral("Adultos"), QStringLiteral("Revista Jovem 1"));
    ParametrosRelatTurmas p = jovensEm(3);
    p.FiltraBibliografia = true;
    p.Bibliografia = QStringLiteral("Revista Jovem 1");
    // One presence is enough to be considered, so visitors and former students take part in the
    // first list too.
    p.MinimoPresencas = 1;
    const TdmRelatsEBD dm(f.db(), f.settings);
    QCOMPARE(Coluna(dm.AlunosQueDevemReceber(p).Linhas(), "Nome"),
             QStringList({"Ana Souza", "João Silva", "Paulo Mestre", "Rui Costa", "Vera Lúcia"}));
    // The codes show which João remains: 103. The other, 102, already has the magazine and drops
    // out, which a list of names alone could not prove.
    QCOMPARE(Coluna(dm.AlunosQueDevemReceber(p).Linhas(), "Codigo"),
             QStringList({"101", "103", "104", "106", "105"}));
    // Unlike the previous list, this one keeps to people who belong to the class, so Rui and Vera
    // are gone.
    QCOMPARE(Coluna(dm.RevistasNaoEntregues(p).Linhas(), "Nome"), QStringList({"Ana Souza", "João Silva", "Paulo Mestre"}));
    QCOMPARE(Coluna(dm.RevistasEntregues(p).Linhas(), "Nome"), QStringList({"João Silva"}));
    const QString pagina = PaginasDoRelatorio(dm.RevistasEntregues(p).Layout(f.settings)).value(0);
    QVERIFY(pagina.contains(QStringLiteral("Revista: Revista Jovem 1")));
    // Without the class, only the magazine counts: Ana got it in another class.
    p.FiltraEquipe = false;
    // Ana's delivery was recorded for Adultos, so she counted as not served while the class was
    // part of the question. Without it she leaves the list, and people from other classes come in.
    QCOMPARE(Coluna(dm.RevistasNaoEntregues(p).Linhas(), "Turma"), QStringList({"Adultos", "Jovens", "Jovens"}));
}

void tst_RelatoriosDeTurmas::celulasExistentesEHistorico()
{
    F f;
    // Type 'P' places the cell at a person's home, here Ana's, and type 'E', used for team 22
    // below, at an address of its own. The Onde column turns them into "Res. de Ana Souza" and "No
    // endereço".
    f.exec("UPDATE Equipes SET TipoLocal = 'P', CodParticRes = 101, EnderecoCelula = 'Rua das Flores', NumeroCelula = '12', "
           "BairroCelula = 'Centro', CodLider = 102 WHERE Codigo = 20");
    // A second meeting day for the same cell. It must not produce a second row for it.
    f.exec("INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (20, '1', '08:00')");
    f.equipe(21, QStringLiteral("Sem Lugar"), QStringLiteral("C"), 1, QStringLiteral("2"));
    // A cell created under team 20, which the report prints as its origin. Its day "3" comes out
    // as "3ª feira".
    f.equipe(22, QStringLiteral("Filha"), QStringLiteral("C"), 20, QStringLiteral("3"));
    f.exec("UPDATE Equipes SET TipoLocal = 'E', EnderecoCelula = 'Av. Brasil', BairroCelula = 'Sul' WHERE Codigo = 22");
    TdmRelatCelulas celulas(f.db(), f.settings);
    ParametrosRelatTurmas p;
    celulas.CelulasExistentes(p);
    // The cell meeting on Sundays and Wednesdays shows Wednesday; one without a meeting place is left out.
    QCOMPARE(Coluna(celulas.Linhas(), "Nome"), QStringList({"Casa de Oração", "Filha"}));
    QCOMPARE(Coluna(celulas.Linhas(), "Reunioes"), QStringList({"4ª feira 09:00h", "3ª feira 09:00h"}));
    QCOMPARE(Coluna(celulas.Linhas(), "Onde"), QStringList({"Res. de Ana Souza", "No endereço"}));
    QCOMPARE(Coluna(celulas.Linhas(), "Endereco"), QStringList({"Rua das Flores 12", "Av. Brasil"}));
    QCOMPARE(Coluna(celulas.Linhas(), "NumParticipantes"), QStringList({"2", "0"}));
    p.FiltraDiaDaSemana = true;
    // The cell does have a Sunday meeting, but the filter goes by the day that the report shows,
    // Wednesday, and so finds nothing.
    p.DiaDaSemana = QStringLiteral("1");
    celulas.CelulasExistentes(p);
    QCOMPARE(celulas.NumRegistros(), 0);
    // The day filter is switched off first, otherwise the two would combine and the list would
    // stay empty.
    p.FiltraDiaDaSemana = false;
    p.FiltraBairro = true;
    p.Bairro = QStringLiteral("Sul");
    celulas.CelulasExistentes(p);
    QCOMPARE(Coluna(celulas.Linhas(), "Nome"), QStringList({"Filha"}));
    const QString pagina = PaginasDoRelatorio(celulas.LayoutDasCelulas()).value(0);
    QVERIFY(pagina.contains(QStringLiteral("Células Existentes")));
    QVERIFY(pagina.contains(QStringLiteral("Criada a partir de: Casa de Oração")));

    f.exec("INSERT INTO HistoricoMultiplicacaoCelula (CodCelula, DataMultiplicacao, CodLiderNaMultiplicacao, "
           "NumMembrosNaMultiplicacao, NumMembrosNaNovaCelula, CodCelulaFilha) VALUES (20, '2026-02-10 00:00:00', 102, 12, 5, 22)");
    // The same object now holds the history instead of the cells, so it must be printed with
    // LayoutDoHistorico.
    celulas.HistoricoDeMultiplicacao(ParametrosRelatTurmas());
    const QString historico = PaginasDoRelatorio(celulas.LayoutDoHistorico()).value(0);
    QVERIFY(historico.contains(QStringLiteral("Células - Histórico de Multiplicação")));
    // Of the two counts, 12 belongs to the original cell and 5 to the new one, printed beside its
    // name. The leader is the one stored with the multiplication, person 102.
    QCOMPARE(linhaCom(historico, QStringLiteral("10/02/2026")), QStringLiteral("Casa de Oração 12 10/02/2026 João Silva Filha 5"));
}

// Needs a full application, since these tests lay out and draw report pages, which requires fonts.
QTEST_MAIN(tst_RelatoriosDeTurmas)
#include "tst_RelatoriosDeTurmas.moc"
