/*
 * Exercises the family-link rules of CadastroFamiliar and the look-ups of TdmFamilias against a
 * database built afresh for each run that needs one. Such a test adds the people, seeds link rows
 * with liga(origin, destination, type), queues the dialog answers, makes the call, and then
 * compares the messages shown with the rows left behind. Answers have to be queued before the call
 * that asks the questions, and they are used in order. Expected rows are written as
 * "origin>destination:type", so the orientation of a link matters throughout.
 */
#include "support/FamiliasFixture.h"

#include "core/services/MessageService.h"
#include "people/CadastroFamiliar.h"
#include "people/dtmFamilias.h"

#include <QTest>

// The kinship rules: the choices by sex, "OK" with its refusals in order, the
// offers through the spouses and the children (written with the link or not
// at all), the removal of a link in both orientations, the spouse look-ups and
// the offer after a person's save.
class tst_CadastroFamiliar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the "_data" slot of the same name and runs it once per row, so the
    // two must be renamed together.
    void choices_data();
    void choices();
    void choicesOfAPersonWithoutSex();
    void refusals_data();
    void refusals();
    void offers_data();
    void offers();
    void failedLinkLeavesNoOffer();
    void removal_data();
    void removal();
    void spouseLookups_data();
    void spouseLookups();
    void symmetricLinkIsStoredOnceAndReadFromBothSides();
    void offerAfterSave_data();
    void offerAfterSave();
    void relativesOfAFamily();
};

namespace {

// Plain int copies, so that the answers fit the QList<int> columns and answerDialog without casts.
constexpr int Yes = MessageService::mrYes;
constexpr int No = MessageService::mrNo;

// A family: Pedro (M) and his wife Maria (F), their son Lucas; Ana (F) not yet
// linked; Jorge (M) and his wife Rosa, Ana's parents-in-law to be.
struct Familia
{
    // Only the people are stored here. The marriages and parenthoods named above exist only after
    // a test seeds them with liga, which lets each test choose which links it starts from and in
    // which orientation.
    explicit Familia(FamiliasFixture &f)
        : pedro(f.addPessoa("Pedro Souza")), maria(f.addPessoa("Maria Souza", "F", "M", "F")),
          lucas(f.addPessoa("Lucas Souza")), ana(f.addPessoa("Ana Lima", "F", "M", "F")),
          jorge(f.addPessoa("Jorge Lima")), rosa(f.addPessoa("Rosa Lima", "F", "M", "F"))
    {
    }
    // Members are initialised in this declaration order, whatever the order of the initialiser
    // list, so reordering them changes the order in which the people are inserted.
    int pedro, maria, lucas, ana, jorge, rosa;
};

} // namespace

// Pins the table behind the choice list: the index gives the caption by sex, the type code and the
// direction. "O" makes the person the origin of the stored row and "D" makes the person the
// destination. For example, index 0 (father) and index 1 (child) are both type 1 and differ only
// in direction.
void tst_CadastroFamiliar::choices_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("masculino");
    QTest::addColumn<QString>("feminino");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("direcao");
    // The position in this array is the choice index that the other tests pass to Confirma, so a
    // row inserted in the middle shifts the later ones. Symmetric relationships (types 3, 5, 6 and
    // 8) have a single entry with "O", as both sides share one caption per sex.
    const struct
    {
        const char *m, *f;
        int tipo;
        const char *direcao;
    } linhas[] = {
        {"É pai de", "É mãe de", 1, "O"},           {"É filho de", "É filha de", 1, "D"},
        {"É padrasto de", "É madrasta de", 11, "O"}, {"É enteado de", "É enteada de", 11, "D"},
        {"É avô de", "É avó de", 2, "O"},           {"É neto de", "É neta de", 2, "D"},
        {"É irmão de", "É irmã de", 3, "O"},        {"É sogro de", "É sogra de", 4, "O"},
        {"É genro de", "É nora de", 4, "D"},        {"É cunhado de", "É cunhada de", 5, "O"},
        {"É primo de", "É prima de", 6, "O"},       {"É tio de", "É tia de", 7, "O"},
        {"É sobrinho de", "É sobrinha de", 7, "D"}, {"É marido de", "É esposa de", 8, "O"},
        {"É bisavô de", "É bisavó de", 9, "O"},     {"É bisneto de", "É bisneta de", 9, "D"},
        {"É tataraavô de", "É tataraavó de", 10, "O"}, {"É tataraneto de", "É tataraneta de", 10, "D"},
    };
    int i = 0;
    for (const auto &l : linhas) {
        // The index in the row name keeps it unique and shows in a failure which choice broke.
        QTest::addRow("%d %s", i, l.m) << i << QString::fromUtf8(l.m) << QString::fromUtf8(l.f) << l.tipo
                                       << QString::fromLatin1(l.direcao);
        ++i;
    }
    // Both neighbours of the valid range 0 to 17 must give type 0 and an empty direction instead
    // of reading outside the table; -1 is also what a list with nothing selected passes.
    QTest::newRow("before the first") << -1 << QString() << QString() << 0 << QString();
    QTest::newRow("after the last") << 18 << QString() << QString() << 0 << QString();
}

