/*
 * Tests a person's history at three levels: the suggestion lists of ComplementosHistorico, the
 * rules of HistoricoParticipante for saving, copying and choosing, and the dialog and tab built on
 * top of it. Each test creates its own Fixture, and those that need the rules then create a
 * TdmParticipantes and a HistoricoParticipante, in that order because each is passed to the next.
 * Answers to questions are queued with answerDialog before the call that asks them. Outcomes are
 * read from return values, the recorded message texts, the reported field and the rows of
 * Historico.
 */
#include "support/PessoasFixture.h"

#include "core/db/StoredDate.h"
#include "core/services/MessageService.h"
#include "people/ComplementosHistorico.h"
#include "people/HistoricoParticipante.h"
#include "people/dtmParticipantes.h"
#include "people/formEscolheDataETipoDeHistorico.h"
#include "people/framHistoricoParticipante.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>

// A person's history: what each complement kind suggests, the checks of a
// save (birth and death days, before 1900, type, date, empty complements),
// the dialog's "OK", the copy to another person, the automatic history of a
// team type, and the dialog and the tab offscreen.
class tst_HistoricoParticipante : public QObject
{
    Q_OBJECT

private slots:
    void suggestions_data();
    void suggestions();
    void kindsOfTheEditor();
    void dateChecks_data();
    void dateChecks();
    void emptyFields_data();
    void emptyFields();
    void dialogConfirmation();
    void copyToAnotherPerson();
    void automaticType_data();
    void automaticType();
    void dialogOffscreen();
    void tabInsertsAnItem();
    void tabTypesButtonReadsTheTypesAgain();
};

namespace {

constexpr int Yes = MessageService::mrYes;
constexpr int No = MessageService::mrNo;

struct Fixture : PessoasFixture
{
    Fixture()
    {
        ReferenceTables::Create(db(), {"TiposHistorico", "TiposEquipe", "Projetos", "Funcoes", "TiposFuncao",
                                       "RecursosTecnicos", "Bibliografias"});
        // The codes follow insertion order: 1 "Batismo", 2 "Anotação", 3 "Entrega de literatura",
        // 4 "Observação". The data rows of the tests use these numbers, so inserting a type in the
        // middle would shift them.
        for (const auto &[nome, c1, c2, t1, t2] :
             {std::tuple{"Batismo", "Igreja", "Pastor", "IG", "PF"}, {"Anotação", "", "", "IX", "IX"},
              {"Entrega de literatura", "Turma", "Revista", "TU", "BB"}, {"Observação", "Assunto", "", "TL", "IX"}})
            exec("INSERT INTO TiposHistorico (Nome, NomeComp1, NomeComp2, TipoComp1, TipoComp2) VALUES (:n, :c1, :c2, :t1, :t2)",
                 {{"n", QString::fromUtf8(nome)}, {"c1", c1}, {"c2", c2}, {"t1", t1}, {"t2", t2}});
        // The codes are kept because the Historico rows below and the tests refer to these two
        // people; they must be added before those rows.
        ana = addPessoa("Ana Lima", "F", "M", "F");
        bruno = addPessoa("Bruno Reis");
        // The link letter decides which suggestion kind finds each organisation: "I" answers to
        // IG, "W" and "G" to CG, "S" to SM, "A" to AS, "X" to CV and "R" to FR.
        for (const auto &[nome, vinculo] : {std::pair{"Igreja Central", "I"}, {"Congregação Norte", "W"},
                                            {"Congregação Sul", "G"}, {"Seminário Teológico", "S"},
                                            {"Associação Batista", "A"}, {"Convenção Estadual", "X"},
                                            {"Gráfica Luz", "R"}})
            addPessoa(QString::fromUtf8(nome), "J", vinculo);
        // One team for each letter that CR, CS, TU and CL look for, plus a nameless one of type
        // "U" that must not reach a list.
        for (const auto &[nome, tipo] : {std::pair{"Coral", "L"}, {"Classe de Jovens", "A"}, {"Turma 2026", "U"},
                                         {"Célula Vila", "C"}, {"", "U"}})
            exec("INSERT INTO Equipes (Nome, TipoEquipe) VALUES (:n, :t)", {{"n", QString::fromUtf8(nome)}, {"t", tipo}});
        exec("INSERT INTO Projetos (Codigo, Nome) VALUES (1, 'Projeto Vida')");
        // Inserted against their start dates, so a list in insertion order would fail the EV row.
        exec("INSERT INTO Eventos (Nome, Pago, DataInicial) VALUES ('Culto', 'N', '2026-02-01 00:00:00')");
        exec("INSERT INTO Eventos (Nome, Pago, DataInicial) VALUES ('Ágape', 'N', '2026-01-01 00:00:00')");
        exec("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (1, 'Música', 2)");
        // Type 23 separates two kinds: its function "Inglês" is listed by QU but left out by FN.
        exec("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (23, 'Língua', 4)");
        exec("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Tenor', 1)");
        exec("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Inglês', 23)");
        exec("INSERT INTO RecursosTecnicos (Nome) VALUES ('Projetor')");
        exec("INSERT INTO Bibliografias (Codigo, Nome) VALUES (1, 'Bíblia de Estudo')");
        // Texts typed earlier for the first type.
        exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento, Complemento2) "
             "VALUES (:p, 1, '2020-01-01 00:00:00', 'Igreja de Outrora', 'Pr. Antigo')",
             {{"p", bruno}});
        // This is Bruno's second history row. copyToAnotherPerson relies on him having exactly
        // two, and Ana having none.
        exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) "
             "VALUES (:p, 4, '2020-01-01 00:00:00', 'Visita')",
             {{"p", bruno}});
    }
    int ana = 0, bruno = 0;
};

} // namespace

