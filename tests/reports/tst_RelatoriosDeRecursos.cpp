/*
 * Fills a fixture database with reservations, opens one resource report at a time with a set of
 * parameters and compares its rows, flattened to text, with literal lists. Marco holds the shared
 * month of data, and tests add to it or alter it before they open the report. A report is bound to
 * the fixture's db() and reads nothing until Abre, so rows, counts and titles are checked after
 * that call. Each run of a test builds its own fixture, so no change reaches another test and the
 * order of the tests does not matter.
 */
#include "support/RelatRecursosFixture.h"

#include "reports/recursos/TrelRecursosAlocadosPorParticipante.h"
#include "reports/recursos/TrelRecursosAlocadosPorRecurso.h"
#include "reports/recursos/TrelRecursosAlocadosPorRecursoResumo.h"
#include "reports/recursos/TrelRecursosExistentes.h"
#include "reports/recursos/TrelReservaRecurso.h"
#include "reports/recursos/TrelReservasRecursoParaEventoPorEvento.h"
#include "reports/recursos/TrelReservasRecursoParaEventoPorTipoRec.h"
#include "reports/recursos/TrelStatusRecursos.h"

#include <QTest>

#include <functional>

using Parametros = ParametrosRelatRecursos;
using Ajuste = std::function<void(Parametros &)>;
// Lets a std::function travel as a test column, since addColumn and QFETCH store values through
// Qt's meta-type system. The declaration belongs at global scope, so it stands before the unnamed
// namespace.
Q_DECLARE_METATYPE(Ajuste)

