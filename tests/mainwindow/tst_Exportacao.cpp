/*
 * Exports tables to .xlsx and .ods files and reads them back, checking the type of a cell as well
 * as its value, since a number written as text would look the same to the eye.
 * TransfExcelDataSet() writes and opens the sheet; Exporta() comes before it, with a model and two
 * callbacks that choose the format and the fields. Exportador supplies a temporary folder, a fixed
 * clock and recorders for messages and launched programs. The copy to the clipboard is tested
 * apart, as it needs none of these services.
 */
#include "core/db/JetRecordset.h"
#include "core/services/ClipboardService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/export/TabelaParaExportacao.h"
#include "mainwindow/export/U_OV_Exportacao.h"

#include "PlanilhaLida.h"

#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The time goes into the file name, so a fixed clock makes it predictable: "Exportacao 2026-01-15
// 10-00-00".
const QDateTime kAgora(QDate(2026, 1, 15), QTime(10, 0));

TabelaParaExportacao tabela()
{
    TabelaParaExportacao t;
    t.titulos = {"Nome", "Valor", "Nascimento", "Cadastro", "NumID", "Obs"};
    // Each column covers a kind of value: accented text, number, date at midnight, date with a
    // time, digits kept as text, and a null. The second row adds an integer and null dates.
    t.linhas = {{QString("Ana Müller"), 12.5, QDateTime(QDate(1980, 3, 4), QTime(0, 0)),
                 QDateTime(QDate(2026, 1, 15), QTime(9, 30, 15)), QString("0012"), QVariant()},
                {QString("José"), qlonglong(7), QVariant(), QVariant(), QString("0013"), QString("linha")}};
    return t;
}

struct Exportador
{
    Exportador()
    {
        U_OV_Exportacao::Servicos s;
        s.messages = &messages;
        s.processes = &processes;
        s.pasta = dir.path();
        s.agora = [] { return kAgora; };
        // Receives pointers to the members above. It is declared last and so destroyed first,
        // before the services it uses.
        exportacao = std::make_unique<U_OV_Exportacao>(s);
    }
    QTemporaryDir dir;
    ScriptedMessageService messages;
    RecordingProcessService processes;
    std::unique_ptr<U_OV_Exportacao> exportacao;
};

} // namespace

class tst_Exportacao : public QObject
{
    Q_OBJECT

private slots:
    void xlsxLidoDeVolta();
    void odsLidoDeVolta();
    void idadeCalculadaDaDataDeNascimento();
    void comandoDeExportacao();
    void falhaNaGravacaoAvisada();
    void semProgramaParaAbrir();
    void copiaParaAreaDeTransferencia_data();
    void copiaParaAreaDeTransferencia();
};

void tst_Exportacao::xlsxLidoDeVolta()
{
    Exportador e;
    QVERIFY(e.exportacao->TransfExcelDataSet(tabela(), true));
    const QString path = e.exportacao->UltimaPlanilha();
    QVERIFY(path.endsWith(QStringLiteral("Exportacao 2026-01-15 10-00-00.xlsx")));
    QCOMPARE(e.processes.calls.size(), 1);
    QCOMPARE(e.processes.calls.first().program, path);
    QCOMPARE(e.messages.texts(), QStringList{QStringLiteral("A planilha foi gravada em \"%1\".").arg(path)});

    const QHash<QString, Celula> cells = celulasXlsx(path);
    const QStringList shared = textosCompartilhados(path);
    // An .xlsx cell of type "s" holds an index into a shared list of texts. Any other type gives
    // an empty string here, so comparing with a text also proves that the cell is stored as one.
    const auto text = [&](const QString &ref) {
        return cells.value(ref).tipo == u"s" ? shared.value(cells.value(ref).valor.toInt()) : QString();
    };
    QCOMPARE(text("A1"), QStringLiteral("Nome"));
    QCOMPARE(text("A2"), QStringLiteral("Ana Müller"));
    QCOMPARE(cells.value("B2").tipo, QString());          // a number
    QCOMPARE(cells.value("B2").valor, QStringLiteral("12.5"));
    QCOMPARE(cells.value("B3").valor, QStringLiteral("7"));
    // Sheet dates are days counted from 30 December 1899, so 4 March 1980 is 29284. The time of
    // day is the fraction: 15 January 2026 at 09:30:15 is about 46037.396, hence the check for the
    // whole part followed by a point.
    const int serial = int(QDate(1899, 12, 30).daysTo(QDate(1980, 3, 4)));
    QCOMPARE(cells.value("C2").valor, QString::number(serial)); // a date: a serial number with a date format
    QVERIFY(!cells.value("C2").estilo.isEmpty());
    QVERIFY(cells.value("D2").valor.startsWith(QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 1, 15))) + '.'));
    QCOMPARE(text("E2"), QStringLiteral("0012"));        // a text of digits stays a text
    QVERIFY(!cells.contains("F2"));                        // a null stays empty
    QVERIFY(EntradaDoZip(path, "xl/styles.xml").contains("dd/mm/yyyy"));
}