void tst_HistoricoParticipante::suggestions_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("codTipo");
    QTest::addColumn<int>("posicao");
    QTest::addColumn<QStringList>("sugestoes");
    // Position 2 reads Complemento2, so "Pr. Antigo" joins the two people, while "Igreja de
    // Outrora", stored in position 1 of the same type, stays out.
    QTest::newRow("PF with the stored texts of the position") << "PF" << 1 << 2
                                                              << QStringList{"Ana Lima", "Bruno Reis", "Pr. Antigo"};
    // Type 3 has no rows in Historico, so the list is just the seven people of kind "J", in name
    // order.
    QTest::newRow("PJ") << "PJ" << 3 << 1
                        << QStringList{"Associação Batista", "Congregação Norte", "Congregação Sul", "Convenção Estadual",
                                       "Gráfica Luz", "Igreja Central", "Seminário Teológico"};
    QTest::newRow("IG with the stored texts") << "IG" << 1 << 1 << QStringList{"Igreja Central", "Igreja de Outrora"};
    // Wider than IG: besides the "I" church it takes in the "W" and "G" congregations.
    QTest::newRow("IC") << "IC" << 3 << 1 << QStringList{"Congregação Norte", "Congregação Sul", "Igreja Central"};
    QTest::newRow("TL: only the texts of the type and position") << "TL" << 4 << 1 << QStringList{"Visita"};
    QTest::newRow("TL without earlier items") << "TL" << 3 << 1 << QStringList{};
    // Asked with type 1 and position 1, where "Igreja de Outrora" is stored, this kind still lists
    // only registered names; the stored text is not mixed in as it is for IG.
    QTest::newRow("CG") << "CG" << 1 << 1 << QStringList{"Congregação Norte", "Congregação Sul"};
    QTest::newRow("SM") << "SM" << 1 << 1 << QStringList{"Seminário Teológico"};
    QTest::newRow("AS") << "AS" << 1 << 1 << QStringList{"Associação Batista"};
    QTest::newRow("CV") << "CV" << 1 << 1 << QStringList{"Convenção Estadual"};
    QTest::newRow("FR") << "FR" << 1 << 1 << QStringList{"Gráfica Luz"};
    // All four named teams, whatever their type. "Célula Vila" comes before "Classe de Jovens"
    // because "é" sorts as "e", ahead of "l".
    QTest::newRow("EQ") << "EQ" << 1 << 1 << QStringList{"Célula Vila", "Classe de Jovens", "Coral", "Turma 2026"};
    QTest::newRow("CS") << "CS" << 1 << 1 << QStringList{"Classe de Jovens"};
    QTest::newRow("CR") << "CR" << 1 << 1 << QStringList{"Coral"};
    QTest::newRow("CL") << "CL" << 1 << 1 << QStringList{"Célula Vila"};
    QTest::newRow("TU skips an empty name") << "TU" << 1 << 1 << QStringList{"Turma 2026"};
    // A known kind with nothing to offer gives an empty list, which differs from the missing value
    // an unknown kind gives in kindsOfTheEditor.
    QTest::newRow("DP without teams") << "DP" << 1 << 1 << QStringList{};
    QTest::newRow("PT") << "PT" << 1 << 1 << QStringList{"Projeto Vida"};
    QTest::newRow("EV by start date") << "EV" << 1 << 1 << QStringList{"Ágape", "Culto"};
    QTest::newRow("FN: functions exercised only") << "FN" << 1 << 1 << QStringList{"Tenor"};
    QTest::newRow("QU") << "QU" << 1 << 1 << QStringList{"Inglês", "Tenor"};
    QTest::newRow("RM") << "RM" << 1 << 1 << QStringList{"Projetor"};
    QTest::newRow("BB, not offered by the editor") << "BB" << 3 << 2 << QStringList{"Bíblia de Estudo"};
    QTest::newRow("IX empties") << "IX" << 2 << 1 << QStringList{};
}

