/*
 * Checks the navigation tree that ArvoreEventos builds from the database, by opening nodes and
 * comparing their texts, order and child marks. Each test makes its own Agenda, a fixture already
 * holding six events, builds an ArvoreEventos on that connection and its permissions, and puts a
 * root node into a fresh NavTreeModel. The Expande calls then work downwards: each one fills the
 * children of the node it receives, so a parent must be opened before its children can be fetched
 * by position. Those positions follow from the sample events, so a changed date or name there
 * shifts the expectations in several tests.
 */
#include "support/EventosFixture.h"

#include "core/security/TPermissoesFixas.h"
#include "events/ArvoreEventos.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"

#include <QTest>

using namespace NodeKind;

// The agenda grouped by year, month and day with its filters, an event's
// groups and songs, and the event-types tree with each type's history.
class tst_ArvoreEventos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with agenda by the _data suffix and runs agenda once for each row it
    // adds.
    void agenda_data();
    void agenda();
    void eventGroups();
    void peopleAndTeamsOfAnEvent();
    void typesAndHistory();
    void withoutPermissionNothingOpens();
};

namespace {

// The sample events shared by the tests, chosen to sit on the edges of days, months and years.
// Every test constructs its own, so rows deleted or added by one do not reach another.
struct Agenda
{
    Agenda()
    {
        // The types come first because the events below need their codes.
        culto = f.addTipo(QStringLiteral("Culto"));
        escola = f.addTipo(QStringLiteral("Escola Dominical"));
        using F = EventosFixture;
        // The code is kept because this event is the parent of "Palestra" and the one whose groups
        // and songs are opened.
        domingo = f.addEvento(QStringLiteral("Culto de Domingo"), culto, F::em(2026, 3, 15, 19), F::em(2026, 3, 15, 21));
        // Added after the 19:00 service though it starts at 9:00 on the same day, so a tree in
        // insertion order would fail the comparison.
        f.addEvento(QStringLiteral("Escola Bíblica"), escola, F::em(2026, 3, 15, 9), F::em(2026, 3, 15, 10, 30));
        // Runs past midnight into April, yet belongs under 31/03/2026 alone: the day of the start
        // decides the group.
        f.addEvento(QStringLiteral("Vigília"), culto, F::em(2026, 3, 31, 23, 30), F::em(2026, 4, 1, 5));
        // Starts exactly at midnight on the first day of a year, where a slip of one minute would
        // move it to another day, month and year.
        f.addEvento(QStringLiteral("Culto de Ano Novo"), culto, F::em(2027, 1, 1, 0, 0), F::em(2027, 1, 1, 2));
        // em stops at minutes, so 59 seconds are added to bring the end to 23:59:59, the last
        // second of the leap day.
        f.addEvento(QStringLiteral("Culto Bissexto"), culto, F::em(2028, 2, 29, 19), F::em(2028, 2, 29, 23, 59).addSecs(59));
        // A sub-event starting together with its parent. It stays out of the agenda but counts in
        // the history of its type.
        f.addEvento(QStringLiteral("Palestra"), culto, F::em(2026, 3, 15, 19), F::em(2026, 3, 15, 20), domingo);
    }
    EventosFixture f;
    int culto = 0, escola = 0, domingo = 0;
};

// Every group and event below the node, one line each, indented by depth.
void desce(ArvoreEventos &a, NavTreeModel &t, NavTreeNode *node, QStringList &linhas, int nivel)
{
    // The node is opened before its children are read, since until then it may have none. Years,
    // months and days share the kind ntAgenda, so one call opens all three levels.
    if (node->Kind() == ntEventos)
        a.ExpandeAgenda(t, node);
    else if (node->Kind() == ntAgenda)
        a.ExpandeGrupo(t, node);
    for (int i = 0; i < node->Count(); ++i) {
        NavTreeNode *filho = node->Item(i);
        // Two spaces per level: a year has none, a month 2, a day 4 and an event 6, which is the
        // indentation the expected lists are written with.
        linhas << QString(nivel * 2, QLatin1Char(' ')) + filho->Text();
        // Events are listed but not entered, so their own groups never appear in the lines.
        if (filho->Kind() == ntAgenda)
            desce(a, t, filho, linhas, nivel + 1);
    }
}

NavTreeNode *raiz(NavTreeModel &t, quint8 kind, const QString &legenda)
{
    // The node has no parent and carries code 0; its kind is what tells desce how to open it.
    return t.Add(nullptr, {legenda, std::make_unique<TBasicNode>(kind, legenda, 0), 13, 13, true});
}

} // namespace

