/*
 * Drives the task page, the event type's standard tasks and the projects editor through their
 * actions, boxes and grids, against a TarefasFixture database. A typical test shows an event or
 * event type, triggers an action to start editing, fills the fields and triggers the save, then
 * checks messages, widget states and stored rows. Fields of the task page come from Campo by name
 * and are cast statically, so each cast must match the widget's real class.
 */
#include "support/TarefasFixture.h"

#include "events/tasks/CaixaData.h"
#include "events/tasks/dtmProjetos.h"
#include "events/tasks/formCadastroProjetos.h"
#include "events/tasks/formCadastroTarefas.h"
#include "events/tasks/framTarefasTipoEvento.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// The task windows offscreen: the task page of an event with its import,
// who may change which box, the tab rules while a task is edited, the
// event type's standard tasks and the projects editor.
class TstTelasDeTarefas : public QObject
{
    Q_OBJECT

private slots:
    void paginaDeTarefasDoEvento();
    void executorSoMudaOAndamento();
    void caixasDePessoasLidasAoAbrir();
    void tarefasDoTipoDeEvento();
    void cadastroDeProjetos();
};

namespace {

// Picks an item as a user would. setCurrentIndex does not emit activated, so the signal is sent by
// hand for the handlers that wait for it. When the text is missing, the check fails the test and
// leaves this helper, but the caller goes on with its next line.
void escolhe(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

} // namespace

void TstTelasDeTarefas::paginaDeTarefasDoEvento()
{
    TarefasFixture f;
    const int tipoEvento = f.addTipoEvento(QStringLiteral("Congresso"));
    // The types linked to the event type are the ones that the import turns into tasks.
    f.liga(tipoEvento, f.addTipoTarefa(16, QStringLiteral("Definir preletores")));
    f.liga(tipoEvento, f.addTipoTarefa(17, QStringLiteral("Definir programação")));
    const int evento = f.addEvento(QStringLiteral("Congresso 2027"), tipoEvento);
    RecordStateProtocol estado(f.messages());
    TdmProjetos dm(f.sessao());
    TfrmCadastroTarefas pagina(dm, &estado, true);
    pagina.resize(800, 500);
    pagina.show();

    // A new event, not saved yet, has no tasks to add nor to import.
    pagina.MostraEvento(0, tipoEvento);
    QVERIFY(pagina.actTarefaImportar()->isVisible());
    QVERIFY(!pagina.actTarefaImportar()->isEnabled());
    QVERIFY(!pagina.actIncluiTarefa()->isEnabled());

    pagina.MostraEvento(evento, tipoEvento);
    QCOMPARE(pagina.Grade()->rowCount(), 0);
    // Importing twice must not duplicate: the two linked types give 2 rows, not 4.
    pagina.actTarefaImportar()->trigger();
    pagina.actTarefaImportar()->trigger();
    QCOMPARE(pagina.Grade()->rowCount(), 2);
    // An imported task takes its type's name and starts as not started, with "Média" in column 4.
    QCOMPARE(pagina.Grade()->item(0, 0)->text(), QStringLiteral("Definir preletores"));
    QCOMPARE(pagina.Grade()->item(0, 1)->text(), QStringLiteral("Não iniciada"));
    QCOMPARE(pagina.Grade()->item(0, 4)->text(), QStringLiteral("Média"));
    // Tab 1 holds the task's fields and stays hidden while no task is open.
    QVERIFY(!pagina.Abas()->isTabVisible(1));

    // A new task: the list is out of reach until it is saved or cancelled.
    pagina.actIncluiTarefa()->trigger();
    // The shared state reads 1 while the new task is being edited and 0 once it is saved.
    QCOMPARE(estado.FormStatus(), quint8(1));
    QCOMPARE(pagina.Abas()->currentIndex(), 1);
    // The page undoes this switch and returns to tab 1.
    pagina.Abas()->setCurrentIndex(0);
    QCOMPARE(pagina.Abas()->currentIndex(), 1);
    pagina.actSalvaTarefa()->trigger();
    QCOMPARE(f.messages().lastText(), QStringLiteral("O campo \"Nome da tarefa\" não pode estar vazio!"));
    QCOMPARE(estado.FormStatus(), quint8(1));
    // Choosing a type also fills the empty name, which is what the refused save asked for.
    escolhe(static_cast<QComboBox *>(pagina.Campo(QStringLiteral("TipoTarefa"))), QStringLiteral("Definir programação"));
    QCOMPARE(static_cast<QLineEdit *>(pagina.Campo(QStringLiteral("Nome")))->text(), QStringLiteral("Definir programação"));
    // The completed status brings its own values: 100 percent, and an effective end equal to the
    // fixture's date, which can no longer be typed over.
    escolhe(static_cast<QComboBox *>(pagina.Campo(QStringLiteral("Status"))), QStringLiteral("Concluída"));
    QCOMPARE(static_cast<QSpinBox *>(pagina.Campo(QStringLiteral("PercentConclusao")))->value(), 100);
    auto *fimEfetivo = static_cast<CaixaData *>(pagina.Campo(QStringLiteral("FimEfetivo")));
    QCOMPARE(fimEfetivo->Data(), f.agora.date());
    QVERIFY(fimEfetivo->isReadOnly());
    // A planned date typed wrong stops the save there.
    auto *inicio = static_cast<CaixaData *>(pagina.Campo(QStringLiteral("InicioPrevisto")));
    // Well formed, but February has no day 31. The count stays at the 2 imported tasks.
    inicio->setText(QStringLiteral("31/02/2027"));
    pagina.actSalvaTarefa()->trigger();
    QCOMPARE(f.messages().lastText(), QStringLiteral("A data digitada não é válida!"));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas")), 2);
    // An empty planned date is accepted, unlike an invalid one.
    inicio->clear();
    pagina.actSalvaTarefa()->trigger();
    QCOMPARE(estado.FormStatus(), quint8(0));
    QCOMPARE(pagina.Grade()->rowCount(), 3);
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Tarefas WHERE Status = 'C' AND PercentConclusao = 100")), 1);
    // With nothing being edited, the switch to the list is allowed and hides the task's tab again.
    pagina.Abas()->setCurrentIndex(0);
    QVERIFY(!pagina.Abas()->isTabVisible(1));
}

void TstTelasDeTarefas::executorSoMudaOAndamento()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    // People are numbered in the order they are added: 1 for Administrador, 2 for Pastor.
    f.addPessoa(QStringLiteral("Administrador"));
    f.addPessoa(QStringLiteral("Pastor"));
    // After the type come the manager, 2, and the executor, 1; the last argument is the code of
    // the event that MostraEvento receives below.
    f.addTarefa(QStringLiteral("Preletores"), 16, 2, 1, QStringLiteral("E"), 9);
    TdmProjetos dm(f.sessao());
    // The page also works without a shared record state.
    TfrmCadastroTarefas pagina(dm, nullptr, true);
    pagina.show();
    pagina.MostraEvento(9, 0);
    // Stands for the mouse: a double click opens the task in tab 1, and editing starts with
    // actAlteraTarefa.
    emit pagina.Grade()->cellDoubleClicked(0, 0);
    QCOMPARE(pagina.Abas()->currentIndex(), 1);
    pagina.actAlteraTarefa()->trigger();
    // The name is locked as read-only and the type by disabling its box; status and percentage
    // stay open.
    QVERIFY(static_cast<QLineEdit *>(pagina.Campo(QStringLiteral("Nome")))->isReadOnly());
    QVERIFY(!pagina.Campo(QStringLiteral("TipoTarefa"))->isEnabled());
    QVERIFY(pagina.Campo(QStringLiteral("Status"))->isEnabled());
    QVERIFY(pagina.Campo(QStringLiteral("PercentConclusao"))->isEnabled());
    static_cast<QSpinBox *>(pagina.Campo(QStringLiteral("PercentConclusao")))->setValue(60);
    pagina.actSalvaTarefa()->trigger();
    // count returns the number that the query yields, so here it reads the percentage of the
    // single task.
    QCOMPARE(f.count(QStringLiteral("SELECT PercentConclusao FROM Tarefas")), 60);
    // The task ends up marked as read; the check does not tell whether opening or saving it did
    // that.
    QCOMPARE(f.db().Scalar(QStringLiteral("SELECT Lida FROM Tarefas")).toString(), QStringLiteral("S"));
}

