/*
 * Shows the person page over a fixture database and checks what it offers and what it writes. A
 * Pagina ties together a fixture, a TdmParticipantes and the page: abre opens a person and fills
 * the page, dm.Altera or dm.Novo starts an edit, and changes made in the widgets are then looked
 * up in dm, or in the database after Grava. The page follows dm by itself when a change begins or
 * is cancelled, but after Novo the tests call Carrega to fill it. Choosers and editors are
 * replaced by callbacks that run when a box or button asks for them.
 */
#include "support/PessoasFixture.h"

#include "people/dtmParticipantes.h"
#include "people/formCopiaEndereco.h"
#include "people/framParticipante.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QStringListModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The person page laid out for a physical and for a legal person: the tabs
// and boxes it shows for each, read-only while browsing, and typing that
// writes the record.
class tst_TfraParticipante : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void everyTabInSightAtTheSmallestWindow();
    void editingHidesTheSatelliteTabs();
    void soundTabOnlyForAPerformer();
    void typingWritesTheRecord();
    void choosingTheKindKeepsWhatTheListsShow();
    void organisationBondsWhileNobodyIsListed_data();
    void organisationBondsWhileNobodyIsListed();
    void documentFormattedOnLeaving_data();
    void documentFormattedOnLeaving();
    void focusOfAFailedCheck();
    void nameTakesTheFocus_data();
    void nameTakesTheFocus();
    void postalCodeOpensTheChooser_data();
    void postalCodeOpensTheChooser();
    void lookupBoxesFollowTheirChoice_data();
    void lookupBoxesFollowTheirChoice();
    void familyContactListReadWhenOpened();
    void anotherPlaceClearsTheChurch();
    void workPostalCodeOpensTheChooser_data();
    void workPostalCodeOpensTheChooser();
    void pastorFlagBeginsThePastorRow();
    void mailingLabel();
    void addressCopiedFromAnotherPerson();
    void baptismYearByItsFlag_data();
    void baptismYearByItsFlag();
    void memberOfTheLastChurchOnlyWithOne();
    void namesStartWithACapital_data();
    void namesStartWithACapital();
    void noteTakesTodaysDate();
    void catalogueLookups_data();
    void catalogueLookups();
    void namesOfferedAsTheyAreTyped_data();
    void namesOfferedAsTheyAreTyped();
    void namesReadAsTheyAreTyped();
    void valuesAlreadyTypedAreOffered();
    void schoolingEditorReadsTheListAgain();
};

namespace {

struct Pagina
{
    // The order of declaration matters: dm works on the session of f and the page works on dm, and
    // destruction runs the other way round.
    PessoasFixture f;
    TdmParticipantes dm{f.sessao(), f.settings};
    TfraParticipante pagina{dm, f.sessao().Permissoes(), f.settings};

    void abre(int codigo)
    {
        // Can be called again for another person on the same page, or with 0 for nobody.
        dm.AbreParticipante(codigo);
        pagina.Carrega();
        pagina.show();
    }
    bool mostra(const char *coluna) const
    {
        // isHidden tells whether the box itself was hidden, so a box on a tab that is not in front
        // still counts as shown. isVisible would say no.
        return !pagina.Campos(QString::fromLatin1(coluna)).first()->isHidden();
    }
    // A column shown on two tabs: its box on that tab.
    bool mostraEm(const char *coluna, const char *aba) const
    {
        // The boxes are told apart by the object name of their parent, which is the tab's page. A
        // column with no box on that tab counts as not shown.
        for (QWidget *w : pagina.Campos(QString::fromLatin1(coluna)))
            if (w->parentWidget()->objectName() == QLatin1String(aba))
                return !w->isHidden();
        return false;
    }
    void naAba(const char *aba)
    {
        // A box on a tab that is not in front cannot take the focus, so tests that check the focus
        // bring its tab forward with this first.
        pagina.pcDadosPessoais()->setCurrentWidget(pagina.findChild<QWidget *>(QString::fromLatin1(aba)));
    }
    QComboBox *lista(const char *coluna) const
    {
        return static_cast<QComboBox *>(pagina.Campos(QString::fromLatin1(coluna)).first());
    }
    // Chooses an item of a list box by its value, as a click does.
    void escolhe(const char *coluna, const QString &valor) const
    {
        // setCurrentIndex does not emit activated, the signal of a user's choice, so it is sent by
        // hand. A value the list does not hold gives index -1 and leaves nothing chosen.
        QComboBox *c = lista(coluna);
        c->setCurrentIndex(c->findData(valor));
        emit c->activated(c->currentIndex());
    }
    QStringList itens(const char *coluna) const
    {
        QStringList textos;
        for (int i = 0; i < lista(coluna)->count(); ++i)
            textos << lista(coluna)->itemText(i);
        return textos;
    }
    // Organisations of every bond that matters to the church of congregation.
    QHash<QString, int> igrejas()
    {
        // The supplier is here as the one organisation that the church lists must leave out. The
        // codes are kept by name because addPessoa chooses them.
        QHash<QString, int> codigos;
        for (const auto &[nome, vinculo] : {std::pair{"Missão Sul", "G"}, {"Igreja Central", "I"},
                                            {"Congregação Norte", "W"}, {"Papelaria Boa Nova", "R"}})
            codigos.insert(QString::fromUtf8(nome), f.addPessoa(QString::fromUtf8(nome), "J", vinculo));
        return codigos;
    }
    QString abaDe(const char *coluna) const
    {
        return pagina.Campos(QString::fromLatin1(coluna)).first()->parentWidget()->objectName();
    }
};

} // namespace

void tst_TfraParticipante::layout_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<bool>("fisica");
    QTest::addColumn<bool>("recadastro");
    QTest::addColumn<QString>("contribuicoes");
    QTest::newRow("member") << "F" << "M" << true << false << "Contribuições";
    QTest::newRow("church") << "J" << "I" << false << true << "Contribuições";
    // A supplier is an organisation too, but it shows neither a founding date nor DataRecad, and
    // its second tab has another title.
    QTest::newRow("supplier") << "J" << "R" << false << false << "Fornecimentos";
}

