/*
 * Drives the events subsystem the way a user does: a tree node is selected, an action is run by
 * its name, and the result is read back from the tree, the messages and the database. Fixture
 * joins the navigation with an EventsSubsystem and its tables. Actions work on the selected node,
 * so selection comes first, and field values go through the TdmProgramacao between the action that
 * opens a record and the one that saves it. Questions and dialogs are answered in advance, by
 * answerDialog or by an executor, because nobody is there to click.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "ReferenceTables.h"
#include "support/TabelasDosEventos.h"
#include "core/db/StoredDate.h"
#include "events/AcoesEvento.h"
#include "events/AcoesProgramacao.h"
#include "events/EventsSubsystem.h"
#include "events/MovimentoEvento.h"
#include "events/TfrmSequenciaMusicas.h"
#include "events/dtmProgramacao.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/popups/dtmPopUps.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace NodeKind;

// The events subsystem in the navigation: its pages and actions, and a new
// user's first steps through the menus: a type, an event of two days from
// it found under its month and day, then moved a week later.
class tst_EventsSubsystem : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndActionsAreRegistered();
    void firstEventThroughTheMenus();
    void eventDraggedToAnotherParent();
    void songsOfAnEventThroughTheMenus();
    void aMovesReportIsShownAndCopied();
};

namespace {

// A navigation with the events subsystem installed, new for each test, so codes and counts start
// from empty tables.
struct Fixture
{
    Fixture()
    {
        // The tables are created before Instala brings in the subsystem that works on them.
        ReferenceTables::Create(f.t.db, TabelasDosEventos::Nomes());
        f.settings.SetPastaLiturgia(pastas.filePath(QStringLiteral("Liturgias")));
        f.settings.SetPastaModeloLiturgia(pastas.filePath(QStringLiteral("Modelos")));
        f.Instala({&eventos});
    }
    // Runs an action only if it exists and is enabled; an action without a habilitada function
    // counts as enabled. On failure the message is the action's name.
    void executa(const char *acao)
    {
        const TdmPopUps::Acao *a = f.nav->PopUps().AcaoDeNome(QString::fromLatin1(acao));
        QVERIFY2(a && (!a->habilitada || a->habilitada()), acao);
        a->executa();
    }
    // Members are destroyed in reverse order, so the temporary folder outlives the settings that
    // hold paths inside it.
    QTemporaryDir pastas;
    NavigationFixture f;
    EventsSubsystem eventos;
};

// Climbs from the node to the root and prepends each text, so the list reads from the root down. A
// null node gives an empty list, which turns a missing selection into a failed comparison.
QStringList caminho(const NavTreeNode *node)
{
    QStringList partes;
    for (; node; node = node->Parent())
        partes.prepend(node->Text());
    return partes;
}

} // namespace

void tst_EventsSubsystem::pagesAndActionsAreRegistered()
{
    Fixture x;
    for (const char *pagina : {"Evento", "TipoDeEvento"})
        QVERIFY2(!x.f.nav->Paginas().Provisoria(QString::fromLatin1(pagina)), pagina);
    // Actions are looked up by text at run time, so a renamed or forgotten one would not stop the
    // build. This list catches it.
    for (const char *acao : {"actEventoNovo", "actEventoAltera", "actEventoExclui", "actEventoSalva", "actEventoCancela",
                             "actEventoAbreLiturgia", "actEventoAbreBoletim", "actTipoEventoNovo", "actTipoEventoAltera",
                             "actTipoEventoExclui", "actTipoEventoSalva", "actTipoEventoCancela"})
        QVERIFY2(x.f.nav->PopUps().ExisteAcao(QString::fromLatin1(acao)), acao);
}

void tst_EventsSubsystem::firstEventThroughTheMenus()
{
    Fixture x;
    TdmProgramacao &dm = *x.eventos.Programacao();
    // The type, from the root of the event-types tree.
    x.f.nav->Navegacao().MudouPagina(7);
    NavTreeModel &tipos = x.f.nav->Navegacao().Arvore(TreeId::tvTiposEvento);
    QVERIFY(tipos.Select(tipos.FirstNode()));
    x.executa("actTipoEventoNovo");
    QCOMPARE(x.f.nav->PaginaAtual(), QStringLiteral("TipoDeEvento"));
    dm.SetCampoTipo(QStringLiteral("Nome"), QStringLiteral("Congresso"));
    // 27 hours, chosen so that the event created below ends on another day and in another month.
    dm.SetCampoTipo(QStringLiteral("DuracaoPadrao"), QStringLiteral("027:00"));
    dm.SetTextoModelo("{\\rtf1 Abertura}");
    // Saving a new type asks whether another should follow. The answer must be waiting before the
    // action runs.
    x.f.messages.answerDialog(MessageService::mrNo);  // no further type
    x.executa("actTipoEventoSalva");
    // The saved type becomes the selected node, and the event below takes its code from that
    // selection.
    QCOMPARE(tipos.Selected()->Text(), QStringLiteral("Congresso"));
    QVERIFY(tipos.Selected()->Data()->Codigo() > 0);

    // The event, from the agenda's root.
    x.f.nav->Navegacao().MudouPagina(8);
    NavTreeModel &agenda = x.f.nav->Navegacao().Arvore(TreeId::tvProgramacao);
    QVERIFY(agenda.Select(agenda.FirstNode()));
    x.executa("actEventoNovo");
    QCOMPARE(x.f.nav->PaginaAtual(), QStringLiteral("Evento"));
    // The start is set before the type, because choosing the type works out the end from the start
    // and the type's duration.
    dm.SetCampoEvento(QStringLiteral("DataInicial"), StoredDate::wallClock(QDate(2026, 4, 30), QTime(19, 0)));
    dm.EscolheTipo(tipos.Selected()->Data()->Codigo());
    // 19:00 plus 27 hours is 46:00, that is one day and 22:00: 1 May at 22:00.
    QCOMPARE(StoredDate::wallClock(dm.CampoEvento(QStringLiteral("DataFinal"))),
             StoredDate::wallClock(QDate(2026, 5, 1), QTime(22, 0)));
    dm.SetCampoEvento(QStringLiteral("Nome"), QStringLiteral("Congresso de Jovens"));
    x.executa("actEventoSalva");
    NavTreeNode *evento = agenda.Selected();
    // The event is filed by its start alone, so it appears under April although it ends in May.
    QCOMPARE(caminho(evento), (QStringList{"Eventos no Período", "2026", "Abril de 2026", "30/04/2026 (quinta-feira)",
                                           "Congresso de Jovens"}));
    // The model text typed on the type has been carried into the event's own liturgy.
    QCOMPARE(QString::fromUtf8(dm.TextoLiturgia()), QStringLiteral("{\\rtf1 Abertura}"));

    // A week later.
    x.executa("actEventoAltera");
    // Seven days after 30/04 is 07/05, again a Thursday but in another month, so the node has to
    // leave both its day and its month. The two dates move together and keep the 27 hours.
    dm.SetCampoEvento(QStringLiteral("DataInicial"), StoredDate::wallClock(QDate(2026, 5, 7), QTime(19, 0)));
    dm.SetCampoEvento(QStringLiteral("DataFinal"), StoredDate::wallClock(QDate(2026, 5, 8), QTime(22, 0)));
    x.executa("actEventoSalva");
    QCOMPARE(caminho(agenda.Selected()), (QStringList{"Eventos no Período", "2026", "Maio de 2026",
                                                      "07/05/2026 (quinta-feira)", "Congresso de Jovens"}));
    // Still one row: the change updated the event and did not store a second one.
    QCOMPARE(x.f.t.db.Scalar(QStringLiteral("SELECT Count(*) FROM Eventos")).toInt(), 1);
}

// Dragged in the agenda, an event becomes the sub-event of the event it is
// dropped on and top-level again on the root; one level only, nothing
// inside itself, nothing while a record is edited.
void tst_EventsSubsystem::eventDraggedToAnotherParent()
{
    Fixture x;
    // Writes the event straight into the table, without the form. Its type code 1 is the type
    // inserted just below, before the first call. The code is read at once, as a later insert
    // would replace it.
    auto addEvento = [&x](const QString &nome, const QDate &dia) {
        x.f.t.db.Execute(QStringLiteral("INSERT INTO Eventos (CodTipoEvento, Nome, DataInicial, DataFinal, Externo, Pago, "
                                        "IncluiNaAgenda) VALUES (1, :n, :i, :f, 'N', 'N', 'N')"),
                         {{QStringLiteral("n"), nome},
                          {QStringLiteral("i"), StoredDate::wallClock(dia, QTime(19, 0))},
                          {QStringLiteral("f"), StoredDate::wallClock(dia, QTime(21, 0))}});
        return int(x.f.t.db.LastInsertCode());
    };
    x.f.t.db.Execute(QStringLiteral("INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N')"));
    const int retiro = addEvento(QStringLiteral("Retiro"), QDate(2026, 4, 30));
    const int palestra = addEvento(QStringLiteral("Palestra"), QDate(2026, 5, 1));
    const int vigilia = addEvento(QStringLiteral("Vigília"), QDate(2026, 5, 2));
    x.f.nav->Navegacao().MudouPagina(8);
    NavTreeModel &agenda = x.f.nav->Navegacao().Arvore(TreeId::tvProgramacao);
    // The drag hooks of the agenda: aceita only answers whether a drop is allowed, solta carries
    // it out.
    const NavigationHooks::Arraste *arraste = x.f.nav->Navegacao().Ganchos().ArrasteDe(TreeId::tvProgramacao);
    QVERIFY(arraste);
    AcoesEvento &acoes = *x.eventos.Acoes();
    // Finds an event among the top-level ones by code and start. The 19:00 has to match the hour
    // addEvento stores. An event that has become a sub-event is not found and gives null, which a
    // check below relies on.
    auto no = [&](int codigo, const QDate &dia) {
        return acoes.LocalizaNaAgenda(agenda, codigo, StoredDate::wallClock(dia, QTime(19, 0)));
    };
    NavTreeNode *noPalestra = no(palestra, QDate(2026, 5, 1));
    NavTreeNode *noRetiro = no(retiro, QDate(2026, 4, 30));
    QVERIFY(noPalestra && noRetiro);
    // Expanded first because its first child is used as a drop target below.
    agenda.Expand(noRetiro);
    QVERIFY(!arraste->aceita(noPalestra, noPalestra));
    QVERIFY(!arraste->aceita(noPalestra, noPalestra->Parent()));  // already top-level
    QVERIFY(!arraste->aceita(noRetiro, noRetiro->Item(0)));       // its own "Subeventos"
    QVERIFY(arraste->aceita(noPalestra, noRetiro));

    arraste->solta(noPalestra, noRetiro);
    QCOMPARE(x.f.t.db.Scalar(QStringLiteral("SELECT CodEventoPai FROM Eventos WHERE Codigo = :c"),
                             {{QStringLiteral("c"), palestra}}).toInt(), retiro);
    // After the drop the selection is on the new parent, under the parent's day and not the day of
    // the dragged event.
    NavTreeNode *selecionado = agenda.Selected();
    QCOMPARE(caminho(selecionado), (QStringList{"Eventos no Período", "2026", "Abril de 2026", "30/04/2026 (quinta-feira)",
                                                "Retiro"}));
    agenda.Expand(selecionado);
    NavTreeNode *subeventos = selecionado->Item(0);
    agenda.Expand(subeventos);
    QCOMPARE(subeventos->Count(), 1);
    QCOMPARE(subeventos->Item(0)->Text(), QStringLiteral("Palestra"));
    QVERIFY(!no(palestra, QDate(2026, 5, 1)));  // no longer top-level

    // An event holding sub-events stays top-level; a sub-event holds none.
    NavTreeNode *noVigilia = no(vigilia, QDate(2026, 5, 2));
    // The nodes are looked up again after the drop instead of reusing the earlier pointers.
    NavTreeNode *noRetiroAgora = no(retiro, QDate(2026, 4, 30));
    QVERIFY(!arraste->aceita(noRetiroAgora, noVigilia));
    agenda.Expand(noRetiroAgora);
    agenda.Expand(noRetiroAgora->Item(0));
    // Two levels down: the first Item(0) is the "Subeventos" group, the second is the event inside
    // it.
    NavTreeNode *sub = noRetiroAgora->Item(0)->Item(0);
    QVERIFY(!arraste->aceita(noVigilia, sub));
    // The drop refused here is the one carried out a few lines below, so the form status is the
    // only reason for the refusal.
    x.f.nav->State().SetFormStatus(stAlterando);
    QVERIFY(!arraste->aceita(sub, agenda.FirstNode()));
    x.f.nav->State().SetFormStatus(stNavegando);

    arraste->solta(sub, agenda.FirstNode());  // top-level again, found under its day
    // Being top-level is stored as Null, not as a parent code of 0.
    QVERIFY(x.f.t.db.Scalar(QStringLiteral("SELECT CodEventoPai FROM Eventos WHERE Codigo = :c"),
                            {{QStringLiteral("c"), palestra}}).isNull());
    QCOMPARE(caminho(agenda.Selected()), (QStringList{"Eventos no Período", "2026", "Maio de 2026", "01/05/2026 (sexta-feira)",
                                                      "Palestra"}));
}

// Three songs added to an event from its songs group, then removed from
// their own menus: the middle one leaves a gap, and the sequencer is offered
// to close it; removing the first of two leaves the other as it was.
void tst_EventsSubsystem::songsOfAnEventThroughTheMenus()
{
    Fixture x;
    JetConnection &db = x.f.t.db;
    db.Execute(QStringLiteral("INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N')"));
    const QDate dia(2026, 4, 30);
    db.Execute(QStringLiteral("INSERT INTO Eventos (CodTipoEvento, Nome, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda) "
                              "VALUES (1, 'Culto', :i, :f, 'N', 'N', 'N')"),
               {{QStringLiteral("i"), StoredDate::wallClock(dia, QTime(19, 0))},
                {QStringLiteral("f"), StoredDate::wallClock(dia, QTime(21, 0))}});
    const int evento = int(db.LastInsertCode());
    db.Execute(QStringLiteral("INSERT INTO Musicas (Nome, Tipo) VALUES ('Castelo Forte', 'H'), ('Porque Ele Vive', 'C'), "
                              "('Grandioso És Tu', 'H')"));
    x.f.nav->Navegacao().MudouPagina(8);
    NavTreeModel &agenda = x.f.nav->Navegacao().Arvore(TreeId::tvProgramacao);
    NavTreeNode *noEvento = x.eventos.Acoes()->LocalizaNaAgenda(agenda, evento, StoredDate::wallClock(dia, QTime(19, 0)));
    QVERIFY(noEvento);
    agenda.Expand(noEvento);
    NavTreeNode *grupo = nullptr;
    // The group is found by its kind, so the test does not depend on its position among the
    // event's children.
    for (int i = 0; i < noEvento->Count(); ++i)
        if (noEvento->Item(i)->Kind() == ntMusicasDoEvento)
            grupo = noEvento->Item(i);
    QVERIFY(grupo);
    AcoesProgramacao &acoes = *x.eventos.AcoesDaProgramacao();
    // The group is selected again for each song, since the action starts from the selected node.
    // SetMusicaEscolhida takes the place of the user's choice and needs both the code and the
    // name.
    for (const char *nome : {"Castelo Forte", "Porque Ele Vive", "Grandioso És Tu"}) {
        QVERIFY(agenda.Select(grupo));
        x.executa("actMusicaExecutadaNova");
        QCOMPARE(x.f.nav->PaginaAtual(), QStringLiteral("ProgramacaoDiaria"));
        acoes.SetMusicaEscolhida(db.Scalar(QStringLiteral("SELECT Codigo FROM Musicas WHERE Nome = :n"),
                                           {{QStringLiteral("n"), QString::fromUtf8(nome)}})
                                     .toInt(),
                                 QString::fromUtf8(nome));
        x.executa("actMusicaExecutadaSalva");
    }
    // Reads the children at the moment of each call, so the same lambda shows the list before and
    // after every change.
    const auto captions = [&grupo] {
        QStringList c;
        for (int i = 0; i < grupo->Count(); ++i)
            c << grupo->Item(i)->Text();
        return c;
    };
    QCOMPARE(captions(), (QStringList{"1 - Castelo Forte", "2 - Porque Ele Vive", "3 - Grandioso És Tu"}));

    // The middle one: told why, the sequencer opens; its Cancel keeps the gap.
    QStringList sequenciadores;
    int resposta = QDialog::Rejected;
    // Replaces the running of the dialog, which would otherwise wait for a user. It notes the
    // title, so the test can count how often the sequencer opened, and returns Rejected as Cancel
    // would.
    acoes.SetExecutor([&](QDialog &dialogo) {
        sequenciadores << dialogo.windowTitle();
        return resposta;
    });
    QVERIFY(agenda.Select(grupo->Item(1)));
    x.f.messages.answerDialog(MessageService::mrYes);
    x.executa("actMusicaExecutadaExclui");
    // Removing number 2 of 3 leaves 1 and 3, a gap, so the sequencer has opened once.
    QCOMPARE(sequenciadores.size(), 1);
    QVERIFY(x.f.messages.lastText().startsWith(QStringLiteral("Você acaba de excluir uma música, criando a ausência")));
    QCOMPARE(captions(), (QStringList{"1 - Castelo Forte", "3 - Grandioso És Tu"}));
    // Offered again from the group, its OK closes the gap.
    QVERIFY(agenda.Select(grupo));
    resposta = QDialog::Accepted;
    // This time the form's own Ok is called before Accepted is returned. The titles go to the same
    // list, which therefore reaches two.
    acoes.SetExecutor([&](QDialog &dialogo) {
        sequenciadores << dialogo.windowTitle();
        static_cast<TfrmSequenciaMusicas &>(dialogo).Ok();
        return int(QDialog::Accepted);
    });
    x.executa("actSequenciaMusicas");
    // The remaining songs keep their order and are numbered without a break, so 3 becomes 2.
    QCOMPARE(captions(), (QStringList{"1 - Castelo Forte", "2 - Grandioso És Tu"}));

    // The first of two: the other keeps its number, nothing is offered.
    QVERIFY(agenda.Select(grupo->Item(0)));
    x.f.messages.answerDialog(MessageService::mrYes);
    x.executa("actMusicaExecutadaExclui");
    // Still two, one from the first removal and one from the group's action: this removal opened
    // nothing.
    QCOMPARE(sequenciadores.size(), 2);
    QCOMPARE(captions(), QStringList{"2 - Grandioso És Tu"});
    QCOMPARE(db.Scalar(QStringLiteral("SELECT NumOrdem FROM Agenda")).toInt(), 2);
}

// The list of what an event's move did to its reservations reaches the user.
void tst_EventsSubsystem::aMovesReportIsShownAndCopied()
{
    Fixture x;
    const QString relatorio = MovimentoEvento::Relatorio({QStringLiteral("    - Projetor (Alocação alterada para o novo horário)")});
    // The signal is emitted by hand, so the test covers only what listens to it and needs no
    // reservation or real move.
    emit x.eventos.Programacao()->reservasMovidas(relatorio);
    const QStringList ditos = x.f.messages.texts();
    // Two messages in a fixed order: the report itself, then the notice that it is on the
    // clipboard.
    QCOMPARE(ditos.size(), 2);
    QCOMPARE(ditos.at(0), relatorio);
    QVERIFY(ditos.at(1).startsWith(QStringLiteral("A lista mostrada foi salva na área de transferência.")));
    QCOMPARE(QGuiApplication::clipboard()->text(), relatorio);
}

// A full application and not the guiless one, because the clipboard and the dialogs need it.
QTEST_MAIN(tst_EventsSubsystem)
#include "tst_EventsSubsystem.moc"
