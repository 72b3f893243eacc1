/*
 * Drives TdmProgramacao the way a page does: start or open a record, set fields, then save or
 * delete, checking what comes back after each step. A slot builds its own EventosFixture, so the
 * database, settings and scripted messages are not shared between data rows. Results are read from
 * three sides: the module's fields, the rows in the database, and the .rtf files it keeps beside
 * it. Answers to dialogs are queued before the call that asks, because the questions come up
 * inside that call. The captions test stands apart: it needs no fixture and checks plain strings.
 */
#include "support/EventosFixture.h"

#include "core/db/StoredDate.h"
#include "events/LegendasArquivosEvento.h"
#include "events/dtmProgramacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The event and event-type records as the pages create, change, save and
// delete them.
class tst_TdmProgramacao : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first, to fill its rows. The pairing is by name only, so rename both together; a slot
    // without such a partner runs once.
    void eventDefaultsByType_data();
    void eventDefaultsByType();
    void subEventTakesTheParentsPeriod();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void namesReachTheDatabaseAsTheyAre();
    void orderOfServiceFile();
    void deleteRefusalsInOrder_data();
    void deleteRefusalsInOrder();
    void typeDefaultsAndChecks_data();
    void typeDefaultsAndChecks();
    void typeDeleteRefusedWithEvents();
    void captions_data();
    void captions();
    void leavingTheStart_data();
    void leavingTheStart();
    void changedByAnotherStation_data();
    void changedByAnotherStation();
};