void tst_TfraParticipante::layout()
{
    QFETCH(QString, tipo);
    QFETCH(QString, vinculo);
    QFETCH(bool, fisica);
    QFETCH(bool, recadastro);
    QFETCH(QString, contribuicoes);
    Pagina p;
    p.abre(p.f.addPessoa("Igreja da Paz", tipo, vinculo));
    QCOMPARE(p.pagina.AbaVisivel("tsIdentificacao"), fisica);
    QCOMPARE(p.pagina.AbaVisivel("tsIdentPJ"), !fisica);
    // Comparing with fisica covers both directions: these tabs must be there for a person and gone
    // for an organisation.
    for (const char *aba : {"tsOrigem", "tsDocumentacao", "tsInfoEcles", "tsCaracFisicas", "tsPreferencias",
                            "tsLocalTrab", "tsMovimentacao", "tsTestemunho", "tsNecOracao"})
        QVERIFY2(p.pagina.AbaVisivel(aba) == fisica, aba);
    for (const char *aba : {"tsContato", "tsEndereco", "tsHistoricoPartic", "tsNumeros", "tsAnotacoes", "tsContribuicoes"})
        QVERIFY2(p.pagina.AbaVisivel(aba), aba);
    for (const char *campo : {"Sexo", "DataCasam", "DataFalec", "EstadoCivil", "Ativo", "Congrega", "TipoSang"})
        QVERIFY2(p.mostra(campo) == fisica, campo);
    // DataNasc has a box on two tabs, so it is looked up by tab. The member shows the first alone,
    // the church the second alone, and the supplier neither.
    QCOMPARE(p.mostraEm("DataNasc", "tsIdentificacao"), fisica);          // "Nascimento"
    QCOMPARE(p.mostraEm("DataNasc", "tsIdentPJ"), !fisica && recadastro);  // "Fundação"
    QCOMPARE(p.mostra("DataRecad"), recadastro);
    // The first box of the column has to be the one on the identification tab of the kind shown,
    // so a caller that takes the first of Campos reaches the box in use.
    QCOMPARE(p.abaDe("NumID"), QString(fisica ? "tsIdentificacao" : "tsIdentPJ"));
    QCOMPARE(p.abaDe("CodContribuinte"), QString(fisica ? "tsIdentificacao" : "tsIdentPJ"));
    // An organisation has no documents tab: its CNPJ is typed on its identification tab.
    QCOMPARE(p.abaDe("CPF"), QString(fisica ? "tsDocumentacao" : "tsIdentPJ"));
    // Being on the right tab is not enough: that tab must itself be in sight, or the number could
    // not be typed.
    QVERIFY(p.pagina.AbaVisivel(p.abaDe("CPF")));
    QCOMPARE(p.pagina.findChild<QWidget *>("bvlFoto")->isHidden(), !fisica);
    QCOMPARE(p.pagina.pcParticipante()->tabText(1), contribuicoes);
    // Browsing: every box read-only.
    QVERIFY(static_cast<QLineEdit *>(p.pagina.Campos("Tel").first())->isReadOnly());
    // A combo box has no read-only state as a line edit has, so it is disabled while browsing.
    QVERIFY(!p.pagina.Campos("CodVinculo").first()->isEnabled());
}

// At 1024 × 768 the page is about 580 pixels wide: every tab of both bars is
// in sight, none behind scroll buttons, the sound settings' tab too.
void tst_TfraParticipante::everyTabInSightAtTheSmallestWindow()
{
    Pagina p;
    p.abre(p.f.addPessoa("Bia"));
    // Adds the sound tab to make the outer bar as full as it gets in this test.
    p.pagina.MostraAjusteSom(true);
    // Resized after abre has shown the page, and measured once the window is exposed, when the tab
    // bars have been laid out.
    p.pagina.resize(580, 640);
    QVERIFY(QTest::qWaitForWindowExposed(&p.pagina));
    for (QTabWidget *abas : {p.pagina.pcParticipante(), p.pagina.pcDadosPessoais()}) {
        const QTabBar *barra = abas->tabBar();
        // The whole rectangle of a tab must lie inside the bar; one that is reached by scrolling
        // would stick out of it. Hidden tabs take no room and are passed over.
        for (int i = 0; i < abas->count(); ++i)
            if (abas->isTabVisible(i))
                QVERIFY2(barra->rect().contains(barra->tabRect(i)), qPrintable(abas->tabText(i)));
    }
    QVERIFY(p.pagina.AbaVisivel("tsDocumentacao"));
    QVERIFY(p.pagina.AbaVisivel("tsAjusteSom"));
}

void tst_TfraParticipante::editingHidesTheSatelliteTabs()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana", "F", "C", "F"));
    // Altera on dm is enough: the page hears of the new state and rearranges its tabs without a
    // Carrega.
    p.dm.Altera();
    for (const char *aba : {"tsHistoricoPartic", "tsNumeros", "tsMovimentacao"})
        QVERIFY2(!p.pagina.AbaVisivel(aba), aba);
    // The pastoral notes are written while the person is edited, by who may.
    QVERIFY(p.pagina.AbaVisivel("tsAnotacoes"));
    QVERIFY(!p.pagina.findChild<QPlainTextEdit *>("dbmAnotacoes")->isReadOnly());
    QVERIFY(!static_cast<QLineEdit *>(p.pagina.Campos("Tel").first())->isReadOnly());
    // A congregant is offered discipline but not transit.
    QVERIFY(p.mostra("EmDisciplina"));
    QVERIFY(!p.mostra("EmTransito"));
    p.dm.Cancela();
    // Cancela ends the edit, and the tabs come back without the person being opened again.
    QVERIFY(p.pagina.AbaVisivel("tsHistoricoPartic"));
}

// A page left on the sound tab of a performer goes back to its first tab
// when the next person is no performer (the photo area is there).
void tst_TfraParticipante::soundTabOnlyForAPerformer()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana", "F", "C", "F"));
    QVERIFY(!p.pagina.AbaVisivel("tsAjusteSom"));
    p.pagina.MostraAjusteSom(true);
    QVERIFY(p.pagina.AbaVisivel("tsAjusteSom"));
    QWidget *som = p.pagina.findChild<QWidget *>("tsAjusteSom");
    // Puts the tab in front, because taking away a tab that is not current would prove nothing
    // about where the page goes.
    p.pagina.pcParticipante()->setCurrentWidget(som);
    p.pagina.MostraAjusteSom(false);
    QVERIFY(!p.pagina.AbaVisivel("tsAjusteSom"));
    QCOMPARE(p.pagina.pcParticipante()->currentIndex(), 0);
}

void tst_TfraParticipante::typingWritesTheRecord()
{
    Pagina p;
    p.abre(p.f.addPessoa("Bia"));
    p.dm.Novo();
    p.pagina.Carrega();
    auto *nome = static_cast<QLineEdit *>(p.pagina.Campos("Nome").first());
    // Typed as the user types it (the test's key events know no accents).
    nome->setText("José Antônio");
    // setText does not emit textEdited, so the signals of typing and of leaving the box are sent
    // by hand.
    emit nome->textEdited(nome->text());
    emit nome->editingFinished();
    QCOMPARE(p.dm.Texto("Nome"), QString("José Antônio"));
    // A new physical person's e-mail name is proposed from the first word.
    QCOMPARE(p.dm.Texto("NomeEmail"), QString("José"));
    QCOMPARE(static_cast<QLineEdit *>(p.pagina.Campos("NomeEmail").first())->text(), QString("José"));
    // DataNasc has two boxes; the last one is on the tab of a physical person, which the next
    // check makes sure of.
    auto *nascimento = static_cast<QLineEdit *>(p.pagina.Campos("DataNasc").last());
    QCOMPARE(nascimento->parentWidget()->objectName(), QString("tsIdentificacao"));
    // A leap day typed key by key: the text is no full date until its last digits, and the
    // unfinished ones must not disturb the typing.
    QTest::keyClicks(nascimento, "29/02/2000");
    QCOMPARE(p.dm.DataNascPartic(0), QDate());  // nothing saved yet
    QCOMPARE(p.dm.Campo("DataNasc").toDateTime().date(), QDate(2000, 2, 29));
}

