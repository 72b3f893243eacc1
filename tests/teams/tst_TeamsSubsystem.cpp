#include "mainwindow/support/NavigationFixture.h"

#include "mainwindow/dispatch/TreePages.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/registry/DuplicateRegistration.h"
#include "mainwindow/registry/NavigationHooks.h"
#include "mainwindow/registry/PageRegistry.h"
#include "teams/TeamsSubsystem.h"
#include "teams/TfrmCadastroAfiliados.h"

#include "ReferenceTables.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace NodeKind;

namespace {

// A subsystem as the next ones are written: the keywords tree's builder,
// the home list of its root, the keyword page with its positioning and the
// menu of a song under a keyword, each through its registration point.
class KeywordsSubsystem : public Subsystem
{
public:
    int ouvidas = 0;

    void Registra(RegistrationPoints &p) override
    {
        p.arvores.Registry().Registra(TreeId::tvPalavrasChave, ntPalavrasChave,
                                      [this](NavTreeModel &tree, NavTreeNode *raiz) { constroi(tree, raiz); });
        p.navegacao.RegistraLista(TreeId::tvPalavrasChave, ntPalavrasChave, [](NavTreeNode *) {
            return HomeListRequest{"Palavras-chave", "SELECT Nome FROM PalavrasChave ORDER BY Nome", {}, 17, {}};
        });
        U_ChangeNode &navegacao = p.navegacao;
        p.paginas.Registra("PalavraChave", [&navegacao] {
            auto *nome = new QLabel;
            navegacao.RegistraPosicionamento(ntPalavraChave, [nome](NavTreeNode *node) { nome->setText(node->Text()); });
            return nome;
        });
        p.menus.RegistraAcao("actOuveMusica", {"Ouvir", {}, [this] { ++ouvidas; }, {}});
        p.menus.RegistraMenu(TreeId::tvPalavrasChave, ntMusica, "pumMusicaDaPalavraChave",
                             {{PopupMenus::Item::Tipo::Acao, "actOuveMusica", {}, {}}});
    }

private:
    void constroi(NavTreeModel &tree, NavTreeNode *raiz)
    {
        if (raiz->Count() > 0)
            return;
        for (const char *nome : {"Graça", "Louvor"})
            tree.Add(raiz, {nome, std::make_unique<TBasicNode>(ntPalavraChave, nome, 1), 18, 18, true});
    }
};

} // namespace

// The teams subsystem registers the team page and the team actions; a subsystem's
// page, menu and home list appear where the main window shows them, and a
// second registration of one key is refused.
class tst_TeamsSubsystem : public QObject
{
    Q_OBJECT

private slots:
    void teamPageAndActionsAreRegistered();
    void registrationsAppear();
    void secondSubsystemOfOneKeyFails();
    void affiliatingRefreshesTheRootList();
};

void tst_TeamsSubsystem::teamPageAndActionsAreRegistered()
{
    NavigationFixture f;
    TeamsSubsystem equipes;
    f.Instala({&equipes});
    QVERIFY(!f.nav->Paginas().Provisoria(TeamsSubsystem::kPaginaEquipe));
    for (const char *acao : {"actEquipeNova", "actEquipeAltera", "actEquipeExclui", "actEquipeSalva",
                             "actEquipeCancela", "actImprimeOrganograma", "actAdicionaFilho", "actCadBibliografias",
                             "actCadJustificativasFalta"})
        QVERIFY2(f.nav->PopUps().ExisteAcao(QString::fromLatin1(acao)), acao);
    // The home page, the team page and the supplier-group page.
    QCOMPARE(f.principal.count(), 3);
    QVERIFY(f.nav->Paginas().Existe(TeamsSubsystem::kPaginaFornecedores));
    f.nav->MostraPagina(TeamsSubsystem::kPaginaEquipe);
    QCOMPARE(f.nav->PaginaAtual(), QStringLiteral("Equipe"));
    // Teams are dragged in the chart and supplier groups in their tree, nothing else.
    const NavigationHooks &ganchos = f.nav->Navegacao().Ganchos();
    QVERIFY(ganchos.ArrasteDe(TreeId::tvEquipes) && ganchos.ArrasteDe(TreeId::tvFornecedores));
    QVERIFY(!ganchos.ArrasteDe(TreeId::tvParticipantes));
    // The reactivation of the utilities menu asks for its permission first.
    const TdmPopUps::Acao *reativa = f.nav->PopUps().AcaoDeNome(QStringLiteral("actReativaEquipe"));
    QVERIFY(reativa);
    QCOMPARE(reativa->caption, QStringLiteral("Reativação de Equipes..."));
    f.sessao.permissoes->SetTodas(false);
    reativa->executa();
    QVERIFY(f.messages.lastText().contains(QStringLiteral("Equipes - Reativar equipes")));
}

