#include "ReferenceTables.h"
#include "support/EdicaoKTVDeTeste.h"

#include "core/db/JetConnection.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "core/startup/QuorvelleVersion.h"
#include "music/LeitorMdbTools.h"
#include "music/formImportacaoKTVNovo.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The window on a database with the partner hymnal: its options, the hymns'
// and readings' boxes by the flags, an import by its button with the log
// shown, then the removal from the same window.
class TestFormImportacaoKTVNovo : public QObject
{
    Q_OBJECT

private slots:
    void janela();
};

void TestFormImportacaoKTVNovo::janela()
{
    QTemporaryDir pasta;
    const QString bd = pasta.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(bd);
    JetConnection db;
    db.Open(bd);
    ReferenceTables::Create(db, EdicaoKTVDeTeste::Tabelas());
    db.Execute("INSERT INTO Hinarios (Nome) VALUES ('Kantoval')");
    const QString ini = pasta.filePath(QStringLiteral("QuorvelleRemoto.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[ImportacaoMusicas]\nImportouLeiturasKTV=1\n");
    f.close();
    ScriptedMessageService mensagens;
    RecordingProcessService processos;
    const auto dados = [&] {
        return TfrmImportacaoKTVNovo::Dados{
            db, mensagens, processos, ini, pasta.path(), pasta.filePath(QStringLiteral("Arquivos/Importacao/")),
            {QStringLiteral("/p"), QStringLiteral("/l"), QStringLiteral("/m"), QStringLiteral("/h")},
            [](const QString &mdb) { return std::make_unique<LeitorMdbTools>(mdb); },
            EdicaoKTVDeTeste::EscreveArquivos(pasta.filePath(QStringLiteral("cd")))};
    };

    TfrmImportacaoKTVNovo janela(dados());
    janela.show();
    QCOMPARE(janela.windowTitle(), QuorvelleVersion::ApplicationTitle() + QStringLiteral(" - Importação do KTV Digital"));
    const QList<QCheckBox *> caixas = janela.findChildren<QCheckBox *>();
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
    QCOMPARE(processos.calls.size(), 1);
    QCOMPARE(processos.calls.at(0).program, pasta.filePath(QStringLiteral("Help/ImportacaoKTVDIGITAL.htm")));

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

QTEST_MAIN(TestFormImportacaoKTVNovo)
#include "tst_formImportacaoKTVNovo.moc"
