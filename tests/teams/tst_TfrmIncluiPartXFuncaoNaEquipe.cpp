/*
 * Works the inclusion dialog with key and mouse events on a fixture database, then checks what its
 * widgets show and which rows reach EquipesXParticipantes. A typical test stores people, gives the
 * dialog its team, shows it, finds a name through escolhe and presses a button found by botao.
 * What lies outside the dialog is replaced: messages and input answers go through the fixture, and
 * a scripted chooser, fixed person information and a recording process service take the place of
 * the real ones. Each test builds its own fixture and dialog, so the order of the tests does not
 * matter.
 */
#include "support/MembrosFixture.h"

#include "core/interfaces/EscolhaDeQualificacao.h"
#include "core/interfaces/InformacoesDaPessoa.h"
#include "teams/TfrmIncluiPartXFuncaoNaEquipe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/services/RecordingProcessService.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/ProgramFolder.h"

namespace {

// Finds a button by its caption without the "&" of the shortcut. text() returns a copy, so
// removing the sign does not change the button. The first match wins, and the result is null when
// there is none, so callers must name a caption that exists.
QPushButton *botao(QWidget &w, const QString &texto)
{
    for (auto *b : w.findChildren<QPushButton *>())
        if (b->text().remove(QLatin1Char('&')) == texto)
            return b;
    return nullptr;
}

// Types as the keyboard does, accents included.
void digita(QWidget *w, const QString &texto)
{
    // One event per character makes the dialog react after each letter, as it does for a user. The
    // key code can stay unknown because a line edit inserts the text of the event, which also
    // carries accented letters.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types the beginning of a name as the user does and picks the match.
void escolhe(TfrmIncluiPartXFuncaoNaEquipe &d, const QString &inicio, const QString &legenda)
{
    // The field is emptied first, or the new letters would be added to what an earlier search left
    // in it.
    QLineEdit *edit = d.cbNomeAIncluir()->lineEdit();
    edit->clear();
    digita(edit, inicio);
    // findText compares the whole caption and its case by default, so legenda must include the age
    // part, such as "(35)", or "(?)" without a birth date.
    const int i = d.cbNomeAIncluir()->findText(legenda);
    // On a failure this macro leaves only the helper; the calling test carries on with its next
    // statement.
    QVERIFY2(i >= 0, qPrintable(legenda + QStringLiteral(" not offered")));
    d.cbNomeAIncluir()->setCurrentIndex(i);
}

} // namespace

// The inclusion dialog offscreen: names found by their beginning with
// accents and any case, chosen with "+", added by "OK".
class tst_TfrmIncluiPartXFuncaoNaEquipe : public QObject
{
    Q_OBJECT

private slots:
    void addsTwoPeopleFoundByTheirNames();
    void typedBeginningIsPlainText_data();
    void typedBeginningIsPlainText();
    void addsWithQualification();
    void kindsRestrictTheSearch();
    void collectiveTabAddsTheSelected();
    void numberOfCharactersKeptInTheSettingsFile();
    void helpOpensItsPage();
    void newQualificationJoinsTheChosenList();
    void informationOfThePersonSelected();
};

// Of the five people only one begins with "éri": Ércio departs at the third letter, Erasmo has no
// accent, and the company neither begins with it nor is a natural person. Érica, born on
// 1990-05-01, is 35 because the fixture's clock stands before her birthday in 2026.
void tst_TfrmIncluiPartXFuncaoNaEquipe::addsTwoPeopleFoundByTheirNames()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int erica = f.addPessoa(QStringLiteral("Érica Lima"), QStringLiteral("F"), QDate(1990, 5, 1));
    f.addPessoa(QStringLiteral("Ércio Dias"));
    f.addPessoa(QStringLiteral("Erasmo Reis"));
    const int joao = f.addPessoa(QStringLiteral("João Araújo"));
    f.addPessoa(QStringLiteral("Empresa Érica"), QString(), QDate(), QString(), QStringLiteral("J"));

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLineEdit *edit = d.cbNomeAIncluir()->lineEdit();
    digita(edit, QStringLiteral("ér"));
    QCOMPARE(d.cbNomeAIncluir()->count(), 0);  // fewer characters than the search needs
    digita(edit, QStringLiteral("i"));
    QStringList oferecidos;
    for (int i = 0; i < d.cbNomeAIncluir()->count(); ++i)
        oferecidos << d.cbNomeAIncluir()->itemText(i);
    QCOMPARE(oferecidos, QStringList{QStringLiteral("Érica Lima (35)")});
    // Filling the list must not put the first match into the field, or the user's next letter
    // would land in the wrong text.
    QCOMPARE(edit->text(), QStringLiteral("éri"));

