#include "core/db/JetConnection.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/formQuorvellePrincipal.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "mainwindow/recordstate/TFormStatus.h"
#include "music/EdicaoRTF.h"
#include "music/MusicSubsystem.h"
#include "music/formEditorRTFQuorvelle.h"

#include <QAction>
#include <QFile>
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
        for (const char *ini : {"Quorvelle.ini", "QuorvelleRemoto.ini"}) {
            QFile file(pasta + QLatin1String(ini));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", ini);
        }
        JetConnection::CreateDatabase(pasta + "Quorvelle.mdb");
        db.Open(pasta + "Quorvelle.mdb");
        sessao = std::make_unique<TSessao>(
            db, mensagens, TSessao::UsuarioLogado{1, QStringLiteral("admin"), QStringLiteral("Maria da Silva")},
            std::make_unique<TPermissoesFixas>(mensagens, QSet<QString>{}, true));
        TfrmQuorvellePrincipal::Contexto ctx(*sessao);
        ctx.services.messages = &mensagens;
        ctx.programFolder = pasta;
        ctx.sharedIniPath = pasta + "QuorvelleRemoto.ini";
        ctx.applicationTitle = QStringLiteral("QUORVELLE");
        if (comMusica)
            ctx.subsistemas = {&musica};
        janela = std::make_unique<TfrmQuorvellePrincipal>(ctx);
    }

    QAction *editorRTF() const { return janela->findChild<QAction *>(QStringLiteral("actEditorRTF")); }

    QTemporaryDir dir;
    ScriptedMessageService mensagens;
    JetConnection db;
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
    j.musica.SetExecutor([&](QDialog &dialog) {
        ++abertos;
        auto *editor = qobject_cast<TfrmEditorRTF *>(&dialog);
        if (!editor)
            return int(QDialog::Rejected);
        [&] {
            QVERIFY(editor->Editable && editor->PodeSalvar && editor->Independente && editor->Savable);
            QVERIFY(!editor->TextoVemDeFrame);
            QVERIFY(editor->rchedtEdicao()->document()->isEmpty());
            QVERIFY(!editor->rchedtEdicao()->isReadOnly());
            QVERIFY(!editor->tbRTFZoomOut()->isEnabled());
        }();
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
    j.janela->EstadoDoRegistro().SetFormStatus(stAlterando);
    QVERIFY(!j.editorRTF()->isEnabled());
    j.editorRTF()->trigger();
    QCOMPARE(abertos, 0);
    j.janela->EstadoDoRegistro().SetFormStatus(stNavegando);
    QVERIFY(j.editorRTF()->isEnabled());
}

QTEST_MAIN(TestMusicSubsystem)
#include "tst_MusicSubsystem.moc"
