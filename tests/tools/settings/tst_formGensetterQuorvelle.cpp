/*
 * Drives the real editor window over an ini file in a temporary program folder and checks both
 * what it shows and what it leaves on disk. A test writes the starting file, builds the window on
 * it, changes controls found by object name or caption, clicks OK and reads the file again through
 * a new SharedSettings. The message double keeps the texts shown and gives prepared answers, so
 * tests can check questions without a user. A test that expects a plain save must first enter an
 * existing backup folder, or OK stops to ask about it.
 */
#include "core/mainsettings/TMainSettings.h"
#include "support/JanelaDeEditor.h"
#include "core/settings/SharedSettings.h"
#include "tools/settings/formGensetterQuorvelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The shared settings editor, offscreen: what it shows of a file, its
// presets and checks, what it writes, and that the main program reads it.
namespace {

// The base is built first, so folder is ready when path is computed, and the constructor body then
// writes the file. The window reads it on construction, so the fixture has to come before the
// window.
struct Fixture : PastaDeEditor
{
    QString path = folder.filePath(QStringLiteral("QuorvelleRemoto.ini"));

    explicit Fixture(const QByteArray &ini) { Grava(path, ini); }
    // Returns a new object per call, so a check made after OK does not look at values held from
    // before.
    SharedSettings shared() const { return SharedSettings(path, folder); }
    QByteArray text() const { return Le(path); }
};

// Builds the object name from section and key: "Vinculos" and "Missao" give edtVinculosMissao. A
// missing control ends the run in filho, so the result needs no null check. Multi-line fields are
// QPlainTextEdit and have to be looked up directly.
QLineEdit *edit(QWidget &w, const char *section, const char *key)
{
    return filho<QLineEdit>(w, QStringLiteral("edt") + QLatin1String(section) + QLatin1String(key));
}

QCheckBox *check(QWidget &w, const QString &text)
{
    return botao<QCheckBox>(w, text);
}

} // namespace

class TestFormGensetterQuorvelle : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheEditorsDefaults();
    void denominationPresetsFollowTheUser();
    void genderKeepsTheWordsTyped();
    void savedFileIsReadByTheMainProgram();
    void mainProgramsWritesAreShown();
    void intervalBelowTheLeastIsRefused();
    void missingBackupFolderAsks();
};

void TestFormGensetterQuorvelle::opensWithTheEditorsDefaults()
{
    // Stores a few keys and leaves the rest out, so the checks below meet both stored values and
    // defaults.
    Fixture f("[Personalizacao]\nNomeIgreja=Igreja da Paz\n[Celulas]\nNomePlural=Células\n"
              "[ConfigSom]\nConfigMesa=Gain =<QL>Pan =\n[Financeiro]\nOrdemContribuinte=Outro\n");
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    QCOMPARE(w.windowTitle(), u8("QUORVELLE 3.0 - Configurações Gerais"));
    QCOMPARE(paginas(w), (QStringList{u8("Personalização"), u8("Valores Padrão"), u8("Vínculos"), u8("Banco de Dados"),
                                   u8("Correio Eletrônico"), u8("Configuração do Som"), u8("Suporte"),
                                   u8("Financeiro"), u8("EBD e Outros Treinamentos"), u8("Células"), u8("Imagens")}));
    QCOMPARE(edit(w, "Personalizacao", "NomeIgreja")->text(), u8("Igreja da Paz"));
    // Not in the file, so the field holds the editor's prompt as its actual text.
    QCOMPARE(edit(w, "Personalizacao", "TelIgreja")->text(), u8("Digite aqui o(s) telefone(s) da igreja"));
    QCOMPARE(edit(w, "Vinculos", "Vinculo2")->text(), u8("Vinculo2"));
    QVERIFY(check(w, u8("Batiza no Espírito Santo?"))->isChecked());
    QCOMPARE(filho<QComboBox>(w, QStringLiteral("cmbGenero"))->currentText(), u8("Masculino"));
    // <QL> ends a line rather than separating two: "Gain =" is closed by one and appears, while
    // "Pan =" has none after it and does not.
    QCOMPARE(filho<QPlainTextEdit>(w, QStringLiteral("edtConfigSomConfigMesa"))->toPlainText(), u8("Gain ="));
    QCOMPARE(edit(w, "Orvix", "EmailSuporte")->text(), u8("suporte@orvix.com.br"));
    // None of the three stored: the window's own choice.
    QVERIFY(botao<QRadioButton>(w, u8("Número identificador"))->isChecked());
}

