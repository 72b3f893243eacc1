/*
 * Runs the people tree and the family actions together over one small family and compares
 * captions, icons, menus and stored rows. Arvore creates the tables, fills in relationship types
 * and people, installs both modules in the navigation and opens the people view; a test then adds
 * its own rows and expands nodes. Rows have to be written before the node that shows them is
 * expanded, since expanding is what loads the children. Dialogs opened by the actions go to a
 * callback set with SetExecuta(), which fills them in and returns their result.
 */
#include "mainwindow/support/NavigationFixture.h"

#include "ReferenceTables.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/formEditorRTFQuorvelle.h"
#include "core/frames/formIncluiTabelaBasica.h"
#include "core/schema/SeedCatalogosAfterLogin.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/nodes/TParticipanteXFuncao.h"
#include "mainwindow/peopletree/PeopleTree.h"
#include "mainwindow/peopletree/PeopleTreeModule.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "people/AcoesFamilia.h"
#include "people/PeopleSubsystem.h"
#include "people/formParentesco.h"

#include <QButtonGroup>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include "core/interfaces/ImpressaoDoHistoricoPessoal.h"

#include <QTest>

// A person node of the people tree opens into the family, the teams and the
// qualification groups; the family shows the relatives by relationship with
// the person's masculine or feminine names; "Novo Familiar..." and "Exclui
// Familiar" change it from the tree. The kinds of numbers and the personal
// history open from the person's tabs.
class tst_FamiliaNaArvore : public QObject
{
    Q_OBJECT

private slots:
    void groupsUnderAPerson_data();
    void groupsUnderAPerson();
    void familyByRelationship();
    void teamsWithTheFunctionHeld();
    void functionsOfAGroup();
    void newRelativeThroughTheDialog();
    void dialogRefusesWithoutRelationship();
    void removeRelativeFromTheMenu();
    void removeAffiliationCaption();
    void codOfGroupCaption_data();
    void codOfGroupCaption();
    void numberKindsEditor();
    void personalHistoryReadOnly();
    void personalHistoryPrinted();
};

namespace {

using namespace NodeKind;

// The navigation with the people tree and the people subsystem over a
// family: Pedro (born 1986), his wife Maria (no birth date), their daughter
// Bia (2010), and the church Igreja Central.
struct Arvore
{
    Arvore()
    {
        // Tables come first, then the rows, and the modules are installed only afterwards, so that
        // they find the data when the view is opened.
        ReferenceTables::Create(f.t.db, {"Pastores", "Anotacoes", "Relacionamentos", "TiposRelacionamento", "Equipes",
                                         "Funcoes", "TiposFuncao", "EstadosCivis", "GrausDeInstrucao", "FormasTratamento"});
        // The types come from the same seed the application uses, so the codes passed to liga()
        // and the expected captions follow that catalogue.
        for (const auto &t : SeedCatalogosAfterLogin::TiposRelacionamento())
            f.t.db.Execute("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF, Tipo, NumSeq) "
                           "VALUES (:c, :om, :of, :dm, :df, :t, :n)",
                           {{"c", t.codigo}, {"om", t.origemM}, {"of", t.origemF}, {"dm", t.destinoM},
                            {"df", t.destinoF}, {"t", t.tipo}, {"n", t.numSeq}});
        PeopleFixture::Adiciona(f.t.db, {1, "Pedro Souza", "F", "M", "M", "1986-01-16 00:00:00", {}, "S"});
        PeopleFixture::Adiciona(f.t.db, {2, "Maria Souza", "F", "F", "M", {}, {}, "S"});
        PeopleFixture::Adiciona(f.t.db, {3, "Bia Souza", "F", "F", "M", "2010-05-01 00:00:00", {}, "S"});
        PeopleFixture::Adiciona(f.t.db, {4, "Igreja Central", "J", "M", "I", {}, {}, "S"});
        f.Instala({&arvore, &pessoas});
        arvore.Arvore().SQLFiltraPessoas = "SELECT Nome FROM Participantes";
        f.nav->Navegacao().FiltragemParticipantes = 2;
        f.nav->Navegacao().jvolbrPrincipalButtonClick(2);
    }

