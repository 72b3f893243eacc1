/*
 * Puts people, movements and teams into a fixture database, runs the checks of TestesPreRequisitos
 * on them and compares both the verdict and the text each check leaves behind. The checks that
 * read the database get a fresh MembrosFixture for each test or row, so nothing carries over
 * between them. Where the text goes in already filled, the comparison proves that a refusal
 * appends its reason and a pass leaves the text alone. FiltroCandidatos is tested from two sides:
 * its predicates on plain structs with no database, and its two lists on stored people.
 */
#include "support/MembrosFixture.h"

#include "teams/FiltroCandidatos.h"
#include "teams/TestesPreRequisitos.h"

#include <QTest>

namespace {

// Stands in the text before a check runs. A check that assigned instead of appending would lose
// "antes;" and fail the comparison with kAntes + motivo. Passing rows have an empty motivo, so
// there the text must come back exactly as it went in.
const QString kAntes = QStringLiteral("antes;");

// Turns a day of the data table into a fixed UTC moment for the fixture's clock, so the age rows
// do not depend on the day the tests are run.
QDateTime momento(const QDate &d)
{
    return QDateTime(d, QTime(9, 30), Qt::UTC);
}

} // namespace

// The tests a candidate passes to become a student, at their bounds, with
// the reason line each refusal gives, and the candidate filter of the
// inclusion dialog.
class tst_TestesPreRequisitos : public QObject
{
    Q_OBJECT

private slots:
    // QTest fills the rows from the slot with the _data suffix and then runs its namesake once per
    // row. The two names must stay in step, or QFETCH finds no data.
    void ageBand_data();
    void ageBand();
    void baptismTime_data();
    void baptismTime();
    void membershipTime_data();
    void membershipTime();
    void teamMembership_data();
    void teamMembership();
    void personFields_data();
    void personFields();
    void capacity_data();
    void capacity();
    void prerequisiteClasses();
    void monthsBetween_data();
    void monthsBetween();
    void candidateFilter_data();
    void candidateFilter();
    void candidateLists();
};

void tst_TestesPreRequisitos::ageBand_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<bool>("passa");
    QTest::addColumn<QString>("motivo");

    // The band is 10 to 12 in completed years, both ends included. Born on 2013-03-11, a person is
    // still 12 on 2026-03-10 and passes; born one day earlier she is 13 and is refused.
    const QString fora = QStringLiteral("  -  Não pertence a faixa etária definida nos pré-requisitos da turma;");
    QTest::newRow("10th birthday") << QDate(2016, 3, 10) << QDate(2026, 3, 10) << true << QString();
    QTest::newRow("day before the 10th") << QDate(2016, 3, 11) << QDate(2026, 3, 10) << false << fora;
    QTest::newRow("day before the 13th") << QDate(2013, 3, 11) << QDate(2026, 3, 10) << true << QString();
    QTest::newRow("13th birthday") << QDate(2013, 3, 10) << QDate(2026, 3, 10) << false << fora;
    // 2026 has no 29 February, so this birthday counts from 1 March: on 28 February the person is
    // still 9, and the next row, one day later, passes.
    QTest::newRow("29 February, not yet 10 on 28 February") << QDate(2016, 2, 29) << QDate(2026, 2, 28) << false << fora;
    QTest::newRow("29 February, 10 on 1 March") << QDate(2016, 2, 29) << QDate(2026, 3, 1) << true << QString();
    // A missing birth date is refused with a reason of its own, so the user can tell incomplete
    // data from a wrong age.
    QTest::newRow("no birth date")
        << QDate() << QDate(2026, 3, 10) << false
        << QStringLiteral("  -  Não possui data de nascimento cadastrada não podendo definir se pertence ou não à faixa "
                          "etária definida nos pré-requisitos da turma;");
}

