/*
 * Exercises the rich text frame on its own: its changed state, the enlarged editor and the popup
 * menu. A text enters through MostraTexto, which must not count as a change, whereas text inserted
 * in the edit raises TextoAlterado. The editor is reached through the callback given to
 * SetExibeEditor, which lets a test act on it while tbRTFZoomInClick is running. The clipboard is
 * shared by the whole application, so the tests that depend on it set it first.
 */
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/services/ScriptedMessageService.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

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
    void popupFollowsTheTextAndTheClipboard_data();
    void popupFollowsTheTextAndTheClipboard();
};

namespace {

// Two runs, bold "Ordem" and a plain rest, so a loss of formatting shows in the first fragment.
const QByteArray kTexto = "{\\rtf1 {\\b Ordem} de culto}";

// Looks only at the first fragment of the first block, so the document needs text there. Weights
// above Bold count as bold too.
bool primeiraPalavraNegrito(const QTextDocument *documento)
{
    return documento->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

void TestFramRTF::showingATextNeverMarksItChanged()
{
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, QStringLiteral("Quorvelle"));
    // Created before the first text, so that it also catches a signal sent while showing or
    // clearing.
    const QSignalSpy alteracoes(&frame, &TfraRTFQuorvelle::TextoAlterado);
    frame.MostraTexto(kTexto);
    QVERIFY(!frame.Alterado());
    QVERIFY(primeiraPalavraNegrito(frame.rchedtDesc()->document()));
    frame.Limpa();
    QVERIFY(!frame.Alterado());
    QVERIFY(frame.rchedtDesc()->document()->isEmpty());
    frame.MostraTexto(kTexto);
    QCOMPARE(alteracoes.count(), 0);
    frame.rchedtDesc()->insertPlainText(QStringLiteral("Hino "));
    QVERIFY(frame.Alterado());
    QCOMPARE(alteracoes.count(), 1); // the owner's record takes it as an edit
    frame.rchedtDesc()->insertPlainText(QStringLiteral("de Natal "));
    QCOMPARE(alteracoes.count(), 2); // and every later change, so no typing is lost
}

void TestFramRTF::editorHandsTheTextBack_data()
{
    QTest::addColumn<bool>("importado");
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<bool>("retorna");
    QTest::addColumn<bool>("recebe");
    QTest::newRow("own text, returned") << false << QStringList() << true << true;
    QTest::newRow("own text, editor closed") << false << QStringList() << false << false;
    // The text is returned, but with an empty login list an imported file keeps its old text; the
    // row below adds the current user, joao, and the same return is accepted.
    QTest::newRow("imported, nobody may edit") << true << QStringList() << true << false;
    QTest::newRow("imported, user listed") << true << QStringList{"maria", "joao"} << true << true;
}

void TestFramRTF::editorHandsTheTextBack()
{
    QFETCH(bool, importado);
    QFETCH(QStringList, logins);
    QFETCH(bool, retorna);
    QFETCH(bool, recebe);
    // A marker for the check at the end: passing the text to the editor and back must not go
    // through the user's clipboard.
    QApplication::clipboard()->setText(QStringLiteral("texto do usuário"));
    ScriptedMessageService mensagens;
    mensagens.answerDialog(MessageService::mrYes); // closing without returning: leave anyway
    TfraRTFQuorvelle frame(mensagens, QStringLiteral("Quorvelle"));
    frame.SetArquivoImportado(importado);
    frame.SetEdicaoDeImportados(logins, QStringLiteral("joao"));
    frame.MostraTexto(kTexto);
    const QSignalSpy alteracoes(&frame, &TfraRTFQuorvelle::TextoAlterado);
    // Stays false if the callback never runs, so the check after the click also proves that the
    // editor was offered.
    bool editorComTexto = false;
    frame.SetExibeEditor([&](TfrmEditorRTF &editor) {
        // The editor must open with the same text and formatting and count as unmodified,
        // otherwise closing it untouched would look like an edit.
        editorComTexto = editor.rchedtEdicao()->toPlainText() == QStringLiteral("Ordem de culto")
            && primeiraPalavraNegrito(editor.rchedtEdicao()->document())
            && !editor.rchedtEdicao()->document()->isModified();
        editor.show();
        QTextCursor cursor(editor.rchedtEdicao()->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" de Natal"));
        // The two ways out: tbRTFZoomOutClick hands the text back, close() abandons it. In both
        // the text was changed just before, so only the way out differs.
        if (retorna)
            editor.tbRTFZoomOutClick();
        else
            editor.close();
    });
    frame.tbRTFZoomInClick();
    QVERIFY(editorComTexto);
    QCOMPARE(frame.rchedtDesc()->toPlainText(),
             recebe ? QStringLiteral("Ordem de culto de Natal") : QStringLiteral("Ordem de culto"));
    QVERIFY(primeiraPalavraNegrito(frame.rchedtDesc()->document()));
    QCOMPARE(frame.Alterado(), recebe);
    // The whole handover counts as one change, and a refused or abandoned text as none.
    QCOMPARE(alteracoes.count(), recebe ? 1 : 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("texto do usuário"));
}

