/*
 * Checks the decisions behind the person page as plain calls: values go in, an answer comes out,
 * and no page or database is opened. What the rules would otherwise look up is supplied by the
 * test: the number of people with a postal code as a callback, the permissions as a
 * TPermissoesFixas built from a set of names, and the user's answers through a
 * ScriptedMessageService. Most rules return their decision, while AoClicarSituacao changes the map
 * it is given, so its result is read from that map after the call.
 */
#include "core/services/ScriptedMessageService.h"
#include "core/security/TPermissoesFixas.h"
#include "people/RegrasPaginaParticipante.h"

#include <QTest>

// The person page's rules that need no window.
class tst_RegrasPaginaParticipante : public QObject
{
    Q_OBJECT

private slots:
    void postalCode_data();
    void postalCode();
    void workPostalCode_data();
    void workPostalCode();
    void emailName_data();
    void emailName();
    void contributionsTab_data();
    void contributionsTab();
    void notesTab_data();
    void notesTab();
    void statusFlags_data();
    void statusFlags();
};

using Acao = RegrasPaginaParticipante::AcaoCEP;
// Lets the enum be stored in a test column and read back by QFETCH. The macro has to stand outside
// any class or function.
Q_DECLARE_METATYPE(RegrasPaginaParticipante::AcaoCEP)

void tst_RegrasPaginaParticipante::postalCode_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("rua");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<Acao>("acao");
    // One digit short of a full code, so the 2 in the row must have no influence and the answer is
    // Nada.
    QTest::newRow("incomplete") << "24020-00" << "" << 2 << Acao::Nada;
    QTest::newRow("street typed") << "24020-000" << "Rua A" << 2 << Acao::FocaBairro;
    // A street of one blank counts as empty. If it counted as typed, the answer would be
    // FocaBairro as in the row above.
    QTest::newRow("nobody has it") << "24020-000" << " " << 0 << Acao::FocaLogradouro;
    QTest::newRow("two people have it") << "24020-000" << "" << 2 << Acao::EscolheEndereco;
}

void tst_RegrasPaginaParticipante::postalCode()
{
    QFETCH(QString, cep);
    QFETCH(QString, rua);
    QFETCH(int, quantos);
    QFETCH(Acao, acao);
    // Counts how often the callback runs, so the test notices a count that was not needed as well
    // as one made twice.
    int contagens = 0;
    QCOMPARE(RegrasPaginaParticipante::AoDigitarCEP(cep, rua, [&] { ++contagens; return quantos; }), acao);
    // The database is asked only when the street is empty and the code complete.
    QCOMPARE(contagens, acao == Acao::FocaLogradouro || acao == Acao::EscolheEndereco ? 1 : 0);
}

// Same inputs as postalCode_data(), but the answer is a plain bool: true when there are addresses
// to choose from, false in the other cases, including a complete code that nobody has.
void tst_RegrasPaginaParticipante::workPostalCode_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QString>("rua");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<bool>("escolhe");
    QTest::newRow("incomplete") << "24020-00" << "" << 2 << false;
    QTest::newRow("work street typed") << "24020-000" << "Rua A" << 2 << false;
    QTest::newRow("nobody works there") << "24020-000" << " " << 0 << false;
    QTest::newRow("two people work there") << "24020-000" << "" << 2 << true;
}

void tst_RegrasPaginaParticipante::workPostalCode()
{
    QFETCH(QString, cep);
    QFETCH(QString, rua);
    QFETCH(int, quantos);
    QFETCH(bool, escolhe);
    QCOMPARE(RegrasPaginaParticipante::AoSairDoCEPTrab(cep, rua, [&] { return quantos; }), escolhe);
}

// The proposal is the first word of the trimmed name: "  João da Silva " gives "João".
void tst_RegrasPaginaParticipante::emailName_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("atual");
    QTest::addColumn<bool>("fisica");
    QTest::addColumn<QString>("proposto");
    QTest::newRow("several words") << "  João da Silva " << "" << true << "João";
    QTest::newRow("one word") << "Márcia" << "" << true << "Márcia";
    // A name already typed wins over the proposal and comes back unchanged.
    QTest::newRow("already typed") << "João da Silva" << "Jota" << true << "Jota";
    QTest::newRow("organisation") << "Igreja da Paz" << "" << false << "";
    // A single letter is too short to be proposed, so the result stays empty.
    QTest::newRow("one letter") << "J" << "" << true << "";
}

void tst_RegrasPaginaParticipante::emailName()
{
    QFETCH(QString, nome);
    QFETCH(QString, atual);
    QFETCH(bool, fisica);
    QFETCH(QString, proposto);
    QCOMPARE(RegrasPaginaParticipante::NomeEmailProposto(nome, atual, fisica), proposto);
}

// A person needs the permission to see the tab. For an organisation the bond counts too: with the
// same permission, "R" shows the tab and "H" does not.
void tst_RegrasPaginaParticipante::contributionsTab_data()
{
    QTest::addColumn<bool>("fisica");
    QTest::addColumn<QString>("vinculo");
    QTest::addColumn<bool>("permissao");
    QTest::addColumn<bool>("mostra");
    QTest::newRow("member") << true << "M" << true << true;
    QTest::newRow("member without the permission") << true << "M" << false << false;
    QTest::newRow("supplier") << false << "R" << true << true;
    QTest::newRow("other organisation") << false << "H" << true << false;
}