void tst_TestesPreRequisitos::ageBand()
{
    QFETCH(QDate, nascimento);
    QFETCH(QDate, hoje);
    QFETCH(bool, passa);
    QFETCH(QString, motivo);

    MembrosFixture f;
    // The clock is set before the check runs, because the age is counted up to this moment and not
    // up to the system date.
    f.agora = momento(hoje);
    const int pessoa = f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"), nascimento);
    const int faixa = f.addFaixa(10, 12);
    QString texto = kAntes;
    QCOMPARE(TestesPreRequisitos(f.sessao()).TestaFaixaEtaria(pessoa, faixa, texto), passa);
    QCOMPARE(texto, kAntes + motivo);
}

void tst_TestesPreRequisitos::baptismTime_data()
{
    QTest::addColumn<QVector<QDate>>("batismos");
    QTest::addColumn<int>("meses");
    QTest::addColumn<bool>("semTipo");
    QTest::addColumn<bool>("passa");
    QTest::addColumn<QString>("motivo");

    const QString recente = QStringLiteral("  -  Não possui tempo de batismo suficiente para participar desta turma;");
    // Now is 2026-03-10 09:30.
    QTest::newRow("0 months, baptised today") << QVector<QDate>{QDate(2026, 3, 10)} << 0 << false << true << QString();
    // With 0 months asked, a date later than the clock still passes; what matters here is that a
    // dated row exists.
    QTest::newRow("0 months, a date ahead") << QVector<QDate>{QDate(2027, 1, 1)} << 0 << false << true << QString();
    // Counted as MesesEntre counts, 12 months are 12 x 30.4375 = 365.25 days. From midnight of
    // 2025-03-10 to 09:30 of 2026-03-10 there are about 365.4, so the time of day decides: 365
    // days exactly would give 11. The next row has about 364.4 and fails.
    QTest::newRow("12 months on the day") << QVector<QDate>{QDate(2025, 3, 10)} << 12 << false << true << QString();
    QTest::newRow("12 months less a day") << QVector<QDate>{QDate(2025, 3, 11)} << 12 << false << false << recente;
    // The newer date is about 2 months back and the older about 70. With 24 asked, the row passes
    // only when the older date is taken, although it is inserted second.
    QTest::newRow("earliest of two rows counts")
        << QVector<QDate>{QDate(2026, 1, 1), QDate(2020, 5, 5)} << 24 << false << true << QString();
    // The undated row must be skipped and not taken for the earliest, or the dated one beside it
    // would be lost.
    QTest::newRow("a row without date beside a dated one")
        << QVector<QDate>{QDate(), QDate(2020, 5, 5)} << 24 << false << true << QString();
    // Even 0 months cannot be met without a date: the time is unknown, which is a different
    // refusal from too short a time.
    QTest::newRow("only a row without date")
        << QVector<QDate>{QDate()} << 0 << false << false
        << QStringLiteral("  -  Não possui a data do batismo cadastrada não podendo-se determinar o tempo de batismo;");
    QTest::newRow("no baptism row") << QVector<QDate>{} << 0 << false << false
                                    << QStringLiteral("  -  Não existe registro de batismo em seu cadastro! ");
    // The person does have a dated row here, yet the missing type is reported, because without the
    // type no movement can be recognised as a baptism.
    QTest::newRow("no baptism type")
        << QVector<QDate>{QDate(2020, 1, 1)} << 0 << true << false
        << QStringLiteral("  -  Não possui nenhum tipo de movimento cadastrado como \"Batismo\";");
}