    escolhe(d, QStringLiteral("éri"), QStringLiteral("Érica Lima (35)"));
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    // The second click is refused with a message and adds nothing, which the count of 2 after João
    // confirms.
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);  // the same person again
    QCOMPARE(f.messages().texts(), QStringList{QStringLiteral("Pessoa já escolhida!")});
    escolhe(d, QStringLiteral("JOÃ"), QStringLiteral("João Araújo (?)"));
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    QCOMPARE(d.Escolhidos()->count(), 2);

    QTest::mouseClick(botao(d, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Without a qualification the places are stored with an empty function, so the query asks for
    // CodFuncao IS NULL and not for 0.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodFuncao IS NULL "
                                    "AND CodParticipante IN (:a, :b)"),
                     {{QStringLiteral("e"), louvor}, {QStringLiteral("a"), erica}, {QStringLiteral("b"), joao}}),
             2);
    QCOMPARE(d.Escolhidos()->count(), 0);
}

// The database finds the names by their beginning: what the user types is
// letters, never a pattern ("%", "_" and "[" find only themselves).
void tst_TfrmIncluiPartXFuncaoNaEquipe::typedBeginningIsPlainText_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("oferecidos");
    // Read as a pattern, "_" would stand for any character and also bring in Anax Maria and the
    // other names that begin with "Ana".
    QTest::newRow("underscore") << "ana_" << QStringList{"Ana_Maria (?)"};
    QTest::newRow("percent") << "ana%" << QStringList{"Ana%Beta (?)"};
    QTest::newRow("bracket") << "ana[x" << QStringList{"Ana[x] Dias (?)"};
    QTest::newRow("backslash") << "ana\\" << QStringList{"Ana\\Lu (?)"};
    QTest::newRow("capitals and accents") << "ÂNGE" << QStringList{"Ângela Reis (?)"};
    // Case is ignored but accents are not: "ange" finds Angelo and leaves out Ângela, while "ÂNGE"
    // in the row before does the reverse.
    QTest::newRow("accents kept") << "ange" << QStringList{"Angelo Dias (?)"};
}

void tst_TfrmIncluiPartXFuncaoNaEquipe::typedBeginningIsPlainText()
{
    QFETCH(QString, digitado);
    QFETCH(QStringList, oferecidos);
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    // The same seven names serve every row, so each search also has to leave out the six that do
    // not belong to it.
    for (const char *nome : {"Anax Maria", "Ana_Maria", "Ana%Beta", "Ana[x] Dias", "Ana\\Lu", "Ângela Reis", "Angelo Dias"})
        f.addPessoa(QString::fromUtf8(nome));

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    digita(d.cbNomeAIncluir()->lineEdit(), digitado);
    QStringList achados;
    for (int i = 0; i < d.cbNomeAIncluir()->count(); ++i)
        achados << d.cbNomeAIncluir()->itemText(i);
    QCOMPARE(achados, oferecidos);
}

void tst_TfrmIncluiPartXFuncaoNaEquipe::addsWithQualification()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana Souza"), QStringLiteral("F"));
    f.addPessoa(QStringLiteral("Ana Sem Função"), QStringLiteral("F"));
    const int violao = f.addFuncao(QStringLiteral("Violão"), 1);
    f.addQualificacao(ana, f.addFuncao(QStringLiteral("Baixo"), 1));
    f.addQualificacao(ana, violao);

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    d.IncluiQualificacao()->setChecked(true);
    // Every kind of qualification.
    QVERIFY(d.MostrarApenas()->isChecked());
    // Ticking "Inclui qualificação" leaves the restriction to ticked kinds on. It has to be
    // switched off here, because no kind is ticked and the search would find nobody.
    d.MostrarApenas()->setChecked(false);
    escolhe(d, QStringLiteral("ana"), QStringLiteral("Ana Souza (?)"));
    // Ana Sem Função begins with the same letters but has no qualification, so she is left out in
    // this mode.
    QCOMPARE(d.cbNomeAIncluir()->count(), 1);  // only people with a qualification
    QCOMPARE(d.Qualificacoes()->count(), 2);
    // The row chosen here decides which function goes with the person: row 1 is Violão, after
    // Baixo, and its code is the one expected in the database.
    d.Qualificacoes()->setCurrentRow(1);
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    QCOMPARE(d.Escolhidos()->item(0)->text(), QStringLiteral("Ana Souza (?) / Violão"));
    QTest::mouseClick(botao(d, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodFuncao = :f"),
                     {{QStringLiteral("e"), louvor}, {QStringLiteral("f"), violao}}),
             1);
}

