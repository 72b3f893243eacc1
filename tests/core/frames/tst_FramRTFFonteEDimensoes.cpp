/*
 * Covers two things a frame's owner controls: the font for text without formats of its own, and
 * the one-time permission to resize the edit. The font comes from a function given to
 * SetFonteEditor, and the tests judge it mostly by writing the edit's RTF and reading it back with
 * RtfReader. The resize rules are first checked as plain arithmetic in PedidoDeDimensoes, then on
 * a visible frame. There SetMudouDimensoes(true) has to precede the text, and the flag drops once
 * the request has been taken.
 */
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/richtext/PedidoDeDimensoes.h"
#include "core/richtext/RtfReader.h"
#include "core/services/ScriptedMessageService.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// A frame's text font (what is typed, and the enlarged editor's) and its
// resize requests: taken once the owner arms them, the edit then grows to
// its content inside the box that scrolls over it.
class TestFramRTFFonteEDimensoes : public QObject
{
    Q_OBJECT

private slots:
    void typedTextIsWrittenInTheFrameFont_data();
    void typedTextIsWrittenInTheFrameFont();
    void storedFormatsWinOverTheFrameFont();
    void theEnlargedEditorTypesInTheFrameFont();
    void whereAResizeRequestPutsTheEdit_data();
    void whereAResizeRequestPutsTheEdit();
    void aResizeRequestIsTakenOnlyWhenArmed();
};

namespace {

const QString kTitulo = QStringLiteral("QUORVELLE 3.13.02");

// The first run of a text as our reader gives it back from the RTF written.
QTextCharFormat primeiroTrecho(const QByteArray &rtf)
{
    QTextDocument lido;
    RtfReader::Read(rtf, lido);
    return lido.firstBlock().begin().fragment().charFormat();
}

QFont fonte(const QString &nome, int tamanho, bool negrito, bool italico, bool sublinhado)
{
    QFont f(nome, tamanho);
    f.setBold(negrito);
    f.setItalic(italico);
    f.setUnderline(sublinhado);
    return f;
}

// Builds one paragraph per line, numbered from 1: linhas(2) gives {\rtf1 Linha 1\par Linha 2\par
// }. The count sets how tall the content gets.
QByteArray linhas(int quantas)
{
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 1; i <= quantas; ++i)
        rtf += "Linha " + QByteArray::number(i) + "\\par ";
    return rtf + '}';
}

} // namespace

void TestFramRTFFonteEDimensoes::typedTextIsWrittenInTheFrameFont_data()
{
    QTest::addColumn<QFont>("fonte");
    // The rows vary family, size and style, so a fixed default could not satisfy them together.
    QTest::newRow("the default liturgy font: bold") << fonte(QStringLiteral("DejaVu Sans"), 10, true, false, false);
    QTest::newRow("italic, larger") << fonte(QStringLiteral("DejaVu Serif"), 14, false, true, false);
    QTest::newRow("bold underlined, small") << fonte(QStringLiteral("DejaVu Sans Mono"), 8, true, false, true);
}

void TestFramRTFFonteEDimensoes::typedTextIsWrittenInTheFrameFont()
{
    // This local hides the helper function fonte for the rest of the method.
    QFETCH(QFont, fonte);
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, kTitulo);
    // Given before Limpa, so the font is already known when the empty text is shown.
    frame.SetFonteEditor([fonte] { return fonte; });
    frame.Limpa();  // a new record: its text is shown, empty
    // Sends key events, so the text takes the format the edit has for typing.
    QTest::keyClicks(frame.rchedtDesc(), QStringLiteral("Hino"));
    const QTextCharFormat escrito = primeiroTrecho(frame.rchedtDesc()->Rtf());
    QCOMPARE(escrito.fontFamilies().toStringList().value(0), fonte.family());
    QCOMPARE(escrito.fontPointSize(), fonte.pointSizeF());
    QCOMPARE(escrito.fontWeight() >= QFont::Bold, fonte.bold());
    QCOMPARE(escrito.fontItalic(), fonte.italic());
    QCOMPARE(escrito.fontUnderline(), fonte.underline());
}

void TestFramRTFFonteEDimensoes::storedFormatsWinOverTheFrameFont()
{
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, kTitulo);
    // Bold, italic and another family: the opposite of the stored run, so a frame font leaking
    // into it would show.
    frame.SetFonteEditor([] { return fonte(QStringLiteral("DejaVu Serif"), 14, true, true, false); });
    // A stored RTF run says what it is: neither bold nor italic, in its own font.
    frame.MostraTexto("{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20 Simples}");
    // \f0 picks DejaVu Sans from the font table and \fs20, in half-points, means 10 points. Both
    // what is shown here and what is written back below have to keep the stored style.
    const QFont mostrada = frame.rchedtDesc()->document()->firstBlock().begin().fragment().charFormat().font();
    QCOMPARE(mostrada.family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(!mostrada.bold());
    QVERIFY(!mostrada.italic());
    QVERIFY(!primeiroTrecho(frame.rchedtDesc()->Rtf()).fontItalic());
    // A plain text has no formats: it shows, and is written, in the frame font.
    frame.MostraTexto("Texto sem formatos");
    const QTextCharFormat escrito = primeiroTrecho(frame.rchedtDesc()->Rtf());
    QCOMPARE(escrito.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    QVERIFY(escrito.fontWeight() >= QFont::Bold);
    QVERIFY(escrito.fontItalic());
}

void TestFramRTFFonteEDimensoes::theEnlargedEditorTypesInTheFrameFont()
{
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, kTitulo);
    const QFont liturgia = fonte(QStringLiteral("DejaVu Serif"), 13, false, true, false);
    frame.SetFonteEditor([liturgia] { return liturgia; });
    frame.Limpa();
    QFont doEditor;
    // The font is noted before typing, which separates the editor's own font from the format of
    // the text it returns.
    frame.SetExibeEditor([&](TfrmEditorRTF &editor) {
        doEditor = editor.rchedtEdicao()->font();
        editor.show();
        QTest::keyClicks(editor.rchedtEdicao(), QStringLiteral("Amen"));
        editor.tbRTFZoomOutClick();
    });
    frame.tbRTFZoomInClick();
    QCOMPARE(doEditor.family(), liturgia.family());
    QCOMPARE(doEditor.pointSize(), 13);
    QVERIFY(doEditor.italic());
    QCOMPARE(frame.rchedtDesc()->toPlainText(), QStringLiteral("Amen"));
    const QTextCharFormat devolvido = primeiroTrecho(frame.rchedtDesc()->Rtf());
    QCOMPARE(devolvido.fontFamilies().toStringList().value(0), liturgia.family());
    QCOMPARE(devolvido.fontPointSize(), 13.0);
    QVERIFY(devolvido.fontItalic());
}