void tst_TestesPreRequisitos::baptismTime()
{
    QFETCH(QVector<QDate>, batismos);
    QFETCH(int, meses);
    QFETCH(bool, semTipo);
    QFETCH(bool, passa);
    QFETCH(QString, motivo);

    MembrosFixture f;
    const int pessoa = f.addPessoa(QStringLiteral("João"));
    const int outra = f.addPessoa(QStringLiteral("Outro"));
    // Another person's old baptism. If the check did not restrict the movements to the person
    // asked about, "no baptism row" would pass because of it.
    f.addMovimento(outra, f.tipoBatismo, QDate(1990, 1, 1));
    for (const QDate &d : batismos)
        f.addMovimento(pessoa, f.tipoBatismo, d);
    // A letter is not a baptism, however old.
    f.addMovimento(pessoa, f.tipoCarta, QDate(1980, 1, 1));
    // The new name still begins with "Batismo", so this row also proves that the type is found by
    // its whole name and not by its beginning.
    if (semTipo)
        f.exec(QStringLiteral("UPDATE TiposMovimento SET Nome = 'Batismo na Infância' WHERE Codigo = :c"),
               {{QStringLiteral("c"), f.tipoBatismo}});
    QString texto = kAntes;
    QCOMPARE(TestesPreRequisitos(f.sessao()).TestaTempoBatismo(pessoa, meses, texto), passa);
    QCOMPARE(texto, kAntes + motivo);
}

// One movement of a person for the membership rows. With sentido "A" it counts as an entry and
// with "D" as a dismissal; externo "S" takes an entry out of the count, while "N" or an empty mark
// leaves it in.
struct Mov
{
    QDate data;
    QString sentido;
    QString externo;
};
// QTest keeps column values through Qt's meta-type system, and this makes QVector<Mov> usable as a
// column. The macro has to stand at global scope, so Mov is not in the anonymous namespace.
Q_DECLARE_METATYPE(Mov)

void tst_TestesPreRequisitos::membershipTime_data()
{
    QTest::addColumn<QVector<Mov>>("movimentos");
    QTest::addColumn<int>("meses");
    QTest::addColumn<bool>("passa");
    QTest::addColumn<QString>("motivo");

    const QString curto = QStringLiteral("  -  Não possui tempo como membro suficiente para participar desta turma;");
    const QString nenhuma = QStringLiteral("  -  Não possui nenhum registro de entrada na igreja;");
    const QString N = QStringLiteral("N");
    const QString A = QStringLiteral("A");
    const QString D = QStringLiteral("D");
    // 2025-09-08 lies 183 days before 2026-03-10, just above 6 x 30.4375 = 182.625 days.
    QTest::newRow("six months on the day") << QVector<Mov>{{QDate(2025, 9, 8), A, N}} << 6 << true << QString();
    // By the calendar this is six months to the day, but it is only about 181.4 days and is
    // refused. Months are average lengths here, not calendar months.
    QTest::newRow("six months less two days") << QVector<Mov>{{QDate(2025, 9, 10), A, N}} << 6 << false << curto;
    QTest::newRow("no movement") << QVector<Mov>{} << 0 << false << nenhuma;
    QTest::newRow("external entry only") << QVector<Mov>{{QDate(2000, 1, 1), A, QStringLiteral("S")}} << 0 << false
                                         << nenhuma;
    // Only an explicit "S" excludes an entry. A comparison that demanded "N" would lose the
    // entries whose mark was never filled in.
    QTest::newRow("entry without the external mark") << QVector<Mov>{{QDate(2000, 1, 1), A, QString()}} << 12 << true
                                                      << QString();
    // The dismissal of 2010 does not restart the count. From the readmission in 2026 there are
    // only about 2 months, so the 12 asked can come only from the entry of 2000.
    QTest::newRow("readmitted: counts from the earliest entry")
        << QVector<Mov>{{QDate(2000, 1, 1), A, N}, {QDate(2010, 1, 1), D, N}, {QDate(2026, 1, 1), A, N}} << 12
        << true << QString();
    // 290 months is over 24 years, which only the entry of 2001 can give. The earliest date must
    // be sought by value, since it is the last one inserted.
    QTest::newRow("the earliest entry typed last")
        << QVector<Mov>{{QDate(2026, 1, 1), A, N}, {QDate(2001, 6, 1), A, N}} << 290 << true << QString();
    QTest::newRow("the earliest entry still too recent")
        << QVector<Mov>{{QDate(2025, 12, 1), A, N}, {QDate(2026, 1, 1), A, N}} << 12 << false << curto;
    QTest::newRow("a dismissal alone is no entry") << QVector<Mov>{{QDate(2010, 1, 1), D, N}} << 0 << false << nenhuma;
}