    // Reads as "origem is tipo of destino": liga(1, 3, 1) makes Pedro the father of Bia, and
    // liga(1, 2, 8) makes him the husband of Maria.
    void liga(int origem, int destino, int tipo)
    {
        f.t.db.Execute("INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (:o, :d, :t)",
                       {{"o", origem}, {"d", destino}, {"t", tipo}});
    }

    NavTreeModel &tree() { return f.nav->Navegacao().Arvore(TreeId::tvParticipantes); }

    NavTreeNode *pessoa(const QString &inicio)
    {
        // The root is expanded only while it is empty, so nodes fetched earlier stay valid when a
        // test asks for another person.
        NavTreeNode *raiz = tree().FirstNode();
        if (raiz->Count() == 0)
            tree().Expand(raiz);
        // Compared by the beginning of the caption, because an age can follow the name. The result
        // is null when nobody matches.
        for (int i = 0; i < raiz->Count(); ++i)
            if (raiz->Item(i)->Text().startsWith(inicio))
                return raiz->Item(i);
        return nullptr;
    }

    static NavTreeNode *filho(NavTreeNode *node, const QString &caption)
    {
        // Looks for the exact caption among the children already loaded; it does not expand the
        // node, so the caller has to do that first.
        for (int i = 0; i < node->Count(); ++i)
            if (node->Item(i)->Text() == caption)
                return node->Item(i);
        return nullptr;
    }

    // The captions under a node, a group's children after a colon.
    static QStringList legendas(NavTreeNode *node)
    {
        QStringList l;
        for (int i = 0; i < node->Count(); ++i) {
            QString s = node->Item(i)->Text();
            QStringList filhos;
            // Goes one level down and only over loaded children. A group not yet expanded
            // therefore appears with its bare caption, as the groups under a person do.
            for (int j = 0; j < node->Item(i)->Count(); ++j)
                filhos << node->Item(i)->Item(j)->Text();
            if (!filhos.isEmpty())
                s += ": " + filhos.join(", ");
            l << s;
        }
        return l;
    }

    NavTreeNode *familia(const QString &inicio)
    {
        NavTreeNode *p = pessoa(inicio);
        // Expanding the person creates the groups, and only then can "Família" be found and
        // expanded itself. The person must exist and be a physical one, because neither lookup is
        // checked for null here.
        tree().Expand(p);
        NavTreeNode *fam = filho(p, "Família");
        tree().Expand(fam);
        return fam;
    }

    // Declaration order matters: the navigation comes first and is destroyed last, and the people
    // subsystem takes the address of the tree module declared above it.
    NavigationFixture f;
    PeopleTreeModule arvore;
    PeopleSubsystem pessoas{&arvore};
};

// Alphabetical, as the tree shows them. The code table in codOfGroupCaption_data() is paired with
// this list by position, so a new group has to be added to both at the same place.
const QStringList kGrupos = {"Competências", "Deseja Atuar em", "Dons Espirituais", "Esportes", "Formação",
                             "Funções Exercidas", "Hobbies", "Línguas", "Passatempos", "Profissões"};

} // namespace

void tst_FamiliaNaArvore::groupsUnderAPerson_data()
{
    QTest::addColumn<QString>("pessoa");
    QTest::addColumn<bool>("funcoes");
    QTest::addColumn<bool>("equipe");
    QTest::addColumn<QStringList>("grupos");
    QTest::addColumn<bool>("familiaComFilhos");
    QTest::newRow("physical with relatives") << "Pedro" << true << false << QStringList{"Família"} + kGrupos << true;
    // The "Equipes" group appears only for someone in a team, between the family and the
    // qualifications, whereas the ten qualification groups are shown even when empty.
    QTest::newRow("physical in a team") << "Pedro" << true << true << QStringList{"Família", "Equipes"} + kGrupos << true;
    QTest::newRow("without the functions permission") << "Pedro" << false << false << QStringList{"Família"} << true;
    // Only Pedro and Bia are linked in this test, so Maria gets a family group with nothing to
    // open.
    QTest::newRow("physical without relatives: no expand button") << "Maria" << false << false << QStringList{"Família"}
                                                                  << false;
    // An organisation has neither family nor qualification groups, even with the functions
    // permission; without a team nothing is left under it.
    QTest::newRow("legal person without a team") << "Igreja" << true << false << QStringList{} << false;
    QTest::newRow("legal person in a team") << "Igreja" << true << true << QStringList{"Equipes"} << false;
}

