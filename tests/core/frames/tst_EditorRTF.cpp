/*
 * Exercises the form TfrmEditorRTF and its text box EdicaoRTF by setting the form's public flags,
 * calling Prepara and then triggering actions or calling their methods. No dialog waits for a
 * user: a ScriptedMessageService gives out answers queued beforehand and records the messages, so
 * a test has to queue its answers before the step that asks. Files are kept in a temporary folder,
 * and what was saved is checked by opening it in a second editor or by reading its bytes.
 */
#include "ArquivoDeTeste.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/richtext/RtfReader.h"
#include "core/services/ScriptedMessageService.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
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
#include <QTextList>

// Keeps the file name the save dialog was opened with.
class MensagensComPasta : public ScriptedMessageService
{
public:
    QString inicial;
    QString SaveFileName(const QString &caption, const QString &folder, const QString &filter) override
    {
        // Despite its name, the argument carries a whole path with the proposed file name. The
        // base class still gives the scripted answer, so this override only observes.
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
    void closingAsks_data();
    void closingAsks();
    void findAndReplace();
    void printsToPdf();
    void pastedTextKeepsOnlyTheFormatsOfTheLayer();
    void typedWordIsCompletedByTheChosenTerm();
    void saveAsAsksUntilANewNameOrCancel_data();
    void saveAsAsksUntilANewNameOrCancel();
    void newTextAsksAboutTheCurrentOne_data();
    void newTextAsksAboutTheCurrentOne();
    void openAsksToSaveTheCurrentText();
    void formatsFromTheBoxesAreSavedAndShown();
    void zoomPlacesThePage();

private:
    static const QString kTitulo;
};

const QString TestEditorRTF::kTitulo = QStringLiteral("Quorvelle");

void TestEditorRTF::savedTextReopensWithItsFormats()
{
    QTemporaryDir pasta;
    MensagensComPasta mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.Editable = editor.Savable = editor.PodeSalvar = editor.Independente = true;
    editor.PastaInicial = pasta.path();
    editor.Prepara();
    QTextCursor cursor(editor.rchedtEdicao()->document());
    cursor.insertText(QStringLiteral("Culto de Natal\nPrelúdio"));
    cursor.movePosition(QTextCursor::Start);
    // EndOfBlock stops before the paragraph break, so the selection covers "Culto de Natal" and
    // nothing of the second line. The check that the last block is lighter than bold depends on
    // this.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // The cursor above is a separate one on the document. The action works on the box's own
    // cursor, so the selection has to be handed over before the trigger.
    editor.rchedtEdicao()->setTextCursor(cursor);
    editor.actNegrito()->trigger();

    const QString caminho = pasta.filePath(QStringLiteral("Culto de Natal.rtf"));
    // No file is open yet, so saving asks for a name. The answer must already be in the queue.
    mensagens.answerFile(caminho);
    QVERIFY(editor.actArquivoSalvaExecute());
    QCOMPARE(mensagens.entries().last().text, kTitulo + QStringLiteral(" - Salvamento de texto em arquivo"));
    QCOMPARE(mensagens.inicial, caminho); // the first line proposed as the name
    QVERIFY(editor.ArquivoAberto);
    QCOMPARE(editor.windowTitle(), kTitulo + QStringLiteral(" - Culto de Natal.rtf"));

    // The second editor shares nothing with the first but the path and the messages, so the
    // formats it shows can only have come from the file.
    TfrmEditorRTF outro(mensagens, kTitulo);
    QVERIFY(outro.Abre(caminho));
    const QTextDocument *lido = outro.rchedtEdicao()->document();
    QCOMPARE(lido->toPlainText(), QStringLiteral("Culto de Natal\nPrelúdio"));
    QCOMPARE(lido->firstBlock().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(lido->lastBlock().begin().fragment().charFormat().fontWeight() < QFont::Bold);
    QVERIFY(!lido->isModified());
}

void TestEditorRTF::aCutFileOpensWhatCanBeRead()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("cortado.rtf"));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // The text stops inside a word with two groups still open. Reading must keep the letters found
    // so far and not wait for the closing braces.
    arquivo.write("{\\rtf1 {\\b Ordem de cul");
    arquivo.close();
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    // Abre reports success although it also leaves a message, and the file counts as open
    // afterwards.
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
    // The two questions have opposite senses. "No" to saving lets an independent editor close
    // without its changes, while "No" to closing anyway keeps the editor of a record open.
    const QString salvar = QStringLiteral("Deseja salvar o arquivo corrente?");
    const QString doRegistro = QStringLiteral("Se você fechar o editor agora as alteraçãoes do registro corrente não "
                                              "serão salvas. Deseja fechar o editor assim mesmo?");
    // Zero stands for no answer, and the empty question for no message shown: a text that was not
    // touched closes without asking.
    QTest::newRow("untouched") << true << false << 0 << QString() << true;
    QTest::newRow("independent, cancel") << true << true << int(MessageService::mrCancel) << salvar << false;
    QTest::newRow("independent, no") << true << true << int(MessageService::mrNo) << salvar << true;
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
    // An answer is queued only where a question is expected.
    if (resposta)
        mensagens.answerDialog(resposta);
    // close returns false when the form refuses the close event, which is how a cancelled question
    // shows up here.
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
    // The second argument is the direction, true for downwards, and the third says whether case
    // counts. The word starts at 0, 8 and 16, and the one at 8 is written in lower case.
    QVERIFY(editor.Localiza(QStringLiteral("Hino"), false, true)); // upwards from the end
    QCOMPARE(editor.rchedtEdicao()->textCursor().selectionStart(), 16);
    // With case ignored, the lower-case word at 8 is the nearest one above the selection at 16.
    QVERIFY(editor.Localiza(QStringLiteral("hino"), false, false)); // upwards from the selection
    QCOMPARE(editor.rchedtEdicao()->textCursor().selectionStart(), 8);
    QVERIFY(editor.Localiza(QStringLiteral("Hino"), true, true)); // downwards from one past it
    QCOMPARE(editor.rchedtEdicao()->textCursor().selectionStart(), 16);
    // A failed search returns false and tells the user, with the text looked for inside the
    // message.
    QVERIFY(!editor.Localiza(QStringLiteral("Salmo"), true, false));
    QCOMPARE(mensagens.lastText(), QStringLiteral("Não é possível encontrar\"Salmo\""));
    // The selection stands at 16, yet the result is 2: the replacement covers the whole text and
    // not just what follows the caret. Case counts, so "hino 2" stays.
    QCOMPARE(editor.SubstituiTodos(QStringLiteral("Hino"), QStringLiteral("Cântico"), true), 2);
    QCOMPARE(editor.rchedtEdicao()->toPlainText(), QStringLiteral("Cântico 1, hino 2, Cântico 3"));
}