// The page is built with the event page at start: its manager and executor
// boxes hold only the person they show until the user opens one.
void TstTelasDeTarefas::caixasDePessoasLidasAoAbrir()
{
    TarefasFixture f;
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"));
    f.addPessoa(QStringLiteral("Administrador"));
    f.addPessoa(QStringLiteral("Pastor"));
    f.addPessoa(QStringLiteral("Bia"));
    // Manager 1 and executor 2, the reverse of the previous test.
    f.addTarefa(QStringLiteral("Preletores"), 16, 1, 2, QStringLiteral("E"), 9);
    TdmProjetos dm(f.sessao());
    TfrmCadastroTarefas pagina(dm, nullptr, true);
    pagina.show();
    auto *executor = static_cast<QComboBox *>(pagina.Campo(QStringLiteral("CodExecutor")));
    auto *gestor = static_cast<QComboBox *>(pagina.Campo(QStringLiteral("Gestor")));
    // Just the empty row, as no task has been shown yet.
    QCOMPARE(executor->count(), 1);
    pagina.MostraEvento(9, 0);
    emit pagina.Grade()->cellDoubleClicked(0, 0);
    QCOMPARE(executor->currentText(), QStringLiteral("Pastor"));
    QCOMPARE(gestor->currentText(), QStringLiteral("Administrador"));
    QCOMPARE(executor->count(), 2);

    pagina.actAlteraTarefa()->trigger();
    // Opening the box is what reads the people: it grows from 2 rows to 4, the empty one and three
    // persons, and keeps Pastor selected. The manager's box was not opened and keeps its 2 rows.
    executor->showPopup();
    executor->hidePopup();
    QCOMPARE(executor->count(), 4);
    QCOMPARE(executor->currentText(), QStringLiteral("Pastor"));
    QCOMPARE(gestor->count(), 2);
    escolhe(executor, QStringLiteral("Bia"));
    pagina.actSalvaTarefa()->trigger();
    // Bia was the third person added, so her code is 3.
    QCOMPARE(f.count(QStringLiteral("SELECT CodExecutor FROM Tarefas")), 3);

    // Another event: the list is read again at the next opening.
    pagina.MostraEvento(9, 0);
    QCOMPARE(executor->count(), 2);
    QCOMPARE(executor->currentText(), QStringLiteral("Bia"));
}

