/*
 * Fills a fixture database once with five tasks and checks the conditions that CriteriosDeTarefa
 * builds from a set of choices. The data-driven test copies each row into a criteria object, runs
 * the resulting text and its bound values through one shared query helper, and compares the sorted
 * task names. Another test inspects the text and the values directly. The database and the codes
 * kept at the start are shared between tests and only read after that, so the tests do not depend
 * on their order.
 */
#include "support/ParametrosFixture.h"

#include "core/db/JetRecordset.h"
#include "reports/CriteriosDeTarefa.h"

#include <QTest>

// The task filter's choices made into conditions on Tarefas, run on a small
// set of tasks the way the task list reads them (joined with their types):
// which tasks pass, and that no chosen value is written into the statement.
class TstFiltroDeTarefas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tarefasQuePassam_data();
    void tarefasQuePassam();
    void valoresSempreComoParametros();

private:
    // Runs the conditions in c as the WHERE part of a query and returns the matching task names in
    // alphabetical order.
    QStringList nomes(const CondicoesDeTarefas &c);

    std::unique_ptr<ParametrosFixture> m_f;
    int m_ana = 0, m_bruno = 0, m_culto = 0, m_mutirao = 0;
};

void TstFiltroDeTarefas::initTestCase()
{
    m_f = std::make_unique<ParametrosFixture>();
    ParametrosFixture &f = *m_f;
    m_ana = f.addPessoa(QStringLiteral("Ana"));
    m_bruno = f.addPessoa(QStringLiteral("Bruno"));
    const int tipo = f.addTipoEvento(QStringLiteral("Culto"));
    m_culto = f.addEvento(QStringLiteral("Culto de Natal"), tipo, QDate(2026, 12, 24), QDate(2026, 12, 24));
    m_mutirao = f.addEvento(QStringLiteral("Mutirão"), tipo, QDate(2026, 12, 28), QDate(2026, 12, 28));
    f.addGrupoTarefa(1, QStringLiteral("Louvor"));
    f.addGrupoTarefa(2, QStringLiteral("Limpeza"));
    f.addTipoTarefa(10, QStringLiteral("Ensaio"), 1);
    f.addTipoTarefa(11, QStringLiteral("Som"), 1);
    f.addTipoTarefa(20, QStringLiteral("Faxina"), 2);
    using T = ParametrosFixture::Tarefa;
    // The values are name, status, priority, read mark, executor, type and event. The five rows
    // differ so that each filter cuts the list at a different place; changing one value here
    // shifts the expected lists below.
    f.addTarefa(T{QStringLiteral("Ensaiar"), QStringLiteral("N"), QStringLiteral("9"), QStringLiteral("N"), m_ana, 10, m_culto});
    f.addTarefa(T{QStringLiteral("Montar som"), QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("S"), m_bruno, 11, m_culto});
    f.addTarefa(T{QStringLiteral("Varrer"), QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("N"), m_ana, 20, m_mutirao});
    f.addTarefa(T{QStringLiteral("Adiar compras"), QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("S"), m_bruno, 20, m_mutirao});
    // An old task: no type, no executor, its read mark never written.
    f.addTarefa(T{QStringLiteral("Sem tipo"), QStringLiteral("R"), QStringLiteral("5"), QVariant(), 0, 0, 0});
}

QStringList TstFiltroDeTarefas::nomes(const CondicoesDeTarefas &c)
{
    // The LEFT JOIN keeps tasks without a type. An inner join would drop "Sem tipo" before the
    // conditions were even tried, and the rows that expect it would fail.
    const JetRecordset rs = m_f->db().Query(
        QStringLiteral("SELECT Tarefas.Nome FROM Tarefas LEFT JOIN TiposTarefa ON TiposTarefa.Codigo = "
                       "Tarefas.TipoTarefa WHERE ")
            + c.sql + QStringLiteral(" ORDER BY Tarefas.Nome"),
        c.valores);
    QStringList n;
    for (int r = 0; r < rs.RecordCount(); ++r)
        n << rs.text(r, 0);
    return n;
}

