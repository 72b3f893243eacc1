/*
 * Each test writes a settings file into a temporary program folder, builds the real dialog on it,
 * then drives its widgets and checks either what they show or what the file holds afterwards. The
 * ini must be on disk before the dialog is built, since its text decides the starting state.
 * Messages and launched programs are recorded by the fixture, so a refusal or a help call is
 * checked from those records.
 */
#include "support/JanelaDeEditor.h"
#include "core/settings/LocalSettings.h"
#include "tools/settings/formLocsetter.h"
#include "tools/settings/framFonte.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The local settings editor, offscreen: what it shows of a file, what its
// clicks do, what its OK refuses and what it writes.
namespace {

struct Fixture : PastaDeEditor
{
    explicit Fixture(const QByteArray &ini)
    {
        // Has to come before any dialog on this folder, so it belongs in the constructor.
        Grava(folder.LocalSettingsPath(), ini);
        // The content does not matter to these tests; the file only has to exist under the name
        // the dialog proposes by default.
        Grava(folder.filePath(QStringLiteral("Quorvelle.mdb")), "x");
        // Creates each folder the editor knows by default, taken from its own table. Without them
        // OK would stop at a folder that does not exist, and the tests that confirm would write
        // nothing.
        for (const TdmLocsetter::Pasta &p : TdmLocsetter::Pastas())
            QDir().mkpath(folder.filePath(QString::fromUtf8(p.key->underProgramFolder)));
    }
    // Builds a new reader on every call, so a check made after OK does not lean on an object made
    // before it.
    LocalSettings local() const { return LocalSettings(folder); }
};

// Finds the button by its visible caption, so rewording a caption in the dialog breaks these
// tests.
QRadioButton *radio(QWidget &w, const QString &text)
{
    return botao<QRadioButton>(w, text);
}

} // namespace

class TestFormLocsetter : public QObject
{
    Q_OBJECT

private slots:
    void missingFileEndsTheEditor();
    void aFileOfArchitectureOnlyShowsTheEditorsDefaults();
    void confirmingWritesEveryKey();
    void rolesFollowTheClicks();
    void wrongFolderIsToldAndNothingIsWritten();
    void databaseCheckedLast();
    void cancelWritesNothing();
    void helpOpensTheEditorsPage();
};

void TestFormLocsetter::missingFileEndsTheEditor()
{
    QTemporaryDir dir;
    // Checked without building a dialog: the temporary folder is empty, so the answer is the error
    // text itself.
    QCOMPARE(TfrmLocsetter::VerificaArquivo(ProgramFolder(dir.path())), u8("Arquivo de inicialização não encontrado!"));
}

void TestFormLocsetter::aFileOfArchitectureOnlyShowsTheEditorsDefaults()
{
    Fixture f("[Arquitetura]\nConfig=R\nTipoEstacao=P\n[VersaoAplicativos]\nAcrobatReader=8\n");
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    QCOMPARE(w.windowTitle(), u8("QUORVELLE 3.0 - Configurações Locais"));
    QCOMPARE(paginaAtual(w), u8("Arquitetura"));
    QVERIFY(radio(w, u8("Rede local"))->isChecked());
    QVERIFY(radio(w, u8("Esta é a máquina principal"))->isChecked());
    // There is no Forma key in the ini, so this choice is a default.
    QVERIFY(radio(w, u8("Automaticamente via Web"))->isChecked());
    QVERIFY(!radio(w, u8("Automaticamente via máquina na rede"))->isEnabled());
    QVERIFY(radio(w, u8("Versão 8.0"))->isChecked());
    QCOMPARE(filho<QLineEdit>(w, QStringLiteral("edtCaminhoBD"))->text(), f.folder.filePath(QStringLiteral("Quorvelle.mdb")));
    QCOMPARE(filho<QLineEdit>(w, QStringLiteral("edtFotos"))->text(), f.folder.filePath(QStringLiteral("Arquivos/Fotos/")));
    QVERIFY(!filho<QLineEdit>(w, QStringLiteral("edtCaminhoPastaMaqPrincipal"))->isEnabled());
}

