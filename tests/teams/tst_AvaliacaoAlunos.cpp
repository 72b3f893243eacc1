/*
 * Checks how students are graded and approved, from rounding at the approval bounds to importing
 * final grades out of spreadsheets. Pure rules, such as PassaNota and PassaFrequencia, are tested
 * on values alone; the rest runs AvaliacaoAlunos on a fixture database with a small class and
 * reads the stored columns back. An import goes through three steps: a path is formed for each
 * student from the model's name and the settings, a reader suited to the file fetches one cell,
 * and the number goes to the student's row. Sample workbooks are copied to a temporary folder
 * under the names the import will look for.
 */
#include "support/EquipesFixture.h"

#include "teams/AvaliacaoAlunos.h"
#include "teams/LeitorDePlanilha.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The evaluation of a class's students: the approval bounds, approval by
// the criteria, grades written as numbers, the grade import from the
// students' spreadsheets of each format, and the spreadsheets' names.
class tst_AvaliacaoAlunos : public QObject
{
    Q_OBJECT

private slots:
    void gradeBounds_data();
    void gradeBounds();
    void attendanceBounds_data();
    void attendanceBounds();
    void approvalByCriteria();
    void manualApprovalOnlyWithoutCriteria();
    void gradesAreBoundNumbers();
    void readsEachFormat_data();
    void readsEachFormat();
    void readsXlsFormulaResults();
    void gradeImport_data();
    void gradeImport();
    void importListsTextAsUnread();
    void importNeedsTheResultCell();
    void spreadsheetNames();
};

namespace {

// The environment variable must hold the root of the source tree. When it is unset, the path
// becomes relative to the working directory and the sample files are found only from the root.
QString fixture(const QString &nome)
{
    return QDir(qEnvironmentVariable("QUORVELLE_SOURCE_DIR")).filePath(QStringLiteral("tests/teams/planilhas/") + nome);
}

// A student that is in no table, enough for the calls that form a file name from the code and the
// name.
AvaliacaoAlunos::Aluno aluno(int codigo, const QString &nome)
{
    AvaliacaoAlunos::Aluno a;
    a.pessoa = codigo;
    a.nome = nome;
    return a;
}

// A class of type U with two students and a teacher. The students have no function and the teacher
// has one, which is what keeps the teacher out of Alunos. Ana comes first in that list and Bia
// second, and tests index it that way.
struct Classe
{
    explicit Classe(EquipesFixture &f) : f(f)
    {
        turma = f.addEquipe(QStringLiteral("Discipulado"), f.igreja, QStringLiteral("U"));
        ana = f.addPessoa(QStringLiteral("Ana"));
        bia = f.addPessoa(QStringLiteral("Bia"));
        f.addMembro(turma, ana);
        f.addMembro(turma, bia);
        f.addMembro(turma, f.addPessoa(QStringLiteral("Professora")), f.addFuncao(QStringLiteral("Professor")));
    }
    // Reads one column of the person's row in this class straight from the table, so a test sees
    // what was stored. The column's name is put into the SQL text because a name can't be bound;
    // pass only literals.
    QVariant campo(const char *coluna, int pessoa)
    {
        return f.db().Scalar(QStringLiteral("SELECT %1 FROM EquipesXParticipantes WHERE CodEquipe = :t AND CodParticipante = :p")
                                 .arg(QLatin1String(coluna)),
                             {{QStringLiteral("t"), turma}, {QStringLiteral("p"), pessoa}});
    }
    // Records one person at one lesson with 'S' or 'N'. An 'N' row still belongs to a lesson held,
    // so it adds to the lessons and not to the attendances.
    void presenca(const QDate &data, int pessoa, const char *presente)
    {
        f.exec(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente) VALUES (:t, :d, :p, :s)"),
               {{QStringLiteral("t"), turma}, {QStringLiteral("d"), data}, {QStringLiteral("p"), pessoa},
                {QStringLiteral("s"), QString::fromLatin1(presente)}});
    }
    EquipesFixture &f;
    int turma = 0, ana = 0, bia = 0;
};

} // namespace