void tst_TfraParticipante::choosingTheKindKeepsWhatTheListsShow()
{
    Pagina p;
    p.abre(p.f.addPessoa("Bia"));
    p.dm.Novo();
    p.pagina.Carrega();
    QCOMPARE(p.lista("CodVinculo")->currentData().toString(), QString("M"));  // the new person's default
    // CP differs from the EP that Novo sets, so a list falling back to the default after it is
    // filled again would be caught.
    p.escolhe("FormaDeComunicacao", "CP");
    // The lists are filled again for an organisation: each still shows the record's value.
    p.escolhe("TipoPessoa", "J");
    QCOMPARE(p.lista("TipoPessoa")->currentText(), QString("Jurídica"));
    QCOMPARE(p.lista("FormaDeComunicacao")->currentData().toString(), QString("CP"));
    // Gives the record a bond of organisations before the kind goes back to a physical person, so
    // the lists are filled again while the record holds a value of the other kind.
    p.escolhe("CodVinculo", "I");
    p.escolhe("TipoPessoa", "F");
    QCOMPARE(p.lista("TipoPessoa")->currentText(), QString("Física"));
    QCOMPARE(p.dm.Texto("TipoPessoa"), QString("F"));
}

void tst_TfraParticipante::organisationBondsWhileNobodyIsListed_data()
{
    QTest::addColumn<bool>("alguem");
    QTest::newRow("the first person of the list") << false;
    QTest::newRow("after another person") << true;
}

// A new organisation is offered the bonds of organisations, whether or not
// anybody was shown before it.
void tst_TfraParticipante::organisationBondsWhileNobodyIsListed()
{
    QFETCH(bool, alguem);
    Pagina p;
    // Code 0 opens nobody, so there is no earlier person whose kind the page could go by.
    p.abre(alguem ? p.f.addPessoa("Bia") : 0);
    p.dm.Novo();
    p.pagina.Carrega();
    p.escolhe("TipoPessoa", "J");
    const QStringList vinculos = p.itens("CodVinculo");
    QVERIFY(vinculos.contains(p.f.settings.NomeDoVinculo("I")));
    QVERIFY(!vinculos.contains(p.f.settings.NomeDoVinculo("M")));
    p.escolhe("CodVinculo", "I");
    QCOMPARE(p.dm.Texto("CodVinculo"), QString("I"));
}

void tst_TfraParticipante::documentFormattedOnLeaving_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("formatado");
    QTest::newRow("CPF") << "F" << "52998224725" << "529.982.247-25";
    QTest::newRow("CNPJ") << "J" << "11222333000181" << "11.222.333/0001-81";
    // A whole CPF has eleven digits. With seven the text stays as typed, and the user can go on
    // with it later.
    QTest::newRow("CPF partly typed") << "F" << "5299822" << "5299822";
    // Leaving the box a second time must not add more dots.
    QTest::newRow("CPF formatted") << "F" << "529.982.247-25" << "529.982.247-25";
}

void tst_TfraParticipante::documentFormattedOnLeaving()
{
    QFETCH(QString, tipo);
    QFETCH(QString, digitado);
    QFETCH(QString, formatado);
    Pagina p;
    p.abre(p.f.addPessoa("Igreja da Paz", tipo, tipo == "J" ? "I" : "M"));
    p.dm.Altera();
    auto *documento = static_cast<QLineEdit *>(p.pagina.Campos("CPF").first());
    documento->setText(digitado);
    emit documento->textEdited(digitado);
    // Leaving the box is what formats the number, and the result has to reach the record as well
    // as the box.
    emit documento->editingFinished();
    QCOMPARE(p.dm.Texto("CPF"), formatado);
    QCOMPARE(documento->text(), formatado);
}

void tst_TfraParticipante::focusOfAFailedCheck()
{
    Pagina p;
    p.abre(p.f.addPessoa("Caio"));
    p.dm.Altera();
    // Names the outer tab, the inner tab and the column. Both tab bars may have to turn, since the
    // box is on a tab within a tab.
    p.pagina.MostraFoco({"tsDadosPessoais", "tsDocumentacao", "CPF"});
    QCOMPARE(p.pagina.pcDadosPessoais()->currentWidget()->objectName(), QString("tsDocumentacao"));
    QCOMPARE(p.pagina.pcParticipante()->currentWidget()->objectName(), QString("tsDadosPessoais"));
}

// "Novo" brings the first tabs forward and the name box takes the focus
// after the menu has closed; "Altera" only when those tabs show already.
void tst_TfraParticipante::nameTakesTheFocus_data()
{
    QTest::addColumn<bool>("trazAbas");
    QTest::addColumn<bool>("emOutraAba");
    QTest::addColumn<bool>("focaNome");
    QTest::newRow("new, on another tab") << true << true << true;
    QTest::newRow("change, on the first tabs") << false << false << true;
    QTest::newRow("change, on another tab") << false << true << false;
}

void tst_TfraParticipante::nameTakesTheFocus()
{
    QFETCH(bool, trazAbas);
    QFETCH(bool, emOutraAba);
    QFETCH(bool, focaNome);
    Pagina p;
    p.abre(p.f.addPessoa("Caio"));
    QVERIFY(QTest::qWaitForWindowExposed(&p.pagina));
    // QApplication::focusWidget knows only the active window, so the page has to be made active
    // before the focus is compared.
    p.pagina.activateWindow();
    p.dm.Altera();
    if (emOutraAba)
        p.naAba("tsDocumentacao");
    QWidget *antes = p.pagina.Campos("Tel").first();
    // Asks for the focus elsewhere, so that the name box cannot pass by having had it from the
    // start.
    antes->setFocus();
    p.pagina.FocaNome(trazAbas);
    QWidget *nome = p.pagina.Campos("Nome").first();
    // Checked before the event loop runs again: the name must be in sight at once, even though its
    // focus may come later.
    QVERIFY(nome->isVisible() || !focaNome);
    // Runs what FocaNome may have queued. Without this the row that expects no focus would pass at
    // once, before a late focus could arrive.
    QCoreApplication::processEvents();
    QTRY_COMPARE(QApplication::focusWidget() == nome, focaNome);
    // In the third row the page must also stay on the documents tab, and not just leave the focus
    // alone.
    QCOMPARE(p.pagina.pcDadosPessoais()->currentIndex() == 0, focaNome);
}