namespace {

// Gives an empty string both for a file that cannot be opened and for an empty one, so tests that
// expect a file to be gone use QFile::exists instead.
QString ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Puts a file in place without going through the module. A failed QVERIFY in here marks the test
// as failed but returns only from this helper, so the calling test still runs on. The file is
// closed, and its text flushed, when f goes out of scope.
void escreve(const QString &arquivo, const QString &texto)
{
    // Opening a file for writing does not create its folder, and a new fixture may not have one
    // yet.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

} // namespace

// Rows for the end time and name that a chosen type gives to a new event. The expected "Culto "
// ends in a space: it is the type's name, ready for a date to be added after it, as
// leavingTheStart checks.
void tst_TdmProgramacao::eventDefaultsByType_data()
{
    QTest::addColumn<QString>("duracao");
    QTest::addColumn<QString>("nome");        // typed before the type is chosen
    QTest::addColumn<QString>("nomeEsperado");
    QTest::addColumn<QDateTime>("fim");

    using F = EventosFixture;
    // The new event starts at the file server's time, 10/03/2026 09:30.
    QTest::newRow("two hours") << "002:00" << "" << "Culto " << F::em(2026, 3, 10, 11, 30);
    // The duration is hours and minutes, not whole hours: 09:30 plus 12:30 gives 22:00 on the same
    // day.
    QTest::newRow("twelve and a half hours") << "012:30" << "" << "Culto " << F::em(2026, 3, 10, 22, 0);
    // 09:30 plus 16:00 is 25:30, so the end falls on the next day at 01:30.
    QTest::newRow("over midnight") << "016:00" << "" << "Culto " << F::em(2026, 3, 11, 1, 30);
    // The type replaces only a name that is still empty; the end is moved all the same, to 11:30.
    QTest::newRow("a name already typed") << "002:00" << "Santa Ceia" << "Santa Ceia" << F::em(2026, 3, 10, 11, 30);
}

// Follows one new event from its bare defaults, through the choice of a type, to the saved row and
// file. The order matters: the name is typed before the type is chosen, because the test is about
// whether the choice overwrites it.
void tst_TdmProgramacao::eventDefaultsByType()
{
    QFETCH(QString, duracao);
    QFETCH(QString, nome);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"), duracao);
    // This short-lived module serves only to tell the path of the type's template. The file has to
    // exist before EscolheTipo, which brings its text into the event.
    escreve(TdmProgramacao(f.sessao(), f.settings).ArquivoModelo(tipo), QStringLiteral("{\\rtf1 Prelúdio}"));

    TdmProgramacao dm(f.sessao(), f.settings);
    dm.NovoEvento();
    QCOMPARE(dm.CampoEvento(QStringLiteral("Pago")).toString(), QStringLiteral("N"));
    QCOMPARE(dm.CampoEvento(QStringLiteral("Externo")).toString(), QStringLiteral("N"));
    QCOMPARE(dm.CampoEvento(QStringLiteral("IncluiNaAgenda")).toString(), QStringLiteral("N"));
    QCOMPARE(dm.CampoEvento(QStringLiteral("TipoOrganizadorEvento")).toString(), QStringLiteral("P"));
    QCOMPARE(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataInicial"))), EventosFixture::em(2026, 3, 10, 9, 30));
    // Until a type is chosen the event has no length: the end equals the start.
    QCOMPARE(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataFinal"))), EventosFixture::em(2026, 3, 10, 9, 30));
    if (!nome.isEmpty())
        dm.SetCampoEvento(QStringLiteral("Nome"), nome);
    // Fills the name if it is empty, the agenda name, the end and the order of service in one
    // call.
    dm.EscolheTipo(tipo);
    QTEST(dm.CampoEvento(QStringLiteral("Nome")).toString(), "nomeEsperado");
    // The agenda name follows the type even in the row where "Santa Ceia" was typed as the name.
    QCOMPARE(dm.CampoEvento(QStringLiteral("NomeAgenda")).toString(), QStringLiteral("Culto"));
    QTEST(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataFinal"))), "fim");
    QCOMPARE(QString::fromUtf8(dm.TextoLiturgia()), QStringLiteral("{\\rtf1 Prelúdio}"));

    // The code of the new record comes back on success and an empty optional on refusal, so the
    // code must be checked before it is used below.
    const std::optional<int> codigo = dm.GravaEvento();
    QVERIFY(codigo);
    // Reads the column from the database rather than from the module, so a value held only in
    // memory would not pass. QTEST compares it with the row's "fim" column.
    QTEST(f.lido(QStringLiteral("SELECT DataFinal FROM Eventos WHERE Codigo = :c"), *codigo), "fim");
    // The file of the order of service is named by the event's code, which a new event has only
    // after the save.
    QCOMPARE(ler(dm.ArquivoLiturgia(*codigo)), QStringLiteral("{\\rtf1 Prelúdio}"));
}

// A sub-event must lie within its parent's period, with both limits included. The test breaks one
// limit at a time by a single minute, then saves with exactly the parent's times.
void tst_TdmProgramacao::subEventTakesTheParentsPeriod()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Congresso"));
    const QDateTime inicio = EventosFixture::em(2026, 7, 10, 19), fim = EventosFixture::em(2026, 7, 12, 22);
    const int pai = f.addEvento(QStringLiteral("Congresso"), tipo, inicio, fim);
    TdmProgramacao dm(f.sessao(), f.settings);
    // With a period given, the new event starts from it and not from the server's time.
    dm.NovoEvento(TdmProgramacao::Periodo{inicio, fim}, pai);
    QCOMPARE(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataInicial"))), inicio);
    QCOMPARE(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataFinal"))), fim);
    dm.SetCampoEvento(QStringLiteral("CodTipoEvento"), tipo);
    dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Palestra"));
    // One minute before the parent's start, 18:59 on 10/07/2026, is already outside.
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio.addSecs(-60));
    QVERIFY(!dm.GravaEvento());
    QVERIFY(f.messages().texts().last().contains(QStringLiteral("data/hora inicial de um subevento")));
    // The start is put right first, so that the next refusal can only be about the end. The record
    // is still being edited after a refused save, which is why the same module can go on.
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio);
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim.addSecs(60));
    QVERIFY(!dm.GravaEvento());
    QVERIFY(f.messages().texts().last().contains(QStringLiteral("data/hora final de um subevento")));
    // An end equal to the parent's end, 22:00 on 12/07/2026, is accepted.
    dm.SetCampoEvento(QStringLiteral("DataFinal"), fim);
    const std::optional<int> codigo = dm.GravaEvento();
    QVERIFY(codigo);
    // The helper count returns the number the query yields; here that is the parent's code, not a
    // count of rows.
    QCOMPARE(f.count(QStringLiteral("SELECT CodEventoPai FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), *codigo}}),
             pai);
}

// A refused row gives part of the message and the field that must receive the focus. Only the
// agenda row breaks two rules at once, and so it is the one that fixes an order between checks.
void tst_TdmProgramacao::saveChecksInOrder_data()
{
    QTest::addColumn<bool>("comTipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("agenda");      // "S" with a blank agenda name
    QTest::addColumn<int>("duracaoMin");      // end minus start
    QTest::addColumn<QString>("mensagem");    // empty: saved
    QTest::addColumn<QString>("campo");

    QTest::newRow("no type") << false << "Culto" << "N" << 60 << "\"Tipo de Evento\"" << "CodTipoEvento";
    // Both the name and the agenda name are blank, and the agenda's message is the one expected.
    // If the two checks changed places, this row would fail.
    QTest::newRow("agenda before the name") << true << "" << "S" << 60 << "Para incluir o evento na agenda" << "NomeAgenda";
    // Two spaces count as no name, so the check works on the trimmed text.
    QTest::newRow("no name") << true << "  " << "N" << 60 << "\"Nome do Evento\"" << "Nome";
    // An event of zero minutes is refused; together with the row "saved", one minute is the
    // shortest length shown to pass.
    QTest::newRow("end equal to the start") << true << "Culto" << "N" << 0 << "tem que ser maior" << "DataFinal";
    QTest::newRow("end before the start") << true << "Culto" << "N" << -60 << "tem que ser maior" << "DataFinal";
    QTest::newRow("saved") << true << "Culto" << "N" << 1 << "" << "";
}

// Fills a new event from the row, saves it and checks that a refusal stops at the first broken
// rule and keeps the record open for correction.
void tst_TdmProgramacao::saveChecksInOrder()
{
    QFETCH(bool, comTipo);
    QFETCH(QString, agenda);
    QFETCH(int, duracaoMin);
    QFETCH(QString, mensagem);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    TdmProgramacao dm(f.sessao(), f.settings);
    QStringList focados;
    // Collects the fields the module asks the page to focus. It has to be connected before the
    // save, since the signal is sent during it.
    connect(&dm, &TdmProgramacao::focaCampo, &dm, [&focados](const QString &c) { focados << c; });
    dm.NovoEvento();
    if (comTipo)
        dm.SetCampoEvento(QStringLiteral("CodTipoEvento"), tipo);
    QFETCH(QString, nome);
    dm.SetCampoEvento(QStringLiteral("Nome"), nome);
    dm.SetCampoEvento(QStringLiteral("IncluiNaAgenda"), agenda);
    const QDateTime inicio = EventosFixture::em(2026, 4, 5, 19);
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio);
    // The column is in minutes and addSecs takes seconds: 60 gives 20:00, and -60 gives 18:00,
    // before the 19:00 start.
    dm.SetCampoEvento(QStringLiteral("DataFinal"), inicio.addSecs(duracaoMin * 60));
    const std::optional<int> codigo = dm.GravaEvento();
    QCOMPARE(bool(codigo), mensagem.isEmpty());
    // The test adds no event of its own, so the table holds one row after a save and none after a
    // refusal.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Eventos")), mensagem.isEmpty() ? 1 : 0);
    if (!mensagem.isEmpty()) {
        // Exactly one message: the checks after the failed one must not speak as well.
        QCOMPARE(f.messages().texts().size(), 1);
        QVERIFY(f.messages().texts().first().contains(mensagem));
        // With no signal received, value(0) gives an empty string, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QTEST(focados.value(0), "campo");
        QVERIFY(dm.IncluindoEvento());
    }
}

// Names with quotes and dates reach the database as bound values.
void tst_TdmProgramacao::namesReachTheDatabaseAsTheyAre()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto d'Ação"));
    TdmProgramacao dm(f.sessao(), f.settings);
    dm.NovoEvento();
    // Copies the type's name, with its apostrophe, to the agenda name, so a second column is
    // tested with a quote in it.
    dm.EscolheTipo(tipo);
    dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Culto d'Ação \"Jovens\"; DROP TABLE Eventos"));
    const std::optional<int> codigo = dm.GravaEvento();
    QVERIFY(codigo);
    // Opens the event again so that the comparisons below see what was stored and not what was
    // typed.
    QVERIFY(dm.AbreEvento(*codigo));
    QCOMPARE(dm.CampoEvento(QStringLiteral("Nome")).toString(), QStringLiteral("Culto d'Ação \"Jovens\"; DROP TABLE Eventos"));
    QCOMPARE(dm.CampoEvento(QStringLiteral("NomeAgenda")).toString(), QStringLiteral("Culto d'Ação"));
}

// The event's text is written with a non-blank text, removed with a blank
// one, and goes with the event.
void tst_TdmProgramacao::orderOfServiceFile()
{
    // Takes one event through the life of its file: written, read back, removed by a blank text,
    // put back by hand and removed with the event.
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    TdmProgramacao dm(f.sessao(), f.settings);
    dm.NovoEvento();
    dm.EscolheTipo(tipo);
    dm.SetTextoLiturgia("{\\rtf1 Hino 1}");
    // A refused save becomes 0, which the next line catches before the code is used in a path.
    const int codigo = dm.GravaEvento().value_or(0);
    QVERIFY(codigo > 0);
    QVERIFY(dm.ArquivoLiturgia(codigo).endsWith(QStringLiteral("/Liturgias/Liturgia%1.rtf").arg(codigo)));
    QCOMPARE(ler(dm.ArquivoLiturgia(codigo)), QStringLiteral("{\\rtf1 Hino 1}"));
    // The text is read from the file when the event is opened, so the comparison covers the way
    // back as well.
    QVERIFY(dm.AbreEvento(codigo));
    QCOMPARE(dm.TextoLiturgia(), QByteArray("{\\rtf1 Hino 1}"));
    // The event was only opened; a change to its text needs editing to be started first, as with
    // its fields.
    dm.AlteraEvento();
    dm.SetTextoLiturgia("   ");
    QVERIFY(dm.GravaEvento());
    QVERIFY(!QFile::exists(dm.ArquivoLiturgia(codigo)));
    // The save above removed the file, so it is written again by hand; otherwise the check after
    // the deletion would pass without anything having been deleted.
    escreve(dm.ArquivoLiturgia(codigo), QStringLiteral("{\\rtf1 x}"));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(dm.ExcluiEvento(QStringLiteral("Culto")));
    QVERIFY(!QFile::exists(dm.ArquivoLiturgia(codigo)));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Eventos")), 0);
}

// Most rows pair the dependency that must be named with a later one, which fixes the order song,
// reservation, sub-event, team, person, day rows. Tasks are tested alone, so their place in that
// order is not fixed here.
void tst_TdmProgramacao::deleteRefusalsInOrder_data()
{
    QTest::addColumn<QStringList>("dependencias");
    QTest::addColumn<QString>("mensagem");  // empty: deleted

    QTest::newRow("nothing refers to it") << QStringList() << "";
    // The reservation is inserted first, yet the songs are named: the order of the checks decides,
    // not the order of the rows in the database.
    QTest::newRow("songs before reservations") << QStringList{"reserva", "musica"} << "músicas executadas";
    QTest::newRow("reservations") << QStringList{"reserva", "subevento"} << "reserva de recurso material";
    QTest::newRow("sub-events") << QStringList{"subevento", "equipe"} << "subeventos cadastrados";
    QTest::newRow("teams") << QStringList{"equipe", "pessoa"} << "equipes relacionada(s)";
    QTest::newRow("people with functions") << QStringList{"pessoa", "dia"} << "participantes/funções";
    QTest::newRow("only day rows") << QStringList{"dia"} << "datas/horas relacionada(s)";
    QTest::newRow("tasks") << QStringList{"tarefa"} << "tarefas associadas";
    // The task carries the same code number as the event but belongs to another kind of entity, so
    // it must not block the deletion.
    QTest::newRow("another entity's task") << QStringList{"tarefaDeEquipe"} << "";
}

// Creates the row's dependencies directly in the database, then tries to delete the event with
// "yes" already given to the confirmation.
void tst_TdmProgramacao::deleteRefusalsInOrder()
{
    QFETCH(QStringList, dependencias);
    QFETCH(QString, mensagem);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    const QDateTime inicio = EventosFixture::em(2026, 3, 15, 19);
    const int evento = f.addEvento(QStringLiteral("Culto"), tipo, inicio, inicio.addSecs(7200));
    const QVariantMap e{{QStringLiteral("e"), evento}};
    // The last else takes any name not listed before it and writes a task of kind "Q". A new
    // dependency therefore needs its own branch, or its row would test something else without
    // notice.
    for (const QString &d : dependencias) {
        if (d == QLatin1String("musica"))
            f.exec(QStringLiteral("INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES (:e, 1, 1)"), e);
        else if (d == QLatin1String("reserva"))
            f.addReserva(f.addRecurso(QStringLiteral("Projetor")), evento, inicio, inicio.addSecs(7200));
        else if (d == QLatin1String("subevento"))
            f.addEvento(QStringLiteral("Sub"), tipo, inicio, inicio.addSecs(60), evento);
        else if (d == QLatin1String("equipe"))
            f.exec(QStringLiteral("INSERT INTO EquipesNoEvento (CodEquipeNoEvento, CodEvento, CodEquipe) VALUES (1, :e, 1)"), e);
        else if (d == QLatin1String("pessoa"))
            f.exec(QStringLiteral("INSERT INTO ParticipantesXFuncoesNoEvento (CodParticXFuncaoNoEvento, CodEvento, "
                                  "CodParticipante, CodFuncao) VALUES (1, :e, 1, 1)"),
                   e);
        else if (d == QLatin1String("dia"))
            f.addDia(evento, inicio.date(), QTime(19, 0), QTime(21, 0));
        else
            f.exec(QStringLiteral("INSERT INTO Tarefas (Codigo, CodEntidadePai, TipoEntidadePai) VALUES (1, :e, :t)"),
                   {{QStringLiteral("e"), evento},
                    {QStringLiteral("t"), d == QLatin1String("tarefa") ? QStringLiteral("E") : QStringLiteral("Q")}});
    }
    TdmProgramacao dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreEvento(evento));
    f.messages().answerDialog(MessageService::mrYes);
    QCOMPARE(dm.ExcluiEvento(QStringLiteral("Culto")), mensagem.isEmpty());
    // Counts by code and not over the whole table, because the rows with a sub-event hold a second
    // event.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Eventos WHERE Codigo = :e"), e), mensagem.isEmpty() ? 0 : 1);
    const QStringList textos = f.messages().texts();
    // The confirmation comes first even when the deletion will be refused, so a refusal is always
    // the second text: two texts when refused, one when deleted.
    QCOMPARE(textos.first(), QStringLiteral("Confirma a exclusão do evento \"Culto\"?"));
    QCOMPARE(textos.size(), mensagem.isEmpty() ? 1 : 2);
    if (!mensagem.isEmpty())
        QVERIFY2(textos.last().contains(mensagem), qPrintable(textos.last()));
}

// An empty duration or weekly mark means that the value given by NovoTipo is left alone, not that
// an empty value is set.
void tst_TdmProgramacao::typeDefaultsAndChecks_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("duracao");
    QTest::addColumn<QString>("semanal");
    QTest::addColumn<QString>("mensagem");  // empty: saved

    QTest::newRow("defaults saved") << "Ensaio" << "" << "" << "";
    QTest::newRow("no name") << "" << "" << "" << "\"Nome do Tipo de Evento\"";
    // This is what an empty hhh:mm mask holds. It is not an empty string, so the test does set it,
    // and the module has to see it as blank.
    QTest::newRow("blank duration") << "Ensaio" << "   :  " << "" << "duração padrão";
    // The shape is right, but 75 is not a valid number of minutes.
    QTest::newRow("bad duration") << "Ensaio" << "002:75" << "" << "formato hhh:mm";
    // The fixture already holds a type "Culto", and the message names it.
    QTest::newRow("name taken") << "Culto" << "" << "" << "Culto";
    QTest::newRow("weekly without a weekday") << "Ensaio" << "" << "S" << "dia da semana";
}

// Checks the defaults of a new type before it touches them, then applies the row and saves.
void tst_TdmProgramacao::typeDefaultsAndChecks()
{
    QFETCH(QString, nome);
    QFETCH(QString, duracao);
    QFETCH(QString, semanal);
    QFETCH(QString, mensagem);
    EventosFixture f;
    // Gives the row "name taken" something to clash with, and makes the count after a successful
    // save 2.
    f.addTipo(QStringLiteral("Culto"));
    TdmProgramacao dm(f.sessao(), f.settings);
    dm.NovoTipo();
    QCOMPARE(StoredDate::wallClock(dm.CampoTipo(QStringLiteral("HorarioPadrao"))).time(), QTime(18, 0));
    QCOMPARE(dm.CampoTipo(QStringLiteral("DuracaoPadrao")).toString(), QStringLiteral("002:00"));
    QCOMPARE(dm.CampoTipo(QStringLiteral("Semanal")).toString(), QStringLiteral("N"));
    dm.SetCampoTipo(QStringLiteral("Nome"), nome);
    if (!duracao.isEmpty())
        dm.SetCampoTipo(QStringLiteral("DuracaoPadrao"), duracao);
    if (!semanal.isEmpty())
        dm.SetCampoTipo(QStringLiteral("Semanal"), semanal);
    dm.SetTextoModelo("{\\rtf1 Modelo}");
    const std::optional<int> codigo = dm.GravaTipo();
    QCOMPARE(bool(codigo), mensagem.isEmpty());
    if (codigo) {
        // As with events, the template's file is named by the code that the save returned.
        QCOMPARE(ler(dm.ArquivoModelo(*codigo)), QStringLiteral("{\\rtf1 Modelo}"));
        QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposEvento")), 2);
    } else {
        QVERIFY2(f.messages().texts().last().contains(mensagem), qPrintable(f.messages().texts().last()));
        // The new type is still being inserted after a refusal, so what the user typed is not
        // lost.
        QVERIFY(dm.IncluindoTipo());
    }
}

// Tries the same deletion twice on one opened type: first with an event that uses it, then with
// that event gone.
void tst_TdmProgramacao::typeDeleteRefusedWithEvents()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"));
    const int evento = f.addEvento(QStringLiteral("Culto"), tipo, f.em(2026, 3, 1, 19), f.em(2026, 3, 1, 21));
    TdmProgramacao dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreTipo(tipo));
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(!dm.ExcluiTipo(QStringLiteral("Culto")));
    QCOMPARE(f.messages().texts().last(),
             QStringLiteral("Você não pode excluir este tipo de evento porque ele possui eventos relacionados!"));
    // Removed behind the module's back. The type stays open in it, so the second attempt succeeds
    // only if the events are looked up again at that moment.
    f.exec(QStringLiteral("DELETE FROM Eventos WHERE Codigo = :e"), {{QStringLiteral("e"), evento}});
    escreve(dm.ArquivoModelo(tipo), QStringLiteral("{\\rtf1 x}"));
    // An answer serves one question; the first "yes" was used up by the refused attempt.
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(dm.ExcluiTipo(QStringLiteral("Culto")));
    QVERIFY(!QFile::exists(dm.ArquivoModelo(tipo)));
}