void tst_HistoricoParticipante::suggestions()
{
    QFETCH(QString, tipo);
    QFETCH(int, codTipo);
    QFETCH(int, posicao);
    QFETCH(QStringList, sugestoes);
    Fixture f;
    const auto lista = ComplementosHistorico::Sugestoes(f.db(), tipo, codTipo, posicao);
    // QVERIFY leaves the test function on failure, so the dereference below is reached only with a
    // list present.
    QVERIFY(lista.has_value());
    QCOMPARE(*lista, sugestoes);
}

void tst_HistoricoParticipante::kindsOfTheEditor()
{
    // The argument is the word used for a cell group; it comes back as the name of kind "CL".
    const auto tipos = ComplementosHistorico::Tipos("Pequeno Grupo");
    // Adding or removing a kind of the editor must change this number. "BB" is not among the 32,
    // although Sugestoes answers for it.
    QCOMPARE(tipos.size(), 32);
    QStringList codigos;
    for (const auto &t : tipos) {
        codigos << t.codigo;
        if (t.codigo == "CL")
            QCOMPARE(t.nome, "Pequeno Grupo");
    }
    QVERIFY(!codigos.contains("BB"));
    QCOMPARE(tipos.first().nome, "Associação");
    // In Portuguese order whatever the machine's locale: a cell word with an
    // accent goes before "Classe", as the database orders them.
    QStringList nomes;
    for (const auto &t : ComplementosHistorico::Tipos("Célula"))
        nomes << t.nome;
    // Needed before the order check: indexOf gives -1 for a missing name, and -1 would pass as
    // coming before "Classe".
    QVERIFY(nomes.indexOf("Célula") >= 0);
    QVERIFY(nomes.indexOf("Célula") < nomes.indexOf("Classe"));
    // A kind outside the table leaves a list as it was.
    Fixture f;
    QVERIFY(!ComplementosHistorico::Sugestoes(f.db(), "ZZ", 1, 1).has_value());
}