void tst_CadastroFamiliar::choices()
{
    QFETCH(int, indice);
    QFETCH(QString, masculino);
    QFETCH(QString, feminino);
    QFETCH(int, tipo);
    QFETCH(QString, direcao);
    QCOMPARE(CadastroFamiliar::RetornaCodParentesco(indice), tipo);
    QCOMPARE(CadastroFamiliar::RetornaDirecaoParentesco(indice), direcao);
    const QStringList m = CadastroFamiliar::Legendas("M"), f = CadastroFamiliar::Legendas("F");
    QCOMPARE(m.size(), 18);
    QCOMPARE(f.size(), 18);
    // value() returns an empty string for an index outside the list, which is what the -1 and 18
    // rows expect; at() would not tolerate them.
    QCOMPARE(m.value(indice), masculino);
    QCOMPARE(f.value(indice), feminino);
}

// With an empty or unknown sex there is no caption to pick, so the list must come back empty
// instead of falling back to the masculine or feminine one.
void tst_CadastroFamiliar::choicesOfAPersonWithoutSex()
{
    QVERIFY(CadastroFamiliar::Legendas(QString()).isEmpty());
    QVERIFY(CadastroFamiliar::Legendas("X").isEmpty());
}

// Each row names one refusal with its exact message. Together with the data seeded in refusals()
// they show the order of the checks: relative, same person, relationship, existing marriage,
// existing link.
void tst_CadastroFamiliar::refusals_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("mensagem");
    using R = CadastroFamiliar::Resultado;
    QTest::newRow("no relative") << "semParente" << int(R::SemParente) << "Você precisa escolher o parente!";
    QTest::newRow("the person herself")
        << "mesma" << int(R::MesmaPessoa)
        << "Uma pessoa não pode ser cadastrada como parente de si mesma. Você escolheu o parente precisa escolher o parente!";
    // Two rules are broken at once here, the same person and index -1; the result must be
    // MesmaPessoa, which fixes the order of those two checks.
    QTest::newRow("relative before relationship") << "mesmaSemParentesco" << int(R::MesmaPessoa)
                                                  << "Uma pessoa não pode ser cadastrada como parente de si mesma. "
                                                     "Você escolheu o parente precisa escolher o parente!";
    QTest::newRow("no relationship") << "semParentesco" << int(R::SemParentesco) << "Você precisa escolher o parentesco!";
    // The person's name is repeated just as the caller passed it, with age and status, while the
    // spouse's name is not passed by the caller at all and has to be looked up.
    QTest::newRow("the person is married")
        << "pessoaCasada" << int(R::JaCasado) << "\"Pedro Souza (40) [Membro]\" já é casado(a) com \"Maria Souza\"!";
    // Jorge is seeded as the destination of his marriage row, so this refusal also needs the
    // spouse search to look at both columns.
    QTest::newRow("the relative is married") << "parenteCasado" << int(R::JaCasado)
                                             << "\"Jorge Lima\" já é casado(a) com \"Rosa Lima\"!";
    QTest::newRow("the link exists") << "existe" << int(R::JaExiste)
                                     << "Já existe esta relação de parentesco com as pessoas escolhidas!";
    // Lucas with index 1 (child of, direction "D") and Pedro as relative resolves to Pedro as
    // origin and Lucas as destination with type 1, which is the row already stored.
    QTest::newRow("the child link seen from the child") << "existeDoFilho" << int(R::JaExiste)
                                                        << "Já existe esta relação de parentesco com as pessoas escolhidas!";
}

