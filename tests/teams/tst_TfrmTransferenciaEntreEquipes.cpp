/*
 * Drives the transfer window through its accessors instead of simulated clicks, over a fixture
 * database and a history object. Each test builds its own Janela, opens the window on it, sets the
 * team boxes and ticks, and reads the result back from widgets, the message log and SQL counts.
 * Runs of Executa that should go through need an answer handed to the message service first,
 * together with a selection in the origin list. The window borrows the data of Janela, so it is
 * declared after it and destroyed before it.
 */
#include "support/HistoricoRoteirizado.h"
#include "support/MembrosFixture.h"

#include "teams/TfrmTransferenciaEntreEquipes.h"
#include "teams/dtmEquipes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

// The transfer window offscreen: the team boxes and their refusal of the
// same team, the history groups proposing the team type's history type with
// the team's name, a move with both history items and the summary, the
// lists by the qualification box.
class tst_TfrmTransferenciaEntreEquipes : public QObject
{
    Q_OBJECT

private slots:
    void teamBoxes();
    void historyGroupsFollowTheTeams();
    void movesWithHistoryAndSummary();
    void listsByQualification();
};

namespace {

// Shared starting point: two teams, Ana with one row in Louvor, and Bia with two rows there, one
// without a function and one with "Violão". Coral starts empty, so whatever appears in it comes
// from the run under test.
struct Janela
{
    Janela()
    {
        // Type 4 starts and type 5 ends a membership, and the pair is the same with or without a
        // function. The history type proposed in these tests therefore does not depend on the kind
        // of row being moved.
        f.exec("INSERT INTO TiposEquipe (Codigo, Nome, CodTipoHistInicioSemFuncao, CodTipoHistFimSemFuncao, "
               "CodTipoHistInicioComFuncao, CodTipoHistFimComFuncao) VALUES ('M', 'Ministério', 4, 5, 4, 5)");
        louvor = f.addEquipe("Louvor", f.igreja);
        coral = f.addEquipe("Coral", f.igreja);
        ana = f.addPessoa("Ana", "F");
        bia = f.addPessoa("Bia", "F");
        violao = f.addFuncao("Violão");
        f.addMembro(louvor, ana);
        f.addMembro(louvor, bia);
        f.addMembro(louvor, bia, violao);
    }

