/*
 * Drives TdmEquipes through a team's life on a new EquipesFixture database for each run of a test.
 * An edit starts with Nova, or with AbreEquipe followed by Altera, goes on with SetCampo and ends
 * in Grava, whose result is empty when the save is refused. Dialog answers are queued in the
 * scripted message service before the call that asks for them, in the order of the questions. The
 * tests then read the tables by SQL and look at the recorded messages and signals. The later tests
 * cover what other parts ask about the chart: ancestors, history types, filters and the text of a
 * team's functions.
 */
#include "support/EquipesFixture.h"

#include "teams/dtmEquipes.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using Tabela = FiltroEquipesFilhas::Tabela;

// The team record as the organisation chart creates, changes, deactivates
// and deletes it, and the services other parts call about the chart.
class tst_TdmEquipes : public QObject
{
    Q_OBJECT

private slots:
    void defaultsByContext_data();
    void defaultsByContext();
    void newCodeIsTheInsertsOwn();
    void saveChecks_data();
    void saveChecks();
    void unchangedSaveWritesNothing();
    void deactivation_data();
    void deactivation();
    void costCentreBlocksDeactivation();
    void changedByAnotherStation();
    void deleteChainInOrder_data();
    void deleteChainInOrder();
    void deleteWithLessons_data();
    void deleteWithLessons();
    void deleteAsksBeforeItsTransaction();
    void walksEnd_data();
    void walksEnd();
    void historyType_data();
    void historyType();
    void childTeamsFilterIsValid_data();
    void childTeamsFilterIsValid();
    void boardText();
};

namespace {

// Reads one column of one team as text; the column goes into the SQL by arg because a name cannot
// be bound. A NULL comes back as an empty string, so a test that must tell NULL from a value calls
// Scalar itself.
QString nomeDaPrimeira(EquipesFixture &f, const QString &coluna, int codigo)
{
    return f.db()
        .Scalar(QStringLiteral("SELECT %1 FROM Equipes WHERE Codigo = :c").arg(coluna), {{QStringLiteral("c"), codigo}})
        .toString();
}

} // namespace

void tst_TdmEquipes::defaultsByContext_data()
{
    QTest::addColumn<QString>("pai");  // "curso", "equipe", "outras", "fornecedores"
    // Says whether the context carries the attributes captured from the parent course.
    QTest::addColumn<bool>("atributos");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("externa");
    QTest::addColumn<QString>("escolaBiblica");
    QTest::addColumn<QString>("avaliacao");
    QTest::addColumn<bool>("dataInic");
    QTest::addColumn<QString>("assunto");
    QTest::addColumn<bool>("turma");

    QTest::newRow("under a course, copying it") << "curso" << true << "U" << "N" << "S" << "N" << true << "Fé cristã" << true;
    // Differs from the row above in the subject only: type, flags and start date come from the
    // parent being a course, not from the captured attributes.
    QTest::newRow("under a course, nothing captured") << "curso" << false << "U" << "N" << "S" << "N" << true << "" << true;
    QTest::newRow("under a ministry") << "equipe" << false << "M" << "N" << "N" << "" << false << "" << false;
    QTest::newRow("under Outras Equipes") << "outras" << false << "M" << "N" << "N" << "" << false << "" << false;
    // A supplier group is external, and its EscolaBiblica is left empty where the other teams get
    // "N".
    QTest::newRow("supplier group") << "fornecedores" << false << "F" << "S" << "" << "" << false << "" << false;
}