void tst_CadastroFamiliar::refusals()
{
    QFETCH(QString, caso);
    QFETCH(int, resultado);
    QFETCH(QString, mensagem);
    FamiliasFixture f;
    const Familia fam(f);
    f.liga(fam.pedro, fam.maria, 8);
    // The marriage is seeded with the wife as origin, the opposite of Pedro's, so that both
    // orientations are met in one data set.
    f.liga(fam.rosa, fam.jorge, 8);
    f.liga(fam.pedro, fam.lucas, 1);
    TdmFamilias familias(f.db());
    CadastroFamiliar cadastro(familias, f.db(), f.messages());
    const CadastroFamiliar::Pessoa pedro{fam.pedro, "Pedro Souza (40) [Membro]"};
    const CadastroFamiliar::Pessoa ana{fam.ana, "Ana Lima"};
    const CadastroFamiliar::Pessoa lucas{fam.lucas, "Lucas Souza"};
    // The rows are read before the call, so the last comparison can show that a refusal writes
    // nothing.
    const QStringList antes = f.relacoes();
    CadastroFamiliar::Resultado r{};
    // Relative code 0 means that none was chosen; the index is a valid one, so nothing else can
    // cause the refusal.
    if (caso == "semParente")
        r = cadastro.Confirma(pedro, 0, QString(), 0);
    else if (caso == "mesma")
        r = cadastro.Confirma(pedro, fam.pedro, "Pedro Souza", 0);
    else if (caso == "mesmaSemParentesco")
        r = cadastro.Confirma(pedro, fam.pedro, "Pedro Souza", -1);
    else if (caso == "semParentesco")
        r = cadastro.Confirma(pedro, fam.ana, "Ana Lima", -1);
    else if (caso == "pessoaCasada")
        r = cadastro.Confirma(pedro, fam.ana, "Ana Lima", CadastroFamiliar::kIndiceConjuge);
    else if (caso == "parenteCasado")
        r = cadastro.Confirma(ana, fam.jorge, "Jorge Lima", CadastroFamiliar::kIndiceConjuge);
    else if (caso == "existe")
        r = cadastro.Confirma(pedro, fam.lucas, "Lucas Souza", 0);
    else if (caso == "existeDoFilho")
        r = cadastro.Confirma(lucas, fam.pedro, "Pedro Souza", 1);
    QCOMPARE(int(r), resultado);
    // Comparing the whole list requires exactly one message: the first refusal has to stop the
    // checks, or a second text would appear here.
    QCOMPARE(f.messages().texts(), QStringList{mensagem});
    QCOMPARE(f.relacoes(), antes);
}