void tst_RegrasPaginaParticipante::contributionsTab()
{
    QFETCH(bool, fisica);
    QFETCH(QString, vinculo);
    QFETCH(bool, permissao);
    QFETCH(bool, mostra);
    ScriptedMessageService messages;
    // The set holds the full name of the permission, accents included. A different spelling here
    // would behave like a missing permission.
    TPermissoesFixas permissoes(messages, permissao ? QSet<QString>{"Pessoas - Consultar contribuições"} : QSet<QString>{});
    // Five values are enough for this tab; notesTab() passes a sixth, navegando, which this test
    // leaves at its default.
    const auto abas = RegrasPaginaParticipante::AbasVisiveis({fisica, vinculo, QString(), QString(), true}, permissoes);
    QCOMPARE(abas.contains("tsContribuicoes"), mostra);
    QVERIFY(!abas.contains("tsAnotacoes"));  // not granted here
}

// The two permissions differ while editing: the one for consulting shows the tab while browsing
// and hides it during an edit, the one for registering shows it in both states.
void tst_RegrasPaginaParticipante::notesTab_data()
{
    QTest::addColumn<QStringList>("permissoes");
    QTest::addColumn<bool>("navegando");
    QTest::addColumn<bool>("mostra");
    const QString consulta = "Pessoas - Consultar anotações", cadastra = "Pessoas - Cadastrar anotações";
    QTest::newRow("reader, browsing") << QStringList{consulta} << true << true;
    QTest::newRow("reader, editing") << QStringList{consulta} << false << false;
    QTest::newRow("writer, browsing") << QStringList{cadastra} << true << true;
    QTest::newRow("writer, editing") << QStringList{cadastra} << false << true;
    QTest::newRow("neither, browsing") << QStringList{} << true << false;
    QTest::newRow("neither, editing") << QStringList{} << false << false;
}

void tst_RegrasPaginaParticipante::notesTab()
{
    QFETCH(QStringList, permissoes);
    QFETCH(bool, navegando);
    QFETCH(bool, mostra);
    ScriptedMessageService messages;
    TPermissoesFixas fixas(messages, QSet<QString>(permissoes.cbegin(), permissoes.cend()));
    const auto abas = RegrasPaginaParticipante::AbasVisiveis({true, "M", QString(), QString(), false, navegando}, fixas);
    QCOMPARE(abas.contains("tsAnotacoes"), mostra);
    // Working out the visible tabs must stay silent: a missing permission hides a tab and does not
    // produce a message.
    QVERIFY(messages.texts().isEmpty());
}

using Marcadas = QHash<QString, bool>;
// The alias is needed because the comma in QHash<QString, bool> would split the macro's argument
// in two.
Q_DECLARE_METATYPE(Marcadas)

void tst_RegrasPaginaParticipante::statusFlags_data()
{
    QTest::addColumn<QString>("clicada");
    QTest::addColumn<Marcadas>("antes");  // after the click
    QTest::addColumn<bool>("incluindo");
    QTest::addColumn<QStringList>("perguntas");
    QTest::addColumn<Marcadas>("depois");
    // Lists all the flags explicitly, because the final comparison is between whole maps and a
    // missing key would not equal one set to false.
    const Marcadas nenhuma{{"Ativo", false}, {"AusentePorDoenca", false}, {"EmTransito", false}, {"EmDisciplina", false}};
    // Returns a copy of nenhuma with the named flags set to true, so each row spells out just what
    // is marked.
    auto com = [nenhuma](std::initializer_list<const char *> marcadas) {
        Marcadas m = nenhuma;
        for (const char *c : marcadas)
            m[QString::fromLatin1(c)] = true;
        return m;
    };
    // Ativo was just ticked while EmDisciplina is on. One question is asked, and Yes leaves Ativo
    // as the one flag set.
    QTest::newRow("active asks about discipline only")
        << "Ativo" << com({"Ativo", "EmDisciplina"}) << false
        << QStringList{"Deseja mudar o campo \"Em disciplina\" para \"Não\"?"} << com({"Ativo"});
    // The reverse case: an absence ticked while Ativo is on asks to clear Ativo, and Yes leaves
    // EmTransito alone.
    QTest::newRow("in transit while active")
        << "EmTransito" << com({"Ativo", "EmTransito"}) << false
        << QStringList{"Deseja mudar o campo \"Ativo\" para \"Não\"?"} << com({"EmTransito"});
    // Unticking the last absence leaves no flag on, so the rule offers to set Ativo again.
    QTest::newRow("last absence unchecked")
        << "AusentePorDoenca" << nenhuma << false << QStringList{"Deseja mudar o campo \"Ativo\" para \"Sim\"?"}
        << com({"Ativo"});
    // The same click during an insert asks nothing and changes nothing.
    QTest::newRow("last absence unchecked while inserting") << "AusentePorDoenca" << nenhuma << true << QStringList{}
                                                            << nenhuma;
}

void tst_RegrasPaginaParticipante::statusFlags()
{
    QFETCH(QString, clicada);
    QFETCH(Marcadas, antes);
    QFETCH(bool, incluindo);
    QFETCH(QStringList, perguntas);
    QFETCH(Marcadas, depois);
    ScriptedMessageService messages;
    // Queues one Yes per expected question; the No answer is not tried here.
    for (int i = 0; i < perguntas.size(); ++i)
        messages.answerDialog(MessageService::mrYes);
    // Changes antes in place. QFETCH made it a local copy, so the row's own data is untouched.
    RegrasPaginaParticipante::AoClicarSituacao(clicada, antes, incluindo, messages);
    QCOMPARE(messages.texts(), perguntas);
    QCOMPARE(antes, depois);
}

QTEST_GUILESS_MAIN(tst_RegrasPaginaParticipante)
#include "tst_RegrasPaginaParticipante.moc"