void tst_TdmEquipes::defaultsByContext()
{
    QFETCH(QString, pai);
    QFETCH(bool, atributos);
    EquipesFixture f;
    const int curso = f.addEquipe(QStringLiteral("Curso de Batismo"), f.igreja, QStringLiteral("A"));
    const int ministerio = f.addEquipe(QStringLiteral("Ministério de Louvor"), f.igreja, QStringLiteral("N"));
    DefaultsEquipe::Contexto c;
    c.fornecedores = pai == QLatin1String("fornecedores");
    // The last branch takes whatever text is left, here "fornecedores". The two fixed nodes are
    // given by constants, the others by the codes just inserted.
    c.codPai = pai == QLatin1String("curso")    ? curso
        : pai == QLatin1String("equipe")         ? ministerio
        : pai == QLatin1String("outras")         ? TdmEquipes::kCodOutrasEquipes
                                                 : TdmEquipes::kCodFornecedores;
    c.tipoPai = pai == QLatin1String("curso") ? QStringLiteral("A") : QStringLiteral("N");
    // Without this the optional stays empty, which is how "nothing captured" reaches Nova.
    if (atributos)
        c.curso = DefaultsEquipe::AtributosCurso{QStringLiteral("Fé cristã"), QStringLiteral("Preparar"),
                                                 QStringLiteral("Lição 1")};

    TdmEquipes dm(f.sessao(), f.settings);
    dm.Nova(c);
    QFETCH(bool, turma);
    // Asked before the save, so the answer comes from the new record in memory and not from a
    // stored row.
    QCOMPARE(dm.Turma(), turma);
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Nova"));
    const auto no = dm.Grava();
    QVERIFY(no);
    // The returned node and the written row are both checked for the parent, since the chart
    // places the node by the first and later loads read the second.
    QCOMPARE(no->codPai, c.codPai);
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("CodEquipePai"), no->codigo).toInt(), c.codPai);
    QTEST(nomeDaPrimeira(f, QStringLiteral("TipoEquipe"), no->codigo), "tipo");
    QTEST(nomeDaPrimeira(f, QStringLiteral("Externa"), no->codigo), "externa");
    QTEST(nomeDaPrimeira(f, QStringLiteral("EscolaBiblica"), no->codigo), "escolaBiblica");
    QTEST(nomeDaPrimeira(f, QStringLiteral("Avaliacao"), no->codigo), "avaliacao");
    QTEST(nomeDaPrimeira(f, QStringLiteral("Assunto"), no->codigo), "assunto");
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("Ativa"), no->codigo), QStringLiteral("S"));
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("Virtual"), no->codigo), QStringLiteral("N"));
    // Read without the text helper, because the test has to know whether the date is NULL.
    const QVariant inicio = f.db().Scalar(QStringLiteral("SELECT DataInic FROM Equipes WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), no->codigo}});
    QFETCH(bool, dataInic);
    QCOMPARE(!inicio.isNull(), dataInic);
    // Under this fixture the current day is 10 March 2026, the same day the "today" row of the
    // deactivation test expects.
    if (dataInic)
        QCOMPARE(inicio.toDateTime().date(), QDate(2026, 3, 10));
    // The prerequisite flags of the first save.
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("PreRequisitosSexo"), no->codigo), QStringLiteral("FM"));
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("PreRequisitosBatizado"), no->codigo), QStringLiteral("N"));
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("PreRequisitosMembroHaMaisDe"), no->codigo), QStringLiteral("N"));
}

// Another station's team inserted after ours has a larger code: the node
// still takes the code of the row it wrote.
void tst_TdmEquipes::newCodeIsTheInsertsOwn()
{
    EquipesFixture f;
    TdmEquipes dm(f.sessao(), f.settings);
    // In order: not a supplier group, the parent code, the parent type and no captured course.
    dm.Nova({false, f.igreja, QStringLiteral("O"), std::nullopt});
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Diaconia"));
    const auto no = dm.Grava();
    QVERIFY(no);
    f.addEquipe(QStringLiteral("Da outra estação"), f.igreja);
    // The helper count returns the first value of any query as a number; here that is the code
    // itself, not a count.
    QCOMPARE(no->codigo, f.count(QStringLiteral("SELECT Codigo FROM Equipes WHERE Nome = 'Diaconia'")));
    // Makes sure the other team really has the larger code, which is the case this test is about.
    QVERIFY(no->codigo < f.count(QStringLiteral("SELECT Max(Codigo) FROM Equipes")));
    // After the save the open record must carry its final code and be out of edit mode, so that
    // further work goes to the stored row.
    QCOMPARE(dm.Campo(QStringLiteral("Codigo")).toInt(), no->codigo);
    QVERIFY(!dm.EmEdicao());
}

void tst_TdmEquipes::saveChecks_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    // Names a flag that is set to "S" while the value that goes with it stays blank; empty when
    // the row tests the name.
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");

    // Two spaces count as blank, so the check cannot be a plain test for an empty text.
    QTest::newRow("blank name") << "M" << "  " << "" << "O campo \"Nome da Equipe\" não pode estar vazio!" << "Nome";
    // For type "C" the message uses another label for the same field, while the focus still goes
    // to Nome.
    QTest::newRow("blank cell name") << "C" << "" << "" << "O campo \"Nome do Pequeno Grupo\" não pode estar vazio!" << "Nome";
    // The stored name is "Coral" and the typed one "coral", so names that differ only in case
    // count as taken. The message quotes the name as typed.
    QTest::newRow("taken name")
        << "M" << "coral" << ""
        << "O campo \"Nome da Equipe\" já possui o valor \"coral\" em outro registro e não pode se repetir! "
           "Modifique este campo e salve novamente." << "Nome";
    // This and the next two rows follow one pattern: the flag asks for a value, the value is
    // missing, and the focus goes to the field of the value, not to the flag.
    QTest::newRow("baptism time") << "U" << "Turma A" << "PreRequisitosBatizado"
                                  << "Você não digitou o tempo mínimo de batismo!" << "PreRequisitosBatizadoTempo";
    QTest::newRow("membership time") << "U" << "Turma A" << "PreRequisitosMembroHaMaisDe"
                                     << "Você não digitou o tempo mínimo como membro!" << "PreRequisitosMembroTempo";
    QTest::newRow("most students") << "U" << "Turma A" << "PreRequisitosNumMax"
                                   << "Você não digitou o nº máximo de alunos!" << "PreRequisitosNumMaxNum";
}