void TstFiltroDeTarefas::tarefasQuePassam_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("prioridades");
    QTest::addColumn<QString>("lidas");
    QTest::addColumn<QString>("executor"); // "Ana", "Bruno" or empty
    QTest::addColumn<QString>("evento");   // "Natal", "Mutirão" or empty
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<QStringList>("esperadas");
    const QString todos = QStringLiteral("NACDR"), todas = QStringLiteral("159"), ambas = QStringLiteral("SN");
    // With "SN" the read mark must not restrict at all: a plain comparison with S or N would lose
    // "Sem tipo", whose mark is null.
    QTest::newRow("tudo marcado: também a tarefa sem marca de leitura")
        << todos << todas << ambas << "" << "" << 0 << 0
        << QStringList{"Adiar compras", "Ensaiar", "Montar som", "Sem tipo", "Varrer"};
    // An empty status or priority string adds no restriction instead of refusing all tasks. With
    // only "N" left, the null mark of "Sem tipo" does not count as unread.
    QTest::newRow("nenhum status nem prioridade: só a leitura restringe")
        << "" << "" << "N" << "" << "" << 0 << 0 << QStringList{"Ensaiar", "Varrer"};
    QTest::newRow("só as já lidas") << todos << todas << "S" << "" << "" << 0 << 0
                                    << QStringList{"Adiar compras", "Montar som"};
    QTest::newRow("em andamento e concluídas") << "AC" << todas << ambas << "" << "" << 0 << 0
                                               << QStringList{"Montar som", "Varrer"};
    QTest::newRow("só rejeitadas") << "R" << todas << ambas << "" << "" << 0 << 0 << QStringList{"Sem tipo"};
    QTest::newRow("prioridade alta") << todos << "9" << ambas << "" << "" << 0 << 0 << QStringList{"Ensaiar"};
    QTest::newRow("executor") << todos << todas << ambas << "Ana" << "" << 0 << 0
                              << QStringList{"Ensaiar", "Varrer"};
    QTest::newRow("evento") << todos << todas << ambas << "" << "Natal" << 0 << 0
                            << QStringList{"Ensaiar", "Montar som"};
    QTest::newRow("tipo") << todos << todas << ambas << "" << "" << 20 << 0
                          << QStringList{"Adiar compras", "Varrer"};
    // A group is matched through its types: group 1 holds types 10 and 11, which gives "Ensaiar"
    // and "Montar som".
    QTest::newRow("grupo pelos tipos do grupo") << todos << todas << ambas << "" << "" << 0 << 1
                                                << QStringList{"Ensaiar", "Montar som"};
    QTest::newRow("grupo, executor e leitura juntos") << todos << todas << "S" << "Bruno" << "" << 0 << 2
                                                      << QStringList{"Adiar compras"};
    QTest::newRow("evento de outro executor") << todos << todas << ambas << "Bruno" << "Mutirão" << 0 << 0
                                              << QStringList{"Adiar compras"};
}

void TstFiltroDeTarefas::tarefasQuePassam()
{
    QFETCH(QString, status);
    QFETCH(QString, prioridades);
    QFETCH(QString, lidas);
    QFETCH(QString, executor);
    QFETCH(QString, evento);
    QFETCH(int, tipo);
    QFETCH(int, grupo);
    QFETCH(QStringList, esperadas);
    CriteriosDeTarefa c;
    c.status = status;
    c.prioridades = prioridades;
    c.lidas = lidas;
    // Codes exist only after initTestCase, so the rows carry names and they are turned into codes
    // here. Zero stands for no choice.
    c.executor = executor == QLatin1String("Ana") ? m_ana : executor == QLatin1String("Bruno") ? m_bruno : 0;
    c.evento = evento == QLatin1String("Natal") ? m_culto : evento.isEmpty() ? 0 : m_mutirao;
    c.tipo = tipo;
    c.grupo = grupo;
    QCOMPARE(nomes(c.CalculaWhereSQLTarefa()), esperadas);
}

void TstFiltroDeTarefas::valoresSempreComoParametros()
{
    CriteriosDeTarefa c;
    c.status = QStringLiteral("NA");
    c.prioridades = QStringLiteral("9");
    c.lidas = QStringLiteral("S");
    // These codes are long and unlike anything else in the statement, so finding one in the text
    // can only mean that a value was written into it.
    c.evento = 48213;
    c.executor = 51977;
    c.tipo = 60341;
    c.grupo = 70459;
    const CondicoesDeTarefas w = c.CalculaWhereSQLTarefa();
    // The letters are sought with their quotes, because a bare N or A also occurs in column names
    // and keywords.
    for (const char *valor : {"48213", "51977", "60341", "70459", "'N'", "'A'", "'9'", "'S'"})
        QVERIFY2(!w.sql.contains(QLatin1String(valor)), valor);
    // Every name in the text has its value, and nothing else is bound.
    QCOMPARE(w.valores.size(), 2 + 1 + 1 + 4);
    // The keys are stored without the colon that marks a placeholder in the text.
    for (auto it = w.valores.cbegin(); it != w.valores.cend(); ++it)
        QVERIFY2(w.sql.contains(QLatin1Char(':') + it.key()), qPrintable(it.key()));
    // No task has these codes, so the list is empty; running the query also shows that the
    // database accepts all the conditions together.
    QCOMPARE(nomes(w), QStringList());
}

// No widget is used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TstFiltroDeTarefas)
#include "tst_FiltroDeTarefas.moc"