void tst_HistoricoParticipante::dateChecks_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QDate>("falecimento");
    QTest::addColumn<QDate>("data");
    // Answers in the order the questions are asked. An empty mensagem means that no message at all
    // may appear.
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("salvo");
    // The two limits are treated differently: the birth day itself is refused and the day of death
    // accepted, so valid items run from 11 May 1990 to 1 January 2020.
    const QDate nasc(1990, 5, 10), falec(2020, 1, 1);
    const QString antes = "A data do item de histórico não pode ser menor ou igual a data de nascimento!";
    const QString depois = "A data do item de histórico não pode ser maior que a data de falecimento!";
    QTest::newRow("on the birth day") << nasc << falec << nasc << QList<int>{} << antes << false;
    QTest::newRow("before birth") << nasc << falec << nasc.addDays(-1) << QList<int>{} << antes << false;
    QTest::newRow("the day after birth") << nasc << falec << nasc.addDays(1) << QList<int>{} << QString() << true;
    QTest::newRow("on the day of death") << nasc << falec << falec << QList<int>{} << QString() << true;
    QTest::newRow("the day after death") << nasc << falec << falec.addDays(1) << QList<int>{} << depois << false;
    const QString q1900 = "A data do movimento é anterior a 1900 (31/12/1899). Deseja salvar mesmo assim?";
    // An invalid QDate is stored as NULL by dateChecks, so neither limit applies and the 1900
    // question stands alone.
    QTest::newRow("before 1900, Yes") << QDate() << QDate() << QDate(1899, 12, 31) << QList<int>{Yes} << q1900 << true;
    QTest::newRow("before 1900, No") << QDate() << QDate() << QDate(1899, 12, 31) << QList<int>{No} << q1900 << false;
    QTest::newRow("1900 itself") << QDate() << QDate() << QDate(1900, 1, 1) << QList<int>{} << QString() << true;
}

void tst_HistoricoParticipante::dateChecks()
{
    QFETCH(QDate, nascimento);
    QFETCH(QDate, falecimento);
    QFETCH(QDate, data);
    QFETCH(QList<int>, respostas);
    QFETCH(QString, mensagem);
    QFETCH(bool, salvo);
    Fixture f;
    // The stored dates carry a time of day: only the day counts.
    f.exec("UPDATE Participantes SET DataNasc = :n, DataFalec = :f WHERE Codigo = :c",
           {{"n", nascimento.isValid() ? QVariant(StoredDate::wallClock(nascimento, QTime(23, 0))) : QVariant()},
            {"f", falecimento.isValid() ? QVariant(StoredDate::wallClock(falecimento, QTime(8, 0))) : QVariant()},
            {"c", f.ana}});
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    // Queued before Salva, because the question is asked and answered inside that call.
    for (int r : respostas)
        f.messages().answerDialog(r);
    HistoricoParticipante::Item item;
    // Type 2 has no complement labels, and both field arguments are left at their defaults, so no
    // question about empty complements mixes with the date messages.
    item.tipo = 2;  // no complements
    item.data = data;
    const int codigo = h.Salva(f.ana, item, {}, {});
    // Salva returns the code of the item, or 0 when it was refused.
    QCOMPARE(codigo != 0, salvo);
    // The whole list is compared, so an unexpected extra message fails the test as well.
    QCOMPARE(f.messages().texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QCOMPARE(f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :p", {{"p", f.ana}}), salvo ? 1 : 0);
}

void tst_HistoricoParticipante::emptyFields_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("comData");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QStringList>("textos");
    // The field to receive the focus: 0 type, 1 date, 2 first complement, 3 second complement, -1
    // when nothing is reported.
    QTest::addColumn<int>("foco");
    QTest::addColumn<bool>("salvo");
    const QString c1 = "Confirma a inclusão do histórico com o campo \"Igreja\" vazio?";
    const QString c2 = "Confirma a inclusão do histórico com o campo \"Pastor\" vazio?";
    QTest::newRow("no type") << 0 << true << QList<int>{} << QStringList{"O campo \"Tipo de informação\" não pode estar vazio!"}
                             << 0 << false;
    QTest::newRow("no date") << 1 << false << QList<int>{} << QStringList{"Você se esqueceu de preencher o campo \"data\"!"}
                             << 1 << false;
    // A "No" ends the checks at once: the second complement is empty too, yet its question does
    // not appear among the texts.
    QTest::newRow("first complement empty, No") << 1 << true << QList<int>{No} << QStringList{c1} << 2 << false;
    QTest::newRow("both empty, Yes then No") << 1 << true << QList<int>{Yes, No} << QStringList{c1, c2} << 3 << false;
    QTest::newRow("both empty, Yes twice") << 1 << true << QList<int>{Yes, Yes} << QStringList{c1, c2} << -1 << true;
}

void tst_HistoricoParticipante::emptyFields()
{
    QFETCH(int, tipo);
    QFETCH(bool, comData);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, textos);
    QFETCH(int, foco);
    QFETCH(bool, salvo);
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    for (int r : respostas)
        f.messages().answerDialog(r);
    HistoricoParticipante::Item item;
    item.tipo = tipo;
    item.data = comData ? QDate(2025, 4, 1) : QDate();
    int focado = -1;
    // Each group holds whether the field is visible, its label and its text. The first text is a
    // single space, which must count as empty just like the empty second one.
    QCOMPARE(h.Salva(f.ana, item, {true, "Igreja", " "}, {true, "Pastor", ""}, &focado) != 0, salvo);
    QCOMPARE(f.messages().texts(), textos);
    QCOMPARE(focado, foco);
}

