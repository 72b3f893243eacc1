/*
 * Prints the event and song reports to PDF from one shared month of data and checks the text read
 * back. A test builds a fresh Mes, adds the rows its case needs, calls Abre() with the filters and
 * then Layout(), whose result paginasImpressas() exports and returns as one string per page.
 * contemEmOrdem() checks that the pieces follow one another, while counts and negated searches
 * check what must not be repeated or printed. Calling Abre() again on the same report replaces its
 * selection, which several tests use to try a second filter.
 */
#include "TextoDoPdf.h"
#include "support/RelatEventosFixture.h"

#include "reports/engine/ImpressaoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/eventos/TrelAgendaImpressa.h"
#include "reports/eventos/TrelAjusteSom.h"
#include "reports/eventos/TrelAutoriaMusica.h"
#include "reports/eventos/TrelEventosXMusicas.h"
#include "reports/eventos/TrelMusicasExecutadas.h"
#include "reports/eventos/TrelMusicasExecutadasPelosParticipantes.h"
#include "reports/eventos/TrelMusicasXArquivos.h"
#include "reports/eventos/TrelTemasXMusicas.h"
#include "reports/eventos/TrelEquipesNosEventos.h"
#include "reports/eventos/TrelParticXFuncoesNoEvento.h"
#include "reports/eventos/TrelParticipantesXFuncoesNaMusica.h"
#include "reports/eventos/TrelParticipantesDaEquipe.h"
#include "reports/eventos/TrelResumoEvento.h"
#include "reports/eventos/TrelResumoEventoCompleto.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The escapes are Windows-1252 bytes: fa is ú, e7 is ç and e3 is ã, which gives "Prelúdio" and
// "Oração". The literal itself is plain ASCII, so toLatin1() loses nothing when the file is
// written.
const QString kLiturgiaRtf = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b Prel\\'fadio}\\par "
    "Leitura: Salmo 100\\par Ora\\'e7\\'e3o\\par}");

// The report written to a PDF and read back, page by page.
QStringList paginasImpressas(const Relatorio &relatorio, QSizeF *tamanho = nullptr)
{
    // The folder and the PDF vanish when this function returns, so the text and the page size must
    // be taken before that. A failed export returns an empty list and leaves tamanho untouched.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    if (!ImpressaoDeRelatorio::ExportaPdf(relatorio, arquivo))
        return {};
    if (tamanho)
        *tamanho = TamanhoDaPaginaDoPdf(arquivo);
    return PaginasDoPdf(arquivo);
}

QString tudo(const QStringList &paginas)
{
    // A form feed marks the page break, so a search in order can run across pages without the last
    // word of one page joining the first of the next.
    return paginas.join(QLatin1Char('\f'));
}

void contemEmOrdem(const QString &texto, const QStringList &partes)
{
    // The search resumes after the end of the previous hit, so a piece listed twice must be
    // printed twice: "Janeiro", "Março", "Janeiro" needs a second January after March.
    qsizetype de = 0;
    for (const QString &parte : partes) {
        const qsizetype achou = texto.indexOf(parte, de);
        // QVERIFY2 returns from this helper alone: a missing piece marks the test as failed, but
        // the calling test goes on with its next line.
        QVERIFY2(achou >= 0, qPrintable(QStringLiteral("faltou, na ordem: ") + parte));
        de = achou + parte.size();
    }
}

// Fills in just name, type and start; the fixture's defaults cover the rest until a caller changes
// them. With no end given, the 19:00 service is printed as ending at 21:00.
RelatEventosFixture::Evento evento(const QString &nome, int tipo, const QDateTime &inicio)
{
    RelatEventosFixture::Evento e;
    e.nome = nome;
    e.tipo = tipo;
    e.inicio = inicio;
    return e;
}

// The church's month: two event types, a Sunday service with its
// programme, performers, teams, a sub-event and its order of service, a
// rehearsal, a two-day retreat with its registered days, a congress of
// three days without them, an external visit and a year-change pair.
struct Mes
{
    // The codes kept below refer to rows in this database and are filled in by the constructor, so
    // they are valid for this Mes alone.
    RelatEventosFixture f;
    QTemporaryDir textos;
    int culto = 0, ensaio = 0, domingo = 0, ceia = 0, retiro = 0, congresso = 0;
    int louvor = 0, coral = 0, raiz = 0;
    int ana = 0, bruno = 0, carla = 0, davi = 0;
    int vocal = 0, violao = 0, recepcao = 0;
    int castelo = 0, grande = 0;

