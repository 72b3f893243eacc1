/*
 * Tests the register of liturgy terms, both through TermosLiturgia and through its window
 * TfrmItensLiturgia. Each test builds its own BancoDeTermos with three known terms, acts through
 * the session it provides, and then reads the table directly to see what was stored. Answers to
 * questions must be scripted before the call that asks them. The rules covered are name order, no
 * repeated name regardless of case, permission and confirmation for deleting, and changes made by
 * another station.
 */
#include "BancoDeTeste.h"

#include "core/db/JetDataset.h"
#include "core/richtext/TermosLiturgia.h"
#include "music/formItensLiturgia.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// The terms table with three terms.
class BancoDeTermos : public BancoDeTeste
{
public:
    // The terms are inserted out of alphabetical order, so a list that comes back sorted was
    // sorted by the query and not by chance.
    BancoDeTermos()
    {
        Cria({QStringLiteral("TiposItemLiturgia")}, [](JetConnection &db) {
            for (const char *nome : {"Prelúdio", "Chamada à adoração", "Bênção"})
                db.Execute(QStringLiteral("INSERT INTO TiposItemLiturgia (Nome) VALUES (:nome)"),
                           {{QStringLiteral("nome"), QString::fromUtf8(nome)}});
        });
    }

    // Reads the table with its own query, bypassing TermosLiturgia, so the tests see what was
    // stored and not what the class holds in memory.
    QStringList nomes()
    {
        QStringList lidos;
        const JetRecordset rows = db().Query(QStringLiteral("SELECT Nome FROM TiposItemLiturgia ORDER BY Nome"));
        for (int i = 0; i < rows.RecordCount(); ++i)
            lidos << rows.value(i, 0).toString();
        return lidos;
    }
};

// The same three terms in name order, as the list is expected before any change.
const QStringList kTres = {QStringLiteral("Bênção"), QStringLiteral("Chamada à adoração"), QStringLiteral("Prelúdio")};

} // namespace

class TestTermosLiturgia : public QObject
{
    Q_OBJECT

private slots:
    void namesInNameOrder();
    void addingFromTheEditor_data();
    void addingFromTheEditor();
    void registerRefusesARepeatedName_data();
    void registerRefusesARepeatedName();
    void deleteAsksWithTheName_data();
    void deleteAsksWithTheName();
    void aTermChangedByAnotherStation();
    void registerWindowFollowsTheState();
};

void TestTermosLiturgia::namesInNameOrder()
{
    BancoDeTermos banco;
    TermosLiturgia termos(banco.sessao());
    QCOMPARE(termos.Nomes(), kTres);
    // "Amém" sorts before "Bênção", so it must show up first in the same object's next reading.
    banco.exec(QStringLiteral("INSERT INTO TiposItemLiturgia (Nome) VALUES ('Amém')"));
    QCOMPARE(termos.Nomes().value(0), QStringLiteral("Amém")); // read afresh each time
}