void TestFormLocsetter::confirmingWritesEveryKey()
{
    Fixture f("[Arquitetura]\nConfig=M\n[VersaoAplicativos]\nAcrobatReader=8\n[Harmonia]\nCor=-2147483633\n");
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    clicaOK(w);
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    const LocalSettings local = f.local();
    // Config=M alone does not count as configured, as cancelWritesNothing shows; the OK makes this
    // true.
    QVERIFY(local.JaConfigurou());
    QCOMPARE(local.AcrobatReader(), QStringLiteral("8"));
    QCOMPARE(local.Forma(), QStringLiteral("W"));
    // -2147483633 is -2147483648 + 15, the signed reading of 0x8000000F. The high bit must survive
    // both reading and writing.
    QCOMPARE(local.FonteHarmonia().Cor, int(0x8000000F)); // a system colour kept
    QCOMPARE(local.FonteHarmonia().Nome, QStringLiteral("Tahoma")); // a font this computer lacks, kept
    // The editor's own default reaches the file, and every key of the editor is there.
    QCOMPARE(local.ini().ReadString(QStringLiteral("Letras"), QStringLiteral("IncluiTitulo"), QString()), u8("1"));
    // The ini above has three of these thirteen sections; the other ten can only come from the OK.
    for (const char *section : {"Arquitetura", "Atualizacoes", "BD", "Controle", "Liturgia", "Pastas",
                                "VersaoAplicativos", "Harmonia", "Letras", "LetrasParaDatashow", "FontePesquisa",
                                "FonteItemLiturgia", "FonteLetraLiturgia"})
        QVERIFY2(local.ini().SectionExists(QLatin1String(section)), section);
    QStringList datashow = local.ini().ReadSection(QStringLiteral("LetrasParaDatashow"));
    // Sorting makes the order of keys in the file irrelevant. The whole list is compared, so an
    // extra key fails as well as a missing one; the expected names must stay alphabetical.
    datashow.sort();
    QCOMPARE(datashow, QStringList({"Alinhamento", "CaminhoModelo", "Cor", "Italico", "Maiusculas", "Negrito", "Nome",
                                    "Sublinhado", "Tamanho"}));
    QCOMPARE(local.Alinhamento(), 1); // missing: right-aligned
    QCOMPARE(local.FonteLetrasParaDatashow().Tamanho, 36);
}

void TestFormLocsetter::rolesFollowTheClicks()
{
    Fixture f("[Arquitetura]\nConfig=R\nTipoEstacao=P\n[Atualizacoes]\nForma=M\n");
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    QVERIFY(radio(w, u8("Manualmente"))->isChecked());
    auto *pasta = filho<QLineEdit>(w, QStringLiteral("edtCaminhoPastaMaqPrincipal"));
    // click() emits clicked() as a user's click does, which setChecked() would not. Becoming
    // secondary replaces the manual choice loaded from Forma=M.
    radio(w, u8("Esta é uma estação secundária"))->click();
    QVERIFY(pasta->isEnabled());
    QVERIFY(radio(w, u8("Automaticamente via máquina na rede"))->isChecked());
    QVERIFY(!radio(w, u8("Automaticamente via Web"))->isEnabled());
    pasta->setText(QStringLiteral("/mnt/principal"));
    // Going back to main selects the Web, not the earlier manual choice, and drops the path typed
    // for the other role.
    radio(w, u8("Esta é a máquina principal"))->click();
    QVERIFY(radio(w, u8("Automaticamente via Web"))->isChecked());
    QVERIFY(pasta->text().isEmpty() && !pasta->isEnabled());
    // Secondary again, so that the single-user choice below has a role to undo.
    radio(w, u8("Esta é uma estação secundária"))->click();
    radio(w, u8("Monousuário"))->click();
    QVERIFY(radio(w, u8("Esta é a máquina principal"))->isChecked());
    QVERIFY(!radio(w, u8("Esta é uma estação secundária"))->isEnabled());
    QVERIFY(radio(w, u8("Automaticamente via Web"))->isChecked());
}

