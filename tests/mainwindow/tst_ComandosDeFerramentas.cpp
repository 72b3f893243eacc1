/*
 * Runs the tool commands against a new database for each test, with process launches recorded and
 * dialog answers scripted in advance. init() rebuilds the database, the recorder and the command
 * object; the temporary folder is made once and is shared by the tests. A test sets permissions
 * through banco->principal, calls a command, then compares its return value with the last message,
 * the recorded calls or the stored rows.
 */
#include "BancoDeTeste.h"

#include "core/services/RecordingProcessService.h"
#include "mainwindow/tools/ComandosDeFerramentas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Banco : public BancoDeTeste
{
public:
    Banco()
    {
        Cria({QStringLiteral("Participantes"), QStringLiteral("LeiturasBiblicas")}, [](JetConnection &db) {
            db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CPF) VALUES (1, 'Ana', 'F', '52998224725')");
            // Numbers are stored both zero-padded and plain, so KTV12.rtf can find '000012' only
            // if the match ignores the padding. Counting the rows that still hold 'antigo' tells
            // how many were not rewritten.
            for (const char *numero : {"000012", "3", "7"})
                db.Execute("INSERT INTO LeiturasBiblicas (Numero, Nome, Texto) VALUES (:n, :n, 'antigo')",
                           {{"n", QString::fromLatin1(numero)}});
        });
    }
};

// A failed QVERIFY here leaves only this helper: the test is marked as failed, but its caller goes
// on. The file is flushed and closed when it goes out of scope, so the content is on disk on
// return.
void escreve(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// The tool commands that start other programs and rewrite stored data.
class tst_ComandosDeFerramentas : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        banco = std::make_unique<Banco>();
        processes = RecordingProcessService();
        folder = pasta.path() + QLatin1Char('/');
        ComandosDeFerramentas::Contexto ctx(banco->sessao());
        ctx.processes = &processes;
        ctx.programFolder = folder;
        comandos = std::make_unique<ComandosDeFerramentas>(ctx);
    }

    void financeProgram()
    {
        QVERIFY(!comandos->actControlePagtosExecute());
        QCOMPARE(banco->messages().lastText(), QStringLiteral("O arquivo Fintrova foi movido ou removido."));
        QVERIFY(processes.calls.isEmpty());
        escreve(folder + "Fintrova", "");
        QVERIFY(comandos->actControlePagtosExecute());
        QCOMPARE(processes.calls.size(), 1);
        QCOMPARE(processes.calls.first().what, QStringLiteral("start"));
        QCOMPARE(processes.calls.first().program, folder + "Fintrova");
        // The program file still exists at this point, so only the missing permission can explain
        // the refusal.
        banco->principal->permissoes->SetTodas(false);
        QVERIFY(!comandos->actControlePagtosExecute());
        QCOMPARE(processes.calls.size(), 1);
    }

    void cpfRevalidationNeedsPermissionAndRunsAsOne()
    {
        banco->principal->permissoes->SetTodas(false);
        QVERIFY(!comandos->CPFseCNPJs());
        QCOMPARE(banco->db().Scalar("SELECT CPF FROM Participantes").toString(), QStringLiteral("52998224725"));
        banco->principal->permissoes->SetTodas(true);
        QVERIFY(comandos->CPFseCNPJs());
        QCOMPARE(banco->db().Scalar("SELECT CPF FROM Participantes").toString(), QStringLiteral("529.982.247-25"));
        QVERIFY(!banco->db().InTransaction());
        // Without the table the command must fail halfway, which shows that an error also ends the
        // transaction.
        banco->exec("DROP TABLE Participantes");
        QVERIFY(!comandos->CPFseCNPJs());
        QVERIFY(banco->messages().lastText().startsWith("Erro na validação dos CPFs e CNPJs: "));
        QVERIFY(!banco->db().InTransaction());
    }

    void readingsTakeTheirTexts()
    {
        QTemporaryDir origem;
        escreve(origem.filePath("KTV12.rtf"), "{\\rtf1\\ansi Salmo 23}");
        escreve(origem.filePath("KTV7.rtf"), "isto nao e rtf");
        // The chosen file does not exist; its folder alone leads to the texts. KTV12 is taken,
        // KTV7 lacks the RTF opening and reading 3 has no file, hence a result of 1 and two rows
        // left as 'antigo'.
        banco->messages().answerFile(origem.filePath("qualquer.txt"));
        QCOMPARE(comandos->ImportaTextosDasLeituras(), 1);
        QCOMPARE(banco->db().Scalar("SELECT Texto FROM LeiturasBiblicas WHERE Numero = '000012'").toString(),
                 QStringLiteral("{\\rtf1\\ansi Salmo 23}"));
        QCOMPARE(banco->count("SELECT Count(*) FROM LeiturasBiblicas WHERE Texto = 'antigo'"), 2);
    }

    void readingsAllOrNothing()
    {
        QTemporaryDir origem;
        escreve(origem.filePath("KTV12.rtf"), "{\\rtf1 Salmo 23}");
        escreve(origem.filePath("KTV3.rtf"), "{\\rtf1 Salmo 3}");
        // The trigger fails only the update of reading 3. Reading 12 could be written, so three
        // remaining 'antigo' rows prove that it was undone or never kept.
        banco->db().ExecuteSqlite("CREATE TRIGGER falha BEFORE UPDATE ON LeiturasBiblicas WHEN new.Numero = '3' "
                                  "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
        banco->messages().answerFile(origem.filePath("KTV12.rtf"));
        QCOMPARE(comandos->ImportaTextosDasLeituras(), -1);
        QCOMPARE(banco->count("SELECT Count(*) FROM LeiturasBiblicas WHERE Texto = 'antigo'"), 3);
        QCOMPARE(banco->messages().entries().last().kind, ScriptedMessageService::Kind::Message);
        // Cancelling the file choice and lacking the permission write nothing.
        QCOMPARE(comandos->ImportaTextosDasLeituras(), -1);
        banco->principal->permissoes->SetTodas(false);
        QCOMPARE(comandos->ImportaTextosDasLeituras(), -1);
        QVERIFY(!banco->messages().pendingAnswers());
    }

private:
    QTemporaryDir pasta;
    QString folder;
    // Declared before comandos, so the commands are destroyed first, while the session and
    // recorder handed to them still exist.
    std::unique_ptr<Banco> banco;
    RecordingProcessService processes;
    std::unique_ptr<ComandosDeFerramentas> comandos;
};

QTEST_GUILESS_MAIN(tst_ComandosDeFerramentas)
#include "tst_ComandosDeFerramentas.moc"