void TestFormGensetterQuorvelle::denominationPresetsFollowTheUser()
{
    // The stored values differ from what the presets below give, so a preset that fails to apply
    // shows up.
    Fixture f("[Personalizacao]\nNomeIgreja=Igreja\n[ConfigDenominacao]\nNome=Outra\nRegional=Minha\n"
              "Congregacao=Missão\nBatismoNoES=0\n");
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    QCOMPARE(edit(w, "ConfigDenominacao", "Regional")->text(), u8("Minha")); // loading applies no preset
    auto *nome = filho<QComboBox>(w, QStringLiteral("cmbDenominacao"));
    nome->setCurrentText(u8("Igreja Evangélica Assembléia de Deus"));
    // The preset has no regional body, and that empties the stored "Minha" instead of keeping it.
    QCOMPARE(edit(w, "ConfigDenominacao", "Regional")->text(), QString());
    QCOMPARE(edit(w, "ConfigDenominacao", "Congregacao")->text(), u8("Filial"));
    QVERIFY(check(w, u8("Batiza no Espírito Santo?"))->isChecked());
    // Typing a name that is not in the list must apply its preset as well; it also replaces the
    // "Filial" left by the previous one.
    nome->setEditText(u8("Igreja Presbiteriana Renovada do Brasil"));
    QCOMPARE(edit(w, "ConfigDenominacao", "Regional")->text(), u8("Sínodo"));
    QCOMPARE(edit(w, "ConfigDenominacao", "Distrital")->text(), u8("Presbitério"));
    QCOMPARE(edit(w, "ConfigDenominacao", "Congregacao")->text(), u8("Congregação"));
}

void TestFormGensetterQuorvelle::genderKeepsTheWordsTyped()
{
    Fixture f("[Personalizacao]\nNomeIgreja=Igreja\n");
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    // Typed before the gender changes, since the point is that the change must not overwrite it.
    edit(w, "ConfigDenominacao", "Regional")->setText(u8("Campo"));
    filho<QComboBox>(w, QStringLiteral("cmbGenero"))->setCurrentText(u8("Feminino"));
    QCOMPARE(edit(w, "ConfigDenominacao", "Regional")->text(), u8("Campo"));
    filho<QLineEdit>(w, QStringLiteral("edtPastaBackup"))->setText(f.dir.path());
    clicaOK(w);
    // The file keeps the letter, while the combo box shows the whole word.
    QCOMPARE(f.shared().Genero(), u8("F"));
    QCOMPARE(f.shared().Regional(), u8("Campo"));
}

// Every field saved, in one write, and read by the main program's loader.
void TestFormGensetterQuorvelle::savedFileIsReadByTheMainProgram()
{
    // Starts with the component's word under the former key, so the save has to move it to the new
    // one.
    Fixture f("[Personalizacao]\nNomeIgreja=Igreja\n[Celulas]\nNomeComponenteDeCelula=Integrante\n");
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    QCOMPARE(filho<QLineEdit>(w, QStringLiteral("edtCelulasNomeComponente"))->text(), u8("Integrante"));
    edit(w, "Personalizacao", "NomeIgreja")->setText(u8("Igreja Batista da Esperança"));
    edit(w, "Celulas", "NomeSingular")->setText(u8("Célula"));
    edit(w, "Celulas", "NomePlural")->setText(u8("Células"));
    filho<QLineEdit>(w, QStringLiteral("edtCelulasNomeComponente"))->setText(u8("Discípulo"));
    edit(w, "Vinculos", "Missao")->setText(u8("Campo missionário"));
    edit(w, "Vinculos", "Outros")->setText(u8("Entidade"));
    filho<QPlainTextEdit>(w, QStringLiteral("edtPersonalizacaoEndIgreja"))->setPlainText(u8("Rua A, 10\nCentro"));
    filho<QLineEdit>(w, QStringLiteral("edtPastaBackup"))->setText(f.dir.path());
    clicaOK(w);
    // No message may appear: the backup folder exists and the other fields pass their checks.
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(w.result(), int(QDialog::Accepted));

    const SharedSettings shared = f.shared();
    // Two lines in the field are stored with a mark after each, the last included.
    QCOMPARE(shared.EndIgreja(), u8("Rua A, 10<QL>Centro<QL>"));
    // This field was neither stored nor edited, so these are the lines of the editor's own
    // default, 11 with one mark apiece.
    QCOMPARE(shared.ConfigMesa().count(QStringLiteral("<QL>")), 11);
    QVERIFY(shared.ConfigMesa().endsWith(QStringLiteral("Volume = <QL>")));
    QVERIFY(shared.JaConfigurou());
    QCOMPARE(shared.ini().ReadString(QStringLiteral("Celulas"), QStringLiteral("NomeComponente"), QString()),
             u8("Discípulo"));
    QVERIFY(!shared.ini().ValueExists(QStringLiteral("Celulas"), QStringLiteral("NomeComponenteDeCelula")));
    // Every key the editor shows is in the file.
    for (const KeyEntry &entry : SharedKeys::Table) {
        const QString section = QLatin1String(entry.section()), key = QLatin1String(entry.name());
        // True for the keys this editor must not write, by whole section or by single name.
        const bool main = QStringList{"Atualizacoes", "GeracaoAutomatica", "ImportacaoMusicas", "Seguranca"}.contains(section)
                          || QStringList{"UltimoBackUp", "NomeComponenteDeCelula", "PlanoDeContasOfertas",
                                         "ExtensaoPlanilha", "TemasEstudados", "HistPreReq",
                                         "IncluiProfessoresNaListaDePresenca"}.contains(key);
        // Checks both directions: a key marked above must be absent and the others present. A key
        // added to SharedKeys::Table therefore fails here until the editor writes it or it joins
        // the exceptions.
        QVERIFY2(shared.ini().ValueExists(section, key) != main, qPrintable(section + '/' + key));
    }

    TMainSettings settings(f.folder.path());
    SharedSettings lido(f.path, f.folder);
    // The callback answers 1 to whatever text it gets, so the loader runs without a real lookup.
    settings.CarregaINIRemotoParaPropriedades(lido, [](const QString &) { return std::optional<int>(1); }, f.messages);
    QCOMPARE(settings.NomeIgreja(), u8("Igreja Batista da Esperança"));
    QCOMPARE(settings.NomeCelulaSingular(), u8("Célula"));
    QCOMPARE(settings.NomeCelulaPlural(), u8("Células"));
    QCOMPARE(settings.NomeComponenteDeCelula(), u8("Discípulo"));
    QCOMPARE(settings.VinculoMissao(), u8("Campo missionário"));
    QCOMPARE(settings.VinculoOutros(), u8("Entidade"));
    // The loader drops the closing mark that the file has, so the value differs from EndIgreja()
    // of SharedSettings above.
    QCOMPARE(settings.EndIgreja(), u8("Rua A, 10<QL>Centro"));
}

