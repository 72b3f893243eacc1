/*
 * Checks the event task lists at two levels: the rows TdmRelatProjetos reads, sorts and words, and
 * the PDF text that TrelatTarefasDoEvento makes of them. A test first calls AbreTarefasDoEvento()
 * with an event, a list kind and an order; Tarefas() then holds the rows, which nomes() reduces to
 * names and imprime() prints and reads back page by page. The database is built anew in each test,
 * so tasks added by one do not reach another.
 */
#include "support/TarefasDoEventoFixture.h"

#include "TextoDoPdf.h"

#include "reports/dtmRelatProjetos.h"
#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/relatTarefasDoEvento.h"

#include <QTest>

using Lista = TdmRelatProjetos::Lista;
using Ordem = TdmRelatProjetos::Ordem;
using T = TarefasDoEventoFixture::Tarefa;
// Needed because the list kind and the order are test data columns, and QFETCH can only fetch
// types known to Qt's metatype system.
Q_DECLARE_METATYPE(TdmRelatProjetos::Lista)
Q_DECLARE_METATYPE(TdmRelatProjetos::Ordem)

namespace {

// Event 1's tasks in two groups and one without a type, for two people
// and one without an executor; one task of another event and one of a
// project with the same code, which no list shows.
struct Fixture : TarefasDoEventoFixture
{
    Fixture()
    {
        addGrupo(1, QStringLiteral("Louvor"));
        addGrupo(2, QStringLiteral("Cantina"));
        addTipo(10, QStringLiteral("Ensaio"), 1);
        addTipo(20, QStringLiteral("Lanche"), 2);
        addPessoa(1, QStringLiteral("Ana"));
        addPessoa(2, QStringLiteral("Bruno"));
        // The values are name, type, executor, status code, priority code and planned start. This
        // task has the latest status by neither word nor code, yet the highest priority code and
        // Bruno as executor, so different orders place it differently.
        T t{QStringLiteral("Ensaiar coral"), 10, 2, QStringLiteral("C"), QStringLiteral("9"), QDate(2027, 4, 3)};
        // The bold group inside the RTF checks that formatting in mid-sentence is removed without
        // losing or splitting the words.
        t.detalhamento = QStringLiteral("{\\rtf1\\ansi Ensaiar os hinos {\\b 1 e 2}\\par}");
        addTarefa(t);
        // Assigning a whole new value also resets detalhamento, so this task has no description;
        // Ana's page relies on that.
        t = {QStringLiteral("Afinar piano"), 10, 1, QStringLiteral("N"), QStringLiteral("1"), QDate(2027, 4, 2)};
        t.comentExecutor = QStringLiteral("Afinador marcado");
        addTarefa(t);
        addTarefa({QStringLiteral("Comprar pão"), 20, 1, QStringLiteral("A"), QStringLiteral("5"), QDate(2027, 4, 1)});
        // Type 0 and executor 0 stand for none. This task therefore has neither group nor executor
        // and leads the expected lists in both arrangements.
        addTarefa({QStringLiteral("Limpar salão"), 0, 0, QStringLiteral("D"), QStringLiteral("9"), QDate(2027, 4, 4)});
        t = {QStringLiteral("De outro evento"), 10, 1};
        t.codEvento = 2;
        addTarefa(t);
        t = {QStringLiteral("Do projeto"), 10, 1};
        // Same parent code as the event's tasks but another parent type, so a query that compared
        // the code alone would count this task too.
        t.tipoPai = QStringLiteral("P");
        addTarefa(t);
    }
};

QStringList nomes(const TdmRelatProjetos &dm)
{
    QStringList r;
    for (const auto &t : dm.Tarefas())
        r << t.value(QStringLiteral("Nome")).toString();
    return r;
}

// Takes data already opened; lista should be the kind it was opened with. A failed export gives an
// empty list, which the callers' page counts turn into a test failure.
QStringList imprime(const TdmRelatProjetos &dm, Lista lista, const QString &arquivo)
{
    const Relatorio r = TrelatTarefasDoEvento::Monta(dm, lista, {QStringLiteral("Culto de Páscoa"),
                                                                 QStringLiteral("Igreja da Esperança"), QString(), QDate(2027, 1, 1)});
    if (!ImpressaoDeRelatorio::ExportaPdf(r, arquivo))
        return {};
    return PaginasDoPdf(arquivo);
}

} // namespace

class TestRelatProjetos : public QObject
{
    Q_OBJECT

private slots:
    void ordens_data();
    void ordens();
    void eventoSemTarefas();
    void palavras_data();
    void palavras();
    void listaPorGrupoImpressa();
    void listasPorResponsavelImpressas();
};

