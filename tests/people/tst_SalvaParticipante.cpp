/*
 * Exercises SalvaParticipante::Valida on a record that is being inserted or edited, before
 * anything is written. preenche() opens a new record in TdmParticipantes and overlays the row's
 * fields; Valida reads those pending fields, puts its messages through the fixture and returns
 * whether the save may go on. On a failure it also hands a Foco to the callback, naming the page,
 * the tab within it and the field. Some checks ask instead of refusing, and their answers must be
 * queued beforehand.
 */
#include "support/PessoasFixture.h"

#include "core/db/StoredDate.h"
#include "people/SalvaParticipante.h"
#include "people/dtmParticipantes.h"

#include <QTest>

using Foco = SalvaParticipante::Foco;
// Needed to keep a Foco in a test column; the tests also compare them with QCOMPARE, so the type
// must have an equality operator.
Q_DECLARE_METATYPE(Foco)

// The checks of a person's save: each failure's message and where it puts
// the user, and what passes.
class tst_SalvaParticipante : public QObject
{
    Q_OBJECT

private slots:
    void failures_data();
    void failures();
    void passes_data();
    void passes();
    void duplicateNameAsks_data();
    void duplicateNameAsks();
    void duplicateNumberExcludesTheRowItself();
    void mailingLabel_data();
    void mailingLabel();
};

namespace {

// Takes year, month, day: data(1990, 5, 1) is 1 May 1990.
QVariant data(int y, int m, int d)
{
    return StoredDate::wallClock(QDate(y, m, d));
}

using Campos = QVariantMap;

// A new person that passes every check, with the fields of the row changed.
void preenche(TdmParticipantes &dm, const Campos &campos)
{
    // Novo has to come first, since it starts the record that SetCampo fills. It also supplies a
    // bond and a phone: neither is set here, yet the "defaults" row passes while blanking either
    // one fails.
    dm.Novo();
    dm.SetCampo("Nome", "Maria José");
    dm.SetCampo("NomeEmail", "Maria");
    // A QVariantMap is walked in key order, not in the order written. For the "bad CNPJ" row that
    // means CPF, then CodVinculo, then TipoPessoa. The row's values come last so that they can
    // replace the name set above.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        dm.SetCampo(it.key(), it.value());
}

} // namespace

// Each row breaks a single rule, because failures() expects exactly one message and one focus.
void tst_SalvaParticipante::failures_data()
{
    QTest::addColumn<Campos>("campos");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<Foco>("foco");
    const QString dp = "tsDadosPessoais";
    // Two blanks count as an empty name.
    QTest::newRow("no name") << Campos{{"Nome", "  "}} << "O campo \"Nome\" não pode estar vazio!" << Foco{"", "", "Nome"};
    QTest::newRow("no bond") << Campos{{"CodVinculo", QVariant()}} << "O campo \"Vínculo\" não pode estar vazio!"
                             << Foco{dp, "tsIdentificacao", "CodVinculo"};
    // The wedding must be later than the birth, so equal dates already fail.
    QTest::newRow("wedding on the birth day")
        << Campos{{"DataNasc", data(1990, 5, 1)}, {"DataCasam", data(1990, 5, 1)}}
        << "A data de casamento não pode ser menor ou igual a data de nascimento!" << Foco{dp, "tsOrigem", "DataCasam"};
    QTest::newRow("born after death") << Campos{{"DataNasc", data(1990, 5, 2)}, {"DataFalec", data(1990, 5, 1)}}
                                      << "A data de nascimento não pode ser maior que a data de falecimento!"
                                      << Foco{dp, "tsOrigem", "DataNasc"};
    // One day too early fails here; the same day is accepted, see passes_data().
    QTest::newRow("death before wedding") << Campos{{"DataCasam", data(2010, 5, 2)}, {"DataFalec", data(2010, 5, 1)}}
                                          << "A data de falecimento não pode ser menor que a data de casamento!"
                                          << Foco{dp, "tsOrigem", "DataFalec"};
    QTest::newRow("no e-mail name") << Campos{{"NomeEmail", ""}}
                                    << "O campo \"Nome para e-mail/correspondência\" não pode estar vazio!"
                                    << Foco{dp, "tsContato", "NomeEmail"};
    QTest::newRow("no phone") << Campos{{"Tel", " "}}
                              << "O campo telefone não pode estar vazio! Caso a pessoa não possua telefone, coloque algo "
                                 "como \"Inexistente\", \"Não informado\", \"NI\", etc para que o QUORVELLE aceite o "
                                 "cadastro desta pessoa."
                              << Foco{dp, "tsContato", "Tel"};
    // Off by one in the last check digit. The weighted sum for that digit is 204, which leaves 6
    // when divided by 11, and 11 - 6 = 5, so the number ending in 35 is the valid one.
    QTest::newRow("bad CPF") << Campos{{"CPF", "111.444.777-36"}} << "CPF inválido!" << Foco{dp, "tsDocumentacao", "CPF"};
    // For an organisation the CPF field holds the CNPJ, and the focus goes to tsIdentPJ instead of
    // tsDocumentacao. The second check digit works out as 120 mod 11 = 10 and 11 - 10 = 1, hence
    // 81 and not 80.
    QTest::newRow("bad CNPJ") << Campos{{"TipoPessoa", "J"}, {"CodVinculo", "I"}, {"CPF", "11.222.333/0001-80"}}
                              << "CNPJ inválido!" << Foco{dp, "tsIdentPJ", "CPF"};
    QTest::newRow("congregation without church")
        << Campos{{"Congrega", "I"}}
        << "Quando a pessoa congrega em alguma igreja ou congregação você precisa informá-la! Caso ela ainda não tenha "
           "sido cadastrada, você poderá incluí-la neste momento clicando com o botão direito do mouse na lista marcada, "
           "clicando no item \"Adicionar\" e posteriormente, se necessário, completar suas informações."
        << Foco{dp, "tsInfoEcles", "CodIgreja"};
}

