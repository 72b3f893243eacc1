/*
 * Tests how TdmRecursosTecnicos guards resources, resource types and reservations while they are
 * created, edited and deleted. A test fills a RecursosFixture directly, opens the module on the
 * fixture's session, works on one record and compares the last message, the editing state and the
 * stored rows. Some rules act as soon as a field is set, others only at the save, and the tests
 * keep these moments apart. Where a dialog is expected its answer is queued first, because the
 * question is asked inside the call. Two tests also watch the messages as they appear, to see
 * whether a transaction is open at that moment.
 */
#include "support/RecursosFixture.h"

#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/services/MessageService.h"
#include "events/resources/PeriodosDeUso.h"
#include "events/resources/TdmRecursosTecnicos.h"

#include <QSignalSpy>
#include <QTest>

// The inventory's records as the pages edit them: asset numbers, the
// acquisition kind's rules, and the reservation page's save checks in the
// order the user meets them.
class tst_TdmRecursosTecnicos : public QObject
{
    Q_OBJECT

private slots:
    // Rows and tests are paired by name: the slot ending in _data fills the table for the one
    // without the ending.
    void proximoNumPatrimonio_data();
    void proximoNumPatrimonio();
    void numPatRepetidoRecusado();
    void numPatDeEspacoFisico();
    void formaDeAquisicao_data();
    void formaDeAquisicao();
    void emprestimoComReservasForaDoPeriodo();
    void gravacaoDaReserva_data();
    void gravacaoDaReserva();
    void reservaDeMusicaNaoSeExcluiAqui();
    void exclusaoDeTipo_data();
    void exclusaoDeTipo();
    void exclusaoDeRecursoEmprestado();
    void numerosDigitados_data();
    void numerosDigitados();
    void alteradoEmOutraEstacao_data();
    void alteradoEmOutraEstacao();
    void locaisDeCompra();
    void fimSegueInicio_data();
    void fimSegueInicio();
    void filtroPorTipoDeEvento();
    void variosItens_data();
    void variosItens();
    void desmarcaComTexto_data();
    void desmarcaComTexto();
};

namespace {

using F = RecursosFixture;

// Compared in full with the last message shown, so a change of wording in the module has to be
// made here as well.
const QString kConflito =
    QStringLiteral("Este recurso material já foi alocado em um período parcial ou totalmente coincidente!");

} // namespace

// The next number is the highest existing one plus one, filled with zeros to five digits.
void tst_TdmRecursosTecnicos::proximoNumPatrimonio_data()
{
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("ultimo");
    QTest::addColumn<QString>("proximo");

    // Without any number the last one is empty and counting starts at 1.
    QTest::newRow("none yet") << QStringList{} << QString() << QStringLiteral("00001");
    QTest::newRow("padded numbers") << QStringList{QStringLiteral("00009"), QStringLiteral("00010")}
                                    << QStringLiteral("00010") << QStringLiteral("00011");
    // Compared as text: "9" sorts above "00010".
    QTest::newRow("one typed without zeros") << QStringList{QStringLiteral("00010"), QStringLiteral("9")}
                                             << QStringLiteral("9") << QStringLiteral("00010");
    // Five digits is a least width, not a limit: 123456 becomes 123457 and nothing is cut off.
    QTest::newRow("longer than the width") << QStringList{QStringLiteral("123456")} << QStringLiteral("123456")
                                           << QStringLiteral("123457");
}

void tst_TdmRecursosTecnicos::proximoNumPatrimonio()
{
    QFETCH(QStringList, existentes);
    QFETCH(QString, ultimo);
    QFETCH(QString, proximo);
    F f;
    // The loop runs zero times in the row "none yet", so the module meets an empty inventory
    // there.
    for (const QString &n : existentes)
        f.addRecurso(QStringLiteral("Cadeira"), QStringLiteral("C"), n);
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QCOMPARE(dm.UltimoNumPatrimonio(), ultimo);
    QCOMPARE(dm.ProximoNumPatrimonio(), proximo);
}

