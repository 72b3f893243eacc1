/*
 * Puts TdmParticipantes::Exclui through its outcomes on a PessoasFixture built anew for each run
 * of a test. A test adds people, writes the rows that refer to them, opens one person with
 * AbreParticipante and then calls Exclui, which takes a caption and not a key. The outcome is read
 * from three places: the returned bool, the messages the fixture recorded and the rows still in
 * the tables. Where Exclui asks a question, the answer has to be queued with answerDialog before
 * the call.
 */
#include "support/PessoasFixture.h"

#include "people/dtmParticipantes.h"

#include <QTest>

// The delete of a person: every table that refers to the person refuses it
// (the first one that does wins), two ask; what goes, goes in one transaction
// with the rows that belong to the person alone.
class tst_RecusaExclusaoParticipante : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
    // The two names must change together, or QFETCH finds no data.
    void refusals_data();
    void refusals();
    void firstRefusalWins();
    void pastoralNotes_data();
    void pastoralNotes();
    void unmetPrerequisites_data();
    void unmetPrerequisites();
    void questionComesAfterEveryEarlierCheck();
    void deleteTakesThePersonsOwnRows();
    void internalEventPlaceDoesNotRefuse();
};

namespace {

// Passed to Exclui as the caption and expected back inside its messages. The tests do not compare
// the 40 in it with the key that addPessoa returns; the text is simply carried through.
const QString kLegenda = QStringLiteral("Zé Ninguém (40) [Membro]");

// Builds the common shape of a refusal: fixed opening, caption in double quotes, one space, then
// the reason. With the reason "porque ele(a) possui funções cadastradas!" it gives: Você não pode
// excluir "Zé Ninguém (40) [Membro]" porque ele(a) possui funções cadastradas! Messages that do
// not quote the caption are written out in full in their rows.
QString recusa(const QString &sufixo)
{
    return QStringLiteral("Você não pode excluir \"") + kLegenda + QStringLiteral("\" ") + sufixo;
}

} // namespace