// Each row gives the confirmed link, the answers in the order they are used, the questions in the
// order they must appear, and the new rows written with names instead of codes. Index 0 raises
// both kinds of offer, first to the spouse and then to the children. The other directed types
// tried here raise only the spouse offer, although Pedro has a son.
void tst_CadastroFamiliar::offers_data()
{
    QTest::addColumn<QString>("pessoa");
    QTest::addColumn<QString>("parente");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QStringList>("perguntas");
    QTest::addColumn<QStringList>("novas");
    // Pedro is married to Maria and father of Lucas; Jorge is married to Rosa.
    QTest::newRow("child of a father: offered to his wife and as a sibling, both Yes")
        << "pedro" << "ana" << 0 << QList<int>{Yes, Yes}
        << QStringList{"Gostaria de relacionar também Ana Lima como filho(a) de Maria Souza?",
                       "Gostaria de relacionar também Ana Lima como irmão(ã) de Lucas Souza?"}
        << QStringList{"ana>lucas:3", "maria>ana:1", "pedro>ana:1"};
    // A No refuses just its own offer: the second question still comes, and the link that the user
    // confirmed is stored anyway.
    QTest::newRow("child of a father: both No") << "pedro" << "ana" << 0 << QList<int>{No, No}
                                                << QStringList{"Gostaria de relacionar também Ana Lima como filho(a) de Maria Souza?",
                                                               "Gostaria de relacionar também Ana Lima como irmão(ã) de Lucas Souza?"}
                                                << QStringList{"pedro>ana:1"};
    // With direction "D" the offer goes through the relative's spouse, not the person's. Ana is
    // entered as child of Jorge, which stores jorge>ana:1, and his wife Rosa is then offered as
    // the other parent. Jorge has no child linked, so no sibling question follows.
    QTest::newRow("son of a married man: offered to his wife")
        << "ana" << "jorge" << 1 << QList<int>{Yes}
        << QStringList{"Gostaria de relacionar também Ana Lima como filho(a) de Rosa Lima?"}
        << QStringList{"jorge>ana:1", "rosa>ana:1"};
    // Index 4 is type 2 with direction "O": pedro>ana:2 is confirmed, and the offer repeats the
    // same type and orientation with Maria as origin, maria>ana:2.
    QTest::newRow("grandparent") << "pedro" << "ana" << 4 << QList<int>{Yes}
                                 << QStringList{"Gostaria de relacionar também Ana Lima como neto(a) de Maria Souza?"}
                                 << QStringList{"maria>ana:2", "pedro>ana:2"};
    QTest::newRow("grandchild") << "ana" << "jorge" << 5 << QList<int>{Yes}
                                << QStringList{"Gostaria de relacionar também Ana Lima como neto(a) de Rosa Lima?"}
                                << QStringList{"jorge>ana:2", "rosa>ana:2"};
    QTest::newRow("father-in-law") << "pedro" << "ana" << 7 << QList<int>{Yes}
                                   << QStringList{"Gostaria de relacionar também Ana Lima como genro/nora de Maria Souza?"}
                                   << QStringList{"maria>ana:4", "pedro>ana:4"};
    // The same type 4 as the row before, entered from the younger side: index 8 has direction "D",
    // so Jorge becomes the origin and the offer goes to Rosa.
    QTest::newRow("daughter-in-law") << "ana" << "jorge" << 8 << QList<int>{Yes}
                                     << QStringList{"Gostaria de relacionar também Ana Lima como genro/nora de Rosa Lima?"}
                                     << QStringList{"jorge>ana:4", "rosa>ana:4"};
    QTest::newRow("great-grandparent") << "pedro" << "ana" << 14 << QList<int>{Yes}
                                       << QStringList{"Gostaria de relacionar também Ana Lima como bisneto(a) de Maria Souza?"}
                                       << QStringList{"maria>ana:9", "pedro>ana:9"};
    // The refusal is tried on a "D" choice too: only the confirmed jorge>ana:9 remains.
    QTest::newRow("great-grandchild") << "ana" << "jorge" << 15 << QList<int>{No}
                                      << QStringList{"Gostaria de relacionar também Ana Lima como bisneto(a) de Rosa Lima?"}
                                      << QStringList{"jorge>ana:9"};
    QTest::newRow("great-great-grandparent")
        << "pedro" << "ana" << 16 << QList<int>{Yes}
        << QStringList{"Gostaria de relacionar também Ana Lima como tataraneto(a) de Maria Souza?"}
        << QStringList{"maria>ana:10", "pedro>ana:10"};
    QTest::newRow("great-great-grandchild")
        << "ana" << "jorge" << 17 << QList<int>{Yes}
        << QStringList{"Gostaria de relacionar também Ana Lima como tataraneto(a) de Rosa Lima?"}
        << QStringList{"jorge>ana:10", "rosa>ana:10"};
    // Ana has neither spouse nor children. Lucas already has Pedro as father, and Pedro has a
    // wife, yet that raises no question: the parents the child already has are not considered.
    QTest::newRow("no spouse, no children: nothing offered") << "ana" << "lucas" << 0 << QList<int>{} << QStringList{}
                                                             << QStringList{"ana>lucas:1"};
    // Pedro has both a wife and a son here, so the silence comes from the type and not from a lack
    // of people to offer.
    QTest::newRow("a cousin is never offered") << "pedro" << "ana" << 10 << QList<int>{} << QStringList{}
                                               << QStringList{"pedro>ana:6"};
    // Only one answer is queued, so it must reach the sibling question; a spouse question asked by
    // mistake would use it up and also break the comparison of the texts.
    QTest::newRow("an offered link that exists is not asked") << "pedro" << "rosa" << 0 << QList<int>{Yes}
                                                              << QStringList{"Gostaria de relacionar também Rosa Lima como irmão(ã) de Lucas Souza?"}
                                                              << QStringList{"pedro>rosa:1", "rosa>lucas:3"};
}

