/*
 * Checks the rules for saving, changing and deleting entries in four lists that belong to a team,
 * each through its own class over the EquipesFixture database. A case seeds a few entries, tries
 * one more and compares the returned bool, the last message and the list read back. Deletions take
 * a queued dialog answer, so it has to be set before the call.
 */
#include "support/EquipesFixture.h"

#include "teams/BibliografiasDaTurma.h"
#include "teams/DiasTurma.h"
#include "teams/PreRequisitosDaTurma.h"
#include "teams/TemasEstudadosDaTurma.h"

#include <QTest>

using MS = MessageService;

// The four lists of a class group or cell: its timetable, the courses it
// requires, the materials it uses and the topics studied on each date.
class tst_ListasDaTurma : public QObject
{
    Q_OBJECT

private slots:
    void dayDefaults_data();
    void dayDefaults();
    void duplicateWeekdayOnInsertOnly_data();
    void duplicateWeekdayOnInsertOnly();
    void prerequisiteCourseOnce();
    void materialOnceAndKeptWhileUsed();
    void topicChecks_data();
    void topicChecks();
};

namespace {

// The lesson date shared by the material and topic tests. It is fixed, so the results do not
// depend on the day of the run.
const QDate kAula(2026, 3, 8);

} // namespace

// Weekdays are kept as text digits with Sunday as "1", so "3" is Tuesday.
void tst_ListasDaTurma::dayDefaults_data()
{
    QTest::addColumn<bool>("celula");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("horario");
    QTest::newRow("cell: Tuesday evening") << true << "3" << "20:00";
    QTest::newRow("class: Sunday morning") << false << "1" << "09:00";
}

void tst_ListasDaTurma::dayDefaults()
{
    QFETCH(QString, dia);
    QFETCH(QString, horario);
    QFETCH(bool, celula);
    const DiasTurma::Dia padrao = DiasTurma::Padrao(celula);
    QCOMPARE(padrao.diaDaSemana, dia);
    QCOMPARE(padrao.horario, horario);
    QCOMPARE(DiasTurma::DiaExtenso(QStringLiteral("3")), QStringLiteral("Terça"));
    // A digit beyond "7" gives an empty name instead of an error.
    QCOMPARE(DiasTurma::DiaExtenso(QStringLiteral("8")), QString());
}

// The test seeds "1" at 09:00 and "3" at 20:00, and each row is tried against these two. The last
// column names the field that should receive the focus, empty when the entry is saved.
void tst_ListasDaTurma::duplicateWeekdayOnInsertOnly_data()
{
    QTest::addColumn<bool>("insercao");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("horario");
    QTest::addColumn<bool>("gravado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    QTest::newRow("insert on a used weekday") << true << "1" << "19:00" << false
                                              << "Este dia da semana já foi cadastrado para esta turma!" << "DiaDaSemana";
    QTest::newRow("insert on a free weekday") << true << "4" << "19:30" << true << "" << "";
    // Only an insertion looks for the weekday being in use. Here "3" at 20:00 becomes "1" at
    // 10:00, and the class ends with two entries on Sunday.
    QTest::newRow("change onto a used weekday") << false << "1" << "10:00" << true << "" << "";
    // The text left by an unfilled time mask counts as an empty time.
    QTest::newRow("insert without a time") << true << "5" << "__:__" << false
                                           << "O campo \"Horário\" não pode estar vazio!" << "Horario";
    QTest::newRow("change without a weekday") << false << "" << "10:00" << false
                                              << "O campo \"Dia da semana\" não pode estar vazio!" << "DiaDaSemana";
}

// The presence of an original entry tells a change from an insertion: nullopt adds, while a Dia
// names the entry to be replaced.
void tst_ListasDaTurma::duplicateWeekdayOnInsertOnly()
{
    QFETCH(QString, dia);
    QFETCH(QString, horario);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    QFETCH(bool, insercao);
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    DiasTurma dias(f.db(), f.messages());
    QVERIFY(dias.Grava(turma, {QStringLiteral("1"), QStringLiteral("09:00")}, std::nullopt));
    QVERIFY(dias.Grava(turma, {QStringLiteral("3"), QStringLiteral("20:00")}, std::nullopt));
    const DiasTurma::Dia novo{dia, horario};
    QString campo;
    // The type is spelled out because nullopt and a braced list give the conditional operator no
    // common type.
    const std::optional<DiasTurma::Dia> original =
        insercao ? std::nullopt : std::optional<DiasTurma::Dia>({QStringLiteral("3"), QStringLiteral("20:00")});
    QFETCH(bool, gravado);
    QCOMPARE(dias.Grava(turma, novo, original, &campo), gravado);
    // When the entry is saved, the expected text is empty, which also shows that the two seeding
    // calls left no message.
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(campo, foco);
    const QVector<DiasTurma::Dia> lista = dias.Lista(turma);
    QCOMPARE(lista.contains(novo), gravado);
    // A saved insertion makes three entries. A change replaces one of the two, and a refusal
    // leaves both as they were.
    QCOMPARE(lista.size(), insercao && gravado ? 3 : 2);
}

void tst_ListasDaTurma::prerequisiteCourseOnce()
{
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Discipulado"), f.igreja, QStringLiteral("U"));
    const int curso = f.addEquipe(QStringLiteral("Fundamentos"), f.igreja, QStringLiteral("A"));
    const int outro = f.addEquipe(QStringLiteral("Batismo"), f.igreja, QStringLiteral("A"));
    PreRequisitosDaTurma pre(f.db(), f.messages());
    // The two teams of type 'A' are offered as courses; the class itself, of type 'U', is not.
    QCOMPARE(pre.Cursos().size(), 2);
    QVERIFY(pre.Grava(turma, QStringLiteral("Discipulado"), {curso, QStringLiteral("Fundamentos")}));
    QVERIFY(!pre.Grava(turma, QStringLiteral("Discipulado"), {curso, QStringLiteral("Fundamentos")}));
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("A classe \"Fundamentos\" já foi incluída como pré-requisito da turma \"Discipulado\""));
    // Changing a row onto another listed course is refused the same way.
    QVERIFY(pre.Grava(turma, QStringLiteral("Discipulado"), {outro, QStringLiteral("Batismo")}));
    // The last argument is the course being replaced. Turning "Batismo" into "Fundamentos" would
    // list the latter twice, so both entries stay.
    QVERIFY(!pre.Grava(turma, QStringLiteral("Discipulado"), {curso, QStringLiteral("Fundamentos")}, outro));
    QCOMPARE(pre.Lista(turma).size(), 2);
    // The same deletion is tried twice: refused in the dialog it returns false and keeps the
    // course, confirmed it removes it.
    f.messages().answerDialog(MS::mrNo);
    QVERIFY(!pre.Exclui(turma, curso));
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(pre.Exclui(turma, curso));
    QCOMPARE(pre.Lista(turma).size(), 1);
    QCOMPARE(pre.Lista(turma).first().nome, QStringLiteral("Batismo"));
}