    Mes()
    {
        const auto em = [](int ano, int mes, int dia, int hora, int minuto = 0) {
            return RelatEventosFixture::em(ano, mes, dia, hora, minuto);
        };
        f.settings.SetNomeIgreja(QStringLiteral("Igreja da Colina"));
        // Points the reports to the temporary folder where the order of service is written at the
        // end of this constructor.
        f.settings.SetPastaLiturgia(textos.path());
        culto = f.addTipoEvento(QStringLiteral("Culto"));
        ensaio = f.addTipoEvento(QStringLiteral("Ensaio"));
        const int templo = f.addRecurso(QStringLiteral("Templo"));
        const int projetor = f.addRecurso(QStringLiteral("Projetor"));
        ana = f.addPessoa(QStringLiteral("Ana Lima"));
        // The second argument is the code behind the Vínculo column: C is printed as Congregado
        // and V as Visitante, while X has no word. Without it the person is printed as Membro.
        bruno = f.addPessoa(QStringLiteral("Bruno Reis"), QStringLiteral("C"));
        carla = f.addPessoa(QStringLiteral("Carla Dias"), QStringLiteral("X"));
        davi = f.addPessoa(QStringLiteral("Davi Souza"), QStringLiteral("V"));
        const int sitio = f.addPessoa(QStringLiteral("Sítio Esperança"));

        auto domingoE = evento(QStringLiteral("Culto de Domingo"), culto, em(2026, 3, 1, 19));
        domingoE.local = templo;
        domingoE.obs = QStringLiteral("Trazer alimentos\nCeia às 20h\nVisitantes");
        domingo = f.addEvento(domingoE);
        auto ceiaE = evento(QStringLiteral("Santa Ceia"), culto, em(2026, 3, 1, 20));
        // Having a parent makes this a sub-event: the agenda shows it only on request, and the
        // full summary prints it after its parent.
        ceiaE.pai = domingo;
        ceia = f.addEvento(ceiaE);
        f.addEvento(evento(QStringLiteral("Ensaio do Louvor"), ensaio, em(2026, 3, 10, 20)));
        auto retiroE = evento(QStringLiteral("Retiro"), culto, em(2026, 3, 13, 19));
        retiroE.fim = em(2026, 3, 14, 17);
        // For an external event the place is a person's record instead of a resource, so local
        // holds the code of Sítio Esperança and the agenda must look the name up there.
        retiroE.externo = QStringLiteral("S");
        retiroE.local = sitio;
        retiro = f.addEvento(retiroE);
        // With its two days registered, the retreat is printed once under each, at that day's own
        // time: 19:00 on the 13th and 08:00 on the 14th.
        f.addDia(retiro, QDate(2026, 3, 13), QTime(19, 0));
        f.addDia(retiro, QDate(2026, 3, 14), QTime(8, 0));
        auto congressoE = evento(QStringLiteral("Congresso"), culto, em(2026, 3, 20, 9));
        // Lasts three days and has none registered, which is what puts it in the agenda's warning
        // and keeps it out of the printed days.
        congressoE.fim = em(2026, 3, 22, 18);
        congresso = f.addEvento(congressoE);
        f.addEvento(evento(QStringLiteral("Vigília de Ano Novo"), culto, em(2026, 1, 1, 0, 30)));
        f.addEvento(evento(QStringLiteral("Culto de Ano Novo"), culto, em(2027, 1, 1, 10)));
        auto foraE = evento(QStringLiteral("Reunião fora da agenda"), ensaio, em(2026, 3, 11, 20));
        // Left out when the report is asked for agenda events alone, and printed otherwise.
        foraE.naAgenda = QStringLiteral("N");
        f.addEvento(foraE);

        // The tree is Igreja with Ministério de Louvor and Recepção below it, and Coral below
        // Louvor. The letters are team types: M for Louvor and Coral, A for the other two; the
        // last argument is the leader.
        raiz = f.addEquipe(QStringLiteral("Igreja"), 0, QStringLiteral("A"));
        louvor = f.addEquipe(QStringLiteral("Ministério de Louvor"), raiz, QStringLiteral("M"), ana);
        coral = f.addEquipe(QStringLiteral("Coral"), louvor, QStringLiteral("M"), bruno);
        const int recepcaoEq = f.addEquipe(QStringLiteral("Recepção"), raiz, QStringLiteral("A"));
        // The second argument is the function's kind. Kinds 1 and 2 count as performing, while
        // kind 5 keeps Recepcionista, and so Davi, out of the song and sound reports.
        vocal = f.addFuncao(QStringLiteral("Vocal"), 1);
        violao = f.addFuncao(QStringLiteral("Violão"), 2);
        recepcao = f.addFuncao(QStringLiteral("Recepcionista"), 5);
        // Ana is in this team three times: as Vocal, as Violão and without a function. Listings
        // show a line for each, while totals of people count her once.
        f.addMembro(louvor, ana, vocal);
        f.addMembro(louvor, ana, violao);
        f.addMembro(louvor, ana);
        f.addMembro(louvor, carla);
        f.addMembro(louvor, bruno, violao);
        f.addMembro(coral, bruno, vocal);
        f.addMembro(coral, davi);
        f.addMembro(recepcaoEq, davi, recepcao);

        castelo = f.addMusica(QStringLiteral("Castelo Forte"), QStringLiteral("H"));
        grande = f.addMusica(QStringLiteral("Grande é o Senhor"));
        const int item1 = f.addItem(domingo, 1, castelo);
        const int item2 = f.addItem(domingo, 2, grande);
        // Song 0 makes a programme item without a song. The summary by song skips it, while the
        // full summary and the programme print its number.
        f.addItem(domingo, 3, 0);
        // Recepção is attached to the whole event and Coral, on the next line, to the first song
        // only; the reports by song have to combine both sources.
        f.addEquipeNoEvento(domingo, recepcaoEq);
        f.addEquipeNaMusica(item1, coral);
        f.addParticipanteNoEvento(domingo, davi, recepcao);
        f.addParticipanteNaMusica(item1, ana, vocal);
        f.addParticipanteNaMusica(item2, bruno, violao);
        // The projector is reserved twice for the same event so that the full summary can be
        // checked to list it once.
        f.addReserva(projetor, domingo);
        f.addReserva(projetor, domingo);
        f.addReserva(templo, ceia);

        // The file is found by its name, made from the event's code. Only the Sunday service gets
        // one, so the sub-event has no order of service. The file is closed when the constructor
        // ends, before a report can read it.
        QFile liturgia(QDir(textos.path()).filePath(QStringLiteral("Liturgia%1.rtf").arg(domingo)));
        liturgia.open(QIODevice::WriteOnly);
        liturgia.write(kLiturgiaRtf.toLatin1());
    }

    // The whole of March 2026, with no other filter set.
    ParametrosRelatEventos marco() const
    {
        ParametrosRelatEventos p;
        p.FiltraPorPeriodo = true;
        p.DataInicial = QDate(2026, 3, 1);
        p.DataFinal = QDate(2026, 3, 31);
        return p;
    }
};

} // namespace

class tst_RelatoriosDeEventos : public QObject
{
    Q_OBJECT

private slots:
    void agendaDoMes();
    void agendaComSubeventosEmPaisagem();
    void agendaComparaDatasComoDatas();
    void resumoDoEventoPorMusica();
    void resumoCompletoComOrdemDeCulto();
    void resumoCompletoSoAsSecoesEscolhidas();
    void membrosDaEquipe_data();
    void membrosDaEquipe();
    void membrosComEquipesFilhas();
    void ajustesDeSom();
    void equipesNosEventos();
    void temasXMusicas();
    void musicasExecutadas();
    void eventosXMusicas();
    void musicasDosParticipantes();
    void musicasXArquivos();
    void linhaDeAutoria_data();
    void linhaDeAutoria();
    void autoresXMusicas();
    void participantesNasMusicas();
    void participantesNoEvento_data();
    void participantesNoEvento();
};