void tst_TestesPreRequisitos::membershipTime()
{
    QFETCH(QVector<Mov>, movimentos);
    QFETCH(int, meses);
    QFETCH(bool, passa);
    QFETCH(QString, motivo);

    MembrosFixture f;
    const int pessoa = f.addPessoa(QStringLiteral("Maria"), QStringLiteral("F"));
    // The movement type merely follows the direction, so that the stored data is plausible; the
    // direction itself is passed on as a separate value.
    for (const Mov &m : movimentos)
        f.addMovimento(pessoa, m.sentido == QLatin1String("A") ? f.tipoBatismo : f.tipoExclusao, m.data, m.sentido,
                       m.externo);
    QString texto = kAntes;
    QCOMPARE(TestesPreRequisitos(f.sessao()).TestaTempoMembro(pessoa, meses, texto), passa);
    QCOMPARE(texto, kAntes + motivo);
}

void tst_TestesPreRequisitos::teamMembership_data()
{
    QTest::addColumn<QString>("onde");  // where the person has a place
    QTest::addColumn<bool>("filhas");
    QTest::addColumn<bool>("passa");
    QTest::addColumn<QString>("motivo");

    const QString primeira = QStringLiteral("  -  Não pertence à equipe definida nos pré-requisitos da turma;");
    const QString segunda =
        QStringLiteral("  -  Não pertence à equipe definida nos pré-requisitos da turma e nem suas equipes filhas;");
    // The teams form a chain Ministérios > Louvor > Coral > Naipe, with Som beside Louvor, and
    // Louvor is the one required. A place in Naipe, two levels down, counts only when filhas is
    // true, so the search has to go deeper than the direct children.
    QTest::newRow("grandchild, children count") << "neta" << true << true << QString();
    QTest::newRow("grandchild, children do not count") << "neta" << false << false << primeira;
    QTest::newRow("the team itself") << "exigida" << false << true << QString();
    QTest::newRow("the team itself with a function") << "exigidaComFuncao" << true << true << QString();
    // Neither a sibling nor the parent is below the required team. The reason also changes with
    // filhas: the longer text says that the child teams were searched too.
    QTest::newRow("a sibling team, children count") << "irma" << true << false << segunda;
    QTest::newRow("the parent team, children count") << "pai" << true << false << segunda;
    QTest::newRow("nowhere") << "" << false << false << primeira;
}

void tst_TestesPreRequisitos::teamMembership()
{
    QFETCH(QString, onde);
    QFETCH(bool, filhas);
    QFETCH(bool, passa);
    QFETCH(QString, motivo);

    MembrosFixture f;
    const int pai = f.addEquipe(QStringLiteral("Ministérios"), f.igreja);
    const int exigida = f.addEquipe(QStringLiteral("Louvor"), pai);
    const int filha = f.addEquipe(QStringLiteral("Coral"), exigida);
    // Maps the words of the onde column to team codes. QHash::value gives 0 for an unknown key, so
    // a new word in the table needs an entry here as well.
    const QHash<QString, int> equipes{{QStringLiteral("neta"), f.addEquipe(QStringLiteral("Naipe"), filha)},
                                      {QStringLiteral("exigida"), exigida},
                                      {QStringLiteral("exigidaComFuncao"), exigida},
                                      {QStringLiteral("irma"), f.addEquipe(QStringLiteral("Som"), pai)},
                                      {QStringLiteral("pai"), pai}};
    const int pessoa = f.addPessoa(QStringLiteral("Paulo"));
    // An empty onde leaves the person without any place. The function is created only for
    // "exigidaComFuncao", which shows that a place with a function counts as belonging to the team
    // too.
    if (!onde.isEmpty())
        f.addMembro(equipes.value(onde), pessoa,
                    onde == QLatin1String("exigidaComFuncao") ? QVariant(f.addFuncao(QStringLiteral("Tenor"))) : QVariant());
    QString texto = kAntes;
    QCOMPARE(TestesPreRequisitos(f.sessao()).TestaEstaEmEquipe(pessoa, exigida, texto, filhas), passa);
    QCOMPARE(texto, kAntes + motivo);
}

