/*
 * Checks what the music subsystem adds to the main window: the RTF editor command, the register of
 * liturgy terms and the choice of folder for a new text. A helper builds the window over a fresh
 * database and keeps alive everything it refers to. Tests find the actions by object name, trigger
 * them, and receive the dialogs in an executor given to the subsystem, where they are inspected
 * and worked without a modal loop. Questions and refusals go to a scripted message service that
 * takes prepared answers and keeps the texts. The folder choice is a static function and needs no
 * window.
 */
#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/formQuorvellePrincipal.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/TFormStatus.h"
#include "music/MusicSubsystem.h"
#include "music/formItensLiturgia.h"

#include <QAction>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The main window over an empty database, with or without the music subsystem.
struct Janela
{
    explicit Janela(bool comMusica)
    {
        const QString pasta = dir.path() + QLatin1Char('/');
        // Both settings files are created empty. A failure here ends the program, because a
        // constructor has no way to make the calling test function return.
        for (const char *ini : {"Quorvelle.ini", "QuorvelleRemoto.ini"}) {
            QFile file(pasta + QLatin1String(ini));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", ini);
        }
        JetConnection::CreateDatabase(pasta + "Quorvelle.mdb");
        db.Open(pasta + "Quorvelle.mdb");
        ReferenceTables::Create(db, {QStringLiteral("TiposItemLiturgia")});
        // The only term in the database: the completion test types its beginning and the register
        // test counts one row.
        db.Execute(QStringLiteral("INSERT INTO TiposItemLiturgia (Nome) VALUES ('Chamada à adoração')"));
        auto todas = std::make_unique<TPermissoesFixas>(mensagens, QSet<QString>{}, true);
        // The session takes ownership in the next step, so this plain pointer is kept to let a
        // test change the permissions later. It is valid while sessao lives.
        permissoes = todas.get();
        sessao = std::make_unique<TSessao>(
            db, mensagens, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Maria da Silva")},
            std::move(todas));
        TfrmQuorvellePrincipal::Contexto ctx(*sessao);
        // Sends the window's messages to the same scripted service as the session's, so a test
        // reads both in one place.
        ctx.services.messages = &mensagens;
        ctx.programFolder = pasta;
        ctx.sharedIniPath = pasta + "QuorvelleRemoto.ini";
        ctx.applicationTitle = QStringLiteral("QUORVELLE");
        if (comMusica)
            ctx.subsistemas = {&musica};
        janela = std::make_unique<TfrmQuorvellePrincipal>(ctx);
    }

    QAction *editorRTF() const { return janela->findChild<QAction *>(QStringLiteral("actEditorRTF")); }
    QAction *cadastroDeTermos() const
    {
        return janela->findChild<QAction *>(QStringLiteral("actItensLiturgiaCadastro"));
    }

    // Members are destroyed in reverse order, so the order matters: the window goes first, then
    // the subsystem, the session, the database and the messages it uses, and the folder last, once
    // the database in it is gone.
    QTemporaryDir dir;
    ScriptedMessageService mensagens;
    JetConnection db;
    TPermissoesFixas *permissoes = nullptr;
    std::unique_ptr<TSessao> sessao;
    MusicSubsystem musica;
    std::unique_ptr<TfrmQuorvellePrincipal> janela;
};

} // namespace

class TestMusicSubsystem : public QObject
{
    Q_OBJECT

private slots:
    void semSubsistemaNaoHaEditor();
    void editorRTFAbreTextoNovoIndependente();
    void editorRTFSoNavegando();
    void editorRTFCompletaComOsTermosDoBanco();
    void cadastroDeTermosPedePermissao_data();
    void cadastroDeTermosPedePermissao();
    void pastaDoTextoNovoPeloTipoDoNo_data();
    void pastaDoTextoNovoPeloTipoDoNo();
};

void TestMusicSubsystem::semSubsistemaNaoHaEditor()
{
    const Janela j(false);
    QVERIFY(!j.editorRTF());
}