void TestEditorRTF::printsToPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test with a hint; it does not skip it.
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (Debian package poppler-utils) is needed by this test");
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    // An escape takes exactly two hex digits, so in "Prel\'fadio" the code is fa and the d after
    // it is already text, giving "Prelúdio".
    editor.rchedtEdicao()->SetRtf("{\\rtf1 {\\b Ordem de culto}\\par Prel\\'fadio ao \\'f3rg\\'e3o\\par}");
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("culto.pdf")));
    editor.Imprime(impressora);
    QProcess processo;
    // The dash as output name makes pdftotext write to standard output, where the test reads it.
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
    // The link, the line height and the letter spacing are to be dropped, while the text and the
    // bold weight stay.
    dados.setHtml(QStringLiteral("<p style=\"line-height:300%\"><a href=\"http://x\">liga</a> "
                                 "<span style=\"letter-spacing:9px; font-weight:700\">forte</span></p>"));
    edicao.InsereLimpo(&dados);
    QCOMPARE(edicao.toPlainText(), QStringLiteral("liga forte"));
    const QTextBlock bloco = edicao.document()->firstBlock();
    QVERIFY(!bloco.blockFormat().hasProperty(QTextFormat::LineHeight));
    bool negrito = false;
    // A block is split into a fragment wherever the character format changes, so each one has to
    // be looked at.
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat formato = it.fragment().charFormat();
        QVERIFY(!formato.isAnchor());
        QVERIFY(!formato.hasProperty(QTextFormat::FontLetterSpacing));
        // Only "forte" is bold, so the flag is gathered over the fragments. It also guards the
        // loop: with no fragments at all it would stay false and the test would fail.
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
    // Two of the three terms begin with "Cha", which gives the count of 2 checked below.
    editor.SetTermos({QStringLiteral("Chamada à adoração"), QStringLiteral("Chamada final"), QStringLiteral("Credo")});
    editor.show();
    EdicaoRTF *edicao = editor.rchedtEdicao();
    edicao->setPlainText(QStringLiteral("1. resto"));
    QTextCursor cursor = edicao->textCursor();
    cursor.setPosition(3); // the word typed in the middle of the line takes the rest of it
    edicao->setTextCursor(cursor);
    // Real key events are sent, because the list reacts to typing; text put in by setPlainText is
    // not a typed word.
    QTest::keyClicks(edicao, QStringLiteral("Cha"));
    QListWidget *lista = editor.cbTiposItemLiturgia();
    QVERIFY(lista->isVisible());
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->currentRow(), 0);
    // The arrow and Return keys go to the text box, not to the list. The box has to pass them on
    // while the list is open, and must not move its caret or break the line.
    QTest::keyClick(edicao, Qt::Key_Up);
    QCOMPARE(lista->currentRow(), 1); // up from the first goes to the last
    // From the last row the first press wraps round to row 0, and the second goes on to row 1,
    // "Chamada final".
    QTest::keyClick(edicao, Qt::Key_Down);
    QTest::keyClick(edicao, Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 1);
    QTest::keyClick(edicao, Qt::Key_Return);
    QVERIFY(!lista->isVisible());
    QCOMPARE(edicao->toPlainText(), QStringLiteral("1. Chamada final"));
    // "1. " has 3 characters and "Chamada final" has 13, so 16 is the end of the line: the caret
    // stands after the term and "resto" is gone.
    QCOMPARE(edicao->textCursor().position(), 16);
    QVERIFY(!edicao->textCursor().hasSelection());
    QTextCursor noTermo(edicao->document());
    // A cursor's charFormat describes the character before it, so position 5 looks at the second
    // letter of the inserted term.
    noTermo.setPosition(5);
    QCOMPARE(noTermo.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Tahoma")});
    QCOMPARE(noTermo.charFormat().fontWeight(), int(QFont::Bold));

    QTest::keyClicks(edicao, QStringLiteral(" X")); // a blank, then a word no term begins with
    QVERIFY(!lista->isVisible());
}

