/*
 * Exercises the event page, the event-type page and the agenda's filter panel as a user would, by
 * finding their widgets by object name and then typing, clicking or emitting signals. What is
 * typed goes to TdmProgramacao, whose fields, texts and saved rows are then compared, while
 * changes of the record's state come back as locked or unlocked boxes. PaginaDeTeste joins the
 * data module, the editing state and the page for most tests. The agenda test instead ties a tree
 * and a panel together: a filter change asks for a rebuild, and the rebuild reads the panel's
 * filter.
 */
#include "FilhoDaTela.h"
#include "support/EventosFixture.h"

#include "core/db/StoredDate.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/richtext/RtfPlainText.h"
#include "events/ArvoreEventos.h"
#include "events/PaginaEvento.h"
#include "events/PaginaTipoEvento.h"
#include "events/PainelFiltroAgenda.h"
#include "events/dtmProgramacao.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <tuple>

// The event page and the event-type page, offscreen: what they show of the
// record, what the user's typing writes into it, and the boxes locked while
// the record is only browsed.
class tst_PaginaEvento : public QObject
{
    Q_OBJECT

private slots:
    void newEventFromItsType();
    void browsedEventIsReadOnly();
    void dayRowsOfATwoDayEvent();
    void placeAndResponsibleLists();
    void typePageShowsTheDefaults();
    void agendaFollowsItsFilters();
};

namespace {

// The event page over a fixture, shown, with its data module and the
// window's editing state.
struct PaginaDeTeste
{
    // Members are built in their order of declaration, not in the order written here; pagina takes
    // dm and estado, so it has to stay declared after both.
    explicit PaginaDeTeste(EventosFixture &f) : dm(f.sessao(), f.settings), estado(f.messages()), pagina(dm, f.sessao(), estado)
    {
        pagina.show();
    }
    // A stored event, browsed as when its node is selected.
    void abre(int evento, const QString &legenda)
    {
        // The record is opened before the page is told to show it, because Mostra receives only
        // the caption and takes the rest from dm.
        QVERIFY(dm.AbreEvento(evento));
        pagina.Mostra(legenda);
    }
    TdmProgramacao dm;
    RecordStateProtocol estado;
    PaginaEvento pagina;
};

} // namespace