void tst_AvaliacaoAlunos::gradeBounds_data()
{
    QTest::addColumn<QVariant>("nota");
    QTest::addColumn<QVariant>("minima");
    QTest::addColumn<bool>("passa");
    // The grade is rounded to one decimal before it is compared: 6.96 becomes 7.0 and passes, 6.94
    // becomes 6.9 and fails.
    QTest::newRow("6,96 against 7,0") << QVariant(6.96) << QVariant(7.0) << true;
    QTest::newRow("6,94 against 7,0") << QVariant(6.94) << QVariant(7.0) << false;
    QTest::newRow("6,85 against 6,8") << QVariant(6.85) << QVariant(6.8) << true;
    // A half goes to the even tenth: 7.05 counts as 7.0 and misses 7.1, while 7.15 below counts as
    // 7.2 and reaches 7.2.
    QTest::newRow("7,05 against 7,1") << QVariant(7.05) << QVariant(7.1) << false;
    // Widened from float, 7.05 is about 7.0500002, just over the half. Plain rounding would lift
    // it to 7.1 and pass it, so the small excess must be ignored and the half still go to 7.0.
    QTest::newRow("7,05 kept in single precision") << QVariant(double(7.05f)) << QVariant(double(7.1f)) << false;
    QTest::newRow("7,15 against 7,2") << QVariant(7.15) << QVariant(7.2) << true;
    // A missing grade fails even the lowest minimum above zero, yet passes when no minimum is set,
    // as if both were 0.
    QTest::newRow("no grade against 0,1") << QVariant() << QVariant(0.1) << false;
    QTest::newRow("no grade against no minimum") << QVariant() << QVariant() << true;
}

void tst_AvaliacaoAlunos::gradeBounds()
{
    QFETCH(QVariant, nota);
    QFETCH(QVariant, minima);
    QFETCH(bool, passa);
    QCOMPARE(AvaliacaoAlunos::PassaNota(nota, minima), passa);
}

void tst_AvaliacaoAlunos::attendanceBounds_data()
{
    QTest::addColumn<int>("presencas");
    QTest::addColumn<int>("aulas");
    QTest::addColumn<double>("minima");
    QTest::addColumn<bool>("passa");
    // The bound is inclusive: 3 of 4 is exactly 75%, which meets 75 and misses 75.5.
    QTest::newRow("3 of 4 against 75") << 3 << 4 << 75.0 << true;
    QTest::newRow("3 of 4 against 75,5") << 3 << 4 << 75.5 << false;
    // With no lessons there is no percentage to work out, and the student passes whatever the
    // minimum.
    QTest::newRow("no lessons") << 0 << 0 << 90.0 << true;
}

void tst_AvaliacaoAlunos::attendanceBounds()
{
    QFETCH(int, presencas);
    QFETCH(int, aulas);
    QFETCH(double, minima);
    QFETCH(bool, passa);
    QCOMPARE(AvaliacaoAlunos::PassaFrequencia(presencas, aulas, minima),
             passa);
}