void tst_TestesPreRequisitos::personFields_data()
{
    QTest::addColumn<QString>("teste");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<QString>("exigido");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<bool>("passa");

    // For "sexo" rows, exigido holds the accepted letters side by side, so "MF" accepts either.
    // "membro" rows leave it empty, because TestaEMembro looks only at the bond.
    QTest::newRow("man among MF") << "sexo" << "M" << "" << "MF" << true << true;
    QTest::newRow("woman where only men") << "sexo" << "F" << "" << "M" << true << false;
    // QString::contains finds an empty string in any text, so a bare contains would accept a
    // person without sex. This row requires a refusal; the next one requires it for an empty list
    // of accepted letters.
    QTest::newRow("no sex never passes") << "sexo" << "" << "" << "MF" << true << false;
    QTest::newRow("no sex accepted") << "sexo" << "M" << "" << "" << true << false;
    QTest::newRow("sex of nobody") << "sexo" << "M" << "" << "MF" << false << false;
    QTest::newRow("member") << "membro" << "M" << "M" << "" << true << true;
    QTest::newRow("congregant") << "membro" << "M" << "C" << "" << true << false;
    QTest::newRow("no bond") << "membro" << "M" << "" << "" << true << false;
    QTest::newRow("member who does not exist") << "membro" << "M" << "M" << "" << false << false;
}

void tst_TestesPreRequisitos::personFields()
{
    QFETCH(QString, teste);
    QFETCH(QString, sexo);
    QFETCH(QString, vinculo);
    QFETCH(QString, exigido);
    QFETCH(bool, existe);
    QFETCH(bool, passa);

    MembrosFixture f;
    // 77 is a code this test never adds. An unknown person must be refused with the ordinary
    // reason and not treated as a pass.
    const int pessoa = existe ? f.addPessoa(QStringLiteral("Rute"), sexo, QDate(), vinculo) : 77;
    const TestesPreRequisitos testes(f.sessao());
    QString texto = kAntes;
    const bool sexual = teste == QLatin1String("sexo");
    QCOMPARE(sexual ? testes.TestaSexo(pessoa, exigido, texto) : testes.TestaEMembro(pessoa, texto), passa);
    const QString motivo = sexual ? QStringLiteral("  -  Não possui o sexo definido para poder participar desta turma;")
                                  : QStringLiteral("  -  Não é membro;");
    QCOMPARE(texto, passa ? kAntes : kAntes + motivo);

    // The marital status check compares two codes and reads no person, so it is independent of the
    // row. The passing call comes first: the exact comparison at the end then also proves that it
    // added nothing to civil.
    QString civil;
    QVERIFY(testes.TestaEstadoCivil(2, 2, civil));
    QVERIFY(!testes.TestaEstadoCivil(1, 2, civil));
    QCOMPARE(civil, QStringLiteral("  -  Não possui o estado civil de acordo com os pré-requisitos da turma;"));
}

void tst_TestesPreRequisitos::capacity_data()
{
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("semFuncao");
    QTest::addColumn<int>("aIncluir");
    QTest::addColumn<bool>("passa");

    // The limit is inclusive: 28 + 2 = 30 fits into 30, while 28 + 3 = 31 in the next row does
    // not.
    QTest::newRow("30, 28 students, 2 more") << 30 << 28 << 2 << true;
    QTest::newRow("30, 28 students, 3 more") << 30 << 28 << 3 << false;
    QTest::newRow("20, 18 students, 3 more") << 20 << 18 << 3 << false;
    QTest::newRow("empty class, exactly full") << 5 << 0 << 5 << true;
}