namespace {

// An independent editor with a text of two lines.
void preparaIndependente(TfrmEditorRTF &editor, const QString &pasta)
{
    editor.Editable = editor.Savable = editor.PodeSalvar = editor.Independente = true;
    editor.PastaInicial = pasta;
    editor.Prepara();
    // The tests for a new text and for opening a file make no further change, so this text alone
    // must be enough for the editor to ask about saving.
    editor.rchedtEdicao()->setPlainText(QStringLiteral("Culto de Natal\nPrelúdio"));
}

} // namespace

// Each scripted name answers one dialog; "!" marks a name that exists, and the
// answer to the replace question follows it (s or n).
void TestEditorRTF::saveAsAsksUntilANewNameOrCancel_data()
{
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QString>("respostas");
    QTest::addColumn<QString>("gravado"); // empty: nothing written
    QTest::newRow("new name") << QStringList{"novo.rtf"} << "" << "novo.rtf";
    QTest::newRow("existing, replaced") << QStringList{"!velho.rtf"} << "s" << "velho.rtf";
    QTest::newRow("existing refused, then new") << QStringList{"!velho.rtf", "novo.rtf"} << "n" << "novo.rtf";
    // After the refusal the save dialog comes back, and its empty answer is a cancel, so the old
    // file must keep its content.
    QTest::newRow("existing refused, then cancel") << QStringList{"!velho.rtf", ""} << "n" << "";
    QTest::newRow("cancel") << QStringList{""} << "" << "";
}

