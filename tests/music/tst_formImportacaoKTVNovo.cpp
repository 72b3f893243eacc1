#include "ReferenceTables.h"
#include "support/EdicaoKTVDeTeste.h"
#include "support/JanelaMusical.h"

#include "core/db/JetConnection.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SharedSettings.h"
#include "core/startup/QuorvelleVersion.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/widgets/NavigationModule.h"
#include "music/LeitorMdbTools.h"
#include "music/RegistroMidia.h"
#include "music/formImportacaoKTVNovo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A database with the partner hymnal, the edition's archives and the shared
// settings with the flags given.
struct Cenario
{
    explicit Cenario(const QByteArray &flags)
    {
        const QString bd = pasta.filePath(QStringLiteral("Quorvelle.mdb"));
        JetConnection::CreateDatabase(bd);
        db.Open(bd);
        ReferenceTables::Create(db, EdicaoKTVDeTeste::Tabelas());
        db.Execute("INSERT INTO Hinarios (Nome) VALUES ('Kantoval')");
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the shared settings");
        f.write("[ImportacaoMusicas]\n" + flags);
        f.close();
    }

    TfrmImportacaoKTVNovo::Dados dados()
    {
        return TfrmImportacaoKTVNovo::Dados{
            db, mensagens, processos, ini, pasta.path(), pasta.filePath(QStringLiteral("Arquivos/Importacao/")),
            {QStringLiteral("/p"), QStringLiteral("/l"), QStringLiteral("/m"), QStringLiteral("/h")},
            [](const QString &mdb) { return std::make_unique<LeitorMdbTools>(mdb); },
            EdicaoKTVDeTeste::EscreveArquivos(pasta.filePath(QStringLiteral("cd")))};
    }

    QTemporaryDir pasta;
    JetConnection db;
    QString ini = pasta.filePath(QStringLiteral("QuorvelleRemoto.ini"));
    ScriptedMessageService mensagens;
    RecordingProcessService processos;
};

} // namespace

// The window on a database with the partner hymnal: its options, the hymns'
// and readings' boxes by the flags, an import by its button with the log
// shown, then the removal from the same window; the " Opções " group and
// what its choices bring.
class TestFormImportacaoKTVNovo : public QObject
{
    Q_OBJECT

private slots:
    void janela();
    void grupoOpcoes();
    void janelaPrincipalSegueAImportacao();
};