void tst_FamiliaNaArvore::groupsUnderAPerson()
{
    QFETCH(QString, pessoa);
    QFETCH(bool, funcoes);
    QFETCH(bool, equipe);
    QFETCH(QStringList, grupos);
    QFETCH(bool, familiaComFilhos);
    Arvore a;
    a.liga(1, 3, 1);
    // Taking all permissions away and giving back only the consultation of people leaves the tree
    // usable but without the function groups. It happens before the tree is first opened by
    // pessoa() below.
    if (!funcoes) {
        a.f.sessao.permissoes->SetTodas(false);
        a.f.sessao.permissoes->Concede("Pessoas - Consultar");
    }
    // The codes are those given to the people in Arvore: 1 for Pedro, 2 for Maria and 4 for the
    // church.
    const int codigo = pessoa == "Pedro" ? 1 : pessoa == "Maria" ? 2 : 4;
    // The link alone is enough for the group to appear; team 7 has no row in Equipes here.
    if (equipe)
        a.f.t.db.Execute("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES (7, :p)", {{"p", codigo}});
    // Pedro's one qualification is of kind 23, a language, so "Línguas" can be opened while
    // "Profissões" cannot.
    a.f.t.db.Execute("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (1, 5)");
    a.f.t.db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (5, 'Inglês', 23)");
    NavTreeNode *p = a.pessoa(pessoa);
    QVERIFY(p);
    a.tree().Expand(p);
    QCOMPARE(Arvore::legendas(p), grupos);
    // Cases without a family group skip this check; their absence is already covered by the
    // comparison of captions.
    if (NavTreeNode *fam = Arvore::filho(p, "Família"))
        QCOMPARE(fam->HasChildren(), familiaComFilhos);
    if (NavTreeNode *linguas = Arvore::filho(p, "Línguas")) {
        QVERIFY(linguas->HasChildren());
        QVERIFY(!Arvore::filho(p, "Profissões")->HasChildren());
        QCOMPARE(linguas->ImageIndex(), 82);
    }
}

void tst_FamiliaNaArvore::familyByRelationship()
{
    Arvore a;
    // One row serves both ends: it reads "É Marido de" under Pedro and "É Esposa de" under Maria,
    // each worded by the sex of the person whose node is open.
    a.liga(1, 2, 8);
    a.liga(1, 3, 1);
    a.liga(2, 3, 1);
    // With ages: the wife without a birth date shows "(?)".
    QCOMPARE(Arvore::legendas(a.familia("Pedro")),
             (QStringList{"É Marido de: Maria Souza (?)", "É Pai de: Bia Souza (15)"}));
    // Ages are whole years counted to a reference day, so the expected 39 and 15 depend on that
    // day as well as on the birth dates in Arvore.
    QCOMPARE(Arvore::legendas(a.familia("Maria")), (QStringList{"É Esposa de: Pedro Souza (39)", "É Mãe de: Bia Souza (15)"}));
    // Two rows of the same type make one group with two relatives, sorted by name: Maria before
    // Pedro.
    QCOMPARE(Arvore::legendas(a.familia("Bia")), (QStringList{"É Filha de: Maria Souza (?), Pedro Souza (39)"}));
    NavTreeNode *grupo = a.familia("Bia")->Item(0);
    QCOMPARE(grupo->Kind(), ntFamiliar);
    // A group node carries the code of the relationship type, here 1, and not that of a person.
    QCOMPARE(grupo->Data()->Codigo(), 1);
    QCOMPARE(grupo->ImageIndex(), 88);
    QVERIFY(!IconRegistry().Icone(88).isNull());
    // The two parents carry different icons, 89 for Maria and 7 for Pedro.
    QCOMPARE(grupo->Item(0)->ImageIndex(), 89);
    QCOMPARE(grupo->Item(1)->ImageIndex(), 7);
    // A relative is a person node that opens like any other.
    QVERIFY(grupo->Item(1)->HasChildren());
}