void tst_ArvoreEventos::agenda_data()
{
    // The word in the first column selects a filter in agenda, and the empty one leaves the filter
    // as constructed. Both names must match the ones used there by QFETCH and QTEST.
    QTest::addColumn<QString>("filtro");  // "", "tipo", "periodo", "periodoAteUltimoSegundo", "palavra"
    QTest::addColumn<QStringList>("arvore");

    // Five of the six events appear: "Palestra" is missing because it has a parent. Within
    // 15/03/2026 the 9:00 event precedes the 19:00 one.
    QTest::newRow("every top-level event") << "" << QStringList{
        "2026", "  Março de 2026", "    15/03/2026 (domingo)", "      Escola Bíblica", "      Culto de Domingo",
        "    31/03/2026 (terça-feira)", "      Vigília",
        "2027", "  Janeiro de 2027", "    01/01/2027 (sexta-feira)", "      Culto de Ano Novo",
        "2028", "  Fevereiro de 2028", "    29/02/2028 (terça-feira)", "      Culto Bissexto"};
    // "Escola Bíblica" is the single event of its type, so the groups left empty by the filter
    // must disappear as well.
    QTest::newRow("one type") << "tipo" << QStringList{"2026", "  Março de 2026", "    15/03/2026 (domingo)",
                                                       "      Escola Bíblica"};
    // Starting at 00:00 of the first day is in; ending after the last day is out.
    QTest::newRow("a period") << "periodo" << QStringList{"2026", "  Março de 2026", "    31/03/2026 (terça-feira)",
                                                          "      Vigília", "2027", "  Janeiro de 2027",
                                                          "    01/01/2027 (sexta-feira)", "      Culto de Ano Novo"};
    // An event ending in the last second of the period's last day is in.
    QTest::newRow("to the last second") << "periodoAteUltimoSegundo"
                                        << QStringList{"2028", "  Fevereiro de 2028", "    29/02/2028 (terça-feira)",
                                                       "      Culto Bissexto"};
    // One event has the word in its text, and just its year, month and day remain around it.
    QTest::newRow("a word of the order of service") << "palavra" << QStringList{
        "2027", "  Janeiro de 2027", "    01/01/2027 (sexta-feira)", "      Culto de Ano Novo"};
}