void tst_HistoricoParticipante::dialogConfirmation()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    int foco = -1;
    // Type 0 stands for no choice made.
    QVERIFY(!h.ConfirmaEscolha(0, QDate(2025, 4, 1), {}, {}, &foco));
    QCOMPARE(f.messages().texts(), QStringList{"Você precisa escolher um tipo de histórico!"});
    QCOMPARE(foco, 0);
    // A refused confirmation must leave the last choice as it was, because the next dialog
    // proposes from it.
    QCOMPARE(h.Escolhido().CodTipoHistorico, 0);
    // The second complement is empty but marked as not visible, so no answer is queued for it.
    QVERIFY(h.ConfirmaEscolha(1, QDate(2025, 4, 1), {true, "Igreja", "Igreja Central"}, {false, "Pastor", ""}));
    QCOMPARE(h.Escolhido().CodTipoHistorico, 1);
    QCOMPARE(h.Escolhido().Data, QDate(2025, 4, 1));
    QCOMPARE(h.Escolhido().Complemento, "Igreja Central");
}

void tst_HistoricoParticipante::copyToAnotherPerson()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    // Initialised by position, so this line depends on the order of the members of Item.
    const HistoricoParticipante::Item item{0, 1, QDate(2024, 6, 2), "Igreja Central", "Pr. João", "Nas águas", QString()};
    // Person 0 means that nobody was chosen; the copy stops with a message.
    QVERIFY(!h.Copia(item, 0));
    QCOMPARE(f.messages().texts(), QStringList{"Você precisa escolher uma pessoa!"});
    // The texts accumulate from call to call, so they are emptied to let the next comparison see
    // only new ones.
    f.messages().clear();
    QVERIFY(h.Copia(item, f.ana));
    QVERIFY(h.Copia(item, f.ana));  // identical: nothing added, still told
    QCOMPARE(f.messages().texts(), (QStringList{"Histórico copiado com sucesso!", "Histórico copiado com sucesso!"}));
    QCOMPARE(f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :p", {{"p", f.ana}}), 1);
    // Without the right to write history nothing is copied.
    f.messages().clear();
    f.principal->permissoes->SetTodas(false);
    QVERIFY(!h.Copia(item, f.bruno));
    // The two rows are the ones the fixture gave Bruno; a third would mean that the copy went
    // through.
    QCOMPARE(f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :p", {{"p", f.bruno}}), 2);
    // value(0) gives an empty string when there is no message, so the check fails instead of
    // reading past the end of the list.
    QVERIFY(f.messages().texts().value(0).contains("Pessoas - Incluir item do histórico"));
}

void tst_HistoricoParticipante::automaticType_data()
{
    QTest::addColumn<bool>("entrada");
    QTest::addColumn<bool>("comFuncao");
    QTest::addColumn<int>("tipo");
    QTest::newRow("enters without function") << true << false << 11;
    QTest::newRow("enters with function") << true << true << 12;
    QTest::newRow("leaves without function") << false << false << 13;
    // The INSERT in automaticType leaves out CodTipoHistFimComFuncao, and an unset type is
    // reported as 0.
    QTest::newRow("leaves with function: none") << false << true << 0;
}

void tst_HistoricoParticipante::automaticType()
{
    QFETCH(bool, entrada);
    QFETCH(bool, comFuncao);
    QFETCH(int, tipo);
    Fixture f;
    // Three different numbers, so the returned value tells which column was read. None of them is
    // a seeded history type: TipoAutomatico is only asked for the number.
    f.exec("INSERT INTO TiposEquipe (Codigo, Nome, CodTipoHistInicioSemFuncao, CodTipoHistInicioComFuncao, "
           "CodTipoHistFimSemFuncao) VALUES ('L', 'Coro', 11, 12, 13)");
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    QCOMPARE(h.TipoAutomatico("L", entrada, comFuncao), tipo);
    // A team type without a row in TiposEquipe also gives 0, whatever the direction.
    QCOMPARE(h.TipoAutomatico("Z", entrada, comFuncao), 0);
}

void tst_HistoricoParticipante::dialogOffscreen()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    // The dialog is never run with exec. The test calls Prepara and Confirma itself, so no event
    // loop waits for a user.
    TfrmEscolheDataETipoDeHistorico dialogo(h, f.db(), QDate(2026, 3, 10));
    dialogo.Prepara("Ana Lima", 0);
    // Nothing was chosen before in this h, so there is no type to propose and the box starts
    // without a selection.
    QCOMPARE(dialogo.TipoHistorico()->currentIndex(), -1);
    dialogo.Confirma();
    // A refused Confirma does not accept the dialog, so result() still has the value a new QDialog
    // starts with.
    QCOMPARE(dialogo.result(), int(QDialog::Rejected));
    QCOMPARE(f.messages().texts(), QStringList{"Você precisa escolher um tipo de histórico!"});
    // "Anotação": no complement at all.
    dialogo.TipoHistorico()->setCurrentIndex(dialogo.TipoHistorico()->findText("Anotação"));
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the signal is raised by hand to make the dialog react to the new type.
    emit dialogo.TipoHistorico()->activated(dialogo.TipoHistorico()->currentIndex());
    // isHidden is used because the dialog is not shown: isVisible would be false for every child
    // and prove nothing.
    QVERIFY(dialogo.Complemento(1)->isHidden());
    QVERIFY(dialogo.Complemento(2)->isHidden());
    // "Batismo" offers the churches and the people.
    dialogo.TipoHistorico()->setCurrentIndex(dialogo.TipoHistorico()->findText("Batismo"));
    emit dialogo.TipoHistorico()->activated(dialogo.TipoHistorico()->currentIndex());
    QVERIFY(!dialogo.Complemento(1)->isHidden());
    QCOMPARE(dialogo.Complemento(1)->findText("Igreja Central") >= 0, true);
    dialogo.Complemento(1)->setEditText("Igreja Central");
    f.messages().answerDialog(Yes);  // the pastor left empty
    dialogo.Confirma();
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(h.Escolhido().Complemento, "Igreja Central");
    // The date was not touched in the dialog, so it is the one passed to the constructor.
    QCOMPARE(h.Escolhido().Data, QDate(2026, 3, 10));
    // The next showing proposes the last choice.
    dialogo.Prepara("Bruno Reis", 0);
    // The choice lives in h, not in the person, so "Batismo" is proposed for Bruno although it was
    // confirmed for Ana.
    QCOMPARE(dialogo.TipoHistorico()->currentText(), "Batismo");
    QCOMPARE(dialogo.Complemento(1)->currentText(), "Igreja Central");
}

