/*
 * Drives PresencaDaTurma against a fixture database and compares its list, the stored rows and the
 * message texts. The Turma helper seeds a class with its people, and its cria method creates the
 * list of a date. Questions are answered from a queue in the fixture's message service, so an
 * answer has to be queued before the call that asks for it. Where a test must prove that something
 * was stored, it counts rows with SQL or loads the date into a second PresencaDaTurma.
 */
#include "support/EquipesFixture.h"

#include "teams/PresencaDaTurma.h"

#include <QTest>

using MS = MessageService;
using Coluna = PresencaDaTurma::Coluna;

// The attendance of a class on one date: the new list, the ticks and their
// cascades, people added and removed, a date deleted or moved whole, the
// lesson record with its leaders, and the counters.
class tst_PresencaDaTurma : public QObject
{
    Q_OBJECT

private slots:
    void newListHoldsEveryLivingMember();
    void pupilKinds_data();
    void pupilKinds();
    void periodAndTimetable_data();
    void periodAndTimetable();
    void toggleCascades_data();
    void toggleCascades();
    void withoutTheRightNothingIsWritten();
    void membersAndVisitorsAdded();
    void moveOntoTakenDateFailsWhole();
    void moveCarriesTheWholeDate();
    void deletedDateTakesItsLeaders();
    void counters();
};