void tst_ListasDaTurma::materialOnceAndKeptWhileUsed()
{
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    // Material 1 is tied to a topic studied in this class, while material 2 is used nowhere. This
    // is what decides the two deletions below.
    f.exec(QStringLiteral("INSERT INTO Bibliografias (Codigo, Nome) VALUES (1, 'Revista'), (2, 'Bíblia de Estudo')"));
    f.exec(QStringLiteral("INSERT INTO TemasEstudados (Codigo, CodEquipe, Data, Tema, CodBibliografia) "
                          "VALUES (1, :t, :d, 'Fé', 1)"),
           {{QStringLiteral("t"), turma}, {QStringLiteral("d"), kAula}});
    BibliografiasDaTurma b(f.db(), f.messages());
    QVERIFY(b.Inclui(turma, 1));
    QVERIFY(b.Inclui(turma, 2));
    QVERIFY(!b.Inclui(turma, 1));
    QCOMPARE(f.messages().lastText(), QStringLiteral("A bibliografia escolhida já foi cadastrada para esta turma!"));
    // The answer is yes, so the false result comes from the use of the material and not from the
    // user.
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(!b.Exclui(turma, 1));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Esta bibliografia não pode ser excluída porque já foi utilizada em "
                                                     "uma ou mais aulas nesta turma!"));
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(b.Exclui(turma, 2));
    // Only the material in use is left; the repeated insertion has not added a second entry for
    // it.
    QCOMPARE(b.Lista(turma).size(), 1);
    QCOMPARE(b.Lista(turma).first().nome, QStringLiteral("Revista"));
}

// Theme, material and date together identify a topic. Changing the theme or the material is enough
// for a new entry, and a theme made of spaces counts as empty.
void tst_ListasDaTurma::topicChecks_data()
{
    QTest::addColumn<QString>("tema");
    QTest::addColumn<int>("bibliografia");
    QTest::addColumn<bool>("gravado");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("same theme and material") << "Fé" << 1 << false
                                             << "Este tema/bibliografia já foi cadastrado para esta turma nesta data!";
    QTest::newRow("same theme, another material") << "Fé" << 2 << true << "";
    QTest::newRow("another theme") << "Graça" << 1 << true << "";
    QTest::newRow("no theme") << "  " << 1 << false << "O tema não pode estar vazio!";
}

void tst_ListasDaTurma::topicChecks()
{
    QFETCH(QString, tema);
    QFETCH(int, bibliografia);
    QFETCH(bool, gravado);
    QFETCH(QString, mensagem);
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    // The last code used is 40, so the first topic saved must receive 41.
    f.exec(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('TemasEstudados', 40)"));
    TemasEstudadosDaTurma temas(f.sessao());
    // Code 0 marks a topic not yet saved. Grava writes the new code back into the object, so the
    // same object saved again further down is a change.
    TemasEstudadosDaTurma::Tema primeiro{0, QStringLiteral("Fé"), 1, {}, QStringLiteral("Hb 11")};
    QVERIFY(temas.Grava(turma, kAula, primeiro));
    QCOMPARE(primeiro.codigo, 41);
    TemasEstudadosDaTurma::Tema novo{0, tema, bibliografia, {}, {}};
    QCOMPARE(temas.Grava(turma, kAula, novo), gravado);
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(temas.Lista(turma, kAula).size(), gravado ? 2 : 1);
    // Another date is another lesson; a change is not checked for duplicates.
    TemasEstudadosDaTurma::Tema outroDia{0, QStringLiteral("Fé"), 1, {}, {}};
    // One week later the same theme and material are accepted, whatever the row tried before.
    QVERIFY(temas.Grava(turma, kAula.addDays(7), outroDia));
    // The object now has code 41, so this updates the first topic and its details replace "Hb 11".
    primeiro.detalhamento = QStringLiteral("Hb 11.1-6");
    QVERIFY(temas.Grava(turma, kAula, primeiro));
    // The old details are gone, and topics saved without details add no blank entry.
    QCOMPARE(temas.Detalhamentos(), QStringList{QStringLiteral("Hb 11.1-6")});
}

QTEST_GUILESS_MAIN(tst_ListasDaTurma)
#include "tst_ListasDaTurma.moc"
