/*
 * Repeats the insert and change steps with a real table behind the editor, to check what fakes
 * cannot show: generated codes, detection of a changed row and signals from the dataset. Calls go
 * from the editor through the record adapter to the dataset and the database, and the tests read
 * the results back from the tree and by SQL. The database must exist before the dataset is opened,
 * and the dataset before the adapter and the editor.
 */
#include "support/FakeNavigation.h"
#include "support/TestDatabase.h"

#include "core/db/JetDataset.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/recordstate/EntityEditor.h"
#include "mainwindow/recordstate/JetDatasetRecord.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ScriptedMessageService.h"

#include <QTest>

using namespace NodeKind;

// The record-state protocol over a real dataset: the new code read back from
// the insert, and a row another station changed meanwhile.
class tst_FormStatusDataset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void insertReadsBackTheCode();
    void anotherStationChangedTheRow();
    void outlookBarFollowsTheDataset();

private:
    // Declared first so that it is destroyed last, after the dataset that works on its connection.
    std::unique_ptr<TestDatabase> t;
    ScriptedMessageService messages;
    FakeNavigationHost host;
    std::unique_ptr<NavTreeModel> tree;
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<JetDataset> ds;
    std::unique_ptr<JetDatasetRecord> record;
    std::unique_ptr<EntityEditor> editor;
};

void tst_FormStatusDataset::init()
{
    t = std::make_unique<TestDatabase>();
    t->db.Execute("CREATE TABLE Funcoes (Codigo AutoIncrement CONSTRAINT PK PRIMARY KEY, Nome Text(50))");
    // The first generated code is 1, which matches the code given to the "Regente" node below.
    t->db.Execute("INSERT INTO Funcoes (Nome) VALUES ('Regente')");
    messages.clear();
    host = FakeNavigationHost();
    tree = std::make_unique<NavTreeModel>(TreeId::tvFuncoes);
    state = std::make_unique<RecordStateProtocol>(messages);
    host.tree = tree.get();
    NavTreeNode *raiz = tree->Add(nullptr, {"Funções Exercidas", std::make_unique<TBasicNode>(ntGrupoFuncional, "Funções Exercidas", -9999), 81, 81, true});
    tree->Add(raiz, {"Regente", std::make_unique<TFuncao>(ntFuncao, "Regente", 1), 0, 0, false});
    ds = std::make_unique<JetDataset>(t->db);
    ds->setRecordNoun("Função", true);
    ds->Open("SELECT Codigo, Nome FROM Funcoes ORDER BY Codigo", {}, "Funcoes");
    // Makes the node data for a stored row. The adapter passes code then name, while the node
    // constructor takes name then code.
    record = std::make_unique<JetDatasetRecord>(*ds, "Codigo", "Nome", [](int c, const QString &n) {
        return std::make_unique<TFuncao>(ntFuncao, n, c);
    });
    // Neither a follow-up question nor dependants are set, so these tests need no scripted
    // answers.
    EntityRules r;
    r.kind = ntFuncao;
    r.pagina = "Funcao";
    r.legendaProvisoria = "Nova Função";
    r.alteradoPorOutro = "Esta função foi alterada ou excluída por outro usuário!";
    editor = std::make_unique<EntityEditor>(*state, host, messages, *record, r);
}

void tst_FormStatusDataset::insertReadsBackTheCode()
{
    tree->Select(tree->FirstNode());
    editor->Novo();
    ds->SetFieldValue("Nome", "Tecladista");
    QVERIFY(editor->Salva());
    NavTreeNode *novo = tree->Selected();
    QCOMPARE(novo->Text(), QStringLiteral("Tecladista"));
    // The table held one row, so the new code is 2. Nobody supplies it: it has to travel from the
    // database to the node, and the query below confirms that both agree.
    QCOMPARE(novo->Data()->Codigo(), 2);
    QCOMPARE(t->db.Scalar("SELECT Nome FROM Funcoes WHERE Codigo = 2").toString(), QStringLiteral("Tecladista"));
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

void tst_FormStatusDataset::anotherStationChangedTheRow()
{
    tree->Select(tree->FirstNode()->Item(0));
    // The dataset is placed on the row explicitly, since selecting a node in this setup does not
    // stand in for it.
    QVERIFY(ds->Locate("Codigo", 1));
    editor->Altera();
    ds->SetFieldValue("Nome", "Maestro");
    // Written after the edit began and past the dataset, so the row no longer holds the "Regente"
    // that was loaded. Salva must notice this and leave the other value in place.
    t->db.Execute("UPDATE Funcoes SET Nome = 'Regente titular' WHERE Codigo = 1");
    QVERIFY(!editor->Salva());
    QCOMPARE(messages.lastText(), QStringLiteral("Esta função foi alterada ou excluída por outro usuário!"));
    QCOMPARE(t->db.Scalar("SELECT Nome FROM Funcoes WHERE Codigo = 1").toString(), QStringLiteral("Regente titular"));
    QCOMPARE(host.atualizacoes, 1);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

// The dataset's own state drives the outlook bar: it is usable only while
// the dataset browses, whatever moved the state.
void tst_FormStatusDataset::outlookBarFollowsTheDataset()
{
    QList<bool> mudancas;
    connect(state.get(), &RecordStateProtocol::outlookBarHabilitadoChanged, this,
            [&mudancas](bool enabled) { mudancas << enabled; });
    // From here on the protocol hears the dataset's state changes itself; no test code calls
    // ChangeDBState.
    state->AcompanhaDataset(*ds);
    tree->Select(tree->FirstNode()->Item(0));
    editor->Altera();
    QVERIFY(!state->OutlookBarHabilitado());
    editor->Cancela();
    QVERIFY(state->OutlookBarHabilitado());
    // Called on the dataset directly, without the editor, to show that the bar follows the dataset
    // and not the form status.
    ds->Insert();
    QVERIFY(!state->OutlookBarHabilitado());
    ds->Cancel();
    ds->Close();
    QVERIFY(state->OutlookBarHabilitado());
    // Edit, cancel, insert and cancel give one change each. Close adds none, because the bar is
    // already enabled.
    QCOMPARE(mudancas, (QList<bool>{false, true, false, true}));
}

QTEST_GUILESS_MAIN(tst_FormStatusDataset)
#include "tst_FormStatusDataset.moc"