namespace {

// A Sunday, the weekday Turma puts in the timetable. Adding 1 day gives a Monday off the
// timetable, adding 7 the next lesson day, 15 March.
const QDate kDomingo(2026, 3, 8);

// A class from February on, meeting on Sundays, with a teacher, a leader
// and two students (one of whom died).
struct Turma
{
    // Keeps a reference to the fixture, so the fixture must be declared first and outlive this
    // object.
    explicit Turma(EquipesFixture &f) : f(f)
    {
        codigo = f.addEquipe(QStringLiteral("Turma de Jovens"), f.igreja, QStringLiteral("U"));
        // The same start date is repeated in dados(); the two have to be changed together.
        f.exec(QStringLiteral("UPDATE Equipes SET DataInic = :i WHERE Codigo = :c"),
               {{QStringLiteral("i"), QDate(2026, 2, 1)}, {QStringLiteral("c"), codigo}});
        f.exec(QStringLiteral("INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (:c, '1', '09:00')"),
               {{QStringLiteral("c"), codigo}});
        // The function names matter: the kind of pupil, P or L, is derived from them, as
        // pupilKinds shows.
        professor = f.addFuncao(QStringLiteral("Professor"));
        lider = f.addFuncao(QStringLiteral("Líder"));
        prof = f.addPessoa(QStringLiteral("Carla"));
        f.addMembro(codigo, prof, professor);
        lid = f.addPessoa(QStringLiteral("Bruno"));
        f.addMembro(codigo, lid, lider);
        aluno = f.addPessoa(QStringLiteral("Ana"));
        // No function is passed, which makes Ana a plain member, kind M.
        f.addMembro(codigo, aluno);
        falecido = f.addPessoa(QStringLiteral("Davi"));
        f.addMembro(codigo, falecido);
        // Davi stays a member of the class, so the tests can tell membership from being put on a
        // new list.
        f.exec(QStringLiteral("UPDATE Participantes SET DataFalec = :d WHERE Codigo = :c"),
               {{QStringLiteral("d"), QDate(2025, 5, 1)}, {QStringLiteral("c"), falecido}});
        // Eva is a person without membership, used as the visitor.
        visitante = f.addPessoa(QStringLiteral("Eva"));
        // Starts the last-code counter for lesson records at 0, for the tests that create such
        // records.
        f.exec(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('AulasEReunioes', 0)"));
    }
    // The invalid QDate at the end means that the class has no end date.
    PresencaDaTurma::Turma dados() const { return {codigo, false, QDate(2026, 2, 1), QDate()}; }
    // Answers the creation question with Yes and loads the date.
    bool cria(PresencaDaTurma &p, const QDate &data)
    {
        // Use this for a date without a list. A date that has one asks nothing, and the Yes would
        // stay queued for a later question.
        f.messages().answerDialog(MS::mrYes);
        return p.CarregaListaDePresenca(dados(), data);
    }
    // Counts stored rows, whatever date the PresencaDaTurma object has loaded.
    int linhas(const QDate &data)
    {
        return f.count(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE CodEquipe = :c AND Data = :d"),
                       {{QStringLiteral("c"), codigo}, {QStringLiteral("d"), data}});
    }
    EquipesFixture &f;
    int codigo = 0, professor = 0, lider = 0, prof = 0, lid = 0, aluno = 0, falecido = 0, visitante = 0;
};

} // namespace

void tst_PresencaDaTurma::newListHoldsEveryLivingMember()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    QCOMPARE(f.messages().entries().size(), 1);  // only the creation question
    // Five people exist; Davi is dead and Eva is no member, which leaves three.
    QCOMPARE(p.Linhas().size(), 3);
    QStringList nomes;
    for (const PresencaDaTurma::Linha &l : p.Linhas()) {
        nomes << l.nome;
        // The four flags are joined into one string, in the order Presente, Pontual, Biblia,
        // Licao. A new list starts with them ticked and without a reason for absence.
        QCOMPARE(l.presente + l.pontual + l.biblia + l.licao, QStringLiteral("SSSS"));
        QVERIFY(l.justificativa.isNull());
    }
    // The people were added as Carla, Bruno, Ana, so this order shows that the list is sorted by
    // name.
    QCOMPARE(nomes, (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno"), QStringLiteral("Carla")}));
    // Loading the date again reads the list; nothing is asked.
    f.messages().clear();
    // A second object holds nothing from the first, so its rows must come from the database.
    PresencaDaTurma outra(f.sessao(), f.settings);
    QVERIFY(outra.CarregaListaDePresenca(t.dados(), kDomingo));
    QVERIFY(f.messages().entries().isEmpty());
    QCOMPARE(outra.Linhas().size(), 3);
}

void tst_PresencaDaTurma::pupilKinds_data()
{
    QTest::addColumn<QStringList>("funcoes");  // of the person in the class; empty: not a member
    QTest::addColumn<QString>("tipo");
    // Being a teacher outranks being a leader when one person has both functions.
    QTest::newRow("teacher and leader") << QStringList{"Professor", "Líder"} << "P";
    // An empty name adds a membership without function. The other name lacks the accent and has
    // more words, and still counts as leader.
    QTest::newRow("leader and plain member") << QStringList{"", "Lider de louvor"} << "L";
    QTest::newRow("plain member") << QStringList{""} << "M";
    QTest::newRow("another function") << QStringList{"Secretário"} << "M";
    // With no names the loop in pupilKinds adds no membership at all, and the person is a visitor.
    QTest::newRow("not a member") << QStringList{} << "V";
}

void tst_PresencaDaTurma::pupilKinds()
{
    QFETCH(QString, tipo);
    QFETCH(QStringList, funcoes);
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    const int pessoa = f.addPessoa(QStringLiteral("Ana"));
    // The same person gets one membership per name, so the kind has to be worked out over several
    // rows.
    for (const QString &nome : funcoes)
        f.addMembro(turma, pessoa, nome.isEmpty() ? QVariant() : QVariant(f.addFuncao(nome)));
    QCOMPARE(PresencaDaTurma(f.sessao(), f.settings).RetornaTipoAluno(turma, pessoa), tipo);
}

// The rows follow the order of the checks: the period first, without a question, then the question
// about creating the list, then the one about the weekday. The message column holds the last text,
// which shows how far the call got.
void tst_PresencaDaTurma::periodAndTimetable_data()
{
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("fim");  // stored DataFin, empty for none
    QTest::addColumn<QVector<int>>("respostas");
    QTest::addColumn<QString>("mensagem");  // the last text shown or asked
    QTest::addColumn<int>("linhas");
    const QString criar = "Ainda não foi cadastrada nenhuma lista de presença para a data escohida. Deseja incluir uma "
                          "nova lista agora?";
    const QString semDia = "Não existe dia da semana cadastrado no planejamento desta turma para o dia da semana "
                           "escolhido. Deseja cadastrar a lista de presença assim mesmo?";
    // 25 January is a Sunday too, so the start of 1 February is what refuses it.
    QTest::newRow("before the start") << QDate(2026, 1, 25) << "" << QVector<int>{} 
                                      << "A data escolhida é inferior a do período cadastrado!" << 0;
    QTest::newRow("after the end") << QDate(2026, 3, 15) << "2026-03-14 00:00:00" << QVector<int>{}
                                   << "A data escolhida é superior a do período cadastrado!" << 0;
    // The end day is still inside the period: a DataFin of 15:30 must not shut out a date that
    // counts as midnight of that day.
    QTest::newRow("the end day, ended in the afternoon") << kDomingo << "2026-03-08 15:30:00" << QVector<int>{MS::mrYes}
                                                         << criar << 3;
    QTest::newRow("creation declined") << kDomingo << "" << QVector<int>{MS::mrNo} << criar << 0;
    // Two answers are needed, the first for creating the list and the second for keeping a day off
    // the timetable. A No to the second leaves no rows, as the next case shows.
    QTest::newRow("a Monday, kept") << kDomingo.addDays(1) << "" << QVector<int>{MS::mrYes, MS::mrYes} << semDia << 3;
    QTest::newRow("a Monday, declined") << kDomingo.addDays(1) << "" << QVector<int>{MS::mrYes, MS::mrNo} << semDia << 0;
}

void tst_PresencaDaTurma::periodAndTimetable()
{
    QFETCH(QVector<int>, respostas);
    QFETCH(QString, mensagem);
    QFETCH(QDate, data);
    QFETCH(QString, fim);
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma::Turma dados = t.dados();
    if (!fim.isEmpty()) {
        // Stored as another station wrote it, with a time of day.
        f.exec(QStringLiteral("UPDATE Equipes SET DataFin = :f WHERE Codigo = :c"),
               {{QStringLiteral("f"), fim}, {QStringLiteral("c"), t.codigo}});
        // The caller passes the end as a plain day, so the first ten characters are taken:
        // "2026-03-08 15:30:00" gives 8 March 2026.
        dados.dataFin = QDate::fromString(fim.left(10), Qt::ISODate);
    }
    for (int r : respostas)
        f.messages().answerDialog(r);
    PresencaDaTurma p(f.sessao(), f.settings);
    QFETCH(int, linhas);
    // The return value says whether a list is there afterwards, so it must agree with the number
    // of rows expected.
    QCOMPARE(p.CarregaListaDePresenca(dados, data), linhas > 0);
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(t.linhas(data), linhas);
    // A leftover answer would mean that an expected question was not asked.
    QVERIFY(!f.messages().pendingAnswers());
}

void tst_PresencaDaTurma::toggleCascades_data()
{
    QTest::addColumn<QVector<int>>("cliques");  // Coluna values, in order
    QTest::addColumn<QString>("esperado");      // Presente, Pontual, Biblia, Licao after them
    QTest::addColumn<bool>("justificativa");    // the reason is still set
    QTest::addColumn<QString>("mensagem");
    // The columns are kept as int because the data column is a QVector of int; toggleCascades
    // casts them back.
    const int presente = int(Coluna::Presente), pontual = int(Coluna::Pontual), biblia = int(Coluna::Biblia);
    QTest::newRow("absent unticks the rest") << QVector<int>{presente} << "NNNN" << true << "";
    // Coming back to present restores that one flag, clears the reason and leaves the other three
    // for the user to tick again.
    QTest::newRow("present again keeps them unticked") << QVector<int>{presente, presente} << "SNNN" << false << "";
    // A refused click changes nothing and explains itself in a message.
    QTest::newRow("punctuality of an absent person")
        << QVector<int>{presente, pontual} << "NNNN" << true
        << "Você não pode alterar o valor da pontualidade porque o aluno não esteve presente nesta data!";
    QTest::newRow("Bible of an absent person")
        << QVector<int>{presente, biblia} << "NNNN" << true
        << "Você não pode alterar o valor de \"Trouxe Bíblia\" porque o aluno não esteve presente nesta data!";
    // For a present person the click flips its own flag, the third letter, and touches no other.
    QTest::newRow("Bible of a present person") << QVector<int>{biblia} << "SSNS" << false << "";
}

void tst_PresencaDaTurma::toggleCascades()
{
    QFETCH(QVector<int>, cliques);
    QFETCH(QString, mensagem);
    QFETCH(bool, justificativa);
    EquipesFixture f;
    Turma t(f);
    // SetJustificativa below is given code 1, so that reason has to exist.
    f.exec(QStringLiteral("INSERT INTO JustificativasFalta (Codigo, Nome) VALUES (1, 'Doença')"));
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    // Drops the creation question; otherwise lastText would return it in the cases that expect no
    // message.
    f.messages().clear();
    const int ana = p.LinhaDaPessoa(t.aluno);
    for (int c : cliques) {
        p.Clica(ana, Coluna(c));
        // The reason is given as soon as the person is absent.
        if (c == int(Coluna::Presente) && p.Linhas().at(ana).presente == QLatin1String("N")) {
            // Clicking the reason column does not set a reason. It tells the caller to let the
            // user choose one, which SetJustificativa then stores.
            QCOMPARE(p.Clica(ana, Coluna::Justificativa), PresencaDaTurma::Clique::EscolheJustificativa);
            QVERIFY(p.SetJustificativa(ana, 1));
        }
    }
    QCOMPARE(f.messages().lastText(), mensagem);
    const PresencaDaTurma::Linha &l = p.Linhas().at(ana);
    QFETCH(QString, esperado);
    QCOMPARE(l.presente + l.pontual + l.biblia + l.licao, esperado);
    QCOMPARE(!l.justificativa.isNull(), justificativa);
    // The database holds what the list shows.
    PresencaDaTurma lida(f.sessao(), f.settings);
    // Carrega reads a date without offering to create it, so no answer is queued.
    lida.Carrega(t.codigo, kDomingo);
    const PresencaDaTurma::Linha &g = lida.Linhas().at(lida.LinhaDaPessoa(t.aluno));
    QCOMPARE(g.presente + g.pontual + g.biblia + g.licao, esperado);
    QCOMPARE(g.justificativa.isNull(), l.justificativa.isNull());
}

void tst_PresencaDaTurma::withoutTheRightNothingIsWritten()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    // The list and the lesson record are made while the right is still there, so that the refusals
    // below have something they could have changed.
    QVERIFY(p.CriaRegistroAulaOuReuniaoOuMostraRegJaCriados() > 0);
    f.principal->permissoes->SetTodas(false);
    const int ana = p.LinhaDaPessoa(t.aluno);
    // These clicks must return Nada, and the edits after them false.
    for (Coluna c : {Coluna::Presente, Coluna::Pontual, Coluna::Biblia, Coluna::Licao, Coluna::Tipo})
        QCOMPARE(p.Clica(ana, c), PresencaDaTurma::Clique::Nada);
    QVERIFY(!p.SetTipoAluno(ana, QStringLiteral("V")));
    QVERIFY(!p.IncluiPresencaDeVisitante(t.visitante));
    QVERIFY(!p.ExcluiPresenca(ana));
    QVERIFY(!p.ExcluiData());
    // No input or answer is queued: the right has to be checked before the user is asked for a
    // date.
    QVERIFY(!p.TrocaData(kDomingo));
    QVERIFY(!p.GravaObsDaAula(QStringLiteral("nota")));
    // The three rows still have their ticks and none became a visitor, so neither the clicks nor
    // SetTipoAluno nor the deletion reached the table.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE Presente = 'S' AND Pontual = 'S' "
                                    "AND TipoAluno <> 'V'")),
             3);
    QVERIFY(f.messages().entries().size() == 1);  // nothing asked beyond the creation
    // A date without a list is shown as empty, never offered for creation.
    QVERIFY(!p.CarregaListaDePresenca(t.dados(), kDomingo.addDays(7)));
    // Not the question used when creation is allowed but a plain statement, so there is nothing to
    // answer.
    QCOMPARE(f.messages().lastText(), QStringLiteral("Ainda não foi cadastrada nenhuma lista de presença para a data escohida!"));
    QCOMPARE(t.linhas(kDomingo.addDays(7)), 0);
}

