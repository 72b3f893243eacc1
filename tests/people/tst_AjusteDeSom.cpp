/*
 * Follows the sound text of one performer from the selected tree node to the stored row. Before
 * each test init() builds a new database, tree and set of actions; executante() then adds a
 * function with its performer and dispatches the node, which must come before any editing. The
 * actions move the record, the form status, the node's state and the tab's callbacks together, and
 * the tests check that these agree after a change, a save, a cancel or a failure. A second
 * connection to the same database plays the other station.
 */
#include "BancoDeTeste.h"
#include "support/NavegacaoDeTeste.h"

#include "core/db/JetDataset.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "people/AcoesAjusteDeSom.h"
#include "people/AjusteDeSom.h"
#include "people/dtmFuncoes.h"
#include "people/framAjusteSom.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace NodeKind;

namespace {

class Banco : public BancoDeTeste
{
public:
    Banco() { Cria({"Funcoes", "ParticipanteXFuncoes"}); }
    int item(const QString &nome, int tipo)
    {
        exec("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:n, :t)", {{"n", nome}, {"t", tipo}});
        // The highest code is that of the row just inserted, as nothing else adds functions during
        // a test.
        return db().Scalar("SELECT Max(Codigo) FROM Funcoes").toInt();
    }
    void daItem(int p, int f, const QString &ajuste)
    {
        exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao, AjusteSom) VALUES (:p, :f, :a)",
             {{"p", p}, {"f", f}, {"a", ajuste}});
    }
    QString ajuste(int p, int f)
    {
        // Reads the table itself, not the record in memory, so a value seen here has really been
        // written.
        return db()
            .Scalar("SELECT AjusteSom FROM ParticipanteXFuncoes WHERE CodParticipante = :p AND CodFuncao = :f",
                    {{"p", p}, {"f", f}})
            .toString();
    }
};

// Only a number in the link row: the database of these tests has no table of people.
constexpr int kRui = 4;
// "<QL>" stands for a line break. The last one leaves no blank line: the text edited is
// "Canal:\nGanho:\nAgudos:", three markers but two breaks.
const QString kModelo = QStringLiteral("Canal:<QL>Ganho:<QL>Agudos:<QL>");

} // namespace

// A performer's sound settings under an instrumental or vocal function of
// the qualifications tree: the tab, the template of an empty adjustment,
// the save and the row another station removed.
class tst_AjusteDeSom : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so rows do
    // not see each other's changes.
    void init();
    void onlyPerformersOfMusicalFunctions_data();
    void onlyPerformersOfMusicalFunctions();
    void emptyAdjustmentStartsWithTheTemplate_data();
    void emptyAdjustmentStartsWithTheTemplate();
    void savedAsTypedOnTheTab();
    void unchangedSaveWritesNothing();
    void rowRemovedByAnotherStation();
    void failingWriteKeepsWhatWasTyped();
    void withoutPermissionNothingHappens();

private:
    // The qualifications tree down to the performer, selected.
    NavTreeNode *executante(int tipo, const QString &ajuste = QString());

    std::unique_ptr<Banco> b;
    std::unique_ptr<TdmFuncoes> funcoes;
    std::unique_ptr<AjusteDeSom> dados;
    std::unique_ptr<RecordStateProtocol> estado;
    std::unique_ptr<NavegacaoDeTeste> host;
    std::unique_ptr<NavTreeModel> tree;
    std::unique_ptr<AcoesAjusteDeSom> acoes;
    // Every visibility the tab was given, in order, so a repeated or missing call shows as well as
    // a wrong one.
    QList<bool> abas;
    int ativacoes = 0;
    int funcao = 0;
};

void tst_AjusteDeSom::init()
{
    b = std::make_unique<Banco>();
    b->settings.SetConfigSomMesa(kModelo);
    funcoes = std::make_unique<TdmFuncoes>(b->sessao());
    dados = std::make_unique<AjusteDeSom>(b->sessao());
    estado = std::make_unique<RecordStateProtocol>(b->messages());
    host = std::make_unique<NavegacaoDeTeste>();
    tree = std::make_unique<NavTreeModel>(TreeId::tvFuncoes);
    // The host hands this same tree to the actions, so what a test selects in it is what they see.
    host->tree = tree.get();
    acoes = std::make_unique<AcoesAjusteDeSom>(*dados, *funcoes, b->sessao(), b->settings, *estado, *host);
    abas.clear();
    ativacoes = 0;
    // The first callback receives the tab's visibility, the second is called when editing opens
    // the tab.
    acoes->SetPagina({[this](bool visivel) { abas << visivel; }, [this] { ++ativacoes; }});
}