// What the main program writes (the church name of the first run, the
// missionary bond) is what the editor shows.
void TestFormGensetterQuorvelle::mainProgramsWritesAreShown()
{
    Fixture f("");
    // Both writes are made before the window is built, because it shows what the file holds at
    // that moment.
    SharedSettings shared = f.shared();
    shared.WriteNomeIgreja(u8("Igreja da Conceição"));
    shared.WriteVinculo(1, u8("Missionário"));
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    QCOMPARE(edit(w, "Personalizacao", "NomeIgreja")->text(), u8("Igreja da Conceição"));
    QCOMPARE(edit(w, "Vinculos", "Vinculo1")->text(), u8("Missionário"));
}

void TestFormGensetterQuorvelle::intervalBelowTheLeastIsRefused()
{
    Fixture f("[Personalizacao]\nNomeIgreja=Igreja\n[Comunicacao]\nIntervaloEnvio=3000\n");
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    auto *intervalo = filho<QLineEdit>(w, QStringLiteral("edtIntervaloEnvio"));
    QCOMPARE(intervalo->text(), u8("3000"));
    intervalo->setText(u8("50"));
    // setText does not emit editingFinished, so the test does it in place of the user leaving the
    // field.
    emit intervalo->editingFinished();
    QCOMPARE(f.messages.lastText(), u8("Você deve colocar um número inteiro maior que 100 no intervalo de envio de e-mails"));
    const QByteArray before = f.text();
    clicaOK(w);
    // One message came from leaving the field and one from OK, which checks again and must leave
    // the file byte for byte as it was.
    QCOMPARE(f.messages.texts().size(), 2);
    QCOMPARE(f.text(), before);
    intervalo->setText(u8("150"));
    // Without an existing folder here, OK would go on to the backup question instead of saving
    // directly.
    filho<QLineEdit>(w, QStringLiteral("edtPastaBackup"))->setText(f.dir.path());
    clicaOK(w);
    QCOMPARE(f.shared().IntervaloEnvio(), 150);
}

void TestFormGensetterQuorvelle::missingBackupFolderAsks()
{
    Fixture f("[Personalizacao]\nNomeIgreja=Igreja\n[BD]\nLocalBackUp=/media/pendrive\n");
    TfrmGensetterQuorvelle w(f.path, f.folder, f.messages, f.processes);
    // Prepared before the click, because the question is asked while click() is still running.
    f.messages.answerDialog(MessageService::mrNo);
    clicaOK(w);
    QVERIFY(f.messages.lastText().endsWith(u8("Deseja salvar assim mesmo?")));
    // Answering no cancels the whole save, so the file is not marked as configured, and the window
    // turns to the page with the folder.
    QVERIFY(!f.shared().JaConfigurou());
    QCOMPARE(paginaAtual(w), u8("Banco de Dados"));
    f.messages.answerDialog(MessageService::mrYes);
    clicaOK(w);
    // Answering yes stores the path as it stands, though the folder is not there.
    QCOMPARE(f.shared().LocalBackUp(), u8("/media/pendrive"));
    QVERIFY(f.shared().JaConfigurou());
}

// Creates the QApplication that widgets need, unlike the guiless main of the rules' tests.
QTEST_MAIN(TestFormGensetterQuorvelle)
#include "tst_formGensetterQuorvelle.moc"