// The caption is matched by words in it. The letters are compared exactly, so differences such as
// "Abre Arquivo 1" and "Abre arquivo 2" are part of what is expected.
void tst_TdmProgramacao::captions_data()
{
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("nomeArquivo1");
    QTest::addColumn<QStringList>("esperado");

    // text, first and second file of the page; the type's template; the two items of the event's menu.
    QTest::newRow("a service in any case") << "culto de domingo" << ""
        << QStringList{"Ordem de culto", "Arquivo final da ordem de culto", "Boletim", "Modelo de Ordem de culto",
                       "Abre arquivo final da ordem de culto", "Abre boletim"};
    QTest::newRow("an assembly") << "Assembléia ordinária" << ""
        << QStringList{"Ata", "Arquivo 1", "Arquivo 2", "Modelo de Ata", "Abre Arquivo 1", "Abre arquivo 2"};
    // The text holds both "Reunião" and "culto"; the meeting's captions win, so that word must be
    // tested before the service's.
    QTest::newRow("meeting before service") << "Reunião do culto" << ""
        << QStringList{"Pauta", "Lista de Ações", "Arquivo 2", "Modelo de Pauta", "Abre lista de ações", "Abre arquivo 2"};
    QTest::newRow("a congress") << "Congresso de jovens" << ""
        << QStringList{"Programa", "Lista de Tarefas", "Folheto", "Modelo de Programa", "Abre lista de tarefas",
                       "Abre folheto"};
    QTest::newRow("a baptism") << "Batismo" << ""
        << QStringList{"Ordem de culto", "Lista de candidatos ao batismo", "Boletim", "Modelo de Ordem de culto",
                       "Abre lista de candidatos ao batismo", "Abre boletim"};
    // A rehearsal does not follow the "Modelo de" pattern, and its menu items are not just "Abre"
    // plus the file's caption.
    QTest::newRow("a rehearsal") << "Ensaio do coral" << ""
        << QStringList{"Lista de músicas", "Letras", "Cifras", "Roteiro do Ensaio", "Abre arquivo com letras",
                       "Abre arquivo com cifras"};
    QTest::newRow("Sunday school") << "Escola Dominical" << ""
        << QStringList{"Lição", "Arquivo 1", "Arquivo 2", "Modelo de Lição", "Abre arquivo 1", "Abre arquivo 2"};
    // With no known word in the caption, the general names are used.
    QTest::newRow("a new event") << "Novo Evento" << ""
        << QStringList{"Roteiro", "Arquivo 1", "Arquivo 2", "Roteiro Base", "Abre arquivo 1", "Abre arquivo 2"};
    // A name given for the first file replaces its caption and goes into the menu item with its
    // capital kept; the other captions still come from the word "Culto".
    QTest::newRow("the type's own name") << "Culto" << "Slides"
        << QStringList{"Ordem de culto", "Slides", "Boletim", "Modelo de Ordem de culto", "Abre Slides", "Abre boletim"};
}