    // Must stay the first member: the history and the team module below are initialised from its
    // database, session and settings, and members are built in declaration order.
    MembrosFixture f;
    HistoricoRoteirizado historico{f.db()};
    TdmEquipes equipes{f.sessao(), f.settings};
    int louvor = 0, coral = 0, ana = 0, bia = 0, violao = 0;
};

QStringList itens(const QListWidget *lista)
{
    QStringList l;
    for (int i = 0; i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

} // namespace

void tst_TfrmTransferenciaEntreEquipes::teamBoxes()
{
    Janela j;
    TfrmTransferenciaEntreEquipes d(j.f.sessao(), j.equipes, &j.historico);
    QVERIFY(d.windowTitle().endsWith(" - Transferência de Participantes entre Equipes"));
    // Every team but the root, by name.
    QCOMPARE(d.Origem()->count(), 2);
    // Louvor was added before Coral, so Coral at index 0 shows sorting by name and not by order of
    // insertion.
    QCOMPARE(d.Origem()->itemText(0), "Coral");
    // The test sets no date, so this is the window's own starting value, and it has to hold on
    // whatever day the test runs.
    QCOMPARE(d.Saida().data->date(), QDate(2026, 3, 10));
    d.SetOrigem(j.louvor);
    QCOMPARE(itens(d.ListaOrigem()), (QStringList{"Ana", "Bia"}));
    // The same team in the other box is refused and that box emptied.
    d.SetDestino(j.louvor);
    QCOMPARE(j.f.messages().texts().last(), "A equipe destino não pode ser a mesma que a origem!");
    QCOMPARE(d.Destino()->currentIndex(), -1);
    // The refusal touches the destination alone; the origin chosen earlier stays.
    QCOMPARE(d.NomeOrigem(), "Louvor");
}

void tst_TfrmTransferenciaEntreEquipes::historyGroupsFollowTheTeams()
{
    Janela j;
    TfrmTransferenciaEntreEquipes d(j.f.sessao(), j.equipes, &j.historico);
    d.SetOrigem(j.louvor);
    // Choosing a team is not enough to open the group; the tick does that.
    QVERIFY(!d.Saida().grupo->isEnabled());
    d.Saida().incluir->setChecked(true);
    QVERIFY(d.Saida().grupo->isEnabled());
    // The text belongs to type 5, the end type of the team type row inserted by Janela.
    QCOMPARE(d.Saida().tipo->currentText(), "Saída de equipe");
    QCOMPARE(d.Saida().complemento[0]->currentText(), "Louvor");
    // The team's name is the current text while the list keeps its own suggestions, so the
    // proposal does not have to be the first item.
    QCOMPARE(d.Saida().complemento[0]->itemText(0), "Sugestão 5.1");
    // The exit type shows no second complement.
    QVERIFY(d.Saida().complemento[1]->isHidden());
    QVERIFY(d.Saida().rotulo[1]->isHidden());
    // Here the tick comes before the team, the reverse of the exit group above, so the proposal
    // has to work in both orders.
    d.Entrada().incluir->setChecked(true);
    d.SetDestino(j.coral);
    QCOMPARE(d.Entrada().tipo->currentText(), "Início em equipe");
    QCOMPARE(d.Entrada().complemento[0]->currentText(), "Coral");
    QVERIFY(!d.Entrada().complemento[1]->isHidden());
    // Unticked, the group forgets its type and complements.
    d.Saida().incluir->setChecked(false);
    QCOMPARE(d.Saida().tipo->currentIndex(), -1);
    QCOMPARE(d.Saida().complemento[0]->currentText(), "");
}

void tst_TfrmTransferenciaEntreEquipes::movesWithHistoryAndSummary()
{
    Janela j;
    TfrmTransferenciaEntreEquipes d(j.f.sessao(), j.equipes, &j.historico);
    d.SetOrigem(j.louvor);
    d.SetDestino(j.coral);
    d.Saida().incluir->setChecked(true);
    d.Entrada().incluir->setChecked(true);
    // Nothing selected: refused before any question.
    d.Executa(TfrmTransferenciaEntreEquipes::Operacao::Mover);
    QCOMPARE(j.f.messages().texts().last(), "Não existem pessoas selecionadas na equipe origem!");
    // The list reads Ana, Bia, so index 1 is Bia's row without a function.
    d.ListaOrigem()->item(1)->setSelected(true);  // Bia
    j.f.messages().answerDialog(MessageService::mrYes);
    d.Executa(TfrmTransferenciaEntreEquipes::Operacao::Mover);
    QCOMPARE(itens(d.ListaOrigem()), QStringList{"Ana"});
    QCOMPARE(itens(d.ListaDestino()), QStringList{"Bia"});
    // One exit from Louvor plus one entry into Coral makes two items for Bia.
    QCOMPARE(j.f.count("SELECT Count(*) FROM Historico WHERE CodParticipante = :p", {{"p", j.bia}}), 2);
    // The exit item carries "Louvor" and type 5, so this count of 1 picks out the entry item
    // alone.
    QCOMPARE(j.f.count("SELECT Count(*) FROM Historico WHERE Complemento = 'Coral' AND CodTipoHistorico = 4"), 1);
    const QStringList resumo = d.Resumo()->toPlainText().split('\n');
    QCOMPARE(resumo.first(), TransferenciaEntreEquipes::kCabecalhoResumo);
    QCOMPARE(resumo.last(), "    - Bia foi movido de \"Louvor\" para \"Coral\"");
    // A blank exit complement brings its box forward on the first tab.
    d.Abas()->setCurrentIndex(1);
    d.Saida().complemento[0]->setEditText("");
    // Ana is the one row left in the origin. Selecting her gets the run past the empty-selection
    // refusal, so the blank complement is what stops it.
    d.MarcaTodos(true);
    j.f.messages().answerDialog(MessageService::mrYes);
    d.Executa(TfrmTransferenciaEntreEquipes::Operacao::Remover);
    QCOMPARE(j.f.messages().texts().last(),
             "Para incluir no histórico a saída de uma equipe o campo \"Equipe\" deverá estar preenchido!");
    QCOMPARE(d.Abas()->currentIndex(), 0);
    // The refused removal leaves Ana in the team.
    QCOMPARE(itens(d.ListaOrigem()), QStringList{"Ana"});
}

void tst_TfrmTransferenciaEntreEquipes::listsByQualification()
{
    Janela j;
    TfrmTransferenciaEntreEquipes d(j.f.sessao(), j.equipes, nullptr);
    // Without a history the groups cannot be ticked.
    QVERIFY(!d.Saida().incluir->isEnabled());
    d.SetOrigem(j.louvor);
    d.ComQualificacao()->setChecked(true);
    // With the box ticked the list holds just the rows with a function, so Ana and Bia's plain row
    // drop out, and the function joins the name.
    QCOMPARE(itens(d.ListaOrigem()), QStringList{"Bia / Violão"});
    d.MarcaTodos(true);
    d.SetDestino(j.coral);
    j.f.messages().answerDialog(MessageService::mrYes);
    d.Executa(TfrmTransferenciaEntreEquipes::Operacao::Copiar);
    // Both lists follow the box. The copy adds the row to Coral and, unlike a move, leaves the one
    // in Louvor.
    QCOMPARE(itens(d.ListaDestino()), QStringList{"Bia / Violão"});
    QCOMPARE(itens(d.ListaOrigem()), QStringList{"Bia / Violão"});
    // Looks for the function in the stored row, so the copy must carry it over and not merely show
    // it in the list.
    QCOMPARE(j.f.count("SELECT Count(*) FROM EquipesXParticipantes WHERE CodEquipe = :e AND CodFuncao = :f",
                       {{"e", j.coral}, {"f", j.violao}}),
             1);
}

QTEST_MAIN(tst_TfrmTransferenciaEntreEquipes)
#include "tst_TfrmTransferenciaEntreEquipes.moc"