// The command opens an editable, savable editor on an empty text that hands
// nothing back, and closing it after typing asks whether to save the file.
void TestMusicSubsystem::editorRTFAbreTextoNovoIndependente()
{
    Janela j(true);
    QAction *acao = j.editorRTF();
    QVERIFY(acao);
    QCOMPARE(acao->text(), QStringLiteral("Editor RTF"));
    QCOMPARE(acao->toolTip(), QStringLiteral("Abre o editor RTF"));
    QVERIFY(j.janela->findChild<QToolBar *>(QStringLiteral("tlbPrincipal"))->actions().contains(acao));
    QVERIFY(acao->isEnabled());

    int abertos = 0;
    // Runs in place of the dialog's own execution; what it returns is taken as the dialog's
    // result.
    j.musica.SetExecutor([&](QDialog &dialog) {
        ++abertos;
        auto *editor = qobject_cast<TfrmEditorRTF *>(&dialog);
        if (!editor)
            return int(QDialog::Rejected);
        // QVERIFY leaves a function with a plain return, which does not fit a lambda returning
        // int, so the checks sit in an inner one returning nothing. A failure marks the test as
        // failed, but the outer lambda goes on.
        [&] {
            QVERIFY(editor->Editable && editor->PodeSalvar && editor->Independente && editor->Savable);
            QVERIFY(!editor->TextoVemDeFrame);
            QVERIFY(editor->rchedtEdicao()->document()->isEmpty());
            QVERIFY(!editor->rchedtEdicao()->isReadOnly());
            QVERIFY(!editor->tbRTFZoomOut()->isEnabled());
        }();
        // The answer must be ready before close(), which asks the question as soon as it sees the
        // typed text.
        j.mensagens.answerDialog(MessageService::mrNo);
        editor->rchedtEdicao()->insertPlainText(QStringLiteral("Culto de domingo"));
        editor->close();
        return int(QDialog::Accepted);
    });
    acao->trigger();
    QCOMPARE(abertos, 1);
    QCOMPARE(j.mensagens.texts(), QStringList{QStringLiteral("Deseja salvar o arquivo corrente?")});
}

void TestMusicSubsystem::editorRTFSoNavegando()
{
    Janela j(true);
    int abertos = 0;
    j.musica.SetExecutor([&](QDialog &) { return ++abertos; });
    // With a record being changed the command is off, and triggering a disabled action does
    // nothing, so the executor is not reached. Going back to browsing enables it again.
    j.janela->EstadoDoRegistro().SetFormStatus(stAlterando);
    QVERIFY(!j.editorRTF()->isEnabled());
    j.editorRTF()->trigger();
    QCOMPARE(abertos, 0);
    j.janela->EstadoDoRegistro().SetFormStatus(stNavegando);
    QVERIFY(j.editorRTF()->isEnabled());
}