void tst_TdmEquipes::saveChecks()
{
    QFETCH(QString, marca);
    EquipesFixture f;
    f.addEquipe(QStringLiteral("Coral"), f.igreja);
    TdmEquipes dm(f.sessao(), f.settings);
    // The spy has to be connected before Grava, as a signal sent earlier would be lost.
    QSignalSpy foco(&dm, &TdmEquipes::focaCampo);
    dm.Nova({false, f.igreja, QStringLiteral("O"), std::nullopt});
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    // Set after Nova, which fills in a type of its own and would overwrite it.
    dm.SetCampo(QStringLiteral("TipoEquipe"), tipo);
    dm.SetCampo(QStringLiteral("Nome"), nome);
    if (!marca.isEmpty())
        dm.SetCampo(marca, QStringLiteral("S"));
    QVERIFY(!dm.Grava());
    QTEST(f.messages().lastText(), "mensagem");
    // One signal per refused save: the checks stop at the first one that fails.
    QCOMPARE(foco.count(), 1);
    QTEST(foco.at(0).at(0).toString(), "foco");
    // The record stays in insert mode, so the user can correct the field and save again without
    // typing the rest anew.
    QVERIFY(dm.Incluindo());
    // The church and "Coral" are the two rows; the refused team must not have been written.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes")), 2);
}

void tst_TdmEquipes::unchangedSaveWritesNothing()
{
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    TdmEquipes dm(f.sessao(), f.settings);
    // The record is loaded before the rename below, so the copy in memory still has the old name
    // when it is saved.
    dm.AbreEquipe(coral);
    dm.Altera();
    // Another station renames it meanwhile: an unchanged save must not fail nor undo that.
    f.exec(QStringLiteral("UPDATE Equipes SET Nome = 'Coral Jovem' WHERE Codigo = :c"), {{QStringLiteral("c"), coral}});
    const auto no = dm.Grava();
    // A save with nothing to write counts as a success and still returns the node, so the caller
    // needs no special case.
    QVERIFY(no);
    QVERIFY(!dm.EmEdicao());
    QVERIFY(f.messages().entries().isEmpty());
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("Nome"), coral), QStringLiteral("Coral Jovem"));
}

void tst_TdmEquipes::deactivation_data()
{
    QTest::addColumn<QList<int>>("respostas");  // confirm, today, other date
    QTest::addColumn<bool>("temDataFin");
    // The date that the replaced date picker returns; an invalid QDate where it is not expected to
    // matter.
    QTest::addColumn<QDate>("escolhida");
    QTest::addColumn<bool>("gravada");
    QTest::addColumn<QDate>("dataFin");
    QTest::addColumn<int>("perguntas");

    const int Y = MessageService::mrYes, N = MessageService::mrNo;
    QTest::newRow("declined") << QList<int>{N} << false << QDate() << false << QDate() << 1;
    QTest::newRow("today") << QList<int>{Y, Y} << false << QDate() << true << QDate(2026, 3, 10) << 2;
    // Yes to the deactivation, no to today, yes to another date: the picker is then asked and its
    // date is stored.
    QTest::newRow("another date") << QList<int>{Y, N, Y} << false << QDate(2025, 12, 1) << true << QDate(2025, 12, 1) << 3;
    // Refusing both dates does not stop the deactivation; the team is saved as inactive with
    // DataFin left NULL.
    QTest::newRow("no date at all") << QList<int>{Y, N, N} << false << QDate() << true << QDate() << 3;
    // A date that is already there is kept, and the two date questions are left out.
    QTest::newRow("date already set") << QList<int>{Y} << true << QDate() << true << QDate(2024, 1, 5) << 1;
}

void tst_TdmEquipes::deactivation()
{
    QFETCH(QList<int>, respostas);
    QFETCH(QDate, escolhida);
    QFETCH(bool, gravada);
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    QFETCH(bool, temDataFin);
    // Written before the record is opened, so that the loaded record already has the end date.
    if (temDataFin)
        f.exec(QStringLiteral("UPDATE Equipes SET DataFin = #2024-01-05# WHERE Codigo = :c"), {{QStringLiteral("c"), coral}});
    TdmEquipes dm(f.sessao(), f.settings);
    // Stands in for the date picker, so no window opens. The date is captured by value and does
    // not depend on the life of the test's variable.
    dm.SetEscolheData([escolhida] { return escolhida; });
    dm.AbreEquipe(coral);
    dm.Altera();
    dm.SetCampo(QStringLiteral("Ativa"), QStringLiteral("N"));
    for (int r : respostas)
        f.messages().answerDialog(r);
    const auto no = dm.Grava();
    QCOMPARE(bool(no), gravada);
    // Only entries of kind Dialog count as questions, because a successful deactivation also
    // leaves a closing notice in the list.
    int perguntas = 0;
    for (const auto &e : f.messages().entries())
        perguntas += e.kind == ScriptedMessageService::Kind::Dialog ? 1 : 0;
    QTEST(perguntas, "perguntas");
    QCOMPARE(f.messages().entries().at(0).text, QStringLiteral("Confirma a desativação da equipe \"Coral\"?"));
    // After a "no" the edit goes on with the change still pending, and the stored row stays
    // active. The checks below it concern a finished save only.
    if (!gravada) {
        QVERIFY(dm.EmEdicao());
        QCOMPARE(nomeDaPrimeira(f, QStringLiteral("Ativa"), coral), QStringLiteral("S"));
        return;
    }
    QVERIFY(no->desativada);
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Você acaba de desativar a equipe \"Coral\"!")));
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("Ativa"), coral), QStringLiteral("N"));
    const QVariant fim = f.db().Scalar(QStringLiteral("SELECT DataFin FROM Equipes WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), coral}});
    // NULL becomes an invalid QDate, which equals the QDate() the table uses for "no date".
    QTEST(fim.isNull() ? QDate() : fim.toDateTime().date(), "dataFin");
}

// Calls PodeDesativar three times in one edit, with a row added between the calls. The changing
// answer shows that the cost centres are looked up each time and not remembered from the opening
// of the record.
void tst_TdmEquipes::costCentreBlocksDeactivation()
{
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    TdmEquipes dm(f.sessao(), f.settings);
    dm.AbreEquipe(coral);
    dm.Altera();
    QVERIFY(dm.PodeDesativar());
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (CodEntidade, Tipo, Status, CodUsu) VALUES (:c, 'E', 'I', '1')"),
           {{QStringLiteral("c"), coral}});
    QVERIFY(dm.PodeDesativar());  // an inactive cost centre does not block
    // The same team now also has a centre with Status "A", and one active row is enough to block,
    // whatever the inactive one says.
    f.exec(QStringLiteral("INSERT INTO CentroDeCusto (CodEntidade, Tipo, Status, CodUsu) VALUES (:c, 'E', 'A', '2')"),
           {{QStringLiteral("c"), coral}});
    QVERIFY(!dm.PodeDesativar());
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Você não pode desativar uma equipe")));
}