void TestTermosLiturgia::addingFromTheEditor_data()
{
    QTest::addColumn<QString>("selecionado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("gravado"); // empty: nothing written
    QTest::newRow("new term") << "Credo apostólico" << QString() << "Credo apostólico";
    QTest::newRow("blanks around are dropped") << "  Credo  " << QString() << "Credo";
    QTest::newRow("same name in other case") << "PRELÚDIO" << "Este termo já foi incluído!" << QString();
    QTest::newRow("same name") << "Bênção" << "Este termo já foi incluído!" << QString();
    // U+2029 is the paragraph separator that Qt's text cursor puts in a selection spanning two
    // paragraphs, so this is what the editor hands over for two lines.
    QTest::newRow("two lines") << QStringLiteral("Credo\u2029Glória") << "Selecione um termo de uma só linha para incluí-lo."
                               << QString();
    // One more than the limit of 100 that the message names.
    QTest::newRow("longer than the column") << QString(101, u'x')
                                            << "Um termo tem no máximo 100 caracteres: selecione um texto menor."
                                            << QString();
}

void TestTermosLiturgia::addingFromTheEditor()
{
    QFETCH(QString, selecionado);
    QFETCH(QString, mensagem);
    QFETCH(QString, gravado);
    BancoDeTermos banco;
    TermosLiturgia termos(banco.sessao());
    QCOMPARE(termos.IncluiDoEditor(selecionado), !gravado.isEmpty());
    // For a stored term the expected text is empty, so success must not show a message.
    QCOMPARE(banco.messages().lastText(), mensagem);
    QStringList esperado = kTres;
    if (!gravado.isEmpty())
        esperado << gravado;
    // Both lists are sorted the same way before they are compared, so differences between the
    // database's order and Qt's don't matter here.
    esperado.sort(Qt::CaseInsensitive);
    QStringList lidos = banco.nomes();
    lidos.sort(Qt::CaseInsensitive);
    QCOMPARE(lidos, esperado);
    QCOMPARE(termos.Nomes().contains(gravado), !gravado.isEmpty()); // the list is read again
}

void TestTermosLiturgia::registerRefusesARepeatedName_data()
{
    QTest::addColumn<bool>("insere");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("salvo");
    QTest::newRow("insert, other case") << true << "bênção" << false;
    QTest::newRow("insert, new") << true << "Posludio" << true;
    QTest::newRow("rename onto another") << false << "Prelúdio" << false;
    // The repetition check must leave out the record being edited; otherwise a term could never
    // change only its capitals.
    QTest::newRow("rename to itself in capitals") << false << "BÊNÇÃO" << true;
}

void TestTermosLiturgia::registerRefusesARepeatedName()
{
    QFETCH(bool, insere);
    QFETCH(QString, nome);
    QFETCH(bool, salvo);
    BancoDeTermos banco;
    TermosLiturgia termos(banco.sessao());
    termos.Abre();
    JetDataset &dados = termos.cdsTiposItemLiturgia();
    if (insere)
        dados.Insert();
    else
        dados.Edit(); // the first term: "Bênção"
    dados.SetFieldValue(QStringLiteral("Nome"), nome);
    // Set by the callback given to Salva, which has to run when the name is refused and stay
    // unused when the term is saved.
    bool focado = false;
    QCOMPARE(termos.Salva([&] { focado = true; }), salvo);
    QCOMPARE(focado, !salvo);
    if (salvo) {
        QCOMPARE(dados.state(), JetDataset::State::Browse);
        QVERIFY(banco.nomes().contains(nome));
        // An insert makes four terms out of three; a rename keeps three.
        QCOMPARE(banco.nomes().size(), insere ? 4 : 3);
    } else {
        QCOMPARE(banco.messages().lastText(),
                 QStringLiteral("O campo \"Nome do Termo\" já possui o valor \"%1\" em outro registro e não pode se "
                                "repetir! Modifique este campo e salve novamente.")
                     .arg(nome));
        QVERIFY(dados.state() != JetDataset::State::Browse); // still there to correct
        QCOMPARE(banco.nomes(), kTres);
    }
}

void TestTermosLiturgia::deleteAsksWithTheName_data()
{
    QTest::addColumn<bool>("permitido");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("excluido");
    QTest::newRow("yes") << true << int(MessageService::mrYes) << true;
    QTest::newRow("no") << true << int(MessageService::mrNo) << false;
    // The 0 means that no answer is scripted, since without the permission the question must not
    // be asked at all.
    QTest::newRow("without the permission") << false << 0 << false;
}

void TestTermosLiturgia::deleteAsksWithTheName()
{
    QFETCH(bool, permitido);
    QFETCH(int, resposta);
    QFETCH(bool, excluido);
    BancoDeTermos banco;
    // Set before the deletion is tried: it switches all permissions on or off for this row of the
    // test.
    banco.principal->permissoes->SetTodas(permitido);
    TermosLiturgia termos(banco.sessao());
    termos.Abre();
    // Exclui works on the current record, so the term has to be located first.
    termos.cdsTiposItemLiturgia().Locate(QStringLiteral("Nome"), QStringLiteral("Prelúdio"));
    if (resposta)
        banco.messages().answerDialog(resposta);
    QCOMPARE(termos.Exclui(), excluido);
    if (permitido)
        QCOMPARE(banco.messages().entries().value(0).text, QStringLiteral("Confirma a exclusão do termo  \"Prelúdio\"?"));
    else
        QVERIFY(!banco.messages().texts().join(u'\n').contains(QStringLiteral("Confirma")));
    QCOMPARE(banco.nomes().contains(QStringLiteral("Prelúdio")), !excluido);
}

// The order matters: the record is loaded by Abre, changed over a second connection, and only then
// edited here. Salva must notice that the stored row no longer matches the one that was loaded.
void TestTermosLiturgia::aTermChangedByAnotherStation()
{
    BancoDeTermos banco;
    TermosLiturgia termos(banco.sessao());
    termos.Abre();
    JetDataset &dados = termos.cdsTiposItemLiturgia();
    dados.Locate(QStringLiteral("Nome"), QStringLiteral("Prelúdio"));
    BancoDeTeste::Estacao outra(banco);
    outra.db.Execute(QStringLiteral("UPDATE TiposItemLiturgia SET Nome = 'Prelúdio ao órgão' WHERE Nome = 'Prelúdio'"));
    dados.Edit();
    dados.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("Introito"));
    QVERIFY(!termos.Salva());
    QCOMPARE(banco.messages().lastText(), QStringLiteral("Este item foi alterado ou excluído por outro usuário!"));
    QVERIFY(banco.nomes().contains(QStringLiteral("Prelúdio ao órgão"))); // the other station's change stays
    QVERIFY(!banco.nomes().contains(QStringLiteral("Introito")));
    // Unlike a repeated name, which leaves the record open for correction, this conflict ends the
    // edit.
    QCOMPARE(dados.state(), JetDataset::State::Browse);
    // Three terms as before: neither station's change added or removed a row.
    QCOMPARE(termos.Nomes().size(), 3);
}