namespace {

// The rows of a report as "column|column|..." texts, in their order.
QStringList colunas(const RelatorioDeRecursos &relatorio, const QStringList &nomes)
{
    // An empty report gives an empty list, which compares equal to the QStringList{} that the
    // tables use for "no rows".
    QStringList linhas;
    for (const QVariantMap &linha : relatorio.Linhas()) {
        QStringList campos;
        // A key missing from the row gives an invalid QVariant and so an empty text. A misspelt
        // column name therefore shows up as an empty field, as in "Mic 2||Doação", and not as an
        // error.
        for (const QString &nome : nomes)
            campos << linha.value(nome).toString();
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

// A church's March: a Christmas service with a rehearsal under it and a
// section rehearsal under that, a wedding, a loan without an event; two
// microphones (one out of use) and a hall that needs repair.
struct Marco : RelatRecursosFixture
{
    // Codes returned by the add functions. Tests that own a Marco use these fields, while the data
    // tables, built before any Marco exists, have to use literal codes.
    int culto, casamento;
    int natal, ensaio, naipe, bodas;
    int microfone, salao;
    int mic1, mic2, salaoPrincipal;
    int ana, bruno, carla;
    int noiteFeliz, aleluia;

    Marco()
    {
        // The order of the additions is part of the contract: the tables of reservasFiltradas
        // count on Culto being event type 1, Culto de Natal event 1, Microfone resource type 1 and
        // Mic 1 resource 1. New records of these kinds must go after the existing ones.
        culto = addTipoEvento("Culto");
        casamento = addTipoEvento("Casamento");
        natal = addEvento("Culto de Natal", culto, em(20, 19));
        // The last argument is the event above this one. With the next line it makes a chain of
        // three levels, natal, ensaio, naipe, which separates direct subevents from deeper ones.
        ensaio = addEvento("Ensaio do Coral", culto, em(19, 19), natal);
        naipe = addEvento("Ensaio de Naipe", culto, em(18, 19), ensaio);
        bodas = addEvento("Casamento Silva", casamento, em(21, 16));
        microfone = addTipo("Microfone");
        // The only type put in the kEspaco group, so filtering by that group and filtering by this
        // type must give the same rows.
        salao = addTipo("Salão", kEspaco);
        mic1 = addRecurso("Mic 1", microfone);
        // The "S" marks the resource as out of use. Mic 1 keeps the default and counts as in use.
        mic2 = addRecurso("Mic 2", microfone, "S");
        // The first letter is the out-of-use state, the second the need for maintenance: this hall
        // is in use but needs repair.
        salaoPrincipal = addRecurso("Salão Principal", salao, "N", "S");
        ana = addPessoa("Ana");
        bruno = addPessoa("Bruno");
        carla = addPessoa("Carla");
        noiteFeliz = addMusica("Noite Feliz");
        aleluia = addMusica("Aleluia");

        // Event 0 means no event. The report then shows the reason's name in NomeMotivoReserva,
        // the column where the other reservations show their event's name.
        altera(addReserva(mic1, em(5, 10), em(5, 12), 0, ana), "CodMotivo", addMotivo("Empréstimo à vizinha"));
        addReserva(mic1, em(20, 18), em(20, 22), natal, ana);
        addReserva(mic2, em(20, 18), em(20, 22), natal, bruno);
        // Stored before the reservation of the 18th, yet listed after it: the reservations report
        // orders a resource's rows by time, not by insertion. None of Marco's reservations has a
        // song, so the reports on song allocations start out empty.
        addReserva(salaoPrincipal, em(19, 19), em(19, 21), ensaio, bruno);
        addReserva(salaoPrincipal, em(18, 19), em(18, 21), naipe, ana);
        addReserva(mic1, em(21, 15), em(21, 18), bodas, carla);
    }
};

} // namespace

// QtTest runs the private slots in the order of declaration. A slot whose name ends in _data is
// not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row.
class tst_RelatoriosDeRecursos : public QObject
{
    Q_OBJECT

private slots:
    void reservasFiltradas_data();
    void reservasFiltradas();
    void reservasNoPeriodo_data();
    void reservasNoPeriodo();
    void alocacoesPorParticipanteEPorRecurso();
    void alocacoesFiltradas();
    void resumoUmaVezPorEventoETipo();
    void reservasDoEventoESubeventosDiretos();
    void eventoSemReservasNaoTemLinhas();
    void recursosExistentes();
    void estadosDosRecursos_data();
    void estadosDosRecursos();
    void nomesDasFormasDeAquisicao_data();
    void nomesDasFormasDeAquisicao();
    void cadaImpressaoLeAsAlocacoesDeNovo();
};

void tst_RelatoriosDeRecursos::reservasFiltradas_data()
{
    // The column names and types must be the ones that QFETCH names in the test, or the fetch
    // fails at run time.
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<QStringList>("esperadas");

    // Ordered by resource name and then by start: Mic 1 goes from the loan on the 5th to the
    // service on the 20th and the wedding on the 21st, which is not the order of the names.
    const QStringList todas{"Mic 1|Empréstimo à vizinha", "Mic 1|Culto de Natal", "Mic 1|Casamento Silva",
                            "Mic 2|Culto de Natal", "Salão Principal|Ensaio de Naipe",
                            "Salão Principal|Ensaio do Coral"};
    // Fixture codes: event types 1 Culto, 2 Casamento; event 1 Culto de
    // Natal; resource types 1 Microfone, 2 Salão; resource 1 Mic 1.
    QTest::newRow("sem filtro") << Ajuste([](Parametros &) {}) << todas;
    // Of the six reservations, the loan has no event and the wedding is of type 2, which leaves
    // four. The rehearsals stay because they are events of type 1 themselves.
    QTest::newRow("tipo de evento deixa de fora as reservas sem evento")
        << Ajuste([](Parametros &p) { p.FiltraPorTipoEvento = true, p.ParamCodTipoEvento = 1; })
        << QStringList{"Mic 1|Culto de Natal", "Mic 2|Culto de Natal", "Salão Principal|Ensaio de Naipe",
                       "Salão Principal|Ensaio do Coral"};
    // The filter takes the event alone. The hall's reservations for the rehearsals below Christmas
    // are left out, unlike in the two reports made for one event.
    QTest::newRow("evento") << Ajuste([](Parametros &p) { p.FiltraPorEvento = true, p.ParamCodEvento = 1; })
                            << QStringList{"Mic 1|Culto de Natal", "Mic 2|Culto de Natal"};
    QTest::newRow("tipo de recurso")
        << Ajuste([](Parametros &p) { p.FiltraPorTipoRecTec = true, p.ParamCodTipoRecTec = 2; })
        << QStringList{"Salão Principal|Ensaio de Naipe", "Salão Principal|Ensaio do Coral"};
    QTest::newRow("grupo de recurso")
        << Ajuste([](Parametros &p) { p.FiltraPorGrupoRecTec = true, p.ParamCodGrupoRecTec = RelatRecursosFixture::kEspaco; })
        << QStringList{"Salão Principal|Ensaio de Naipe", "Salão Principal|Ensaio do Coral"};
    QTest::newRow("recurso") << Ajuste([](Parametros &p) { p.FiltraPorRecTec = true, p.ParamCodRecTecnico = 1; })
                             << QStringList{"Mic 1|Empréstimo à vizinha", "Mic 1|Culto de Natal",
                                            "Mic 1|Casamento Silva"};
    // The parameter is a set of letters, "N" for in use and "S" for out of use. Its default lets
    // both through, since the row without a filter also lists Mic 2.
    QTest::newRow("só em uso") << Ajuste([](Parametros &p) { p.EstadosDoRecurso = "N"; })
                               << QStringList{"Mic 1|Empréstimo à vizinha", "Mic 1|Culto de Natal",
                                              "Mic 1|Casamento Silva", "Salão Principal|Ensaio de Naipe",
                                              "Salão Principal|Ensaio do Coral"};
    QTest::newRow("só fora de uso") << Ajuste([](Parametros &p) { p.EstadosDoRecurso = "S"; })
                                    << QStringList{"Mic 2|Culto de Natal"};
    // The box is ticked but the code keeps its default, which matches no event: the report comes
    // out empty instead of falling back to the full list.
    QTest::newRow("caixa marcada sem escolha")
        << Ajuste([](Parametros &p) { p.FiltraPorEvento = true; }) << QStringList{};
    // The reverse case: codes without their flags change nothing, so a choice left over in an
    // unticked box cannot narrow the report.
    QTest::newRow("caixa desmarcada ignora a escolha")
        << Ajuste([](Parametros &p) { p.ParamCodEvento = 1, p.ParamCodTipoRecTec = 2; }) << todas;
}

void tst_RelatoriosDeRecursos::reservasFiltradas()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(QStringList, esperadas);

    Marco f;
    Parametros p;
    // The row's function works on default parameters, so each row of the table states only what
    // differs from an unfiltered report.
    ajuste(p);
    TrelReservaRecurso relatorio(f.db());
    relatorio.Abre(p);
    QCOMPARE(colunas(relatorio, {"NomeRecTecnico", "NomeMotivoReserva"}), esperadas);
}

// A reservation counts only when it lies wholly inside the period, with both ends included. Merely
// overlapping it is not enough, whichever side sticks out.
void tst_RelatoriosDeRecursos::reservasNoPeriodo_data()
{
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<bool>("listada");

    using F = RelatRecursosFixture;
    // The period runs from the 10th to the 12th.
    QTest::newRow("dentro") << F::em(11, 9) << F::em(11, 12) << true;
    // Runs from 00:00 on the 10th to 23:59:59 on the 12th, the widest reservation that still fits.
    // It would be lost if the last date were taken as midnight at the start of that day.
    QTest::newRow("do primeiro instante ao último") << F::em(10, 0) << F::em(12, 23, 59, 59) << true;
    QTest::newRow("começa antes") << F::em(9, 22) << F::em(10, 2) << false;
    // Ends at 00:00 on the 13th, one second after the longest reservation accepted above.
    QTest::newRow("termina depois") << F::em(12, 22) << F::em(13, 0) << false;
    QTest::newRow("cobre o período") << F::em(9, 0) << F::em(13, 0) << false;
    // The start lies inside, but a null end cannot be shown to fall within the period, so the row
    // is left out.
    QTest::newRow("fim em aberto") << F::em(11, 9) << QDateTime() << false;
}

void tst_RelatoriosDeRecursos::reservasNoPeriodo()
{
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(bool, listada);

    // The bare fixture has no reservations of its own, so the count alone tells whether the one
    // added here was listed.
    RelatRecursosFixture f;
    f.addReserva(f.addRecurso("Projetor", f.addTipo("Projeção")), inicio, fim);
    Parametros p;
    p.FiltraPorPeriodo = true;
    p.DataInicial = QDate(2026, 3, 10);
    p.DataFinal = QDate(2026, 3, 12);
    TrelReservaRecurso relatorio(f.db());
    relatorio.Abre(p);
    QCOMPARE(relatorio.NumRegistros(), listada ? 1 : 0);
}

void tst_RelatoriosDeRecursos::alocacoesPorParticipanteEPorRecurso()
{
    Marco f;
    // A second service starting with Christmas: its rows never mix in.
    const int cantata = f.addEvento("Cantata", f.culto, RelatRecursosFixture::em(20, 19));
    // These go in as Bruno, Carla, Ana, so the lists below that begin with Ana get their order
    // from the reports and not from the table.
    f.addReserva(f.mic2, f.em(20, 18), f.em(20, 22), f.natal, f.bruno, f.noiteFeliz);
    f.addReserva(f.mic1, f.em(20, 18), f.em(20, 22), f.natal, f.carla, f.aleluia);
    f.addReserva(f.mic1, f.em(20, 18), f.em(20, 22), f.natal, f.ana, f.noiteFeliz);
    f.addReserva(f.mic2, f.em(20, 18), f.em(20, 22), cantata, f.ana, f.aleluia);
    // Left out: a song without a person, a person without a song.
    f.addReserva(f.mic1, f.em(20, 18), f.em(20, 22), f.natal, 0, f.aleluia);
    // Marco's own Christmas reservations are left out for the same reason: they have people but no
    // songs.
    f.addReserva(f.mic1, f.em(20, 18), f.em(20, 22), f.natal, f.bruno);

    const QStringList campos{"Nome", "NomeParticipante", "NomeRecTecnico", "NomeMusica"};
    TrelRecursosAlocadosPorParticipante porParticipante(f.db());
    porParticipante.Abre({});
    // Inside an event the rows follow the participant's name. The events do not follow theirs:
    // both start at 19:00 on the 20th, and Christmas comes first although "Cantata" sorts before
    // "Culto".
    QCOMPARE(colunas(porParticipante, campos),
             (QStringList{"Culto de Natal|Ana|Mic 1|Noite Feliz", "Culto de Natal|Bruno|Mic 2|Noite Feliz",
                          "Culto de Natal|Carla|Mic 1|Aleluia", "Cantata|Ana|Mic 2|Aleluia"}));
    TrelRecursosAlocadosPorRecurso porRecurso(f.db());
    porRecurso.Abre({});
    // The same four allocations, now by resource and then by participant: Carla's Mic 1 moves
    // ahead of Bruno's Mic 2.
    QCOMPARE(colunas(porRecurso, campos),
             (QStringList{"Culto de Natal|Ana|Mic 1|Noite Feliz", "Culto de Natal|Carla|Mic 1|Aleluia",
                          "Culto de Natal|Bruno|Mic 2|Noite Feliz", "Cantata|Ana|Mic 2|Aleluia"}));
    QCOMPARE(porRecurso.Titulo(), QStringLiteral("Recursos Alocados para as Músicas do Evento"));
}

void tst_RelatoriosDeRecursos::alocacoesFiltradas()
{
    // One allocation for each of two events, differing also in event type and resource type, so
    // every filter below must keep exactly one row.
    Marco f;
    f.addReserva(f.mic1, f.em(20, 18), f.em(20, 22), f.natal, f.ana, f.noiteFeliz);
    f.addReserva(f.salaoPrincipal, f.em(21, 15), f.em(21, 18),
                 f.bodas, f.carla, f.aleluia);

    // Opens a new report for each filter, so no rows or parameters carry over from one check to
    // the next. The filters can use the fixture's codes here because f already exists.
    const auto eventos = [&](const std::function<void(Parametros &)> &ajuste) {
        Parametros p;
        ajuste(p);
        TrelRecursosAlocadosPorParticipante relatorio(f.db());
        relatorio.Abre(p);
        return colunas(relatorio, {"Nome"});
    };
    QCOMPARE(eventos([&](Parametros &p) { p.FiltraPorTipoEvento = true, p.ParamCodTipoEvento = f.casamento; }),
             QStringList{"Casamento Silva"});
    QCOMPARE(eventos([&](Parametros &p) { p.FiltraPorEvento = true, p.ParamCodEvento = f.natal; }),
             QStringList{"Culto de Natal"});
    QCOMPARE(eventos([&](Parametros &p) { p.FiltraPorTipoRecTec = true, p.ParamCodTipoRecTec = f.salao; }),
             QStringList{"Casamento Silva"});
}

void tst_RelatoriosDeRecursos::resumoUmaVezPorEventoETipo()
{
    Marco f;
    // Mic 1 reserved three more times for Christmas, once of them as a
    // hall (a reservation keeps a type of its own).
    f.addReserva(f.mic1, f.em(20, 18), f.em(20, 19), f.natal, f.ana, f.noiteFeliz);
    f.addReserva(f.mic1, f.em(20, 20), f.em(20, 21), f.natal, f.bruno, f.aleluia);
    // This reservation has neither person nor song and still counts: the summary does not ask for
    // them, as the two allocation reports do.
    f.altera(f.addReserva(f.mic1, f.em(20, 21), f.em(20, 22), f.natal), "CodTipoRecurso", f.salao);

    TrelRecursosAlocadosPorRecursoResumo resumo(f.db());
    Parametros p;
    p.FiltraPorEvento = true;
    p.ParamCodEvento = f.natal;
    resumo.Abre(p);
    // Christmas now has five reservations, but a line stands for one combination of event,
    // reservation type and resource. Three of them share Christmas, Microfone and Mic 1 and become
    // one line, which leaves three.
    QCOMPARE(colunas(resumo, {"Nome", "NomeTipoRecTecnico", "NomeRecTecnico"}),
             (QStringList{"Culto de Natal|Microfone|Mic 1", "Culto de Natal|Microfone|Mic 2",
                          "Culto de Natal|Salão|Mic 1"}));
    // The type filter reads the resource's type, not the reservation's.
    p.FiltraPorTipoRecTec = true;
    p.ParamCodTipoRecTec = f.salao;
    // Opened again with both filters on. Mic 1 is still of type Microfone and the hall is reserved
    // only for the rehearsals and not for Christmas itself, so nothing is left.
    resumo.Abre(p);
    QCOMPARE(resumo.NumRegistros(), 0);
}

void tst_RelatoriosDeRecursos::reservasDoEventoESubeventosDiretos()
{
    Marco f;
    Parametros p;
    // Only the code is set and FiltraPorEvento stays off: these two reports take the event
    // directly from ParamCodEvento, whereas the reservations report ignores a code without its
    // flag.
    p.ParamCodEvento = f.natal;

    TrelReservasRecursoParaEventoPorEvento porEvento(f.db());
    porEvento.Abre(p);
    // The section rehearsal lies two levels down: not listed.
    QCOMPARE(colunas(porEvento, {"Nome", "NomeTipoRecursoTecnico", "NomeRecTecnico", "NomeParticipante"}),
             (QStringList{"Culto de Natal|Microfone|Mic 1|Ana", "Culto de Natal|Microfone|Mic 2|Bruno",
                          "Ensaio do Coral|Salão|Salão Principal|Bruno"}));
    QCOMPARE(porEvento.Titulo(), QStringLiteral("\"Culto de Natal\""));

    TrelReservasRecursoParaEventoPorTipoRec porTipo(f.db());
    porTipo.Abre(p);
    // The rows of the same event and its direct subevent, ordered here by type and resource
    // instead of by event.
    QCOMPARE(colunas(porTipo, {"NomeTipoRecursoTecnico", "NomeRecTecnico", "Nome"}),
             (QStringList{"Microfone|Mic 1|Culto de Natal", "Microfone|Mic 2|Culto de Natal",
                          "Salão|Salão Principal|Ensaio do Coral"}));
    QCOMPARE(porTipo.Titulo(), QStringLiteral("Reservas de Recurso para Culto de Natal"));

    // Asked for the rehearsal, its own reservations and its section's.
    p.ParamCodEvento = f.ensaio;
    porEvento.Abre(p);
    // Events come in name order, not by date or level: the child "Ensaio de Naipe" goes before its
    // parent here, and above, Christmas on the 20th went before the rehearsal on the 19th.
    QCOMPARE(colunas(porEvento, {"Nome"}), (QStringList{"Ensaio de Naipe", "Ensaio do Coral"}));
}

void tst_RelatoriosDeRecursos::eventoSemReservasNaoTemLinhas()
{
    Marco f;
    const int vazio = f.addEvento("Vigília", f.culto, RelatRecursosFixture::em(25, 22));
    Parametros p;
    p.ParamCodEvento = vazio;
    TrelReservasRecursoParaEventoPorTipoRec relatorio(f.db());
    relatorio.Abre(p);
    QCOMPARE(relatorio.NumRegistros(), 0);
    // The title still names the event, so it cannot be taken from the rows.
    QCOMPARE(relatorio.Titulo(), QStringLiteral("Reservas de Recurso para Vigília"));
}

void tst_RelatoriosDeRecursos::recursosExistentes()
{
    Marco f;
    // A resource's place is itself a resource: CodLocal holds the code of the hall, whose name the
    // report shows as LocalRecurso.
    f.exec("UPDATE RecursosTecnicos SET CodLocal = :l WHERE Codigo = :r", {{"l", f.salaoPrincipal}, {"r", f.mic1}});
    // No resource has code 999. The place comes out empty but the microphone stays in the list,
    // while a missing type, as in the next line, removes the resource altogether.
    f.exec("UPDATE RecursosTecnicos SET CodLocal = 999, FormaAquisicao = 'D' WHERE Codigo = :r", {{"r", f.mic2}});
    f.addRecurso("Órfão", 77);  // its type is gone

    TrelRecursosExistentes relatorio(f.db());
    relatorio.Abre({});
    QCOMPARE(colunas(relatorio, {"NomeTipoRecTecnico", "NomeRecTecnico", "LocalRecurso", "NomeFormaAquisicao"}),
             (QStringList{"Microfone|Mic 1|Salão Principal|Compra", "Microfone|Mic 2||Doação",
                          "Salão|Salão Principal||Compra"}));
}

// Both filters are sets of letters and a resource must pass the two: "N" with "N" leaves Mic 1,
// since Mic 2 is out of use and the hall needs repair.
void tst_RelatoriosDeRecursos::estadosDosRecursos_data()
{
    QTest::addColumn<QString>("estados");
    QTest::addColumn<QString>("manutencao");
    QTest::addColumn<QStringList>("recursos");

    QTest::newRow("todos") << "SN" << "SN" << QStringList{"Mic 1", "Mic 2", "Salão Principal"};
    QTest::newRow("em uso esconde os fora de uso") << "N" << "SN" << QStringList{"Mic 1", "Salão Principal"};
    QTest::newRow("fora de uso") << "S" << "SN" << QStringList{"Mic 2"};
    QTest::newRow("necessitam manutenção") << "SN" << "S" << QStringList{"Salão Principal"};
    QTest::newRow("perfeitos em uso") << "N" << "N" << QStringList{"Mic 1"};
}

void tst_RelatoriosDeRecursos::estadosDosRecursos()
{
    QFETCH(QString, estados);
    QFETCH(QString, manutencao);
    QFETCH(QStringList, recursos);

    Marco f;
    // Stored without either state. It is expected in no row of the table, not even under "SN" with
    // "SN": allowing both letters is still a filter and does not mean "any resource".
    f.exec("INSERT INTO RecursosTecnicos (Nome, CodTipo) VALUES ('Sem estado', :t)", {{"t", f.microfone}});
    Parametros p;
    p.EstadosDoRecurso = estados;
    p.Manutencao = manutencao;
    TrelRecursosExistentes existentes(f.db());
    existentes.Abre(p);
    QCOMPARE(colunas(existentes, {"NomeRecTecnico"}), recursos);
    // The status report must select the same resources as the report of existing ones for every
    // combination of letters.
    TrelStatusRecursos status(f.db());
    status.Abre(p);
    QCOMPARE(colunas(status, {"NomeRecTecnico"}), recursos);
}

void tst_RelatoriosDeRecursos::nomesDasFormasDeAquisicao_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("nome");