void tst_Exportacao::odsLidoDeVolta()
{
    Exportador e;
    QVERIFY(e.exportacao->TransfExcelDataSet(tabela(), false));
    const QString path = e.exportacao->UltimaPlanilha();
    QVERIFY(path.endsWith(QStringLiteral(".ods")));
    int code = -1;
    QProcess test;
    // Has unzip test the whole archive, so the file is judged by an independent program. The
    // command must be installed where the test runs.
    test.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
    test.waitForFinished();
    code = test.exitCode();
    QCOMPARE(code, 0);
    QCOMPARE(EntradaDoZip(path, "mimetype"), QByteArray("application/vnd.oasis.opendocument.spreadsheet"));

    const auto rows = celulasOds(path);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).at(0), qMakePair(QString("string"), QString("Nome")));
    QCOMPARE(rows.at(1).at(0), qMakePair(QString("string"), QString("Ana Müller")));
    QCOMPARE(rows.at(1).at(1), qMakePair(QString("float"), QString("12.5")));
    // A time of midnight is written as a date alone, while the next column keeps its time after
    // the "T".
    QCOMPARE(rows.at(1).at(2), qMakePair(QString("date"), QString("1980-03-04")));
    QCOMPARE(rows.at(1).at(3), qMakePair(QString("date"), QString("2026-01-15T09:30:15")));
    QCOMPARE(rows.at(1).at(4), qMakePair(QString("string"), QString("0012")));
    QCOMPARE(rows.at(1).at(5), qMakePair(QString(), QString()));
    QCOMPARE(rows.at(2).at(1), qMakePair(QString("float"), QString("7")));
}

void tst_Exportacao::idadeCalculadaDaDataDeNascimento()
{
    const JetRecordset result({"Nome", "Data Nasc", "Idade", "Outra Idade"},
                              {{QString("Ana"), QDateTime(QDate(1980, 3, 4), QTime(0, 0)), qlonglong(1), qlonglong(1)},
                               {QString("Rui"), QVariant(), qlonglong(5), qlonglong(5)}});
    // The birth date is not among the exported fields, so it has to be read from the full result.
    // The stored age of 1 is replaced: 2026 - 1980 is 46, less one because 4 March has not come by
    // 15 January.
    const TabelaParaExportacao t =
        TabelaParaExportacao::DoResultado(result, {"Nome", "Idade"}, QDate(2026, 1, 15));
    QCOMPARE(t.titulos, QStringList({"Nome", "Idade"}));
    QCOMPARE(t.linhas.at(0).at(1).toInt(), 45);
    QCOMPARE(t.linhas.at(1).at(1).toInt(), 5); // no birth date: the stored value
    // The affiliates' list counts the age from the foundation.
    const JetRecordset rede({"Nome", "Fundação", "Idade"},
                            {{QString("Congregação Norte"), QDateTime(QDate(2000, 4, 1), QTime(0, 0)), QString()}});
    QCOMPARE(TabelaParaExportacao::DoResultado(rede, {"Nome", "Idade"}, QDate(2026, 1, 15)).linhas.at(0).at(1).toInt(), 25);
}