void tst_ArvoreEventos::agenda()
{
    QFETCH(QString, filtro);
    Agenda ag;
    // The fixture does not keep this event's code, so it is looked up by name; count hands back
    // the number the query selects.
    const int anoNovo = ag.f.count(QStringLiteral("SELECT Codigo FROM Eventos WHERE Nome = 'Culto de Ano Novo'"));
    // Stands in for the stored order of service: given an event code it returns the text to
    // search. The code is captured by value, so the function does not depend on the local
    // variable.
    ArvoreEventos arvore(ag.f.db(), ag.f.sessao().Permissoes(), [anoNovo](int codigo, const QString &) {
        return codigo == anoNovo ? QStringLiteral("Prelúdio\nHino da Consagração") : QStringLiteral("Prelúdio");
    });
    ArvoreEventos::Filtro fl;
    if (filtro == QLatin1String("tipo"))
        fl.codTipo = ag.escola;
    // From 31/03/2026 to 01/01/2027: "Vigília" starts at 23:30 on the first day and "Culto de Ano
    // Novo" ends at 02:00 on the last, so both are in. The events of 15/03/2026 fall before the
    // period and the one of 2028 after it.
    if (filtro == QLatin1String("periodo")) {
        fl.inicio = QDate(2026, 3, 31);
        fl.fim = QDate(2027, 1, 1);
    }
    // A period of one day. The event ends at 23:59:59, so the upper limit has to cover the whole
    // last day and not stop at its midnight.
    if (filtro == QLatin1String("periodoAteUltimoSegundo"))
        fl.inicio = fl.fim = QDate(2028, 2, 29);
    // Typed in small letters while the text has "Consagração", so the search must ignore case, for
    // the accented letters too.
    if (filtro == QLatin1String("palavra"))
        fl.palavraChave = QStringLiteral("consagração");
    // The filter has to be in place before the root is opened, because the groups are built from
    // the events that pass it.
    arvore.SetFiltro(fl);
    NavTreeModel t(TreeId::tvProgramacao);
    NavTreeNode *r = raiz(t, ntEventos, QStringLiteral("Eventos no Período"));
    QStringList linhas;
    desce(arvore, t, r, linhas, 0);
    QTEST(linhas, "arvore");
    // Built again, the root shows what the database holds now.
    ag.f.exec(QStringLiteral("DELETE FROM Eventos WHERE CodEventoPai IS NULL"));
    // The same root is opened a second time, so its earlier children must be dropped. "Palestra"
    // survives the delete, having a parent code, but a sub-event alone must not bring back a year.
    arvore.ExpandeAgenda(t, r);
    QCOMPARE(r->Count(), 0);
}

void tst_ArvoreEventos::eventGroups()
{
    Agenda ag;
    ag.f.exec(QStringLiteral("INSERT INTO Musicas (Codigo, Nome) VALUES (1, 'Castelo Forte'), (2, 'Grandioso És Tu')"));
    // The second song is inserted first, so the order checked further down can come from NumOrdem
    // and not from insertion.
    ag.f.exec(QStringLiteral("INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES (:e, 2, 2), (:e, 1, 1)"),
              {{QStringLiteral("e"), ag.domingo}});
    // No text function is given, as this test sets no word to search for.
    ArvoreEventos arvore(ag.f.db(), ag.f.sessao().Permissoes(), {});
    NavTreeModel t(TreeId::tvProgramacao);
    NavTreeNode *r = raiz(t, ntEventos, QStringLiteral("Eventos no Período"));
    QStringList linhas;
    desce(arvore, t, r, linhas, 0);
    // Down through 2026, March and 15/03/2026. The event is at position 1 because "Escola
    // Bíblica", at 9:00, takes position 0; the name is checked next so that a shift is noticed
    // here.
    NavTreeNode *dia = r->Item(0)->Item(0)->Item(0);
    NavTreeNode *evento = dia->Item(1);
    QCOMPARE(evento->Text(), QStringLiteral("Culto de Domingo"));
    arvore.ExpandeEvento(t, evento);
    QStringList grupos;
    // The " +" marks a group that reports children before being opened, so one comparison covers
    // its name, its place and that mark.
    for (int i = 0; i < evento->Count(); ++i)
        grupos << evento->Item(i)->Text() + (evento->Item(i)->HasChildren() ? QStringLiteral(" +") : QString());
    // The event has one sub-event and two songs but no people, teams or reservations, hence just
    // two marks.
    QCOMPARE(grupos, (QStringList{"Subeventos +", "Participantes/Funções do Evento", "Equipes do Evento",
                                  "Recursos do Evento", "Músicas do Evento +"}));
    NavTreeNode *subeventos = evento->Item(0);
    arvore.ExpandeSubeventos(t, subeventos);
    QCOMPARE(subeventos->Count(), 1);
    NavTreeNode *palestra = subeventos->Item(0);
    QCOMPARE(palestra->Text(), QStringLiteral("Palestra"));
    arvore.ExpandeEvento(t, palestra);
    QCOMPARE(palestra->Item(0)->Text(), QStringLiteral("Participantes/Funções do Evento"));  // no sub-events of a sub-event
    NavTreeNode *musicas = evento->Item(4);
    arvore.ExpandeMusicas(t, musicas);
    QCOMPARE(musicas->Count(), 2);
    QCOMPARE(musicas->Item(0)->Text(), QStringLiteral("1 - Castelo Forte"));
    QCOMPARE(musicas->Item(1)->Text(), QStringLiteral("2 - Grandioso És Tu"));
}