// Seeds two couples and a son, confirms one link, and expects the rows from before plus the row's
// new ones, no more and no fewer.
void tst_CadastroFamiliar::offers()
{
    QFETCH(QString, pessoa);
    QFETCH(QString, parente);
    QFETCH(int, indice);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, perguntas);
    QFETCH(QStringList, novas);
    FamiliasFixture f;
    const Familia fam(f);
    f.liga(fam.pedro, fam.maria, 8);
    f.liga(fam.jorge, fam.rosa, 8);
    f.liga(fam.pedro, fam.lucas, 1);
    // Rosa is already Maria's daughter: that offer is never asked.
    f.liga(fam.maria, fam.rosa, 1);
    // Taken after all the seeding, so the expected list below needs only the rows that the call
    // itself adds.
    const QStringList antes = f.relacoes();
    const QMap<QString, int> codigos{{"pedro", fam.pedro}, {"maria", fam.maria}, {"lucas", fam.lucas},
                                     {"ana", fam.ana},     {"jorge", fam.jorge}, {"rosa", fam.rosa}};
    // Maria is left out because no row uses her as the person or the relative; she appears only in
    // the offers, where her name comes from the database. A new row that names her needs an entry
    // here, or an empty name is passed.
    const QMap<QString, QString> nomes{{"pedro", "Pedro Souza"}, {"ana", "Ana Lima"}, {"jorge", "Jorge Lima"},
                                       {"lucas", "Lucas Souza"}, {"rosa", "Rosa Lima"}};
    TdmFamilias familias(f.db());
    CadastroFamiliar cadastro(familias, f.db(), f.messages());
    // The answers wait in a queue, so they are loaded before Confirma and in the order of the
    // expected questions.
    for (int r : respostas)
        f.messages().answerDialog(r);
    QCOMPARE(cadastro.Confirma({codigos[pessoa], nomes[pessoa]}, codigos[parente], nomes[parente], indice),
             CadastroFamiliar::Resultado::Incluido);
    QCOMPARE(f.messages().texts(), perguntas);
    QStringList esperadas = antes;
    // A copy is taken on purpose, since the loop rewrites it.
    for (QString n : novas) {
        // Turns names into codes: if Pedro had code 1 and Ana code 4, "pedro>ana:1" would become
        // "1>4:1". Plain replacement works because no key is part of another key; a new person
        // whose name contained "ana", for instance, would be damaged.
        for (auto it = codigos.cbegin(); it != codigos.cend(); ++it)
            n.replace(it.key(), QString::number(it.value()));
        esperadas << n;
    }
    // The new rows were appended at the end, while relacoes() is compared in text order, so the
    // list has to be sorted as strings first.
    esperadas.sort();
    QCOMPARE(f.relacoes(), esperadas);
}

