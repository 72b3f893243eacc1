#include "support/PessoasFixture.h"

#include "people/dtmParticipantes.h"
#include "people/framParticipante.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    void editingHidesTheSatelliteTabs();
    void typingWritesTheRecord();
    void choosingTheKindKeepsWhatTheListsShow();
    void documentFormattedOnLeaving_data();
    void documentFormattedOnLeaving();
    void focusOfAFailedCheck();
    void postalCodeOpensTheChooser_data();
    void postalCodeOpensTheChooser();
    void churchOfCongregation_data();
    void churchOfCongregation();
    void anotherPlaceClearsTheChurch();
};

namespace {

struct Pagina
{
    PessoasFixture f;
    TdmParticipantes dm{f.sessao(), f.settings};
    TfraParticipante pagina{dm, f.sessao().Permissoes(), f.settings};

    void abre(int codigo)
    {
        dm.AbreParticipante(codigo);
        pagina.Carrega();
        pagina.show();
    }
    bool mostra(const char *coluna) const
    {
        return !pagina.Campos(QString::fromLatin1(coluna)).first()->isHidden();
    }
    // A column shown on two tabs: its box on that tab.
    bool mostraEm(const char *coluna, const char *aba) const
    {
        for (QWidget *w : pagina.Campos(QString::fromLatin1(coluna)))
            if (w->parentWidget()->objectName() == QLatin1String(aba))
                return !w->isHidden();
        return false;
    }
    void naAba(const char *aba)
    {
        pagina.pcDadosPessoais()->setCurrentWidget(pagina.findChild<QWidget *>(QString::fromLatin1(aba)));
    }
    QComboBox *lista(const char *coluna) const
    {
        return static_cast<QComboBox *>(pagina.Campos(QString::fromLatin1(coluna)).first());
    }
    // Chooses an item of a list box by its value, as a click does.
    void escolhe(const char *coluna, const QString &valor) const
    {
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
    for (const char *aba : {"tsOrigem", "tsDocumentacao", "tsInfoEcles", "tsCaracFisicas", "tsPreferencias",
                            "tsLocalTrab", "tsMovimentacao", "tsTestemunho", "tsNecOracao"})
        QVERIFY2(p.pagina.AbaVisivel(aba) == fisica, aba);
    for (const char *aba : {"tsContato", "tsEndereco", "tsHistoricoPartic", "tsNumeros", "tsAnotacoes", "tsContribuicoes"})
        QVERIFY2(p.pagina.AbaVisivel(aba), aba);
    for (const char *campo : {"Sexo", "DataCasam", "DataFalec", "EstadoCivil", "Ativo", "Congrega", "TipoSang"})
        QVERIFY2(p.mostra(campo) == fisica, campo);
    QCOMPARE(p.mostraEm("DataNasc", "tsIdentificacao"), fisica);          // "Nascimento"
    QCOMPARE(p.mostraEm("DataNasc", "tsIdentPJ"), !fisica && recadastro);  // "Fundação"
    QCOMPARE(p.mostra("DataRecad"), recadastro);
    QCOMPARE(p.abaDe("NumID"), QString(fisica ? "tsIdentificacao" : "tsIdentPJ"));
    QCOMPARE(p.abaDe("CodContribuinte"), QString(fisica ? "tsIdentificacao" : "tsIdentPJ"));
    // An organisation has no documents tab: its CNPJ is typed on its identification tab.
    QCOMPARE(p.abaDe("CPF"), QString(fisica ? "tsDocumentacao" : "tsIdentPJ"));
    QVERIFY(p.pagina.AbaVisivel(p.abaDe("CPF")));
    QCOMPARE(p.pagina.findChild<QWidget *>("bvlFoto")->isHidden(), !fisica);
    QCOMPARE(p.pagina.pcParticipante()->tabText(1), contribuicoes);
    // Browsing: every box read-only.
    QVERIFY(static_cast<QLineEdit *>(p.pagina.Campos("Tel").first())->isReadOnly());
    QVERIFY(!p.pagina.Campos("CodVinculo").first()->isEnabled());
}

void tst_TfraParticipante::editingHidesTheSatelliteTabs()
{
    Pagina p;
    p.abre(p.f.addPessoa("Ana", "F", "C", "F"));
    p.dm.Altera();
    for (const char *aba : {"tsAnotacoes", "tsHistoricoPartic", "tsNumeros", "tsMovimentacao"})
        QVERIFY2(!p.pagina.AbaVisivel(aba), aba);
    QVERIFY(!static_cast<QLineEdit *>(p.pagina.Campos("Tel").first())->isReadOnly());
    // A congregant is offered discipline but not transit.
    QVERIFY(p.mostra("EmDisciplina"));
    QVERIFY(!p.mostra("EmTransito"));
    p.dm.Cancela();
    QVERIFY(p.pagina.AbaVisivel("tsHistoricoPartic"));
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
    emit nome->textEdited(nome->text());
    emit nome->editingFinished();
    QCOMPARE(p.dm.Texto("Nome"), QString("José Antônio"));
    // A new physical person's e-mail name is proposed from the first word.
    QCOMPARE(p.dm.Texto("NomeEmail"), QString("José"));
    QCOMPARE(static_cast<QLineEdit *>(p.pagina.Campos("NomeEmail").first())->text(), QString("José"));
    auto *nascimento = static_cast<QLineEdit *>(p.pagina.Campos("DataNasc").last());
    QCOMPARE(nascimento->parentWidget()->objectName(), QString("tsIdentificacao"));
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
    p.escolhe("FormaDeComunicacao", "CP");
    // The lists are filled again for an organisation: each still shows the record's value.
    p.escolhe("TipoPessoa", "J");
    QCOMPARE(p.lista("TipoPessoa")->currentText(), QString("Jurídica"));
    QCOMPARE(p.lista("FormaDeComunicacao")->currentData().toString(), QString("CP"));
    p.escolhe("CodVinculo", "I");
    p.escolhe("TipoPessoa", "F");
    QCOMPARE(p.lista("TipoPessoa")->currentText(), QString("Física"));
    QCOMPARE(p.dm.Texto("TipoPessoa"), QString("F"));
}

void tst_TfraParticipante::documentFormattedOnLeaving_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("formatado");
    QTest::newRow("CPF") << "F" << "52998224725" << "529.982.247-25";
    QTest::newRow("CNPJ") << "J" << "11222333000181" << "11.222.333/0001-81";
    QTest::newRow("CPF partly typed") << "F" << "5299822" << "5299822";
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
    emit documento->editingFinished();
    QCOMPARE(p.dm.Texto("CPF"), formatado);
    QCOMPARE(documento->text(), formatado);
}

void tst_TfraParticipante::focusOfAFailedCheck()
{
    Pagina p;
    p.abre(p.f.addPessoa("Caio"));
    p.dm.Altera();
    p.pagina.MostraFoco({"tsDadosPessoais", "tsDocumentacao", "CPF"});
    QCOMPARE(p.pagina.pcDadosPessoais()->currentWidget()->objectName(), QString("tsDocumentacao"));
    QCOMPARE(p.pagina.pcParticipante()->currentWidget()->objectName(), QString("tsDadosPessoais"));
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
        const int c = p.f.addPessoa(nome);
        p.f.exec("UPDATE Participantes SET CEP = '24020-000' WHERE Codigo = :c", {{"c", c}});
    }
    p.abre(p.f.addPessoa("Ana"));
    QStringList pedidos;
    p.pagina.SetEscolheEndereco([&](bool empresa, const QString &cep) {
        pedidos << QString::number(empresa) + cep;
        p.dm.SetCampo("EnderecoCompleto", "Rua Copiada");
    });
    p.dm.Altera();
    p.dm.SetCampo("EnderecoCompleto", rua);
    auto *cep = static_cast<QLineEdit *>(p.pagina.Campos("CEP").first());
    for (const QString &texto : {QString("24020-00"), QString("24020-000")}) {
        cep->setText(texto);
        emit cep->textEdited(texto);
    }
    QCOMPARE(pedidos, abre ? QStringList{"024020-000"} : QStringList{});
    // What the chooser copied shows on the page.
    if (abre)
        QCOMPARE(static_cast<QLineEdit *>(p.pagina.Campos("EnderecoCompleto").first())->text(), QString("Rua Copiada"));
}