// The counterpart of the unchanged save: here the user did change a field, so a row altered
// meanwhile must stop the save instead of being overwritten.
void tst_TdmEquipes::changedByAnotherStation()
{
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    TdmEquipes dm(f.sessao(), f.settings);
    QSignalSpy outro(&dm, &TdmEquipes::alteradaPorOutro);
    dm.AbreEquipe(coral);
    dm.Altera();
    dm.SetCampo(QStringLiteral("Nome"), QStringLiteral("Coral Adulto"));
    // Opens a second station, so the change comes in through its own connection, as it would from
    // another computer.
    EquipesFixture::Estacao segunda(f);
    segunda.db.Execute(QStringLiteral("UPDATE Equipes SET Nome = 'Coral Jovem' WHERE Codigo = :c"), {{QStringLiteral("c"), coral}});
    QVERIFY(!dm.Grava());
    QCOMPARE(f.messages().lastText(), QStringLiteral("Esta equipe foi alterada ou excluída por outro usuário!"));
    // The signal goes out once, besides the message, so that a listener can react to the lost
    // edit.
    QCOMPARE(outro.count(), 1);
    // The name given by the other station has to survive; "Coral Adulto" must not reach the table.
    QCOMPARE(nomeDaPrimeira(f, QStringLiteral("Nome"), coral), QStringLiteral("Coral Jovem"));
}