void tst_TestesPreRequisitos::capacity()
{
    QFETCH(int, maximo);
    QFETCH(int, semFuncao);
    QFETCH(int, aIncluir);
    QFETCH(bool, passa);

    MembrosFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma A"), f.igreja, QStringLiteral("U"));
    const int outra = f.addEquipe(QStringLiteral("Turma B"), f.igreja, QStringLiteral("U"));
    const int professor = f.addFuncao(QStringLiteral("Professor"));
    // Students are the places without a function, whether the column is empty or 0.
    for (int i = 0; i < semFuncao; ++i)
        f.addMembro(turma, f.addPessoa(QStringLiteral("Aluno %1").arg(i)), i % 2 ? QVariant(0) : QVariant());
    // The teacher has a function and the neighbour sits in another class, so neither may take up a
    // student's place. In "exactly full", counting either would turn 0 + 5 into 6 of 5.
    f.addMembro(turma, f.addPessoa(QStringLiteral("Mestre")), professor);
    f.addMembro(outra, f.addPessoa(QStringLiteral("Vizinho")));
    // Starts at -1, a count that cannot occur, to show that the check writes the number of
    // students. It must do so on a refusal as well, since the value is compared in both cases.
    int atuais = -1;
    QCOMPARE(TestesPreRequisitos(f.sessao()).TestaNumMaxAlunos(turma, aIncluir, atuais, maximo), passa);
    QCOMPARE(atuais, semFuncao);
}

void tst_TestesPreRequisitos::prerequisiteClasses()
{
    MembrosFixture f;
    // The prerequisite names a course ("C"), but people sit in the classes ("U") below it. The
    // check therefore has to go from the course to its classes to find who finished it.
    const int basico = f.addEquipe(QStringLiteral("Curso Básico"), f.igreja, QStringLiteral("C"));
    const int basicoT1 = f.addEquipe(QStringLiteral("Básico 2025"), basico, QStringLiteral("U"));
    const int lideres = f.addEquipe(QStringLiteral("Curso de Líderes"), f.igreja, QStringLiteral("C"));
    const int lideresT1 = f.addEquipe(QStringLiteral("Líderes 2025"), lideres, QStringLiteral("U"));
    const int turma = f.addEquipe(QStringLiteral("Avançado 2026"), f.igreja, QStringLiteral("U"));
    for (int curso : {basico, lideres})
        f.exec(QStringLiteral("INSERT INTO PreRequisitosTurma (CodTurma, ClassePreRequisito) VALUES (:t, :c)"),
               {{QStringLiteral("t"), turma}, {QStringLiteral("c"), curso}});
    const int aprovado = f.addPessoa(QStringLiteral("Aprovado"));
    f.addMembro(basicoT1, aprovado, QVariant(), QStringLiteral("S"));
    f.addMembro(lideresT1, aprovado, QVariant(), QStringLiteral("S"));
    // Passed the first course ("S") but not the second ("N"). Merely having a place in a class of
    // the course is not enough.
    const int meio = f.addPessoa(QStringLiteral("Meio"));
    f.addMembro(basicoT1, meio, QVariant(), QStringLiteral("S"));
    f.addMembro(lideresT1, meio, QVariant(), QStringLiteral("N"));

    const TestesPreRequisitos testes(f.sessao());
    QString texto;
    QVERIFY(testes.PossuiClassesPreRequisito(turma, aprovado, texto));
    QVERIFY(texto.isEmpty());
    QVERIFY(!testes.PossuiClassesPreRequisito(turma, meio, texto));
    // Only the missing course is named, followed by a slash as the separator. The exact match
    // works because the passing call before it left texto empty.
    QCOMPARE(texto, QStringLiteral("  -  Não cursou as seguintes classes: Curso de Líderes/"));
    // The same person who was just refused passes for a class that asks for nothing, whatever
    // texto still holds from the earlier call.
    QVERIFY(testes.PossuiClassesPreRequisito(basicoT1, meio, texto));  // no prerequisite rows
}