void tst_TfraParticipante::postalCodeOpensTheChooser_data()
{
    QTest::addColumn<QString>("rua");
    QTest::addColumn<bool>("abre");
    QTest::newRow("street empty") << "" << true;
    QTest::newRow("street typed") << "Rua A" << false;
}

void tst_TfraParticipante::postalCodeOpensTheChooser()
{
    QFETCH(QString, rua);
    QFETCH(bool, abre);
    Pagina p;
    for (const char *nome : {"Bia", "Caio"}) {
        // Two other people live at this postal code, so there are addresses to choose from.
        const int c = p.f.addPessoa(nome);
        p.f.exec("UPDATE Participantes SET CEP = '24020-000' WHERE Codigo = :c", {{"c", c}});
    }
    p.abre(p.f.addPessoa("Ana"));
    QStringList pedidos;
    p.pagina.SetEscolheEndereco([&](bool empresa, const QString &cep) {
        // The flag is written as 0 for the home address or 1 for work, in front of the code: a
        // home request gives 024020-000.
        pedidos << QString::number(empresa) + cep;
        // Writes to the record as a chooser would. The test does not fill the page again, so the
        // page has to show the street by itself.
        p.dm.SetCampo("EnderecoCompleto", "Rua Copiada");
    });
    p.dm.Altera();
    p.dm.SetCampo("EnderecoCompleto", rua);
    auto *cep = static_cast<QLineEdit *>(p.pagina.Campos("CEP").first());
    // One digit short, then complete: only the second text may ask, so one request is expected and
    // not two.
    for (const QString &texto : {QString("24020-00"), QString("24020-000")}) {
        cep->setText(texto);
        emit cep->textEdited(texto);
    }
    QCOMPARE(pedidos, abre ? QStringList{"024020-000"} : QStringList{});
    // What the chooser copied shows on the page.
    if (abre)
        QCOMPARE(static_cast<QLineEdit *>(p.pagina.Campos("EnderecoCompleto").first())->text(), QString("Rua Copiada"));
}

void tst_TfraParticipante::lookupBoxesFollowTheirChoice_data()
{
    QTest::addColumn<QString>("opcoes");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("nomes");
    const QStringList pessoas{"Bruno", "Carla"};  // physical persons, the edited one left out
    QTest::newRow("congregation") << "Congrega" << "I" << "CodIgreja" << QStringList{"Congregação Norte", "Missão Sul"};
    QTest::newRow("another church") << "Congrega" << "J" << "CodIgreja" << QStringList{"Igreja Central"};
    QTest::newRow("locally") << "Congrega" << "L" << "CodIgreja" << QStringList{};
    QTest::newRow("nowhere") << "Congrega" << "N" << "CodIgreja" << QStringList{};
    QTest::newRow("family e-mail") << "FormaDeComunicacao" << "EF" << "ContFamiliar" << pessoas;
    QTest::newRow("family letter") << "FormaDeComunicacao" << "CF" << "ContFamiliar" << pessoas;
    // Among the four values tried, the second letter decides: EF and CF show the box, EP and CP do
    // not.
    QTest::newRow("personal e-mail") << "FormaDeComunicacao" << "EP" << "ContFamiliar" << QStringList{};
    QTest::newRow("personal letter") << "FormaDeComunicacao" << "CP" << "ContFamiliar" << QStringList{};
}

void tst_TfraParticipante::lookupBoxesFollowTheirChoice()
{
    QFETCH(QString, opcoes);
    QFETCH(QString, valor);
    QFETCH(QString, consulta);
    QFETCH(QStringList, nomes);
    Pagina p;
    QHash<QString, int> codigos = p.igrejas();
    // Added against the order of their names, so the list has to sort them.
    for (const char *nome : {"Carla", "Bruno"})
        codigos.insert(nome, p.f.addPessoa(nome));
    p.abre(p.f.addPessoa("Ana", "F", "M", "F"));
    // Kept in a variable because coluna points into its bytes for the rest of the test.
    const QByteArray nomeDaColuna = consulta.toLatin1();
    const char *coluna = nomeDaColuna.constData();
    QVERIFY(!p.mostra(coluna));
    p.dm.Altera();
    p.naAba(consulta == "CodIgreja" ? "tsInfoEcles" : "tsContato");
    p.escolhe(opcoes.toLatin1().constData(), valor);
    QCOMPARE(p.mostra(coluna), !nomes.isEmpty());
    if (nomes.isEmpty())
        return;
    QCOMPARE(p.itens(coluna), QStringList{""} + nomes);
    // An option that needs a second answer moves the focus to the box for it.
    QCOMPARE(p.pagina.focusWidget(), p.lista(coluna));
    // The last name is chosen and not the first, so an answer that merely took the top of the list
    // would fail.
    p.escolhe(coluna, QString::number(codigos.value(nomes.last())));
    QCOMPARE(p.dm.Campo(consulta).toInt(), codigos.value(nomes.last()));
    QCOMPARE(p.lista(coluna)->toolTip(), nomes.last());
    // The empty item leaves the person without one.
    p.escolhe(coluna, QString());
    QVERIFY(p.dm.Campo(consulta).isNull());
}

void tst_TfraParticipante::familyContactListReadWhenOpened()
{
    // The contact may be any person of the church: a page shown holds the
    // one chosen alone, and the list of everybody is read when it is opened.
    Pagina p;
    // Bruno becomes the stored contact; Carla is somebody that only the full list contains.
    const int bruno = p.f.addPessoa("Bruno");
    p.f.addPessoa("Carla");
    const int ana = p.f.addPessoa("Ana", "F", "M", "F");
    p.f.sessao().Conexao().Execute(QStringLiteral("UPDATE Participantes SET FormaDeComunicacao = 'CF', "
                                                  "ContFamiliar = :b WHERE Codigo = :a"),
                                   {{QStringLiteral("b"), bruno}, {QStringLiteral("a"), ana}});
    p.abre(ana);
    QCOMPARE(p.itens("ContFamiliar"), (QStringList{"", "Bruno"}));
    QCOMPARE(p.lista("ContFamiliar")->currentText(), QStringLiteral("Bruno"));
    p.dm.Altera();
    p.naAba("tsContato");
    // The press opens the list, and the names are read at that moment. Bruno must stay chosen
    // while the items around him are replaced.
    QTest::mousePress(p.lista("ContFamiliar"), Qt::LeftButton);
    QCOMPARE(p.itens("ContFamiliar"), (QStringList{"", "Bruno", "Carla"}));
    QCOMPARE(p.lista("ContFamiliar")->currentText(), QStringLiteral("Bruno"));
    // Closes the list again. The key goes to the popup when one is open and to the box itself when
    // there is none.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : p.lista("ContFamiliar"),
                    Qt::Key_Escape);
}