void TestEditorRTF::saveAsAsksUntilANewNameOrCancel()
{
    QFETCH(QStringList, nomes);
    QFETCH(QString, respostas);
    QFETCH(QString, gravado);
    QTemporaryDir pasta;
    // The old file exists in each row, also where it is never named, so a write to the wrong place
    // would be noticed.
    ArquivoDeTeste::Grava(pasta.filePath(QStringLiteral("velho.rtf")), "antigo");
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    preparaIndependente(editor, pasta.path());
    // Each name is a copy because remove changes the string in place: "!velho.rtf" is queued as
    // the path of velho.rtf. An empty name stays a null string and is not joined to the folder.
    for (QString nome : nomes)
        mensagens.answerFile(nome.isEmpty() ? QString() : pasta.filePath(nome.remove(u'!')));
    for (QChar resposta : respostas)
        mensagens.answerDialog(resposta == u's' ? MessageService::mrYes : MessageService::mrNo);
    QCOMPARE(editor.actArquivoSalvarComoExecute(), !gravado.isEmpty());
    // With no answers left over, the editor has opened at least as many dialogs as were scripted;
    // a loop that gave up too early would leave some behind.
    QVERIFY(!mensagens.pendingAnswers());
    // The question has to appear once for each letter of respostas, so a row without letters also
    // proves that it was not asked.
    QCOMPARE(mensagens.texts().count(QStringLiteral("Deseja substituir o arquivo existente?")), respostas.size());
    // The old content must survive exactly when the old file is not the one written. Both sides
    // are truth values, so the line checks the replaced case as well as the others.
    QCOMPARE(ArquivoDeTeste::Le(pasta.filePath(QStringLiteral("velho.rtf"))) == "antigo", gravado != QStringLiteral("velho.rtf"));
    if (gravado.isEmpty()) {
        QVERIFY(!editor.ArquivoAberto);
        return;
    }
    QVERIFY(ArquivoDeTeste::Le(pasta.filePath(gravado)).startsWith("{\\rtf1"));
    QVERIFY(editor.ArquivoAberto);
    QCOMPARE(editor.CaminhoArquivo, pasta.filePath(gravado));
    QCOMPARE(editor.windowTitle(), kTitulo + QStringLiteral(" - ") + gravado);
}

void TestEditorRTF::newTextAsksAboutTheCurrentOne_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("arquivo"); // what the save dialog answers
    QTest::addColumn<bool>("limpo");
    QTest::addColumn<bool>("gravado");
    QTest::newRow("cancel keeps the text") << int(MessageService::mrCancel) << QString() << false << false;
    QTest::newRow("no clears it") << int(MessageService::mrNo) << QString() << true << false;
    QTest::newRow("yes saves, then clears") << int(MessageService::mrYes) << "natal.rtf" << true << true;
    // Cancelling the save dialog cancels the whole step. The "yes" alone must not clear a text
    // that was not saved.
    QTest::newRow("yes, save cancelled, keeps the text") << int(MessageService::mrYes) << QString() << false << false;
}

void TestEditorRTF::newTextAsksAboutTheCurrentOne()
{
    QFETCH(int, resposta);
    QFETCH(QString, arquivo);
    QFETCH(bool, limpo);
    QFETCH(bool, gravado);
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    preparaIndependente(editor, pasta.path());
    mensagens.answerDialog(resposta);
    // The save dialog opens only after a "yes"; for the other answers there is nothing to queue.
    if (resposta == MessageService::mrYes)
        mensagens.answerFile(arquivo.isEmpty() ? QString() : pasta.filePath(arquivo));
    QCOMPARE(editor.actArquivoNovoExecute(), limpo);
    // The first entry is read, not the last, because a save dialog that follows is recorded too
    // and would stand after the question.
    QCOMPARE(mensagens.entries().value(0).text, QStringLiteral("Deseja salvar o arquivo corrente?"));
    QCOMPARE(editor.rchedtEdicao()->document()->isEmpty(), limpo);
    // The empty name is tested first: joined to the folder it would name the folder itself, which
    // exists, and the cancelled rows would look as if they had saved.
    QCOMPARE(!arquivo.isEmpty() && QFile::exists(pasta.filePath(arquivo)), gravado);
    if (limpo) {
        QVERIFY(!editor.ArquivoAberto);
        QCOMPARE(editor.windowTitle(), kTitulo);
        QVERIFY(editor.Savable);
    }
}