// Many rows hold two or more obstacles at once: the one whose message is expected and one that is
// checked later. The message that comes up then proves the order of the checks. A new check needs
// a row here that pairs it with its successor.
void tst_TdmEquipes::deleteChainInOrder_data()
{
    QTest::addColumn<QStringList>("linhas");  // rows that refer to :c, in any order
    QTest::addColumn<QString>("mensagem");

    const QString membro = QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (:c, 1)");
    const QString filha = QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, Ativa) VALUES ('Filha', :c, 'S')");
    const QString aula = QStringLiteral("INSERT INTO AulasEReunioes (Codigo, CodEquipe) VALUES (70, :c)");
    // The member is inserted last and still reported first, so the order of the checks decides and
    // not that of the rows.
    QTest::newRow("members before anything") << QStringList{filha, aula, membro}
                                             << "Você não pode excluir esta equipe porque ela possui participantes relacionados!";
    QTest::newRow("song files") << QStringList{filha, QStringLiteral("INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) VALUES (1, :c, 'E')")}
                                << "Você não pode excluir esta equipe porque ela possui arquivos musicais relacionados!";
    // CodUsuario holds the same code, but TipoUsuario "P" marks it as a person's. The file check
    // must pass over it, and the child team is reported instead.
    QTest::newRow("a person's song file is not the team's")
        << QStringList{filha, QStringLiteral("INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) VALUES (1, :c, 'P')")}
        << "Você não pode excluir esta equipe porque ela possui equipes ligadas a ela!";
    QTest::newRow("songs in events") << QStringList{filha, QStringLiteral("INSERT INTO EquipesNaMusica (CodAgenda, CodEquipe) VALUES (1, :c)")}
                                     << "Você não pode excluir esta equipe porque ela foi escalada para uma ou mais músicas em evento(s)!";
    // Child teams are checked before the cost centre, so this message wins although both obstacles
    // exist.
    QTest::newRow("child teams") << QStringList{filha, QStringLiteral("INSERT INTO CentroDeCusto (CodEntidade, Tipo, CodUsu) VALUES (:c, 'E', '1')")}
                                 << "Você não pode excluir esta equipe porque ela possui equipes ligadas a ela!";
    QTest::newRow("cost centre") << QStringList{QStringLiteral("INSERT INTO CentroDeCusto (CodEntidade, Tipo, CodUsu) VALUES (:c, 'E', '1')"), aula}
                                 << "Você não pode excluir esta equipe porque ela é um centro de custo!";
    // The same table blocks in both directions: here the team is the class that has a
    // prerequisite, in the next row it is the prerequisite itself.
    QTest::newRow("own prerequisites") << QStringList{QStringLiteral("INSERT INTO PreRequisitosTurma (CodTurma, ClassePreRequisito) VALUES (:c, 99)")}
                                       << "Você não pode excluir esta classe porque ela possui uma ou mais classes como pré-requisitos cadastradas! Caso deseje, poderá desativá-la ao invés de excluí-la desmarcando a caixa de checagem \"Ativa\".";
    QTest::newRow("prerequisite of another") << QStringList{QStringLiteral("INSERT INTO PreRequisitosTurma (CodTurma, ClassePreRequisito) VALUES (99, :c)")}
                                             << "Você não pode excluir esta classe porque ela é pré-requisito para alguma turma de EBD ou outro tipo de treinamento cadastrado! Caso deseje, poderá desativá-la ao invés de excluí-la desmarcando a caixa de checagem \"Ativa\".";
    QTest::newRow("studied topics") << QStringList{QStringLiteral("INSERT INTO TemasEstudados (Codigo, CodEquipe) VALUES (1, :c)"), aula}
                                    << "Você não pode excluir esta equipe porque existe uma ou mais temas estudados relacionados a ela!";
    QTest::newRow("class days") << QStringList{QStringLiteral("INSERT INTO DiasTurma (CodEquipe) VALUES (:c)"), aula}
                                << "Você não pode excluir esta equipe porque existe um ou mais dias/horáriosde aulas/reuniões relacionados a ela!";
    QTest::newRow("attendance") << QStringList{QStringLiteral("INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante) VALUES (:c, #2026-01-04#, 1)"), aula}
                                << "Você não pode excluir esta equipe porque ela possui registros de presença!";
    QTest::newRow("multiplied from it") << QStringList{QStringLiteral("INSERT INTO HistoricoMultiplicacaoCelula (CodCelula, DataMultiplicacao) VALUES (:c, #2026-01-04#)")}
                                        << "Você não pode excluir esta equipe porque ela possui histórico de multiplicação!";
    // The team appears as the daughter cell this time; either column of the history is enough to
    // block.
    QTest::newRow("multiplied into it") << QStringList{QStringLiteral("INSERT INTO HistoricoMultiplicacaoCelula (CodCelula, CodCelulaFilha, DataMultiplicacao) VALUES (99, :c, #2026-01-04#)")}
                                        << "Você não pode excluir esta equipe porque ela possui histórico de multiplicação!";
    QTest::newRow("bibliographies") << QStringList{QStringLiteral("INSERT INTO BibliografiasUtilizadas (CodTurma, CodBibliografia) VALUES (:c, 1)")}
                                    << "Você não pode excluir esta equipe porque ela possui bibliografias utilizadas cadastradas!";
    QTest::newRow("inclusions without prerequisites") << QStringList{QStringLiteral("INSERT INTO InclusoesConfirmadas (CodPessoa, Turma) VALUES (1, :c)")}
                                                      << "Você não pode excluir esta equipe porque existem inclusões sem pré-requisitos registradas para ela!";
    // The leaders refer to lesson 70 and not to the team, so the check has to go through the
    // team's lessons. It comes before the question about deleting them, or the user would be asked
    // for nothing.
    QTest::newRow("lesson leaders before the lessons question")
        << QStringList{aula, QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) VALUES (70, 1, 1)")}
        << "Você não pode excluir esta equipe porque existem líderes registrados em uma ou mais de suas aulas/reuniões!";
}

void tst_TdmEquipes::deleteChainInOrder()
{
    QFETCH(QStringList, linhas);
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    // Each statement uses :c for the team under test, so one binding serves all rows of the table.
    for (const QString &linha : linhas)
        f.exec(linha, {{QStringLiteral("c"), coral}});
    TdmEquipes dm(f.sessao(), f.settings);
    dm.AbreEquipe(coral);
    // One answer only: if the lessons question came up, it would find no answer queued for it.
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(!dm.Exclui(QStringLiteral("Coral")));
    // The confirmation and the refusal, and nothing between or after them.
    QCOMPARE(f.messages().entries().size(), 2);
    QCOMPARE(f.messages().entries().at(0).text, QStringLiteral("Confirma a exclusão da equipe \"Coral\"?"));
    QTEST(f.messages().lastText(), "mensagem");
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), coral}}), 1);
    // The lessons must be untouched, so the expected number is that of the lesson inserts in this
    // row, 0 or 1. The test on the start of the text leaves out the insert into
    // LiderancaAulasEReunioes.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AulasEReunioes")), int(std::count_if(linhas.cbegin(), linhas.cend(), [](const QString &l) {
                 return l.startsWith(QStringLiteral("INSERT INTO AulasEReunioes"));
             })));
}