void tst_TdmProgramacao::captions()
{
    QFETCH(QString, legenda);
    QFETCH(QString, nomeArquivo1);
    QFETCH(QStringList, esperado);
    const LegendasArquivosEvento::Legendas l = LegendasArquivosEvento::Para(legenda, QString(), nomeArquivo1);
    // The extra parentheses keep the commas of the list from being read as further arguments of
    // the macro.
    QCOMPARE((QStringList{l.texto, l.arquivo1, l.arquivo2, l.modelo, l.abreArquivo1, l.abreArquivo2}), esperado);
}

// The two questions are whether the end follows the start and whether the date joins the name, in
// that order. A question with nothing to change is not asked, hence the separate count of
// questions.
void tst_TdmProgramacao::leavingTheStart_data()
{
    QTest::addColumn<bool>("comTipo");
    QTest::addColumn<QString>("nome");        // typed before leaving the start
    QTest::addColumn<QDateTime>("inicio");    // the start typed
    QTest::addColumn<QList<int>>("respostas"); // to the questions asked, in order
    QTest::addColumn<int>("perguntas");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<QString>("nomeFinal");

    using F = EventosFixture;
    const int sim = MessageService::mrYes, nao = MessageService::mrNo;
    // With a type of "002:00" chosen at the server's time (end 10/03/2026 11:30).
    QTest::newRow("the end follows, no date") << true << "Culto " << F::em(2026, 3, 15, 19, 30) << QList<int>{sim, nao}
                                              << 2 << F::em(2026, 3, 15, 21, 30) << "Culto ";
    // "No" leaves the end at 11:30 on the 10th, although the start is now on the 15th. The date
    // goes right after the trailing space of "Culto ".
    QTest::newRow("the end kept, the date") << true << "Culto " << F::em(2026, 3, 15, 19, 30) << QList<int>{nao, sim}
                                            << 2 << F::em(2026, 3, 10, 11, 30) << "Culto 15/03/2026";
    // The name already ends in the start's date, so only the question about the end is asked:
    // 19:30 plus two hours is 21:30.
    QTest::newRow("the name holds the date") << true << "Culto 15/03/2026" << F::em(2026, 3, 15, 19, 30)
                                             << QList<int>{sim} << 1 << F::em(2026, 3, 15, 21, 30) << "Culto 15/03/2026";
    // 09:30 plus two hours is the 11:30 already there, so only the question about the date is
    // left.
    QTest::newRow("the end already by the type") << true << "Culto " << F::em(2026, 3, 10, 9, 30) << QList<int>{nao}
                                                 << 1 << F::em(2026, 3, 10, 11, 30) << "Culto ";
    // Without a type the end's day follows a start past it, its time kept.
    QTest::newRow("no type, past the end") << false << "Vigília " << F::em(2026, 3, 12, 22, 0) << QList<int>{nao} << 1
                                           << F::em(2026, 3, 12, 9, 30) << "Vigília ";
}