// The editor offers the terms of the database, writes them in the font of the
// local settings, and its "Cadastro de Termos" opens the register.
void TestMusicSubsystem::editorRTFCompletaComOsTermosDoBanco()
{
    Janela j(true);
    // The settings are changed before the editor opens, so the inserted term can be expected in
    // this font.
    j.janela->Settings().SetFonteItemLiturgia(QStringLiteral("DejaVu Serif"));
    j.janela->Settings().SetTamFonteItemLiturgia(12);
    j.janela->Settings().SetEstiloItemLiturgia(FontStyle::Italic);
    QStringList abertas;
    // Called twice, one inside the other: first for the editor, then for the register that the
    // editor opens. The second dialog is not an editor, so it is only noted by class name and
    // rejected.
    j.musica.SetExecutor([&](QDialog &dialog) {
        abertas << dialog.metaObject()->className();
        auto *editor = qobject_cast<TfrmEditorRTF *>(&dialog);
        if (!editor)
            return int(QDialog::Rejected);
        // The executor replaces the normal run of the dialog, so it has to show the editor itself
        // before sending keys.
        editor->show();
        EdicaoRTF *edicao = editor->rchedtEdicao();
        QTest::keyClicks(edicao, QStringLiteral("Cha"));
        // Return accepts the offered term. The text must then be exactly the term, with "Cha" not
        // doubled and no line break added.
        QTest::keyClick(edicao, Qt::Key_Return);
        [&] {
            QCOMPARE(edicao->toPlainText(), QStringLiteral("Chamada à adoração"));
            QTextCursor noTermo(edicao->document());
            // charFormat describes the character before the cursor, so position 2 reads the second
            // letter, inside the inserted term.
            noTermo.setPosition(2);
            QCOMPARE(noTermo.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
            QCOMPARE(noTermo.charFormat().fontPointSize(), 12.0);
            QVERIFY(noTermo.charFormat().fontItalic());
            QVERIFY(noTermo.charFormat().fontWeight() < QFont::Bold);
        }();
        editor->acao(QStringLiteral("actTermosCadastrados"))->trigger();
        // Clears the modified mark, so the editor has no change to ask about when it goes away.
        editor->rchedtEdicao()->document()->setModified(false);
        return int(QDialog::Accepted);
    });
    j.editorRTF()->trigger();
    QCOMPARE(abertas, (QStringList{"TfrmEditorRTF", "TfrmItensLiturgia"}));
}

void TestMusicSubsystem::cadastroDeTermosPedePermissao_data()
{
    QTest::addColumn<bool>("permitido");
    QTest::newRow("granted") << true;
    QTest::newRow("refused") << false;
}

void TestMusicSubsystem::cadastroDeTermosPedePermissao()
{
    QFETCH(bool, permitido);
    Janela j(true);
    // Changed after the window is built, so the permission has to be asked for when the command is
    // triggered; the action exists in both cases.
    j.permissoes->SetTodas(permitido);
    QAction *acao = j.cadastroDeTermos();
    QVERIFY(acao);
    QCOMPARE(acao->text(), QStringLiteral("Cadastro de Termos para Liturgia"));
    QCOMPARE(acao->toolTip(), QStringLiteral("Abre tela de cadastro de itens de liturgia"));
    const QMenu *arquivo = j.janela->findChild<QMenu *>(QStringLiteral("mnuArquivo"));
    // The command must be the first entry of the menu; value(0) gives null for an empty menu
    // instead of failing.
    QVERIFY(arquivo && arquivo->actions().value(0) == acao);
    QString titulo;
    // -1 tells a register that never opened from one that opened with no rows.
    int linhas = -1;
    j.musica.SetExecutor([&](QDialog &dialog) {
        titulo = dialog.windowTitle();
        if (auto *cadastro = qobject_cast<TfrmItensLiturgia *>(&dialog))
            linhas = cadastro->dbllTermoLiturgia()->model()->rowCount();
        return int(QDialog::Accepted);
    });
    acao->trigger();
    if (permitido) {
        QCOMPARE(titulo, QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Cadastro de Termos"));
        QCOMPARE(linhas, 1);
        QVERIFY(j.mensagens.texts().isEmpty());
    } else {
        QVERIFY(titulo.isEmpty());
        QCOMPARE(j.mensagens.texts().size(), 1); // the permission's refusal
    }
}

void TestMusicSubsystem::pastaDoTextoNovoPeloTipoDoNo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("pasta");
    QTest::newRow("event") << int(NodeKind::ntEvento) << "/igreja/Liturgias";
    QTest::newRow("chord chart") << int(NodeKind::ntHarmonia) << "/igreja/Harmonias";
    QTest::newRow("lyrics") << int(NodeKind::ntLetra) << "/igreja/Letras";
    QTest::newRow("score") << int(NodeKind::ntPartitura) << "/igreja/Partituras";
    QTest::newRow("MIDI file") << int(NodeKind::ntArqMIDI) << "/igreja/MIDI";
    QTest::newRow("audio file") << int(NodeKind::ntArqAudio) << "/igreja/Audio";
    // Groups and teams have no folder of their own, so the answer is an empty string.
    QTest::newRow("events group") << int(NodeKind::ntEventos) << "";
    QTest::newRow("team") << int(NodeKind::ntEquipes) << "";
}

void TestMusicSubsystem::pastaDoTextoNovoPeloTipoDoNo()
{
    QFETCH(int, tipo);
    QFETCH(QString, pasta);
    TMainSettings settings;
    // Each kind gets a different folder, so a mix-up between two of them shows in the comparison.
    settings.SetPastaLiturgia(QStringLiteral("/igreja/Liturgias"));
    settings.SetPastaHarmonia(QStringLiteral("/igreja/Harmonias"));
    settings.SetPastaLetra(QStringLiteral("/igreja/Letras"));
    settings.SetPastaPartitura(QStringLiteral("/igreja/Partituras"));
    settings.SetPastaArqMIDI(QStringLiteral("/igreja/MIDI"));
    settings.SetPastaArqAudio(QStringLiteral("/igreja/Audio"));
    QCOMPARE(MusicSubsystem::PastaDoTipoDeNo(tipo, settings), pasta);
}

QTEST_MAIN(TestMusicSubsystem)
#include "tst_MusicSubsystem.moc"