void tst_TdmEquipes::deleteWithLessons_data()
{
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<bool>("aulas");
    QTest::addColumn<bool>("excluida");
    QTest::addColumn<int>("perguntas");

    const int Y = MessageService::mrYes, N = MessageService::mrNo;
    QTest::newRow("confirmation declined") << QList<int>{N} << true << false << 1;
    // The second question depends on there being lessons; without them the confirmation is enough.
    QTest::newRow("no lessons, one question") << QList<int>{Y} << false << true << 1;
    // A "no" to the lessons question cancels the whole delete: the team stays, and its lessons
    // with it.
    QTest::newRow("lessons kept") << QList<int>{Y, N} << true << false << 2;
    QTest::newRow("lessons go with it") << QList<int>{Y, Y} << true << true << 2;
}

void tst_TdmEquipes::deleteWithLessons()
{
    QFETCH(QList<int>, respostas);
    QFETCH(bool, aulas);
    QFETCH(bool, excluida);
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    const int outra = f.addEquipe(QStringLiteral("Outra"), f.igreja);
    // A lesson of another team, there to show at the end that the delete of lessons is limited to
    // the deleted team.
    f.exec(QStringLiteral("INSERT INTO AulasEReunioes (Codigo, CodEquipe) VALUES (1, :o)"), {{QStringLiteral("o"), outra}});
    if (aulas)
        f.exec(QStringLiteral("INSERT INTO AulasEReunioes (Codigo, CodEquipe) VALUES (2, :c), (3, :c)"), {{QStringLiteral("c"), coral}});
    TdmEquipes dm(f.sessao(), f.settings);
    dm.AbreEquipe(coral);
    for (int r : respostas)
        f.messages().answerDialog(r);
    QCOMPARE(dm.Exclui(QStringLiteral("Coral")), excluida);
    // Counts all messages and not only dialogs, so it also shows that neither a finished nor a
    // cancelled delete adds a notice.
    QTEST(int(f.messages().entries().size()), "perguntas");
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), coral}}), excluida ? 0 : 1);
    // Coral's two lessons remain only if they existed and the delete was given up; otherwise the
    // count is 0.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = :c"), {{QStringLiteral("c"), coral}}),
             aulas && !excluida ? 2 : 0);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = :o"), {{QStringLiteral("o"), outra}}), 1);
}

// The questions of a delete are all answered before its transaction opens,
// so no other station waits on the user; a member another station adds
// while the user answers still stops the delete, told after the rollback.
void tst_TdmEquipes::deleteAsksBeforeItsTransaction()
{
    EquipesFixture f;
    const int coral = f.addEquipe(QStringLiteral("Coral"), f.igreja);
    f.exec(QStringLiteral("INSERT INTO AulasEReunioes (Codigo, CodEquipe) VALUES (2, :c)"), {{QStringLiteral("c"), coral}});
    int emTransacao = 0;
    // Called for each message as it is shown. It notes whether a transaction is open at that
    // moment and, at the lessons question, adds the member that the other station would add.
    f.messages().setObserver([&](const ScriptedMessageService::Entry &e) {
        emTransacao += f.db().InTransaction() ? 1 : 0;
        if (e.text.startsWith(QStringLiteral("Existe uma ou mais aulas")))
            f.exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (:c, 1)"),
                   {{QStringLiteral("c"), coral}});
    });
    TdmEquipes dm(f.sessao(), f.settings);
    dm.AbreEquipe(coral);
    f.messages().answerDialog(MessageService::mrYes);
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(!dm.Exclui(QStringLiteral("Coral")));
    // The confirmation, the lessons question and the refusal. The new member is found although the
    // user had answered yes to everything, so the obstacles are checked again after the questions.
    QCOMPARE(f.messages().entries().size(), 3);
    QVERIFY(f.messages().lastText().startsWith(QStringLiteral("Você não pode excluir esta equipe")));
    // Covers the refusal too: it may be shown only once the transaction is closed.
    QCOMPARE(emTransacao, 0);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Equipes WHERE Codigo = :c"), {{QStringLiteral("c"), coral}}), 1);
    // The lesson must still be there, although its deletion had been agreed to.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = :c"), {{QStringLiteral("c"), coral}}), 1);
}

void tst_TdmEquipes::walksEnd_data()
{
    QTest::addColumn<QString>("equipe");
    QTest::addColumn<QString>("ancestral");
    QTest::addColumn<bool>("ehPai");
    QTest::addColumn<QString>("topo");

    QTest::newRow("itself") << "classe" << "classe" << true << "Igreja Central";
    // A team counts as its own ancestor even if its code is in no row, as the two codes are equal.
    // It has no top node, so the name is empty.
    QTest::newRow("a missing code with itself") << "nenhuma" << "nenhuma" << true << "";
    QTest::newRow("grandparent") << "classe" << "igreja" << true << "Igreja Central";
    QTest::newRow("not an ancestor") << "igreja" << "classe" << false << "Igreja Central";
    QTest::newRow("under Outras Equipes") << "visitantes" << "outras" << true << "Outras Equipes";
    QTest::newRow("supplier group") << "grafica" << "fornecedores" << true << "Fornecedores";
    // The fixed node gives its own name as the top, and the church is not above it.
    QTest::newRow("the supplier root itself") << "fornecedores" << "igreja" << false << "Fornecedores";
    // The walk must notice that it goes round and end with "no" and an empty name instead of
    // running on.
    QTest::newRow("a cycle") << "ciclo1" << "igreja" << false << "";
    QTest::newRow("a missing parent") << "orfa" << "igreja" << false << "";
}