// Leaving the start of a new event: the end by the type's duration when the
// user wants it, then the date at the end of the name.
void tst_TdmProgramacao::leavingTheStart()
{
    QFETCH(bool, comTipo);
    QFETCH(QString, nome);
    QFETCH(QDateTime, inicio);
    QFETCH(QList<int>, respostas);
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Culto"), QStringLiteral("002:00"));
    TdmProgramacao dm(f.sessao(), f.settings);
    dm.NovoEvento();
    if (comTipo)
        dm.EscolheTipo(tipo);
    // Comes after the choice of the type, so it replaces the name the type suggested.
    dm.SetCampoEvento(QStringLiteral("Nome"), nome);
    dm.SetCampoEvento(QStringLiteral("DataInicial"), inicio);
    for (const int r : respostas)
        f.messages().answerDialog(r);
    dm.AjustaDataFinalPelaInicialEDuracao();
    // Checked together with the next line: the first finds a question too many, the second an
    // answer that was queued but not asked for.
    QTEST(int(f.messages().entries().size()), "perguntas");
    QVERIFY(!f.messages().pendingAnswers());
    // In the row without a type the end goes from 10/03 09:30 to 12/03 09:30: the day of the
    // start, with the end's own time.
    QTEST(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataFinal"))), "fim");
    QTEST(dm.CampoEvento(QStringLiteral("Nome")).toString(), "nomeFinal");
}

// Two flags give the four cases, so events and types are held to the same behaviour by the same
// steps.
void tst_TdmProgramacao::changedByAnotherStation_data()
{
    QTest::addColumn<bool>("tipo");     // the event type, else the event
    QTest::addColumn<bool>("excluido"); // the other station deleted it, else renamed it

    QTest::newRow("event renamed") << false << false;
    QTest::newRow("event deleted") << false << true;
    QTest::newRow("type renamed") << true << false;
    QTest::newRow("type deleted") << true << true;
}

// A change saved over a record another station changed or deleted after
// this one read it is not written: the user is told, the record is browsed
// again as stored.
void tst_TdmProgramacao::changedByAnotherStation()
{
    QFETCH(bool, tipo);
    QFETCH(bool, excluido);
    EventosFixture f;
    const int codTipo = f.addTipo(QStringLiteral("Culto"));
    const int evento = f.addEvento(QStringLiteral("Culto de Domingo"), codTipo, f.em(2026, 3, 15, 19), f.em(2026, 3, 15, 21));
    TdmProgramacao dm(f.sessao(), f.settings);
    // Both tables have the columns Codigo and Nome, which lets one set of statements serve for
    // either kind.
    const QString tabela = tipo ? QStringLiteral("TiposEvento") : QStringLiteral("Eventos");
    const int codigo = tipo ? codTipo : evento;
    QVERIFY(tipo ? dm.AbreTipo(codigo) : dm.AbreEvento(codigo));
    tipo ? dm.AlteraTipo() : dm.AlteraEvento();
    tipo ? dm.SetCampoTipo(QStringLiteral("Nome"), QStringLiteral("Desta estação"))
         : dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Desta estação"));

    // A second station on the fixture's database. It acts after this one has read the record and
    // before it saves, and that order is what makes the conflict.
    BancoDeTeste::Estacao outra(f);
    if (excluido)
        outra.db.Execute(QStringLiteral("DELETE FROM %1 WHERE Codigo = :c").arg(tabela), {{QStringLiteral("c"), codigo}});
    else
        outra.db.Execute(QStringLiteral("UPDATE %1 SET Nome = 'Da outra estação' WHERE Codigo = :c").arg(tabela),
                         {{QStringLiteral("c"), codigo}});

    QVERIFY(!(tipo ? dm.GravaTipo() : dm.GravaEvento()));
    QCOMPARE(f.messages().lastText(), tipo ? QStringLiteral("Este tipo de evento foi alterado ou excluído por outro usuário!")
                                           : QStringLiteral("Este evento foi alterado ou excluído por outro usuário!"));
    // The refused save ends the editing, unlike a failed field check, which keeps it open.
    QVERIFY(!(tipo ? dm.EditandoTipo() : dm.EditandoEvento()));
    const QVariant nome = tipo ? dm.CampoTipo(QStringLiteral("Nome")) : dm.CampoEvento(QStringLiteral("Nome"));
    // The module shows the other station's name, or an empty field if the record is gone; the text
    // typed here is dropped.
    QCOMPARE(nome.toString(), excluido ? QString() : QStringLiteral("Da outra estação"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = 'Desta estação'").arg(tabela)), 0);

    // Read again, the record is saved.
    if (!excluido) {
        // The failed save read the record again, so this change starts from the other station's
        // version and no longer conflicts.
        tipo ? dm.AlteraTipo() : dm.AlteraEvento();
        tipo ? dm.SetCampoTipo(QStringLiteral("Nome"), QStringLiteral("Desta estação"))
             : dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Desta estação"));
        QVERIFY(tipo ? dm.GravaTipo() : dm.GravaEvento());
        QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = 'Desta estação'").arg(tabela)), 1);
    }
}

// Makes a main without a graphical interface, so the tests run with no display. The .moc file has
// to be included here because a class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_TdmProgramacao)
#include "tst_TdmProgramacao.moc"
