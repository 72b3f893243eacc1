/*
 * Drives the RTF editor window and its text widget as a user would: saving and reopening, loading
 * a truncated file, closing with changes, searching, printing, pasting and completing typed terms.
 * A scripted message service stands in for the dialogs, so a test queues the answer first,
 * triggers the action, then reads back the text the service recorded. Each test builds its own
 * editor and shares only the window title constant, so the tests can run in any order.
 */
#include "core/richtext/RtfReader.h"
#include "core/services/ScriptedMessageService.h"
#include "music/EdicaoRTF.h"
#include "music/formEditorRTFQuorvelle.h"

#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Keeps the file name the save dialog was opened with.
class MensagensComPasta : public ScriptedMessageService
{
public:
    // Holds the argument of the latest call only; each new save dialog overwrites it.
    QString inicial;
    QString SaveFileName(const QString &caption, const QString &folder, const QString &filter) override
    {
        // The editor passes its full proposed path in the folder argument, so it is recorded
        // before the base class returns the queued answer, which would otherwise hide what was
        // proposed.
        inicial = folder;
        return ScriptedMessageService::SaveFileName(caption, folder, filter);
    }
};

class TestEditorRTF : public QObject
{
    Q_OBJECT

private slots:
    void savedTextReopensWithItsFormats();
    void aCutFileOpensWhatCanBeRead();
    // Qt Test pairs this with closingAsks by the _data suffix and runs that test once per row, so
    // the two names must change together.
    void closingAsks_data();
    void closingAsks();
    void findAndReplace();
    void printsToPdf();
    void pastedTextKeepsOnlyTheFormatsOfTheLayer();
    void typedWordIsCompletedByTheChosenTerm();

private:
    static const QString kTitulo;
};

const QString TestEditorRTF::kTitulo = QStringLiteral("Quorvelle");

void TestEditorRTF::savedTextReopensWithItsFormats()
{
    // Declared first so that it is destroyed last, removing the folder and its files after both
    // editors are gone.
    QTemporaryDir pasta;
    MensagensComPasta mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.Editable = editor.Savable = editor.PodeSalvar = editor.Independente = true;
    editor.PastaInicial = pasta.path();
    editor.Prepara();
    QTextCursor cursor(editor.rchedtEdicao()->document());
    cursor.insertText(QStringLiteral("Culto de Natal\nPrelúdio"));
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // A QTextCursor is only a handle of its own; the bold action works on the widget's cursor, so
    // the first-line selection has to be handed over before triggering it.
    editor.rchedtEdicao()->setTextCursor(cursor);
    editor.actNegrito()->trigger();

    const QString caminho = pasta.filePath(QStringLiteral("Culto de Natal.rtf"));
    // Must be queued before the save, which asks for the file name while it runs.
    mensagens.answerFile(caminho);
    QVERIFY(editor.actArquivoSalvaExecute());
    QCOMPARE(mensagens.entries().last().text, kTitulo + QStringLiteral(" - Salvamento de texto em arquivo"));
    QCOMPARE(mensagens.inicial, caminho); // the first line proposed as the name
    QVERIFY(editor.ArquivoAberto);
    QCOMPARE(editor.windowTitle(), kTitulo + QStringLiteral(" - Culto de Natal.rtf"));

    // A second editor reads the file, so the formats checked below can only come from what was
    // written to disk.
    TfrmEditorRTF outro(mensagens, kTitulo);
    QVERIFY(outro.Abre(caminho));
    const QTextDocument *lido = outro.rchedtEdicao()->document();
    QCOMPARE(lido->toPlainText(), QStringLiteral("Culto de Natal\nPrelúdio"));
    // Both ends are checked: the first line is still bold and the second is lighter, which shows
    // that bold ended at the line break and did not spread.
    QCOMPARE(lido->firstBlock().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(lido->lastBlock().begin().fragment().charFormat().fontWeight() < QFont::Bold);
    // Loading fills the document, yet must leave it unmodified, or a file just opened would count
    // as changed.
    QVERIFY(!lido->isModified());
}

void TestEditorRTF::aCutFileOpensWhatCanBeRead()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("cortado.rtf"));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Both the bold group and the outer group stay unclosed, and the text stops inside a word.
    arquivo.write("{\\rtf1 {\\b Ordem de cul");
    // Closing flushes the buffered bytes, so the editor finds the whole fragment on disk.
    arquivo.close();
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    // A damaged file still counts as opened: the readable text is kept and the problem is told
    // through a message.
    QVERIFY(editor.Abre(caminho));
    QCOMPARE(editor.rchedtEdicao()->toPlainText(), QStringLiteral("Ordem de cul"));
    QVERIFY2(mensagens.lastText().contains(QStringLiteral("cortado")), qPrintable(mensagens.lastText()));
    QVERIFY(editor.ArquivoAberto);
}