void TestFormLocsetter::wrongFolderIsToldAndNothingIsWritten()
{
    Fixture f("[Arquitetura]\nConfig=M\n");
    // The raw bytes are kept, so even a rewrite with equal values but another layout would be
    // noticed.
    const QByteArray before = PastaDeEditor::Le(f.folder.LocalSettingsPath());
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    // Needed for the isVisible() check below: a dialog never shown would fail it whether or not OK
    // had closed it.
    w.show();
    auto *fotos = filho<QLineEdit>(w, QStringLiteral("edtFotos"));
    fotos->setText(QStringLiteral("/nao/existe"));
    clicaOK(w);
    QCOMPARE(f.messages.texts(), QStringList{u8("A pasta contida em Fotos(/nao/existe) não existe!")});
    QCOMPARE(paginaAtual(w), u8("Pastas"));
    QVERIFY(w.isVisible());
    QCOMPARE(PastaDeEditor::Le(f.folder.LocalSettingsPath()), before);
    fotos->clear(); // an empty folder passes and is saved empty
    clicaOK(w);
    // Still the one message from the first OK, so the second added none.
    QCOMPARE(f.messages.texts().size(), 1);
    // The fallback "x" tells a key saved empty from a key that is absent.
    QCOMPARE(f.local().ini().ReadString(QStringLiteral("Pastas"), QStringLiteral("Fotos"), QStringLiteral("x")), QString());
}

void TestFormLocsetter::databaseCheckedLast()
{
    Fixture f("[Arquitetura]\nConfig=R\nTipoEstacao=S\nCaminhoPastaMaqPrincipal=/nao/ha\n");
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    clicaOK(w);
    QCOMPARE(f.messages.lastText(), u8("A pasta contida em Pasta do QUORVELLE na máquina principal(/nao/ha) não existe!"));
    QCOMPARE(paginaAtual(w), u8("Arquitetura"));
    filho<QLineEdit>(w, QStringLiteral("edtCaminhoPastaMaqPrincipal"))->setText(f.dir.path());
    auto *bd = filho<QLineEdit>(w, QStringLiteral("edtCaminhoBD"));
    bd->setText(f.folder.filePath(QStringLiteral("outro.mdb")));
    // setText() does not emit editingFinished, so the signal is sent by hand.
    emit bd->editingFinished(); // leaving the field tells at once
    QCOMPARE(f.messages.lastText(), u8("O arquivo ") + bd->text() + u8(" não existe!"));
    // The main machine's folder is valid now, so what stops this OK is the database.
    clicaOK(w);
    QCOMPARE(paginaAtual(w), u8("Banco de Dados"));
    bd->setText(f.folder.filePath(QStringLiteral("Quorvelle.mdb")));
    clicaOK(w);
    QCOMPARE(f.local().TipoEstacao(), QStringLiteral("S"));
    QCOMPARE(f.local().CaminhoPastaMaqPrincipal(), f.dir.path());
    // The ini has no Forma. Clicking the secondary role would have moved the choice to the
    // network, but loading TipoEstacao=S does not.
    QCOMPARE(f.local().Forma(), QStringLiteral("W")); // the stored choice, untouched by opening
}

void TestFormLocsetter::cancelWritesNothing()
{
    Fixture f("[Arquitetura]\nConfig=M\n");
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    // Gives the cancel a change to discard: Config must still read M below.
    radio(w, u8("Rede local"))->click();
    filho<QPushButton>(w, QStringLiteral("btnCancela"))->click();
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!f.local().JaConfigurou());
    QCOMPARE(f.local().Config(), QStringLiteral("M"));
}

void TestFormLocsetter::helpOpensTheEditorsPage()
{
    Fixture f("[Arquitetura]\nConfig=M\n");
    TfrmLocsetter w(f.folder, f.messages, f.processes);
    filho<QPushButton>(w, QStringLiteral("btnHelp"))->click();
    QCOMPARE(f.processes.calls.size(), 0); // the page is not there: told, nothing opened
    QVERIFY(!f.messages.lastText().isEmpty());
    QVERIFY(QDir().mkpath(f.folder.filePath(QStringLiteral("Help"))));
    // The Help folder is made first because writing a file does not create its parent.
    Fixture::Grava(f.folder.filePath(TfrmEditorDeConfiguracao::PaginaDeAjuda()), "<html></html>");
    w.show();
    QApplication::setActiveWindow(&w);
    // Focus is only settled once the window is active; the key goes to the focused widget, or to
    // the dialog if there is none.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F1);
    QCOMPARE(f.processes.calls.size(), 1);
    QCOMPARE(f.processes.calls[0].what, QStringLiteral("open"));
    QCOMPARE(f.processes.calls[0].program, f.folder.filePath(QStringLiteral("Help/FerramentaDeConfiguracao.htm")));
}

QTEST_MAIN(TestFormLocsetter)
#include "tst_formLocsetter.moc"