void TestRelatProjetos::ordens_data()
{
    QTest::addColumn<Lista>("lista");
    QTest::addColumn<Ordem>("ordem");
    QTest::addColumn<QStringList>("esperado");
    // The group (empty first), or the executor (none first), then the choice.
    QTest::newRow("group, status word") << Lista::PorGrupo << Ordem::Status
                                        << QStringList{"Limpar salão", "Comprar pão", "Ensaiar coral", "Afinar piano"};
    // Group comes before date: Limpar salão has the latest date, 4 April, but no group, so it
    // leads. Cantina follows, then Louvor with 2 April before 3 April.
    QTest::newRow("group, planned start") << Lista::PorGrupo << Ordem::InicioPrevisto
                                          << QStringList{"Limpar salão", "Comprar pão", "Afinar piano", "Ensaiar coral"};
    QTest::newRow("executor, status word") << Lista::Detalhamento << Ordem::Status
                                           << QStringList{"Limpar salão", "Comprar pão", "Afinar piano", "Ensaiar coral"};
    // Ana's tasks come in code order, 1 before 5. Limpar salão has code 9 and still leads, because
    // having no executor sorts first.
    QTest::newRow("executor, priority code 1 5 9") << Lista::Andamento << Ordem::Prioridade
                                                   << QStringList{"Limpar salão", "Afinar piano", "Comprar pão", "Ensaiar coral"};
}

void TestRelatProjetos::ordens()
{
    QFETCH(Lista, lista);
    QFETCH(Ordem, ordem);
    Fixture f;
    TdmRelatProjetos dm(f.db());
    // Four of the six tasks: the one of event 2 and the one of the project are left out.
    QCOMPARE(dm.AbreTarefasDoEvento({1, lista, ordem}), 4);
    QTEST(nomes(dm), "esperado");
    // The first row is Limpar salão in all four orders; its missing group and executor must arrive
    // as empty text.
    const auto &semTipo = dm.Tarefas().first();
    QCOMPARE(semTipo.value(QStringLiteral("Grupo")).toString(), QString());
    QCOMPARE(semTipo.value(QStringLiteral("Responsavel")).toString(), QString());
}

// No task, also when the code is the "nothing chosen" one; reading again
// sees a task added meanwhile.
void TestRelatProjetos::eventoSemTarefas()
{
    Fixture f;
    TdmRelatProjetos dm(f.db());
    QCOMPARE(dm.AbreTarefasDoEvento({7, Lista::PorGrupo, Ordem::Status}), 0);
    QVERIFY(dm.Tarefas().isEmpty());
    QCOMPARE(dm.AbreTarefasDoEvento({-9999, Lista::PorGrupo, Ordem::Status}), 0);
    T nova{QStringLiteral("Nova"), 10, 1};
    nova.codEvento = 7;
    f.addTarefa(nova);
    QCOMPARE(dm.AbreTarefasDoEvento({7, Lista::PorGrupo, Ordem::Status}), 1);
}

void TestRelatProjetos::palavras_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("prioridade");
    QTest::addColumn<QString>("textoStatus");
    QTest::addColumn<QString>("textoPrioridade");
    QTest::newRow("N 9") << "N" << "9" << QStringLiteral("Não Iniciada") << "Alta";
    QTest::newRow("A 5") << "A" << "5" << "Em andamento" << QStringLiteral("Média");
    QTest::newRow("D 1") << "D" << "1" << "Adiada" << "Baixa";
    QTest::newRow("C") << "C" << "1" << QStringLiteral("Concluída") << "Baixa";
    QTest::newRow("R") << "R" << "9" << "Rejeitada" << "Alta";
    // Codes outside the known sets give empty words and are not printed as they are.
    QTest::newRow("unknown codes") << "X" << "3" << "" << "";
}

void TestRelatProjetos::palavras()
{
    QFETCH(QString, status);
    QFETCH(QString, prioridade);
    // The plain base fixture is used, so the task added here is the sole one and the count of 1
    // holds.
    TarefasDoEventoFixture f;
    f.addTarefa({QStringLiteral("Uma"), 0, 0, status, prioridade});
    TdmRelatProjetos dm(f.db());
    QCOMPARE(dm.AbreTarefasDoEvento({1, Lista::PorGrupo, Ordem::Status}), 1);
    const QVariantMap &t = dm.Tarefas().first();
    QTEST(t.value(QStringLiteral("Status")).toString(), "textoStatus");
    QTEST(t.value(QStringLiteral("Prioridade")).toString(), "textoPrioridade");
    // The raw code stays available beside the word, also for an unknown one: "3" is kept here
    // while Prioridade is empty.
    QCOMPARE(t.value(QStringLiteral("PriorNum")).toString(), prioridade);
}