void tst_RelatoriosDeEventos::agendaDoMes()
{
    Mes m;
    TrelAgendaImpressa agenda(m.f.db());
    agenda.Abre(m.marco());
    // The retreat also lasts more than a day but has its days registered, so the congress alone is
    // reported.
    QCOMPARE(agenda.EventosSemDatas(), QStringList{QStringLiteral(" - Congresso (20/03/2026 09:00)")});
    QVERIFY(agenda.TextoDoAviso().startsWith(QStringLiteral("Existem eventos que duram mais de 1 dia")));
    QVERIFY(agenda.TextoDoAviso().endsWith(QStringLiteral("\n\n - Congresso (20/03/2026 09:00)\n\nDeseja imprimir o "
                                                          "relatório assim mesmo?")));
    QSizeF tamanho;
    const QString texto = tudo(paginasImpressas(agenda.Layout(m.f.settings), &tamanho));
    QVERIFY(tamanho.height() > tamanho.width());  // portrait without sub-events
    contemEmOrdem(texto, {QStringLiteral("Agenda Mensal"), QStringLiteral("Igreja da Colina"), QStringLiteral("Março"),
                          QStringLiteral("Domingo - 01"), QStringLiteral("19:00 - Culto de Domingo Local: Templo"),
                          QStringLiteral("Terça-feira - 10"), QStringLiteral("20:00 - Ensaio do Louvor"),
                          QStringLiteral("Quarta-feira - 11"), QStringLiteral("Reunião fora da agenda"),
                          QStringLiteral("Sexta-feira - 13"), QStringLiteral("19:00 - Retiro Local: Sítio Esperança"),
                          QStringLiteral("Sábado - 14"), QStringLiteral("08:00 - Retiro")});
    // Once for each registered day.
    QCOMPARE(texto.count(QStringLiteral("Retiro")), 2);
    QVERIFY(!texto.contains(QStringLiteral("Congresso")));
    QVERIFY(!texto.contains(QStringLiteral("Santa Ceia")));
    // The Sunday service and both days of the retreat have a place, which makes three.
    QCOMPARE(texto.count(QStringLiteral("Local:")), 3);  // the rehearsal has no place

    ParametrosRelatEventos soDaAgenda = m.marco();
    soDaAgenda.SoEventosDaAgenda = true;
    // Opening the same report again replaces the rows of the first selection.
    agenda.Abre(soDaAgenda);
    QVERIFY(!tudo(paginasImpressas(agenda.Layout(m.f.settings))).contains(QStringLiteral("Reunião fora da agenda")));
}

void tst_RelatoriosDeEventos::agendaComSubeventosEmPaisagem()
{
    Mes m;
    ParametrosRelatEventos p = m.marco();
    p.IncluiSubeventos = true;
    TrelAgendaImpressa agenda(m.f.db());
    agenda.Abre(p);
    QSizeF tamanho;
    const QString texto = tudo(paginasImpressas(agenda.Layout(m.f.settings), &tamanho));
    QVERIFY(tamanho.width() > tamanho.height());
    // The sub-event's line carries the parent's name before its own, and its own time, 20:00.
    contemEmOrdem(texto, {QStringLiteral("19:00 - Culto de Domingo"), QStringLiteral("20:00 - Culto de Domingo - Santa Ceia")});
}

void tst_RelatoriosDeEventos::agendaComparaDatasComoDatas()
{
    Mes m;
    ParametrosRelatEventos p;
    p.FiltraPorPeriodo = true;
    p.DataInicial = QDate(2026, 1, 1);
    p.DataFinal = QDate(2027, 1, 1);
    TrelAgendaImpressa agenda(m.f.db());
    agenda.Abre(p);
    // The period touches 1 January in 2026 and in 2027. Grouping by day and month alone would
    // merge them, so January is expected twice, with March between, and with different weekdays:
    // Thursday, then Friday.
    const QString texto = tudo(paginasImpressas(agenda.Layout(m.f.settings)));
    // The 1st of January of two years: two months and two days, never one.
    contemEmOrdem(texto, {QStringLiteral("Janeiro"), QStringLiteral("Quinta-feira - 01"), QStringLiteral("00:30 - Vigília"),
                          QStringLiteral("Março"), QStringLiteral("Janeiro"), QStringLiteral("Sexta-feira - 01"),
                          QStringLiteral("10:00 - Culto de Ano Novo")});
    // The period's last day counts to its last instant.
    QVERIFY(texto.contains(QStringLiteral("Culto de Ano Novo")));
}

void tst_RelatoriosDeEventos::resumoDoEventoPorMusica()
{
    Mes m;
    TrelResumoEvento resumo(m.f.db());
    // Default parameters filter nothing, so the whole database is searched, January included.
    resumo.Abre({});
    const QStringList paginas = paginasImpressas(resumo.Layout(m.f.settings));
    // Only the Sunday service has songs; the item without a song is left out.
    QCOMPARE(paginas.size(), 1);
    const QString texto = paginas.at(0);
    // Recepção serves the whole event and is expected under both songs, whereas Coral belongs to
    // the first song and is expected under that one.
    contemEmOrdem(texto, {QStringLiteral("Resumo do Evento"), QStringLiteral("Nome: Culto de Domingo"), QStringLiteral("Tipo: Culto"),
                          QStringLiteral("Início: 01/03/2026 19:00"), QStringLiteral("Fim: 01/03/2026 21:00"),
                          QStringLiteral("Observações:"), QStringLiteral("Trazer alimentos"),
                          QStringLiteral("Música Nº 1 - Castelo Forte"), QStringLiteral("Equipe/Participante"),
                          QStringLiteral("Função"), QStringLiteral("Coral Participação na música"),
                          QStringLiteral("Recepção Participação na música"), QStringLiteral("Ana Lima Vocal"),
                          QStringLiteral("Música Nº 2 - Grande é o Senhor"), QStringLiteral("Recepção Participação na música"),
                          QStringLiteral("Bruno Reis Violão")});
    QVERIFY(!texto.contains(QStringLiteral("Música Nº 3")));
    QVERIFY(!texto.contains(QStringLiteral("Davi")));  // a function of another kind

    ParametrosRelatEventos p;
    p.FiltraPorEvento = true;
    p.ParamCodEvento = m.ceia;
    resumo.Abre(p);
    // The supper has no programme items, so filtering by it leaves nothing, even though the event
    // exists.
    QCOMPARE(resumo.NumRegistros(), 0);
}