void TstTelasDeTarefas::tarefasDoTipoDeEvento()
{
    TarefasFixture f;
    const int tipoEvento = f.addTipoEvento(QStringLiteral("Congresso"));
    f.addGrupo(4, QStringLiteral("Música"));
    f.addTipoTarefa(8, QStringLiteral("Contato com grupos musicais"), 4);
    // Placed in another group, so that filtering by group 4 removes it.
    f.addTipoTarefa(16, QStringLiteral("Definir preletores"), 51);
    QStringList pedidos;
    // The function stands in for the dialog that asks for a group: it notes the title and answers
    // 4. It holds pedidos by reference, so that list must outlive the frame.
    TfraTarefasTipoEvento quadro(f.sessao(), [&pedidos](const QString &titulo, const QString &) {
        pedidos << titulo;
        return 4;
    });
    quadro.show();
    // With no event type there is nothing to attach a task to.
    quadro.Mostra(0);
    QVERIFY(!quadro.actNovo()->isEnabled());
    quadro.Mostra(tipoEvento);
    quadro.actNovo()->trigger();
    // The empty row and both types; after the filter, the empty row and type 8.
    QCOMPARE(quadro.dblcTarefa()->count(), 3);
    quadro.chkFiltra()->click();
    // One click must ask for the group exactly once.
    QCOMPARE(pedidos, QStringList{QStringLiteral("Grupos de tarefa")});
    QCOMPARE(quadro.dblcTarefa()->count(), 2);
    escolhe(quadro.dblcTarefa(), QStringLiteral("Contato com grupos musicais"));
    quadro.actSalva()->trigger();
    QCOMPARE(quadro.Lista()->count(), 1);
    QCOMPARE(quadro.Lista()->item(0)->text(), QStringLiteral("Contato com grupos musicais"));
    // Saving ends the edition and locks the box again.
    QVERIFY(!quadro.dblcTarefa()->isEnabled());
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM TiposEventoXTiposTarefa WHERE CodTipoTarefa = 8")), 1);
}

void TstTelasDeTarefas::cadastroDeProjetos()
{
    TarefasFixture f;
    TfrmCadastroProjetos janela(f.sessao(), nullptr, QStringLiteral("QUORVELLE 3.0"));
    janela.show();
    QCOMPARE(janela.windowTitle(), QStringLiteral("QUORVELLE 3.0 - Cadastro de Projetos"));
    QVERIFY(!janela.actAltera()->isEnabled());
    janela.actInclui()->trigger();
    // The grid is locked while a project is being edited, and freed after a successful save.
    QVERIFY(!janela.Grade()->isEnabled());
    janela.dbedtNome()->setText(QStringLiteral("Reforma do templo"));
    janela.actSalva()->trigger();
    QCOMPARE(f.messages().lastText(), QStringLiteral("A data inicial não pode estar vazia!"));
    // An empty date box still shows the separators of its mask.
    QCOMPARE(janela.DataInicial()->displayText(), QStringLiteral("  /  /    "));
    janela.DataInicial()->SetData(QDate(2027, 2, 1));
    janela.actSalva()->trigger();
    QCOMPARE(janela.Grade()->rowCount(), 1);
    QVERIFY(janela.Grade()->isEnabled());
    // The final date is optional and is stored as Null when left empty.
    QVERIFY(f.db().Scalar(QStringLiteral("SELECT DataFinal FROM Projetos")).isNull());
    // Closing while a change is pending asks first; "No" keeps the window.
    janela.actAltera()->trigger();
    // The answer must be set before FormCloseQuery, which asks the question during the call.
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!janela.FormCloseQuery());
    QVERIFY(janela.Editando());
    // "Yes" lets the window close and ends the edition.
    f.messages().answerDialog(MessageService::mrYes);
    QVERIFY(janela.FormCloseQuery());
    QVERIFY(!janela.Editando());
}

QTEST_MAIN(TstTelasDeTarefas)
#include "tst_TelasDeTarefas.moc"