// The confirmed link and its accepted offers must succeed or fail together. The offers themselves
// could be written, so any row left over would show that the failure did not undo them.
void tst_CadastroFamiliar::failedLinkLeavesNoOffer()
{
    FamiliasFixture f;
    const Familia fam(f);
    f.liga(fam.pedro, fam.maria, 8);
    f.liga(fam.pedro, fam.lucas, 1);
    const QStringList antes = f.relacoes();
    // The link itself fails when it is written (a full or damaged file does the same).
    f.db().ExecuteSqlite(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON Relacionamentos "
                                        "WHEN NEW.CodOrigem = %1 AND NEW.CodDestino = %2 "
                                        "BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                             .arg(fam.pedro)
                             .arg(fam.ana));
    TdmFamilias familias(f.db());
    CadastroFamiliar cadastro(familias, f.db(), f.messages());
    // One Yes for the offer to Maria and one for the sibling link with Lucas, so that there is
    // more to write than the link that fails.
    f.messages().answerDialog(Yes);
    f.messages().answerDialog(Yes);
    QCOMPARE(cadastro.Confirma({fam.pedro, "Pedro Souza"}, fam.ana, "Ana Lima", 0), CadastroFamiliar::Resultado::Falhou);
    // Two questions and then one error text; a higher count would mean that the offers reported
    // failures of their own.
    QCOMPARE(f.messages().texts().size(), 3);
    QCOMPARE(f.messages().texts().last(), "A alteração foi recusada por uma regra do banco de dados.");
    QCOMPARE(f.relacoes(), antes);
}

// "dobrada" seeds the link in both orientations, "perguntas" is the number of dialogs expected,
// and "excluida" is the value returned. The second question, with the count, appears only when
// more than one row would go.
void tst_CadastroFamiliar::removal_data()
{
    QTest::addColumn<bool>("dobrada");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<int>("perguntas");
    QTest::addColumn<bool>("excluida");
    QTest::newRow("one row, Yes") << false << QList<int>{Yes} << 1 << true;
    QTest::newRow("one row, No") << false << QList<int>{No} << 1 << false;
    QTest::newRow("stored both ways, Yes twice") << true << QList<int>{Yes, Yes} << 2 << true;
    // Yes to the first question alone must not delete anything: the No to the count has to leave
    // both rows in place.
    QTest::newRow("stored both ways, No to the count") << true << QList<int>{Yes, No} << 2 << false;
}

void tst_CadastroFamiliar::removal()
{
    QFETCH(bool, dobrada);
    QFETCH(QList<int>, respostas);
    QFETCH(int, perguntas);
    QFETCH(bool, excluida);
    FamiliasFixture f;
    const Familia fam(f);
    // Stored with Pedro as origin, while the removal below is asked from Lucas's side, so even the
    // single-row cases need the search in the swapped orientation.
    f.liga(fam.pedro, fam.lucas, 3);
    if (dobrada)
        f.liga(fam.lucas, fam.pedro, 3);
    // Another relationship between the two stays.
    f.liga(fam.pedro, fam.lucas, 6);
    TdmFamilias familias(f.db());
    CadastroFamiliar cadastro(familias, f.db(), f.messages());
    for (int r : respostas)
        f.messages().answerDialog(r);
    // The last argument is the type code (3, sibling), not the choice index that Confirma takes.
    QCOMPARE(cadastro.ExcluiFamiliar({fam.lucas, "Lucas Souza"}, fam.pedro, "Pedro Souza (40)", 3), excluida);
    const QStringList textos = f.messages().texts();
    QCOMPARE(textos.size(), perguntas);
    QCOMPARE(textos.first(), "Confirma a exclusão do relacionamento entre \"Lucas Souza\" e \"Pedro Souza (40)\"?");
    if (perguntas == 2)
        QCOMPARE(textos.at(1), "Existem 2 ocorrências deste relacionamento cadastradas no sistema. Caso continue a "
                               "exclusão estará excluindo todas estas ocorrências e, caso deseje manter somente uma, "
                               "deverá recriá-la posteriormente. Deseja continuar a exclusão assim mesmo?");
    // Removed means no row in either orientation; refused means as many rows as were seeded, 2
    // when doubled and 1 otherwise.
    QCOMPARE(f.count("SELECT Count(*) FROM Relacionamentos WHERE CodTipoRelacionamento = 3"),
             excluida ? 0 : (dobrada ? 2 : 1));
    QCOMPARE(f.count("SELECT Count(*) FROM Relacionamentos WHERE CodTipoRelacionamento = 6"), 1);
}