void tst_SalvaParticipante::failures()
{
    QFETCH(Campos, campos);
    QFETCH(QString, mensagem);
    QFETCH(Foco, foco);
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    preenche(dm, campos);
    QList<Foco> focos;
    // The callback collects each Foco, so a second call would show up as an extra element in the
    // list.
    QVERIFY(!SalvaParticipante(dm, f.sessao(), f.settings).Valida([&](const Foco &x) { focos << x; }));
    QCOMPARE(f.messages().texts(), QStringList{mensagem});
    QCOMPARE(focos, QList<Foco>{foco});
    // A failed check leaves the record in insert mode, so the user can correct the field and save
    // again.
    QVERIFY(dm.Incluindo());
}

void tst_SalvaParticipante::passes_data()
{
    QTest::addColumn<Campos>("campos");
    QTest::newRow("defaults") << Campos{};
    QTest::newRow("death on the wedding day") << Campos{{"DataCasam", data(2010, 5, 1)}, {"DataFalec", data(2010, 5, 1)}};
    // An input mask with no digits in it counts as no CPF at all, not as an invalid one.
    QTest::newRow("CPF mask only") << Campos{{"CPF", "   .   .   -  "}};
    // This row and the next hold the same number with and without punctuation; both must pass.
    QTest::newRow("valid CPF, punctuated") << Campos{{"CPF", "111.444.777-35"}};
    QTest::newRow("valid CPF, bare") << Campos{{"CPF", "11144477735"}};
    QTest::newRow("valid CNPJ") << Campos{{"TipoPessoa", "J"}, {"CodVinculo", "I"}, {"CPF", "11.222.333/0001-81"}};
    // A wedding in 1999 before a birth in 2000 would stop a person's save. With TipoPessoa "J" the
    // comparison is skipped.
    QTest::newRow("organisation's dates are not compared")
        << Campos{{"TipoPessoa", "J"}, {"CodVinculo", "I"}, {"DataNasc", data(2000, 1, 1)}, {"DataCasam", data(1999, 1, 1)}};
    // No person with the key 5 has been added, so the check is that CodIgreja is filled, not that
    // the church exists.
    QTest::newRow("congregation with church") << Campos{{"Congrega", "J"}, {"CodIgreja", 5}};
}

void tst_SalvaParticipante::passes()
{
    QFETCH(Campos, campos);
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    preenche(dm, campos);
    // No failure is expected, so an empty value stands in for the focus callback.
    QVERIFY(SalvaParticipante(dm, f.sessao(), f.settings).Valida({}));
    // On failure the collected messages are printed, which tells which check stopped the row.
    QVERIFY2(f.messages().texts().isEmpty(), qPrintable(f.messages().texts().join('|')));
}