void tst_RelatoriosDeEventos::resumoCompletoComOrdemDeCulto()
{
    Mes m;
    // Placed on the clipboard beforehand so that the last check can tell whether converting the
    // RTF text went through it.
    QGuiApplication::clipboard()->setText(QStringLiteral("o que o usuário copiou"));
    ParametrosRelatEventos p;
    p.ParamCodEvento = m.domingo;
    TrelResumoEventoCompleto resumo(m.f.db(), m.f.settings);
    resumo.Abre(p);
    QCOMPARE(resumo.Titulo(), QStringLiteral("Resumo do Evento Culto de Domingo"));
    QCOMPARE(TrelResumoEventoCompleto::LinhaDeTitulo(TrelResumoEventoCompleto::Observacoes).size(), 90);
    // The caption with its two spaces takes 20 characters; with 34 dashes before and 36 after, the
    // line has the full width of 90.
    QCOMPARE(TrelResumoEventoCompleto::LinhaDeTitulo(TrelResumoEventoCompleto::Recursos),
             QString(34, '-') + QStringLiteral(" Recursos do Evento ") + QString(36, '-'));

    const QStringList paginas = paginasImpressas(resumo.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 1);
    const QString texto = paginas.at(0);
    // Blocks follow a fixed order: observations, order of service, functions, teams, songs, teams
    // in songs, participants in songs, resources. The sub-event then starts over with its own
    // heading lines.
    contemEmOrdem(texto, {QStringLiteral("Resumo do Evento Culto de Domingo"), QStringLiteral("Evento: Culto de Domingo"),
                          QStringLiteral("Data/Hora Inicial: 01/03/2026 19:00 Data/Hora Final: 01/03/2026 21:00"),
                          QStringLiteral("Observações"), QStringLiteral("Trazer alimentos"), QStringLiteral("Ceia às 20h"),
                          QStringLiteral("Visitantes"), QStringLiteral("Ordem de Culto"), QStringLiteral("Prelúdio"),
                          QStringLiteral("Leitura: Salmo 100"), QStringLiteral("Oração"),
                          QStringLiteral("Participantes X Funções no Evento"), QStringLiteral("Equipes no Evento"),
                          QStringLiteral("- Coral"), QStringLiteral("- Recepção"), QStringLiteral("Músicas do Evento"),
                          QStringLiteral("1 - Castelo Forte"), QStringLiteral("2 - Grande é o Senhor"), QStringLiteral("3 -"),
                          QStringLiteral("Equipes nas Músicas do Evento"), QStringLiteral("1 - Castelo Forte: Coral"),
                          QStringLiteral("ParticipantesXFunções nas Músicas do Evento"),
                          QStringLiteral("1 - Castelo Forte: Ana Lima / Vocal"),
                          QStringLiteral("2 - Grande é o Senhor: Bruno Reis / Violão"), QStringLiteral("Recursos do Evento"),
                          QStringLiteral("- Projetor"),
                          // the sub-event comes after, with its own lines
                          QStringLiteral("Evento: Santa Ceia"), QStringLiteral("Data/Hora Inicial: 01/03/2026 20:00"),
                          QStringLiteral("Recursos do Evento"), QStringLiteral("- Templo")});
    // Checked apart from the ordered list because their order among themselves is not at issue.
    // The performers of single songs count as participants of the event too.
    for (const char *funcao : {"- Recepcionista / Davi Souza", "- Vocal / Ana Lima", "- Violão / Bruno Reis"})
        QVERIFY2(texto.contains(QString::fromUtf8(funcao)), funcao);
    QCOMPARE(texto.count(QStringLiteral("- Projetor")), 1);  // reserved twice, listed once
    QCOMPARE(texto.count(QStringLiteral("Ordem de Culto")), 1);  // the sub-event has no text file
    // The order of service was read without the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("o que o usuário copiou"));
}

void tst_RelatoriosDeEventos::resumoCompletoSoAsSecoesEscolhidas()
{
    Mes m;
    ParametrosRelatEventos p;
    p.ParamCodEvento = m.domingo;
    // All sections are switched off first, so the song section set next is the only one left on.
    p.Secoes.fill(false);
    p.Secoes[TrelResumoEventoCompleto::Musicas] = true;
    p.QuebraPorSubevento = true;
    TrelResumoEventoCompleto resumo(m.f.db(), m.f.settings);
    resumo.Abre(p);
    // Blank, dates, blank, the songs' title, three items, blank; then the sub-event's three opening lines.
    QCOMPARE(resumo.NumRegistros(), 8 + 3);
    const QStringList paginas = paginasImpressas(resumo.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 2);  // each event on a page of its own
    QVERIFY(paginas.at(0).contains(QStringLiteral("Músicas do Evento")));
    QVERIFY(!paginas.at(0).contains(QStringLiteral("Observações")));
    QVERIFY(!paginas.at(0).contains(QStringLiteral("Prelúdio")));
    QVERIFY(paginas.at(1).contains(QStringLiteral("Evento: Santa Ceia")));
}

void tst_RelatoriosDeEventos::membrosDaEquipe_data()
{
    QTest::addColumn<bool>("semFuncao");
    QTest::addColumn<bool>("comFuncao");
    QTest::addColumn<QStringList>("linhas");

    // Only the first line printed for Ana spells out her contact data; the other expected strings
    // stop early, since contemEmOrdem() looks for parts and not for whole lines.
    const QString anaVocal = QStringLiteral("Ana Lima / Vocal ana@igreja.org (11) 5555-1001 Membro");
    const QString anaViolao = QStringLiteral("Ana Lima / Violão");
    const QString bruno = QStringLiteral("Bruno Reis / Violão bruno@igreja.org (11) 5555-1002 Congregado");
    const QString ana = QStringLiteral("Ana Lima ana@igreja.org");
    // The line break right after the phone number shows that nothing follows it: Carla's code X
    // has no word in the Vínculo column.
    const QString carla = QStringLiteral("Carla Dias carla@igreja.org (11) 5555-1003\n");
    QTest::newRow("as duas") << true << true << QStringList{anaViolao, anaVocal, bruno, ana, carla};
    // With both boxes off the result equals both on, not an empty list. Lines with a function come
    // first, by person and function name, then those without.
    QTest::newRow("nenhuma é as duas") << false << false << QStringList{anaViolao, anaVocal, bruno, ana, carla};
    QTest::newRow("só sem função") << true << false << QStringList{ana, carla};
    QTest::newRow("só com função") << false << true << QStringList{anaViolao, anaVocal, bruno};
}