// Each row holds one statement that creates a single reference to the person, and the complete
// message expected for it. refusals() accepts exactly one message, so a new row must not trip a
// second check as well.
void tst_RecusaExclusaoParticipante::refusals_data()
{
    QTest::addColumn<QString>("referencia");  // :p is the person, :o another person
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("user") << "INSERT INTO Usuarios (CodParticipante, UserName) VALUES (:p, 'ze')"
                          << recusa("porque ele(a) está cadastrada como usuário do QUORVELLE!");
    QTest::newRow("class attendance")
        << "INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante) VALUES (1, '2026-01-01 00:00:00', :p)"
        << recusa("porque ele(a) possui registros de presença em uma ou mais turmas!");
    // Movimento keeps a type letter beside the key, as ArquivosXUsuarios does further down; both
    // rows set it to 'P' along with the person's key.
    QTest::newRow("finance") << "INSERT INTO Movimento (Codigo, TipoOrigem, CodOrigem) VALUES (1, 'P', :p)"
                             << recusa("porque ele(a) possui registros de movimento(s) financeiro(s) relacionados à ela!");
    // The reference is a column in the other person's own row, so this statement updates :o
    // instead of inserting into a linking table.
    QTest::newRow("family contact") << "UPDATE Participantes SET ContFamiliar = :p WHERE Codigo = :o"
                                    << "Você não pode excluir esta pessoa porque ela é o contato para comunicação de "
                                       "uma ou mais pessoas!";
    QTest::newRow("bills") << "INSERT INTO ContasAPagarEReceber (CodFornecedor) VALUES (:p)"
                           << recusa("porque ele(a) possui registros de contas a pagar/receber relacionados!");
    // A relationship has two ends and the person may be at either. This row and the next swap :p
    // and :o and expect the same message, so a check on CodOrigem alone would fail the second one.
    QTest::newRow("relative as origin")
        << "INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:p, :o, 1)"
        << recusa("porque ele(a) possui familiares cadastrados!");
    QTest::newRow("relative as destination")
        << "INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :p, 1)"
        << recusa("porque ele(a) possui familiares cadastrados!");
    QTest::newRow("functions") << "INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, 1)"
                               << recusa("porque ele(a) possui funções cadastradas!");
    QTest::newRow("teams") << "INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (1, :p)"
                           << recusa("porque ele(a) pertence à uma ou mais equipes!");
    QTest::newRow("music files")
        << "INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) VALUES (1, :p, 'P')"
        << recusa("porque ele(a) possui arquivos musicais relacionados a ele!");
    QTest::newRow("resources") << "INSERT INTO RecursosReservados (CodParticipante) VALUES (:p)"
                               << recusa("porque ele(a) possui recurso(s) material(is) reservado(s)!");
    QTest::newRow("song functions")
        << "INSERT INTO ParticipantesXFuncoesNaMusica (CodParticXFuncaoNaMusica, CodParticipante) VALUES (1, :p)"
        << recusa("porque ele(a) pertence à registro(s) de alocação de função(ões) em música(s) programada(s) para "
                  "evento(s)!");
    // Externo 'S' is what turns CodLocal into a refusing reference. The same insert with 'N' lets
    // the delete through, see internalEventPlaceDoesNotRefuse().
    QTest::newRow("external event place")
        << "INSERT INTO Eventos (Codigo, Nome, Pago, Externo, CodLocal) VALUES (1, 'Retiro', 'N', 'S', :p)"
        << "Você não pode excluir esta pessoa porque ela foi utilizado como local para 1 ou mais eventos externos!";
    QTest::newRow("cell leader")
        << "INSERT INTO HistoricoMultiplicacaoCelula (CodCelula, DataMultiplicacao, CodLiderNaMultiplicacao) "
           "VALUES (1, '2026-01-01 00:00:00', :p)"
        << recusa("porque ele(a) é ou já foi líder de 1 ou mais Pequenos Grupos!");
    QTest::newRow("event attendance") << "INSERT INTO PresencaEventos (CodParticipante) VALUES (:p)"
                                      << recusa("porque ele(a) pertence à registro(s) de presença em evento(s)!");
    QTest::newRow("numbers") << "INSERT INTO ValoresXData (Codigo, CodParticipante) VALUES (1, :p)"
                             << recusa("porque ele(a) possui registro(s) de informações numéricas associado(s)!");
    // Here the person is CodUsuario, the one who made the inclusion, and the delete is refused.
    // When the person is CodPessoa, the one included, Exclui asks instead, see
    // unmetPrerequisites().
    QTest::newRow("inclusions made") << "INSERT INTO InclusoesConfirmadas (CodUsuario, CodPessoa) VALUES (:p, :o)"
                                     << recusa("porque existem registros de inclusões em turmas sem pré-requisitos "
                                               "incluídos por ele(a)!");
    // CodExecutor and Gestor are two columns of the same table with a message each, so each gets
    // its own row with the other column left out.
    QTest::newRow("task executor") << "INSERT INTO Tarefas (Codigo, CodExecutor) VALUES (1, :p)"
                                   << recusa("porque existem tarefas onde ele(a) é o executor!");
    QTest::newRow("task manager") << "INSERT INTO Tarefas (Codigo, Gestor) VALUES (1, :p)"
                                  << recusa("porque existem tarefas onde ele(a) é o gestor!");
    // The message speaks of a church, yet the person is created with addPessoa's defaults like in
    // the other rows. What brings this refusal is the CodIgreja of another row pointing here, not
    // the kind of person being deleted.
    QTest::newRow("attended church") << "UPDATE Participantes SET CodIgreja = :p WHERE Codigo = :o"
                                     << "Você não pode excluir esta igreja/congregação/missão porque existem pessoas "
                                        "cadastradas que congregam nela!";
}

// Runs once per row with its own fixture, so a reference written for one row cannot cause the
// refusal seen in the next.
void tst_RecusaExclusaoParticipante::refusals()
{
    QFETCH(QString, referencia);
    QFETCH(QString, mensagem);
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém"), o = f.addPessoa("Outra");
    // Both keys are bound for each statement, whether or not it mentions :o.
    f.exec(referencia, {{"p", p}, {"o", o}});
    TdmParticipantes dm(f.sessao(), f.settings);
    // Exclui works on the person opened here, so this call has to come first and name the right
    // key.
    dm.AbreParticipante(p);
    QVERIFY(!dm.Exclui(kLegenda));
    // Comparing the whole list, not just the last text, also fails the test when a second refusal
    // or a question follows the first.
    QCOMPARE(f.messages().texts(), QStringList{mensagem});
    QCOMPARE(f.count("SELECT Count(*) FROM Participantes WHERE Codigo = :p", {{"p", p}}), 1);
    // A refusal must not leave a transaction open on the connection, or later work would run
    // inside it.
    QVERIFY(!f.db().InTransaction());
}