    // std::pair deduces const char * for the literals, which gives all the pairs one type despite
    // their different lengths. An unknown letter, an empty text and a lower-case "c" all give an
    // empty name, so the match is exact and case-sensitive.
    for (const auto &[letra, nome] : {std::pair{"A", "Aluguel"}, std::pair{"C", "Compra"}, std::pair{"D", "Doação"},
                                      std::pair{"E", "Empréstimo"}, std::pair{"O", "Outros"}, std::pair{"T", "Troca"},
                                      std::pair{"X", ""}, std::pair{"", ""}, std::pair{"c", ""}})
        QTest::addRow("'%s'", letra) << QString::fromUtf8(letra) << QString::fromUtf8(nome);
}

void tst_RelatoriosDeRecursos::nomesDasFormasDeAquisicao()
{
    QFETCH(QString, letra);
    QFETCH(QString, nome);
    // A static function, so this test needs neither a fixture nor an open report.
    QCOMPARE(TrelRecursosExistentes::NomeFormaAquisicao(letra), nome);
}

void tst_RelatoriosDeRecursos::cadaImpressaoLeAsAlocacoesDeNovo()
{
    Marco f;
    const int alocacao =
        f.addReserva(f.mic1, f.em(20, 18), f.em(20, 22), f.natal, f.ana, f.noiteFeliz);
    TrelRecursosAlocadosPorParticipante porParticipante(f.db());
    TrelRecursosAlocadosPorRecursoResumo resumo(f.db());
    // Both reports are opened before the change and kept, so that the second Abre acts on objects
    // that already hold rows.
    porParticipante.Abre({});
    resumo.Abre({});
    QCOMPARE(colunas(porParticipante, {"NomeRecTecnico"}), QStringList{"Mic 1"});

    // Another station moves the allocation to the second microphone and
    // adds one: the next printing shows both changes.
    Marco::Estacao outra(f);
    outra.db.Execute("UPDATE RecursosReservados SET CodRecTecnico = :r, CodTipoRecurso = :t WHERE Codigo = :c",
                     {{"r", f.mic2}, {"t", f.microfone}, {"c", alocacao}});
    // Inserted without dates. The report by participant must still list it, because it asks only
    // for the event, the person and the song.
    outra.db.Execute("INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, CodEvento, CodParticipante, "
                     "CodMusica) VALUES (:r, :t, :e, :p, :m)",
                     {{"r", f.salaoPrincipal}, {"t", f.salao}, {"e", f.natal}, {"p", f.bruno}, {"m", f.aleluia}});
    porParticipante.Abre({});
    QCOMPARE(colunas(porParticipante, {"NomeParticipante", "NomeRecTecnico"}),
             (QStringList{"Ana|Mic 2", "Bruno|Salão Principal"}));
    // Still the count of the first opening: the other station's changes reach the report only
    // through the next Abre.
    const int antes = resumo.NumRegistros();
    resumo.Abre({});
    // Only one line more. The moved allocation joins the line that Mic 2 already had for
    // Christmas, and Mic 1 keeps its own through Marco's reservation, so just the hall for
    // Christmas is new.
    QCOMPARE(resumo.NumRegistros(), antes + 1);
}

// No window system is needed, since only rows and titles are compared and no page is drawn. The
// .moc file must be included after the class because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RelatoriosDeRecursos)
#include "tst_RelatoriosDeRecursos.moc"