void tst_PaginaEvento::newEventFromItsType()
{
    EventosFixture f;
    const int culto = f.addTipo(QStringLiteral("Culto"), QStringLiteral("002:00"));
    f.addTipo(QStringLiteral("Assembleia"));
    PaginaDeTeste t(f);
    TdmProgramacao &dm = t.dm;
    PaginaEvento &pagina = t.pagina;
    {
        // Opening a QFile for writing does not create missing folders, so the path is made first.
        // The enclosing block ends the file's life, which flushes and closes it before the page
        // reads the template.
        QDir().mkpath(QFileInfo(dm.ArquivoModelo(culto)).absolutePath());
        QFile modelo(dm.ArquivoModelo(culto));
        QVERIFY(modelo.open(QIODevice::WriteOnly));
        // In RTF, \'fa is one character given by two hex digits: FA is "ú" in the ANSI code page,
        // and "dio" follows as plain text, giving "Prelúdio".
        modelo.write("{\\rtf1\\ansi Prel\\'fadio}");
    }
    dm.NovoEvento();
    pagina.Mostra(QStringLiteral("Novo Evento"));
    QComboBox *tipo = filho<QComboBox>(pagina, "dblcTipoEvento");
    QVERIFY(tipo->isEnabled());
    QCOMPARE(tipo->count(), 2);
    QCOMPARE(filho<QLabel>(pagina, "lblArquivoFinalLiturgia")->text(), QStringLiteral("Arquivo 1"));
    tipo->setCurrentIndex(tipo->findText(QStringLiteral("Culto")));
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit tipo->activated(tipo->currentIndex());
    // The trailing space is part of the expected name: the date typed further down lands after it
    // and gives "Culto 15/03/2026". The agenda's name has no such space.
    QCOMPARE(filho<QLineEdit>(pagina, "dbedtNomeEvento")->text(), QStringLiteral("Culto "));
    QCOMPARE(filho<QLineEdit>(pagina, "dbedtNomeEventoAgenda")->text(), QStringLiteral("Culto"));
    // With the type's duration of 002:00, an end at 11:30 fits a start at 09:30.
    QCOMPARE(filho<QDateTimeEdit>(pagina, "fraDBDataHoraFinEvento")->dateTime().time(), QTime(11, 30));
    QCOMPARE(pagina.OrdemDeCulto()->rchedtDesc()->toPlainText(), QStringLiteral("Prelúdio"));
    // Without this move the typed words could land in front of the template's text instead of
    // after it.
    pagina.OrdemDeCulto()->rchedtDesc()->moveCursor(QTextCursor::End);
    QTest::keyClicks(pagina.OrdemDeCulto()->rchedtDesc(), QStringLiteral(" e hino"));
    QCOMPARE(RtfPlainText::FromStored(dm.TextoLiturgia()).trimmed(), QStringLiteral("Prelúdio e hino"));
    // The captions follow the node's caption, which reads "Novo Evento" until the save.
    QCOMPARE(filho<QLabel>(pagina, "lblArquivoFinalLiturgia")->text(), QStringLiteral("Arquivo 1"));

    QLineEdit *nome = filho<QLineEdit>(pagina, "dbedtNomeEvento");
    nome->setFocus();
    // Goes to the end without selecting; with a selection the typed date would replace the name.
    nome->end(false);
    QTest::keyClicks(nome, QStringLiteral("15/03/2026"));
    QCOMPARE(dm.CampoEvento(QStringLiteral("Nome")).toString(), QStringLiteral("Culto 15/03/2026"));
    // The checked box is stored as the letter "S", not as a boolean.
    filho<QCheckBox>(pagina, "dbchkEventoPago")->click();
    QCOMPARE(dm.CampoEvento(QStringLiteral("Pago")).toString(), QStringLiteral("S"));
    const std::optional<int> codigo = dm.GravaEvento();
    // An empty optional means that the save was refused, so this check also guards the dereference
    // in the query below.
    QVERIFY(codigo);
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), *codigo}}).toString(),
             QStringLiteral("Culto 15/03/2026"));
}

void tst_PaginaEvento::browsedEventIsReadOnly()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Ensaio"));
    const int evento = f.addEvento(QStringLiteral("Ensaio do coral"), tipo, f.em(2026, 3, 12, 20), f.em(2026, 3, 12, 22));
    PaginaDeTeste t(f);
    TdmProgramacao &dm = t.dm;
    PaginaEvento &pagina = t.pagina;
    t.abre(evento, QStringLiteral("Ensaio do coral"));
    QVERIFY(filho<QLineEdit>(pagina, "dbedtNomeEvento")->isReadOnly());
    QVERIFY(!filho<QComboBox>(pagina, "dblcTipoEvento")->isEnabled());
    QVERIFY(!filho<QDateTimeEdit>(pagina, "fraDBDataHoraInicEvento")->isEnabled());
    // A stored event has its own captions, "Letras" and "Cifras", where a new one reads "Arquivo
    // 1".
    QCOMPARE(filho<QLabel>(pagina, "lblArquivoFinalLiturgia")->text(), QStringLiteral("Letras"));
    QCOMPARE(filho<QLabel>(pagina, "lblBoletim")->text(), QStringLiteral("Cifras"));
    QCOMPARE(filho<QDateTimeEdit>(pagina, "fraDBDataHoraInicEvento")->dateTime(),
             StoredDate::wallClock(QDate(2026, 3, 12), QTime(20, 0)));
    dm.AlteraEvento();  // the page follows the record's state
    QVERIFY(!filho<QLineEdit>(pagina, "dbedtNomeEvento")->isReadOnly());
    QVERIFY(filho<QLineEdit>(pagina, "dbedtBoletim")->isReadOnly());  // set only through its button
    // The file dialog's answer is queued before the click that asks for it.
    f.messages().answerFile(QStringLiteral("/tmp/boletim.doc"));
    QTest::mouseClick(filho<QWidget>(pagina, "btnAqrBoletim"), Qt::LeftButton);
    QCOMPARE(filho<QLineEdit>(pagina, "dbedtBoletim")->text(), QStringLiteral("/tmp/boletim.doc"));
}