// A number may belong to one resource only, while any number of resources may have none. The same
// new record is refused with a taken number and then saved without one.
void tst_TdmRecursosTecnicos::numPatRepetidoRecusado()
{
    F f;
    const int tipo = f.addTipo(QStringLiteral("Cadeira"));
    f.addRecurso(QStringLiteral("Cadeira"), QStringLiteral("C"), QStringLiteral("00010"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    dm.NovoRecurso(tipo);
    dm.SetCampoRecurso(QStringLiteral("NumPat"), QStringLiteral("00010"));
    QVERIFY(!dm.GravaRecurso());
    // The refusal leaves the record in editing, so the user can correct the number without typing
    // the rest again.
    QVERIFY(dm.EditandoRecurso());
    dm.SetCampoRecurso(QStringLiteral("NumPat"), QString());  // several resources may have none
    QVERIFY(dm.GravaRecurso());
    // Saved without touching the number. The numbering setting is left as the fixture has it, and
    // the new resource comes without a proposed number.
    dm.NovoRecurso(tipo);
    QVERIFY(dm.GravaRecurso());
    // The empty string set above was stored as Null, the same as a number that was never set;
    // stored as empty text, it would not be counted here.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos WHERE NumPat Is Null")), 2);
}

// With automatic numbering on, a new resource gets the next number at once, except that for a
// physical space the user is asked first. The test answers "no" for a hall and then creates a
// projector, which must be numbered without a question.
void tst_TdmRecursosTecnicos::numPatDeEspacoFisico()
{
    F f;
    // Turns on the numbering by the system; NovoRecurso would otherwise have no number to propose
    // or ask about.
    f.settings.SetJaGerouNumPat(true);
    f.addRecurso(QStringLiteral("Cadeira"), QStringLiteral("C"), QStringLiteral("00007"));
    const int salao = f.addTipo(QStringLiteral("Salão"), TdmRecursosTecnicos::kGrupoEspacoFisico);
    const int projetor = f.addTipo(QStringLiteral("Projetor"), 12);
    TdmRecursosTecnicos dm(f.sessao(), f.settings);

    // Queued before NovoRecurso, since the question is asked while the new record is being
    // prepared.
    f.messages().answerDialog(MessageService::mrNo);
    dm.NovoRecurso(salao);
    // After "no" the number is Null and not an empty text.
    QVERIFY(dm.CampoRecurso(QStringLiteral("NumPat")).isNull());
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Este recurso é do grupo \"Espaço Físico\". Deseja incluir um nº de patrimônio nele?"));
    // Gives up the hall, so its answer has no effect on the number of the next resource.
    dm.CancelaRecurso();
    dm.NovoRecurso(projetor);  // no question outside the two groups
    // The highest number in the inventory is 00007, and the cancelled hall used none, so the
    // projector gets 00008.
    QCOMPARE(dm.CampoRecurso(QStringLiteral("NumPat")).toString(), QStringLiteral("00008"));
    // The name of the type is proposed as the name of the resource.
    QCOMPARE(dm.CampoRecurso(QStringLiteral("Nome")).toString(), QStringLiteral("Projetor"));
    // The one message is the question about the hall; the projector added none.
    QCOMPARE(f.messages().entries().size(), 1);
}

// "fica" is the kind the field holds after the attempt: the old one when the change is refused,
// the new one when it is accepted.
void tst_TdmRecursosTecnicos::formaDeAquisicao_data()
{
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<bool>("recusada");

    // A borrowed resource with one loan period is being changed.
    QTest::newRow("to purchase, refused") << "C" << "E" << true;
    QTest::newRow("to donation, refused") << "D" << "E" << true;
    // A rented resource may have periods just as a borrowed one may, so the existing period does
    // not stand in the way.
    QTest::newRow("to rental, allowed") << "A" << "A" << false;
}

// This rule acts when the field is set, not at the save, so the test never calls GravaRecurso.
void tst_TdmRecursosTecnicos::formaDeAquisicao()
{
    QFETCH(QString, nova);
    QFETCH(QString, fica);
    QFETCH(bool, recusada);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("E"));
    // F::em takes the day and, if given, the hour, in March 2026: em(27, 16) appears as
    // "27/03/2026 16:00" in filtroPorTipoDeEvento.
    f.addPeriodo(mesa, F::em(1), F::em(5));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreRecurso(mesa));
    dm.AlteraRecurso();
    dm.SetCampoRecurso(QStringLiteral("FormaAquisicao"), nova);
    // A refused value must not stay in the field, or a later save would write it.
    QCOMPARE(dm.CampoRecurso(QStringLiteral("FormaAquisicao")).toString(), fica);
    QCOMPARE(f.messages().texts().size(), recusada ? 1 : 0);
}

// A bought resource with reservations cannot become borrowed: it has no
// loan period yet, so every reservation would lie outside one.
void tst_TdmRecursosTecnicos::emprestimoComReservasForaDoPeriodo()
{
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("C"));
    f.addReserva(mesa, F::em(10, 19), F::em(10, 21));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreRecurso(mesa));
    dm.AlteraRecurso();
    // With no loan period on record, this change is not stopped at the field; it is the save that
    // compares the reservations with the periods.
    dm.SetCampoRecurso(QStringLiteral("FormaAquisicao"), QStringLiteral("E"));
    QVERIFY(!dm.GravaRecurso());
    // The stored kind is still the bought one, so the refused save wrote nothing.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos WHERE FormaAquisicao = 'C'")), 1);
}