void tst_AvaliacaoAlunos::approvalByCriteria()
{
    EquipesFixture f;
    Classe c(f);
    AvaliacaoAlunos a(f.sessao(), f.settings);
    QVERIFY(a.GravaNota(c.turma, c.ana, 6.96));
    QVERIFY(a.GravaNota(c.turma, c.bia, 9.0));
    // Four weekly lessons, on 1, 8, 15 and 22 March. Bia misses the first, which gives her 75%;
    // Ana has 100%.
    for (int d = 0; d < 4; ++d) {
        const QDate data = QDate(2026, 3, 1).addDays(7 * d);
        c.presenca(data, c.ana, "S");
        c.presenca(data, c.bia, d == 0 ? "N" : "S");  // 3 of 4
    }
    // The criteria are, in order, whether the grade counts, its minimum, whether attendance
    // counts, and its minimum percentage. Ana passes because 6.96 rounds to 7.0, Bia because 75%
    // meets the bound.
    a.AprovaAlunos(c.turma, {true, 7.0, true, 75.0});
    QCOMPARE(c.campo("Aprovado", c.ana).toString(), QStringLiteral("S"));
    QCOMPARE(c.campo("Aprovado", c.bia).toString(), QStringLiteral("S"));
    // Approval is worked out again for the whole class: Bia's earlier 'S' is overwritten with 'N',
    // not left standing.
    a.AprovaAlunos(c.turma, {true, 7.0, true, 75.5});
    QCOMPARE(c.campo("Aprovado", c.ana).toString(), QStringLiteral("S"));
    QCOMPARE(c.campo("Aprovado", c.bia).toString(), QStringLiteral("N"));
    // Ana's 7.0 misses 7.1. Attendance no longer counts, so Bia's 9.0 is enough and she returns to
    // 'S'.
    a.AprovaAlunos(c.turma, {true, 7.1, false, {}});
    QCOMPARE(c.campo("Aprovado", c.ana).toString(), QStringLiteral("N"));
    QCOMPARE(c.campo("Aprovado", c.bia).toString(), QStringLiteral("S"));
    QCOMPARE(a.Frequencia(c.turma, a.Alunos(c.turma).at(1)),
             QStringLiteral("Total de aulas na turma: 4\nTotal de presenças de \"Bia\": 3\nFrequência: 75%"));
    // The teacher is no student.
    QCOMPARE(a.Alunos(c.turma).size(), 2);
}

void tst_AvaliacaoAlunos::manualApprovalOnlyWithoutCriteria()
{
    EquipesFixture f;
    Classe c(f);
    AvaliacaoAlunos a(f.sessao(), f.settings);
    AvaliacaoAlunos::Aluno ana = a.Alunos(c.turma).first();
    // One active criterion is enough to refuse approval by hand, and the refusal must leave the
    // column null.
    QVERIFY(!a.AlternaAprovado(c.turma, ana, {false, {}, true, 75.0}));
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Você não pode cadastrar a aprovação de alunos diretamente")));
    QVERIFY(c.campo("Aprovado", c.ana).isNull());
    // Without criteria each call flips the value: null becomes 'S', then 'S' becomes 'N'. The same
    // Aluno object is passed both times without being read again.
    QVERIFY(a.AlternaAprovado(c.turma, ana, {}));
    QCOMPARE(c.campo("Aprovado", c.ana).toString(), QStringLiteral("S"));
    QVERIFY(a.AlternaAprovado(c.turma, ana, {}));
    QCOMPARE(c.campo("Aprovado", c.ana).toString(), QStringLiteral("N"));
    QVERIFY(!a.PodeEditarNota(c.turma, true));
    QVERIFY(a.PodeEditarNota(c.turma, false));
}