void tst_TestesPreRequisitos::monthsBetween_data()
{
    QTest::addColumn<QDateTime>("de");
    QTest::addColumn<QDateTime>("ate");
    QTest::addColumn<int>("meses");

    // A month is 365.25 / 12 = 30.4375 days and the result is cut to whole months: 30 days give 0,
    // and 366 / 30.4375 = 12.02 gives 12.
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("30 days") << base << base.addDays(30) << 0;
    QTest::newRow("30.4375 days") << base << base.addSecs(qint64(30.4375 * 86400)) << 1;
    // The later moment comes first here. 61 / 30.4375 = 2.004 gives 2, not -2, so the sign of the
    // difference is dropped.
    QTest::newRow("either order") << base.addDays(61) << base << 2;
    QTest::newRow("leap year") << base << base.addDays(366) << 12;
}

void tst_TestesPreRequisitos::monthsBetween()
{
    QFETCH(QDateTime, de);
    QFETCH(QDateTime, ate);
    QFETCH(int, meses);
    QCOMPARE(TestesPreRequisitos::MesesEntre(de, ate), meses);
}

void tst_TestesPreRequisitos::candidateFilter_data()
{
    // Each row has two expected verdicts: passaPar for a person together with a function, and
    // passaPessoa for the person alone. They differ only where the restriction to ticked kinds
    // comes in.
    QTest::addColumn<QString>("tipoPessoa");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<int>("tipoFuncao");
    QTest::addColumn<bool>("fisica");
    QTest::addColumn<QString>("sexos");
    QTest::addColumn<bool>("mostrarApenas");
    QTest::addColumn<int>("posicaoMarcada");  // -1: none
    QTest::addColumn<bool>("faixa");
    QTest::addColumn<bool>("passaPar");
    QTest::addColumn<bool>("passaPessoa");

    const QDate dez(2016, 3, 10);  // 10 today
    QTest::newRow("person, P. Física") << "F" << "M" << dez << 9 << true << "MF" << false << -1 << false << true << true;
    QTest::newRow("person, P. Jurídica") << "F" << "M" << dez << 9 << false << "MF" << false << -1 << false << false
                                         << false;
    // An organisation has neither sex nor birth date and still passes with "MF" asked, so the sex
    // filter must not be applied to it.
    QTest::newRow("organisation, P. Jurídica") << "J" << "" << QDate() << 9 << false << "MF" << false << -1 << false
                                               << true << true;
    QTest::newRow("organisation, P. Física") << "J" << "" << QDate() << 9 << true << "MF" << false << -1 << false
                                             << false << false;
    QTest::newRow("no sex") << "F" << "" << dez << 9 << true << "MF" << false << -1 << false << false << false;
    QTest::newRow("woman, men only") << "F" << "F" << dez << 9 << true << "M" << false << -1 << false << false << false;
    // With mostrarApenas on and nothing ticked, no pair can pass. The person alone still does,
    // since the kinds concern functions.
    QTest::newRow("only kinds, none ticked") << "F" << "M" << dez << 9 << true << "MF" << true << -1 << false << false
                                             << true;
    QTest::newRow("only kinds, Outras Funções ticked") << "F" << "M" << dez << 9 << true << "MF" << true << 28 << false
                                                       << true << true;
    QTest::newRow("only kinds, Administrativa ticked") << "F" << "M" << dez << 9 << true << "MF" << true << 0 << false
                                                       << false << true;
    // A tick position is not the kind's own code: position 0 lets through kind 11, and the row
    // before shows that it does not let through kind 9.
    QTest::newRow("only kinds, Administrativa is 11") << "F" << "M" << dez << 11 << true << "MF" << true << 0 << false
                                                      << true << true;
    QTest::newRow("age 10 in 10 to 12") << "F" << "M" << dez << 9 << true << "MF" << false << -1 << true << true << true;
    // One day younger than dez, this person turns 10 only on 2026-03-11 and is still 9 on the day
    // used.
    QTest::newRow("age 9 in 10 to 12") << "F" << "M" << dez.addDays(1) << 9 << true << "MF" << false << -1 << true
                                       << false << false;
    // An unknown age falls outside any band once the filter is on. With the filter off, as in the
    // next row, the missing date does no harm.
    QTest::newRow("no birth date with the age filter") << "F" << "M" << QDate() << 9 << true << "MF" << false << -1
                                                       << true << false << false;
    QTest::newRow("no birth date without it") << "F" << "M" << QDate() << 9 << true << "MF" << false << -1 << false
                                              << true << true;
}