// Each refused row breaks a single rule and leaves the rest in order, so the message can only come
// from that rule. In the free window the new reservation starts at 12:00, just when the existing
// one ends: periods that only touch do not conflict.
void tst_TdmRecursosTecnicos::gravacaoDaReserva_data()
{
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<QString>("motivo");  // "": none chosen
    QTest::addColumn<bool>("comEvento");
    QTest::addColumn<bool>("comResponsavel");
    QTest::addColumn<QString>("mensagem");  // "": saved

    const QString interno = QStringLiteral("Evento Interno"), outro = QStringLiteral("Manutenção");
    // The projector is reserved on 10/03 from 10:00 to 12:00.
    QTest::newRow("free window") << F::em(10, 12) << F::em(10, 14) << interno << true << true << QString();
    // An end equal to the start is refused as well, not only one before it.
    QTest::newRow("end not after start") << F::em(10, 14) << F::em(10, 14) << interno << true << true
                                         << QStringLiteral("A data/hora final da reserva tem que ser maior que data/hora inicial!");
    QTest::newRow("no reason") << F::em(10, 12) << F::em(10, 14) << QString() << true << true
                               << QStringLiteral("O motivo da reserva não pode estar vazio!");
    // An event is required because the reason is the internal event; the row below, with another
    // reason, is saved without one.
    QTest::newRow("event reason without event") << F::em(10, 12) << F::em(10, 14) << interno << false << true
                                                << QStringLiteral("O evento não foi escolhido!");
    QTest::newRow("other reason, no event needed") << F::em(10, 12) << F::em(10, 14) << outro << false << true << QString();
    QTest::newRow("no one responsible") << F::em(10, 12) << F::em(10, 14) << outro << false << false
                                        << QStringLiteral("O campo \"Responsável\" não pode estar vazio!");
    // 11:00 to 13:00 shares one hour with the existing 10:00 to 12:00, and a partial overlap is
    // enough to refuse.
    QTest::newRow("overlapping") << F::em(10, 11) << F::em(10, 13) << interno << true << true << kConflito;
}

// Fills a reservation only with what the row asks for, so that a missing field is really left
// unset rather than set to an empty value.
void tst_TdmRecursosTecnicos::gravacaoDaReserva()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(QString, motivo);
    QFETCH(bool, comEvento);
    QFETCH(bool, comResponsavel);
    QFETCH(QString, mensagem);
    F f;
    const int projetor = f.addRecurso(QStringLiteral("Projetor"));
    f.addReserva(projetor, F::em(10, 10), F::em(10, 12));
    const int evento = f.addEvento(QStringLiteral("Culto"), F::em(10, 19), F::em(10, 21));
    const int pessoa = f.addPessoa(QStringLiteral("Ana"));
    f.addMotivo(QStringLiteral("Manutenção"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    // Stays 0 for the row without a reason, and the field CodMotivo is then not set at all.
    int codMotivo = 0;
    // The codes of the reasons are looked up by name, as only "Manutenção" is added by the test
    // itself.
    for (const TdmRecursosTecnicos::Item &m : dm.Motivos())
        if (m.nome == motivo)
            codMotivo = m.codigo;

    dm.NovaReserva(projetor);
    dm.SetCampoReserva(QStringLiteral("DataHoraInicio"), inicio);
    dm.SetCampoReserva(QStringLiteral("DataHoraFim"), fim);
    if (codMotivo > 0)
        dm.SetCampoReserva(QStringLiteral("CodMotivo"), codMotivo);
    if (comEvento)
        dm.SetCampoReserva(QStringLiteral("CodEvento"), evento);
    if (comResponsavel)
        dm.SetCampoReserva(QStringLiteral("CodParticipante"), pessoa);
    const bool gravou = dm.GravaReserva().has_value();
    QCOMPARE(gravou, mensagem.isEmpty());
    // With nothing shown, the last text is empty, so this line also proves that a successful save
    // is silent.
    QCOMPARE(f.messages().lastText(), mensagem);
    // Editing ends with a successful save and goes on after a refusal.
    QCOMPARE(dm.EditandoReserva(), !gravou);
    // The fixture's reservation and a saved one both carry this value in CodMusica, which makes
    // two rows after a save and one after a refusal.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodMusica = -9999")), gravou ? 2 : 1);
}

// A reservation that belongs to a song can be opened here but neither changed nor deleted; the
// user is told where that is done.
void tst_TdmRecursosTecnicos::reservaDeMusicaNaoSeExcluiAqui()
{
    F f;
    const int microfone = f.addRecurso(QStringLiteral("Microfone"));
    const int alocacao = f.addReserva(microfone, F::em(10, 19), F::em(10, 21));
    // Ties the reservation to a song directly in the table, since this test has no song page to do
    // it.
    f.exec(QStringLiteral("UPDATE RecursosReservados SET CodMusica = 12 WHERE Codigo = :c"), {{QStringLiteral("c"), alocacao}});
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreReserva(alocacao));
    QVERIFY(!dm.AlteraReserva());
    // No answer is queued, because the refusal comes without a question to confirm.
    QVERIFY(!dm.ExcluiReserva(QStringLiteral("Evento Interno - De ..."), QStringLiteral("Microfone")));
    // Only the start of the message is compared; the rest of its text is left open.
    QVERIFY(f.messages().lastText().startsWith(
        QStringLiteral("Para excluir uma reserva de recurso material relacionada a uma música")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados")), 1);
}

// Each row carries the statement that creates its dependency, with :t standing for the code of the
// type, and the exact refusal it must cause.
void tst_TdmRecursosTecnicos::exclusaoDeTipo_data()
{
    QTest::addColumn<QString>("dependente");
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("free") << QString() << QString();
    QTest::newRow("with a resource") << QStringLiteral("INSERT INTO RecursosTecnicos (Nome, CodTipo) VALUES ('X', :t)")
                                     << QStringLiteral("Você não pode excluir este tipo de recurso material porque ele "
                                                       "possui recurso(s) relacionados!");
    QTest::newRow("needed by a function only")
        << QStringLiteral("INSERT INTO FuncoesXTiposRecurso (CodFuncao, CodTipoRecurso) VALUES (3, :t)")
        << QStringLiteral("Você não pode excluir este tipo de recurso material porque ele possui função(ões) que "
                          "dependem do mesmo!");
    // No resource of this type is added, so the refusal rests on the reservation's own
    // CodTipoRecurso and not on a link through a resource.
    QTest::newRow("with a reservation of its type")
        << QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso) VALUES (99, :t)")
        << QStringLiteral("Você não pode excluir este tipo de recurso material porque existem recurso(s) "
                          "reservado(s) deste tipo!");
}

// Deletes a type with the row's dependency in place and watches that no dialog opens inside a
// transaction. A dialog waits for the user, and locks held meanwhile would stop the other
// stations.
void tst_TdmRecursosTecnicos::exclusaoDeTipo()
{
    QFETCH(QString, dependente);
    QFETCH(QString, mensagem);
    F f;
    const int tipo = f.addTipo(QStringLiteral("Púlpito"));
    // The row "free" has no statement to run.
    if (!dependente.isEmpty())
        f.exec(dependente, {{QStringLiteral("t"), tipo}});
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreTipo(tipo));
    f.messages().answerDialog(MessageService::mrYes);
    // No other station waits on the user reading a question or a refusal.
    QStringList emTransacao;
    // Called for each message as it is shown. It keeps the texts rather than a flag, so a failure
    // prints which message came too early.
    f.messages().setObserver([&](const ScriptedMessageService::Entry &e) {
        if (f.db().InTransaction())
            emTransacao << e.text;
    });
    QCOMPARE(dm.ExcluiTipo(QStringLiteral("Púlpito")), mensagem.isEmpty());
    // Covers the confirmation as well as the refusal, since both pass through the observer.
    QCOMPARE(emTransacao, QStringList());
    if (!mensagem.isEmpty())
        QCOMPARE(f.messages().lastText(), mensagem);
    // The type added above is the only one in the table, so 0 means deleted and 1 means kept.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposRecursoTecnico")), mensagem.isEmpty() ? 0 : 1);
}

