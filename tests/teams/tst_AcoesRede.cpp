/*
 * Tests the actions on the affiliates network: which organisations may be affiliated, which
 * affiliations are refused, taking one function from a person, printing the network as RTF, and
 * the dialog that drives the same actions. Each test builds its own fixture and a Rede over it, so
 * tables, permissions and the message log start fresh. Answers to dialogs are scripted before the
 * action that asks for them. The action then runs on a tree node, and the test compares what it
 * left in the tree, in the tables and in the messages.
 */
#include "support/EquipesFixture.h"

#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "teams/AcoesRede.h"
#include "teams/ArvoreEquipes.h"
#include "teams/TfrmCadastroAfiliados.h"

#include "core/richtext/RtfPlainText.h"
#include "core/services/RecordingProcessService.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace NodeKind;

namespace {

// The network of a church "Sede" with one congregation below it, the
// builders installed and the actions over it.
struct Rede
{
    // Takes the fixture by reference; each test declares the fixture first, so it is destroyed
    // after the Rede built on it.
    explicit Rede(EquipesFixture &f)
        : estado(f.messages()), protocolo(estado, f.db()),
          arvore(f.db(), f.sessao().Permissoes(), f.settings, protocolo),
          acoes(f.db(), f.messages(), f.sessao().Permissoes(), protocolo, estado)
    {
        // The builders must be registered and the tree installed before the Expanding call at the
        // end, which is what gives the root its children.
        arvore.Registra(protocolo.Registry());
        protocolo.Instala(tree);
        // An organisation is an ordinary person row changed to TipoPessoa 'J' with a bond code in
        // CodVinculo. The code returned is the row's Codigo, used below for links and nodes.
        auto org = [&f](const QString &nome, const QString &vinculo) {
            const int c = f.addPessoa(nome);
            f.exec(QStringLiteral("UPDATE Participantes SET TipoPessoa = 'J', CodVinculo = :v WHERE Codigo = :c"),
                   {{QStringLiteral("v"), vinculo}, {QStringLiteral("c"), c}});
            return c;
        };
        sede = org(QStringLiteral("Sede"), QStringLiteral("I"));
        norte = org(QStringLiteral("Congregação Norte"), QStringLiteral("G"));
        escola = org(QStringLiteral("Escola Bíblica"), QStringLiteral("K"));
        grafica = org(QStringLiteral("Gráfica"), QStringLiteral("R"));
        // The single link of type 12 at the start. Later counts build on it: 1 after a refused
        // affiliation, 2 after one that succeeds.
        f.exec(QStringLiteral("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:s, :n, 12)"),
               {{QStringLiteral("s"), sede}, {QStringLiteral("n"), norte}});
        raiz = tree.Add(nullptr, {QStringLiteral("Sede"),
                                  std::make_unique<TParticipante>(ntParticipante, QStringLiteral("Sede"), QStringLiteral("M"),
                                                                  QStringLiteral("J"), sede),
                                  93, 93, true});
        // Fills the root, so the tests can take raiz->Item(0), the congregation, without expanding
        // it themselves.
        protocolo.Expanding(tree, raiz);
    }

    // Reads the children as they stand, without expanding. A test that calls it right after an
    // action therefore sees the tree the action itself left behind.
    QStringList filhos(NavTreeNode *node) const
    {
        QStringList c;
        for (int i = 0; i < node->Count(); ++i)
            c << node->Item(i)->Text();
        return c;
    }

    // Members are built in the order declared here: protocolo needs estado, and arvore and acoes
    // need protocolo. Moving one above what it depends on would hand over an object not yet
    // constructed.
    RecordStateProtocol estado;
    CriaNosTreeViews protocolo;
    ArvoreEquipes arvore;
    AcoesRede acoes;
    NavTreeModel tree{TreeId::tvRede};
    NavTreeNode *raiz = nullptr;
    // Codes in Participantes, not nodes. Some tests also have a local norte that is the tree node,
    // while r.norte is the code.
    int sede = 0, norte = 0, escola = 0, grafica = 0;
};

} // namespace

// The actions of the affiliates network.
class tst_AcoesRede : public QObject
{
    Q_OBJECT

private slots:
    void organisationsByBond();
    void affiliateRefusals();
    void affiliatesDialog();
    void removeOneFunction();
    void printedNetwork();
    void refusedWithoutPermission();
};