void tst_TdmEquipes::walksEnd()
{
    // Gives names to the codes, because the table of rows is filled before the teams exist and
    // cannot know their numbers.
    EquipesFixture f;
    QHash<QString, int> c{{QStringLiteral("igreja"), f.igreja},
                          {QStringLiteral("outras"), TdmEquipes::kCodOutrasEquipes},
                          {QStringLiteral("fornecedores"), TdmEquipes::kCodFornecedores},
                          {QStringLiteral("nenhuma"), 4242}};
    c[QStringLiteral("curso")] = f.addEquipe(QStringLiteral("Curso"), f.igreja, QStringLiteral("A"));
    c[QStringLiteral("classe")] = f.addEquipe(QStringLiteral("Turma"), c[QStringLiteral("curso")], QStringLiteral("U"));
    c[QStringLiteral("visitantes")] = f.addEquipe(QStringLiteral("Visitantes"), TdmEquipes::kCodOutrasEquipes);
    c[QStringLiteral("grafica")] = f.addEquipe(QStringLiteral("Gráficas"), TdmEquipes::kCodFornecedores, QStringLiteral("F"));
    // No team has the code 777, so the walk upwards breaks off at the first step.
    c[QStringLiteral("orfa")] = f.addEquipe(QStringLiteral("Órfã"), 777);
    // The first team starts with parent 0, as the code of the second is not known yet. The UPDATE
    // below then closes the loop between the two.
    const int um = f.addEquipe(QStringLiteral("Ciclo 1"), 0), dois = f.addEquipe(QStringLiteral("Ciclo 2"), um);
    f.exec(QStringLiteral("UPDATE Equipes SET CodEquipePai = :d WHERE Codigo = :u"), {{QStringLiteral("d"), dois}, {QStringLiteral("u"), um}});
    c[QStringLiteral("ciclo1")] = um;

    TdmEquipes dm(f.sessao(), f.settings);
    QCOMPARE(dm.RetornaCodEquipeIgreja(), f.igreja);
    QFETCH(QString, equipe);
    QFETCH(QString, ancestral);
    QTEST(dm.EquipeEhPai(c.value(equipe), c.value(ancestral)), "ehPai");
    QTEST(dm.GetNomeEquipePaiNivelZero(c.value(equipe)), "topo");
}

// The moment, "I" for entering or "F" for leaving, and the presence of a function together select
// one of four columns of the team type.
void tst_TdmEquipes::historyType_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("momento");
    QTest::addColumn<bool>("comFuncao");
    QTest::addColumn<int>("historico");

    QTest::newRow("enters without function") << "L" << "I" << false << 11;
    QTest::newRow("enters with function") << "L" << "I" << true << 12;
    QTest::newRow("leaves without function") << "L" << "F" << false << 13;
    QTest::newRow("leaves with function") << "L" << "F" << true << 0;  // the column is empty
    // An unknown type gives 0, the same as an empty column, so callers have one value for "no
    // history type".
    QTest::newRow("no such type") << "Q" << "I" << false << 0;
}

void tst_TdmEquipes::historyType()
{
    EquipesFixture f;
    // The column for leaving with a function is left out on purpose: it stays NULL and must be
    // read as 0.
    f.exec(QStringLiteral("INSERT INTO TiposEquipe (Codigo, Nome, CodTipoHistInicioSemFuncao, CodTipoHistInicioComFuncao, "
                          "CodTipoHistFimSemFuncao) VALUES ('L', 'Coro', 11, 12, 13)"));
    TdmEquipes dm(f.sessao(), f.settings);
    QFETCH(QString, tipo);
    QFETCH(QString, momento);
    QFETCH(bool, comFuncao);
    QTEST(dm.TipoDoHistoricoDaEquipe(tipo, momento, comFuncao), "historico");
}