// The enabled items, in the menu's order: undo, cut, copy, paste, select all
// ("1" on, "0" off).
void TestFramRTF::popupFollowsTheTextAndTheClipboard_data()
{
    QTest::addColumn<bool>("somenteLeitura");
    QTest::addColumn<bool>("digita");
    QTest::addColumn<bool>("seleciona");
    QTest::addColumn<QString>("areaDeTransferencia");
    QTest::addColumn<QString>("habilitados");
    QTest::newRow("shown text, empty clipboard") << false << false << false << QString() << "00001";
    QTest::newRow("typed") << false << true << false << QString() << "10001";
    // Read as undo 0, cut 1, copy 1, paste 1, select all 1: selecting changes no text, so there is
    // nothing to undo.
    QTest::newRow("selected, clipboard text") << false << false << true << "Hino" << "01111";
    // Read-only takes away cut and paste, which alter the text, and keeps copy and select all:
    // 00101.
    QTest::newRow("read-only, selected, clipboard text") << true << false << true << "Hino" << "00101";
}

void TestFramRTF::popupFollowsTheTextAndTheClipboard()
{
    QFETCH(bool, somenteLeitura);
    QFETCH(bool, digita);
    QFETCH(bool, seleciona);
    QFETCH(QString, areaDeTransferencia);
    QFETCH(QString, habilitados);
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, QStringLiteral("Quorvelle"));
    frame.MostraTexto(kTexto);
    // Set after the text is shown, so each row starts from the same content with no undo step.
    frame.rchedtDesc()->setReadOnly(somenteLeitura);
    if (digita)
        frame.rchedtDesc()->insertPlainText(QStringLiteral(" solene"));
    if (seleciona)
        frame.rchedtDesc()->selectAll();
    if (areaDeTransferencia.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(areaDeTransferencia);
    // Computes the items' state from the selection, undo and clipboard prepared above, so it has
    // to come after them. Calling it directly avoids opening the menu, which would wait for a
    // user.
    frame.AtualizaPopUp();
    QString lidos;
    QStringList captions;
    for (QAction *action : frame.pumEdicao()->actions()) {
        // Separators are actions too; counting them would shift the digits.
        if (action->isSeparator())
            continue;
        lidos += action->isEnabled() ? u'1' : u'0';
        captions << action->text();
    }
    QCOMPARE(lidos, habilitados);
    // The captions are fixed along with their order, which gives the digits their meaning.
    QCOMPARE(captions, (QStringList{"Desfazer", "Recortar", "Copiar", "Colar", "Seleciona Tudo"}));
    QCOMPARE(frame.pumEdicao()->actions().size(), 7); // with the two separators

    TfraDBRTFQuorvelle doRegistro(mensagens, QStringLiteral("Quorvelle"));
    // The frame for a data field words its last item differently, "Selecionar" instead of
    // "Seleciona", so the two captions must not be merged.
    QCOMPARE(doRegistro.pumEdicao()->actions().last()->text(), QStringLiteral("Selecionar Tudo"));
}

QTEST_MAIN(TestFramRTF)
#include "tst_FramRTF.moc"
