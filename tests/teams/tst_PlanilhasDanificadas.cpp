/*
 * Writes damaged or oversized spreadsheets into a temporary folder and checks that the reader
 * answers with an error naming the file, while sound cells near such trouble still give their
 * value. naoLidas_data pairs a writer function with a cell address and a piece of the expected
 * message; naoLidas runs the writer, then asks LeitorDePlanilha for that cell. The remaining tests
 * cover an empty cell, a huge sheet read up to the wanted cell, and a whole grade import through
 * AvaliacaoAlunos. Sample .xls files come from the source tree, so QUORVELLE_SOURCE_DIR has to be
 * set.
 */
#include "support/EquipesFixture.h"
#include "support/PlanilhaDeTeste.h"

#include "teams/AvaliacaoAlunos.h"
#include "teams/LeitorDePlanilha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// Spreadsheets that are damaged or made to harm: a .xls whose sector chain
// loops, archives that inflate to gigabytes, formulas saved without their
// results and cells past what the sheet holds. Each is a sheet not read,
// with the reason; the grade import goes on with the next student.
class tst_PlanilhasDanificadas : public QObject
{
    Q_OBJECT

private slots:
    void naoLidas_data();
    void naoLidas();
    void celulaVaziaDentroDaFolhaVale0();
    void xlsxLidoAteACelula();
    void importacaoSegueDepoisDaPlanilhaRuim();
};

namespace {

using Parte = PlanilhaDeTeste::Parte;

// With the variable unset, QDir falls back to the working directory and the sample sheets are
// found only when the program starts in the source tree.
QString planilhaDoRepositorio(const QString &nome)
{
    return QDir(qEnvironmentVariable("QUORVELLE_SOURCE_DIR")).filePath(QStringLiteral("tests/teams/planilhas/") + nome);
}

// The good .xls with its DIFAT chain pointing at itself and a count of
// 0xFFFFFFF0 sectors: a reader that follows it without a bound never ends.
bool escreveXlsEmLaco(const QString &caminho)
{
    QFile bom(planilhaDoRepositorio(QStringLiteral("notas.xls")));
    if (!bom.open(QIODevice::ReadOnly))
        return false;
    QByteArray dados = bom.readAll();
    // The header holds the first DIFAT sector at 0x44 and the number of them at 0x48. The last
    // four bytes of a DIFAT sector link to the next one; sector 0 starts right after the 512-byte
    // header, so its link is at 512 + 512 - 4 = 1020. Writing 0 there makes sector 0 its own
    // successor. The patches go in place, so the sample must have at least 1024 bytes.
    qToLittleEndian<quint32>(0, dados.data() + 0x44);
    qToLittleEndian<quint32>(0xFFFFFFF0, dados.data() + 0x48);
    qToLittleEndian<quint32>(0, dados.data() + 512 + 512 - 4);
    QFile ruim(caminho);
    // A short write counts as failure. The file is closed when ruim goes out of scope, so its
    // bytes are out before the caller opens it for reading.
    return ruim.open(QIODevice::WriteOnly) && ruim.write(dados) == dados.size();
}

// Grades in A1:B4, the average in B4.
const QByteArray kFolhaXlsx = "<dimension ref=\"A1:B4\"/><sheetData>"
                              "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Aluno</t></is></c></row>"
                              "<row r=\"2\"><c r=\"B2\"><v>7</v></c></row>"
                              "<row r=\"3\"><c r=\"B3\"><v>8</v></c></row>"
                              "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>Média</t></is></c>";

// kFolhaXlsx stops inside row 4, after A4. The caller's text must therefore be a complete cell
// element, and the row and the sheet data are closed here.
bool escreveXlsx(const QString &caminho, const QByteArray &celulaB4)
{
    return PlanilhaDeTeste::EscreveXlsx(caminho, {{}, kFolhaXlsx + celulaB4 + "</row></sheetData>"});
}

// Makes a table of two rows: the first has one cell, the second an empty cell followed by the one
// passed in, which lands in B2.
bool escreveOds(const QString &caminho, const QByteArray &celulaB2)
{
    return PlanilhaDeTeste::EscreveOds(
        caminho, {{}, "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Aluno</text:p>"
                      "</table:table-cell></table:table-row><table:table-row><table:table-cell/>"
                      + celulaB2 + "</table:table-row>"});
}

// 150 MB of digits in one cell, in an archive of about 150 KB.
const qint64 kBomba = 150'000'000;

} // namespace

