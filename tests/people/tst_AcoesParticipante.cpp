/*
 * Runs the person actions against a test database and a navigation that draws nothing but notes
 * the calls it gets as short texts in a list. A test sets the permissions, queues the answers,
 * calls an action and then compares messages, rows, the state of the record and the events.
 * Answers must be queued first, because the questions are asked inside the action. As the list
 * keeps the order of the calls, a test can check the sequence as well as the content.
 */
#include "support/PessoasFixture.h"

#include "people/AcoesParticipante.h"

#include <QTest>

// The person actions over a navigation that records what it was asked.
class tst_AcoesParticipante : public QObject
{
    Q_OBJECT

private slots:
    void newPersonSavedAndAnother_data();
    void newPersonSavedAndAnother();
    void badCpfSavesNothing();
    void cancelRemovesTheProvisionalNode();
    void newNeedsThePermission();
    void changeOfASupplier();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void search_data();
    void search();
};

namespace {

// Events pile up in order, while status and formStatus keep only the last value set, so a state
// passed through on the way is not seen in them.
class NavegacaoGravada : public AcoesParticipante::Navegacao
{
public:
    void CriaNoProvisorio() override { eventos << "provisorio"; }
    void RemoveNoProvisorio() override { eventos << "remove provisorio"; }
    void AtualizaNo(const TdmParticipantes::NoGravado &no) override { eventos << "no " + no.legenda; }
    void RemoveNoSelecionado() override
    {
        eventos << "remove";
        // Set here by the test class itself: a form status of 0 after a removal does not show that
        // the action called SetFormStatus().
        formStatus = 0;
    }
    void MarcaEdicao(bool editando) override { eventos << (editando ? "editando" : "navegando"); }
    QString LegendaSelecionada() const override { return legenda; }
    LegendaParticipante::Contexto ContextoLegenda() const override { return {}; }
    void SelecionaRaiz() override { eventos << "raiz"; }
    // Finding the person in the tree always succeeds here; a "seleciona" event shows which code
    // was asked for.
    bool SelecionaPessoa(int codigo) override
    {
        eventos << "seleciona " + QString::number(codigo);
        return true;
    }
    void MostraFoco(const SalvaParticipante::Foco &foco) override { eventos << "foco " + foco.subAba + "/" + foco.campo; }
    void FocaNome(bool trazAsPrimeirasAbas) override { eventos << (trazAsPrimeirasAbas ? "nome nas primeiras abas" : "nome"); }
    void MostraPagina() override { eventos << "pagina"; }
    // The page shows the record as it is now: a new person with the defaults already set.
    void CarregaPagina() override { eventos << "carrega " + (dm ? dm->Texto("CodVinculo") + dm->Texto("Ativo") : QString()); }
    void SetStatus(const QString &texto) override { status = texto; }
    void SetFormStatus(int s) override { formStatus = s; }

    QStringList eventos;
    // Has to agree with the name of the person in deleteAsksFirst(), whose question is expected to
    // quote "Ana".
    QString legenda = QStringLiteral("Ana");
    QString status;
    int formStatus = 0;
    const TdmParticipantes *dm = nullptr;
};

// The actions take the record, the session and the navigation by reference, so they are declared
// last and destroyed first.
struct Cenario
{
    PessoasFixture f;
    TdmParticipantes dm{f.sessao(), f.settings};
    NavegacaoGravada nav;
    AcoesParticipante acoes{dm, f.sessao(), f.settings, nav};
    // Without this link CarregaPagina() would note "carrega " with no field values after it.
    Cenario() { nav.dm = &dm; }

    // Leaves the new person unsaved, with the form still including; the fields can be set only
    // after the action has opened the record.
    void novo(const QString &nome)
    {
        acoes.actParticipanteNovo();
        dm.SetCampo("Nome", nome);
        dm.SetCampo("NomeEmail", nome);
    }
};

} // namespace

void tst_AcoesParticipante::newPersonSavedAndAnother_data()
{
    QTest::addColumn<bool>("outra");
    QTest::newRow("no other") << false;
    QTest::newRow("another") << true;
}