void tst_HistoricoParticipante::tabInsertsAnItem()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    // Declared after h because it uses it; locals are destroyed in reverse order, so the tab goes
    // first.
    TfraHistoricoParticipante aba(h, f.sessao());
    aba.show();
    QList<int> estados;
    // Collects the state numbers reported by the tab. The later comparison with {1, 0} also shows
    // that SetPessoa reports no change: only Novo and the save do.
    aba.SetAoMudarEstado([&](int e) { estados << e; });
    aba.SetPessoa(f.ana);
    QCOMPARE(aba.Grade()->rowCount(), 0);
    aba.Novo();
    QCOMPARE(aba.EstadoAtual(), TfraHistoricoParticipante::Incluindo);
    QCOMPARE(aba.DataHistorico()->date(), QDate(2026, 3, 10));
    // No type is selected yet, so there is no complement to fill in.
    QVERIFY(aba.Complemento(1)->isHidden());
    aba.TipoHistorico()->setCurrentIndex(aba.TipoHistorico()->findText("Batismo"));
    emit aba.TipoHistorico()->activated(aba.TipoHistorico()->currentIndex());
    QVERIFY(!aba.Complemento(1)->isHidden());
    aba.Complemento(1)->setEditText("Igreja Central");
    aba.Complemento(2)->setEditText("Pr. João");
    // Both complements have text, so no question is expected and no answer is queued.
    QVERIFY(aba.Salva());
    QCOMPARE(aba.EstadoAtual(), TfraHistoricoParticipante::Navegando);
    QCOMPARE(estados, (QList<int>{1, 0}));
    QCOMPARE(aba.Grade()->rowCount(), 1);
    QCOMPARE(aba.Grade()->item(0, 1)->text(), "Batismo");
    // The grid is checked for the type in column 1 and the first complement in column 2; the
    // second complement is looked up in the table instead.
    QCOMPARE(aba.Grade()->item(0, 2)->text(), "Igreja Central");
    QCOMPARE(f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :p AND Complemento2 = 'Pr. João'",
                     {{"p", f.ana}}),
             1);
    // Delete asks first.
    f.messages().answerDialog(No);
    // No row is selected by the test, so Exclui has to act on the item that the save left in the
    // grid.
    aba.Exclui();
    QCOMPARE(aba.Grade()->rowCount(), 1);
    f.messages().answerDialog(Yes);
    aba.Exclui();
    QCOMPARE(aba.Grade()->rowCount(), 0);
}