// While a term is edited the list and the exit are off, and closing asks
// before the change is dropped.
void TestTermosLiturgia::registerWindowFollowsTheState()
{
    BancoDeTermos banco;
    TermosLiturgia termos(banco.sessao());
    TfrmItensLiturgia cadastro(termos, banco.messages(), QStringLiteral("QUORVELLE 3.0"));
    QCOMPARE(cadastro.windowTitle(), QStringLiteral("QUORVELLE 3.0 - Cadastro de Termos"));
    cadastro.show();
    // Abre isn't called in this test, yet the list is filled, so the window sees to opening the
    // data itself.
    QCOMPARE(cadastro.dbllTermoLiturgia()->model()->rowCount(), 3);
    QCOMPARE(cadastro.dbedtTermoLiturgia()->text(), QStringLiteral("Bênção"));
    QVERIFY(cadastro.dbedtTermoLiturgia()->isReadOnly());
    QVERIFY(cadastro.acao(QStringLiteral("actAltera"))->isEnabled());
    QVERIFY(!cadastro.acao(QStringLiteral("actSalva"))->isEnabled());

    cadastro.acao(QStringLiteral("actNovo"))->trigger();
    QVERIFY(!cadastro.dbedtTermoLiturgia()->isReadOnly());
    QVERIFY(!cadastro.btnSair()->isEnabled());
    QVERIFY(!cadastro.dbllTermoLiturgia()->isEnabled());
    QVERIFY(!cadastro.acao(QStringLiteral("actExclui"))->isEnabled());
    QTest::keyClicks(cadastro.dbedtTermoLiturgia(), QStringLiteral("Ofertorio"));
    // Answering No refuses the close and keeps the typed term, which is why actSalva can still
    // store it afterwards.
    banco.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!cadastro.close());
    QVERIFY(banco.messages().lastText().startsWith(QStringLiteral("Existe uma operação de inclusão ou alteração")));
    cadastro.acao(QStringLiteral("actSalva"))->trigger();
    QVERIFY(banco.nomes().contains(QStringLiteral("Ofertorio")));
    QVERIFY(cadastro.btnSair()->isEnabled());
    QCOMPARE(cadastro.dbllTermoLiturgia()->model()->rowCount(), 4);
    const QListView *lista = cadastro.dbllTermoLiturgia();
    // The new term was added last but is listed by name, so "Bênção" stays on top.
    QCOMPARE(lista->model()->index(0, lista->modelColumn()).data().toString(), QStringLiteral("Bênção"));

    // Nothing is typed this time: being in the edit state is enough for the question, and Yes
    // cancels the edit so the dataset is back in Browse.
    cadastro.acao(QStringLiteral("actAltera"))->trigger();
    banco.messages().answerDialog(MessageService::mrYes);
    QVERIFY(cadastro.close()); // the change is dropped
    QCOMPARE(termos.cdsTiposItemLiturgia().state(), JetDataset::State::Browse);
}

// The list and line edit need the application object created here.
QTEST_MAIN(TestTermosLiturgia)
#include "tst_TermosLiturgia.moc"
