#include "support/RecursosFixture.h"

#include "core/services/MessageService.h"
#include "events/resources/PeriodosDeUso.h"
#include "events/resources/TdmRecursosTecnicos.h"

#include <QTest>

// The inventory's records as the pages edit them: asset numbers, the
// acquisition kind's rules, and the reservation page's save checks in the
// order the user meets them.
class tst_TdmRecursosTecnicos : public QObject
{
    Q_OBJECT

private slots:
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
};

namespace {

using F = RecursosFixture;

const QString kConflito =
    QStringLiteral("Este recurso material já foi alocado em um período parcial ou totalmente coincidente!");

} // namespace

void tst_TdmRecursosTecnicos::proximoNumPatrimonio_data()
{
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("ultimo");
    QTest::addColumn<QString>("proximo");

    QTest::newRow("none yet") << QStringList{} << QString() << QStringLiteral("00001");
    QTest::newRow("padded numbers") << QStringList{QStringLiteral("00009"), QStringLiteral("00010")}
                                    << QStringLiteral("00010") << QStringLiteral("00011");
    // Compared as text: "9" sorts above "00010".
    QTest::newRow("one typed without zeros") << QStringList{QStringLiteral("00010"), QStringLiteral("9")}
                                             << QStringLiteral("9") << QStringLiteral("00010");
    QTest::newRow("longer than the width") << QStringList{QStringLiteral("123456")} << QStringLiteral("123456")
                                           << QStringLiteral("123457");
}

void tst_TdmRecursosTecnicos::proximoNumPatrimonio()
{
    QFETCH(QStringList, existentes);
    QFETCH(QString, ultimo);
    QFETCH(QString, proximo);
    F f;
    for (const QString &n : existentes)
        f.addRecurso(QStringLiteral("Cadeira"), QStringLiteral("C"), n);
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QCOMPARE(dm.UltimoNumPatrimonio(), ultimo);
    QCOMPARE(dm.ProximoNumPatrimonio(), proximo);
}

void tst_TdmRecursosTecnicos::numPatRepetidoRecusado()
{
    F f;
    const int tipo = f.addTipo(QStringLiteral("Cadeira"));
    f.addRecurso(QStringLiteral("Cadeira"), QStringLiteral("C"), QStringLiteral("00010"));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    dm.NovoRecurso(tipo);
    dm.SetCampoRecurso(QStringLiteral("NumPat"), QStringLiteral("00010"));
    QVERIFY(!dm.GravaRecurso());
    QVERIFY(dm.EditandoRecurso());
    dm.SetCampoRecurso(QStringLiteral("NumPat"), QString());  // several resources may have none
    QVERIFY(dm.GravaRecurso());
    dm.NovoRecurso(tipo);
    QVERIFY(dm.GravaRecurso());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos WHERE NumPat Is Null")), 2);
}

void tst_TdmRecursosTecnicos::numPatDeEspacoFisico()
{
    F f;
    f.settings.SetJaGerouNumPat(true);
    f.addRecurso(QStringLiteral("Cadeira"), QStringLiteral("C"), QStringLiteral("00007"));
    const int salao = f.addTipo(QStringLiteral("Salão"), TdmRecursosTecnicos::kGrupoEspacoFisico);
    const int projetor = f.addTipo(QStringLiteral("Projetor"), 12);
    TdmRecursosTecnicos dm(f.sessao(), f.settings);

    f.messages().answerDialog(MessageService::mrNo);
    dm.NovoRecurso(salao);
    QVERIFY(dm.CampoRecurso(QStringLiteral("NumPat")).isNull());
    QCOMPARE(f.messages().lastText(),
             QStringLiteral("Este recurso é do grupo \"Espaço Físico\". Deseja incluir um nº de patrimônio nele?"));
    dm.CancelaRecurso();
    dm.NovoRecurso(projetor);  // no question outside the two groups
    QCOMPARE(dm.CampoRecurso(QStringLiteral("NumPat")).toString(), QStringLiteral("00008"));
    QCOMPARE(dm.CampoRecurso(QStringLiteral("Nome")).toString(), QStringLiteral("Projetor"));
    QCOMPARE(f.messages().entries().size(), 1);
}