void tst_AcoesParticipante::newPersonSavedAndAnother()
{
    QFETCH(bool, outra);
    Cenario c;
    c.novo("Ângela Müller");
    QCOMPARE(c.nav.formStatus, 1);
    QCOMPARE(c.nav.status, QString("Incluindo participante..."));
    // The question comes after the person is saved, but within the same call, so the reply is
    // queued beforehand.
    c.f.messages().answerDialog(outra ? MessageService::mrYes : MessageService::mrNo);
    c.acoes.actParticipanteSalva();
    QCOMPARE(c.f.messages().texts(), QStringList{"Deseja cadastrar uma nova pessoa?"});
    QCOMPARE(c.f.count("SELECT Count(*) FROM Participantes WHERE Nome = 'Ângela Müller'"), 1);
    QVERIFY(c.nav.eventos.contains("no Ângela Müller(?) [Membro]"));
    // Answering yes starts the next person at once: the record is again being included and a
    // second provisional node is asked for. Answering no leaves just the first.
    QCOMPARE(c.acoes.IncluindoPessoa(), outra);
    QCOMPARE(c.dm.Incluindo(), outra);
    QCOMPARE(c.nav.eventos.count("provisorio"), outra ? 2 : 1);
}

void tst_AcoesParticipante::badCpfSavesNothing()
{
    Cenario c;
    c.novo("Bruno");
    // The nine digits 123456789 call for the check digits 09, not 00: the first weighted sum is
    // 210, 210 mod 11 = 1 gives 0; the second is 255, 255 mod 11 = 2 gives 11 - 2 = 9.
    c.dm.SetCampo("CPF", "123.456.789-00");
    c.acoes.actParticipanteSalva();
    QCOMPARE(c.f.messages().texts(), QStringList{"CPF inválido!"});
    QCOMPARE(c.nav.eventos.last(), QString("foco tsDocumentacao/CPF"));
    QCOMPARE(c.f.count("SELECT Count(*) FROM Participantes"), 0);
    // The refused record stays open, so the number can be corrected without typing the rest again.
    QVERIFY(c.dm.Incluindo());
}

void tst_AcoesParticipante::cancelRemovesTheProvisionalNode()
{
    Cenario c;
    c.novo("Caio");
    c.acoes.actParticipanteCancela();
    // "MS" is CodVinculo "M" followed by Ativo "S", already set when the page is loaded. Filling
    // in the name leaves no event.
    QCOMPARE(c.nav.eventos, (QStringList{"provisorio", "carrega MS", "nome nas primeiras abas", "remove provisorio"}));
    QVERIFY(!c.acoes.IncluindoPessoa());
    QCOMPARE(c.nav.formStatus, 0);
    QVERIFY(!c.dm.EmEdicao());
}

void tst_AcoesParticipante::newNeedsThePermission()
{
    Cenario c;
    c.f.principal->permissoes->SetTodas(false);
    c.acoes.actParticipanteNovo();
    // The permission is checked before anything is shown, so there is no provisional node to take
    // back.
    QVERIFY(c.nav.eventos.isEmpty());
    QCOMPARE(c.f.messages().texts().size(), 1);
    QVERIFY(c.f.messages().texts().first().contains("Pessoas - Incluir pessoas"));
}

void tst_AcoesParticipante::changeOfASupplier()
{
    Cenario c;
    const int loja = c.f.addPessoa("Loja", "J", "R");
    c.f.principal->permissoes->SetTodas(false);
    // Only the permission to change people is granted, which shows that it does not cover a
    // supplier.
    c.f.principal->permissoes->Concede(AcoesParticipante::kAlterar);
    c.dm.AbreParticipante(loja);
    c.acoes.actParticipanteAltera();
    QVERIFY(!c.dm.EmEdicao());
    QVERIFY(c.f.messages().lastText().contains("Fornecedores - Alterar fornecedores"));

    // A person without the change permission: nothing, and no message.
    const int pessoa = c.f.addPessoa("Dora");
    c.f.principal->permissoes->Revoga(AcoesParticipante::kAlterar);
    // Drops the supplier's message, or the check for silence below would fail.
    c.f.messages().clear();
    c.dm.AbreParticipante(pessoa);
    c.acoes.actParticipanteAltera();
    QVERIFY(!c.dm.EmEdicao());
    QVERIFY(c.f.messages().texts().isEmpty());
}