// The people and teams of an event and of one of its songs: a person with
// two functions in the song shows twice.
void tst_ArvoreEventos::peopleAndTeamsOfAnEvent()
{
    Agenda ag;
    EventosFixture &f = ag.f;
    f.exec(QStringLiteral("INSERT INTO Musicas (Codigo, Nome) VALUES (1, 'Castelo Forte')"));
    // Order row 5 is given its code explicitly, because the song's people and teams below refer to
    // that row and not to song 1.
    f.exec(QStringLiteral("INSERT INTO Agenda (Codigo, CodEvento, CodMusica, NumOrdem) VALUES (5, :e, 1, 1)"),
           {{QStringLiteral("e"), ag.domingo}});
    f.exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (1, 'Maria', 'F'), (2, 'Ana', 'F')"));
    f.exec(QStringLiteral("INSERT INTO Funcoes (Codigo, Nome) VALUES (1, 'Pregador'), (2, 'Violão'), (3, 'Voz')"));
    f.exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome, TipoEquipe) VALUES (7, 'Louvor', 'M'), (8, 'Recepção', 'G')"));
    f.exec(QStringLiteral("INSERT INTO ParticipantesXFuncoesNoEvento (CodEvento, CodParticipante, CodFuncao) VALUES "
                          "(:e, 1, 1)"),
           {{QStringLiteral("e"), ag.domingo}});
    // "Recepção" goes in before "Louvor", while the tree is expected to show them the other way
    // round, by name.
    f.exec(QStringLiteral("INSERT INTO EquipesNoEvento (CodEvento, CodEquipe) VALUES (:e, 8), (:e, 7)"),
           {{QStringLiteral("e"), ag.domingo}});
    // Again inserted against the expected order: "Voz" first, then "Violão".
    f.exec(QStringLiteral("INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao) VALUES "
                          "(5, 2, 3), (5, 2, 2)"));
    f.exec(QStringLiteral("INSERT INTO EquipesNaMusica (CodAgenda, CodEquipe) VALUES (5, 7)"));
    ArvoreEventos arvore(f.db(), f.sessao().Permissoes(), {});
    NavTreeModel t(TreeId::tvProgramacao);
    // The event node is made by hand with its kind and code, which spares opening the whole agenda
    // to reach it.
    NavTreeNode *evento = t.Add(nullptr, {QStringLiteral("Culto de Domingo"),
                                          std::make_unique<TBasicNode>(ntEvento, QStringLiteral("Culto de Domingo"), ag.domingo),
                                          15, 15, true});
    arvore.ExpandeEvento(t, evento);
    auto filhos = [&](NavTreeNode *node) {
        QStringList l;
        for (int i = 0; i < node->Count(); ++i)
            l << node->Item(i)->Text() + (node->Item(i)->HasChildren() ? QStringLiteral(" +") : QString());
        return l;
    };
    // People and teams now carry the mark that was absent in eventGroups. Resources stays without
    // one, as nothing has been reserved.
    QCOMPARE(filhos(evento), (QStringList{"Subeventos +", "Participantes/Funções do Evento +", "Equipes do Evento +",
                                          "Recursos do Evento", "Músicas do Evento +"}));
    arvore.ExpandePessoasDoEvento(t, evento->Item(1));
    QCOMPARE(filhos(evento->Item(1)), QStringList{"Maria / Pregador"});
    // The kind is checked as well as the text, since it is what tells one sort of node from
    // another when it is opened.
    QCOMPARE(evento->Item(1)->Item(0)->Kind(), quint8(ntParticipanteXFuncaoNoEvento));
    arvore.ExpandeEquipesDoEvento(t, evento->Item(2));
    QCOMPARE(filhos(evento->Item(2)), (QStringList{"Louvor", "Recepção"}));
    // The node carries the team's own code, 7, not the code of the row that joins it to the event.
    QCOMPARE(evento->Item(2)->Item(0)->Data()->Codigo(), 7);

    arvore.ExpandeMusicas(t, evento->Item(4));
    NavTreeNode *musica = evento->Item(4)->Item(0);
    arvore.ExpandeMusica(t, musica);
    // Teams come before people under a song, the reverse of their order under the event, so the
    // positions used below differ from those above.
    QCOMPARE(filhos(musica), (QStringList{"Equipes Participantes da Música +", "Participantes/Funções na Música +"}));
    arvore.ExpandeEquipesDaMusica(t, musica->Item(0));
    QCOMPARE(filhos(musica->Item(0)), QStringList{"Louvor"});
    arvore.ExpandePessoasDaMusica(t, musica->Item(1));
    QCOMPARE(filhos(musica->Item(1)), (QStringList{"Ana / Violão", "Ana / Voz"}));
}