void tst_AvaliacaoAlunos::gradesAreBoundNumbers()
{
    EquipesFixture f;
    Classe c(f);
    AvaliacaoAlunos a(f.sessao(), f.settings);
    // Comma and point are both accepted as the decimal sign, and the result is a number, not the
    // text typed.
    QCOMPARE(AvaliacaoAlunos::NotaDigitada(QStringLiteral("7,5")).toDouble(), 7.5);
    QCOMPARE(AvaliacaoAlunos::NotaDigitada(QStringLiteral("7.5")).toDouble(), 7.5);
    QVERIFY(!AvaliacaoAlunos::NotaDigitada(QStringLiteral("sete")).isValid());
    // 11 is a number but lies above the highest grade, 10, so it is rejected just as a word is.
    QVERIFY(!AvaliacaoAlunos::NotaDigitada(QStringLiteral("11")).isValid());
    QVERIFY(a.GravaNota(c.turma, c.ana, AvaliacaoAlunos::NotaDigitada(QStringLiteral("7,5"))));
    // typeof gives SQLite's storage class. Had the text "7,5" been bound, it would stay "text",
    // since the comma keeps it from converting to a number.
    const JetRecordset rs = f.db().QuerySqlite(
        QStringLiteral("SELECT typeof(Nota), Nota FROM EquipesXParticipantes WHERE CodParticipante = :p"),
        {{QStringLiteral("p"), c.ana}});
    QCOMPARE(rs.text(0, 0), QStringLiteral("real"));
    QCOMPARE(rs.value(0, 1).toDouble(), 7.5);
    QCOMPARE(AvaliacaoAlunos::TextoDaNota(7.5), QStringLiteral("7,5"));
    // 0,0 to 10,0 in steps of a tenth, both ends included: 101 entries.
    QCOMPARE(AvaliacaoAlunos::Notas().size(), 101);
    QCOMPARE(AvaliacaoAlunos::Notas().last(), QStringLiteral("10,0"));
}

void tst_AvaliacaoAlunos::readsEachFormat_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<double>("esperada");  // B4, a formula's value
    QTest::addColumn<QString>("nome");   // B1, a text
    QTest::newRow("xlsx") << "notas.xlsx" << 7.75 << "Ana";
    QTest::newRow("ods") << "notas.ods" << 6.96 << "Bia";
    QTest::newRow("xls") << "notas.xls" << 9.5 << "Caio";
}

void tst_AvaliacaoAlunos::readsEachFormat()
{
    QFETCH(QString, arquivo);
    QFETCH(double, esperada);
    QFETCH(QString, nome);
    const QString caminho = fixture(arquivo);
    const std::unique_ptr<LeitorDePlanilha> leitor = LeitorDePlanilha::ParaArquivo(caminho);
    QVERIFY(leitor);
    // Row first, then column, both counted from 1: (4, 2) is B4, (1, 2) is B1 and (2, 1) is A2.
    const LeitorDePlanilha::Leitura media = leitor->Celula(caminho, 4, 2);
    QVERIFY(media.ok);
    QCOMPARE(media.valor.typeId(), QMetaType::Double);
    QCOMPARE(media.valor.toDouble(), esperada);
    QCOMPARE(leitor->Celula(caminho, 1, 2).valor.toString(), nome);
    QCOMPARE(leitor->Celula(caminho, 2, 1).valor.toString(), QStringLiteral("Prova 1"));
    // Past what the sheet holds: not read (a grade of 0 nobody gave).
    QVERIFY(!leitor->Celula(caminho, 10, 2).ok);
    QVERIFY(!leitor->Celula(caminho, 4, 7).ok);
    // Not a workbook at all.
    QVERIFY(!leitor->Celula(fixture(QStringLiteral("xlsx.csv")), 1, 1).ok);
    // The reader is picked by the file's extension, and one with no reader gives a null pointer;
    // the file doesn't have to exist.
    QVERIFY(!LeitorDePlanilha::ParaArquivo(QStringLiteral("notas.csv")));
}

// A grade sheet's final grade is a formula: the workbook keeps its result.
void tst_AvaliacaoAlunos::readsXlsFormulaResults()
{
    const QString caminho = fixture(QStringLiteral("medias.xls"));
    const std::unique_ptr<LeitorDePlanilha> leitor = LeitorDePlanilha::ParaArquivo(caminho);
    const LeitorDePlanilha::Leitura media = leitor->Celula(caminho, 4, 2);
    QVERIFY(media.ok);
    QCOMPARE(media.valor.typeId(), QMetaType::Double);
    QCOMPARE(media.valor.toDouble(), 6.75);
    QCOMPARE(leitor->Celula(caminho, 2, 2).valor.toDouble(), 6.0);
    // An empty cell gives a null value and not 0, so it can't be taken for a grade.
    QVERIFY(leitor->Celula(caminho, 6, 2).valor.isNull());
}