void TestFramRTFFonteEDimensoes::whereAResizeRequestPutsTheEdit_data()
{
    // A box of 300 x 200 whose vertical bar is 15 wide.
    QTest::addColumn<bool>("campo");
    QTest::addColumn<QSize>("pedido");
    QTest::addColumn<QRect>("lugar");
    QTest::newRow("file: a short text fills the box") << false << QSize(100, 50) << QRect(-2, -2, 300, 200);
    // 500 does not fit in 200, so the bar takes 15 of the width: 300 - 15 = 285. In the next row
    // the text asks for 420, more than 285, and keeps it.
    QTest::newRow("file: a long text, the box scrolls") << false << QSize(100, 500) << QRect(-2, -2, 285, 500);
    QTest::newRow("file: a wide, long text") << false << QSize(420, 500) << QRect(-2, -2, 420, 500);
    // From -2, a height of 202 ends at 200, exactly the box's lower edge, so no bar is needed and
    // the width stays 300.
    QTest::newRow("file: just the box's height, no bar") << false << QSize(100, 202) << QRect(-2, -2, 300, 202);
    // A field keeps the edit's present width of 250 whatever is requested; its height is the
    // larger of the request and the box, 500 here and 200 in the row below.
    QTest::newRow("field: only the height follows") << true << QSize(420, 500) << QRect(-2, -2, 250, 500);
    QTest::newRow("field: at least the box's height") << true << QSize(100, 50) << QRect(-2, -2, 250, 200);
}

void TestFramRTFFonteEDimensoes::whereAResizeRequestPutsTheEdit()
{
    QFETCH(bool, campo);
    QFETCH(QSize, pedido);
    const QSize caixa(300, 200);
    // The 180 is the edit's present height and appears in no expected result: a field's height
    // does not depend on it.
    const QRect lugar = campo ? PedidoDeDimensoes::ParaCampo(pedido, QSize(250, 180), caixa)
                              : PedidoDeDimensoes::ParaArquivo(pedido, caixa, 15);
    QTEST(lugar, "lugar");
}

void TestFramRTFFonteEDimensoes::aResizeRequestIsTakenOnlyWhenArmed()
{
    ScriptedMessageService mensagens;
    TfraRTFQuorvelle frame(mensagens, kTitulo);
    frame.resize(400, 300);
    frame.show();
    // The sizes read below are meaningful only after the window has been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    EdicaoRTF *edicao = frame.rchedtDesc();
    QScrollArea *caixa = frame.scrlbxDesc();
    const QRect cheia(QPoint(0, 0), caixa->viewport()->size());
    QCOMPARE(edicao->geometry(), cheia);

    // Not armed: a long text leaves the edit as it is (it scrolls itself).
    frame.MostraTexto(linhas(60));
    // Lets the event loop run, so that a resize arriving late would be seen by the comparison.
    QTest::qWait(50);
    QCOMPARE(edicao->geometry(), cheia);

    frame.SetMudouDimensoes(true);
    frame.MostraTexto(linhas(80));
    // The request is handled after MostraTexto returns, so the test waits for the flag to drop
    // before measuring.
    QTRY_VERIFY(!frame.MudouDimensoes());
    const QRect crescida = edicao->geometry();
    QCOMPARE(crescida.topLeft(), QPoint(-2, -2));
    QVERIFY2(crescida.height() > cheia.height() * 3, qPrintable(QString::number(crescida.height())));
    // The edit holds its whole content, and the scrolling passes to the box, whose bar must now
    // have a range.
    QVERIFY(crescida.height() >= int(edicao->document()->size().height()));
    QVERIFY(caixa->verticalScrollBar()->maximum() > 0);
    // The edit starts at -2, so a width of up to the viewport plus 2 still ends inside it.
    QVERIFY(crescida.width() <= caixa->viewport()->width() + 2);

    // The request was taken: the next text does not move the edit.
    frame.MostraTexto(linhas(150));
    QTest::qWait(50);
    // 150 lines need more height than 80, so an unchanged geometry shows that arming lasts for one
    // request.
    QCOMPARE(edicao->geometry(), crescida);
    // Armed again, a short text: the edit is the box's size once more.
    frame.SetMudouDimensoes(true);
    frame.MostraTexto(linhas(1));
    QTRY_VERIFY(!frame.MudouDimensoes());
    // Retried, with both sizes read anew each time, because the viewport changes when the box's
    // bar goes away.
    QTRY_COMPARE(edicao->geometry().size(), caixa->viewport()->size());
}

// The frames are widgets, so this needs the full application object and a platform to show windows
// on.
QTEST_MAIN(TestFramRTFFonteEDimensoes)
#include "tst_FramRTFFonteEDimensoes.moc"