void tst_TfraParticipante::anotherPlaceClearsTheChurch()
{
    Pagina p;
    const QHash<QString, int> codigos = p.igrejas();
    const int ana = p.f.addPessoa("Ana", "F", "M", "F");
    // Congrega J goes with an organisation of bond I, so the saved pair fits together before the
    // change begins.
    p.f.exec("UPDATE Participantes SET Congrega = 'J', CodIgreja = :c WHERE Codigo = :ana",
             {{"c", codigos.value("Igreja Central")}, {"ana", ana}});
    p.abre(ana);
    p.naAba("tsInfoEcles");
    // A saved church shows by its name.
    QVERIFY(p.mostra("CodIgreja"));
    QCOMPARE(p.lista("CodIgreja")->currentText(), QString("Igreja Central"));
    p.dm.Altera();
    // A congregation's list does not hold the church: it is no longer the person's.
    p.escolhe("Congrega", "I");
    // The code has to leave the record too: clearing only the box would save a church that no
    // longer fits the choice.
    QVERIFY(p.dm.Campo("CodIgreja").isNull());
    QCOMPARE(p.lista("CodIgreja")->currentText(), QString());
    // Gives the record a church again, so that the choice of L below has something to clear.
    p.escolhe("CodIgreja", QString::number(codigos.value("Missão Sul")));
    p.escolhe("Congrega", "L");
    QVERIFY(p.dm.Campo("CodIgreja").isNull());
    QVERIFY(!p.mostra("CodIgreja"));
    // The church box is hidden now and cannot keep the focus, so it goes back to the list where
    // the choice was made.
    QCOMPARE(p.pagina.focusWidget(), p.lista("Congrega"));
    // A church registered meanwhile is listed again by the pop-up item.
    p.escolhe("Congrega", "J");
    // Added after the choice above has filled the list, so it is missing until the list is read
    // again.
    const int nova = p.f.addPessoa("Igreja do Porto", "J", "I");
    p.lista("CodIgreja")->actions().first()->trigger();
    QCOMPARE(p.itens("CodIgreja"), (QStringList{"", "Igreja Central", "Igreja do Porto"}));
    QVERIFY(nova > 0);
}

void tst_TfraParticipante::workPostalCodeOpensTheChooser_data()
{
    QTest::addColumn<QString>("rua");
    QTest::addColumn<QString>("cep");
    QTest::addColumn<bool>("abre");
    QTest::newRow("somebody works there") << "" << "24020-000" << true;
    QTest::newRow("work street typed") << "Rua A" << "24020-000" << false;
    // The code is complete and the street is empty, but nobody has this code as CEPTrab, so there
    // is no address to choose from and no request.
    QTest::newRow("nobody works there") << "" << "24100-000" << false;
}

void tst_TfraParticipante::workPostalCodeOpensTheChooser()
{
    QFETCH(QString, rua);
    QFETCH(QString, cep);
    QFETCH(bool, abre);
    Pagina p;
    // The code goes into CEPTrab alone, the column that the work address is matched on.
    p.f.exec("UPDATE Participantes SET CEPTrab = '24020-000' WHERE Codigo = :c", {{"c", p.f.addPessoa("Bia")}});
    p.abre(p.f.addPessoa("Ana"));
    QStringList pedidos;
    p.pagina.SetEscolheEndereco([&](bool empresa, const QString &codigo) {
        pedidos << QString::number(empresa) + codigo;
        p.dm.SetCampo("EnderecoTrab", "Rua do Trabalho");
    });
    p.dm.Altera();
    p.dm.SetCampo("EnderecoTrab", rua);
    auto *caixa = static_cast<QLineEdit *>(p.pagina.Campos("CEPTrab").first());
    caixa->setText(cep);
    emit caixa->textEdited(cep);
    QVERIFY(pedidos.isEmpty());  // not while it is typed: when the box is left
    emit caixa->editingFinished();
    // The 1 marks the work address, so the request reads 124020-000.
    QCOMPARE(pedidos, abre ? QStringList{"1" + cep} : QStringList{});
    if (abre)
        QCOMPARE(static_cast<QLineEdit *>(p.pagina.Campos("EnderecoTrab").first())->text(), QString("Rua do Trabalho"));
}

void tst_TfraParticipante::pastorFlagBeginsThePastorRow()
{
    Pagina p;
    const int ana = p.f.addPessoa("Ana");
    p.abre(ana);
    p.dm.Altera();
    auto *pastor = static_cast<QCheckBox *>(p.pagina.Campos("Pastor").first());
    pastor->setChecked(true);
    // Checking the box starts an insert in the dataset of pastors, beside the edit of the person.
    QCOMPARE(p.dm.cdsPastores().state(), JetDataset::State::Insert);
    pastor->setChecked(false);
    // Unchecking gives that insert up, so no pastor's row is left waiting for the save of a person
    // who is none.
    QVERIFY(p.dm.cdsPastores().state() != JetDataset::State::Insert);
    // Checked again and saved: the pastor's row is the person's.
    pastor->setChecked(true);
    QVERIFY(p.dm.Grava({}));
    // The pastor's row carries the code of the person, which is what ties the two tables.
    QCOMPARE(p.f.count("SELECT Count(*) FROM Pastores WHERE Codigo = " + QString::number(ana)), 1);
}

void tst_TfraParticipante::mailingLabel()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana"));
    // Browsing: the message, and the label as it was.
    p.pagina.PreencheEtiqueta();
    QCOMPARE(p.f.messages().texts(),
             QStringList{"Você precisa estar incluindo ou alterando o registro para utilizar esta funcionalidade!"});
    QCOMPARE(p.dm.Texto("Etiqueta"), QString());
    p.dm.Altera();
    for (const auto &[coluna, valor] : {std::pair{"EnderecoCompleto", "Rua da Paz"}, {"Numero", "12"}, {"Bairro", "Centro"},
                                        {"Cidade", "Niterói"}, {"UF", "RJ"}, {"CEP", "24020-000"}})
        p.dm.SetCampo(coluna, valor);
    p.pagina.findChild<QPushButton *>("btnPreencheEtiqueta")->click();
    // The blank after 12 belongs to the label and has to stay in the expected text; no Complemento
    // is given in this test.
    const QString etiqueta = "Ana\nRua da Paz 12 \nCentro\nNiterói - RJ\nCEP: 24020-000";
    QCOMPARE(p.dm.Texto("Etiqueta"), etiqueta);
    // The test does not fill the page again, so the button has to bring the memo up to date as
    // well as the record.
    QCOMPARE(static_cast<QPlainTextEdit *>(p.pagina.Campos("Etiqueta").first())->toPlainText(), etiqueta);
}