// A resource with a loan period stays, and the refusal is told once the
// transaction that counted it is over.
void tst_TdmRecursosTecnicos::exclusaoDeRecursoEmprestado()
{
    // The loan period alone blocks the deletion here; the resource has no reservations.
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("E"));
    f.addPeriodo(mesa, F::em(1), F::em(5));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreRecurso(mesa));
    f.messages().answerDialog(MessageService::mrYes);
    bool emTransacao = false;
    // The |= keeps a true once seen, so a later message outside the transaction cannot hide an
    // earlier one inside it.
    f.messages().setObserver([&](const ScriptedMessageService::Entry &) { emTransacao |= f.db().InTransaction(); });
    QVERIFY(!dm.ExcluiRecurso(QStringLiteral("Mesa de som")));
    QVERIFY(!emTransacao);
    QCOMPARE(f.messages().lastText(), QStringLiteral("Você não pode excluir este recurso material porque existem registros "
                                                     "contendo períodos de aluguel/empréstimo associados ao mesmo!"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos WHERE Codigo = :c"), {{QStringLiteral("c"), mesa}}), 1);
}

// A cost or warranty the user typed is read when the resource is saved; one
// that is not a number is refused, kept as typed, and nothing is written.
void tst_TdmRecursosTecnicos::numerosDigitados_data()
{
    // The text typed is given as it is, next to the number expected in the database. An invalid
    // QVariant marks a row that must be refused.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QVariant>("gravado");  // invalid: refused
    QTest::addColumn<QString>("mensagem");

    const QString custo = QStringLiteral("Custo"), garantia = QStringLiteral("PrazoGarantia");
    // The point separates thousands and the comma decimals: "1.500,50" is 1500.5.
    QTest::newRow("cost as the office writes it") << custo << "1.500,50" << QVariant(1500.5) << QString();
    // Without a comma the point is taken as the decimal mark, so this also gives 1500.5 and not
    // 150050.
    QTest::newRow("cost with a point") << custo << "1500.50" << QVariant(1500.5) << QString();
    // An empty cost is stored as 0 and is not an error.
    QTest::newRow("no cost") << custo << "" << QVariant(0.0) << QString();
    QTest::newRow("cost in words") << custo << "mil reais" << QVariant()
                                   << QStringLiteral("mil reais não é um valor em reais!");
    QTest::newRow("warranty in days") << garantia << "90" << QVariant(90) << QString();
    QTest::newRow("warranty in words") << garantia << "noventa" << QVariant()
                                       << QStringLiteral("noventa não é um número inteiro!");
    // The warranty is a whole number of days; a fraction is refused, not rounded.
    QTest::newRow("warranty with a fraction") << garantia << "1,5" << QVariant()
                                              << QStringLiteral("1,5 não é um número inteiro!");
}

// Sets the typed text on an opened resource, saves, and then follows one of two paths: the number
// was stored, or the whole save was refused.
void tst_TdmRecursosTecnicos::numerosDigitados()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QVariant, gravado);
    QFETCH(QString, mensagem);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa"));
    // Known starting values, so an unchanged column can be told from one that was overwritten or
    // emptied.
    f.exec(QStringLiteral("UPDATE RecursosTecnicos SET Custo = 10, PrazoGarantia = 30"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreRecurso(mesa));
    dm.AlteraRecurso();
    // Must exist before the save, as a spy records only the signals sent after its creation.
    QSignalSpy foco(&dm, &TdmRecursosTecnicos::focaCampo);
    dm.SetCampoRecurso(campo, digitado);
    // A column name cannot be a bound value, so it is put into the text. The table has a single
    // row, and no condition is needed.
    const QString lido = QStringLiteral("SELECT %1 FROM RecursosTecnicos").arg(campo);
    QCOMPARE(dm.GravaRecurso().has_value(), gravado.isValid());
    QCOMPARE(f.messages().lastText(), mensagem);
    if (gravado.isValid()) {
        QCOMPARE(f.db().Scalar(lido).toDouble(), gravado.toDouble());
        // The checks below are only for a refused number.
        return;
    }
    QVERIFY(dm.EditandoRecurso());
    // The field still gives back "mil reais" or "1,5" as typed, so the user can correct it.
    QCOMPARE(dm.CampoRecurso(campo).toString(), digitado);
    QCOMPARE(foco.takeLast().at(0).toString(), campo);
    // The old 10 or 30 is still stored, so the refused text did not reach the table in any form.
    QCOMPARE(f.db().Scalar(lido).toInt(), campo == QLatin1String("Custo") ? 10 : 30);
}