// "Mostrar apenas" with no kind ticked finds nobody and says why; a ticked
// kind finds the people with a qualification of that kind and shows only
// those qualifications.
void tst_TfrmIncluiPartXFuncaoNaEquipe::kindsRestrictTheSearch()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana Souza"), QStringLiteral("F"));
    const int amelia = f.addPessoa(QStringLiteral("Amélia Reis"), QStringLiteral("F"));
    f.addQualificacao(ana, f.addFuncao(QStringLiteral("Violão"), 1));
    f.addQualificacao(amelia, f.addFuncao(QStringLiteral("Inglês"), 23));
    f.addQualificacao(amelia, f.addFuncao(QStringLiteral("Flauta"), 1));

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    d.IncluiQualificacao()->setChecked(true);
    QLineEdit *edit = d.cbNomeAIncluir()->lineEdit();
    digita(edit, QStringLiteral("am"));
    // This third letter starts the search; the two typed before are too few. The list stays empty
    // although Amélia matches, because no kind is ticked.
    digita(edit, QStringLiteral("é"));
    QCOMPARE(d.cbNomeAIncluir()->count(), 0);
    QVERIFY(f.messages().texts().value(0).startsWith(
        QStringLiteral("Como a caixa de checagem \"Mostar apenas\" está marcada, você precisa marcar")));
    // "Língua" in the kind list, then F9.
    QListWidgetItem *lingua = d.TiposFuncao()->findItems(QStringLiteral("Língua"), Qt::MatchExactly).value(0);
    QVERIFY(lingua);
    lingua->setCheckState(Qt::Checked);
    // One letter is fewer than typing needs to start a search, but F9 searches all the same. Ana
    // also begins with "a" and is left out because her only function is of another kind.
    edit->setText(QStringLiteral("a"));
    QTest::keyClick(edit, Qt::Key_F9);
    QCOMPARE(d.cbNomeAIncluir()->count(), 1);
    escolhe(d, QStringLiteral("a"), QStringLiteral("Amélia Reis (?)"));
    // Amélia has Flauta too, but its kind is not ticked, so only Inglês is offered for her.
    QCOMPARE(d.Qualificacoes()->count(), 1);
    QCOMPARE(d.Qualificacoes()->item(0)->text(), QStringLiteral("Inglês"));
    // Unticking "Inclui qualificação" unticks every kind.
    d.IncluiQualificacao()->setChecked(false);
    QCOMPARE(lingua->checkState(), Qt::Unchecked);
}