void tst_TfraParticipante::addressCopiedFromAnotherPerson()
{
    Pagina p;
    const int bia = p.f.addPessoa("Bia");
    p.f.exec("UPDATE Participantes SET EnderecoCompleto = 'Rua da Paz', Numero = '12', Cidade = 'Niterói', "
             "CEP = '24020-000', CEPTrab = '20000-000' WHERE Codigo = :c", {{"c", bia}});
    const int ana = p.f.addPessoa("Ana");
    // Ana has a Complemento where none is given to Bia, so a copy that skipped empty columns would
    // leave casa 2 behind. Their work codes differ, which shows whether the work address was
    // touched.
    p.f.exec("UPDATE Participantes SET Complemento = 'casa 2', CEPTrab = '21000-000' WHERE Codigo = :c", {{"c", ana}});
    p.abre(ana);
    // Built on the same dm as the page, so what it copies lands in the record being edited. The
    // test does not show it, and the callback works its widgets directly.
    TfrmCopiaEndereco copia(p.dm);
    // A check that fails in here leaves the lambda only. Ok is then not clicked and the result
    // compared below is not Accepted, so the rest of the test stops there too.
    p.pagina.SetCopiaEndereco([&] {
        copia.Atualiza();
        // The edited person is no origin of her own address; nothing chosen, nothing to copy.
        QCOMPARE(copia.Origem()->count(), 2);
        QCOMPARE(copia.Origem()->itemText(1), QString("Bia"));
        QVERIFY(!copia.Ok()->isEnabled());
        copia.Origem()->setCurrentIndex(1);
        QVERIFY(copia.Ok()->isEnabled());
        copia.Ok()->click();
    });
    auto *botao = p.pagina.findChild<QPushButton *>("btnCopiaEndereco");
    QVERIFY(!botao->isEnabled());  // only while the person is edited
    p.dm.Altera();
    botao->click();
    QCOMPARE(copia.result(), int(QDialog::Accepted));
    QCOMPARE(p.dm.Texto("EnderecoCompleto"), QString("Rua da Paz"));
    // Every home column is copied, an empty one too; the work address stays the person's.
    QCOMPARE(p.dm.Texto("Complemento"), QString());
    QCOMPARE(p.dm.Texto("CEPTrab"), QString("21000-000"));
    QCOMPARE(static_cast<QLineEdit *>(p.pagina.Campos("Cidade").first())->text(), QString("Niterói"));
    // Nothing is saved until the person is.
    QCOMPARE(p.f.count("SELECT Count(*) FROM Participantes WHERE EnderecoCompleto = 'Rua da Paz'"), 1);
}

void tst_TfraParticipante::baptismYearByItsFlag_data()
{
    QTest::addColumn<bool>("registra");
    QTest::newRow("the church records it") << true;
    QTest::newRow("it does not") << false;
}

void tst_TfraParticipante::baptismYearByItsFlag()
{
    QFETCH(bool, registra);
    Pagina p;
    p.f.settings.SetBatismoNoES(registra);
    p.abre(p.f.addPessoa("Ana"));
    QCOMPARE(p.mostra("BatismoNoES"), registra);
    QCOMPARE(p.mostra("AnoBatismoNoES"), registra);
    // Without the setting the boxes are hidden and there is nothing to type into, so this row ends
    // here.
    if (!registra)
        return;
    p.dm.Altera();
    p.naAba("tsInfoEcles");
    auto *ano = static_cast<QLineEdit *>(p.pagina.Campos("AnoBatismoNoES").first());
    auto *batizado = static_cast<QCheckBox *>(p.pagina.Campos("BatismoNoES").first());
    // The person is already being edited, and still the year stays closed until its flag is
    // checked.
    QVERIFY(ano->isReadOnly());
    batizado->setChecked(true);
    QVERIFY(!ano->isReadOnly());
    // Checking the flag opens the year and moves the focus there, so it can be typed at once.
    QCOMPARE(p.pagina.focusWidget(), ano);
    QTest::keyClicks(ano, "1995");
    QCOMPARE(p.dm.Campo("AnoBatismoNoES").toInt(), 1995);
    // Unchecked: the year goes with the flag.
    batizado->setChecked(false);
    // Null and not 0, so no year is left in the record to contradict the flag.
    QVERIFY(p.dm.Campo("AnoBatismoNoES").isNull());
    QCOMPARE(ano->text(), QString());
    QVERIFY(ano->isReadOnly());
}

void tst_TfraParticipante::memberOfTheLastChurchOnlyWithOne()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana"));
    p.dm.Altera();
    auto *igreja = static_cast<QLineEdit *>(p.pagina.Campos("UltIgreja").first());
    auto *membro = static_cast<QCheckBox *>(p.pagina.Campos("EraMembroUltIgreja").first());
    QVERIFY(!membro->isEnabled());
    // keyClicks sends the typing itself, so the flag has to be enabled while the name is being
    // written, without the box being left.
    QTest::keyClicks(igreja, "Igreja da Paz");
    QVERIFY(membro->isEnabled());
    membro->setChecked(true);
    QCOMPARE(p.dm.Texto("EraMembroUltIgreja"), QString("S"));
    // Emptied (blanks count as empty): no last church, no membership of it.
    igreja->setText("  ");
    emit igreja->textEdited(igreja->text());
    QVERIFY(!membro->isEnabled());
    QVERIFY(!membro->isChecked());
    // The flag falls to N, a definite no, and not to null.
    QCOMPARE(p.dm.Texto("EraMembroUltIgreja"), QString("N"));
}

void tst_TfraParticipante::namesStartWithACapital_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("fica");
    QTest::newRow("person") << "Nome" << "jose" << "Jose";
    QTest::newRow("father") << "NomeDoPai" << "pedro" << "Pedro";
    QTest::newRow("mother") << "NomeDaMae" << "maria" << "Maria";
    // The control case: a box that holds no person's name keeps the small letter.
    QTest::newRow("other box") << "Naturalidade" << "niteroi" << "niteroi";
}

void tst_TfraParticipante::namesStartWithACapital()
{
    QFETCH(QString, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, fica);
    Pagina p;
    p.abre(p.f.addPessoa("Ana"));
    p.dm.Novo();
    p.pagina.Carrega();
    auto *caixa = static_cast<QLineEdit *>(p.pagina.Campos(coluna).first());
    // Typed letter by letter, so the first one turns into a capital while the others are still to
    // come.
    QTest::keyClicks(caixa, digitado);
    QCOMPARE(caixa->text(), fica);
    QCOMPARE(p.dm.Texto(coluna), fica);
    // Rewriting the text must not move the cursor: if it fell back to the start after J, the
    // letters that follow would go in front of it.
    QCOMPARE(caixa->cursorPosition(), fica.size());
}