// A saved event of two days on its page: the warning of its days without
// hours brings the "Programação" tab forward; a row typed into the boxes
// and saved shows in the grid; the buttons follow the state.
void tst_PaginaEvento::dayRowsOfATwoDayEvent()
{
    EventosFixture f;
    const int tipo = f.addTipo(QStringLiteral("Congresso"));
    // From 30/04 at 19:00 to 01/05 at 22:00, the event touches two calendar days, so two day rows
    // are expected.
    const int evento = f.addEvento(QStringLiteral("Congresso de jovens"), tipo, f.em(2026, 4, 30, 19), f.em(2026, 5, 1, 22));
    PaginaDeTeste t(f);
    TdmProgramacao &dm = t.dm;
    PaginaEvento &pagina = t.pagina;
    RecordStateProtocol &estado = t.estado;
    t.abre(evento, QStringLiteral("Congresso de jovens"));
    // Index 1 is the tab brought forward because the event has no day rows yet.
    QCOMPARE(pagina.Abas()->currentIndex(), 1);
    QVERIFY(filho<QLabel>(pagina, "lblAvisoDiasEvento")->text().contains(QStringLiteral("Ainda não existem")));
    auto *inclui = filho<QPushButton>(pagina, "spdbtnIncluiDataHoraEvento");
    auto *salva = filho<QPushButton>(pagina, "spdbtnGravaDataHoraEvento");
    QVERIFY(inclui->isEnabled());
    QVERIFY(!salva->isEnabled());
    QVERIFY(!filho<QPushButton>(pagina, "spdbtnExcluiDataHoraEvento")->isEnabled());  // no row yet

    // Only digits are typed and the boxes supply the separators: "01052026" shows in the grid as
    // 01/05/2026 and "0900" as 09:00. Each pass has to end back in stNavegando, or the include
    // button would stay disabled for the next one.
    for (const auto &[dia, inicial, final] : {std::tuple{"30042026", "1900", "2200"}, std::tuple{"01052026", "0900", "2200"}}) {
        inclui->click();
        QCOMPARE(estado.FormStatus(), quint8(stIncluindo));
        QVERIFY(!inclui->isEnabled());
        QVERIFY(salva->isEnabled());
        QTest::keyClicks(filho<QLineEdit>(pagina, "dbedtDiaEvento"), QString::fromLatin1(dia));
        QTest::keyClicks(filho<QLineEdit>(pagina, "dbedtIHoraInicialDiaEvento"), QString::fromLatin1(inicial));
        QTest::keyClicks(filho<QLineEdit>(pagina, "dbedtIHoraFinalDiaEvento"), QString::fromLatin1(final));
        salva->click();
        QCOMPARE(estado.FormStatus(), quint8(stNavegando));
    }
    auto *grade = filho<QTableWidget>(pagina, "dbgrdDiasEvento");
    QCOMPARE(grade->rowCount(), 2);
    // Row 1 is the second day, since rows count from 0.
    QCOMPARE(grade->item(1, 0)->text(), QStringLiteral("01/05/2026"));
    QCOMPARE(grade->item(1, 1)->text(), QStringLiteral("09:00"));
    QVERIFY(filho<QLabel>(pagina, "lblAvisoDiasEvento")->text().isEmpty());
    // The data module and the window's state are separate objects; both are put into editing
    // before the page is shown again.
    dm.AlteraEvento();  // no row is added while the event itself is edited
    estado.SetFormStatus(stAlterando);
    pagina.Mostra(QStringLiteral("Congresso de jovens"));
    QVERIFY(!inclui->isEnabled());
}