void tst_Exportacao::comandoDeExportacao()
{
    Exportador e;
    // Answers the format question with false, the .xlsx choice; true selects .ods, as the later
    // call shows. An empty optional stands for a cancelled choice.
    const auto excel = [](bool) { return std::optional<bool>(false); };
    const auto todos = [](const QStringList &campos) { return campos; };
    QVERIFY(!e.exportacao->Exporta(nullptr, excel, todos));
    QVERIFY(e.messages.lastText().startsWith(QStringLiteral("Para que você exporte alguma informação")));

    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({"Nome", "Valor"});
    model.setData(model.index(0, 0), QString("Ana"));
    model.setData(model.index(0, 1), 3.25);
    QVERIFY(!e.exportacao->Exporta(&model, excel, [](const QStringList &) { return QStringList(); }));
    QCOMPARE(e.messages.lastText(), QStringLiteral("Você não escolheu nenhum campo para ser exportado!"));

    QVERIFY(e.exportacao->Exporta(&model, [](bool) { return std::optional<bool>(true); }, todos));
    QVERIFY(e.exportacao->UltimaPlanilha().endsWith(".ods"));
    // A cancelled choice keeps the last one.
    QVERIFY(e.exportacao->Exporta(&model, [](bool) { return std::optional<bool>(); }, todos));
    QVERIFY(e.exportacao->UltimaPlanilha().endsWith(".ods"));
    QCOMPARE(celulasOds(e.exportacao->UltimaPlanilha()).at(1).at(1), qMakePair(QString("float"), QString("3.25")));
}

void tst_Exportacao::falhaNaGravacaoAvisada()
{
    Exportador e;
    // A plain file takes the place where a folder is needed, so "arquivo/sub" cannot be created
    // whatever rights the user running the test has.
    QFile blocker(e.dir.filePath("arquivo"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    U_OV_Exportacao::Servicos s;
    s.messages = &e.messages;
    s.processes = &e.processes;
    s.pasta = e.dir.filePath("arquivo/sub");
    s.agora = [] { return kAgora; };
    for (bool excel : {true, false}) {
        U_OV_Exportacao failing(s);
        QVERIFY(!failing.TransfExcelDataSet(tabela(), excel));
        QVERIFY2(e.messages.lastText().startsWith(QStringLiteral("Não foi possível exportar para a planilha")),
                 qPrintable(e.messages.lastText()));
    }
    // A sheet that was not written must not be opened either.
    QVERIFY(e.processes.calls.isEmpty());
}

// No program opens the sheet: the user is told so and where it is.
void tst_Exportacao::semProgramaParaAbrir()
{
    Exportador e;
    e.processes.openFailure = QStringLiteral("Nenhum programa associado.");
    // Success means that the file was written. Failing to open it changes the message but not the
    // result.
    QVERIFY(e.exportacao->TransfExcelDataSet(tabela(), false));
    QCOMPARE(e.messages.texts(),
             QStringList{QStringLiteral("A planilha foi gravada em \"%1\", mas nenhum programa pôde abri-la: "
                                        "Nenhum programa associado.")
                             .arg(e.exportacao->UltimaPlanilha())});
    QVERIFY(QFile::exists(e.exportacao->UltimaPlanilha()));
}

void tst_Exportacao::copiaParaAreaDeTransferencia_data()
{
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("selectedOnly");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("text");
    QTest::newRow("tudo com títulos") << true << false << QList<int>() << "Nome\tTel\nAna\t1\nRui\t2\nEva\tx\ty\n";
    // Rows come out in the order of the selection, {2, 0}, and not in the order of the grid. With
    // no row selected, the next cases leave the title line alone, or nothing at all.
    QTest::newRow("selecionadas na ordem") << false << true << QList<int>{2, 0} << "Eva\tx\ty\nAna\t1\n";
    QTest::newRow("nenhuma selecionada") << true << true << QList<int>() << "Nome\tTel\n";
    QTest::newRow("nada, sem títulos") << false << true << QList<int>() << "";
}

// A value holding a tab is copied as it stands.
void tst_Exportacao::copiaParaAreaDeTransferencia()
{
    QFETCH(bool, titles);
    QFETCH(bool, selectedOnly);
    QFETCH(QList<int>, selected);
    QFETCH(QString, text);
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({"Nome", "Tel"});
    const QStringList values = {"Ana", "1", "Rui", "2", "Eva", "x\ty"};
    // Fills the grid row by row: index 5 lands in row 2, column 1, which gives Eva the value with
    // a tab. Her copied line therefore has three columns instead of two.
    for (int i = 0; i < values.size(); ++i)
        model.setData(model.index(i / 2, i % 2), values.at(i));
    MemoryClipboard clipboard;
    U_OV_Exportacao::CopyDBGridToClipboard(model, titles, selectedOnly, selected, clipboard);
    QCOMPARE(clipboard.Text(), text);
}

QTEST_GUILESS_MAIN(tst_Exportacao)
#include "tst_Exportacao.moc"