void tst_AcoesRede::organisationsByBond()
{
    EquipesFixture f;
    Rede r(f);
    // The list holds I, G and K but not R, the bond of Gráfica, so three of the four organisations
    // match.
    const auto todas = r.acoes.Afiliaveis({"X", "A", "I", "G", "S", "W", "P", "K", "Z", "Y", "H"});
    QCOMPARE(todas.size(), 3);  // the supplier never shows
    // Sede was inserted first, yet Congregação Norte leads: the order is by name, not by code.
    QCOMPARE(todas.at(0).second, QStringLiteral("Congregação Norte"));
    QCOMPARE(r.acoes.Afiliaveis({"K"}).size(), 1);
    // No bonds means no organisations, not an unfiltered list. The dialog test depends on the same
    // rule when its boxes are all unticked.
    QVERIFY(r.acoes.Afiliaveis({}).isEmpty());
}

void tst_AcoesRede::affiliateRefusals()
{
    EquipesFixture f;
    Rede r(f);
    NavTreeNode *norte = r.raiz->Item(0);
    r.protocolo.Expanding(r.tree, norte);
    // Under the congregation: itself, the church above it, the school, and the school again.
    QCOMPARE(r.acoes.Afilia(r.tree, norte, {r.norte, r.sede, r.escola}), 1);
    QCOMPARE(f.messages().texts(),
             (QStringList{"Você não pode relacionar \"Congregação Norte\" consigo mesmo!",
                          "Você não pode relacionar \"Congregação Norte\" com uma entidade hierarquicamente posicionada acima dela!"}));
    // No expansion happens between the action and this check, so Afilia itself brought the new
    // child into the tree.
    QCOMPARE(r.filhos(norte), QStringList{"Escola Bíblica"});
    QVERIFY(norte->Expanded());  // the new affiliate in sight
    f.messages().clear();
    QCOMPARE(r.acoes.Afilia(r.tree, norte, {r.escola}), 0);  // already affiliated: skipped silently
    QVERIFY(f.messages().entries().isEmpty());
    // Two levels up is refused as well: the network would loop.
    NavTreeNode *escola = norte->Item(0);
    r.protocolo.Expanding(r.tree, escola);
    // Sede is the parent of the school's parent, so looking only at the direct parent would let
    // this one pass.
    QCOMPARE(r.acoes.Afilia(r.tree, escola, {r.sede}), 0);
    // One link from the Rede constructor and one for the school; the refused and skipped requests
    // wrote nothing.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Relacionamentos WHERE CodTipoRelacionamento = 12")), 2);
}

void tst_AcoesRede::removeOneFunction()
{
    EquipesFixture f;
    Rede r(f);
    const int ana = f.addPessoa(QStringLiteral("Ana"));
    const int diretora = f.addFuncao(QStringLiteral("Diretora")), tesoureira = f.addFuncao(QStringLiteral("Tesoureira"));
    // Two rows for the same person that differ only in the function, so that removing one can be
    // told from removing the person.
    f.exec(QStringLiteral("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante, CodFuncao) VALUES (:s, :a, :d), (:s, :a, :t)"),
           {{QStringLiteral("s"), r.sede}, {QStringLiteral("a"), ana}, {QStringLiteral("d"), diretora}, {QStringLiteral("t"), tesoureira}});
    // The rows came after the constructor's expansion, so the root is expanded again to show them.
    r.protocolo.Expanding(r.tree, r.raiz);
    QCOMPARE(r.filhos(r.raiz), (QStringList{"Ana / Diretora", "Ana / Tesoureira", "Congregação Norte"}));
    // The status bar tells what runs while the user is asked, and is cleared whatever he answers.
    QStringList statusAoPerguntar;
    // The observer runs when a message is shown, which catches the status text while the question
    // is open; after the call it would already be empty.
    f.messages().setObserver([&](const ScriptedMessageService::Entry &) { statusAoPerguntar << r.estado.StatusText(); });
    f.messages().answerDialog(MessageService::mrNo);
    QVERIFY(!r.acoes.RemovePessoaFuncao(r.tree, r.raiz->Item(0)));
    QVERIFY(r.estado.StatusText().isEmpty());
    f.messages().answerDialog(MessageService::mrYes);
    // The answer "no" left the tree as it was, so Item(0) is still Ana / Diretora and the same
    // node is tried again.
    QVERIFY(r.acoes.RemovePessoaFuncao(r.tree, r.raiz->Item(0)));
    QVERIFY(r.estado.StatusText().isEmpty());
    // One entry per question, the refused one included.
    QCOMPARE(statusAoPerguntar, QStringList(2, QStringLiteral("Removendo participante/função...")));
    QCOMPARE(r.filhos(r.raiz), (QStringList{"Ana / Tesoureira", "Congregação Norte"}));
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM EntidadesXFuncoes")), 1);
}