void TestFormImportacaoKTVNovo::janela()
{
    Cenario c("ImportouLeiturasKTV=1\n");
    JetConnection &db = c.db;
    ScriptedMessageService &mensagens = c.mensagens;
    const auto dados = [&c] { return c.dados(); };

    TfrmImportacaoKTVNovo janela(dados());
    janela.show();
    QCOMPARE(janela.windowTitle(), QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Importação do KTV Digital"));
    const QList<QCheckBox *> caixas = janela.findChild<QGroupBox *>(QStringLiteral("grpbxImportarArquivos"))->findChildren<QCheckBox *>();
    QCOMPARE(caixas.size(), 11);
    auto *hinos = janela.findChild<QCheckBox *>(QStringLiteral("chkInfoHinos"));
    auto *leituras = janela.findChild<QCheckBox *>(QStringLiteral("chkLeituras"));
    // Never imported: checked and fixed. Imported before: offered again, unchecked.
    QVERIFY(hinos->isChecked() && !hinos->isEnabled());
    QVERIFY(!leituras->isChecked() && leituras->isEnabled());
    QCOMPARE(janela.findChild<QCheckBox *>(QStringLiteral("chkPPT"))->text(),
             QStringLiteral("KTV Letras - Arquivos do Power Point para projeção (.ppt)"));

    // F1 opens the window's help page.
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, Qt::Key_F1);
    QCOMPARE(c.processos.calls.size(), 1);
    QCOMPARE(c.processos.calls.at(0).program, c.pasta.filePath(QStringLiteral("Help/ImportacaoKTVDIGITAL.htm")));

    mensagens.answerDialog(MessageService::mrYes);
    janela.findChild<QPushButton *>(QStringLiteral("btnImportar"))->click();
    QCOMPARE(janela.result(), int(QDialog::Accepted));
    QCOMPARE(janela.findChild<QTabWidget *>()->currentIndex(), 1);
    QVERIFY(janela.Log().startsWith(QStringLiteral("--------- Importação iniciada em ")));
    QVERIFY(janela.Log().contains(QStringLiteral("Hino \"Castelo forte\"(000002) incluído com sucesso.")));
    QVERIFY(janela.Log().contains(QStringLiteral("--------- Importação concluída em ")));
    // The readings were marked done already: not brought.
    QCOMPARE(db.Scalar("SELECT Count(*) FROM LeiturasBiblicas").toInt(), 0);
    QCOMPARE(janela.findChild<QStatusBar *>(QStringLiteral("stbrKTV"))->currentMessage(), QString());
    QCOMPARE(janela.CodHinarioKTV(), db.Scalar("SELECT Codigo FROM Hinarios").toInt());

    // Shown again, the hymns are offered for a new import; the removal empties the hymnal.
    TfrmImportacaoKTVNovo outra(dados());
    outra.show();
    QVERIFY(!outra.findChild<QCheckBox *>(QStringLiteral("chkInfoHinos"))->isChecked());
    mensagens.answerDialog(MessageService::mrYes);
    outra.findChild<QPushButton *>(QStringLiteral("btnDesinstala"))->click();
    QCOMPARE(mensagens.lastText(), QStringLiteral("Desinstalação do KTV Digital concluída!"));
    QVERIFY(outra.Log().contains(QStringLiteral("Processo de desinstalação do KTV Digital concluído com sucesso.")));
    QCOMPARE(db.Scalar("SELECT Count(*) FROM Musicas").toInt(), 0);
    QVERIFY(outra.findChild<QCheckBox *>(QStringLiteral("chkInfoHinos"))->isChecked());
    QVERIFY(outra.findChild<QPushButton *>(QStringLiteral("btnImportar"))->isEnabled());
}

// The group is shown (the message of a hymn whose files found no song sends
// the user to "Apenas um hino"); replacing is the choice it starts with; a
// number typed short is filled with zeros on leaving the box; "Apenas um
// hino" with "Não importar" brings that hymn alone and keeps the church's.
void TestFormImportacaoKTVNovo::grupoOpcoes()
{
    Cenario c("");
    c.db.Execute("INSERT INTO Musicas (Nome, CodHinario, NumHino, Importada) SELECT 'Saudai (da igreja)', Codigo, '000212', 'N' "
                 "FROM Hinarios");
    TfrmImportacaoKTVNovo janela(c.dados());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    auto *grupo = janela.findChild<QGroupBox *>(QStringLiteral("grpbxOpcoes"));
    QVERIFY(grupo && grupo->isVisible());
    QCOMPARE(grupo->title(), QStringLiteral(" Opções "));
    QStringList modos;
    for (QRadioButton *r : grupo->findChildren<QRadioButton *>())
        modos << r->text() + (r->isChecked() ? QStringLiteral(" (x)") : QString());
    QCOMPARE(modos, (QStringList{"Não importar", "Substituir as informações existentes (x)",
                                 "Decidir dependendo do hino/leitura"}));
    auto *numero = grupo->findChild<QLineEdit *>(QStringLiteral("mskedtNumHino"));
    QCOMPARE(numero->text(), QStringLiteral("000"));
    numero->setFocus();
    numero->selectAll();
    QTest::keyClicks(numero, QStringLiteral("7"));
    QVERIFY(QMetaObject::invokeMethod(numero, "editingFinished"));
    QCOMPARE(numero->text(), QStringLiteral("700"));

    numero->setText(QStringLiteral("212"));
    grupo->findChild<QCheckBox *>(QStringLiteral("chkApenasUmHino"))->setChecked(true);
    grupo->findChildren<QRadioButton *>().at(0)->setChecked(true);
    for (int i = 0; i < 4; ++i)  // the first question, then the hymn's, its files' and the reading's confirmations
        c.mensagens.answerDialog(MessageService::mrYes);
    janela.findChild<QPushButton *>(QStringLiteral("btnImportar"))->click();
    QVERIFY(!c.mensagens.pendingAnswers());
    QCOMPARE(c.db.Scalar("SELECT Count(*) FROM Musicas").toInt(), 1);
    QCOMPARE(c.db.Scalar("SELECT Nome & Importada FROM Musicas").toString(), QStringLiteral("Saudai (da igreja)N"));
    QCOMPARE(c.db.Scalar("SELECT Count(*) FROM ArquivosMusicais").toInt(), 5);  // hymn 212's five files
}