// The writers are wrapped in std::function because QTest matches a value to its column by exact
// type, and a lambda has a type of its own. Cells are given as row, then column, both from 1, so 4
// and 2 mean B4.
void tst_PlanilhasDanificadas::naoLidas_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<std::function<bool(const QString &)>>("escreve");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("motivo");
    const QString ilegivel = QStringLiteral("Não foi possível ler a planilha");
    const QString fora = QStringLiteral("fica fora do que a planilha");
    const QString semResultado = QStringLiteral("foi gravada sem o seu resultado");
    // The %1 is filled with the path in naoLidas. This text begins with the same words as
    // ilegivel, so the bomb rows demand the full sentence to show that the size limit stopped the
    // reading and not some other error.
    const QString grande = QStringLiteral("Não foi possível ler a planilha \"%1\". Um arquivo dentro do arquivo "
                                          "compactado passa de 128 MB descompactado.");
    QTest::newRow("xls com a cadeia em laço") << "laco.xls" << std::function<bool(const QString &)>(escreveXlsEmLaco)
                                             << 4 << 2 << ilegivel;
    QTest::newRow("xlsx que infla demais")
        << "bomba.xlsx" << std::function<bool(const QString &)>([](const QString &c) {
               // The "1" is repeated kBomba times between the opening and closing text, giving one
               // value of 150,000,000 digits, above the 128 MB limit.
               return PlanilhaDeTeste::EscreveXlsx(c, {{}, "<sheetData><row r=\"4\"><c r=\"B4\"><v>", "1", kBomba,
                                                       "</v></c></row></sheetData>"});
           })
        << 4 << 2 << grande;
    QTest::newRow("ods que infla demais")
        << "bomba.ods" << std::function<bool(const QString &)>([](const QString &c) {
               return PlanilhaDeTeste::EscreveOds(c, {{}, "<table:table-row><table:table-cell office:value-type=\"string\">"
                                                          "<text:p>", "x", kBomba, "</text:p></table:table-cell></table:table-row>"});
           })
        << 1 << 1 << grande;
    QTest::newRow("xlsx, fórmula sem resultado")
        << "formula.xlsx" << std::function<bool(const QString &)>([](const QString &c) {
               // The cell has its formula but no v element, which is where a saved result would
               // be.
               return escreveXlsx(c, "<c r=\"B4\"><f>AVERAGE(B2:B3)</f></c>");
           })
        << 4 << 2 << semResultado;
    QTest::newRow("ods, fórmula sem resultado")
        << "formula.ods" << std::function<bool(const QString &)>([](const QString &c) {
               // Same case in ODS: the cell has a formula attribute and no office:value.
               return escreveOds(c, "<table:table-cell table:formula=\"of:=[.A1]*2\"/>");
           })
        << 2 << 2 << semResultado;
    QTest::newRow("xlsx, célula além da dimensão")
        << "fora.xlsx" << std::function<bool(const QString &)>([](const QString &c) {
               // B4 itself is sound here. The sheet declares A1:B4, so row 10 is what makes the
               // request fail.
               return escreveXlsx(c, "<c r=\"B4\"><v>7.5</v></c>");
           })
        << 10 << 2 << fora;
    QTest::newRow("ods, linha além da tabela")
        << "fora.ods" << std::function<bool(const QString &)>([](const QString &c) {
               return escreveOds(c, "<table:table-cell office:value-type=\"float\" office:value=\"7\"/>");
           })
        << 9 << 2 << fora;
    QTest::newRow("ods, coluna além da linha")
        << "fora2.ods" << std::function<bool(const QString &)>([](const QString &c) {
               // Row 2 exists but holds two cells, so column 5 runs past the row's end and not
               // past the table's.
               return escreveOds(c, "<table:table-cell office:value-type=\"float\" office:value=\"7\"/>");
           })
        << 2 << 5 << fora;
    QTest::newRow("xls, célula além da folha")
        << "fora.xls" << std::function<bool(const QString &)>([](const QString &c) {
               // An undamaged copy: the address, row 40, is the sole cause of the error.
               return QFile::copy(planilhaDoRepositorio(QStringLiteral("notas.xls")), c);
           })
        << 40 << 2 << fora;
}