void tst_RelatoriosDeEventos::membrosDaEquipe()
{
    QFETCH(bool, semFuncao);
    QFETCH(bool, comFuncao);
    QFETCH(QStringList, linhas);
    Mes m;
    ParametrosRelatEventos p;
    p.ParamCodEquipe = m.louvor;
    p.TiposEquipe = QStringLiteral("M");
    p.PessoasSemFuncao = semFuncao;
    p.PessoasComFuncao = comFuncao;
    TrelParticipantesDaEquipe membros(m.f.db(), m.f.settings);
    membros.Abre(p);
    QSizeF tamanho;
    const QString texto = tudo(paginasImpressas(membros.Layout(m.f.settings), &tamanho));
    QVERIFY(tamanho.width() > tamanho.height());
    // The total is 3 in all four rows, Ana, Bruno and Carla. It counts people of the team and not
    // printed lines: it stays 3 for the five lines of "as duas" and for the two of "só sem
    // função".
    contemEmOrdem(texto, QStringList{QStringLiteral("Participantes das Equipes"), QStringLiteral("Ministério de Louvor"),
                                     QStringLiteral("Lider: Ana Lima"), QStringLiteral("Nome / Função"),
                                     QStringLiteral("E-mail(s)"), QStringLiteral("Telefone(s)"), QStringLiteral("Nº Identif."),
                                     QStringLiteral("Vínculo")}
                             + linhas + QStringList{QStringLiteral("Total de participantes: 3")});
    QVERIFY(!texto.contains(QStringLiteral("Coral")));
    // The records match the printed lines one to one, so Ana's three entries count separately
    // here.
    QCOMPARE(membros.NumRegistros(), linhas.size());
}

void tst_RelatoriosDeEventos::membrosComEquipesFilhas()
{
    Mes m;
    ParametrosRelatEventos p;
    p.ParamCodEquipe = m.louvor;
    p.IncluiEquipesFilhas = true;
    p.TiposEquipe = QStringLiteral("M");
    TrelParticipantesDaEquipe membros(m.f.db(), m.f.settings);
    membros.Abre(p);
    const QString texto = tudo(paginasImpressas(membros.Layout(m.f.settings)));
    // The teams below come as groups of their own, by name.
    contemEmOrdem(texto, {QStringLiteral("Coral"), QStringLiteral("Lider: Bruno Reis"), QStringLiteral("Bruno Reis / Vocal"),
                          QStringLiteral("Davi Souza davi@igreja.org (11) 5555-1004 Visitante"),
                          QStringLiteral("Total de participantes: 2"), QStringLiteral("Ministério de Louvor"),
                          QStringLiteral("Total de participantes: 3")});

    // Only the root of the tree, which is never listed: an empty, valid selection.
    QCOMPARE(membros.EquipesListadas(m.raiz, true).contains(m.raiz), false);
    // A team without a parent is a root. It has a member and a type that is ticked, and still
    // yields no record, because roots are not listed.
    const int sozinha = m.f.addEquipe(QStringLiteral("Outra raiz"), 0, QStringLiteral("M"));
    m.f.addMembro(sozinha, m.ana, m.vocal);
    p.ParamCodEquipe = sozinha;
    membros.Abre(p);
    QCOMPARE(membros.NumRegistros(), 0);
    // The team types ticked decide which teams appear.
    p.ParamCodEquipe = m.raiz;
    p.TiposEquipe = QStringLiteral("A");
    membros.Abre(p);
    // Checked before the loop, which would pass without comparing anything if no line came back.
    QVERIFY(!membros.Linhas().isEmpty());
    for (const QVariantMap &l : membros.Linhas())
        QCOMPARE(l.value(QStringLiteral("NomeEquipe")).toString(), QStringLiteral("Recepção"));
}

void tst_RelatoriosDeEventos::ajustesDeSom()
{
    Mes m;
    const QString rtfMesa = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Canal 3, ganho -10 dB\\par}");
    // Valid RTF with markup but no words. The note must be judged empty by its text, since the
    // stored string itself is not empty.
    const QString rtfVazio = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par}");
    m.f.addNotasDeSom(m.ana, m.vocal, rtfMesa, QStringLiteral("Retorno à esquerda"));
    m.f.addNotasDeSom(m.ana, m.violao, rtfVazio, QString());
    // Plain text without RTF markup is accepted as a note and printed as it stands.
    m.f.addNotasDeSom(m.bruno, m.violao, QStringLiteral("Canal 7 com compressor"), QString());
    m.f.addNotasDeSom(m.davi, m.recepcao, QStringLiteral("Microfone de mão"), QStringLiteral("Palco lateral"));

    TrelAjusteSom mesa(m.f.db(), TrelAjusteSom::Nota::Mesa);
    mesa.Abre({});
    const QStringList paginas = paginasImpressas(mesa.Layout(m.f.settings));
    const QString texto = tudo(paginas);
    // Bruno is in two teams: his note is printed under each; each team on its page.
    QCOMPARE(paginas.size(), 2);
    contemEmOrdem(paginas.at(0), {QStringLiteral("Ajuste de Som na Mesa"), QStringLiteral("Equipe: Coral"),
                                  QStringLiteral("Participante: Bruno Reis"), QStringLiteral("Função: Violão"),
                                  QStringLiteral("Controles da Mesa:"), QStringLiteral("Canal 7 com compressor")});
    // Bruno's note is expected here again because he belongs to this team as well; Ana's page
    // entry shows her RTF note as plain words.
    contemEmOrdem(paginas.at(1), {QStringLiteral("Equipe: Ministério de Louvor"), QStringLiteral("Participante: Ana Lima"),
                                  QStringLiteral("Função: Vocal"), QStringLiteral("Canal 3, ganho -10 dB"),
                                  QStringLiteral("Participante: Bruno Reis"), QStringLiteral("Canal 7 com compressor")});
    QVERIFY(!texto.contains(QStringLiteral("Função: Violão\nControles da Mesa:\n\n")));
    QCOMPARE(texto.count(QStringLiteral("Ana Lima")), 1);  // her empty note for the guitar is dropped
    QVERIFY(!texto.contains(QStringLiteral("Microfone de mão")));  // not a musical function

    TrelAjusteSom palco(m.f.db(), TrelAjusteSom::Nota::Palco);
    ParametrosRelatEventos p;
    // Filtering by Ana leaves one stage note to print, the one for Vocal; her entry for Violão has
    // an empty stage text.
    p.FiltraPorParticipante = true;
    p.ParamCodParticipante = m.ana;
    palco.Abre(p);
    QSizeF tamanho;
    const QString textoPalco = tudo(paginasImpressas(palco.Layout(m.f.settings), &tamanho));
    QVERIFY(tamanho.width() > tamanho.height());
    contemEmOrdem(textoPalco, {QStringLiteral("Configuração do Som de Palco"), QStringLiteral("Participante: Ana Lima"),
                               QStringLiteral("Configuração de Palco:"), QStringLiteral("Retorno à esquerda")});
    QVERIFY(!textoPalco.contains(QStringLiteral("Bruno")));
}