void tst_TfraParticipante::noteTakesTodaysDate()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana"));
    auto *botao = p.pagina.findChild<QPushButton *>("btnIncluiDataAtual");
    QVERIFY(!botao->isEnabled());  // browsing
    p.dm.Altera();
    QVERIFY(botao->isEnabled());
    auto *memo = p.pagina.findChild<QPlainTextEdit *>("dbmAnotacoes");
    memo->setPlainText("Visita: ");
    // setPlainText leaves the cursor at the start, so it is moved to the end; otherwise the date
    // would stand before the word Visita.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    // textCursor gave a copy, and moving the copy changes nothing in the memo until it is set
    // back.
    memo->setTextCursor(cursor);
    botao->click();
    // The file server's day, as every stamp of the person.
    const QString hoje = p.f.sessao().DataHoraSistema().date().toString("dd/MM/yyyy");
    QCOMPARE(memo->toPlainText(), "Visita: " + hoje + "\n\n");
    // Saved with the person, and read again with it.
    QVERIFY(p.dm.Grava({}));
    // After the save the person is opened for browsing, so the memo has to show the note and be
    // closed to typing once more.
    p.abre(p.dm.Campo("Codigo").toInt());
    QCOMPARE(memo->toPlainText(), "Visita: " + hoje + "\n\n");
    QVERIFY(memo->isReadOnly());
}

void tst_TfraParticipante::catalogueLookups_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("marital state") << "EstadoCivil" << "EstadosCivis";
    QTest::newRow("schooling") << "CodNivelInstrucao" << "GrausDeInstrucao";
    QTest::newRow("form of address") << "FormaTratamento" << "FormasTratamento";
}

void tst_TfraParticipante::catalogueLookups()
{
    QFETCH(QString, coluna);
    QFETCH(QString, tabela);
    Pagina p;
    // The codes follow another order than the names: Solteiro(a) has code 1 but stands second by
    // name, so a list sorted by code would fail below.
    for (const auto &[codigo, nome] : {std::pair{1, "Solteiro(a)"}, {2, "Casado(a)"}, {3, "Viúvo(a)"}})
        p.f.exec("INSERT INTO " + tabela + " (Codigo, Nome) VALUES (:c, :n)", {{"c", codigo}, {"n", QString::fromUtf8(nome)}});
    const int ana = p.f.addPessoa("Ana");
    p.f.exec("UPDATE Participantes SET " + coluna + " = 3 WHERE Codigo = :c", {{"c", ana}});
    p.abre(ana);
    const QByteArray nomeDaColuna = coluna.toLatin1();
    const char *c = nomeDaColuna.constData();
    // The stored code shows by its name; the list is the catalogue by name.
    QCOMPARE(p.lista(c)->currentText(), QString("Viúvo(a)"));
    QCOMPARE(p.itens(c), (QStringList{"", "Casado(a)", "Solteiro(a)", "Viúvo(a)"}));
    p.dm.Altera();
    p.escolhe(c, "2");
    // The column keeps the code, a number, never the name.
    QCOMPARE(p.dm.Campo(coluna).typeId(), QMetaType::Int);
    QCOMPARE(p.dm.Campo(coluna).toInt(), 2);
    QVERIFY(p.dm.Grava({}));
    // The query returns the column itself and not a number of rows: 2 is the code that was saved.
    QCOMPARE(p.f.count("SELECT " + coluna + " FROM Participantes WHERE Codigo = :c", {{"c", ana}}), 2);
}

namespace {

// What a name box offers once the text is typed into it, letter by letter as the user does.
QStringList oferecidosAoDigitar(Pagina &p, const char *coluna, const QString &texto)
{
    // dm must be in an edit, as a read-only box takes no letters.
    auto *caixa = static_cast<QLineEdit *>(p.pagina.Campos(QString::fromLatin1(coluna)).first());
    caixa->setFocus();
    // With the old text selected, the first letter replaces it instead of joining it.
    caixa->selectAll();
    for (const QChar letra : texto)  // accented letters too, which keyClicks cannot type
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    QStringList textos;
    // The completion model holds the matches for the text in the box, while the model behind it
    // holds the names that were read; lidos below returns the latter.
    const QAbstractItemModel *oferta = caixa->completer()->completionModel();
    for (int i = 0; i < oferta->rowCount(); ++i)
        textos << oferta->index(i, 0).data().toString();
    return textos;
}

// The names a name box holds, whether or not they are offered for its text.
QStringList lidos(Pagina &p, const char *coluna)
{
    const QCompleter *c = static_cast<QLineEdit *>(p.pagina.Campos(QString::fromLatin1(coluna)).first())->completer();
    // The cast relies on the page giving its completer a QStringListModel.
    return static_cast<QStringListModel *>(c->model())->stringList();
}

} // namespace

void tst_TfraParticipante::namesOfferedAsTheyAreTyped_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("oferecidos");
    // Ângela Cruz is not offered for an: capitals are ignored, but accents are not.
    QTest::newRow("capitals ignored") << "Nome" << "an" << QStringList{"ana paula", "Ana Souza", "André Lima"};
    QTest::newRow("typed in capitals") << "Nome" << "CONC" << QStringList{"Conceição Reis"};
    QTest::newRow("accented capital by its small letter") << "Nome" << "â" << QStringList{"Ângela Cruz"};
    QTest::newRow("accent kept") << "Nome" << "Á" << QStringList{"Álvaro Dias"};
    QTest::newRow("ç is not c") << "Nome" << "caç" << QStringList{"Caçador Ltda"};
    QTest::newRow("c is not ç") << "Nome" << "cac" << QStringList{"Cacilda"};
    // Taken as a wildcard of SQL, the percent sign would let 100 Irmãos in as well.
    QTest::newRow("percent is a letter") << "Nome" << "10%" << QStringList{"10% Fé"};
    // As a wildcard the underscore would also match the blank in Maria José.
    QTest::newRow("underscore is a letter") << "Nome" << "maria_" << QStringList{"Maria_Luz"};
    QTest::newRow("bracket is a letter") << "Nome" << "[" << QStringList{"[Sem nome]"};
    // When matching, ç and c are different letters, but in the order of the list they stand
    // together: Caçador comes before Cacilda.
    QTest::newRow("organisations for the person") << "Nome" << "c"
                                                  << QStringList{"Caçador Ltda", "Cacilda", "Cecília Matos",
                                                                 "Conceição Reis"};
    QTest::newRow("father: men alone") << "NomeDoPai" << "a" << QStringList{"André Lima"};
    // Caçador Ltda begins with c and is stored with sex M like a man, so it is the kind of person
    // that keeps it out.
    QTest::newRow("father: never an organisation") << "NomeDoPai" << "c" << QStringList{};
    QTest::newRow("mother: women alone") << "NomeDaMae" << "c"
                                         << QStringList{"Cacilda", "Cecília Matos", "Conceição Reis"};
    QTest::newRow("mother: by her small letters") << "NomeDaMae" << "ÂNG" << QStringList{"Ângela Cruz"};
    // Zilda, the person being edited, shares the Z and nothing more.
    QTest::newRow("nobody") << "Nome" << "Zé" << QStringList{};
}