void TestEditorRTF::closingAsks_data()
{
    QTest::addColumn<bool>("independente");
    QTest::addColumn<bool>("altera");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<bool>("fecha");
    const QString salvar = QStringLiteral("Deseja salvar o arquivo corrente?");
    const QString doRegistro = QStringLiteral("Se você fechar o editor agora as alteraçãoes do registro corrente não "
                                              "serão salvas. Deseja fechar o editor assim mesmo?");
    // An answer of 0 means that no dialog is expected, so the test queues nothing and the recorded
    // text must stay empty.
    QTest::newRow("untouched") << true << false << 0 << QString() << true;
    QTest::newRow("independent, cancel") << true << true << int(MessageService::mrCancel) << salvar << false;
    QTest::newRow("independent, no") << true << true << int(MessageService::mrNo) << salvar << true;
    // The same answer has opposite results: in an independent editor "no" declines the save and
    // the window closes, while here it declines the closing itself and the window stays.
    QTest::newRow("of a frame, no") << false << true << int(MessageService::mrNo) << doRegistro << false;
    QTest::newRow("of a frame, yes") << false << true << int(MessageService::mrYes) << doRegistro << true;
}

void TestEditorRTF::closingAsks()
{
    QFETCH(bool, independente);
    QFETCH(bool, altera);
    QFETCH(int, resposta);
    QFETCH(QString, pergunta);
    QFETCH(bool, fecha);
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.Editable = true;
    editor.Independente = independente;
    editor.Prepara();
    editor.show();
    if (altera)
        editor.rchedtEdicao()->insertPlainText(QStringLiteral("Hino"));
    if (resposta)
        mensagens.answerDialog(resposta);
    // close() returns false when the window refuses the close event, which is how a cancelled
    // closing shows.
    QCOMPARE(editor.close(), fecha);
    QCOMPARE(mensagens.lastText(), pergunta);
}

void TestEditorRTF::findAndReplace()
{
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.Editable = true;
    editor.Prepara();
    editor.rchedtEdicao()->setPlainText(QStringLiteral("Hino 1, hino 2, Hino 3"));
    QVERIFY(editor.Localiza(QStringLiteral("Hino"), false, true)); // upwards from the end
    QCOMPARE(editor.rchedtEdicao()->textCursor().selectionStart(), 16);
    QVERIFY(editor.Localiza(QStringLiteral("hino"), false, false)); // upwards from the selection
    QCOMPARE(editor.rchedtEdicao()->textCursor().selectionStart(), 8);
    QVERIFY(editor.Localiza(QStringLiteral("Hino"), true, true)); // downwards from one past it
    QCOMPARE(editor.rchedtEdicao()->textCursor().selectionStart(), 16);
    QVERIFY(!editor.Localiza(QStringLiteral("Salmo"), true, false));
    QCOMPARE(mensagens.lastText(), QStringLiteral("Não é possível encontrar\"Salmo\""));
    // Matching case, only the words at 0 and 16 are replaced; the lower case one at 8 stays, hence
    // 2 and not 3.
    QCOMPARE(editor.SubstituiTodos(QStringLiteral("Hino"), QStringLiteral("Cântico"), true), 2);
    QCOMPARE(editor.rchedtEdicao()->toPlainText(), QStringLiteral("Cântico 1, hino 2, Cântico 3"));
}

