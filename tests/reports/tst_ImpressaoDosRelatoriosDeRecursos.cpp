/*
 * Tests four resource reports by what they put on paper. Each test fills its own
 * RelatRecursosFixture, opens a report with Abre, exports the Layout to a PDF and searches the
 * text read back page by page. The checks cover how records are split into pages, which captions
 * and values appear, and how often captions and totals repeat. Band heights do not come from the
 * PDF but from the paginator. Types, resources, people and events are added before the
 * reservations, which take their codes.
 */
#include "TextoDoPdf.h"
#include "support/RelatRecursosFixture.h"

#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/PaginadorDeRelatorio.h"
#include "reports/recursos/TrelRecursosAlocadosPorRecursoResumo.h"
#include "reports/recursos/TrelRecursosExistentes.h"
#include "reports/recursos/TrelReservaRecurso.h"
#include "reports/recursos/TrelReservasRecursoParaEventoPorEvento.h"

#include <QTemporaryDir>
#include <QTest>

using Tipo = PaginadorDeRelatorio::TipoBanda;

namespace {

// A rich-text note as the reservation page keeps it.
const QString kNotaRtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Levar o cabo "
                                        "XLR\\par e a pilha reserva\\par}");
// A paragraph without words: the string itself is not empty, so testing only for an empty string
// would not tell that there is nothing to print.
const QString kRtfVazio = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par}");

// Each page's texts, read back from the PDF the report makes.
QStringList paginasImpressas(const Relatorio &relatorio)
{
    // The folder and its PDF are deleted when this goes out of scope, so the text must be read
    // before the function returns.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    // A failed export gives an empty list, which the page count check in each test catches before
    // a page is indexed.
    if (!ImpressaoDeRelatorio::ExportaPdf(relatorio, arquivo))
        return {};
    return PaginasDoPdf(arquivo);
}

// The detail bands of the pages, as their heights in millimetres.
QVector<qreal> alturasDosDetalhes(const Relatorio &relatorio)
{
    QVector<qreal> alturas;
    for (const auto &pagina : PaginadorDeRelatorio::Paginas(relatorio)) {
        for (const auto &banda : pagina.bandas) {
            // Headings and totals are skipped, so index n is the n-th record in print order.
            if (banda.tipo == Tipo::Detalhe)
                alturas << banda.alturaMm;
        }
    }
    return alturas;
}

} // namespace

class tst_ImpressaoDosRelatoriosDeRecursos : public QObject
{
    Q_OBJECT

private slots:
    void reservasUmTipoPorPaginaComObservacoes();
    void recursosExistentesComTotaisELocalizacao();
    void resumoDoEventoUmaPaginaPorEvento();
    void reservasDoEventoComSubeventos();
};

// Two reservations of a microphone go on the first page and one of the hall on the second. One
// note has words, one is formatted but blank and one was never set, so their heights can be
// compared.
void tst_ImpressaoDosRelatoriosDeRecursos::reservasUmTipoPorPaginaComObservacoes()
{
    RelatRecursosFixture f;
    f.settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
    const int microfone = f.addTipo(QStringLiteral("Microfone"));
    const int salao = f.addTipo(QStringLiteral("Salão"), RelatRecursosFixture::kEspaco);
    const int mic = f.addRecurso(QStringLiteral("Mic Sem Fio"), microfone);
    const int sala = f.addRecurso(QStringLiteral("Salão Social"), salao);
    const int ana = f.addPessoa(QStringLiteral("Ana Lima"));
    const int natal = f.addEvento(QStringLiteral("Culto de Natal"), f.addTipoEvento(QStringLiteral("Culto")),
                                  RelatRecursosFixture::em(20, 19));
    // em takes a day and an hour; this start is printed as 05/03/2026 10:00. The 0 means no event:
    // the reservation is for Ana and has a reason of its own.
    const int emprestimo = f.addReserva(mic, f.em(5, 10), f.em(5, 12), 0, ana);
    f.altera(emprestimo, QStringLiteral("CodMotivo"), f.addMotivo(QStringLiteral("Empréstimo à vizinha")));
    f.altera(emprestimo, QStringLiteral("ObsMotivo"), kNotaRtf);
    f.altera(f.addReserva(mic, f.em(20, 18), f.em(20, 22), natal, ana), QStringLiteral("ObsMotivo"), kRtfVazio);
    f.addReserva(sala, f.em(21, 8), f.em(21, 12), 0, ana);

    TrelReservaRecurso relatorio(f.db());
    relatorio.Abre({});
    const Relatorio layout = relatorio.Layout(f.settings);
    QCOMPARE(layout.orientacao, QPageLayout::Landscape);

    // A note grows its reservation's band; an empty formatted one does not.
    const QVector<qreal> alturas = alturasDosDetalhes(layout);
    QCOMPARE(alturas.size(), 3);
    QVERIFY2(alturas[0] > 2 * alturas[1], qPrintable(QStringLiteral("%1 %2").arg(alturas[0]).arg(alturas[1])));
    // Index 1 has the blank note and index 2 has none, and both must be equally tall.
    QCOMPARE(alturas[1], alturas[2]);

    const QStringList paginas = paginasImpressas(layout);
    QCOMPARE(paginas.size(), 2);  // one resource type a page
    const QString primeira = paginas.at(0);
    // The literals hold accents in UTF-8, hence fromUtf8 for the search; the raw literal serves as
    // the failure message and names the missing text.
    for (const char *texto : {"Reservas de Recursos Materiais", "Igreja da Colina", "Microfone", "Mic Sem Fio",
                              "Data/Hora Início", "Data/Hora Fim", "Reservado Para", "Motivo", "05/03/2026 10:00",
                              "05/03/2026 12:00", "Ana Lima", "Empréstimo à vizinha", "Culto de Natal", "Observações:",
                              "Levar o cabo XLR", "e a pilha reserva"})
        QVERIFY2(primeira.contains(QString::fromUtf8(texto)), texto);
    // Both reservations on this page have ObsMotivo set, but only the one with words gets the
    // caption.
    QCOMPARE(primeira.count(QStringLiteral("Observações:")), 1);
    QVERIFY(!primeira.contains(QStringLiteral("Salão")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Salão Social")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Reservas de Recursos Materiais")));
}