void tst_ArvoreEventos::typesAndHistory()
{
    Agenda ag;
    // A type without events, added last but first by name: it shows both the sorting of the types
    // and an empty history.
    ag.f.addTipo(QStringLiteral("Assembleia"));
    ArvoreEventos arvore(ag.f.db(), ag.f.sessao().Permissoes(), {});
    NavTreeModel t(TreeId::tvTiposEvento);
    NavTreeNode *r = raiz(t, ntTiposEvento, QStringLiteral("Tipos de Evento"));
    arvore.ExpandeTipos(t, r);
    QStringList tipos;
    for (int i = 0; i < r->Count(); ++i)
        tipos << r->Item(i)->Text();
    QCOMPARE(tipos, (QStringList{"Assembleia", "Culto", "Escola Dominical"}));
    NavTreeNode *assembleia = r->Item(0), *culto = r->Item(1);
    arvore.ExpandeTipo(t, assembleia);
    QCOMPARE(assembleia->Item(0)->Text(), QStringLiteral("Histórico de Eventos"));
    // The history group is there even without events, but it must not offer to open.
    QVERIFY(!assembleia->Item(0)->HasChildren());
    arvore.ExpandeTipo(t, culto);
    NavTreeNode *historico = culto->Item(0);
    QVERIFY(historico->HasChildren());
    // "Escola Bíblica" is of the other type and must not appear, so five of the six events remain.
    arvore.ExpandeHistorico(t, historico);
    QStringList eventos;
    for (int i = 0; i < historico->Count(); ++i)
        eventos << historico->Item(i)->Text();
    // The history holds every event of the type, sub-events too, oldest first.
    QCOMPARE(eventos, (QStringList{"Culto de Domingo", "Palestra", "Vigília", "Culto de Ano Novo", "Culto Bissexto"}));
}

void tst_ArvoreEventos::withoutPermissionNothingOpens()
{
    Agenda ag;
    // Permissions are withdrawn before the tree is built and asked to open anything.
    ag.f.principal->permissoes->SetTodas(false);
    ArvoreEventos arvore(ag.f.db(), ag.f.sessao().Permissoes(), {});
    NavTreeModel t(TreeId::tvProgramacao);
    NavTreeNode *r = raiz(t, ntEventos, QStringLiteral("Eventos no Período"));
    arvore.ExpandeAgenda(t, r);
    // The six events are in the database all the same, so an empty root comes from the permissions
    // and not from a lack of data.
    QCOMPARE(r->Count(), 0);
}

// Runs on QCoreApplication, so no display is needed. The class is declared in a .cpp file, which
// is why its moc output has to be included below.
QTEST_GUILESS_MAIN(tst_ArvoreEventos)
#include "tst_ArvoreEventos.moc"