void tst_HistoricoParticipante::tabTypesButtonReadsTheTypesAgain()
{
    Fixture f;
    TdmParticipantes dm(f.sessao(), f.settings);
    HistoricoParticipante h(f.sessao(), dm);
    TfraHistoricoParticipante aba(h, f.sessao());
    aba.show();
    aba.SetPessoa(f.ana);
    // Counts the calls, to show that one click opens the editor exactly once.
    int abertos = 0;
    // What the types editor does when it closes: a new type, the tab read again.
    aba.SetAoEditarTipos([&] {
        ++abertos;
        f.exec("INSERT INTO TiposHistorico (Nome) VALUES ('Casamento')");
        aba.Atualiza();
    });
    auto *botao = aba.findChild<QPushButton *>("btnTiposHistorico");
    QVERIFY(botao);
    // Checked before the click because click() does nothing on a disabled button, and the failure
    // would then look like a missing callback.
    QVERIFY(botao->isEnabled());
    // The type is absent before the click, so finding it afterwards can only come from the
    // callback's insert followed by Atualiza.
    QCOMPARE(aba.TipoHistorico()->findText("Casamento"), -1);
    botao->click();
    // click() calls the handler directly, so the counter is already up to date here.
    QCOMPARE(abertos, 1);
    QVERIFY(aba.TipoHistorico()->findText("Casamento") >= 0);
    // Not while an item is edited.
    aba.Novo();
    QVERIFY(!botao->isEnabled());
}

// Each test file has its own main, so the two must be built as separate programs. The .moc file is
// included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_HistoricoParticipante)
#include "tst_HistoricoParticipante.moc"