void tst_TestesPreRequisitos::candidateFilter()
{
    QFETCH(QString, tipoPessoa);
    QFETCH(QString, sexo);
    QFETCH(QDate, nascimento);
    QFETCH(int, tipoFuncao);
    QFETCH(bool, fisica);
    QFETCH(QString, sexos);
    QFETCH(bool, mostrarApenas);
    QFETCH(int, posicaoMarcada);
    QFETCH(bool, faixa);
    QFETCH(bool, passaPar);
    QFETCH(bool, passaPessoa);

    FiltroCandidatos::Candidato c;
    c.tipoPessoa = tipoPessoa;
    c.sexo = sexo;
    c.dataNasc = nascimento;
    c.tipoFuncao = tipoFuncao;
    FiltroCandidatos::Opcoes o;
    o.fisica = fisica;
    o.sexos = sexos;
    o.mostrarApenas = mostrarApenas;
    // -1 must not reach the index, because the cast to size_t would turn it into a huge position.
    if (posicaoMarcada >= 0)
        o.marcados[std::size_t(posicaoMarcada)] = true;
    o.filtraFaixa = faixa;
    // The bounds are set in every row but take effect only with filtraFaixa, so the rows without
    // the filter also prove that they are ignored.
    o.idadeInicial = 10;
    o.idadeFinal = 12;
    const QDate hoje(2026, 3, 10);
    QCOMPARE(FiltroCandidatos::PassaPar(c, o, hoje), passaPar);
    QCOMPARE(FiltroCandidatos::PassaPessoa(c, o, hoje), passaPessoa);
}

void tst_TestesPreRequisitos::candidateLists()
{
    MembrosFixture f;
    const int zeca = f.addPessoa(QStringLiteral("Zeca"), QStringLiteral("M"), QDate(2000, 1, 2));
    const int ana = f.addPessoa(QStringLiteral("Ana"), QStringLiteral("F"));
    // Bento has no qualification: he must be missing from the pairs and present among the people.
    f.addPessoa(QStringLiteral("Bento"));
    const int violao = f.addFuncao(QStringLiteral("Violão"), 1);
    const int baixo = f.addFuncao(QStringLiteral("Baixo"), 1);
    f.addQualificacao(zeca, violao);
    // Zeca's functions are stored as Violão and then Baixo, but expected the other way round, so
    // the order must come from sorting by person and then by function.
    f.addQualificacao(zeca, baixo);
    f.addQualificacao(ana, violao);

    const auto pares = FiltroCandidatos::Pares(f.db());
    QStringList vistos;
    for (const auto &c : pares)
        vistos << c.nomeParticipante + QLatin1Char('/') + c.nomeFuncao;
    QCOMPARE(vistos, (QStringList{"Ana/Violão", "Zeca/Baixo", "Zeca/Violão"}));
    // The last pair is Zeca/Violão. It shows that birth date, kind and function code travel with
    // the names.
    QCOMPARE(pares.last().dataNasc, QDate(2000, 1, 2));
    QCOMPARE(pares.last().tipoFuncao, 1);
    QCOMPARE(pares.last().codFuncao, violao);

    QStringList pessoas;
    for (const auto &c : FiltroCandidatos::Pessoas(f.db()))
        pessoas << c.nomeParticipante;
    // Zeca appears once in spite of his two qualifications: this list has one entry per person,
    // not per function.
    QCOMPARE(pessoas, (QStringList{"Ana", "Bento", "Zeca"}));
}

// Nothing here needs a widget, so a QCoreApplication is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_TestesPreRequisitos)
#include "tst_TestesPreRequisitos.moc"