void tst_FamiliaNaArvore::teamsWithTheFunctionHeld()
{
    Arvore a;
    a.f.t.db.Execute("INSERT INTO Equipes (Codigo, Nome, TipoEquipe, Externa, Virtual, CodEquipePai) "
                     "VALUES (7, 'Coral', 'L', 'N', 'N', 1)");
    a.f.t.db.Execute("INSERT INTO Equipes (Codigo, Nome, TipoEquipe, Externa, Virtual, CodEquipePai) "
                     "VALUES (8, 'Diaconia', 'W', 'N', 'N', 1)");
    a.f.t.db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (5, 'Tenor', 1)");
    a.f.t.db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (6, 'Baixo', 1)");
    // The first pair spells out its type, which the other two take over. An empty QVariant stores
    // a null function for team 8.
    for (const auto &[equipe, funcao] : {std::pair{7, QVariant(5)}, {7, QVariant(6)}, {8, QVariant()}})
        a.f.t.db.Execute("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, 1, :f)",
                         {{"e", equipe}, {"f", funcao}});
    NavTreeNode *p = a.pessoa("Pedro");
    a.tree().Expand(p);
    NavTreeNode *equipes = Arvore::filho(p, "Equipes");
    QVERIFY(equipes);
    a.tree().Expand(equipes);
    // A membership with a function gives a node of its own, so Coral appears twice, sorted with
    // Baixo before Tenor although Tenor was linked first. Without a function the caption is the
    // team's name alone.
    QCOMPARE(Arvore::legendas(equipes), (QStringList{"Coral / Baixo", "Coral / Tenor", "Diaconia"}));
    QCOMPARE(equipes->Item(0)->Kind(), ntEquipe);
    // The node carries the team's code, so both Coral nodes lead to team 7 whatever the function.
    QCOMPARE(equipes->Item(0)->Data()->Codigo(), 7);
    QCOMPARE(equipes->Item(0)->ImageIndex(), 1);
    QVERIFY(!IconRegistry().Icone(1).isNull());
}

void tst_FamiliaNaArvore::functionsOfAGroup()
{
    Arvore a;
    // Which group a function falls under follows from its kind: 23 belongs to group 4, "Línguas",
    // and 22 to group 5, "Profissões".
    a.f.t.db.Execute("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (23, 'Língua', 4)");
    a.f.t.db.Execute("INSERT INTO TiposFuncao (Codigo, Nome, Grupo) VALUES (22, 'Profissão', 5)");
    const std::tuple<int, const char *, int> funcoes[] = {{5, "Inglês", 23}, {6, "Alemão", 23}, {7, "Médico", 22}};
    for (const auto &[codigo, nome, tipo] : funcoes) {
        a.f.t.db.Execute("INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (:c, :n, :t)",
                         {{"c", codigo}, {"n", QString::fromUtf8(nome)}, {"t", tipo}});
        // Pedro gets all three functions, so the absence of Médico under "Línguas" shows that the
        // list is limited to the group.
        a.f.t.db.Execute("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (1, :c)", {{"c", codigo}});
    }
    NavTreeNode *p = a.pessoa("Pedro");
    a.tree().Expand(p);
    NavTreeNode *linguas = Arvore::filho(p, "Línguas");
    a.tree().Expand(linguas);
    // Sorted by name, not by code: Alemão has code 6 and still comes before Inglês with 5.
    QCOMPARE(Arvore::legendas(linguas), (QStringList{"Alemão", "Inglês"}));
    QCOMPARE(linguas->Item(0)->Kind(), ntFuncao);
    QCOMPARE(linguas->Item(0)->ImageIndex(), 82);
}