void tst_AvaliacaoAlunos::gradeImport_data()
{
    QTest::addColumn<QString>("extensao");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("linha");
    QTest::addColumn<double>("nota");
    // The sample files hold different results, so reading the wrong one would show in the stored
    // grade.
    QTest::newRow("xlsx") << ".xlsx" << "notas.xlsx" << 4 << 7.75;
    QTest::newRow("ods") << ".ods" << "notas.ods" << 4 << 6.96;
    QTest::newRow("xls") << ".xls" << "notas.xls" << 4 << 9.5;
    QTest::newRow("xls, a formula's result") << ".xls" << "medias.xls" << 4 << 6.75;
}

void tst_AvaliacaoAlunos::gradeImport()
{
    QFETCH(QString, arquivo);
    QFETCH(int, linha);
    QFETCH(double, nota);
    QFETCH(QString, extensao);
    EquipesFixture f;
    Classe c(f);
    QTemporaryDir pasta;
    f.settings.SetPastaPlanilhas(pasta.path());
    // Must match the format of the file copied below. The model is called Curso.xls in each data
    // row, so its name can't tell the import that a student's file is .xlsx or .ods.
    f.settings.SetExtensaoPlanilhaPadrao(extensao);
    AvaliacaoAlunos a(f.sessao(), f.settings);
    // Bia starts with a grade so that the null expected after the import proves it was cleared,
    // not merely never set.
    QVERIFY(a.GravaNota(c.turma, c.bia, 5.0));
    const AvaliacaoAlunos::Aluno ana = a.Alunos(c.turma).first();
    const QString modelo = QStringLiteral("/modelos/Curso.xls");
    // The target comes from the same method the import uses to look for the file. The model itself
    // needn't exist here; only its name enters the path.
    QVERIFY(QFile::copy(fixture(arquivo), a.CaminhoDaPlanilha(modelo, ana)));
    const AvaliacaoAlunos::Importacao r = a.ImportaNotas(c.turma, modelo, {linha, 2});
    QVERIFY(r.feita);
    QCOMPARE(c.campo("Nota", c.ana).toDouble(), nota);
    QVERIFY(c.campo("Nota", c.bia).isNull());  // no spreadsheet: no grade
    QCOMPARE(r.relatorio, QStringLiteral("Os seguintes alunos não possuem planilhas e não tiveram suas notas importadas:\n\n"
                                         "  - Bia"));
    // With every spreadsheet there, no report.
    QVERIFY(QFile::copy(fixture(arquivo), a.CaminhoDaPlanilha(modelo, a.Alunos(c.turma).at(1))));
    QVERIFY(a.ImportaNotas(c.turma, modelo, {linha, 2}).relatorio.isEmpty());
}

void tst_AvaliacaoAlunos::importListsTextAsUnread()
{
    EquipesFixture f;
    Classe c(f);
    QTemporaryDir pasta;
    f.settings.SetPastaPlanilhas(pasta.path());
    f.settings.SetExtensaoPlanilhaPadrao(QStringLiteral(".ods"));
    AvaliacaoAlunos a(f.sessao(), f.settings);
    // The counterpart of a missing spreadsheet: there the old grade is cleared, here a file exists
    // but its cell is unusable, and the 5.0 must survive.
    QVERIFY(a.GravaNota(c.turma, c.bia, 5.0));
    const QString modelo = QStringLiteral("Curso.ods");
    for (const AvaliacaoAlunos::Aluno &aluno : a.Alunos(c.turma))
        QVERIFY(QFile::copy(fixture(QStringLiteral("notas.ods")), a.CaminhoDaPlanilha(modelo, aluno)));
    // B1 holds the student's name: each student is listed as not read and
    // keeps the grade he had.
    const AvaliacaoAlunos::Importacao r = a.ImportaNotas(c.turma, modelo, {1, 2});
    // The import counts as done even though no grade could be read; the failures appear only in
    // the report.
    QVERIFY(r.feita);
    QCOMPARE(r.relatorio.count(QStringLiteral("não contém um número")), 2);
    QVERIFY(r.relatorio.startsWith(QStringLiteral("As planilhas dos seguintes alunos não puderam ser lidas")));
    QCOMPARE(c.campo("Nota", c.bia).toDouble(), 5.0);
}