void TestEditorRTF::printsToPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test instead of skipping it.
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (Debian package poppler-utils) is needed by this test");
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    // Each \' escape takes exactly two hex digits, so \'fadio is the byte fa, read as ú, followed
    // by the plain letters "dio".
    editor.rchedtEdicao()->SetRtf("{\\rtf1 {\\b Ordem de culto}\\par Prel\\'fadio ao \\'f3rg\\'e3o\\par}");
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("culto.pdf")));
    editor.Imprime(impressora);
    QProcess processo;
    // The dash makes pdftotext write to standard output, from where the text is read back.
    processo.start(pdftotext, {impressora.outputFileName(), QStringLiteral("-")});
    QVERIFY(processo.waitForFinished(30000));
    const QString texto = QString::fromUtf8(processo.readAllStandardOutput());
    QVERIFY2(texto.contains(QStringLiteral("Ordem de culto")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Prelúdio ao órgão")), qPrintable(texto));
}

void TestEditorRTF::pastedTextKeepsOnlyTheFormatsOfTheLayer()
{
    EdicaoRTF edicao;
    QMimeData dados;
    // Mixes formats that must go (line height, link, letter spacing) with bold, which must stay.
    dados.setHtml(QStringLiteral("<p style=\"line-height:300%\"><a href=\"http://x\">liga</a> "
                                 "<span style=\"letter-spacing:9px; font-weight:700\">forte</span></p>"));
    edicao.InsereLimpo(&dados);
    QCOMPARE(edicao.toPlainText(), QStringLiteral("liga forte"));
    const QTextBlock bloco = edicao.document()->firstBlock();
    QVERIFY(!bloco.blockFormat().hasProperty(QTextFormat::LineHeight));
    bool negrito = false;
    // A fragment is a run of equal format. The unwanted formats must be absent from every run,
    // while bold needs to appear in just one, so it is gathered with an or and checked after the
    // loop.
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat formato = it.fragment().charFormat();
        QVERIFY(!formato.isAnchor());
        QVERIFY(!formato.hasProperty(QTextFormat::FontLetterSpacing));
        negrito |= formato.fontWeight() >= QFont::Bold;
    }
    QVERIFY2(negrito, "bold is one of the layer's formats");
}

void TestEditorRTF::typedWordIsCompletedByTheChosenTerm()
{
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.Editable = true;
    editor.Prepara();
    editor.SetTermos({QStringLiteral("Chamada à adoração"), QStringLiteral("Chamada final"), QStringLiteral("Credo")});
    // A child widget reports isVisible() as false while its window is hidden, so the checks on the
    // list need the editor shown.
    editor.show();
    EdicaoRTF *edicao = editor.rchedtEdicao();
    edicao->setPlainText(QStringLiteral("1. resto"));
    QTextCursor cursor = edicao->textCursor();
    cursor.setPosition(3); // the word typed in the middle of the line takes the rest of it
    edicao->setTextCursor(cursor);
    QTest::keyClicks(edicao, QStringLiteral("Cha"));
    QListWidget *lista = editor.cbTiposItemLiturgia();
    QVERIFY(lista->isVisible());
    // "Cha" begins two of the three terms; "Credo" is filtered out.
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->currentRow(), 0);
    QTest::keyClick(edicao, Qt::Key_Up);
    QCOMPARE(lista->currentRow(), 1); // up from the first goes to the last
    QTest::keyClick(edicao, Qt::Key_Down);
    // The first Down wraps from row 1 to row 0 and the second returns to row 1, "Chamada final".
    QTest::keyClick(edicao, Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 1);
    // Return accepts the term instead of breaking the line, as the single-line text below shows.
    QTest::keyClick(edicao, Qt::Key_Return);
    QVERIFY(!lista->isVisible());
    QCOMPARE(edicao->toPlainText(), QStringLiteral("1. Chamada final"));
    // The prefix "1. " has 3 characters and the term 13, so the cursor ends at 16, right after the
    // term.
    QCOMPARE(edicao->textCursor().position(), 16);
    QVERIFY(!edicao->textCursor().hasSelection());
    QTextCursor noTermo(edicao->document());
    // charFormat() describes the character before the cursor, so position 5 reads the "h" of the
    // inserted term, not the prefix.
    noTermo.setPosition(5);
    QCOMPARE(noTermo.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Tahoma")});
    QCOMPARE(noTermo.charFormat().fontWeight(), int(QFont::Bold));

    QTest::keyClicks(edicao, QStringLiteral(" X")); // a blank, then a word no term begins with
    QVERIFY(!lista->isVisible());
}

QTEST_MAIN(TestEditorRTF)
#include "tst_EditorRTF.moc"