// The list by group as printed: the event as title, the groups' captions
// (the tasks without type under an empty one), words and dates.
void TestRelatProjetos::listaPorGrupoImpressa()
{
    Fixture f;
    QTemporaryDir dir;
    TdmRelatProjetos dm(f.db());
    dm.AbreTarefasDoEvento({1, Lista::PorGrupo, Ordem::Status});
    const QStringList paginas = imprime(dm, Lista::PorGrupo, dir.filePath(QStringLiteral("grupo.pdf")));
    // The groups share one page, unlike the lists by executor, which start a page for each.
    QCOMPARE(paginas.size(), 1);
    const QString &p = paginas.first();
    for (const QString &t : {QStringLiteral("Culto de Páscoa"), QStringLiteral("Igreja da Esperança"),
                             QStringLiteral("Lista de Tarefas por Grupo"), QStringLiteral("Grupo: Cantina"),
                             QStringLiteral("Grupo: Louvor"), QStringLiteral("Comprar pão Ana 01/04/2027"),
                             QStringLiteral("Concluída"), QStringLiteral("Em andamento"), QStringLiteral("Média"),
                             QStringLiteral("Página 1")})
        QVERIFY2(p.contains(t), qPrintable(t + QStringLiteral(" / ") + p));
    // The empty group's caption comes first, before the first group's.
    const int vazio = p.indexOf(QRegularExpression(QStringLiteral("Grupo: *\\n")));
    // The pattern accepts nothing but spaces between "Grupo:" and the line's end. The test for
    // vazio >= 0 is needed because a missing caption gives -1, which would pass as lying before
    // Cantina.
    QVERIFY(vazio >= 0 && vazio < p.indexOf(QStringLiteral("Grupo: Cantina")));
    QVERIFY(p.indexOf(QStringLiteral("Limpar salão")) < p.indexOf(QStringLiteral("Grupo: Cantina")));
    // Ensaiar coral has a description, so this shows that the list by group leaves descriptions
    // out.
    QVERIFY(!p.contains(QStringLiteral("Detalhamento")));
    QVERIFY(!p.contains(QStringLiteral("De outro evento")));
}

// By executor: a page each (no executor first); the description's caption
// and text (RTF read as words) only under a task that has one, and the
// progress list's "Andamento:" only under the executor's note.
void TestRelatProjetos::listasPorResponsavelImpressas()
{
    Fixture f;
    QTemporaryDir dir;
    TdmRelatProjetos dm(f.db());
    dm.AbreTarefasDoEvento({1, Lista::Detalhamento, Ordem::Status});
    const QStringList detalhe = imprime(dm, Lista::Detalhamento, dir.filePath(QStringLiteral("detalhe.pdf")));
    // Three pages: no executor, Ana, Bruno. The indexes used below follow that order.
    QCOMPARE(detalhe.size(), 3);
    QVERIFY(detalhe.at(0).contains(QStringLiteral("Limpar salão")));
    QVERIFY(detalhe.at(1).contains(QStringLiteral("Responsável: Ana")));
    QVERIFY(!detalhe.at(1).contains(QStringLiteral("Detalhamento")));
    QVERIFY(detalhe.at(2).contains(QStringLiteral("Responsável: Bruno")));
    QVERIFY(detalhe.at(2).contains(QStringLiteral("Detalhamento")));
    QVERIFY(detalhe.at(2).contains(QStringLiteral("Ensaiar os hinos 1 e 2")));
    QVERIFY(!detalhe.join(QString()).contains(QStringLiteral("rtf")));
    for (const QString &p : detalhe)
        QVERIFY(p.contains(QStringLiteral("Lista de Tarefas por Responsável")) && p.contains(QStringLiteral("Culto de Páscoa")));

    // The same object is opened again for the other kind before printing, which replaces the rows
    // used for the first PDF.
    dm.AbreTarefasDoEvento({1, Lista::Andamento, Ordem::Status});
    const QStringList andamento = imprime(dm, Lista::Andamento, dir.filePath(QStringLiteral("andamento.pdf")));
    QCOMPARE(andamento.size(), 3);
    QVERIFY(andamento.at(1).contains(QStringLiteral("Andamento:")));
    QVERIFY(andamento.at(1).contains(QStringLiteral("Afinador marcado")));
    QVERIFY(!andamento.at(2).contains(QStringLiteral("Andamento:")));
    // Bruno's task has a description but no executor's note: the progress list prints neither the
    // description nor an empty caption.
    QVERIFY(!andamento.at(2).contains(QStringLiteral("Ensaiar os hinos")));
}

QTEST_MAIN(TestRelatProjetos)
#include "tst_RelatProjetos.moc"