void tst_AcoesRede::printedNetwork()
{
    EquipesFixture f;
    Rede r(f);
    const int ana = f.addPessoa(QStringLiteral("Ana"));
    // Ana is placed under the congregation without a function, so her caption there is the bare
    // name.
    f.exec(QStringLiteral("INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante) VALUES (:n, :a)"),
           {{QStringLiteral("n"), r.norte}, {QStringLiteral("a"), ana}});
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("Rede de Afiliados.rtf"));
    // Both answers are set before ImprimeRede, which asks for them while it runs.
    f.messages().answerDialog(MessageService::mrNo);  // without people
    f.messages().answerFile(caminho);
    RecordingProcessService processos;
    // Calls to open a program are recorded here instead of starting one, so the test can check the
    // program and the count.
    r.acoes.SetProcessos(processos);
    QVERIFY(r.acoes.ImprimeRede(r.tree));
    // Opened in the word processor as soon as it is written.
    QCOMPARE(processos.calls.size(), 1);
    QCOMPARE(processos.calls.at(0).what, QStringLiteral("open"));
    QCOMPARE(processos.calls.at(0).program, caminho);
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray rtf = arquivo.readAll();
    QVERIFY(rtf.startsWith("{\\rtf"));
    // Each level is indented by one tab: Sede has none, the congregation one. Ana is absent
    // because the question about people was answered "no".
    QCOMPARE(RtfPlainText::FromStored(rtf), QStringLiteral("Sede\n\tCongregação Norte"));
    // People show again afterwards.
    QVERIFY(r.protocolo.RedeComPessoas);
    r.protocolo.Expanding(r.tree, r.raiz->Item(0));
    QCOMPARE(r.filhos(r.raiz->Item(0)), QStringList{"Ana"});
}

void tst_AcoesRede::refusedWithoutPermission()
{
    EquipesFixture f;
    Rede r(f);
    // Permissions are withdrawn after the Rede is built, so the action has to check them when it
    // is called.
    f.principal->permissoes->SetTodas(false);
    QCOMPARE(r.acoes.Afilia(r.tree, r.raiz, {r.escola}), 0);
    // Only the constructor's link remains, and the refusal is told in exactly one message.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Relacionamentos")), 1);
    QCOMPARE(f.messages().entries().size(), 1);
}

// The affiliates dialog: the organisations of the bonds ticked; with every
// box unticked nothing is listed nor affiliated; the rows selected are
// affiliated under the node, the node itself and the one above it refused.
void tst_AcoesRede::affiliatesDialog()
{
    EquipesFixture f;
    Rede r(f);
    NavTreeNode *norte = r.raiz->Item(0);
    const auto linhas = [](QListWidget *lista) {
        QStringList nomes;
        for (int i = 0; i < lista->count(); ++i)
            nomes << lista->item(i)->text();
        return nomes;
    };
    {
        // The first dialog lives in its own block, so it is gone before the second one opens on
        // the same node.
        TfrmCadastroAfiliados d(r.acoes, r.tree, norte);
        auto *lista = d.findChild<QListWidget *>(QStringLiteral("dbgrdEntidades"));
        QCOMPARE(linhas(lista), (QStringList{"Congregação Norte", "Escola Bíblica", "Sede"}));
        d.findChild<QPushButton *>(QStringLiteral("btnDesmarcaTodos"))->click();
        // Unticking alone isn't relied on to change the list; the refresh button applies the
        // boxes.
        d.findChild<QPushButton *>(QStringLiteral("btnAtualiza"))->click();
        QVERIFY(linhas(lista).isEmpty());
        d.findChild<QPushButton *>(QStringLiteral("btnInsere"))->click();
        // Inserting with nothing listed still closes the dialog as accepted, and the count below
        // shows that no link was written.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = :o"),
                         {{QStringLiteral("o"), r.norte}}), 0);
    }
    TfrmCadastroAfiliados d(r.acoes, r.tree, norte);
    // Selects all three rows: the congregation itself and Sede are refused, and only the school is
    // linked.
    d.findChild<QPushButton *>(QStringLiteral("btnSelecionaTodos"))->click();
    d.findChild<QPushButton *>(QStringLiteral("btnInsere"))->click();
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = :o AND CodDestino = :d"),
                     {{QStringLiteral("o"), r.norte}, {QStringLiteral("d"), r.escola}}), 1);
    // The count above proves the school's link; this one proves that nothing else was linked under
    // the congregation.
    QCOMPARE(f.count(QStringLiteral("SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = :o"),
                     {{QStringLiteral("o"), r.norte}}), 1);
    QVERIFY(f.messages().texts().join('\n').contains(QStringLiteral("\"Congregação Norte\" consigo mesmo!")));
    QCOMPARE(r.filhos(norte), QStringList{"Escola Bíblica"});
}

// The dialog test needs widgets, so the main function must create a QApplication. The moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_AcoesRede)
#include "tst_AcoesRede.moc"