void tst_PresencaDaTurma::membersAndVisitorsAdded()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    // Removing a person asks for confirmation.
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(p.ExcluiPresenca(p.LinhaDaPessoa(t.aluno)));
    // The candidates to add include the dead member, whom a new list leaves out.
    QCOMPARE(p.NaoPresentes().size(), 2);  // Ana, and Davi who died
    // Code 0 stands for no choice made and is refused with a message.
    QVERIFY(!p.IncluiPresencaAluno(0));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você precisa escolher um aluno"));
    QVERIFY(p.IncluiPresencaAluno(t.aluno));
    QCOMPARE(p.Linhas().at(p.LinhaDaPessoa(t.aluno)).tipo, QStringLiteral("M"));
    // A person appears once per date; a second try is refused, and the wording differs for pupils
    // and visitors.
    QVERIFY(!p.IncluiPresencaAluno(t.aluno));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Presença de aluno já cadastrada!"));
    QVERIFY(p.IncluiPresencaDeVisitante(t.visitante));
    QCOMPARE(p.Linhas().at(p.LinhaDaPessoa(t.visitante)).tipo, QStringLiteral("V"));
    QVERIFY(!p.IncluiPresencaDeVisitante(t.visitante));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Presença de visitante já cadastrada!"));
    // The search finds Eva from "ev", so it ignores case and accepts part of a name. Without a
    // match it returns -1 and shows a message.
    QCOMPARE(p.LocalizaAlunoPresenca(QStringLiteral("ev")), p.LinhaDaPessoa(t.visitante));
    QCOMPARE(p.LocalizaAlunoPresenca(QStringLiteral("Zé")), -1);
    QCOMPARE(f.messages().lastText(), QStringLiteral("Aluno \"Zé\" não encontrado!"));
}