void tst_TdmRecursosTecnicos::formaDeAquisicao_data()
{
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<bool>("recusada");

    // A borrowed resource with one loan period is being changed.
    QTest::newRow("to purchase, refused") << "C" << "E" << true;
    QTest::newRow("to donation, refused") << "D" << "E" << true;
    QTest::newRow("to rental, allowed") << "A" << "A" << false;
}

void tst_TdmRecursosTecnicos::formaDeAquisicao()
{
    QFETCH(QString, nova);
    QFETCH(QString, fica);
    QFETCH(bool, recusada);
    F f;
    const int mesa = f.addRecurso(QStringLiteral("Mesa de som"), QStringLiteral("E"));
    f.addPeriodo(mesa, F::em(1), F::em(5));
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreRecurso(mesa));
    dm.AlteraRecurso();
    dm.SetCampoRecurso(QStringLiteral("FormaAquisicao"), nova);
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
    dm.SetCampoRecurso(QStringLiteral("FormaAquisicao"), QStringLiteral("E"));
    QVERIFY(!dm.GravaRecurso());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosTecnicos WHERE FormaAquisicao = 'C'")), 1);
}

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
    QTest::newRow("end not after start") << F::em(10, 14) << F::em(10, 14) << interno << true << true
                                         << QStringLiteral("A data/hora final da reserva tem que ser maior que data/hora inicial!");
    QTest::newRow("no reason") << F::em(10, 12) << F::em(10, 14) << QString() << true << true
                               << QStringLiteral("O motivo da reserva não pode estar vazio!");
    QTest::newRow("event reason without event") << F::em(10, 12) << F::em(10, 14) << interno << false << true
                                                << QStringLiteral("O evento não foi escolhido!");
    QTest::newRow("other reason, no event needed") << F::em(10, 12) << F::em(10, 14) << outro << false << true << QString();
    QTest::newRow("no one responsible") << F::em(10, 12) << F::em(10, 14) << outro << false << false
                                        << QStringLiteral("O campo \"Responsável\" não pode estar vazio!");
    QTest::newRow("overlapping") << F::em(10, 11) << F::em(10, 13) << interno << true << true << kConflito;
}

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
    int codMotivo = 0;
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
    QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(dm.EditandoReserva(), !gravou);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados WHERE CodMusica = -9999")), gravou ? 2 : 1);
}

void tst_TdmRecursosTecnicos::reservaDeMusicaNaoSeExcluiAqui()
{
    F f;
    const int microfone = f.addRecurso(QStringLiteral("Microfone"));
    const int alocacao = f.addReserva(microfone, F::em(10, 19), F::em(10, 21));
    f.exec(QStringLiteral("UPDATE RecursosReservados SET CodMusica = 12 WHERE Codigo = :c"), {{QStringLiteral("c"), alocacao}});
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreReserva(alocacao));
    QVERIFY(!dm.AlteraReserva());
    QVERIFY(!dm.ExcluiReserva(QStringLiteral("Evento Interno - De ..."), QStringLiteral("Microfone")));
    QVERIFY(f.messages().lastText().startsWith(
        QStringLiteral("Para excluir uma reserva de recurso material relacionada a uma música")));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM RecursosReservados")), 1);
}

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
    QTest::newRow("with a reservation of its type")
        << QStringLiteral("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso) VALUES (99, :t)")
        << QStringLiteral("Você não pode excluir este tipo de recurso material porque existem recurso(s) "
                          "reservado(s) deste tipo!");
}

void tst_TdmRecursosTecnicos::exclusaoDeTipo()
{
    QFETCH(QString, dependente);
    QFETCH(QString, mensagem);
    F f;
    const int tipo = f.addTipo(QStringLiteral("Púlpito"));
    if (!dependente.isEmpty())
        f.exec(dependente, {{QStringLiteral("t"), tipo}});
    TdmRecursosTecnicos dm(f.sessao(), f.settings);
    QVERIFY(dm.AbreTipo(tipo));
    f.messages().answerDialog(MessageService::mrYes);
    QCOMPARE(dm.ExcluiTipo(QStringLiteral("Púlpito")), mensagem.isEmpty());
    if (!mensagem.isEmpty())
        QCOMPARE(f.messages().lastText(), mensagem);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposRecursoTecnico")), mensagem.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_TdmRecursosTecnicos)
#include "tst_TdmRecursosTecnicos.moc"
