#include "tools/maintenance/Form4.h"
#include "tools/maintenance/formRestorix.h"

#include "ArquivoDeTeste.h"

#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The windows of Restorix and Launchpick wired to what they do, offscreen.
class tst_JanelasDeManutencao : public QObject
{
    Q_OBJECT

private slots:
    // The menu's "Banco de Dados" runs the restore and the log pane shows
    // its lines; F1 opens the help page.
    void restorix()
    {
        QTemporaryDir dir;
        const QString pasta = dir.path() + "/";
        ArquivoDeTeste::Grava(pasta + "Quorvelle.ini", "[BD]\nCaminho=Quorvelle.mdb\n");
        ArquivoDeTeste::Grava(pasta + "Copia.mdb", "não é um banco de dados");
        ScriptedMessageService messages;
        RecordingProcessService processes;
        TfrmRestorix janela(messages, processes, pasta);
        QVERIFY(janela.FormCreate());
        QCOMPARE(janela.windowTitle(), "Quorvelle - Restauração dos Dados");
        auto *banco = janela.findChild<QAction *>("actRestoreBD");
        QVERIFY(banco && janela.findChild<QAction *>("actRestoreArquivos"));
        messages.answerFile(pasta + "Copia.mdb");
        banco->trigger();
        QVERIFY(janela.findChild<QPlainTextEdit *>("memLog")->toPlainText().endsWith("Restauração interrompida!"));
        QTest::keyClick(&janela, Qt::Key_F1);
        QCOMPARE(processes.calls.last().program, pasta + "Help/UtilitarioRestauracao.htm");
    }

    // "Continua" with nothing chosen keeps the window; the third choice
    // offers the main program and closes it; F1 and "Ajuda" open the help page.
    void launchpick()
    {
        ScriptedMessageService messages;
        RecordingProcessService processes;
        TForm4 janela({&messages, &processes, "/programa/", [](const QString &) { return false; }});
        janela.show();
        QPushButton *continua = nullptr;
        QPushButton *ajuda = nullptr;
        for (QPushButton *b : janela.findChildren<QPushButton *>())
            (b->text() == "&Continua" ? continua : ajuda) = b;
        QVERIFY(continua && ajuda && ajuda->text() == "A&juda");
        continua->click();
        QCOMPARE(messages.lastText(), "Escolha a opção desejada antes de continuar!");
        QVERIFY(janela.isVisible());
        ajuda->click();
        QTest::keyClick(&janela, Qt::Key_F1);
        QCOMPARE(processes.calls.size(), 2);
        QCOMPARE(processes.calls.first().program, "/programa/Help/OpcoesDeInstalacao.htm");
        for (QRadioButton *item : janela.findChildren<QRadioButton *>())
            item->setChecked(item->text().startsWith("&O QUORVELLE já foi instalado"));
        QCOMPARE(janela.ItemEscolhido(), 3);
        messages.answerDialog(MessageService::mrYes);
        continua->click();
        QCOMPARE(processes.calls.last().program, "/programa/quorvelle");
        QVERIFY(!janela.isVisible());
        QCOMPARE(janela.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_JanelasDeManutencao)
#include "tst_JanelasDeManutencao.moc"