void tst_PresencaDaTurma::moveOntoTakenDateFailsWhole()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    const QDate outro = kDomingo.addDays(7);
    QVERIFY(t.cria(p, outro));
    // Created last, so p has kDomingo loaded when the move starts.
    QVERIFY(t.cria(p, kDomingo));
    f.exec(QStringLiteral("INSERT INTO TemasEstudados (Codigo, CodEquipe, Data, Tema) VALUES (1, :c, :d, 'Fé')"),
           {{QStringLiteral("c"), t.codigo}, {QStringLiteral("d"), kDomingo}});
    // TrocaData first asks for the new date as text and then for confirmation, hence one input and
    // one dialog answer.
    f.messages().answerInput(outro.toString(QStringLiteral("dd/MM/yyyy")));
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(!p.TrocaData(kDomingo));
    // The same three people are already listed on the target date, so moving the rows would
    // duplicate them.
    QVERIFY(f.messages().lastText().contains(QStringLiteral("duplicados")));
    QCOMPARE(t.linhas(kDomingo), 3);
    QCOMPARE(t.linhas(outro), 3);
    // The topic must stay behind as well: a move that fails halfway may not leave the date split
    // over two days.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TemasEstudados WHERE Data = :d"), {{QStringLiteral("d"), kDomingo}}), 1);
    // A text that is no date is refused before anything is asked.
    f.messages().answerInput(QStringLiteral("31/02/2026"));
    QVERIFY(!p.TrocaData(kDomingo));
    QCOMPARE(f.messages().lastText(), QStringLiteral("Data inválida! A data deve estar no formato \"dd/mm/aaaa\"."));
}