void tst_RelatoriosDeEventos::equipesNosEventos()
{
    Mes m;
    m.f.addEquipeNoEvento(m.domingo, m.coral);  // also in one of its songs: listed once
    ParametrosRelatEventos p = m.marco();
    // Each letter is one ticked team type, so "MA" asks for both kinds and "M" alone, further
    // down, drops Recepção.
    p.TiposEquipe = QStringLiteral("MA");
    TrelEquipesNosEventos escalas(m.f.db(), TrelEquipesNosEventos::Visao::PorEquipe);
    escalas.Abre(p);
    QCOMPARE(escalas.Titulo(), QStringLiteral("Escala das Equipes de 01/03/2026 a 31/03/2026"));
    QStringList paginas = paginasImpressas(escalas.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 2);  // a team a page
    contemEmOrdem(paginas.at(0), {QStringLiteral("Escala das Equipes de 01/03/2026 a 31/03/2026"), QStringLiteral("Equipe: Coral"),
                                  QStringLiteral("01/03/2026 19:00 - Culto de Domingo")});
    // Coral is now linked to the event both directly and through a song, and the event must still
    // appear once under it.
    QCOMPARE(paginas.at(0).count(QStringLiteral("Culto de Domingo")), 1);
    QVERIFY(paginas.at(1).contains(QStringLiteral("Equipe: Recepção")));

    p.TiposEquipe = QStringLiteral("M");
    TrelEquipesNosEventos doEvento(m.f.db(), TrelEquipesNosEventos::Visao::PorEvento);
    doEvento.Abre(p);
    paginas = paginasImpressas(doEvento.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 1);
    contemEmOrdem(paginas.at(0), {QStringLiteral("Eventos X Equipes de 01/03/2026"), QStringLiteral("Culto de Domingo"),
                                  QStringLiteral("Data/Hora: 01/03/2026 19:00"), QStringLiteral("Coral")});
    QVERIFY(!paginas.at(0).contains(QStringLiteral("Recepção")));
    // No team type ticked: nothing.
    p.TiposEquipe.clear();
    doEvento.Abre(p);
    // An empty set of types selects nothing; it does not mean that no filter applies.
    QCOMPARE(doEvento.NumRegistros(), 0);
}

void tst_RelatoriosDeEventos::participantesNasMusicas()
{
    Mes m;
    // Linked to the event and not to a song, so Carla is expected once under each of the two songs
    // that have a title.
    m.f.addParticipanteNoEvento(m.domingo, m.carla, m.vocal);
    TrelParticipantesXFuncoesNaMusica funcoes(m.f.db());
    funcoes.Abre({});
    const QStringList paginas = paginasImpressas(funcoes.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 1);
    // Carla sings in the whole service: under each of its songs; Davi's
    // function is not of a performing kind.
    contemEmOrdem(paginas.at(0), {QStringLiteral("Funções dos Participantes"), QStringLiteral("Culto de Domingo"),
                                  QStringLiteral("Participante"), QStringLiteral("Música"), QStringLiteral("Função"),
                                  QStringLiteral("Ana Lima"), QStringLiteral("Castelo Forte Vocal"), QStringLiteral("Bruno Reis"),
                                  QStringLiteral("Grande é o Senhor Violão"), QStringLiteral("Carla Dias"),
                                  QStringLiteral("Castelo Forte Vocal"), QStringLiteral("Grande é o Senhor Vocal")});
    QVERIFY(!paginas.at(0).contains(QStringLiteral("Davi")));
}

void tst_RelatoriosDeEventos::participantesNoEvento_data()
{
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QStringList>("linhas");
    // In both orders the sub-event's people come after the parent's, under its own name, so Carla
    // stays behind Davi and Recepcionista although her name and function would sort elsewhere.
    QTest::newRow("18 por participante")
        << int(TrelParticXFuncoesNoEvento::Ordem::PorParticipante)
        << QStringList{"Ana Lima / Vocal", "Bruno Reis / Violão", "Davi Souza / Recepcionista", "Santa Ceia", "Carla Dias / Vocal"};
    QTest::newRow("20 por função")
        << int(TrelParticXFuncoesNoEvento::Ordem::PorFuncao)
        << QStringList{"Recepcionista / Davi Souza", "Violão / Bruno Reis", "Vocal / Ana Lima", "Santa Ceia", "Vocal / Carla Dias"};
}

void tst_RelatoriosDeEventos::participantesNoEvento()
{
    QFETCH(int, ordem);
    QFETCH(QStringList, linhas);
    Mes m;
    m.f.addParticipanteNoEvento(m.domingo, m.ana, m.vocal);  // also in a song: once
    m.f.addParticipanteNoEvento(m.ceia, m.carla, m.vocal);
    ParametrosRelatEventos p;
    p.ParamCodEvento = m.domingo;
    p.NomeDoEvento = QStringLiteral("Culto de Domingo");
    // The order travels through the data table as an int and is turned back into the enum here,
    // which spares declaring the enum as a metatype.
    TrelParticXFuncoesNoEvento relatorio(m.f.db(), TrelParticXFuncoesNoEvento::Ordem(ordem));
    relatorio.Abre(p);
    const QStringList paginas = paginasImpressas(relatorio.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 1);
    contemEmOrdem(paginas.at(0), QStringList{QStringLiteral("Participantes X Funções no Evento \"Culto de Domingo\""),
                                             QStringLiteral("Culto de Domingo"), QStringLiteral("Data/Hora: 01/03/2026 19:00")}
                                     + linhas);
    // Two printed lines: Ana's in the service, merged from her song and event entries, and Carla's
    // in the supper.
    QCOMPARE(paginas.at(0).count(QStringLiteral("Vocal")), 2);

    p.FiltraPorTipoFuncao = true;
    // Kind 2 is Violão, which Bruno alone plays in this event or its sub-event.
    p.ParamCodTipoFuncao = 2;
    relatorio.Abre(p);
    QCOMPARE(relatorio.NumRegistros(), 1);
}