void tst_FamiliaNaArvore::newRelativeThroughTheDialog()
{
    Arvore a;
    // The wife has to be linked before the dialog runs, because the question about relating the
    // child to her too depends on it.
    a.liga(1, 2, 8);
    NavTreeNode *fam = a.familia("Pedro");
    // The action works on the selected node, so the family group is selected before the action is
    // looked up and executed.
    QVERIFY(a.tree().Select(fam));
    QStringList radios;
    // The callback is set before the action runs, since the dialog is opened and answered inside
    // executa(). The captions of the radio buttons are gathered there too, while the dialog
    // exists.
    a.pessoas.Familia().SetExecuta([&](QDialog &d) {
        auto &dialogo = static_cast<TfrmCadastroFamiliar &>(d);
        for (QAbstractButton *b : dialogo.Parentesco()->buttons())
            radios << b->text();
        // The relative is found by the plain name, without the age shown in the tree. If the name
        // were not listed, findText() would give -1 and clear the choice.
        dialogo.Parente()->setCurrentIndex(dialogo.Parente()->findText("Bia Souza"));
        dialogo.Parentesco()->button(0)->setChecked(true);  // "É pai de"
        a.f.messages.answerDialog(MessageService::mrYes);   // also Maria's daughter
        dialogo.Confirma();
        return dialogo.result();
    });
    const TdmPopUps::Acao *novo = a.f.nav->PopUps().AcaoDeNome("actNovoFamiliar");
    // Checked before use: the action must exist under this name and be enabled for a family group.
    QVERIFY(novo && novo->habilitada());
    novo->executa();
    QCOMPARE(radios.size(), 18);
    QCOMPARE(radios.first(), "É pai de");
    QCOMPARE(a.f.messages.texts(), QStringList{"Gostaria de relacionar também Bia Souza como filho(a) de Maria Souza?"});
    // Two rows of type 1 point to Bia: Pedro's, made by the dialog, and Maria's, made by the
    // answer Yes.
    QCOMPARE(a.f.t.db.Scalar("SELECT Count(*) FROM Relacionamentos WHERE CodDestino = 3 AND CodTipoRelacionamento = 1").toInt(), 2);
    // The family group is rebuilt at once.
    QCOMPARE(Arvore::legendas(fam), (QStringList{"É Marido de: Maria Souza (?)", "É Pai de: Bia Souza (15)"}));
}

void tst_FamiliaNaArvore::dialogRefusesWithoutRelationship()
{
    Arvore a;
    NavTreeNode *fam = a.familia("Maria");
    QVERIFY(a.tree().Select(fam));
    a.pessoas.Familia().SetExecuta([&](QDialog &d) {
        auto &dialogo = static_cast<TfrmCadastroFamiliar &>(d);
        // Only the relative is chosen and no radio button is set, so the confirmation stops at the
        // relationship and leaves the table empty.
        dialogo.Parente()->setCurrentIndex(dialogo.Parente()->findText("Pedro Souza"));
        dialogo.Confirma();
        return dialogo.result();
    });
    a.f.nav->PopUps().AcaoDeNome("actNovoFamiliar")->executa();
    QCOMPARE(a.f.messages.texts(), QStringList{"Você precisa escolher o parentesco!"});
    QCOMPARE(a.f.t.db.Scalar("SELECT Count(*) FROM Relacionamentos").toInt(), 0);
}

void tst_FamiliaNaArvore::removeRelativeFromTheMenu()
{
    Arvore a;
    a.liga(1, 3, 1);
    NavTreeNode *fam = a.familia("Pedro");
    // The first level under "Família" is the relationship, the second the relative; with one link,
    // Bia is the first of the first.
    NavTreeNode *bia = fam->Item(0)->Item(0);
    QVERIFY(a.tree().Select(bia));
    TdmPopUps &menus = a.f.nav->PopUps();
    // The menu is opened after the selection, because the caption of the item is made from the
    // selected relative and the person above.
    const auto itens = menus.AbreMenu(menus.MenuDoNo(TreeId::tvParticipantes, ntParticipante));
    const auto item = std::find_if(itens.begin(), itens.end(), [](const auto &i) { return i.nome == "actExcluiFamiliar"; });
    QVERIFY(item != itens.end());
    QCOMPARE(item->caption, "Exclui parentesco \"Pedro Souza (39) [Membro] É Pai de Bia Souza (15)\"");
    QVERIFY(item->habilitado);
    // The removal asks before it deletes, and the answer has to be waiting when executa() is
    // called.
    a.f.messages.answerDialog(MessageService::mrYes);
    menus.AcaoDeNome("actExcluiFamiliar")->executa();
    QCOMPARE(a.f.t.db.Scalar("SELECT Count(*) FROM Relacionamentos").toInt(), 0);
    // With its last relative gone the relationship group disappears as well, and the family node
    // loses its expand button without being reopened.
    QCOMPARE(fam->Count(), 0);
    QVERIFY(!fam->HasChildren());
    // On the person node itself the item is there but disabled.
    QVERIFY(a.tree().Select(a.pessoa("Pedro")));
    QVERIFY(!menus.AcaoDeNome("actExcluiFamiliar")->habilitada());
}

