#include "support/PessoasFixture.h"

#include "people/dtmParticipantes.h"
#include "people/framParticipante.h"

#include <QApplication>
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
    void focusOfAFailedCheck();
    void postalCodeOpensTheChooser_data();
    void postalCodeOpensTheChooser();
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

QTEST_MAIN(tst_TfraParticipante)
#include "tst_TfraParticipante.moc"