void TestEditorRTF::openAsksToSaveTheCurrentText()
{
    QTemporaryDir pasta;
    const QString outro = pasta.filePath(QStringLiteral("outro.rtf"));
    ArquivoDeTeste::Grava(outro, "{\\rtf1 {\\i Ofert\\'f3rio}\\par}");
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    preparaIndependente(editor, pasta.path());
    // One dialog answer and two file answers are consumed here. File answers are given out in the
    // order queued, so the save target has to come before the file to open.
    mensagens.answerDialog(MessageService::mrYes);
    mensagens.answerFile(pasta.filePath(QStringLiteral("atual.rtf"))); // where the current text goes
    mensagens.answerFile(outro);                                        // what is opened
    QVERIFY(editor.actArquivoAbreExecute());
    // This question says "atual", while the ones for closing and for a new text say "corrente";
    // the comparison is exact.
    QCOMPARE(mensagens.entries().value(0).text, QStringLiteral("Deseja salvar o arquivo atual?"));
    // The first line is plain ASCII, so it stands unescaped in the file and can be searched for in
    // the bytes. The accented second line could not be looked up this way.
    QVERIFY(ArquivoDeTeste::Le(pasta.filePath(QStringLiteral("atual.rtf"))).contains("Culto de Natal"));
    QCOMPARE(editor.rchedtEdicao()->toPlainText(), QStringLiteral("Ofertório"));
    QCOMPARE(editor.CaminhoArquivo, outro);
    QCOMPARE(editor.windowTitle(), kTitulo + QStringLiteral(" - outro.rtf"));

    TfrmEditorRTF deFrame(mensagens, kTitulo);
    deFrame.Editable = deFrame.TextoVemDeFrame = true;
    deFrame.Prepara();
    QVERIFY(!deFrame.acao(QStringLiteral("actArquivoAbre"))->isEnabled()); // a frame's text is not swapped for a file
}