// The name and the code must agree in each case: either both give the spouse or both give their
// "none" value, "Inexistente" and kSemConjuge.
void tst_CadastroFamiliar::spouseLookups_data()
{
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("temConjuge");
    QTest::newRow("none") << QStringList{} << "Inexistente" << false;
    QTest::newRow("as origin") << QStringList{"pedro>maria"} << "Maria Souza" << true;
    QTest::newRow("as destination") << QStringList{"maria>pedro"} << "Maria Souza" << true;
    // Two rows but one person: the look-up has to count distinct spouses, not rows, or this case
    // would end like the next one.
    QTest::newRow("stored both ways is one spouse") << QStringList{"pedro>maria", "maria>pedro"} << "Maria Souza" << true;
    // With two different people there is no way to choose, so the answer is the same as for no
    // spouse. The second row has Pedro as destination, so both columns must be read to notice the
    // conflict.
    QTest::newRow("two spouses give none") << QStringList{"pedro>maria", "ana>pedro"} << "Inexistente" << false;
}

void tst_CadastroFamiliar::spouseLookups()
{
    QFETCH(QStringList, linhas);
    QFETCH(QString, nome);
    QFETCH(bool, temConjuge);
    FamiliasFixture f;
    const Familia fam(f);
    const QMap<QString, int> c{{"pedro", fam.pedro}, {"maria", fam.maria}, {"ana", fam.ana}};
    // Splits "pedro>maria" at the sign into origin and destination; type 8 is the marriage link.
    for (const QString &l : linhas)
        f.liga(c[l.section('>', 0, 0)], c[l.section('>', 1, 1)], 8);
    f.liga(fam.pedro, fam.lucas, 1);  // not a spouse
    TdmFamilias familias(f.db());
    QCOMPARE(familias.RetornaNomeConjuge(fam.pedro), nome);
    QCOMPARE(familias.RetornaCodConjuge(fam.pedro), temConjuge ? fam.maria : TdmFamilias::kSemConjuge);
    // Holds even in the "none" case, thanks to the link to Lucas: any relationship counts here,
    // not just a spouse.
    QCOMPARE(familias.ExisteFamiliar(fam.pedro), true);
    QCOMPARE(familias.ExisteFamiliar(fam.lucas), true);  // only a destination
    // Rosa appears in no row, neither as origin nor as destination.
    QCOMPARE(familias.ExisteFamiliar(fam.rosa), false);
}

// A sibling link has no natural direction, so it is stored as entered and must be recognised from
// either end. No answers are queued: neither man has a spouse or child linked, so no offer can
// arise.
void tst_CadastroFamiliar::symmetricLinkIsStoredOnceAndReadFromBothSides()
{
    FamiliasFixture f;
    const Familia fam(f);
    TdmFamilias familias(f.db());
    CadastroFamiliar cadastro(familias, f.db(), f.messages());
    // The 6 is the choice index for brother, which stands for type 3; this stores Pedro as origin
    // and Jorge as destination.
    QCOMPARE(cadastro.Confirma({fam.pedro, "Pedro Souza"}, fam.jorge, "Jorge Lima", 6), CadastroFamiliar::Resultado::Incluido);
    // The brother seen from the other side is the same link.
    QCOMPARE(cadastro.Confirma({fam.jorge, "Jorge Lima"}, fam.pedro, "Pedro Souza", 6), CadastroFamiliar::Resultado::JaExiste);
    QCOMPARE(f.relacoes().size(), 1);
    QCOMPARE(familias.Familiares(fam.jorge, "M").size(), 1);
    // The relation text of the list writes "Irmão" with a capital, unlike the "É irmão de" of
    // Legendas, so the two cannot be compared with each other.
    QCOMPARE(familias.Familiares(fam.jorge, "M").first().relacao, QStringLiteral("É Irmão de"));
    // A row stored both ways before is read as one.
    f.liga(fam.jorge, fam.pedro, 3);
    // Pedro now has two type 3 rows with Jorge, one in each orientation, and the list must merge
    // them into a single entry.
    const auto lista = familias.Familiares(fam.pedro, "M");
    QCOMPARE(lista.size(), 1);
    QCOMPARE(lista.first().codigo, fam.jorge);
}

// "linhas" counts the matching rows at the end. In the last case the single row is the seeded one,
// so a result of 2 would mean a duplicate was written.
void tst_CadastroFamiliar::offerAfterSave_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("perguntas");
    QTest::addColumn<int>("linhas");
    QTest::newRow("Yes stores it") << false << Yes << 1 << 1;
    QTest::newRow("No stores nothing") << false << No << 1 << 0;
    QTest::newRow("an existing link is not asked") << true << Yes << 0 << 1;
}