// Sets funcao for the checks that follow. The performer's code sits on the returned node and the
// function's on its grandparent, with "Pessoas" in between, so the levels have to stay as they
// are.
NavTreeNode *tst_AjusteDeSom::executante(int tipo, const QString &ajuste)
{
    funcao = b->item(QStringLiteral("Função %1").arg(tipo), tipo);
    b->daItem(kRui, funcao, ajuste);
    NavTreeNode *raiz = tree->Add(nullptr, {"Qualificação", std::make_unique<TBasicNode>(ntQualificacao, "Qualificação", kCodigoNenhum), 0, 0, true});
    NavTreeNode *grupo = tree->Add(raiz, {"Funções Exercidas", std::make_unique<TBasicNode>(ntGrupoFuncional, "Funções Exercidas", kCodigoNenhum), 81, 81, true});
    NavTreeNode *f = tree->Add(grupo, {"Função", std::make_unique<TFuncao>(ntFuncao, "Função", funcao), 81, 81, true});
    NavTreeNode *pessoas = tree->Add(f, {"Pessoas", std::make_unique<TBasicNode>(ntPessoas, "Pessoas", kCodigoNenhum), 45, 45, true});
    NavTreeNode *rui = tree->Add(pessoas, {"Rui", std::make_unique<TParticipante>(ntParticipante, "Rui", "M", "F", kRui), 7, 7, false});
    tree->Select(rui);
    // Dispatched by hand, as there is no main window here to pass the selection on to the actions.
    acoes->AoDespachar(rui);
    return rui;
}

void tst_AjusteDeSom::onlyPerformersOfMusicalFunctions_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("executante");
    QTest::newRow("instrumental") << 1 << true;
    QTest::newRow("vocal") << 2 << true;
    QTest::newRow("conducting") << 3 << false;
    QTest::newRow("administrative") << 11 << false;
}

void tst_AjusteDeSom::onlyPerformersOfMusicalFunctions()
{
    QFETCH(int, tipo);
    QFETCH(bool, executante);
    // The fetched column hides the method of the same name, hence the explicit this.
    NavTreeNode *rui = this->executante(tipo);
    QCOMPARE(acoes->Visivel(), executante);
    QCOMPARE(acoes->AlteraHabilitada(), executante);
    QCOMPARE(abas, QList<bool>{executante});
    // The "Pessoas" node above hides the tab again.
    acoes->AoDespachar(rui->Parent());
    QCOMPARE(abas.last(), false);
}

void tst_AjusteDeSom::emptyAdjustmentStartsWithTheTemplate_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("editado");
    QTest::newRow("empty") << "" << "Canal:\nGanho:\nAgudos:";
    // Blanks and line breaks alone count as empty, so the template replaces them; any real text is
    // left as it stands.
    QTest::newRow("blanks only") << "  \n " << "Canal:\nGanho:\nAgudos:";
    QTest::newRow("an adjustment of its own") << "Canal 4" << "Canal 4";
}

void tst_AjusteDeSom::emptyAdjustmentStartsWithTheTemplate()
{
    QFETCH(QString, guardado);
    QFETCH(QString, editado);
    executante(2, guardado);
    acoes->actParticipanteXFuncaoAltera();
    QVERIFY(dados->Editando());
    QCOMPARE(dados->Ajuste(), editado);
    QCOMPARE(estado->FormStatus(), quint8(stAlterando));
    // The node carries state 1 while its record is being edited and goes back to -1 after the
    // save.
    QCOMPARE(tree->Selected()->StateIndex(), 1);
    QCOMPARE(host->paginas, QStringList{"Participante"});
    // Dispatching the node in executante() did not count; the one activation comes from the
    // change.
    QCOMPARE(ativacoes, 1);
    QCOMPARE(estado->StatusText(), QStringLiteral("Alterando ajuste de som do participante..."));
}

void tst_AjusteDeSom::savedAsTypedOnTheTab()
{
    executante(1);
    TfraAjusteSom aba(*dados);
    // Replaces the callbacks set in init(), so abas and ativacoes record nothing more in this
    // test.
    acoes->SetPagina({[](bool) {}, [&aba] { aba.MostraEdicao(); }});
    QVERIFY(aba.dbmmAjusteSomNoPA()->isReadOnly());
    // The template is not shown for an empty adjustment until editing starts.
    QCOMPARE(aba.dbmmAjusteSomNoPA()->toPlainText(), QString());
    acoes->actParticipanteXFuncaoAltera();
    QVERIFY(!aba.dbmmConfiguracaoSom()->isReadOnly());
    // The tab shows the template the empty adjustment started with.
    QCOMPARE(aba.dbmmAjusteSomNoPA()->toPlainText(), QStringLiteral("Canal:\nGanho:\nAgudos:"));
    // Line break, apostrophe and double quotes all have to reach the table unchanged.
    aba.dbmmAjusteSomNoPA()->setPlainText("Canal 2\nGanho d'\"ouro\"");
    aba.dbmmConfiguracaoSom()->setPlainText("Retorno à esquerda");
    acoes->actParticipanteXFuncaoSalva();
    QCOMPARE(b->ajuste(kRui, funcao), QStringLiteral("Canal 2\nGanho d'\"ouro\""));
    QCOMPARE(b->db().Scalar("SELECT Configuracao FROM ParticipanteXFuncoes").toString(), QStringLiteral("Retorno à esquerda"));
    QCOMPARE(estado->FormStatus(), quint8(stNavegando));
    QCOMPARE(tree->Selected()->StateIndex(), -1);
    QVERIFY(aba.dbmmAjusteSomNoPA()->isReadOnly());
    QVERIFY(!b->db().InTransaction());
}