// The place list shows the church's rooms for an event inside its premises
// and the organisations for an external one; the responsible list the
// people or the teams; a code of the other list is dropped on the switch.
void tst_PaginaEvento::placeAndResponsibleLists()
{
    EventosFixture f;
    f.addTipo(QStringLiteral("Culto"));
    // Only type 1 belongs to group 8, and only its resources, Templo and Salão social, are
    // expected among the places; the microphone must not appear.
    f.exec(QStringLiteral("INSERT INTO TiposRecursoTecnico (Codigo, Nome, CodGrupoRecurso) VALUES (1, 'Salas', 8), "
                          "(2, 'Som', 18)"));
    f.addRecurso(QStringLiteral("Microfone"));
    f.exec(QStringLiteral("INSERT INTO RecursosTecnicos (Nome, CodTipo) VALUES ('Templo', 1), ('Salão social', 1)"));
    // TipoPessoa decides who is offered: an external event's places list only the "J" record,
    // while the list of responsible people has both "F" and "J".
    f.exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (1, 'Maria', 'F'), "
                          "(2, 'Acampamento Monte Sião', 'J')"));
    f.exec(QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (7, 'Louvor')"));
    f.exec(QStringLiteral("INSERT INTO Projetos (Nome) VALUES ('Missões 2026')"));
    PaginaDeTeste t(f);
    TdmProgramacao &dm = t.dm;
    PaginaEvento &pagina = t.pagina;
    dm.NovoEvento();
    pagina.Mostra(QStringLiteral("Novo Evento"));
    auto itens = [](QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    QComboBox *local = filho<QComboBox>(pagina, "dblcLocalEvento");
    // The list opens with a blank entry for no place and then goes by name, so Salão social comes
    // before Templo although it was inserted after it.
    QCOMPARE(itens(local), (QStringList{"", "Salão social", "Templo"}));
    // Index 2 is Templo; index 0 is the blank entry.
    local->setCurrentIndex(2);
    emit local->activated(2);
    QVERIFY(dm.CampoEvento(QStringLiteral("CodLocal")).toInt() > 0);
    filho<QCheckBox>(pagina, "dbchkEventoExterno")->click();
    QCOMPARE(itens(local), (QStringList{"", "Acampamento Monte Sião"}));
    // The code held a room's number, which would mean something else among the organisations, so
    // the switch leaves the field null.
    QVERIFY(dm.CampoEvento(QStringLiteral("CodLocal")).isNull());

    // Everybody may be responsible: the people are read when the list is opened.
    QComboBox *responsavel = filho<QComboBox>(pagina, "dblcEquipeCoordena");
    // Before the list is opened it holds only the blank entry, as the new event has no one
    // responsible.
    QCOMPARE(itens(responsavel), QStringList{""});
    responsavel->showPopup();
    QCOMPARE(itens(responsavel), (QStringList{"", "Acampamento Monte Sião", "Maria"}));
    responsavel->hidePopup();
    QVERIFY(filho<QRadioButton>(pagina, "rdbtnRespPessoa")->isChecked());
    filho<QRadioButton>(pagina, "rdbtnRespEquipe")->click();
    // Choosing the team button writes "E" to the record at once, before any team is picked.
    QCOMPARE(dm.CampoEvento(QStringLiteral("TipoOrganizadorEvento")).toString(), QStringLiteral("E"));
    responsavel->showPopup();
    QCOMPARE(itens(responsavel), (QStringList{"", "Louvor"}));
    responsavel->hidePopup();
    emit responsavel->activated(1);
    // The field takes the team's code, not its place in the list: index 1 was activated and 7 is
    // stored.
    QCOMPARE(dm.CampoEvento(QStringLiteral("CodEquipeOrg")).toInt(), 7);
    // Shown again, the event's team is in the box without the list.
    pagina.Mostra(QStringLiteral("Novo Evento"));
    QCOMPARE(itens(responsavel), (QStringList{"", "Louvor"}));
    QCOMPARE(responsavel->currentText(), QStringLiteral("Louvor"));
    QComboBox *projeto = filho<QComboBox>(pagina, "dblcProjetoEvento");
    QCOMPARE(itens(projeto), (QStringList{"", "Missões 2026"}));
}

void tst_PaginaEvento::typePageShowsTheDefaults()
{
    EventosFixture f;
    TdmProgramacao dm(f.sessao(), f.settings);
    PaginaTipoEvento pagina(dm, f.messages());
    pagina.show();
    // The page is never told to show the new type; it fills itself when the data module changes
    // state.
    dm.NovoTipo();
    QCOMPARE(filho<QTimeEdit>(pagina, "mskedtHorarioPadrao")->time(), QTime(18, 0));
    QCOMPARE(filho<QLineEdit>(pagina, "mskedtDuracaoPadrao")->text(), QStringLiteral("002:00"));
    QVERIFY(!filho<QCheckBox>(pagina, "dbchkSemanal")->isChecked());
    // The weekday is tied to the weekly box: locked while that is unchecked and opened by the
    // click below.
    QVERIFY(!filho<QComboBox>(pagina, "dblcDiaSemana")->isEnabled());
    filho<QCheckBox>(pagina, "dbchkSemanal")->click();
    QVERIFY(filho<QComboBox>(pagina, "dblcDiaSemana")->isEnabled());
    QTest::keyClicks(filho<QLineEdit>(pagina, "dbedtNomeTipoEvento"), QStringLiteral("Culto de Domingo"));
    // The whole template typed reaches the record, not only its first letter.
    QTest::keyClicks(filho<TfraRTFQuorvelle>(pagina, "fraRTFTipoEvento")->rchedtDesc(), QStringLiteral("Hino de abertura"));
    QCOMPARE(RtfPlainText::FromStored(dm.TextoModelo()).trimmed(), QStringLiteral("Hino de abertura"));
    // The refused save leaves the record in editing, so the weekday can be chosen and the save
    // tried again.
    QVERIFY(!dm.GravaTipo());  // weekly without a weekday
    QComboBox *dia = filho<QComboBox>(pagina, "dblcDiaSemana");
    dia->setCurrentIndex(1);
    emit dia->activated(1);
    QVERIFY(dm.GravaTipo());
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT DiaDaSemana FROM TiposEvento")).toString(), QStringLiteral("1"));
    // After a successful save the type is only browsed, and its name is locked again.
    QVERIFY(filho<QLineEdit>(pagina, "dbedtNomeTipoEvento")->isReadOnly());
}

// The agenda's filters beside its pickers: the period of the pickers (to
// the last day's end), a type, a word of the order of service; each change
// builds the open agenda again.
void tst_PaginaEvento::agendaFollowsItsFilters()
{
    EventosFixture f;
    const int culto = f.addTipo(QStringLiteral("Culto")), ensaio = f.addTipo(QStringLiteral("Ensaio"));
    f.addEvento(QStringLiteral("Culto de Páscoa"), culto, f.em(2026, 4, 5, 19), f.em(2026, 4, 5, 21));
    // The end at 23:59 stays within 30/04, so the event belongs to a single day node and still
    // falls inside a period that ends on that date.
    f.addEvento(QStringLiteral("Ensaio do coral"), ensaio, f.em(2026, 4, 30, 20), f.em(2026, 4, 30, 23, 59));
    f.addEvento(QStringLiteral("Culto de Natal"), culto, f.em(2026, 12, 24, 22), f.em(2026, 12, 25, 0, 30));
    // The callback gives "Ceia" as the order of service of any event, so a keyword either matches
    // them all or none.
    ArvoreEventos arvore(f.db(), f.sessao().Permissoes(), [](int, const QString &) { return QStringLiteral("Ceia"); });
    NavTreeModel t(TreeId::tvProgramacao);
    // The tree loads its nodes only when they are expanded: the root builds the agenda, and other
    // nodes build their own group.
    t.SetOnExpanding([&arvore](NavTreeModel &tree, NavTreeNode *n) {
        if (n->Kind() == NodeKind::ntEventos)
            arvore.ExpandeAgenda(tree, n);
        else
            arvore.ExpandeGrupo(tree, n);
    });
    NavTreeNode *r = t.Add(nullptr, {QStringLiteral("Eventos no Período"),
                                     std::make_unique<TBasicNode>(NodeKind::ntEventos, QStringLiteral("Eventos no Período"), 0),
                                     13, 13, true});
    QWidget janela;
    auto *de = new QDateEdit(QDate(2026, 4, 1), &janela), *ate = new QDateEdit(QDate(2026, 4, 30), &janela);
    de->setCalendarPopup(true);
    int pedidos = 0;
    // The panel does not touch the tree itself; it reports each change through this callback, and
    // pedidos counts the calls.
    auto *painel = new PainelFiltroAgenda(f.db(), de, ate, [&] { ++pedidos; arvore.ReconstroiAgenda(t); }, &janela);
    // Panel and tree need each other, so the filter source is set once the panel exists. The first
    // expansion comes later, because it already reads the filter.
    arvore.SetFonteDoFiltro([painel] { return painel->Filtro(); });
    janela.show();
    // The root has to be expanded before Item(0) exists; that node stands for the year and its
    // children are the months.
    t.Expand(r);
    t.Expand(r->Item(0));
    QCOMPARE(r->Item(0)->Count(), 2);  // every event: April and December

    auto *periodo = filho<QCheckBox>(*painel, "chkFiltraPeriodoEvento");
    QVERIFY(!periodo->isChecked());
    periodo->click();  // April only
    QCOMPARE(pedidos, 1);
    QCOMPARE(painel->Filtro().fim, QDate(2026, 4, 30));
    // The root survives a rebuild and stays open, but the nodes under it are new. They are fetched
    // again through r and expanded again, never kept in a variable.
    QVERIFY(r->Expanded());
    t.Expand(r->Item(0));
    QCOMPARE(r->Item(0)->Count(), 1);
    QCOMPARE(r->Item(0)->Item(0)->Text(), QStringLiteral("Abril de 2026"));

    auto *tipo = filho<QComboBox>(*painel, "dblcVisualizaTipoEvento");
    QCOMPARE(tipo->itemText(0), QStringLiteral(" Todos"));
    tipo->setCurrentIndex(tipo->findText(QStringLiteral("Ensaio")));
    emit tipo->activated(tipo->currentIndex());
    QCOMPARE(painel->Filtro().codTipo, ensaio);
    t.Expand(r->Item(0));
    QCOMPARE(r->Item(0)->Item(0)->Text(), QStringLiteral("Abril de 2026"));
    t.Expand(r->Item(0)->Item(0));
    // The children of the month are its days.
    QCOMPARE(r->Item(0)->Item(0)->Count(), 1);  // 30/04 only, its event to 23:59
    ate->setDate(QDate(2026, 4, 29));
    emit ate->editingFinished();  // a picker changed: built again
    // With the period ending on 29/04, the only Ensaio event, on 30/04, falls outside; no year
    // node is left under the root.
    QCOMPARE(r->Count(), 0);
    ate->setDate(QDate(2026, 4, 30));
    // setDate alone does not emit editingFinished, so the end of the edit is signalled by hand.
    emit ate->editingFinished();
    QCOMPARE(r->Count(), 1);

    f.addTipo(QStringLiteral("Assembleia"));
    painel->CarregaTipos();  // the chosen type stays chosen
    QCOMPARE(tipo->currentText(), QStringLiteral("Ensaio"));
    QCOMPARE(tipo->count(), 4);

    auto *palavra = filho<QLineEdit>(*painel, "lbledtPalavraChaveOrdemCulto");
    palavra->setText(QStringLiteral("batismo"));
    // The word is in the box before the filter is switched on, so the click already builds the
    // agenda with it.
    filho<QCheckBox>(*painel, "chkFiltraPalavraChave")->click();
    QCOMPARE(painel->Filtro().palavraChave, QStringLiteral("batismo"));
    QCOMPARE(r->Count(), 0);  // no order of service holds it
    palavra->setText(QStringLiteral("ceia"));
    emit palavra->editingFinished();
    // "ceia" finds "Ceia", so case does not matter. The period and the type still apply, which
    // leaves the one Ensaio event under its year.
    QCOMPARE(r->Count(), 1);
}

QTEST_MAIN(tst_PaginaEvento)
#include "tst_PaginaEvento.moc"