void tst_RelatoriosDeEventos::temasXMusicas()
{
    Mes m;
    // The type letter O has no heading name, so this song is expected under a bare "Tipo de
    // Música:" after the named types.
    const int outra = m.f.addMusica(QStringLiteral("Prelúdio em Dó"), QStringLiteral("O"));
    m.f.addMusica(QStringLiteral("Sem Tema"));
    m.f.addTema(m.castelo, QStringLiteral("Louvor"));
    m.f.addTema(m.grande, QStringLiteral("Louvor"));
    m.f.addTema(m.castelo, QStringLiteral("Fé"));
    m.f.addTema(outra, QStringLiteral("Louvor"));
    m.f.exec("INSERT INTO Hinarios (Nome) VALUES ('Cantor Cristão')");
    // Code 1 is the hymnal just inserted, the first in its table. Its name and the hymn number are
    // printed beside the title.
    m.f.alteraMusica(m.castelo, QStringLiteral("CodHinario"), 1);
    m.f.alteraMusica(m.castelo, QStringLiteral("NumHino"), QStringLiteral("323"));
    ParametrosRelatEventos p;
    TrelTemasXMusicas temas(m.f.db());
    temas.Abre(p);
    QStringList paginas = paginasImpressas(temas.Layout(m.f.settings));
    // Three songs share the theme Louvor, yet it makes one page; the other is for Fé. The song
    // with no theme appears on neither.
    QCOMPARE(paginas.size(), 2);  // a theme a page, once per theme
    contemEmOrdem(paginas.at(0), {QStringLiteral("Tema: Fé"), QStringLiteral("Tipo de Música: Hinos"),
                                  QStringLiteral("Castelo Forte Cantor Cristão 323"), QStringLiteral("Total de músicas: 1")});
    contemEmOrdem(paginas.at(1), {QStringLiteral("Tema: Louvor"), QStringLiteral("Tipo de Música: Cânticos"),
                                  QStringLiteral("Grande é o Senhor"), QStringLiteral("Total de músicas: 1"),
                                  QStringLiteral("Tipo de Música: Hinos"), QStringLiteral("Castelo Forte"),
                                  QStringLiteral("Tipo de Música:"), QStringLiteral("Prelúdio em Dó")});
    QVERIFY(!tudo(paginas).contains(QStringLiteral("Sem Tema")));
    // Type and theme filters work together: three songs have the theme, and Grande é o Senhor is
    // the one of type C.
    p.TiposMusica = QStringLiteral("C");
    p.FiltraPorTema = true;
    p.ParamTema = QStringLiteral("Louvor");
    temas.Abre(p);
    QCOMPARE(temas.NumRegistros(), 1);
}

void tst_RelatoriosDeEventos::musicasExecutadas()
{
    Mes m;
    RelatEventosFixture::Evento noite = evento(QStringLiteral("Culto da Noite"), m.culto, RelatEventosFixture::em(2026, 3, 8, 19));
    const int culto2 = m.f.addEvento(noite);
    m.f.addItem(culto2, 1, m.castelo);
    // Begins in the period and ends after it: left out.
    RelatEventosFixture::Evento vigilia = evento(QStringLiteral("Vigília"), m.culto, RelatEventosFixture::em(2026, 3, 31, 22));
    m.f.addItem(m.f.addEvento(vigilia), 1, m.castelo);
    ParametrosRelatEventos p = m.marco();
    TrelMusicasExecutadas porMusica(m.f.db(), TrelMusicasExecutadas::Por::Musica);
    porMusica.Abre(p);
    QCOMPARE(porMusica.Titulo(), QStringLiteral("Músicas Executadas no Período de 01/03/2026 a 31/03/2026"));
    const QString texto = tudo(paginasImpressas(porMusica.Layout(m.f.settings)));
    // Castelo Forte was sung at the Sunday service and at the evening one, hence two executions;
    // the vigil would have made it three.
    contemEmOrdem(texto, {QStringLiteral("Castelo Forte"), QStringLiteral("Evento"), QStringLiteral("Culto de Domingo"),
                          QStringLiteral("Culto da Noite"), QStringLiteral("Total de execuções: 2"),
                          QStringLiteral("Grande é o Senhor"), QStringLiteral("Total de execuções: 1")});
    QVERIFY(!texto.contains(QStringLiteral("Vigília")));

    // The coral sings one song; the reception (not a musical team) is never listed.
    m.f.addEquipeNoEvento(m.domingo, m.louvor);
    TrelMusicasExecutadas porEquipe(m.f.db(), TrelMusicasExecutadas::Por::Equipe);
    porEquipe.Abre(p);
    const QStringList paginas = paginasImpressas(porEquipe.Layout(m.f.settings));
    QCOMPARE(paginas.size(), 2);
    // One execution, though the song was sung twice in March: Coral was linked to it at the Sunday
    // service and not at the evening one.
    contemEmOrdem(paginas.at(0), {QStringLiteral("Equipe: Coral"), QStringLiteral("Música: Castelo Forte"),
                                  QStringLiteral("- Culto de Domingo"), QStringLiteral("Total de Execuções: 1")});
    // A team of the whole event counts under every song of it.
    contemEmOrdem(paginas.at(1), {QStringLiteral("Equipe: Ministério de Louvor"), QStringLiteral("Música: Grande é o Senhor"),
                                  QStringLiteral("Música: Castelo Forte")});  // by song type, then name
    QVERIFY(!tudo(paginas).contains(QStringLiteral("Recepção")));
}

void tst_RelatoriosDeEventos::eventosXMusicas()
{
    Mes m;
    TrelEventosXMusicas programa(m.f.db());
    programa.Abre(m.marco());
    const QString texto = tudo(paginasImpressas(programa.Layout(m.f.settings)));
    // The closing "3" is the programme item without a song, printed as a bare number.
    contemEmOrdem(texto, {QStringLiteral("Eventos X Músicas no Período de 01/03/2026 a 31/03/2026"), QStringLiteral("Culto de Domingo"),
                          QStringLiteral("De: 01/03/2026 19:00"), QStringLiteral("Até: 01/03/2026 21:00"),
                          QStringLiteral("1 Castelo Forte"), QStringLiteral("2 Grande é o Senhor"), QStringLiteral("3")});
}