// A change saved over a record another station changed or deleted since it
// was read is given up with the system's message: the other change stays.
void tst_TdmRecursosTecnicos::alteradoEmOutraEstacao_data()
{
    // The rows with nobody else are the counterpart: the same steps must save when no other
    // station interferes, so a module that refused each save would not pass.
    QTest::addColumn<bool>("tipo");
    QTest::addColumn<QString>("outraEstacao");  // "": nobody else
    QTest::addColumn<QString>("mensagem");

    const QString recurso = QStringLiteral("Este recurso material foi alterado ou excluído por outro usuário!");
    const QString tipo = QStringLiteral("Este tipo de recurso material foi alterado ou excluído por outro usuário!");
    QTest::newRow("resource, nobody else") << false << QString() << QString();
    // The other station changes Obs while this one changes Nome. A change in a different column is
    // still a conflict.
    QTest::newRow("resource changed") << false << "UPDATE RecursosTecnicos SET Obs = 'emprestado ao coral'" << recurso;
    QTest::newRow("resource deleted") << false << "DELETE FROM RecursosTecnicos" << recurso;
    QTest::newRow("type, nobody else") << true << QString() << QString();
    // Again a column this station does not touch, this time the group of the type.
    QTest::newRow("type changed") << true << "UPDATE TiposRecursoTecnico SET CodGrupoRecurso = 12" << tipo;
    QTest::newRow("type deleted") << true << "DELETE FROM TiposRecursoTecnico" << tipo;
}