// The collective tab lists who is not yet in the team without function, by
// the age band; OK adds the selected ones.
void tst_TfrmIncluiPartXFuncaoNaEquipe::collectiveTabAddsTheSelected()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana Souza"), QStringLiteral("F"), QDate(1980, 1, 1));
    const int bia = f.addPessoa(QStringLiteral("Bia Lima"), QStringLiteral("F"), QDate(1990, 5, 1));
    f.addPessoa(QStringLiteral("Caio Dias"));
    f.addPessoa(QStringLiteral("Empresa Alfa"), QString(), QDate(), QString(), QStringLiteral("J"));
    // Ana already has a place without function in this team, so the collective list must leave her
    // out.
    f.addMembro(louvor, ana);

    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEquipe(louvor);
    d.show();
    d.Abas()->setCurrentIndex(1);
    QStringList lista;
    for (int i = 0; i < d.Coletiva()->count(); ++i)
        lista << d.Coletiva()->item(i)->text();
    QCOMPARE(lista, (QStringList{QStringLiteral("Bia Lima (35)"), QStringLiteral("Caio Dias (?)")}));
    // An age band leaves out who has no birth date.
    d.IdadeDe()->setValue(30);
    d.IdadeAte()->setValue(40);
    // From 30 to 40 only Bia, aged 35, remains. Caio drops out because his age is unknown.
    d.FiltraFaixa()->setChecked(true);
    QCOMPARE(d.Coletiva()->count(), 1);
    // OK with nothing selected gives a message and leaves the list in place, so the selection can
    // be made and OK pressed again below.
    QTest::mouseClick(botao(d, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(f.messages().texts().value(0).startsWith(
        QStringLiteral("Você não escolheu nenhuma pessoa ou pessoa/função para incluir. Clique com o mouse")));
    d.Coletiva()->item(0)->setSelected(true);
    QTest::mouseClick(botao(d, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodParticipante = :p"),
                     {{QStringLiteral("e"), louvor}, {QStringLiteral("p"), bia}}),
             1);
    // Legal persons alone: no age band.
    d.Juridica()->setChecked(true);
    // Organisations have no age to filter by, so the option is disabled while they alone are
    // listed.
    QVERIFY(!d.FiltraFaixa()->isEnabled());
}

void tst_TfrmIncluiPartXFuncaoNaEquipe::numberOfCharactersKeptInTheSettingsFile()
{
    MembrosFixture f;
    f.addPessoa(QStringLiteral("Érica Lima"), QStringLiteral("F"));
    // A temporary folder takes the settings file, so the test leaves the user's own settings
    // alone; QTemporaryDir removes it at the end.
    QTemporaryDir pasta;
    const TMainSettings settings(pasta.path());
    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), settings, nullptr);
    d.show();
    // The answer must be waiting before the dialog asks for it, so answerInput comes ahead of each
    // call. "x" is no number and produces only the message.
    f.messages().answerInput(QStringLiteral("x"));
    d.ModificaNumeroDeCaracteres();
    QCOMPARE(f.messages().texts().last(), QStringLiteral("\"x\" não é um número inteiro válido maior que zero."));
    f.messages().answerInput(QStringLiteral("2"));
    d.ModificaNumeroDeCaracteres();
    // Read back through a new LocalSettings object on the same folder, which proves that the 2 was
    // written to the file and not just kept by the dialog.
    QCOMPARE(LocalSettings(ProgramFolder(pasta.path())).NomesAdPartXFunc(), 2);
    digita(d.cbNomeAIncluir()->lineEdit(), QStringLiteral("ér"));
    // Two letters are now enough, where the first test found nothing with the same "ér". The new
    // number takes effect in the open dialog.
    QCOMPARE(d.cbNomeAIncluir()->count(), 1);
}

void tst_TfrmIncluiPartXFuncaoNaEquipe::helpOpensItsPage()
{
    MembrosFixture f;
    const TMainSettings settings(QStringLiteral("/opt/Quorvelle"));
    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), settings, nullptr);
    RecordingProcessService processos;
    // The service records the call instead of starting a program, so the test can check the exact
    // path, made of the settings folder and the page below Help.
    d.SetProcessos(&processos);
    QTest::mouseClick(botao(d, QStringLiteral("Help")), Qt::LeftButton);
    QCOMPARE(processos.calls.size(), 1);
    QCOMPARE(processos.calls.first().program, QStringLiteral("/opt/Quorvelle/Help/AdicionarRemoverParticipantesDasEquipes.htm"));
}

namespace {

// The people subsystem's chooser as the test answers it: the person gets
// "Teclado" (written as the chooser writes it) and the request is kept.
struct EscolhaRoteirizada : EscolhaDeQualificacao
{
    // Keeps a reference to the fixture, which therefore has to outlive this object. In f(f) the
    // outer name is the member and the inner one the parameter.
    EscolhaRoteirizada(MembrosFixture &f, int teclado) : f(f), teclado(teclado) {}
    // Stores the qualification before it returns, because the dialog is expected to show it among
    // the person's qualifications afterwards. The returned value supplies the function for the
    // chosen list.
    std::optional<Escolhida> Escolhe(const Pedido &p) override
    {
        pedidos << p.nomePessoa;
        f.addQualificacao(p.codPessoa, teclado);
        return Escolhida{teclado, QStringLiteral("Teclado")};
    }
    MembrosFixture &f;
    int teclado;
    QStringList pedidos;
};

} // namespace