void tst_RelatoriosDeEventos::musicasDosParticipantes()
{
    Mes m;
    m.f.addParticipanteNoEvento(m.domingo, m.carla, m.vocal);
    TrelMusicasExecutadasPelosParticipantes musicas(m.f.db());
    musicas.Abre(m.marco());
    const QStringList paginas = paginasImpressas(musicas.Layout(m.f.settings));
    // Ana, Bruno and Carla, a page for each person and function; Carla under
    // every item of the service, also the one without a song.
    QCOMPARE(paginas.size(), 3);
    QCOMPARE(musicas.Titulo(), QStringLiteral("Músicas Executadas no Período de 01/03/2026 a 31/03/2026"));
    // Ana is linked to one song, so she gets that song alone, with a total of 1.
    contemEmOrdem(paginas.at(0), {QStringLiteral("Participante/Função: Ana Lima / Vocal"), QStringLiteral("Música: Castelo Forte"),
                                  QStringLiteral("Data/Hora: 01/03/2026 19:00 - Culto de Domingo"),
                                  QStringLiteral("Total de Execuções: 1")});
    contemEmOrdem(paginas.at(2), {QStringLiteral("Participante/Função: Carla Dias / Vocal"), QStringLiteral("Música:"),
                                  QStringLiteral("Total de Execuções: 1"), QStringLiteral("Música: Castelo Forte"),
                                  QStringLiteral("Música: Grande é o Senhor")});
    // Totals are per song: the two titled songs and the untitled item, which sorts first, have one
    // execution each.
    QCOMPARE(paginas.at(2).count(QStringLiteral("Total de Execuções: 1")), 3);
    QVERIFY(!tudo(paginas).contains(QStringLiteral("Davi")));
}

void tst_RelatoriosDeEventos::musicasXArquivos()
{
    Mes m;
    // The arguments are the song, the file's kind, its path, its key and a description. The files
    // go in out of key order, so the printed order has to come from the report.
    m.f.addArquivo(m.castelo, QStringLiteral("H"), QStringLiteral("Cifras/castelo-c.txt"), QStringLiteral("C"), QStringLiteral("Com introdução"));
    m.f.addArquivo(m.castelo, QStringLiteral("L"), QStringLiteral("Letras/castelo.rtf"), QStringLiteral("C#"), QString());
    m.f.addArquivo(m.castelo, QStringLiteral("P"), QStringLiteral("Partituras/castelo.pdf"), QString(), QString());
    m.f.addArquivo(m.castelo, QStringLiteral("H"), QStringLiteral("Cifras/castelo-d.txt"), QStringLiteral("D"), QString());
    TrelMusicasXArquivos arquivos(m.f.db());
    arquivos.Abre({});
    QSizeF tamanho;
    const QString texto = tudo(paginasImpressas(arquivos.Layout(m.f.settings), &tamanho));
    QVERIFY(tamanho.width() > tamanho.height());
    // By key, not by kind: the chord charts' heading comes twice.
    contemEmOrdem(texto, {QStringLiteral("Músicas X Arquivos"), QStringLiteral("Castelo Forte"), QStringLiteral("Partituras"),
                          QStringLiteral("Arquivo: Partituras/castelo.pdf"), QStringLiteral("Cifras"),
                          QStringLiteral("Arquivo: Cifras/castelo-c.txt Tom: C"), QStringLiteral("Descrição: Com introdução"),
                          QStringLiteral("Letras"), QStringLiteral("Arquivo: Letras/castelo.rtf Tom: C#"), QStringLiteral("Cifras"),
                          QStringLiteral("Arquivo: Cifras/castelo-d.txt Tom: D")});
    QCOMPARE(texto.count(QStringLiteral("Tom:")), 3);  // not for the score without a key
    QCOMPARE(texto.count(QStringLiteral("Descrição:")), 1);
    QCOMPARE(TrelMusicasXArquivos::NomeTipoArquivo(QStringLiteral("A")), QStringLiteral("Gravações Digitalizadas"));
    // A letter that stands for no kind gives an empty name.
    QCOMPARE(TrelMusicasXArquivos::NomeTipoArquivo(QStringLiteral("X")), QString());
}

void tst_RelatoriosDeEventos::linhaDeAutoria_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("linha");
    // A plain name gets a caption by field: "Autoria:" for the words (L), "Composição:" for the
    // music (M). Lines that already open with Port., Arr. or Harm. are left as they are.
    QTest::newRow("letra") << "L" << "Martinho Lutero" << "Autoria: Martinho Lutero";
    QTest::newRow("tradução") << "L" << "Port. J. E. von Hafe" << "Port. J. E. von Hafe";
    QTest::newRow("música") << "M" << "Martinho Lutero" << "Composição: Martinho Lutero";
    QTest::newRow("arranjo") << "M" << "Arr. Martinho Lutero" << "Arr. Martinho Lutero";
    QTest::newRow("harmonia") << "M" << "Harm. J. S. Bach" << "Harm. J. S. Bach";
}

void tst_RelatoriosDeEventos::linhaDeAutoria()
{
    QFETCH(QString, tipo);
    QFETCH(QString, texto);
    QFETCH(QString, linha);
    QCOMPARE(TrelAutoriaMusica::RetornaLinhaAutoria(tipo.at(0), texto), linha);
}

void tst_RelatoriosDeEventos::autoresXMusicas()
{
    Mes m;
    m.f.alteraMusica(m.castelo, QStringLiteral("NumHino"), QStringLiteral("CC-323"));
    m.f.alteraMusica(m.castelo, QStringLiteral("AutoriaLetra"), QStringLiteral("Martinho Lutero"));
    // Two lines in one field, which the report must treat as two separate credits.
    m.f.alteraMusica(m.castelo, QStringLiteral("AutoriaMusica"), QStringLiteral("Martinho Lutero\nArr. Martinho Lutero"));
    // The upper-case name lets this song pass the selection but matches no line exactly, so it
    // adds nothing to the report.
    m.f.alteraMusica(m.grande, QStringLiteral("AutoriaLetra"), QStringLiteral("MARTINHO LUTERO"));
    ParametrosRelatEventos p;
    p.NomeDoAutor = QStringLiteral("Martinho Lutero");
    TrelAutoriaMusica autoria(m.f.db());
    autoria.Abre(p);
    // Selected in any letter case; only the exact name gives lines.
    QCOMPARE(autoria.NumRegistros(), 3);
    QSizeF tamanho;
    const QString texto = tudo(paginasImpressas(autoria.Layout(m.f.settings), &tamanho));
    QVERIFY(tamanho.width() > tamanho.height());
    contemEmOrdem(texto, {QStringLiteral("Autor X Músicas"), QStringLiteral("Autor: Martinho Lutero"), QStringLiteral("Nº do Hino"),
                          QStringLiteral("Título"), QStringLiteral("Autoria"),
                          QStringLiteral("323 Castelo Forte Autoria: Martinho Lutero"),
                          QStringLiteral("323 Castelo Forte Composição: Martinho Lutero"),
                          QStringLiteral("323 Castelo Forte Arr. Martinho Lutero")});
    QVERIFY(!texto.contains(QStringLiteral("Grande é o Senhor")));
}

QTEST_MAIN(tst_RelatoriosDeEventos)
#include "tst_RelatoriosDeEventos.moc"