// Opens and edits a record, lets a second station act, then saves. One test serves for resources
// and types, which follow the same steps with different methods.
void tst_TdmRecursosTecnicos::alteradoEmOutraEstacao()
{
    QFETCH(bool, tipo);
    QFETCH(QString, outraEstacao);
    QFETCH(QString, mensagem);
    F f;
    const int codTipo = f.addTipo(QStringLiteral("Microfone"));
    const int codRecurso = f.addRecurso(QStringLiteral("Microfone"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    // The signal tells the page that its change was dropped; it is expected once for a conflict
    // and not at all for a normal save.
    QSignalSpy descartada(&dm, &TdmRecursosTecnicos::alteradoPorOutraEstacao);
    if (tipo) {
        QVERIFY(dm.AbreTipo(codTipo));
        dm.AlteraTipo();
        dm.SetCampoTipo(QStringLiteral("Nome"), QStringLiteral("Microfone sem fio"));
    } else {
        QVERIFY(dm.AbreRecurso(codRecurso));
        dm.AlteraRecurso();
        dm.SetCampoRecurso(QStringLiteral("Nome"), QStringLiteral("Microfone sem fio"));
    }
    // Joins only after this station has read its record, so the statement below falls between the
    // reading and the save.
    F::Estacao outra(f);
    if (!outraEstacao.isEmpty())
        outra.db.Execute(outraEstacao);

    const bool gravou = (tipo ? dm.GravaTipo() : dm.GravaRecurso()).has_value();
    QCOMPARE(gravou, mensagem.isEmpty());
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(descartada.size(), gravou ? 0 : 1);
    // True in both outcomes: a saved change ends the editing, and so does one that was given up.
    QVERIFY(!dm.EditandoTipo() && !dm.EditandoRecurso());
    const QString tabela = tipo ? QStringLiteral("TiposRecursoTecnico") : QStringLiteral("RecursosTecnicos");
    // The new name is in the table only if the save went through; in a conflict neither the
    // changed row nor a new one may carry it.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = 'Microfone sem fio'").arg(tabela)),
             gravou ? 1 : 0);
}

// The list joins the places already typed on resources with the people of the suppliers' group,
// without blanks or repeats and in alphabetical order.
void tst_TdmRecursosTecnicos::locaisDeCompra()
{
    F f;
    // One shop appears twice and one place is blank, so four resources must give only two places.
    for (const char *local : {"Loja Som & Luz", "", "Casa dos Pianos", "Loja Som & Luz"}) {
        const int r = f.addRecurso(QStringLiteral("Item"));
        f.exec(QStringLiteral("UPDATE RecursosTecnicos SET LocalCompra = :l WHERE Codigo = :c"),
               {{QStringLiteral("l"), QString::fromUtf8(local)}, {QStringLiteral("c"), r}});
    }
    // A member of this group is offered as a place to buy; Bruno, in the group "Louvor", must not
    // be.
    f.addMembro(QStringLiteral("Fornecedores de Som"), f.addPessoa(QStringLiteral("Acústica Ltda")));
    f.addMembro(QStringLiteral("Louvor"), f.addPessoa(QStringLiteral("Bruno")));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(dm.LocaisDeCompra(), (QStringList{QStringLiteral("Acústica Ltda"), QStringLiteral("Casa dos Pianos"),
                                               QStringLiteral("Loja Som & Luz")}));
}

// When the end lies on a day before the start it takes the start's day and keeps its own time;
// otherwise it is left alone.
void tst_TdmRecursosTecnicos::fimSegueInicio_data()
{
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<QDateTime>("fica");

    // 21:00 on the 10th becomes 21:00 on the 12th.
    QTest::newRow("end on an earlier day takes the start's day") << F::em(12, 19) << F::em(10, 21) << F::em(12, 21);
    QTest::newRow("end later the same day stays") << F::em(12, 19) << F::em(12, 21) << F::em(12, 21);
    QTest::newRow("end on a later day stays") << F::em(12, 19) << F::em(14, 8) << F::em(14, 8);
    // A missing end has no time to keep, so it becomes the start itself.
    QTest::newRow("no end yet takes the start") << F::em(12, 19) << QDateTime() << F::em(12, 19);
}

void tst_TdmRecursosTecnicos::fimSegueInicio()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(QDateTime, fica);
    F f;
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    // The reservation is not saved; only the fields of the record being edited are looked at.
    dm.NovaReserva(f.addRecurso(QStringLiteral("Projetor")));
    dm.SetCampoReserva(QStringLiteral("DataHoraInicio"), inicio);
    dm.SetCampoReserva(QStringLiteral("DataHoraFim"), fim);
    // Called after both fields are set, because it works out the end from the values they hold at
    // that moment.
    dm.FimSegueInicio();
    QCOMPARE(StoredDate::wallClock(dm.CampoReserva(QStringLiteral("DataHoraFim"))), fica);
}