void tst_TfraParticipante::churchOfCongregation_data()
{
    QTest::addColumn<QString>("congrega");
    QTest::addColumn<QStringList>("igrejas");
    QTest::newRow("congregation") << "I" << QStringList{"Congregação Norte", "Missão Sul"};
    QTest::newRow("another church") << "J" << QStringList{"Igreja Central"};
    QTest::newRow("locally") << "L" << QStringList{};
    QTest::newRow("nowhere") << "N" << QStringList{};
}

void tst_TfraParticipante::churchOfCongregation()
{
    QFETCH(QString, congrega);
    QFETCH(QStringList, igrejas);
    Pagina p;
    const QHash<QString, int> codigos = p.igrejas();
    p.abre(p.f.addPessoa("Ana", "F", "M", "F"));
    QVERIFY(!p.mostra("CodIgreja"));
    p.dm.Altera();
    p.naAba("tsInfoEcles");
    p.escolhe("Congrega", congrega);
    QCOMPARE(p.mostra("CodIgreja"), !igrejas.isEmpty());
    if (igrejas.isEmpty())
        return;
    QCOMPARE(p.itens("CodIgreja"), QStringList{""} + igrejas);
    QCOMPARE(p.pagina.focusWidget(), p.lista("CodIgreja"));
    p.escolhe("CodIgreja", QString::number(codigos.value(igrejas.last())));
    QCOMPARE(p.dm.Campo("CodIgreja").toInt(), codigos.value(igrejas.last()));
    QCOMPARE(p.lista("CodIgreja")->toolTip(), igrejas.last());
    // The empty item leaves the person without a church.
    p.escolhe("CodIgreja", QString());
    QVERIFY(p.dm.Campo("CodIgreja").isNull());
}

void tst_TfraParticipante::anotherPlaceClearsTheChurch()
{
    Pagina p;
    const QHash<QString, int> codigos = p.igrejas();
    const int ana = p.f.addPessoa("Ana", "F", "M", "F");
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
    QVERIFY(p.dm.Campo("CodIgreja").isNull());
    QCOMPARE(p.lista("CodIgreja")->currentText(), QString());
    p.escolhe("CodIgreja", QString::number(codigos.value("Missão Sul")));
    p.escolhe("Congrega", "L");
    QVERIFY(p.dm.Campo("CodIgreja").isNull());
    QVERIFY(!p.mostra("CodIgreja"));
    QCOMPARE(p.pagina.focusWidget(), p.lista("Congrega"));
    // A church registered meanwhile is listed again by the pop-up item.
    p.escolhe("Congrega", "J");
    const int nova = p.f.addPessoa("Igreja do Porto", "J", "I");
    p.lista("CodIgreja")->actions().first()->trigger();
    QCOMPARE(p.itens("CodIgreja"), (QStringList{"", "Igreja Central", "Igreja do Porto"}));
    QVERIFY(nova > 0);
}

QTEST_MAIN(tst_TfraParticipante)
#include "tst_TfraParticipante.moc"