void tst_PlanilhasDanificadas::naoLidas()
{
    QFETCH(QString, arquivo);
    QFETCH(std::function<bool(const QString &)>, escreve);
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, motivo);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(arquivo);
    // The file has to be on disk before ParaArquivo is asked for a reader, and a writer that fails
    // ends the test here instead of passing as an unreadable sheet.
    QVERIFY(escreve(caminho));
    const LeitorDePlanilha::Leitura lida = LeitorDePlanilha::ParaArquivo(caminho)->Celula(caminho, linha, coluna);
    if (motivo.isEmpty()) {
        QVERIFY2(lida.ok, qPrintable(lida.erro));
        return;
    }
    QVERIFY(!lida.ok);
    // Texts without %1 come out of arg unchanged, though Qt prints a warning for them.
    QVERIFY2(lida.erro.contains(motivo.arg(caminho)), qPrintable(lida.erro));
    // Checked apart from the reason because most of the expected fragments do not contain the
    // path.
    QVERIFY2(lida.erro.contains(caminho), qPrintable(lida.erro));
}

// Inside the sheet an empty cell is a grade of 0, as the sheet says.
void tst_PlanilhasDanificadas::celulaVaziaDentroDaFolhaVale0()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("vazia.xlsx"));
    QVERIFY(escreveXlsx(caminho, "<c r=\"B4\"><v>7.5</v></c>"));
    // Asks for B1: row 1 holds A1 alone, yet B1 lies within the declared A1:B4.
    const LeitorDePlanilha::Leitura vazia = LeitorDePlanilha::ParaArquivo(caminho)->Celula(caminho, 1, 2);
    QVERIFY(vazia.ok);
    // Success with a null value is what tells an empty cell from one that could not be read.
    QVERIFY(vazia.valor.isNull());
}

// The sheet is read as it inflates: a cell before a flood of rows past the
// limit is read without the flood, and one after 50 MB of rows is reached
// through all of them.
void tst_PlanilhasDanificadas::xlsxLidoAteACelula()
{
    QTemporaryDir pasta;
    const QString antes = pasta.filePath(QStringLiteral("antes.xlsx"));
    // The repeated row is 26 bytes, so 20,000,000 of them make 520 MB, far over the limit. Reading
    // B1 succeeds only if inflation stops once the cell is found.
    QVERIFY(PlanilhaDeTeste::EscreveXlsx(antes, {{}, "<sheetData><row r=\"1\"><c r=\"B1\"><v>8.5</v></c></row>",
                                                 "<row><c><v>1</v></c></row>", 20'000'000, "</sheetData>"}));
    const LeitorDePlanilha::Leitura primeira = LeitorDePlanilha::ParaArquivo(antes)->Celula(antes, 1, 2);
    QVERIFY2(primeira.ok, qPrintable(primeira.erro));
    QCOMPARE(primeira.valor.toDouble(), 8.5);
    const QString depois = pasta.filePath(QStringLiteral("depois.xlsx"));
    // Here 2,000,000 rows give 52 MB, under the limit. They carry no row number, while the wanted
    // cell names itself B9 after them, so the reader has to pass the whole filler.
    QVERIFY(PlanilhaDeTeste::EscreveXlsx(depois, {{}, "<sheetData>", "<row><c><v>1</v></c></row>", 2'000'000,
                                                  "<row r=\"9\"><c r=\"B9\"><v>7.25</v></c></row></sheetData>"}));
    const LeitorDePlanilha::Leitura ultima = LeitorDePlanilha::ParaArquivo(depois)->Celula(depois, 9, 2);
    QVERIFY2(ultima.ok, qPrintable(ultima.erro));
    QCOMPARE(ultima.valor.toDouble(), 7.25);
}