void tst_CadastroFamiliar::offerAfterSave()
{
    QFETCH(bool, existe);
    QFETCH(int, resposta);
    QFETCH(int, perguntas);
    QFETCH(int, linhas);
    FamiliasFixture f;
    const Familia fam(f);
    if (existe)
        f.liga(fam.maria, fam.lucas, 1);
    TdmFamilias familias(f.db());
    CadastroFamiliar cadastro(familias, f.db(), f.messages());
    // Queued in every case; when the link already exists no question is asked and the answer
    // simply stays unused.
    f.messages().answerDialog(resposta);
    // The codes go origin first (Maria, Lucas) but the names go the other way round (Lucas,
    // Maria). Both names are strings, so swapping them compiles and only the question below,
    // "Maria Souza é mãe de Lucas Souza", would show it.
    cadastro.IncluiParentescoSeNaoIncluido(fam.maria, fam.lucas, "mãe", "Lucas Souza", "Maria Souza", 1);
    QCOMPARE(f.messages().texts().size(), perguntas);
    // first() needs a non-empty list, so the text is checked only when a question is expected.
    if (perguntas)
        QCOMPARE(f.messages().texts().first(),
                 "Gostaria criar o relacionamento de parentesco \"Maria Souza é mãe de Lucas Souza\"?");
    // Both codes are fixed in the condition, so a row stored with the child as origin would not be
    // counted.
    QCOMPARE(f.count("SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = :o AND CodDestino = :d "
                     "AND CodTipoRelacionamento = 1",
                     {{"o", fam.maria}, {"d", fam.lucas}}),
             linhas);
}

// Reads the same family from each member's side. The rows do not change; what changes is the
// caption, which depends on the reader's sex and on whether the reader is origin or destination.
void tst_CadastroFamiliar::relativesOfAFamily()
{
    FamiliasFixture f;
    const Familia fam(f);
    // Added after Lucas but expected before him in Pedro's list, which shows that the order
    // follows the name and not the insertion.
    const int bia = f.addPessoa("Beatriz Souza", "F", "M", "F");
    f.liga(fam.pedro, fam.maria, 8);
    f.liga(fam.pedro, fam.lucas, 1);
    // Maria is linked to Beatriz but not to Lucas, so he must be missing from her list and she
    // from his: nothing is inferred through the marriage.
    f.liga(fam.maria, bia, 1);
    f.liga(fam.pedro, bia, 1);
    TdmFamilias familias(f.db());
    // Joins caption, name and direction into one string per relative, so that a single comparison
    // covers content and order.
    const auto legendas = [&](int codigo, const QString &sexo) {
        QStringList l;
        for (const auto &r : familias.Familiares(codigo, sexo))
            l << r.relacao + " " + r.nome + " " + r.direcao;
        return l;
    };
    // By the type's order (spouse first), then the caption, then the name.
    QCOMPARE(legendas(fam.pedro, "M"),
             (QStringList{"É Marido de Maria Souza O", "É Pai de Beatriz Souza O", "É Pai de Lucas Souza O"}));
    // The marriage row has Pedro as origin, so Maria reads it with "D", yet the caption is still
    // the wife's because it follows her own sex.
    QCOMPARE(legendas(fam.maria, "F"), (QStringList{"É Esposa de Pedro Souza D", "É Mãe de Beatriz Souza O"}));
    QCOMPARE(legendas(bia, "F"), (QStringList{"É Filha de Maria Souza D", "É Filha de Pedro Souza D"}));
    QCOMPARE(legendas(fam.lucas, "M"), QStringList{"É Filho de Pedro Souza D"});
    // The sex must be the person's own.
    QVERIFY(legendas(fam.lucas, "F").isEmpty());
}

// Q_OBJECT is used in a .cpp, so the generated .moc must be included after the class for the test
// to link.
QTEST_MAIN(tst_CadastroFamiliar)
#include "tst_CadastroFamiliar.moc"