void tst_AvaliacaoAlunos::importNeedsTheResultCell()
{
    EquipesFixture f;
    Classe c(f);
    AvaliacaoAlunos a(f.sessao(), f.settings);
    const QString semCelula = QStringLiteral(
        "Não há célula cadastrada para conter o resultado do aluno! Para importar as notas você precisa cadastrar a "
        "linha e a coluna da célula que calcula o resultado de cada aluno.!");
    // The row is missing, so the import stops before any spreadsheet is looked for. campo names
    // the field the user has to fill in.
    AvaliacaoAlunos::Importacao r = a.ImportaNotas(c.turma, QStringLiteral("Curso.xls"), {QVariant(), 2});
    QCOMPARE(f.messages().lastText(), semCelula);
    QCOMPARE(r.campo, QStringLiteral("ResultadoPlanilhaLinha"));
    // An empty string counts as missing just as a null value does; with the row given, it is now
    // the column that is named.
    r = a.ImportaNotas(c.turma, QStringLiteral("Curso.xls"), {4, QString()});
    QCOMPARE(r.campo, QStringLiteral("ResultadoPlanilhaColuna"));
    QVERIFY(!r.feita);
}

void tst_AvaliacaoAlunos::spreadsheetNames()
{
    EquipesFixture f;
    QTemporaryDir pasta;
    f.settings.SetPastaPlanilhas(pasta.path());
    AvaliacaoAlunos a(f.sessao(), f.settings);
    // Only the model's base name is kept, whether the path uses backslashes or slashes. The
    // student's code at the end keeps two students called X from sharing a file.
    QCOMPARE(a.CaminhoDaPlanilha(QStringLiteral("C:\\Modelos\\Curso.xls"), aluno(57, QStringLiteral("X"))),
             pasta.filePath(QStringLiteral("Curso_X_57.xls")));
    QCOMPARE(a.CaminhoDaPlanilha(QStringLiteral("/m/Curso.xls"), aluno(58, QStringLiteral("X"))),
             pasta.filePath(QStringLiteral("Curso_X_58.xls")));
    // A name is never a way out of the folder.
    QCOMPARE(a.CaminhoDaPlanilha(QStringLiteral("/m/Curso.xls"), aluno(9, QStringLiteral("../../etc/Ana"))),
             pasta.filePath(QStringLiteral("Curso_.._.._etc_Ana_9.xls")));
    // No model given and a model file that can't be copied both yield an empty path, but each has
    // its own message.
    QVERIFY(a.PreparaPlanilha(QString(), aluno(9, QStringLiteral("Ana"))).isEmpty());
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Ainda não existe um modelo de planilha cadastrado")));
    QVERIFY(a.PreparaPlanilha(pasta.filePath(QStringLiteral("falta.xls")), aluno(9, QStringLiteral("Ana"))).isEmpty());
    QCOMPARE(f.messages().lastText(), QStringLiteral("Não foi possível criar a planilha de avaliação para o aluno \"Ana\"!"));
    // With a model that exists, the copy is made at once and its path returned, named after the
    // model, the student and the code.
    const QString copia = a.PreparaPlanilha(fixture(QStringLiteral("notas.xls")), aluno(9, QStringLiteral("Ana")));
    QCOMPARE(copia, pasta.filePath(QStringLiteral("notas_Ana_9.xls")));
    QVERIFY(QFile::exists(copia));
}

// No widgets are used here, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(tst_AvaliacaoAlunos)
#include "tst_AvaliacaoAlunos.moc"