// Gives the person a relative, a user account and a note. The account is written after the
// relative yet its message is the one expected, so the order comes from Exclui's checks and not
// from the order of the rows. The list holds no notes question either, and no answer is queued for
// one.
void tst_RecusaExclusaoParticipante::firstRefusalWins()
{
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém"), o = f.addPessoa("Outra");
    f.exec("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:p, :o, 1)",
           {{"p", p}, {"o", o}});
    f.exec("INSERT INTO Usuarios (CodParticipante, UserName) VALUES (:p, 'ze')", {{"p", p}});
    f.exec("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) VALUES (:p, 'admin', 'x')", {{"p", p}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(p);
    QVERIFY(!dm.Exclui(kLegenda));
    QCOMPARE(f.messages().texts(), QStringList{recusa("porque ele(a) está cadastrada como usuário do QUORVELLE!")});
}

void tst_RecusaExclusaoParticipante::pastoralNotes_data()
{
    QTest::addColumn<int>("resposta");
    // The constants are cast to int because Qt Test checks the type streamed into a row against
    // the type given to addColumn.
    QTest::newRow("yes") << int(MessageService::mrYes);
    QTest::newRow("no") << int(MessageService::mrNo);
}

// Two users have notes on the same person. Yes makes Exclui return true and delete the person, No
// makes it return false and leave everything in place.
void tst_RecusaExclusaoParticipante::pastoralNotes()
{
    QFETCH(int, resposta);
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém");
    f.exec("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) VALUES (:p, 'admin', 'minha')", {{"p", p}});
    f.exec("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) VALUES (:p, 'pastor', 'dele')", {{"p", p}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(p);
    // Has to be queued before Exclui runs, since the question is asked and answered inside that
    // call.
    f.messages().answerDialog(resposta);
    const bool sim = resposta == MessageService::mrYes;
    QCOMPARE(dm.Exclui(kLegenda), sim);
    // Unlike the refusals, this text opens with the caption itself, without quotes around it.
    QCOMPARE(f.messages().texts(),
             QStringList{kLegenda + " possui anotações pastorais cadastradas por um ou mais usuários do sistema. "
                                    "Se você excluir esta pessoa, estará perdendo estas informações. Deseja excluir "
                                    "assim mesmo?"});
    QCOMPARE(f.messages().entries().first().buttons, MessageService::mbYes | MessageService::mbNo);
    // The fixture holds this one person, so the unfiltered count is 0 after Yes and 1 after No.
    QCOMPARE(f.count("SELECT Count(*) FROM Participantes"), sim ? 0 : 1);
    // The logged user's own note goes with the person; another user's stays.
    QCOMPARE(f.count("SELECT Count(*) FROM Anotacoes WHERE UserName = 'admin'"), sim ? 0 : 1);
    QCOMPARE(f.count("SELECT Count(*) FROM Anotacoes WHERE UserName = 'pastor'"), 1);
}

void tst_RecusaExclusaoParticipante::unmetPrerequisites_data()
{
    // Borrows the yes and no rows, so unmetPrerequisites() must fetch the same "resposta" column.
    pastoralNotes_data();
}

void tst_RecusaExclusaoParticipante::unmetPrerequisites()
{
    QFETCH(int, resposta);
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém"), o = f.addPessoa("Outra");
    // 99 is meant to be neither person's key. If it equalled p, the refusal for inclusions made by
    // the person would apply as well.
    f.exec("INSERT INTO InclusoesConfirmadas (CodUsuario, CodPessoa) VALUES (99, :p)", {{"p", p}});
    f.exec("INSERT INTO InclusoesConfirmadas (CodUsuario, CodPessoa) VALUES (99, :o)", {{"o", o}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(p);
    f.messages().answerDialog(resposta);
    const bool sim = resposta == MessageService::mrYes;
    QCOMPARE(dm.Exclui(kLegenda), sim);
    // The comparison is exact down to the spacing, so any change to the wording in Exclui has to
    // be repeated here.
    QCOMPARE(f.messages().lastText(),
             kLegenda + " foi incluído em uma ou mais turmas sem que os pré-requisitos fossem atendidos.Caso exclua "
                        "esta pessoa, estes registros também serão excluídos. Deseja excluí-la assim mesmo?");
    QCOMPARE(f.count("SELECT Count(*) FROM InclusoesConfirmadas WHERE CodPessoa = :p", {{"p", p}}), sim ? 0 : 1);
    // The other person's row stays after either answer, which shows that the delete filters on
    // CodPessoa and does not empty the table.
    QCOMPARE(f.count("SELECT Count(*) FROM InclusoesConfirmadas WHERE CodPessoa = :o", {{"o", o}}), 1);
}

void tst_RecusaExclusaoParticipante::questionComesAfterEveryEarlierCheck()
{
    // The notes question is answered Yes, then a later check refuses: nothing goes.
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém");
    f.exec("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) VALUES (:p, 'admin', 'minha')", {{"p", p}});
    f.exec("INSERT INTO Tarefas (Codigo, Gestor) VALUES (1, :p)", {{"p", p}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(p);
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(!dm.Exclui(kLegenda));
    // The notes question was recorded first, so the refusal is looked for as the last text and not
    // as the only one.
    QCOMPARE(f.messages().lastText(), recusa("porque existem tarefas onde ele(a) é o gestor!"));
    // The note is still there although the question was answered Yes: an answer must not delete
    // anything by itself, because a check further on may still refuse.
    QCOMPARE(f.count("SELECT Count(*) FROM Anotacoes"), 1);
    QCOMPARE(f.count("SELECT Count(*) FROM Participantes"), 1);
}

// None of the rows written here refuses or asks. They belong to the person and must disappear with
// the Participantes row.
void tst_RecusaExclusaoParticipante::deleteTakesThePersonsOwnRows()
{
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém"), o = f.addPessoa("Outra");
    // One map serves all the statements, including those that use a single placeholder.
    const QVariantMap c{{"p", p}, {"o", o}};
    f.exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico) VALUES (:p, 1)", c);
    // A control row for the other person, counted at the end to show that the delete was limited
    // to the opened one.
    f.exec("INSERT INTO Historico (CodParticipante, CodTipoHistorico) VALUES (:o, 1)", c);
    f.exec("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov) VALUES (:p, 1)", c);
    // Pastores is tied to the person by its own Codigo, not by a CodParticipante column, so it is
    // counted by Codigo below.
    f.exec("INSERT INTO Pastores (Codigo, Secao) VALUES (:p, 'Sul')", c);
    f.exec("INSERT INTO ParticipantesXFuncoesNoEvento (CodEvento, CodParticipante, CodFuncao) VALUES (1, :p, 1)", c);
    // The person is the CodParticipante side here; the other person fills CodPessoaJur.
    f.exec("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante, CodFuncao) VALUES (:o, :p, 1)", c);
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(p);
    QVERIFY(dm.Exclui(kLegenda));
    QVERIFY(f.messages().texts().isEmpty());
    // QCOMPARE returns from the test function when it fails, so the first table with a leftover
    // row ends the loop.
    for (const char *sql : {"SELECT Count(*) FROM Participantes WHERE Codigo = :p",
                            "SELECT Count(*) FROM Historico WHERE CodParticipante = :p",
                            "SELECT Count(*) FROM Movimentacoes WHERE CodParticipante = :p",
                            "SELECT Count(*) FROM Pastores WHERE Codigo = :p",
                            "SELECT Count(*) FROM ParticipantesXFuncoesNoEvento WHERE CodParticipante = :p",
                            "SELECT Count(*) FROM EntidadesXFuncoes WHERE CodParticipante = :p"})
        QCOMPARE(f.count(QString::fromLatin1(sql), {{"p", p}}), 0);
    QCOMPARE(f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :o", {{"o", o}}), 1);
}

// The counterpart of the "external event place" row: with Externo 'N' the number in CodLocal does
// not count as a reference to a person, even when it equals this person's key.
void tst_RecusaExclusaoParticipante::internalEventPlaceDoesNotRefuse()
{
    PessoasFixture f;
    const int p = f.addPessoa("Zé Ninguém");
    f.exec("INSERT INTO Eventos (Codigo, Nome, Pago, Externo, CodLocal) VALUES (1, 'Culto', 'N', 'N', :p)", {{"p", p}});
    TdmParticipantes dm(f.sessao(), f.settings);
    dm.AbreParticipante(p);
    QVERIFY(dm.Exclui(kLegenda));
}

// Starts the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RecusaExclusaoParticipante)
#include "tst_RecusaExclusaoParticipante.moc"