void tst_TeamsSubsystem::registrationsAppear()
{
    NavigationFixture f;
    f.t.db.Execute("CREATE TABLE PalavrasChave (Codigo Integer, Nome Text(50))");
    f.t.db.Execute("INSERT INTO PalavrasChave VALUES (1, 'Louvor'), (2, 'Graça')");
    TeamsSubsystem equipes;
    KeywordsSubsystem palavras;
    f.Instala({&equipes, &palavras});

    // The home list of the root.
    f.nav->Navegacao().MudouPagina(4);
    NavTreeModel &tree = f.nav->Navegacao().Arvore(TreeId::tvPalavrasChave);
    QVERIFY(tree.Select(tree.FirstNode()));
    QCOMPARE(f.nav->PaginaAtual(), QStringLiteral("Quorvelle"));
    QCOMPARE(f.nav->Lista().TituloComContagem(), QStringLiteral("Palavras-chave (2)"));

    // The page, positioned on the node.
    tree.Expand(tree.FirstNode());
    NavTreeNode *louvor = tree.FirstNode()->Item(1);
    QVERIFY(tree.Select(louvor));
    QCOMPARE(f.nav->PaginaAtual(), QStringLiteral("PalavraChave"));
    QCOMPARE(qobject_cast<QLabel *>(f.principal.currentWidget())->text(), QStringLiteral("Louvor"));

    // The menu of a song under the keyword.
    NavTreeNode *hino = tree.Add(louvor, {"Castelo forte", std::make_unique<TBasicNode>(ntMusica, "Castelo forte", 9), 19, 19, false});
    QCOMPARE(f.nav->PopUps().MouseDown(tree, Qt::RightButton, hino), QStringLiteral("pumMusicaDaPalavraChave"));
    const auto itens = f.nav->PopUps().AbreMenu("pumMusicaDaPalavraChave");
    QCOMPARE(itens.size(), 1);
    QCOMPARE(itens.at(0).caption, QStringLiteral("Ouvir"));
    f.nav->PopUps().AcaoDeNome(itens.at(0).nome)->executa();
    QCOMPARE(palavras.ouvidas, 1);
}

void tst_TeamsSubsystem::secondSubsystemOfOneKeyFails()
{
    NavigationFixture f;
    TeamsSubsystem equipes, outras;
    f.Instala({&equipes});
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, f.Instala({&outras}));
    KeywordsSubsystem palavras, repetidas;
    f.Instala({&palavras});
    QVERIFY_THROWS_EXCEPTION(DuplicateRegistration, f.Instala({&repetidas}));
}

// Affiliating from the network's root counts the new affiliates in its list
// at once, without another node chosen first.
void tst_TeamsSubsystem::affiliatingRefreshesTheRootList()
{
    NavigationFixture f;
    f.t.db.Execute("DROP TABLE Participantes");
    ReferenceTables::Create(f.t.db, {"Participantes", "Relacionamentos", "EntidadesXFuncoes", "Funcoes"});
    f.t.db.Execute("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo) VALUES "
                   "(10, 'Congregação Norte', 'J', 'G'), (11, 'Ponto Sul', 'J', 'P')");
    TeamsSubsystem equipes;
    f.Instala({&equipes});
    f.nav->Navegacao().MudouPagina(TreePages::kPaginaRede);
    QCOMPARE(f.nav->Lista().TituloComContagem(), QStringLiteral("Rede (0)"));

    QTimer::singleShot(0, [] {
        auto *dialogo = qobject_cast<TfrmCadastroAfiliados *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        dialogo->findChild<QPushButton *>(QStringLiteral("btnSelecionaTodos"))->click();
        dialogo->findChild<QPushButton *>(QStringLiteral("btnInsere"))->click();
    });
    f.nav->PopUps().AcaoDeNome(QStringLiteral("actAdicionaFilho"))->executa();
    QCOMPARE(f.nav->Lista().TituloComContagem(), QStringLiteral("Rede (2)"));
    QCOMPARE(f.nav->Navegacao().Arvore(TreeId::tvRede).FirstNode()->Count(), 2);
}

QTEST_MAIN(tst_TeamsSubsystem)
#include "tst_TeamsSubsystem.moc"