// Size, colour, font, centring, bullets and superscript given through the
// boxes and buttons are shown in the status bar and come back from the file.
void TestEditorRTF::formatsFromTheBoxesAreSavedAndShown()
{
    QTemporaryDir pasta;
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    preparaIndependente(editor, pasta.path());
    EdicaoRTF *edicao = editor.rchedtEdicao();
    QTextCursor cursor(edicao->document());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edicao->setTextCursor(cursor);
    editor.actNegrito()->trigger();
    // Setting the text does not emit textActivated, which Qt sends when a user picks or enters an
    // entry. The test therefore emits it by hand.
    editor.cbFontSizes()->setCurrentText(QStringLiteral("14"));
    emit editor.cbFontSizes()->textActivated(QStringLiteral("14"));
    // findText gives -1 when the name is missing, and the check stops the test before that index
    // is sent on as a choice.
    const int vermelho = editor.clbxFontColor()->findText(QStringLiteral("Vermelho"));
    QVERIFY(vermelho >= 0);
    emit editor.clbxFontColor()->activated(vermelho);
    emit editor.FontName()->textActivated(QStringLiteral("DejaVu Serif"));
    editor.acao(QStringLiteral("actAlinhaCentro"))->trigger();
    // The signal is sent without changing the box. The size panel and the box must both still say
    // 14 afterwards.
    emit editor.cbFontSizes()->textActivated(QStringLiteral("grande")); // not a size: nothing changes
    QCOMPARE(editor.Painel(0), QStringLiteral("Texto formatado (rtf)"));
    QCOMPARE(editor.Painel(1), QStringLiteral("Fonte: DejaVu Serif"));
    QCOMPARE(editor.Painel(2), QStringLiteral("Tamanho: 14"));
    QCOMPARE(editor.Painel(3), QStringLiteral("Negrito"));
    QCOMPARE(editor.Painel(4), QString());
    QCOMPARE(editor.cbFontSizes()->currentText(), QStringLiteral("14"));

    // The caret goes to the end of the second line with no selection, so the following formats
    // apply to that paragraph and that word and leave the title alone.
    cursor.movePosition(QTextCursor::End);
    edicao->setTextCursor(cursor);
    editor.acao(QStringLiteral("actMarcadores"))->trigger();
    editor.acao(QStringLiteral("actAumentaRecuo"))->trigger();
    editor.acao(QStringLiteral("actSuperescrito"))->trigger(); // the word at the caret
    QCOMPARE(editor.Painel(7), QStringLiteral("Sobrescrito"));
    // Line and column count from zero: the second line is 1, and the caret after the eight letters
    // of "Prelúdio" is at column 8.
    QCOMPARE(editor.Painel(8), QStringLiteral("Linha: 1 Coluna: 8"));
    QVERIFY(editor.acao(QStringLiteral("actMarcadores"))->isChecked());

    const QString caminho = pasta.filePath(QStringLiteral("formatos.rtf"));
    mensagens.answerFile(caminho);
    QVERIFY(editor.actArquivoSalvaExecute());
    TfrmEditorRTF outro(mensagens, kTitulo);
    QVERIFY(outro.Abre(caminho));
    // The title is the first block and the bulleted line is the next one, so each set of formats
    // is looked for where it was applied.
    const QTextBlock titulo = outro.rchedtEdicao()->document()->firstBlock();
    const QTextCharFormat formato = titulo.begin().fragment().charFormat();
    QCOMPARE(formato.fontWeight(), int(QFont::Bold));
    QCOMPARE(formato.fontPointSize(), 14.0);
    QCOMPARE(formato.foreground().color(), QColor(Qt::red));
    // value(0) gives an empty string for an empty list, so a lost font fails the comparison and
    // does not read past the end.
    QCOMPARE(formato.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    // The mask keeps the horizontal part, since an alignment may also carry vertical flags.
    QCOMPARE(titulo.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlock item = titulo.next();
    // Comes before the list's format is read, because textList returns null for a block outside a
    // list.
    QVERIFY(item.textList());
    QCOMPARE(item.textList()->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(item.blockFormat().textIndent(), 4.0);
    QCOMPARE(item.begin().fragment().charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

void TestEditorRTF::zoomPlacesThePage()
{
    ScriptedMessageService mensagens;
    TfrmEditorRTF editor(mensagens, kTitulo);
    editor.Editable = true;
    editor.Prepara();
    editor.resize(1000, 700);
    editor.show();
    // The sizes read below count on a window that is on screen and has been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QSize caixa = editor.scrlbxEditor()->size();
    // The page is 650 wide at the starting zoom. A narrower box would leave nothing to centre, and
    // the next check would not apply.
    QVERIFY(caixa.width() > 650);
    // The page is centred with the half pixel rounded up: a box 981 wide gives (981 - 650 + 1) / 2
    // = 166. Above and below it there are 21 pixels, which makes the 42 taken off the height.
    QCOMPARE(editor.rchedtEdicao()->geometry(), QRect((caixa.width() - 650 + 1) / 2, 21, 650, caixa.height() - 42));
    editor.cbZoom()->setCurrentText(QStringLiteral("500%"));
    // Five times 650 is 3250. If the box is narrower than that, the page stops at the box width
    // less 21 pixels on each side and begins at the left margin, no longer centred.
    QCOMPARE(editor.rchedtEdicao()->geometry(), QRect(21, 21, caixa.width() - 42, caixa.height() - 42));
    editor.cbZoom()->setCurrentText(QStringLiteral("abc")); // not a zoom: the page stays
    QCOMPARE(editor.rchedtEdicao()->width(), caixa.width() - 42);
    editor.cbZoom()->setCurrentText(QStringLiteral("50%"));
    // Half of 650. The zoom is taken from the full page width and not from the width the page had
    // just before.
    QCOMPARE(editor.rchedtEdicao()->width(), 325);
}

QTEST_MAIN(TestEditorRTF)
#include "tst_EditorRTF.moc"