// From the main window's menu: the partner hymnal's node, opened while it was
// empty (so without its button), opens into its hymns once the import window
// closes, and the window's settings say the hymns exist without a restart;
// after the removal both are back as before.
void TestFormImportacaoKTVNovo::janelaPrincipalSegueAImportacao()
{
    JanelaMusical j(6);
    j.db.Execute("INSERT INTO Hinarios (Nome, Importado) VALUES ('Kantoval', 'N')");
    const QVariant kantoval = j.db.LastInsertCode();
    QVERIFY(QDir().mkpath(j.dir.filePath(QStringLiteral("cd/KTVDigital"))));
    NavTreeModel &arvore = j.arvore();
    NavTreeNode *raiz = arvore.FirstNode();
    arvore.Expand(raiz);
    NavTreeNode *hinario = raiz->Item(0);
    arvore.Expand(hinario);
    QVERIFY(!arvore.hasChildren(arvore.indexOf(hinario)));

    // The window stands in for what an import or a removal leaves behind.
    bool importa = true;
    int janelas = 0;
    j.musica.Midia().SetExecutor([&](QDialog &dialogo) {
        if (!qobject_cast<TfrmImportacaoKTVNovo *>(&dialogo))
            return int(QDialog::Rejected);
        ++janelas;
        if (importa)
            j.db.Execute("INSERT INTO Musicas (Nome, CodHinario, NumHino, Importada) VALUES ('Castelo forte', :h, '000002', 'S')",
                         {{"h", kantoval}});
        else
            j.db.Execute("DELETE FROM Musicas");
        SharedSettings flags(j.dir.filePath(QStringLiteral("QuorvelleRemoto.ini")), ProgramFolder(j.dir.path()));
        flags.Write(SharedKeys::ImportouInfoMusicasKTV, importa);
        return int(QDialog::Accepted);
    });
    const TdmPopUps::Acao *menu = j.janela->Navegacao().PopUps().AcaoDeNome(QStringLiteral("KTVDigital1"));
    QVERIFY(menu);
    QVERIFY(!j.janela->Settings().ImportouInfoMusicasKTV());
    j.mensagens.answerFile(j.dir.filePath(QStringLiteral("cd")));
    menu->executa();
    QCOMPARE(janelas, 1);
    QVERIFY(j.janela->Settings().ImportouInfoMusicasKTV());
    QVERIFY(arvore.hasChildren(arvore.indexOf(hinario)));
    arvore.Expand(hinario);
    QCOMPARE(hinario->Count(), 1);
    QCOMPARE(hinario->Item(0)->Text(), QStringLiteral("2 - Castelo forte"));

    importa = false;
    j.mensagens.answerFile(j.dir.filePath(QStringLiteral("cd")));
    menu->executa();
    QCOMPARE(janelas, 2);
    QVERIFY(!j.janela->Settings().ImportouInfoMusicasKTV());
    QCOMPARE(hinario->Count(), 0);
    QVERIFY(!arvore.hasChildren(arvore.indexOf(hinario)));
}

QTEST_MAIN(TestFormImportacaoKTVNovo)
#include "tst_formImportacaoKTVNovo.moc"