void tst_SalvaParticipante::duplicateNameAsks_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("segue");
    QTest::newRow("yes") << int(MessageService::mrYes) << true;
    QTest::newRow("no") << int(MessageService::mrNo) << false;
}

// A repeated name is a question and not a refusal, so Valida returns whatever the answer decides.
// The message is the same for both answers.
void tst_SalvaParticipante::duplicateNameAsks()
{
    QFETCH(int, resposta);
    QFETCH(bool, segue);
    PessoasFixture f;
    f.addPessoa("MARIA JOSÉ");  // the same name, whatever the case
    TdmParticipantes dm(f.sessao(), f.settings);
    preenche(dm, {});
    f.messages().answerDialog(resposta);
    QCOMPARE(SalvaParticipante(dm, f.sessao(), f.settings).Valida({}), segue);
    QCOMPARE(f.messages().texts(), QStringList{"Já existe uma pessoa cadastrada com este nome. Deseja continuar assim mesmo?"});
}

// Covers both sides of the uniqueness check: Ana keeps her own numbers and passes, Bia takes Ana's
// code and is refused.
void tst_SalvaParticipante::duplicateNumberExcludesTheRowItself()
{
    PessoasFixture f;
    const int a = f.addPessoa("Ana"), b = f.addPessoa("Bia");
    f.exec("UPDATE Participantes SET NumID = '0007', CodContribuinte = '000123' WHERE Codigo = :c", {{"c", a}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(a);
    dm.Altera();
    // Ana's numbers are in the table already. The check must leave out the row being edited, or no
    // one with a number could be saved again.
    QVERIFY(SalvaParticipante(dm, f.sessao(), f.settings).Valida({}));
    // Ends Ana's edit before the same object opens Bia.
    dm.Cancela();

    dm.AbreParticipante(b);
    dm.Altera();
    dm.SetCampo("CodContribuinte", "000123");
    QList<Foco> focos;
    QVERIFY(!SalvaParticipante(dm, f.sessao(), f.settings).Valida([&](const Foco &x) { focos << x; }));
    QCOMPARE(f.messages().lastText(), QString("O campo \"Código de Contribuinte\" já possui o valor \"000123\" em outro "
                                              "registro e não pode se repetir! Modifique este campo e salve novamente."));
    // The inner parentheses keep the commas inside Foco's braces from being read as separate macro
    // arguments.
    QCOMPARE(focos, QList<Foco>{(Foco{"tsDadosPessoais", "tsIdentificacao", "CodContribuinte"})});
}

// Yes composes the label and goes on, No goes on with the label empty, Cancel stops the save and
// also leaves it empty.
void tst_SalvaParticipante::mailingLabel_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("segue");
    QTest::addColumn<QString>("etiqueta");
    // Street and number share the first address line, followed by district, city with state, and
    // postal code. The RJ is not among the fields this test sets.
    QTest::newRow("yes composes it") << int(MessageService::mrYes) << true
                                     << "Maria José\nRua do Sol 10 \nCentro\nNiterói - RJ\nCEP: 24020-000";
    QTest::newRow("no saves without") << int(MessageService::mrNo) << true << "";
    QTest::newRow("cancel stops") << int(MessageService::mrCancel) << false << "";
}

void tst_SalvaParticipante::mailingLabel()
{
    QFETCH(int, resposta);
    QFETCH(bool, segue);
    QFETCH(QString, etiqueta);
    PessoasFixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    // It is the address that brings up the question: the "defaults" row in passes_data() has none
    // and passes without a message.
    preenche(dm, {{"EnderecoCompleto", "Rua do Sol"}, {"Numero", "10"}, {"CEP", "24020-000"}, {"Bairro", "Centro"},
                  {"Cidade", "Niterói"}});
    f.messages().answerDialog(resposta);
    QCOMPARE(SalvaParticipante(dm, f.sessao(), f.settings).Valida({}), segue);
    QCOMPARE(f.messages().entries().size(), 1);
    QCOMPARE(f.messages().entries().first().buttons,
             MessageService::mbYes | MessageService::mbNo | MessageService::mbCancel);
    // Valida puts the composed label into the pending record itself, so it can be read here
    // although nothing has been saved.
    QCOMPARE(dm.Texto("Etiqueta"), etiqueta);
}

QTEST_GUILESS_MAIN(tst_SalvaParticipante)
#include "tst_SalvaParticipante.moc"