// Here both resource types share one page. One microphone has purchase data and a location, the
// other a reason for disuse and needs, which ties each caption to one record.
void tst_ImpressaoDosRelatoriosDeRecursos::recursosExistentesComTotaisELocalizacao()
{
    RelatRecursosFixture f;
    const int microfone = f.addTipo(QStringLiteral("Microfone"));
    const int salao = f.addTipo(QStringLiteral("Salão"), RelatRecursosFixture::kEspaco);
    const int sala = f.addRecurso(QStringLiteral("Salão Social"), salao);
    const int mic1 = f.addRecurso(QStringLiteral("Mic Bastão"), microfone);
    const int mic2 = f.addRecurso(QStringLiteral("Mic Lapela"), microfone, QStringLiteral("S"), QStringLiteral("S"));
    // The location is the code of another resource, the hall. 'D' is printed as "Doação" and 350.5
    // as "350,50".
    f.exec("UPDATE RecursosTecnicos SET CodLocal = :s, FormaAquisicao = 'D', LocalCompra = 'Irmão Paulo', "
           "NumPat = '00017', NumSerie = 'SN-4471', Custo = 350.5, PrazoGarantia = 90 WHERE Codigo = :m",
           {{"s", sala}, {"m", mic1}});
    f.exec("UPDATE RecursosTecnicos SET MotivoDesuso = 'Cápsula quebrada', NecessidadesManutencao = :n WHERE Codigo = :m",
           {{"n", kNotaRtf}, {"m", mic2}});

    TrelRecursosExistentes relatorio(f.db());
    relatorio.Abre({});
    const QStringList paginas = paginasImpressas(relatorio.Layout(f.settings));
    QCOMPARE(paginas.size(), 1);
    const QString texto = paginas.at(0);
    for (const char *t : {"Recursos Existentes", "Microfone", "Mic Bastão", "Forma de Aquisição:", "Doação",
                          "Prazo de Garantia (dias):", "90", "Custo:", "350,50", "Nº Pat.:", "00017", "Nº Série:",
                          "SN-4471", "Local Compra/Doador/Proprietário:", "Irmão Paulo", "Localìzação atual:",
                          "Mic Lapela", "Cápsula quebrada", "Necessidades:", "Levar o cabo XLR", "Salão Social"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    // One caption of a reason and of needs: only the broken microphone has them.
    QCOMPARE(texto.count(QStringLiteral("Motivo:")), 1);
    QCOMPARE(texto.count(QStringLiteral("Necessidades:")), 1);
    QCOMPARE(texto.count(QStringLiteral("Observações:")), 0);
    // One total for each type: two microphones, then one hall.
    QCOMPARE(texto.count(QStringLiteral("Total de Recursos: 2")), 1);
    QCOMPARE(texto.count(QStringLiteral("Total de Recursos: 1")), 1);
    // The total comes after the resources of its group. indexOf gives -1 for absent text, which
    // would pass on the left side, but the loop above has already found "Mic Lapela".
    QVERIFY(texto.indexOf(QStringLiteral("Mic Lapela")) < texto.indexOf(QStringLiteral("Total de Recursos: 2")));
}

// Each event gets its own page, where a microphone is listed once however many reservations it has
// there.
void tst_ImpressaoDosRelatoriosDeRecursos::resumoDoEventoUmaPaginaPorEvento()
{
    RelatRecursosFixture f;
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    const int natal = f.addEvento(QStringLiteral("Culto de Natal"), culto, RelatRecursosFixture::em(20, 19));
    const int ano = f.addEvento(QStringLiteral("Culto de Ano Novo"), culto, RelatRecursosFixture::em(31, 22));
    const int microfone = f.addTipo(QStringLiteral("Microfone"));
    const int mic1 = f.addRecurso(QStringLiteral("Mic 1"), microfone);
    const int mic2 = f.addRecurso(QStringLiteral("Mic 2"), microfone);
    // These three differ only in the song number. The first page must still show Mic 1 once and a
    // total of 2, although the event has 4 reservations.
    for (int musica = 1; musica <= 3; ++musica)
        f.addReserva(mic1, f.em(20, 18), f.em(20, 22), natal, 0, musica);
    f.addReserva(mic2, f.em(20, 18), f.em(20, 22), natal);
    f.addReserva(mic2, f.em(31, 21), f.em(31, 23), ano);

    TrelRecursosAlocadosPorRecursoResumo relatorio(f.db());
    relatorio.Abre({});
    const QStringList paginas = paginasImpressas(relatorio.Layout(f.settings));
    QCOMPARE(paginas.size(), 2);
    QVERIFY(paginas.at(0).contains(QStringLiteral("Recursos Alocados para o Evento - Resumo")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("Culto de Natal")));
    QCOMPARE(paginas.at(0).count(QStringLiteral("Mic 1")), 1);
    QVERIFY(paginas.at(0).contains(QStringLiteral("Tipo de Recurso: Microfone")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("Total de Recursos: 2")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Culto de Ano Novo")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Total de Recursos: 1")));
}

// Asks for the main event alone and expects the reservation of its subevent as well, on the same
// page.
void tst_ImpressaoDosRelatoriosDeRecursos::reservasDoEventoComSubeventos()
{
    RelatRecursosFixture f;
    const int culto = f.addTipoEvento(QStringLiteral("Culto"));
    const int natal = f.addEvento(QStringLiteral("Culto de Natal"), culto, RelatRecursosFixture::em(20, 19));
    // The last argument, natal, makes the rehearsal a subevent of the service.
    const int ensaio = f.addEvento(QStringLiteral("Ensaio do Coral"), culto, RelatRecursosFixture::em(19, 19), natal);
    const int mic = f.addRecurso(QStringLiteral("Mic 1"), f.addTipo(QStringLiteral("Microfone")));
    const int bruno = f.addPessoa(QStringLiteral("Bruno"));
    f.addReserva(mic, f.em(20, 18), f.em(20, 22), natal, bruno);
    f.addReserva(mic, f.em(19, 18, 30), f.em(19, 21), ensaio, bruno);

    ParametrosRelatRecursos p;
    p.ParamCodEvento = natal;
    TrelReservasRecursoParaEventoPorEvento relatorio(f.db());
    relatorio.Abre(p);
    const QStringList paginas = paginasImpressas(relatorio.Layout(f.settings));
    QCOMPARE(paginas.size(), 1);
    const QString texto = paginas.at(0);
    // The times are the start of the reservation, not of the event: the service is at 19:00 but
    // its reservation prints 18:00, and the rehearsal, also at 19:00, prints 18:30.
    for (const char *t : {"\"Culto de Natal\"", "(Sub)Evento: Culto de Natal", "Data/Hora: 20/03/2026 18:00",
                          "(Sub)Evento: Ensaio do Coral", "Data/Hora: 19/03/2026 18:30", "- Mic 1",
                          "Responsável: Bruno", "Tipo de Recurso: Microfone"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    // The same microphone counts once under each event, which gives two totals of 1.
    QCOMPARE(texto.count(QStringLiteral("Total de Recursos: 1")), 2);
}

// The .moc file comes last because it needs the full class declared above.
QTEST_MAIN(tst_ImpressaoDosRelatoriosDeRecursos)
#include "tst_ImpressaoDosRelatoriosDeRecursos.moc"