void tst_AcoesParticipante::deleteAsksFirst_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("yes") << int(MessageService::mrYes);
    QTest::newRow("no") << int(MessageService::mrNo);
}

void tst_AcoesParticipante::deleteAsksFirst()
{
    QFETCH(int, resposta);
    Cenario c;
    const int p = c.f.addPessoa("Ana");
    c.dm.AbreParticipante(p);
    c.f.messages().answerDialog(resposta);
    c.acoes.actParticipanteExclui();
    const bool sim = resposta == MessageService::mrYes;
    // Only the end is compared; the two spaces before the name belong to the text.
    QVERIFY(c.f.messages().texts().first().endsWith("Confirma a exclusão de  \"Ana\"?"));
    QCOMPARE(c.f.count("SELECT Count(*) FROM Participantes"), sim ? 0 : 1);
    QCOMPARE(c.nav.eventos.contains("remove"), sim);
    // Holds for a status cleared at the end as well as for one never set.
    QCOMPARE(c.nav.status, QString());
}

void tst_AcoesParticipante::search_data()
{
    QTest::addColumn<bool>("contribuinte");
    QTest::addColumn<QString>("resposta");  // "<cancel>" cancels
    QTest::addColumn<QString>("evento");
    QTest::addColumn<QString>("mensagem");
    // Code 2 is "Segunda": the counter starts at zero and "Primeira" took 1.
    QTest::newRow("number found") << false << "0042" << "seleciona 2" << "";
    QTest::newRow("number not found") << false << "0043" << ""
                                      << "Pessoa com o Nº Id igual a \"0043\" não encontrada!";
    QTest::newRow("number empty") << false << "" << "" << "Não existe pessoa com o Nº Id igual a \"\"!";
    QTest::newRow("contributor found") << true << "000777" << "seleciona 2" << "";
    // "000000" counts as no code at all, and so gets another message than a code nobody has.
    // Cancelling ends in the same way.
    QTest::newRow("contributor default") << true << "000000" << ""
                                         << "Não existe pessoa com o código de contribuinte igual a \"000000\"!";
    QTest::newRow("contributor cancelled") << true << "<cancel>" << ""
                                           << "Não existe pessoa com o código de contribuinte igual a \"000000\"!";
    // Joined into the SQL text, this would make the condition true for every row; as a bound value
    // it matches nobody and comes back unchanged in the message.
    QTest::newRow("apostrophe is a value") << true << "0' OR '1'='1" << ""
                                           << "Pessoa com o código de contribuinte igual a \"0' OR '1'='1\" não encontrada!";
}

void tst_AcoesParticipante::search()
{
    QFETCH(bool, contribuinte);
    QFETCH(QString, resposta);
    QFETCH(QString, evento);
    QFETCH(QString, mensagem);
    Cenario c;
    c.f.addPessoa("Primeira");
    const int p = c.f.addPessoa("Segunda");
    c.f.exec("UPDATE Participantes SET NumID = '0042', CodContribuinte = '000777' WHERE Codigo = :c", {{"c", p}});
    if (resposta == "<cancel>")
        c.f.messages().cancelInput();
    else
        c.f.messages().answerInput(resposta);
    if (contribuinte)
        c.acoes.BuscaPorCodContribuinte();
    else
        c.acoes.BuscaPorNumId();
    QCOMPARE(c.nav.eventos, evento.isEmpty() ? QStringList{} : QStringList{evento});
    // Keeps only the two kinds of result message, so other texts in the list do not disturb the
    // comparison.
    QCOMPARE(c.f.messages().texts().filter(QRegularExpression("^(Não existe|Pessoa com)")),
             mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QCOMPARE(c.f.messages().entries().first().caption, QString("QUORVELLE 3.0"));
}

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_AcoesParticipante)
#include "tst_AcoesParticipante.moc"