void tst_TfrmIncluiPartXFuncaoNaEquipe::newQualificationJoinsTheChosenList()
{
    MembrosFixture f;
    const int louvor = f.addEquipe(QStringLiteral("Louvor"), f.igreja);
    const int ana = f.addPessoa(QStringLiteral("Ana Souza"), QStringLiteral("F"));
    f.addQualificacao(ana, f.addFuncao(QStringLiteral("Violão"), 1));
    EscolhaRoteirizada escolha(f, f.addFuncao(QStringLiteral("Teclado"), 1));
    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetEscolhaDeQualificacao(&escolha);
    d.SetEquipe(louvor);
    d.show();
    QPushButton *nova = d.findChild<QPushButton *>(QStringLiteral("btnIncluiNovaQualificacao"));
    // The button is looked up by its object name, and it must be disabled as long as nobody has
    // been picked to receive a qualification.
    QVERIFY(nova && !nova->isEnabled());
    d.IncluiQualificacao()->setChecked(true);
    d.MostrarApenas()->setChecked(false);
    escolhe(d, QStringLiteral("ana"), QStringLiteral("Ana Souza (?)"));
    QVERIFY(nova->isEnabled());
    QTest::mouseClick(nova, Qt::LeftButton);
    QCOMPARE(escolha.pedidos, QStringList{QStringLiteral("Ana Souza (?)")});
    // The new pair enters the chosen list without a click on "+". The list of qualifications grows
    // from 1 to 2 as well, so it was refreshed after the chooser returned.
    QCOMPARE(d.Escolhidos()->item(0)->text(), QStringLiteral("Ana Souza (?) / Teclado"));
    QCOMPARE(d.Qualificacoes()->count(), 2);
}

namespace {

// Puts the person's code into the text, so the messages show which person the dialog asked about.
struct InformacoesFixas : InformacoesDaPessoa
{
    QString Informacoes(int pessoa) override { return QStringLiteral("Pessoa %1").arg(pessoa); }
};

} // namespace

void tst_TfrmIncluiPartXFuncaoNaEquipe::informationOfThePersonSelected()
{
    MembrosFixture f;
    const int ana = f.addPessoa(QStringLiteral("Ana Souza"), QStringLiteral("F"));
    InformacoesFixas informacoes;
    TfrmIncluiPartXFuncaoNaEquipe d(f.sessao(), f.settings, nullptr);
    d.SetInformacoesDaPessoa(&informacoes);
    d.SetEquipe(f.addEquipe(QStringLiteral("Louvor"), f.igreja));
    d.show();
    // Nobody is selected yet, so this call and the next one must each give their own message and
    // must not ask for information.
    d.MostraInformacoesDoNome();
    d.MostraInformacoesDoEscolhido();
    escolhe(d, QStringLiteral("ana"), QStringLiteral("Ana Souza (?)"));
    d.MostraInformacoesDoNome();
    QTest::mouseClick(botao(d, QStringLiteral("+")), Qt::LeftButton);
    d.Escolhidos()->setCurrentRow(0);
    d.MostraInformacoesDoEscolhido();
    d.Abas()->setCurrentIndex(1);
    // No row of the collective list has been made current, so this ends in a third, different
    // message.
    d.MostraInformacoesDaColetiva();
    // The five texts are compared in the order of the calls: two refusals, Ana from the name
    // field, Ana from the chosen list, and the refusal of the collective tab. The wording must
    // match letter by letter.
    QCOMPARE(f.messages().texts(),
             (QStringList{QStringLiteral("Não há ninguém na selecionado para mostrar os dados!"),
                          QStringLiteral("Não há ninguém selecionado do mouse para mostrar os dados!"),
                          QStringLiteral("Pessoa %1").arg(ana), QStringLiteral("Pessoa %1").arg(ana),
                          QStringLiteral("Não há ninguém na posição atual do mouse para mostrar os dados!")}));
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_TfrmIncluiPartXFuncaoNaEquipe)
#include "tst_TfrmIncluiPartXFuncaoNaEquipe.moc"
