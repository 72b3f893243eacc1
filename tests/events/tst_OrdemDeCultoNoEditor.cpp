/*
 * Drives the event page, the event-type page and the enlarged RTF editor through the navigation,
 * with the music and events subsystems joined. Fixture prepares tables, settings and both
 * subsystems; its novo() creates a record through a named action, and frame() returns the text
 * frame of that record's page. The tests type into the frame or into the editor opened from it,
 * then read the result back from the data module or from the saved file. The editor handler has to
 * be set before the zoom-in click that uses it.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "ReferenceTables.h"
#include "support/TabelasDosEventos.h"
#include "core/db/StoredDate.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/richtext/RtfPlainText.h"
#include "core/richtext/RtfReader.h"
#include "core/startup/QuorvelleVersion.h"
#include "events/EventsSubsystem.h"
#include "events/PaginaEvento.h"
#include "events/PaginaTipoEvento.h"
#include "events/dtmProgramacao.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "music/MusicSubsystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

// An event's order of service and a type's template opened in the editor
// from their pages, as the program wires the two subsystems: the editor
// completes with the database's terms in the settings' term font, saves in
// the folder of the node's kind, and what it hands back, like what is typed
// in the frame, is the record's change: leaving asks, the save keeps it all.
class tst_OrdemDeCultoNoEditor : public QObject
{
    Q_OBJECT

private slots:
    void theEditorGetsTheTermsAndTheFolder_data();
    void theEditorGetsTheTermsAndTheFolder();
    void typedTextIsAnEditOfTheEvent();
    void theTextsAreTypedInTheLiturgyFont_data();
    void theTextsAreTypedInTheLiturgyFont();
};

namespace {

struct Fixture
{
    Fixture()
    {
        // The event tables alone are not enough: the term inserted next needs TiposItemLiturgia,
        // so that name is added to the list before the tables are created.
        ReferenceTables::Create(f.t.db, TabelasDosEventos::Nomes() << QStringLiteral("TiposItemLiturgia"));
        f.t.db.Execute(QStringLiteral("INSERT INTO TiposItemLiturgia (Nome) VALUES ('Chamada à adoração')"));
        f.settings.SetPastaLiturgia(pastas.filePath(QStringLiteral("Liturgias")));
        f.settings.SetPastaModeloLiturgia(pastas.filePath(QStringLiteral("Modelos")));
        f.settings.SetFonteItemLiturgia(QStringLiteral("DejaVu Serif"));
        f.settings.SetTamFonteItemLiturgia(12);
        // A dialog run through this executor returns Rejected at once, so none can block the test
        // waiting for a user.
        musica.SetExecutor([](QDialog &) { return int(QDialog::Rejected); });
        // The events side knows the editor only through this callback; the music side fills it.
        // The lambda keeps this, so the Fixture must stay where it was built.
        eventos.SetPreparaEditor([this](TfrmEditorRTF &editor, int tipo) { musica.PreparaEditor(editor, tipo); });
        f.Instala({&musica, &eventos});
    }
    void executa(const char *acao)
    {
        // An action without a habilitada function counts as enabled; one that has it must return
        // true before the action is run.
        const TdmPopUps::Acao *a = f.nav->PopUps().AcaoDeNome(QString::fromLatin1(acao));
        QVERIFY2(a && (!a->habilitada || a->habilitada()), acao);
        a->executa();
    }
    // A new event (or type) from the root of its tree, its page shown.
    void novo(bool tipo)
    {
        // The page number and the tree must agree: 7 goes with the type tree, 8 with the event
        // tree. The first node is selected before the action runs, because a new record starts
        // from the root.
        f.nav->Navegacao().MudouPagina(tipo ? 7 : 8);
        NavTreeModel &arvore = f.nav->Navegacao().Arvore(tipo ? TreeId::tvTiposEvento : TreeId::tvProgramacao);
        QVERIFY(arvore.Select(arvore.FirstNode()));
        executa(tipo ? "actTipoEventoNovo" : "actEventoNovo");
    }
    TfraRTFQuorvelle *frame(bool tipo)
    {
        if (tipo)
            return f.principal.findChild<PaginaTipoEvento *>()->Modelo();
        return f.principal.findChild<PaginaEvento *>()->OrdemDeCulto();
    }

    // Declared first and so destroyed last: the folder outlives the subsystems whose settings
    // point into it.
    QTemporaryDir pastas;
    NavigationFixture f;
    MusicSubsystem musica;
    EventsSubsystem eventos;
};

} // namespace

void tst_OrdemDeCultoNoEditor::theEditorGetsTheTermsAndTheFolder_data()
{
    QTest::addColumn<bool>("tipo");
    QTest::addColumn<QString>("pasta");  // under the temporary folder; empty: the dialog's last one
    QTest::newRow("event's order of service") << false << "Liturgias";
    QTest::newRow("type's template") << true << "";
}

void tst_OrdemDeCultoNoEditor::theEditorGetsTheTermsAndTheFolder()
{
    QFETCH(bool, tipo);
    QFETCH(QString, pasta);
    Fixture x;
    x.novo(tipo);
    TfraRTFQuorvelle *frame = x.frame(tipo);
    QVERIFY(frame);
    // A value no folder can match, so that an editor that never opened is told apart from the
    // empty folder expected for the type's template.
    QString pastaInicial = QStringLiteral("não aberto");
    frame->SetExibeEditor([&](TfrmEditorRTF &editor) {
        pastaInicial = editor.PastaInicial;
        editor.show();
        EdicaoRTF *edicao = editor.rchedtEdicao();
        edicao->moveCursor(QTextCursor::End);
        // Three letters are enough for the completer to offer "Chamada à adoração"; Return accepts
        // it, and the zoom-out click hands the text back to the frame.
        QTest::keyClicks(edicao, QStringLiteral("Cha"));
        QTest::keyClick(edicao, Qt::Key_Return);
        editor.tbRTFZoomOutClick();
    });
    frame->tbRTFZoomInClick();
    QCOMPARE(pastaInicial, pasta.isEmpty() ? QString() : x.pastas.filePath(pasta));
    EdicaoRTF *texto = frame->rchedtDesc();
    QCOMPARE(texto->toPlainText(), QStringLiteral("Chamada à adoração"));
    QTextCursor noTermo(texto->document());
    // A cursor's charFormat is that of the character before it, so position 2 reads the "h" of
    // "Chamada", well inside the inserted term.
    noTermo.setPosition(2);
    QCOMPARE(noTermo.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(noTermo.charFormat().fontPointSize(), 12.0);
    TdmProgramacao &dm = *x.eventos.Programacao();
    QCOMPARE(RtfPlainText::FromStored(tipo ? dm.TextoModelo() : dm.TextoLiturgia()).trimmed(),
             QStringLiteral("Chamada à adoração"));
}

void tst_OrdemDeCultoNoEditor::typedTextIsAnEditOfTheEvent()
{
    Fixture x;
    TdmProgramacao &dm = *x.eventos.Programacao();
    x.novo(true);
    dm.SetCampoTipo(QStringLiteral("Nome"), QStringLiteral("Culto"));
    // Queued before the save, since the question is asked while the action runs.
    x.f.messages.answerDialog(MessageService::mrNo);  // no further type
    x.executa("actTipoEventoSalva");
    // The code is read after the save and links the event created below to this type.
    const int tipo = dm.CampoTipo(QStringLiteral("Codigo")).toInt();
    x.novo(false);
    dm.SetCampoEvento(QStringLiteral("CodTipoEvento"), tipo);
    dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Culto de Natal"));
    dm.SetCampoEvento(QStringLiteral("DataInicial"), StoredDate::wallClock(QDate(2026, 12, 24), QTime(19, 0)));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), StoredDate::wallClock(QDate(2026, 12, 24), QTime(21, 0)));
    // Counted before typing, so that antes + 1 proves the attempt to leave raised exactly one
    // message.
    const qsizetype antes = x.f.messages.entries().size();
    EdicaoRTF *texto = x.frame(false)->rchedtDesc();
    texto->setFocus();
    QTest::keyClicks(texto, QStringLiteral("Hino de abertura e oracao"));
    // Leaving the view while the text is not saved asks first.
    QVERIFY(!x.f.nav->State().PermiteSairDaVisao());
    QCOMPARE(x.f.messages.entries().size(), antes + 1);
    x.executa("actEventoSalva");
    const int codigo = dm.CampoEvento(QStringLiteral("Codigo")).toInt();
    // The file's path is built from the event's code, so it is asked for only after the save has
    // run.
    QFile arquivo(dm.ArquivoLiturgia(codigo));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(RtfPlainText::FromStored(arquivo.readAll()).trimmed(), QStringLiteral("Hino de abertura e oracao"));
    // The same call that was refused before the save now passes, which shows that the save cleared
    // the pending edit.
    QVERIFY(x.f.nav->State().PermiteSairDaVisao());
}

void tst_OrdemDeCultoNoEditor::theTextsAreTypedInTheLiturgyFont_data()
{
    QTest::addColumn<bool>("tipo");
    QTest::newRow("event's order of service") << false;
    QTest::newRow("type's template") << true;
}

// The order of service and the template: typed in the liturgy font of the
// settings, in the frame and in the enlarged editor, captioned with the
// program's title.
void tst_OrdemDeCultoNoEditor::theTextsAreTypedInTheLiturgyFont()
{
    QFETCH(bool, tipo);
    Fixture x;
    // Read after the pages are made, as the main window reads its settings.
    x.f.settings.SetFonteLetraLiturgia(QStringLiteral("DejaVu Sans Mono"));
    x.f.settings.SetTamFonteLetraLiturgia(13);
    x.f.settings.SetEstiloLetraLiturgia(FontStyle::Italic);
    x.novo(tipo);
    TfraRTFQuorvelle *frame = x.frame(tipo);
    QVERIFY(frame);
    QString titulo;
    QFont doEditor;
    frame->SetExibeEditor([&](TfrmEditorRTF &editor) {
        titulo = editor.windowTitle();
        // The font is copied inside the handler, while the editor is at hand; the checks follow
        // after the click returns.
        doEditor = editor.rchedtEdicao()->font();
    });
    frame->tbRTFZoomInClick();
    QCOMPARE(titulo, QuorvelleVersion::ApplicationTitle());
    QCOMPARE(doEditor.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(doEditor.pointSize(), 13);
    QVERIFY(doEditor.italic() && !doEditor.bold());

    QTest::keyClicks(frame->rchedtDesc(), QStringLiteral("Amen"));
    TdmProgramacao &dm = *x.eventos.Programacao();
    QTextDocument gravado;
    // Read into a document instead of plain text, because the character format has to be checked
    // as well as the words.
    RtfReader::Read(tipo ? dm.TextoModelo() : dm.TextoLiturgia(), gravado);
    QCOMPARE(gravado.toPlainText(), QStringLiteral("Amen"));
    // The first block has a fragment only when it holds text; the comparison just above makes sure
    // of that.
    const QTextCharFormat formato = gravado.firstBlock().begin().fragment().charFormat();
    QCOMPARE(formato.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(formato.fontPointSize(), 13.0);
    QVERIFY(formato.fontItalic());
    // A threshold, not an exact weight: anything lighter than DemiBold passes as not bold.
    QVERIFY(formato.fontWeight() < QFont::DemiBold);
}

QTEST_MAIN(tst_OrdemDeCultoNoEditor)
#include "tst_OrdemDeCultoNoEditor.moc"
