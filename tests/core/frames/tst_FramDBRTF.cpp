/*
 * Checks the traffic between a rich text frame and the data field it is bound to. Campo stands for
 * the field: its signals tell the frame of a new value or edit state, and the frame answers a
 * user's change through SetValue. Displaying must leave the write count at zero, while typing must
 * raise it and store RTF.
 */
#include "core/frames/DataFieldLink.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framDBRTFQuorvelle.h"
#include "core/richtext/RtfPlainText.h"
#include "core/services/ScriptedMessageService.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A memo column held in memory, counting its writes.
class Campo : public DataFieldLink
{
public:
    bool IsOpen() const override { return true; }
    bool IsEditing() const override { return editando; }
    QVariant Value() const override { return valor; }
    // The way back from the frame. It counts the write and then announces the value, so the frame
    // also hears of its own writes.
    void SetValue(const QVariant &v) override
    {
        valor = v;
        ++gravacoes;
        emit ValueChanged();
    }
    // The flag is stored before the signal, so a listener that asks IsEditing sees the new state.
    void edita(bool sim)
    {
        editando = sim;
        emit StateChanged();
    }
    // Plays the move to another record: the value changes without counting as a write.
    void mostra(const QString &v)
    {
        valor = v;
        emit ValueChanged();
    }

    bool editando = false;
    QVariant valor;
    int gravacoes = 0;
};

// A frame over a field that holds a value.
struct FrameSobreCampo
{
    // The value is set without a signal before the field is attached, so the frame has to read it
    // by itself. mensagens is declared before frame because members are built in that order and
    // frame's initializer uses it.
    explicit FrameSobreCampo(const QString &valor)
    {
        campo.valor = valor;
        frame.SetDataField(&campo);
    }

    ScriptedMessageService mensagens;
    TfraDBRTFQuorvelle frame{mensagens, QStringLiteral("Quorvelle")};
    Campo campo;
};

} // namespace

class TestFramDBRTF : public QObject
{
    Q_OBJECT

private slots:
    void showingRecordsNeverWritesTheirField_data();
    void showingRecordsNeverWritesTheirField();
    void userChangesGoToTheFieldAsRtf();
};

void TestFramDBRTF::showingRecordsNeverWritesTheirField_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("texto");
    // \'e3 is RTF's hexadecimal escape for the character ã.
    QTest::newRow("formatted") << QStringLiteral("{\\rtf1 {\\b Miss\\'e3o} da equipe}") << QStringLiteral("Missão da equipe");
    QTest::newRow("plain") << QStringLiteral("Visão") << QStringLiteral("Visão");
    // The word NULL as stored text shows as nothing, yet must remain in the field.
    QTest::newRow("NULL") << QStringLiteral("NULL") << QString();
}

void TestFramDBRTF::showingRecordsNeverWritesTheirField()
{
    QFETCH(QString, valor);
    QFETCH(QString, texto);
    // Starts on another text, so the row's value arrives as a change of record.
    FrameSobreCampo montagem(QStringLiteral("{\\rtf1 antes}"));
    TfraDBRTFQuorvelle &frame = montagem.frame;
    Campo &campo = montagem.campo;
    const QSignalSpy alteracoes(&frame, &TfraRTFQuorvelle::TextoAlterado);
    campo.mostra(valor);
    QCOMPARE(frame.rchedtDesc()->toPlainText(), texto);
    QVERIFY(frame.rchedtDesc()->isReadOnly());
    campo.edita(true); // entering edit shows the same text and still writes nothing
    QVERIFY(!frame.rchedtDesc()->isReadOnly());
    QCOMPARE(campo.gravacoes, 0);
    QCOMPARE(campo.valor.toString(), valor);
    QVERIFY(!frame.Alterado());
    QCOMPARE(alteracoes.count(), 0);
}

void TestFramDBRTF::userChangesGoToTheFieldAsRtf()
{
    FrameSobreCampo montagem(QStringLiteral("{\\rtf1 {\\b Valores}}"));
    TfraDBRTFQuorvelle &frame = montagem.frame;
    Campo &campo = montagem.campo;
    campo.edita(true);
    // At the end the insertion follows "Valores", as the expected text requires.
    frame.rchedtDesc()->moveCursor(QTextCursor::End);
    frame.rchedtDesc()->insertPlainText(QStringLiteral(" ação"));
    // The number of writes for one insertion is left open; one is enough.
    QVERIFY(campo.gravacoes > 0);
    QCOMPARE(RtfPlainText::FromStored(campo.valor.toString().toLatin1()), QStringLiteral("Valores ação"));
    // The bold of the loaded text must survive the trip through the edit.
    QVERIFY(frame.rchedtDesc()->document()->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
}

QTEST_MAIN(TestFramDBRTF)
#include "tst_FramDBRTF.moc"