// A folder with a damaged .xls, a zip bomb and two good sheets: the good
// ones give their grades, the other two students are listed with the reason
// and keep the grades they had.
void tst_PlanilhasDanificadas::importacaoSegueDepoisDaPlanilhaRuim()
{
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Discipulado"), f.igreja, QStringLiteral("U"));
    QStringList nomes{QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio"), QStringLiteral("Davi")};
    for (const QString &nome : nomes)
        f.addMembro(turma, f.addPessoa(nome));
    QTemporaryDir pasta;
    f.settings.SetPastaPlanilhas(pasta.path());
    f.settings.SetExtensaoPlanilhaPadrao(QStringLiteral(".xls"));
    AvaliacaoAlunos a(f.sessao(), f.settings);
    const QVector<AvaliacaoAlunos::Aluno> alunos = a.Alunos(turma);
    // Bia starts with a grade so that a failed reading which cleared or zeroed it would show.
    // Indexes 0 to 3 stand for Ana, Bia, Caio and Davi from here on.
    QVERIFY(a.GravaNota(turma, alunos.at(1).pessoa, 5.0));
    const QString modelo = QStringLiteral("/modelos/Curso.xls");
    QVERIFY(QFile::copy(planilhaDoRepositorio(QStringLiteral("notas.xls")), a.CaminhoDaPlanilha(modelo, alunos.at(0))));
    QVERIFY(escreveXlsEmLaco(a.CaminhoDaPlanilha(modelo, alunos.at(1))));
    // A workbook saved as .xlsx under the .xls name is read as what it is.
    QVERIFY(PlanilhaDeTeste::EscreveXlsx(a.CaminhoDaPlanilha(modelo, alunos.at(2)),
                                         {{}, "<sheetData><row r=\"4\"><c r=\"B4\"><v>", "1", kBomba, "</v></c></row></sheetData>"}));
    QVERIFY(QFile::copy(planilhaDoRepositorio(QStringLiteral("medias.xls")), a.CaminhoDaPlanilha(modelo, alunos.at(3))));
    // Cell B4 again, as row and column. Davi's good sheet comes after the two bad ones, so his
    // grade shows that the import did not stop at them.
    const AvaliacaoAlunos::Importacao r = a.ImportaNotas(turma, modelo, {4, 2});
    QVERIFY(r.feita);
    // Reads the grade from the database, not from the object that ran the import.
    const auto nota = [&](int i) {
        return f.db().Scalar(QStringLiteral("SELECT Nota FROM EquipesXParticipantes WHERE CodEquipe = :t AND CodParticipante = :p"),
                             {{QStringLiteral("t"), turma}, {QStringLiteral("p"), alunos.at(i).pessoa}});
    };
    QCOMPARE(nota(0).toDouble(), 9.5);
    QCOMPARE(nota(1).toDouble(), 5.0);
    // Caio had no grade before; null here means the failure was not stored as a 0.
    QVERIFY(nota(2).isNull());
    QVERIFY2(r.relatorio.contains(QStringLiteral("  - Caio: Não foi possível ler a planilha")), qPrintable(r.relatorio));
    QCOMPARE(nota(3).toDouble(), 6.75);
    QVERIFY2(r.relatorio.contains(QStringLiteral("  - Bia: Não foi possível ler a planilha")), qPrintable(r.relatorio));
    QVERIFY2(r.relatorio.contains(QStringLiteral("não puderam ser lidas")), qPrintable(r.relatorio));
}

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_PlanilhasDanificadas)
#include "tst_PlanilhasDanificadas.moc"