// The event list of a reservation limited to one event type: internal or
// external as the reason says, newest first; saving or cancelling lets it go.
void tst_TdmRecursosTecnicos::filtroPorTipoDeEvento()
{
    F f;
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    const int ensaio = f.addTipoEvento(QStringLiteral("Ensaio"));
    // The false marks an internal event and true an external one. This is the only internal event,
    // and the one expected under "Evento Interno" below.
    f.addEvento(QStringLiteral("Culto de Natal"), F::em(24, 19), F::em(24, 21), false, culto);
    const int fora = f.addEvento(QStringLiteral("Culto no parque"), F::em(20, 16), F::em(20, 18), true, culto);
    const int foraMaisNovo = f.addEvento(QStringLiteral("Culto na praça"), F::em(27, 16), F::em(27, 18), true, culto);
    f.addEvento(QStringLiteral("Ensaio do coral"), F::em(22, 19), F::em(22, 21), true, ensaio);
    const int pessoa = f.addPessoa(QStringLiteral("Ana"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.TiposDeEvento().size() == 2 && dm.TiposDeEvento().first().nome == QLatin1String("Culto"));
    int externo = 0;
    // Finds the code of the external reason, which the save below needs; the event list itself
    // goes by the reason's name.
    for (const TdmRecursosTecnicos::Item &m : dm.Motivos())
        if (m.nome == QLatin1String("Evento Externo"))
            externo = m.codigo;
    const QString motivo = QStringLiteral("Evento Externo");

    // Before any filter the list holds the three external events, the rehearsal included.
    QCOMPARE(dm.EventosDoMotivo(motivo).size(), 3);
    dm.NovaReserva(f.addRecurso(QStringLiteral("Projetor")));
    dm.FiltraEventos(TdmRecursosTecnicos::Item{culto, QStringLiteral("Culto")});
    const QVector<TdmRecursosTecnicos::Item> eventos = dm.EventosDoMotivo(motivo);
    // The filter drops the rehearsal and leaves the two external services.
    QCOMPARE(eventos.size(), 2);
    // The event of the 27th was added after the one of the 20th but comes first: the list is
    // sorted by date, newest on top.
    QCOMPARE(eventos.at(0).codigo, foraMaisNovo);
    // The entry shows the event's type and start, not its own name "Culto na praça".
    QCOMPARE(eventos.at(0).nome, QStringLiteral("Culto - 27/03/2026 16:00"));
    QCOMPARE(eventos.at(1).codigo, fora);
    // The filter and the reason work together: of the services, only the internal one is left.
    QCOMPARE(dm.EventosDoMotivo(QStringLiteral("Evento Interno")).size(), 1);

    dm.CancelaReserva();
    // A filter that stayed on would silently shorten the list of the next reservation.
    QVERIFY(!dm.TipoDeEventoFiltrado());
    dm.NovaReserva(1);
    dm.FiltraEventos(TdmRecursosTecnicos::Item{culto, QStringLiteral("Culto")});
    // From here the record is filled completely, because the filter is let go only by a save that
    // succeeds.
    dm.SetCampoReserva(QStringLiteral("DataHoraInicio"), F::em(20, 16));
    dm.SetCampoReserva(QStringLiteral("DataHoraFim"), F::em(20, 18));
    dm.SetCampoReserva(QStringLiteral("CodMotivo"), externo);
    dm.SetCampoReserva(QStringLiteral("CodEvento"), fora);
    dm.SetCampoReserva(QStringLiteral("CodParticipante"), pessoa);
    QVERIFY(dm.GravaReserva());
    QVERIFY(!dm.TipoDeEventoFiltrado());
    // The rehearsal is back in the list, so the filter is really gone and not just reported as
    // gone.
    QCOMPARE(dm.EventosDoMotivo(motivo).size(), 3);
}

// Several items of one type: the dialog's checks in order, then the items,
// with consecutive asset numbers when the system numbers them.
void tst_TdmRecursosTecnicos::variosItens_data()
{
    // Quantity and warranty are texts, as typed in the dialog. A row that should be refused breaks
    // one rule and expects an empty list of numbers.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("garantia");
    QTest::addColumn<bool>("automatico");
    QTest::addColumn<int>("resposta");  // to the numbering question; 0: none asked
    QTest::addColumn<QString>("mensagem");  // the last one shown
    QTest::addColumn<QStringList>("numeros");  // asset numbers created, "-" for none

    const int sim = MessageService::mrYes, nao = MessageService::mrNo;
    // This question is shown when automatic numbering is off. In the rows that reach it, nothing
    // is shown after it, so it is also the last message.
    const QString pergunta = QStringLiteral("Você não configurou o QUORVELLE para gerar os números de patrimônio de "
                                            "forma automática. Caso continue, deverá incluir posteriormente manualmente "
                                            "cada nº de patrimônio. Deseja continuar assim mesmo?");
    // Three items follow on from the existing 00007, without a gap.
    QTest::newRow("three numbered after 00007") << "Cadeira" << "3" << "" << true << 0 << QString()
                                                << QStringList{"00008", "00009", "00010"};
    QTest::newRow("unnumbered, continued") << "Cadeira" << "2" << "90" << false << sim << pergunta
                                           << QStringList{"-", "-"};
    // "No" to the question creates nothing, but it is the user's choice and not an error; the test
    // below tells the two apart.
    QTest::newRow("unnumbered, not continued") << "Cadeira" << "2" << "" << false << nao << pergunta << QStringList{};
    QTest::newRow("blank name") << "  " << "3" << "" << true << 0
                                << QStringLiteral("O nome do recurso não pode estar vazio!") << QStringList{};
    QTest::newRow("quantity in words") << "Cadeira" << "três" << "" << true << 0
                                       << QStringLiteral("três não é um número inteiro!") << QStringList{};
    // Zero is a valid whole number, so it passes that check and is refused by the next one.
    QTest::newRow("no quantity") << "Cadeira" << "0" << "" << true << 0
                                 << QStringLiteral("O número de itens deve ser maior do que zero!") << QStringList{};
    QTest::newRow("warranty in words") << "Cadeira" << "3" << "um ano" << true << 0
                                       << QStringLiteral("um ano não é um número inteiro!") << QStringList{};
}

// Fills the dialog's data, creates the items in one call and reads back each column of each item.
void tst_TdmRecursosTecnicos::variosItens()
{
    QFETCH(QString, nome);
    QFETCH(QString, quantidade);
    QFETCH(QString, garantia);
    QFETCH(bool, automatico);
    QFETCH(int, resposta);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, numeros);
    F f;
    f.settings.SetJaGerouNumPat(automatico);
    // Starts the numbering at a known point; its name differs from "Cadeira", so it stays out of
    // the query below.
    f.addRecurso(QStringLiteral("Mesa"), QStringLiteral("C"), QStringLiteral("00007"));
    const int tipo = f.addTipo(QStringLiteral("Cadeira"));
    const int salao = f.addRecurso(QStringLiteral("Salão"));
    // An answer is queued only where the question is expected.
    if (resposta)
        f.messages().answerDialog(resposta);
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    TdmRecursosTecnicos::VariosRecursos v;
    v.codTipo = tipo;
    v.nome = nome;
    v.quantidade = quantidade;
    v.garantia = garantia;
    v.dataAquisicao = QDate(2026, 3, 2);
    // Cost, like quantity and warranty, is passed as text and read by the module: "120,00" must be
    // stored as 120.
    v.custo = QStringLiteral("120,00");
    v.codLocal = salao;
    // The spaces around the name are there on purpose; the stored place must come without them.
    v.localCompra = QStringLiteral(" Casa dos Móveis ");
    const std::optional<int> criados = dm.CadastraVarios(v);
    QCOMPARE(f.messages().lastText(), mensagem);
    // A refused check gives an empty optional. A "no" to the question gives a value of 0, so it
    // counts as an answer, and a "yes" gives the number of items created.
    QCOMPARE(criados.has_value(), mensagem.isEmpty() || resposta != 0);
    QCOMPARE(criados.value_or(0), int(numeros.size()));
    // IIf turns a missing number into "-", so that unnumbered items can be compared in the same
    // list. The order by code puts the items in the sequence in which they are expected to be
    // numbered.
    const JetRecordset rs = f.db().Query(
        QStringLiteral("SELECT IIf(NumPat Is Null, '-', NumPat), Custo, PrazoGarantia, CodLocal, LocalCompra, "
                       "FormaAquisicao, DataAquisicao FROM RecursosTecnicos WHERE CodTipo = :t AND Nome = 'Cadeira' ORDER BY Codigo"),
        {{QStringLiteral("t"), tipo}});
    QStringList lidos;
    // With nothing created the loop does not run, and the comparison of the two lists after it
    // does the checking.
    for (int i = 0; i < rs.rows().size(); ++i) {
        lidos << rs.value(i, 0).toString();
        QCOMPARE(rs.value(i, 1).toDouble(), 120.0);
        // A blank warranty is stored as Null, not as 0 days; the row with "90" must have a value.
        QCOMPARE(rs.value(i, 2).isNull(), garantia.isEmpty());
        QCOMPARE(rs.value(i, 3).toInt(), salao);
        QCOMPARE(rs.value(i, 4).toString(), QStringLiteral("Casa dos Móveis"));
        // The test gives no kind of acquisition, yet the items must be stored with this one.
        QCOMPARE(rs.value(i, 5).toString(), QStringLiteral("C"));
        QCOMPARE(StoredDate::wallClock(rs.value(i, 6)).date(), QDate(2026, 3, 2));
    }
    QCOMPARE(lidos, numeros);
}