void tst_PresencaDaTurma::moveCarriesTheWholeDate()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    // The lesson record comes first, since the leaders and the note are attached to it.
    const int aula = p.CriaRegistroAulaOuReuniaoOuMostraRegJaCriados();
    QCOMPARE(p.CriaRegistroLiderancaAulaOuReuniao().size(), 2);  // the teacher and the leader
    QVERIFY(p.GravaObsDaAula(QStringLiteral("Aula sobre fé")));
    f.exec(QStringLiteral("INSERT INTO TemasEstudados (Codigo, CodEquipe, Data, Tema) VALUES (1, :c, :d, 'Fé')"),
           {{QStringLiteral("c"), t.codigo}, {QStringLiteral("d"), kDomingo}});
    const QDate nova(2026, 3, 15);
    f.messages().answerInput(QStringLiteral("15/03/2026"));
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(p.TrocaData(kDomingo));
    // The text is compared exactly, including the two spaces before "relacionadas".
    QCOMPARE(f.messages().entries().at(f.messages().entries().size() - 1).text,
             QStringLiteral("Deseja transportar todas as presenças, estudos e observações  relacionadas ao dia 08/03/2026 "
                            "para o dia 15/03/2026?"));
    QCOMPARE(t.linhas(kDomingo), 0);
    QCOMPARE(t.linhas(nova), 3);
    // The object follows the move and now shows the new date.
    QCOMPARE(p.Data(), nova);
    // The lesson record keeps its code and changes its date, which is why its leaders and note are
    // still found.
    QCOMPARE(p.Aula(), aula);
    QCOMPARE(p.ObsDaAula(), QStringLiteral("Aula sobre fé"));
    QCOMPARE(p.Lideres().size(), 2);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TemasEstudados WHERE Data = :d"), {{QStringLiteral("d"), nova}}), 1);
}