void tst_TfraParticipante::namesOfferedAsTheyAreTyped()
{
    QFETCH(QString, coluna);
    QFETCH(QString, digitado);
    QFETCH(QStringList, oferecidos);
    Pagina p;
    // Ana Souza is added before ana paula, yet ana paula is expected first, so the list cannot
    // simply follow the order of entry.
    const std::pair<const char *, const char *> pessoas[] = {
        {"Ana Souza", "F"}, {"ana paula", "F"},     {"André Lima", "M"},  {"Álvaro Dias", "M"},
        {"Ângela Cruz", "F"}, {"Conceição Reis", "F"}, {"Cecília Matos", "F"}, {"Cacilda", "F"},
        {"Maria_Luz", "F"}, {"Maria José", "F"},    {"Mário Costa", "M"}, {"[Sem nome]", "M"}};
    for (const auto &[nome, sexo] : pessoas)
        p.f.addPessoa(QString::fromUtf8(nome), "F", "M", sexo);
    for (const char *organizacao : {"Caçador Ltda", "10% Fé", "100 Irmãos"})
        p.f.addPessoa(QString::fromUtf8(organizacao), "J", "I", "M");
    p.abre(p.f.addPessoa("Zilda", "F", "M", "F"));
    p.dm.Altera();
    QCOMPARE(oferecidosAoDigitar(p, coluna.toLatin1().constData(), digitado), oferecidos);
}

void tst_TfraParticipante::namesReadAsTheyAreTyped()
{
    Pagina p;
    p.f.addPessoa("Pedro Souza", "F", "M", "M");
    p.f.addPessoa("Bruno Lima", "F", "M", "M");
    // Her name begins with b, but the father box must not offer a woman when that letter is typed.
    p.abre(p.f.addPessoa("Bia Souza", "F", "M", "F"));
    p.dm.Altera();
    // Beginning a change reads no name: the boxes hold none until a letter is typed.
    for (const char *coluna : {"Nome", "NomeDoPai", "NomeDaMae"})
        QCOMPARE(lidos(p, coluna), QStringList{});
    // The names read are those of the beginning typed, never the whole church.
    QCOMPARE(oferecidosAoDigitar(p, "NomeDoPai", "p"), QStringList{"Pedro Souza"});
    QCOMPARE(lidos(p, "NomeDoPai"), QStringList{"Pedro Souza"});
    // Another beginning reads its own names.
    QCOMPARE(oferecidosAoDigitar(p, "NomeDoPai", "b"), QStringList{"Bruno Lima"});
    // A person registered meanwhile is offered at the next change.
    p.dm.Cancela();
    p.f.addPessoa("Bento Reis", "F", "M", "M");
    p.dm.Altera();
    // The next change starts with nothing held, so the names read during the last one cannot hide
    // Bento.
    QCOMPARE(lidos(p, "NomeDoPai"), QStringList{});
    QCOMPARE(oferecidosAoDigitar(p, "NomeDoPai", "b"), (QStringList{"Bento Reis", "Bruno Lima"}));
}

void tst_TfraParticipante::valuesAlreadyTypedAreOffered()
{
    Pagina p;
    const int bia = p.f.addPessoa("Bia");
    p.f.exec("UPDATE Participantes SET Cidade = 'Rio de Janeiro', CidadeTrab = 'Ávila', Naturalidade = 'Niterói' "
             "WHERE Codigo = :c", {{"c", bia}});
    const int caio = p.f.addPessoa("Caio");
    p.f.exec("UPDATE Participantes SET Cidade = 'Niterói', CidadeTrab = 'Rio de Janeiro', Naturalidade = '' "
             "WHERE Codigo = :c", {{"c", caio}});
    const int davi = p.f.addPessoa("Davi");
    // Ávila is now the work city of both Bia and Davi, which lets the á case below catch a
    // repeated item.
    p.f.exec("UPDATE Participantes SET Cidade = 'Nova Iguaçu', CidadeTrab = 'Ávila' WHERE Codigo = :c", {{"c", davi}});
    p.abre(p.f.addPessoa("Ana"));
    p.dm.Altera();
    // The same rule as for names: the cities are read when a letter is typed.
    QCOMPARE(lidos(p, "Cidade"), QStringList{});  // nothing read as the change begins
    // Home and work cities together, each once, in Portuguese order, by the beginning typed.
    const struct
    {
        // Niterói and Nova Iguaçu are stored as home cities alone, so finding them from CidadeTrab
        // proves that the two columns are put together. The letter a finds nothing, as Ávila
        // begins with an accented one.
        const char *coluna, *digitado;
        QStringList oferecidos;
    } casos[] = {{"Cidade", "n", {"Niterói", "Nova Iguaçu"}},
                 {"CidadeTrab", "N", {"Niterói", "Nova Iguaçu"}},
                 {"CidadeTrab", "á", {"Ávila"}},
                 {"Cidade", "a", {}},
                 {"Naturalidade", "n", {"Niterói"}}};
    // One page serves the cases in turn, so what was read for the case before must not show in the
    // next.
    for (const auto &c : casos)
        QCOMPARE(oferecidosAoDigitar(p, c.coluna, QString::fromUtf8(c.digitado)), c.oferecidos);
}

void tst_TfraParticipante::schoolingEditorReadsTheListAgain()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana"));
    auto *botao = p.pagina.findChild<QToolButton *>("btnGrausDeInstrucao");
    QCOMPARE(botao->toolTip(), QString("Chama a tela de cadastro de graus de instrução"));
    QVERIFY(!botao->isHidden());
    // Stands in for the editor window: the row is added during the click, and the list must be
    // read after the callback returns.
    p.pagina.SetEditaGrausDeInstrucao([&] { p.f.exec("INSERT INTO GrausDeInstrucao (Codigo, Nome) VALUES (1, 'Médio')"); });
    botao->click();
    // There is no Carrega after the click, so the new item has to come from the click alone.
    QCOMPARE(p.itens("CodNivelInstrucao"), (QStringList{"", "Médio"}));
    // An organisation has no schooling: neither the list nor its button.
    p.abre(p.f.addPessoa("Igreja Central", "J", "I"));
    // The button is a widget of its own beside the list, so hiding the list does not hide it.
    QVERIFY(p.pagina.findChild<QToolButton *>("btnGrausDeInstrucao")->isHidden());
    QVERIFY(!p.mostra("CodNivelInstrucao"));
}

QTEST_MAIN(tst_TfraParticipante)
#include "tst_TfraParticipante.moc"