// Unchecking "Fora de uso" or "Necessita manutenção" while its text is
// filled asks first; "No" keeps the box checked and the text.
void tst_TdmRecursosTecnicos::desmarcaComTexto_data()
{
    // "marca" and "texto" are column names: the box and the text that explains it.
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("escrito");  // "": none
    QTest::addColumn<int>("resposta");  // 0: no question
    QTest::addColumn<bool>("ficaMarcada");

    const QString fora = QStringLiteral("ForaDeUso"), motivo = QStringLiteral("MotivoDesuso");
    const QString manutencao = QStringLiteral("NecessitaManutencao"), necessidades = QStringLiteral("NecessidadesManutencao");
    QTest::newRow("reason filled, yes") << fora << motivo << "Vendido" << int(MessageService::mrYes) << false;
    QTest::newRow("reason filled, no") << fora << motivo << "Vendido" << int(MessageService::mrNo) << true;
    // With an empty text there is nothing to lose, so the box is cleared without asking.
    QTest::newRow("no reason, no question") << fora << motivo << "" << 0 << false;
    QTest::newRow("needs filled, yes") << manutencao << necessidades << "Trocar o cabo" << int(MessageService::mrYes)
                                       << false;
    QTest::newRow("needs filled, no") << manutencao << necessidades << "Trocar o cabo" << int(MessageService::mrNo)
                                      << true;
}

// Stores a checked box with its text, opens the resource and unchecks the box once. The question
// is asked as the field is set, before any save.
void tst_TdmRecursosTecnicos::desmarcaComTexto()
{
    QFETCH(QString, marca);
    QFETCH(QString, texto);
    QFETCH(QString, escrito);
    QFETCH(int, resposta);
    QFETCH(bool, ficaMarcada);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa"));
    // The two column names go into the statement itself, while the text is bound; an empty one is
    // bound as Null.
    f.exec(QStringLiteral("UPDATE RecursosTecnicos SET %1 = 'S', %2 = :t").arg(marca, texto),
           {{QStringLiteral("t"), escrito.isEmpty() ? QVariant() : QVariant(escrito)}});
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreRecurso(mesa));
    dm.AlteraRecurso();
    if (resposta)
        f.messages().answerDialog(resposta);
    // The setter may decide against the value it is given: after "no" the field must read "S"
    // again.
    dm.SetCampoRecurso(marca, QStringLiteral("N"));
    QCOMPARE(f.messages().entries().size(), resposta ? 1 : 0);
    QCOMPARE(dm.CampoRecurso(marca).toString(), ficaMarcada ? QStringLiteral("S") : QStringLiteral("N"));
    // Giving up the mark clears its text too, so no reason is left behind on a resource that is in
    // use again.
    QCOMPARE(dm.CampoRecurso(texto).toString(), ficaMarcada ? escrito : QString());
}

// Each test source builds its own program with its own main; the .moc include has to follow
// because the test class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_TdmRecursosTecnicos)
#include "tst_TdmRecursosTecnicos.moc"