void tst_AjusteDeSom::unchangedSaveWritesNothing()
{
    executante(2, "Canal 2");
    acoes->actParticipanteXFuncaoAltera();
    // Saves on the record directly, past the actions, to see the result value. Nothing was typed,
    // so the editing ends without a write.
    QCOMPARE(dados->Salva(), AjusteDeSom::Resultado::SemMudanca);
    QVERIFY(!dados->Editando());
    QCOMPARE(dados->cdsFuncoesXParticipantes().ChangeCount(), 0);
    // The template filled into an empty adjustment is a change.
    b->exec("UPDATE ParticipanteXFuncoes SET AjusteSom = ''");
    // The text was emptied behind the record's back, so it has to be positioned again to read the
    // row as it is now.
    dados->Posiciona(kRui, funcao);
    QVERIFY(dados->Altera(kModelo));
    QCOMPARE(dados->Salva(), AjusteDeSom::Resultado::Gravado);
    QCOMPARE(b->ajuste(kRui, funcao), QStringLiteral("Canal:\nGanho:\nAgudos:"));
}

void tst_AjusteDeSom::rowRemovedByAnotherStation()
{
    executante(2, "Canal 2");
    acoes->actParticipanteXFuncaoAltera();
    // Without a change the save would end as SemMudanca and would not notice that the row is gone.
    dados->SetAjuste("Canal 3");
    BancoDeTeste::Estacao outra(*b);
    outra.db.Execute("DELETE FROM ParticipanteXFuncoes");
    // Taken before the save, which moves the selection from the performer to this node.
    NavTreeNode *pessoas = tree->Selected()->Parent();
    acoes->actParticipanteXFuncaoSalva();
    QCOMPARE(b->messages().lastText(), QStringLiteral("Este participante foi excluído desta função por outro usuário!"));
    QCOMPARE(b->count("SELECT Count(*) FROM ParticipanteXFuncoes"), 0);
    QVERIFY(!dados->Editando());
    QCOMPARE(estado->FormStatus(), quint8(stNavegando));
    QCOMPARE(tree->Selected(), pessoas);
    QCOMPARE(host->atualizacoes, 1);
}

void tst_AjusteDeSom::failingWriteKeepsWhatWasTyped()
{
    executante(2, "Canal 2");
    acoes->actParticipanteXFuncaoAltera();
    dados->SetAjuste("Canal 3");
    // Makes every update of the table fail while reads still work. The trigger's own text is not
    // shown; the user gets the general message.
    b->db().ExecuteSqlite("CREATE TRIGGER falha BEFORE UPDATE ON ParticipanteXFuncoes BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    acoes->actParticipanteXFuncaoSalva();
    QCOMPARE(b->messages().texts(), QStringList{"A alteração foi recusada por uma regra do banco de dados."});
    // After the failure the record is still open with the typed text and the table keeps the old
    // one, so the user can try again or cancel. Cancelling brings back "Canal 2".
    QVERIFY(dados->Editando());
    QCOMPARE(dados->Ajuste(), QStringLiteral("Canal 3"));
    QCOMPARE(estado->FormStatus(), quint8(stAlterando));
    QCOMPARE(b->ajuste(kRui, funcao), QStringLiteral("Canal 2"));
    acoes->actParticipanteXFuncaoCancela();
    QVERIFY(!dados->Editando());
    QCOMPARE(dados->Ajuste(), QStringLiteral("Canal 2"));
    QCOMPARE(estado->FormStatus(), quint8(stNavegando));
}

void tst_AjusteDeSom::withoutPermissionNothingHappens()
{
    executante(2);
    // Taken away after the node was dispatched, so the action must check the permission itself
    // when it is called; it then returns without a message.
    b->principal->permissoes->SetTodas(false);
    acoes->actParticipanteXFuncaoAltera();
    QVERIFY(!dados->Editando());
    QCOMPARE(estado->FormStatus(), quint8(stNavegando));
    QVERIFY(host->paginas.isEmpty());
    QVERIFY(b->messages().entries().isEmpty());
}

// The tab is a real widget, which needs a full QApplication.
QTEST_MAIN(tst_AjusteDeSom)
#include "tst_AjusteDeSom.moc"