// The four flags are, in order, the teams below, whether the function boxes are visible, and the
// boxes "without" and "with" function. The last column is the number of rows the filter should
// leave.
void tst_TdmEquipes::childTeamsFilterIsValid_data()
{
    QTest::addColumn<int>("tabela");
    QTest::addColumn<bool>("incluiFilhas");
    QTest::addColumn<bool>("funcoesVisiveis");
    QTest::addColumn<bool>("semFuncao");
    QTest::addColumn<bool>("comFuncao");
    QTest::addColumn<int>("pessoas");

    // Ana leads the ministry, Bia sings in it without a function, Caio plays in the band below it.
    const int P = int(Tabela::Participantes), E = int(Tabela::EquipesXParticipantes);
    QTest::newRow("people of the team") << P << false << true << false << false << 2;
    QTest::newRow("rows of the team") << E << false << true << false << false << 2;
    // With the teams below included, Caio of the band joins Ana and Bia, so 2 becomes 3.
    QTest::newRow("people with the teams below") << P << true << true << false << false << 3;
    // Only Bia has no function; the row after it expects the other two, Ana and Caio.
    QTest::newRow("only those without function") << P << true << true << true << false << 1;
    QTest::newRow("only those with function") << E << true << true << false << true << 2;
    // Both boxes ticked let everyone through, just as none ticked does in the earlier rows.
    QTest::newRow("both function boxes") << P << true << true << true << true << 3;
    // The box "without function" is ticked but hidden, and must be ignored; otherwise only Bia
    // would be left.
    QTest::newRow("function boxes hidden") << P << true << false << true << false << 3;
    QTest::newRow("rows, function boxes hidden") << E << true << false << false << false << 3;
}

void tst_TdmEquipes::childTeamsFilterIsValid()
{
    // The enum travels as an int in the table and is turned back below, which spares its
    // registration as a meta type.
    QFETCH(int, tabela);
    EquipesFixture f;
    const int ministerio = f.addEquipe(QStringLiteral("Ministério"), f.igreja, QStringLiteral("N"));
    const int banda = f.addEquipe(QStringLiteral("Banda"), ministerio);
    const int lider = f.addFuncao(QStringLiteral("Líder"));
    f.addMembro(ministerio, f.addPessoa(QStringLiteral("Ana")), lider);
    f.addMembro(ministerio, f.addPessoa(QStringLiteral("Bia")));
    f.addMembro(banda, f.addPessoa(QStringLiteral("Caio")), lider);
    // Davi belongs to the church, above the ministry. He must not appear in any count, so a filter
    // that ran upwards or matched everything would give 4.
    f.addMembro(f.igreja, f.addPessoa(QStringLiteral("Davi")));
    TdmEquipes dm(f.sessao(), f.settings);
    QFETCH(bool, incluiFilhas);
    QFETCH(bool, funcoesVisiveis);
    QFETCH(bool, semFuncao);
    QFETCH(bool, comFuncao);
    const FiltroEquipesFilhas::Caixas caixas{incluiFilhas, funcoesVisiveis, semFuncao, comFuncao};
    const auto fragmento = dm.GeraWhereEquipesFilhas(ministerio, Tabela(tabela), caixas);
    // The condition 1 = 1 gives the fragment a WHERE to follow. Running the whole query also
    // proves that the generated SQL is valid for either table.
    const QString base = Tabela(tabela) == Tabela::Participantes
        ? QStringLiteral("SELECT Count(*) FROM Participantes WHERE 1 = 1")
        : QStringLiteral("SELECT Count(*) FROM EquipesXParticipantes WHERE 1 = 1");
    QTEST(f.count(base + fragmento.sql, fragmento.valores), "pessoas");
}

void tst_TdmEquipes::boardText()
{
    EquipesFixture f;
    const int turma = f.addEquipe(QStringLiteral("Turma"), f.igreja, QStringLiteral("U"));
    const int presidente = f.addFuncao(QStringLiteral("Presidente")), secretaria = f.addFuncao(QStringLiteral("Secretária"));
    // Two different functions, one in lower case and one with more words, are expected together
    // under the one heading "Professor(es)".
    const int professor = f.addFuncao(QStringLiteral("professor")), auxiliar = f.addFuncao(QStringLiteral("Professora auxiliar"));
    f.addMembro(turma, f.addPessoa(QStringLiteral("Ana")), secretaria);
    f.addMembro(turma, f.addPessoa(QStringLiteral("Bia")), presidente);
    f.addMembro(turma, f.addPessoa(QStringLiteral("Caio")), professor);
    f.addMembro(turma, f.addPessoa(QStringLiteral("Davi")), auxiliar);
    // Eva has no function and must appear in none of the texts.
    f.addMembro(turma, f.addPessoa(QStringLiteral("Eva")));
    TdmEquipes dm(f.sessao(), f.settings);
    // Ana was added first as secretary but stands in the last line, so the lines do not follow the
    // order of insertion. People with the same heading share a line, parted by a slash.
    QCOMPARE(dm.FuncoesDaEquipe(turma), QStringLiteral("Presidente: Bia\nProfessor(es): Caio / Davi\nSecretário(s): Ana"));
    QCOMPARE(dm.ProfessoresDaTurma(turma), QStringLiteral("Professor(es): Caio / Davi"));
    // The short form is the same list of names without its heading.
    QCOMPARE(dm.ProfessoresDaTurmaSimplificada(turma), QStringLiteral("Caio / Davi"));
    // The church has no members here, so the text is empty rather than a heading without names.
    QCOMPARE(dm.FuncoesDaEquipe(f.igreja), QString());
    QCOMPARE(dm.TipoDaEquipe(turma), QStringLiteral("U"));
    // A code without a row gives an empty type, not an error.
    QCOMPARE(dm.TipoDaEquipe(9999), QString());
}

QTEST_MAIN(tst_TdmEquipes)
#include "tst_TdmEquipes.moc"