// In the affiliates network the item names the organisation above and the affiliated one.
void tst_FamiliaNaArvore::removeAffiliationCaption()
{
    Arvore a;
    a.f.nav->Navegacao().SetTreeViewAtual(TreeId::tvRede);
    NavTreeModel &rede = a.f.nav->Navegacao().Arvore(TreeId::tvRede);
    // The network is emptied and built by hand, so the captions checked here come from these nodes
    // and not from relationship rows.
    rede.Clear();
    NavTreeNode *raiz = rede.Add(nullptr, {"Igreja Sede", std::make_unique<TParticipante>(ntParticipante, "Igreja Sede", "M", "J", -9999), 93, 93, true});
    // Must hang under the organisation above it: the caption names the parent node first and the
    // selected one second.
    NavTreeNode *central = rede.Add(raiz, {"Igreja Central", std::make_unique<TParticipante>(ntParticipante, "Igreja Central", "M", "J", 4), 0, 0, false});
    QVERIFY(rede.Select(central));
    TdmPopUps &menus = a.f.nav->PopUps();
    const auto itens = menus.AbreMenu(menus.MenuDoNo(TreeId::tvRede, ntParticipante));
    const auto item = std::find_if(itens.begin(), itens.end(), [](const auto &i) { return i.nome == "actExcluiFamiliar"; });
    QVERIFY(item != itens.end());
    QCOMPARE(item->caption, "Exclui relacionamento entre \"Igreja Sede\" e \"Igreja Central\"");
    // A person with a function in the organisation: the removal names both.
    NavTreeNode *ana = rede.Add(central, {"Ana Souza / Tesoureira",
                                          std::make_unique<TParticipanteXFuncao>(ntParticipanteXFuncao, "Ana Souza", 2, 5, "Tesoureira"),
                                          89, 89, false});
    QVERIFY(rede.Select(ana));
    // Read directly from the family actions, for the node selected just before.
    QCOMPARE(a.pessoas.Familia().LegendaRemovePessoaFuncao(),
             "Exclui pessoa/função \"Ana Souza / Tesoureira\" de \"Igreja Central\"");
}

void tst_FamiliaNaArvore::codOfGroupCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("grupo");
    // One code for each entry of kGrupos, in the same order: "Competências" is 3 and "Profissões"
    // is 5. The list is alphabetical, so the codes do not rise.
    const int grupos[] = {3, 8, 1, 9, 7, 2, 6, 4, 10, 5};
    for (int i = 0; i < kGrupos.size(); ++i)
        QTest::newRow(qPrintable(kGrupos.at(i))) << kGrupos.at(i) << grupos[i];
    // "Família" is a group of the tree but not of qualifications; such a caption gives 0.
    QTest::newRow("any other caption") << "Família" << 0;
}

void tst_FamiliaNaArvore::codOfGroupCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, grupo);
    QCOMPARE(TiposDeQualificacao::RetornaCodGrupoFuncao(caption), grupo);
}