void tst_PresencaDaTurma::deletedDateTakesItsLeaders()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    const int primeira = p.CriaRegistroAulaOuReuniaoOuMostraRegJaCriados();
    p.CriaRegistroLiderancaAulaOuReuniao();
    // Adds a third leader directly in the table, so the deletion must go by lesson code and not by
    // the leaders that p created itself.
    f.exec(QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) "
                          "VALUES (:a, :p, :f)"),
           {{QStringLiteral("a"), primeira}, {QStringLiteral("p"), t.aluno}, {QStringLiteral("f"), t.lider}});
    QCOMPARE(p.Lideres().size(), 3);
    f.messages().answerDialog(MS::mrYes);
    QVERIFY(p.ExcluiData());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM LiderancaAulasEReunioes")), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AulasEReunioes")), 0);
    QCOMPARE(t.linhas(kDomingo), 0);
    // A leadership row left behind by an older version keeps its code taken.
    f.exec(QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) VALUES (7, :p, :f)"),
           {{QStringLiteral("p"), t.aluno}, {QStringLiteral("f"), t.lider}});
    QVERIFY(t.cria(p, kDomingo));
    const int segunda = p.CriaRegistroAulaOuReuniaoOuMostraRegJaCriados();
    QVERIFY(segunda != primeira);
    // With the counter alone the next code could come out below or at 7; it has to pass the
    // highest code still in use by a leadership row.
    QVERIFY(segunda > 7);
    // No leader was inherited from the planted row; the next call then creates the usual two.
    QCOMPARE(p.Lideres().size(), 0);
    QCOMPARE(p.CriaRegistroLiderancaAulaOuReuniao().size(), 2);
}

void tst_PresencaDaTurma::counters()
{
    EquipesFixture f;
    Turma t(f);
    PresencaDaTurma p(f.sessao(), f.settings);
    QVERIFY(t.cria(p, kDomingo));
    // The second date stays loaded in p, so the clicks below mark its people absent and leave 8
    // March untouched.
    QVERIFY(t.cria(p, kDomingo.addDays(7)));
    // Everybody absent on the second date: it still counts as a lesson.
    for (int i = 0; i < p.Linhas().size(); ++i)
        p.Clica(i, Coluna::Presente);
    // A row written with a time of day belongs to its day.
    f.exec(QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, TipoAluno) "
                          "VALUES (:c, '2026-03-08 10:15:00', :p, 'S', 'V')"),
           {{QStringLiteral("c"), t.codigo}, {QStringLiteral("p"), t.visitante}});
    // The row at 10:15 falls on 8 March, which already has a list. Counting raw date values would
    // give 3.
    QCOMPARE(p.NumAulasTurma(t.codigo), 2);
    // The page's count of lessons leaves out the date nobody attended.
    QCOMPARE(p.NumAulasComPresenca(t.codigo), 1);
    // Ana was present on 8 March and marked absent a week later.
    QCOMPARE(p.NumPresencasAlunoNaTurma(t.codigo, t.aluno), 1);
    p.Carrega(t.codigo, kDomingo);
    // The three listed members plus Eva's row with a time of day.
    QCOMPARE(p.Linhas().size(), 4);
}

// Builds the program's main without a GUI application; the moc include below serves the class
// declared in this .cpp.
QTEST_GUILESS_MAIN(tst_PresencaDaTurma)
#include "tst_PresencaDaTurma.moc"
