/*
 * Checks the frame that shows a rich text and the editor window it opens on that text. The editor
 * is driven from a callback that runs inside the frame's zoom-in click: it checks what the editor
 * received, types at the end, then returns the text or closes. The frame is examined only after
 * that click has come back. What decides whether the new text is taken is how the editor was left
 * and, for an imported file, whether the user is listed.
 */
#include "core/services/ScriptedMessageService.h"
#include "music/EdicaoRTF.h"
#include "music/formEditorRTFQuorvelle.h"
#include "music/framRTFQuorvelle.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

class TestFramRTF : public QObject
{
    Q_OBJECT

private slots:
    void showingATextNeverMarksItChanged();
    void editorHandsTheTextBack_data();
    void editorHandsTheTextBack();
};

namespace {

const QByteArray kTexto = "{\\rtf1 {\\b Ordem} de culto}";

// Looks at the first fragment of the first block alone, so the document must not be empty.
bool primeiraPalavraNegrito(const QTextDocument *documento)
{
    return documento->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

void TestFramRTF::showingATextNeverMarksItChanged()
{
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, QStringLiteral("Quorvelle"));
    frame.MostraTexto(kTexto);
    QVERIFY(!frame.Alterado());
    QVERIFY(primeiraPalavraNegrito(frame.rchedtDesc()->document()));
    frame.Limpa();
    QVERIFY(!frame.Alterado());
    QVERIFY(frame.rchedtDesc()->document()->isEmpty());
}

void TestFramRTF::editorHandsTheTextBack_data()
{
    QTest::addColumn<bool>("importado");
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<bool>("retorna");
    QTest::addColumn<bool>("recebe");
    QTest::newRow("own text, returned") << false << QStringList() << true << true;
    QTest::newRow("own text, editor closed") << false << QStringList() << false << false;
    // Returning the text is not enough for an imported file: with no login listed the frame keeps
    // its old text and stays unchanged.
    QTest::newRow("imported, nobody may edit") << true << QStringList() << true << false;
    QTest::newRow("imported, user listed") << true << QStringList{"maria", "joao"} << true << true;
}

void TestFramRTF::editorHandsTheTextBack()
{
    QFETCH(bool, importado);
    QFETCH(QStringList, logins);
    QFETCH(bool, retorna);
    QFETCH(bool, recebe);
    // A text of the user's own is put on the clipboard so that the last check can show that
    // passing the text between frame and editor leaves it alone.
    QApplication::clipboard()->setText(QStringLiteral("texto do usuário"));
    ScriptedMessageService mensagens;
    mensagens.answerDialog(MessageService::mrYes); // closing without returning: leave anyway
    TfraRTFQuorvelle frame(mensagens, QStringLiteral("Quorvelle"));
    frame.SetArquivoImportado(importado);
    frame.SetEdicaoDeImportados(logins, QStringLiteral("joao"));
    frame.MostraTexto(kTexto);
    bool editorComTexto = false;
    frame.SetExibeEditor([&](TfrmEditorRTF &editor) {
        // Judged before anything is typed, since the insertion below marks the document as
        // modified.
        editorComTexto = editor.rchedtEdicao()->toPlainText() == QStringLiteral("Ordem de culto")
            && primeiraPalavraNegrito(editor.rchedtEdicao()->document())
            && !editor.rchedtEdicao()->document()->isModified();
        editor.show();
        QTextCursor cursor(editor.rchedtEdicao()->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" de Natal"));
        if (retorna)
            editor.tbRTFZoomOutClick();
        else
            editor.close();
    });
    frame.tbRTFZoomInClick();
    QVERIFY(editorComTexto);
    QCOMPARE(frame.rchedtDesc()->toPlainText(),
             recebe ? QStringLiteral("Ordem de culto de Natal") : QStringLiteral("Ordem de culto"));
    // Holds in all four rows: the formatting survives both the round trip and the refusal.
    QVERIFY(primeiraPalavraNegrito(frame.rchedtDesc()->document()));
    QCOMPARE(frame.Alterado(), recebe);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("texto do usuário"));
}

QTEST_MAIN(TestFramRTF)
#include "tst_FramRTF.moc"