// "..." of the numbers tab: the small-table editor on the kinds, a new kind
// taking its code from the kinds' counter.
void tst_FamiliaNaArvore::numberKindsEditor()
{
    Arvore a;
    ReferenceTables::Create(a.f.t.db, {"TiposNumericos", "ValoresXData", "ValoresChave"});
    a.f.t.db.Execute("INSERT INTO TiposNumericos (Codigo, Nome) VALUES (9, 'Nº de membros')");
    // The counter stands at the code of the existing kind, so the next one has to be 10.
    a.f.t.db.Execute("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('TiposNumericos', 9)");
    QString titulo;
    a.pessoas.Familia().SetExecuta([&](QDialog &d) {
        // A cast by reference throws if some other dialog is opened, so the test cannot go on with
        // the wrong window.
        auto &editor = dynamic_cast<TfrmIncluiTabelaBasica &>(d);
        titulo = editor.windowTitle();
        // Called by hand because the dialog is not shown here. After it the order is that of a
        // user: new row, name, save.
        editor.FormShow();
        editor.actNovo()->trigger();
        editor.dbedtNome()->setText("Nº de visitantes");
        // The row is written by this action; the value returned below only closes the callback and
        // does not save.
        editor.actSalva()->trigger();
        return int(QDialog::Accepted);
    });
    a.pessoas.Familia().actCadTiposNumericos();
    QVERIFY(titulo.endsWith(" - Cadastro de Informações Numéricas"));
    QCOMPARE(a.f.t.db.Scalar("SELECT Codigo FROM TiposNumericos WHERE Nome = 'Nº de visitantes'").toInt(), 10);
}

// "Histórico" of the history tab: the person's history in the word
// processor, read-only, to print or copy.
void tst_FamiliaNaArvore::personalHistoryReadOnly()
{
    Arvore a;
    ReferenceTables::Create(a.f.t.db, {"Historico", "TiposHistorico", "Movimentacoes", "TiposMovimento"});
    // NomeComp1 is the label for the complement of this kind of event, which is why the text below
    // reads "Igreja: Igreja Central".
    a.f.t.db.Execute("INSERT INTO TiposHistorico (Codigo, Nome, NomeComp1) VALUES (1, 'Batismo', 'Igreja')");
    a.f.t.db.Execute("INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) "
                     "VALUES (1, 1, '2001-06-10 00:00:00', 'Igreja Central')");
    QString titulo, texto;
    bool somenteLeitura = false;
    a.pessoas.Familia().SetExecuta([&](QDialog &d) {
        auto &editor = dynamic_cast<TfrmEditorRTF &>(d);
        titulo = editor.windowTitle();
        // Title, text and state are copied out while the editor exists and are compared only after
        // the call has returned.
        texto = editor.rchedtEdicao()->toPlainText();
        somenteLeitura = editor.rchedtEdicao()->isReadOnly();
        // Returns Rejected, as closing a window that only shows something would.
        return int(QDialog::Rejected);
    });
    a.pessoas.Familia().MostraHistoricoPessoal(1);
    QVERIFY(titulo.contains(" - Histórico Pessoal"));
    QVERIFY(somenteLeitura);
    // The heading and the person's name open the text, followed by the events with the day first
    // in their dates.
    QVERIFY(texto.startsWith("Histórico pessoal\nPedro Souza\n"));
    QVERIFY(texto.contains("10/06/2001  Batismo\nIgreja: Igreja Central"));
}

// With the reports there, "Histórico" prints the history as a report of the person.
void tst_FamiliaNaArvore::personalHistoryPrinted()
{
    Arvore a;
    // Stands in for the reports and only records what it was asked to print, starting from 0 and
    // an empty name so that a call can be told from no call.
    struct Impressao : ImpressaoDoHistoricoPessoal
    {
        void MontaHistoricoPessoal(int p, const QString &n) override
        {
            pessoa = p;
            nome = n;
        }
        int pessoa = 0;
        QString nome;
    } impressao;
    bool abriuJanela = false;
    // The assignment inside the return notes that a window was opened; the flag has to stay false,
    // since the history goes to the printing instead.
    a.pessoas.Familia().SetExecuta([&](QDialog &) { return int(abriuJanela = true); });
    // Set before the history is asked for, as its presence decides between printing and the
    // read-only editor of the previous test.
    a.pessoas.Familia().SetImpressaoDoHistorico(&impressao);
    a.pessoas.Familia().MostraHistoricoPessoal(1);
    QCOMPARE(impressao.pessoa, 1);
    // The test passes only the code, so the name has been looked up before the report is called.
    QCOMPARE(impressao.nome, QStringLiteral("Pedro Souza"));
    QVERIFY(!abriuJanela);
}

QTEST_MAIN(tst_FamiliaNaArvore)
#include "tst_FamiliaNaArvore.moc"
