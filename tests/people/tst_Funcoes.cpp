/*
 * Exercises the qualification items against a test database: how the three lists of kinds map to
 * each other, and how items are created, refused, deleted and linked to people. The tests of the
 * actions insert rows with the Banco helpers, put matching nodes in a navigation tree, select one
 * and call AcoesFuncao, then compare the database, the tree, the record state and the messages.
 * AcoesFuncao is given the host and not the tree, so the host's pointer has to follow whenever a
 * test replaces the tree. As with the photo dialogs, answers are queued before the action that
 * asks for them.
 */
#include "BancoDeTeste.h"
#include "support/NavegacaoDeTeste.h"

#include "core/db/JetDataset.h"
#include "mainwindow/links/EntidadesFilhas.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TFuncao.h"
#include "mainwindow/nodes/TParticipante.h"
#include "mainwindow/qualifications/TiposDeQualificacao.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "people/AcoesFuncao.h"
#include "people/dtmFuncoes.h"
#include "people/formEscolheFuncoes.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

using namespace NodeKind;
using Lista = TiposDeQualificacao::Lista;

namespace {

// Adds short helpers to the test database for the rows these tests need. They write by SQL, past
// the checks of TdmFuncoes, so a test can set up any combination of links.
class Banco : public BancoDeTeste
{
public:
    Banco()
    {
        Cria({"Participantes", "Funcoes", "TiposFuncao", "ParticipanteXFuncoes", "FuncoesXTiposRecurso",
              "ParticipantesXFuncoesNaMusica", "EquipesXParticipantes", "ParticipantesXFuncoesNoEvento",
              "TiposRecursoTecnico"});
    }
    int pessoa(const QString &nome)
    {
        // The code is worked out here as the number of people plus one, so the first person gets 1
        // and the second 2. This holds only while no person is deleted: with codes 1 and 2 and the
        // first one gone, the next would be 2 again.
        const int codigo = count("SELECT Count(*) FROM Participantes") + 1;
        exec("INSERT INTO Participantes (Codigo, Nome, TipoPessoa) VALUES (:c, :n, 'F')", {{"c", codigo}, {"n", nome}});
        return codigo;
    }
    int item(const QString &nome, int tipo)
    {
        exec("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:n, :t)", {{"n", nome}, {"t", tipo}});
        // The database assigns the code, so it is read back as the highest one; this relies on a
        // new item getting a code above the existing ones.
        return db().Scalar("SELECT Max(Codigo) FROM Funcoes").toInt();
    }
    void daItem(int p, int f)
    {
        exec("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)", {{"p", p}, {"f", f}});
    }
};

} // namespace

// The qualification items: the kind tables, the catalogue's editing and
// delete refusals, a person's items given and taken away.
class tst_Funcoes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyListShowsEveryKindOnce_data();
    void everyListShowsEveryKindOnce();
    void positionsOfTheLists_data();
    void positionsOfTheLists();
    void deleteRefusalsInOrder();
    void newItemUnderAGroup_data();
    void newItemUnderAGroup();
    void saveNeedsAKindAndAUniqueName();
    void chooserSkipsHeldItemsInOneTransaction();
    void chooserOpensOnTheGroupsKind();
    void newItemFromTheDialog_data();
    void newItemFromTheDialog();
    void removingAPersonsItem();
    void captionsFollowTheNode();

private:
    NavTreeNode *pessoaComGrupo(const QString &grupo, int codPessoa, const QString &nome);

    // Declared in the order they are built on each other. Members are destroyed in reverse, so at
    // the end acoes goes first and the database last.
    std::unique_ptr<Banco> b;
    std::unique_ptr<TdmFuncoes> dm;
    std::unique_ptr<RecordStateProtocol> estado;
    std::unique_ptr<NavegacaoDeTeste> host;
    std::unique_ptr<NavTreeModel> tree;
    std::unique_ptr<EntidadesFilhas> filhas;
    std::unique_ptr<AcoesFuncao> acoes;
};

// Runs before each test and each data row, from the database upwards, since each object is
// constructed from earlier ones.
void tst_Funcoes::init()
{
    b = std::make_unique<Banco>();
    dm = std::make_unique<TdmFuncoes>(b->sessao());
    estado = std::make_unique<RecordStateProtocol>(b->messages());
    host = std::make_unique<NavegacaoDeTeste>(&b->db());
    tree = std::make_unique<NavTreeModel>(TreeId::tvFuncoes);
    // The host keeps a plain pointer and does not own the tree; whoever replaces the tree has to
    // set this again, as pessoaComGrupo does.
    host->tree = tree.get();
    filhas = std::make_unique<EntidadesFilhas>(b->sessao(), *estado,
                                               [](const JetRecordset &, const QString &, const QString &, const QString &) {
                                                   return EntidadesFilhas::Escolha();
                                               });
    acoes = std::make_unique<AcoesFuncao>(*dm, b->sessao(), *estado, *host, *filhas);
}

void tst_Funcoes::everyListShowsEveryKindOnce_data()
{
    QTest::addColumn<int>("lista");
    // The enum travels as an int, which spares registering it as a Qt metatype; the test casts it
    // back.
    QTest::newRow("chooser") << int(Lista::Escolha);
    QTest::newRow("filter") << int(Lista::Filtro);
    QTest::newRow("new item") << int(Lista::Inclusao);
}

// Each list maps its 29 positions to the 29 kinds one to one, and agrees
// with the others on every kind.
void tst_Funcoes::everyListShowsEveryKindOnce()
{
    QFETCH(int, lista);
    const Lista l = Lista(lista);
    const QStringList legendas = TiposDeQualificacao::Legendas(l);
    QCOMPARE(legendas.size(), 29);
    QSet<int> tipos;
    for (int posicao = 0; posicao < 29; ++posicao) {
        QVERIFY2(!legendas.at(posicao).isEmpty(), qPrintable(QString::number(posicao)));
        const int tipo = TiposDeQualificacao::TipoNaPosicao(l, posicao);
        QVERIFY(tipo >= 1 && tipo <= 29);
        // The two lookups have to be inverses: going from position to kind and back must end where
        // it began.
        QCOMPARE(TiposDeQualificacao::PosicaoDoTipo(l, tipo), posicao);
        tipos.insert(tipo);
    }
    // 29 distinct values, each between 1 and 29, mean that no kind is missing and none appears
    // twice.
    QCOMPARE(tipos.size(), 29);
    // The first position past the end gives 0, which is not a kind, instead of failing.
    QCOMPARE(TiposDeQualificacao::TipoNaPosicao(l, 29), 0);
    // Every kind above 20 is one group; the kinds below 21 are the functions exercised.
    for (int tipo = 1; tipo <= 29; ++tipo)
        QCOMPARE(TiposDeQualificacao::GrupoDoTipo(tipo).tipo, tipo < 21 ? 0 : tipo);
}

void tst_Funcoes::positionsOfTheLists_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("escolha");
    QTest::addColumn<int>("posEscolha");
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<int>("posFiltro");
    QTest::addColumn<QString>("inclusao");
    QTest::addColumn<int>("posInclusao");
    // Each row follows one kind through the chooser, the filter and the new item list, as caption
    // and position. The same kind may sit at different places: kind 1 is at 18, 20 and 18.
    QTest::newRow("instrumental") << 1 << "Funções Musicais (Instrumental)" << 18 << "Musical (Instrumental)" << 20
                                  << "Função Musical (Instrumental)" << 18;
    QTest::newRow("administrative") << 11 << "Funções Administrativas" << 5 << "Administrativa" << 0
                                    << "Função Administrativa" << 5;
    QTest::newRow("competence") << 24 << "Competências" << 0 << "Competência" << 3 << "Competência" << 1;
    // Here the captions differ in more than number: the new item list names kind 27 by the area
    // itself, and the filter writes "atuar" in lower case. A lookup by caption would therefore
    // have to know which list it came from.
    QTest::newRow("wishes to work in") << 27 << "Deseja Atuar em" << 1 << "Deseja atuar em" << 5 << "Área de Atuação"
                                       << 0;
    QTest::newRow("pastime") << 29 << "Passatempos" << 27 << "Passatempo" << 24 << "Passatempo" << 27;
}

void tst_Funcoes::positionsOfTheLists()
{
    QFETCH(int, tipo);
    QFETCH(QString, escolha);
    QFETCH(int, posEscolha);
    QFETCH(QString, filtro);
    QFETCH(int, posFiltro);
    QFETCH(QString, inclusao);
    QFETCH(int, posInclusao);
    QCOMPARE(TiposDeQualificacao::Legendas(Lista::Escolha).at(posEscolha), escolha);
    QCOMPARE(TiposDeQualificacao::Legendas(Lista::Filtro).at(posFiltro), filtro);
    QCOMPARE(TiposDeQualificacao::Legendas(Lista::Inclusao).at(posInclusao), inclusao);
    // Only the chooser's position is turned back into a kind here; for the other two lists this
    // test compares captions.
    QCOMPARE(TiposDeQualificacao::TipoNaPosicao(Lista::Escolha, posEscolha), tipo);
}

// An item held by a person cannot be deleted; once the person loses it, the
// resource type that needs it still refuses, then the song allocation, then
// the team place; with none of them the item goes.
void tst_Funcoes::deleteRefusalsInOrder()
{
    // All four uses of the item are in place from the start, so the message that appears shows
    // which check comes first.
    const int ana = b->pessoa("Ana");
    const int f = b->item("Regente", 3);
    b->daItem(ana, f);
    b->exec("INSERT INTO FuncoesXTiposRecurso (CodFuncao, CodTipoRecurso) VALUES (:f, 1)", {{"f", f}});
    b->exec("INSERT INTO ParticipantesXFuncoesNaMusica (CodParticipante, CodFuncao) VALUES (:p, :f)", {{"p", ana}, {"f", f}});
    b->exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (1, :p, :f)",
            {{"p", ana}, {"f", f}});
    // The item was inserted by SQL, so the dataset is refreshed before the actions work with it.
    dm->cdsFuncoes().Refresh();
    NavTreeNode *grupo = tree->Add(nullptr, {"Funções Exercidas", std::make_unique<TBasicNode>(ntGrupoFuncional, "Funções Exercidas", kCodigoNenhum), 81, 81, true});
    NavTreeNode *no = tree->Add(grupo, {"Regente", std::make_unique<TFuncao>(ntFuncao, "Regente", f), 81, 81, true});
    // Each entry pairs the refusal expected now with the statement that clears its cause, so every
    // pass uncovers the next check. The order of the entries is therefore part of the test.
    const struct
    {
        const char *remove;
        const char *mensagem;
    } passos[] = {
        {"DELETE FROM ParticipanteXFuncoes", "Você não pode excluir esta função porque ela possui participante(s) relacionado(s)!"},
        {"DELETE FROM FuncoesXTiposRecurso",
         "Você não pode excluir esta função porque ela possui tipo(s) de recurso material relacionado(s)!"},
        {"DELETE FROM ParticipantesXFuncoesNaMusica",
         "Você não pode excluir esta função porque ela pertence à registro(s) de alocação de participante(s) em música(s) executada(s) em evento(s)!"},
        {"DELETE FROM EquipesXParticipantes",
         "Você não pode excluir esta função existe(m) participante(s) com esta função em uma ou mais equipes!"},
    };
    for (const auto &passo : passos) {
        tree->Select(no);
        // A yes is offered in each pass, so that it has to be the refusal, and not a declined
        // question, that keeps the item.
        b->messages().answerDialog(MessageService::mrYes);
        acoes->actFuncaoExclui();
        QCOMPARE(b->messages().lastText(), QString::fromUtf8(passo.mensagem));
        QCOMPARE(b->count("SELECT Count(*) FROM Funcoes"), 1);
        // A refused delete has to leave the tree in step with the table: the row and its node both
        // stay.
        QCOMPARE(grupo->Count(), 1);
        b->exec(QString::fromUtf8(passo.remove));
    }
    // With nothing using the item any more, the question decides: no keeps it, and yes removes
    // both the row and the node.
    tree->Select(no);
    b->messages().answerDialog(MessageService::mrNo);
    acoes->actFuncaoExclui();
    QCOMPARE(b->messages().entries().last().text, QStringLiteral("Confirma a exclusão da função \"Regente\"?"));
    QCOMPARE(b->count("SELECT Count(*) FROM Funcoes"), 1);
    b->messages().answerDialog(MessageService::mrYes);
    acoes->actFuncaoExclui();
    QCOMPARE(b->count("SELECT Count(*) FROM Funcoes"), 0);
    QCOMPARE(grupo->Count(), 0);
}

void tst_Funcoes::newItemUnderAGroup_data()
{
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<int>("icone");
    QTest::addColumn<int>("tipo");
    QTest::newRow("wishes to work in") << "Deseja Atuar em" << "Nova Área de Atuação" << 91 << 27;
    QTest::newRow("spiritual gifts") << "Dons Espirituais" << "Novo Dom Espiritual" << 80 << 21;
    // This group covers kinds 1 to 20, so the kind cannot be derived from it and starts as 0; the
    // other groups stand for a single kind, such as 27 or 21.
    QTest::newRow("functions exercised: the user picks") << "Funções Exercidas" << "Nova Função" << 81 << 0;
}

void tst_Funcoes::newItemUnderAGroup()
{
    QFETCH(QString, grupo);
    QFETCH(QString, legenda);
    QFETCH(int, icone);
    QFETCH(int, tipo);
    NavTreeNode *g = tree->Add(nullptr, {grupo, std::make_unique<TBasicNode>(ntGrupoFuncional, grupo, kCodigoNenhum), icone, icone, false});
    tree->Select(g);
    QCOMPARE(acoes->LegendaNova(), legenda);
    // Starting a new item does several things at once: it adds and selects a provisional node
    // under the group, opens the page, puts the record state in inserting and fills in the kind
    // when the group fixes it.
    acoes->actFuncaoNova();
    QCOMPARE(estado->FormStatus(), quint8(stIncluindo));
    NavTreeNode *novo = tree->Selected();
    QCOMPARE(novo->Parent(), g);
    QCOMPARE(novo->Text(), legenda);
    QCOMPARE(novo->ImageIndex(), icone);
    QCOMPARE(host->paginas, QStringList{"Funcao"});
    QCOMPARE(dm->cdsFuncoes().FieldValue("TipoFuncao").toInt(), tipo);
    // An apostrophe and double quotes in one name would break a statement that pasted it in as
    // text.
    dm->cdsFuncoes().SetFieldValue("Nome", "Louvor d'\"Ágape\"");
    // Takes the user's part in choosing a kind, without which the save would be refused; see
    // saveNeedsAKindAndAUniqueName.
    if (tipo == 0)
        dm->cdsFuncoes().SetFieldValue("TipoFuncao", 2);
    acoes->actFuncaoSalva();
    QCOMPARE(estado->FormStatus(), quint8(stNavegando));
    const int codigo = b->db().Scalar("SELECT Codigo FROM Funcoes WHERE Nome = :n", {{"n", "Louvor d'\"Ágape\""}}).toInt();
    QVERIFY(codigo > 0);
    // The provisional node is kept and updated: after the save it carries the code the database
    // assigned and the name as typed.
    QCOMPARE(novo->Data()->Codigo(), codigo);
    QCOMPARE(novo->Text(), QStringLiteral("Louvor d'\"Ágape\""));
    QCOMPARE(dm->RetornaTipoFuncao(codigo), tipo == 0 ? 2 : tipo);
}

// The save reports one problem at a time, in the order empty name, name already in use, missing
// kind; each step below mends one and meets the next.
void tst_Funcoes::saveNeedsAKindAndAUniqueName()
{
    b->item("Regente", 3);
    dm->cdsFuncoes().Refresh();
    NavTreeNode *g = tree->Add(nullptr, {"Funções Exercidas", std::make_unique<TBasicNode>(ntGrupoFuncional, "Funções Exercidas", kCodigoNenhum), 81, 81, true});
    tree->Select(g);
    acoes->actFuncaoNova();
    acoes->actFuncaoSalva();
    QCOMPARE(b->messages().lastText(), QStringLiteral("O campo \"Nome da qualificação\" não pode estar vazio!"));
    // Differs from the stored "Regente" only in case and still counts as the same name.
    dm->cdsFuncoes().SetFieldValue("Nome", "regente");
    acoes->actFuncaoSalva();
    QVERIFY(b->messages().lastText().startsWith("O campo \"Nome da Qualificação\" já possui o valor"));
    dm->cdsFuncoes().SetFieldValue("Nome", "Tecladista");
    acoes->actFuncaoSalva();
    QCOMPARE(b->messages().lastText(), QStringLiteral("Você não preencheu o tipo de qualificação!"));
    // A refused save leaves the record in inserting, so the user can correct it; the count of 1 is
    // the item inserted at the start.
    QCOMPARE(estado->FormStatus(), quint8(stIncluindo));
    QCOMPARE(b->count("SELECT Count(*) FROM Funcoes"), 1);
    acoes->actFuncaoCancela();
    QCOMPARE(estado->FormStatus(), quint8(stNavegando));
    // Cancelling also takes away the provisional node that actFuncaoNova had added.
    QCOMPARE(g->Count(), 0);
}

// Items the person holds already are skipped; the others go in one
// transaction, all or none.
void tst_Funcoes::chooserSkipsHeldItemsInOneTransaction()
{
    const int ana = b->pessoa("Ana");
    const int a = b->item("Alto", 2), t = b->item("Tenor", 2), p = b->item("Português", 23);
    b->daItem(ana, a);
    // The result is the number of items added: "Alto" is held already and skipped, "Tenor" goes
    // in, so 1 is returned and Ana then holds 2.
    QCOMPARE(dm->IncluiItensDoParticipante(ana, {a, t}), 1);
    QCOMPARE(b->count("SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodParticipante = :p", {{"p", ana}}), 2);
    // The trigger makes the database refuse one particular item, which gives a failure in the
    // middle of the list.
    b->db().ExecuteSqlite(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON ParticipanteXFuncoes WHEN new.CodFuncao = %1 "
                                         "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END").arg(p));
    const int b2 = b->item("Baixo", 2);
    // "Baixo" comes first in the list and would be accepted on its own, so the count of 2
    // afterwards shows that it was rolled back with the failing item. The failure is told by -1,
    // as 0 would only mean that nothing was new.
    QCOMPARE(dm->IncluiItensDoParticipante(ana, {b2, p}), -1);
    QCOMPARE(b->count("SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodParticipante = :p", {{"p", ana}}), 2);
    QCOMPARE(b->messages().entries().size(), 1);
    QVERIFY(!b->db().InTransaction());
}

void tst_Funcoes::chooserOpensOnTheGroupsKind()
{
    const int ana = b->pessoa("Ana");
    b->item("Tesoureiro", 11);
    b->item("Regente", 3);
    b->item("Inglês", 23);
    // The chooser is driven through its widgets without being shown.
    TfrmEscolheFuncoes escolha(*dm);
    escolha.Prepara(ana, "Funções Exercidas");
    QVERIFY(escolha.chkMostrarApenas()->isChecked());
    QStringList marcados;
    for (int i = 0; i < escolha.chklstTipos()->count(); ++i)
        if (escolha.chklstTipos()->item(i)->checkState() == Qt::Checked)
            marcados << escolha.chklstTipos()->item(i)->text();
    // Every kind of the functions exercised, so that the list starts with all of them.
    QCOMPARE(marcados.size(), TiposDeQualificacao::kPrimeiroTipoNaoExercido - 1);
    QVERIFY(marcados.contains("Funções Administrativas") && marcados.contains("Funções Musicais (Regência)"));
    QVERIFY(!marcados.contains("Línguas"));
    // Of the three items only "Tesoureiro" and "Regente" belong to the exercised kinds. They are
    // listed by name, so "Regente" comes first although it was inserted later.
    QCOMPARE(escolha.lstItens()->count(), 2);
    QCOMPARE(escolha.lstItens()->item(0)->text(), QStringLiteral("Regente"));
    // Unchecking a kind hides its items; unchecking "Mostrar apenas" shows all.
    escolha.chklstTipos()->item(TiposDeQualificacao::PosicaoDoTipo(Lista::Escolha, 3))->setCheckState(Qt::Unchecked);
    // Kind 3 is now unchecked, which hides "Regente" and leaves "Tesoureiro".
    QCOMPARE(escolha.lstItens()->count(), 1);
    escolha.chkMostrarApenas()->click();
    QCOMPARE(escolha.lstItens()->count(), 3);
    QCOMPARE(escolha.lstItens()->item(0)->text(), QStringLiteral("Inglês"));
    // The list is now "Inglês", "Regente", "Tesoureiro"; the first and the last are chosen, so
    // items of different groups can be added together.
    escolha.lstItens()->item(0)->setSelected(true);
    escolha.lstItens()->item(2)->setSelected(true);
    int atualizado = 0;
    escolha.SetAposGravar([&atualizado] { ++atualizado; });
    escolha.Confirma();
    // The callback runs once for the whole confirmation, not once for each of the two items.
    QCOMPARE(atualizado, 1);
    QCOMPARE(b->count("SELECT Count(*) FROM ParticipanteXFuncoes WHERE CodParticipante = :p", {{"p", ana}}), 2);
    // Another group starts on its own kind alone.
    escolha.Prepara(ana, "Línguas");
    // Prepara puts the filter by kind back in force although it had been switched off above.
    // "Inglês" is listed even though Ana now holds it: held items are skipped when saving, not
    // when listing.
    QCOMPARE(escolha.lstItens()->count(), 1);
    QCOMPARE(escolha.lstItens()->item(0)->text(), QStringLiteral("Inglês"));
}

void tst_Funcoes::newItemFromTheDialog_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("falha");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("apostrophe and quote stored as typed") << "Canto d'\"alma\"" << 2 << int(TdmFuncoes::Falha::Nenhuma) << "";
    // A name made only of spaces counts as empty.
    QTest::newRow("blank name") << "   " << 2 << int(TdmFuncoes::Falha::NomeVazio) << "O nome da qualificação não pode estar vazio!";
    QTest::newRow("no kind") << "Flauta" << 0 << int(TdmFuncoes::Falha::TipoVazio) << "O tipo da qualificação não pode estar vazio!";
    // As in the save on the page, case does not make a name different.
    QTest::newRow("existing name, other case") << "REGENTE" << 3 << int(TdmFuncoes::Falha::NomeExiste) << "Este nome de qualificação já existe!";
}

void tst_Funcoes::newItemFromTheDialog()
{
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(int, falha);
    QFETCH(QString, mensagem);
    b->item("Regente", 3);
    int codigo = 0;
    // codigo is filled in by the call and is read below only when no failure is returned.
    QCOMPARE(int(dm->IncluiFuncao(nome, tipo, codigo)), falha);
    if (falha == int(TdmFuncoes::Falha::Nenhuma)) {
        QCOMPARE(b->db().Scalar("SELECT Nome FROM Funcoes WHERE Codigo = :c", {{"c", codigo}}).toString(), nome);
        QCOMPARE(dm->RetornaTipoFuncao(codigo), tipo);
        // Success is silent; each failure has its own message and leaves "Regente" as the only
        // item.
        QVERIFY(b->messages().entries().isEmpty());
    } else {
        QCOMPARE(b->messages().lastText(), mensagem);
        QCOMPARE(b->count("SELECT Count(*) FROM Funcoes"), 1);
    }
}

// Replaces the tree with one of people, holding one person and one group below, and returns the
// group; the person is its Parent(). Nodes of the earlier tree are gone after this call. No row is
// written, so a test that needs the person in the database has to insert it.
NavTreeNode *tst_Funcoes::pessoaComGrupo(const QString &grupo, int codPessoa, const QString &nome)
{
    tree = std::make_unique<NavTreeModel>(TreeId::tvParticipantes);
    host->tree = tree.get();
    NavTreeNode *p = tree->Add(nullptr, {nome + " [M]", std::make_unique<TParticipante>(ntParticipante, nome, "F", "F", codPessoa), 7, 7, true});
    return tree->Add(p, {grupo, std::make_unique<TBasicNode>(ntGrupoFuncional, grupo, kCodigoNenhum), 82, 82, true});
}

// A person loses an item only when no team place, song allocation or event
// allocation uses it; the question names the item and the person.
void tst_Funcoes::removingAPersonsItem()
{
    const int ana = b->pessoa("Ana");
    const int f = b->item("Regente", 3);
    b->daItem(ana, f);
    NavTreeNode *grupo = pessoaComGrupo("Funções Exercidas", ana, "Ana");
    NavTreeNode *no = tree->Add(grupo, {"Regente", std::make_unique<TFuncao>(ntFuncao, "Regente", f), 81, 81, false});
    b->exec("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (1, :p, :f)", {{"p", ana}, {"f", f}});
    // The selection stays on this node through the refusals below, which is why the action can be
    // repeated without selecting again.
    tree->Select(no);
    acoes->actFuncaoRemove();
    QCOMPARE(b->messages().lastText(), QStringLiteral("Você não pode excluir esta função porque existe(m) registro(s) de alocação deste participantes/função em uma ou mais equipes!"));
    // A refusal leaves no text behind in the status.
    QCOMPARE(estado->StatusText(), QString());
    b->exec("DELETE FROM EquipesXParticipantes");
    b->exec("INSERT INTO ParticipantesXFuncoesNoEvento (CodEvento, CodParticipante, CodFuncao) VALUES (1, :p, :f)", {{"p", ana}, {"f", f}});
    acoes->actFuncaoRemove();
    QVERIFY(b->messages().lastText().endsWith("em evento(s) relacionados a ele!"));
    b->exec("DELETE FROM ParticipantesXFuncoesNoEvento");
    b->messages().answerDialog(MessageService::mrNo);
    acoes->actFuncaoRemove();
    // The question takes the person from the node's text, so it shows "Ana [M]" and not just the
    // name.
    QCOMPARE(b->messages().lastText(), QStringLiteral("Confirma exclusão da função \"Regente\" de \"Ana [M]\"?"));
    QCOMPARE(grupo->Count(), 1);
    b->messages().answerDialog(MessageService::mrYes);
    acoes->actFuncaoRemove();
    QCOMPARE(b->count("SELECT Count(*) FROM ParticipanteXFuncoes"), 0);
    QCOMPARE(grupo->Count(), 0);
    // With every permission withdrawn, the link and its node are put back and the same action has
    // to leave the row in place, though nothing else prevents the removal.
    b->principal->permissoes->SetTodas(false);
    b->daItem(ana, f);
    no = tree->Add(grupo, {"Regente", std::make_unique<TFuncao>(ntFuncao, "Regente", f), 81, 81, false});
    tree->Select(no);
    acoes->actFuncaoRemove();
    QCOMPARE(b->count("SELECT Count(*) FROM ParticipanteXFuncoes"), 1);
}

void tst_Funcoes::captionsFollowTheNode()
{
    NavTreeNode *linguas = pessoaComGrupo("Línguas", 1, "Ana Souza");
    tree->Select(linguas);
    // The captions use the person's name without the " [M]" of the node's text, and the group name
    // "Línguas" becomes the singular "Língua".
    QCOMPARE(acoes->LegendaAdiciona(), QStringLiteral("Adiciona Língua a Ana Souza"));
    NavTreeNode *ingles = tree->Add(linguas, {"Inglês", std::make_unique<TFuncao>(ntFuncao, "Inglês", 5), 82, 82, false});
    tree->Select(ingles);
    QCOMPARE(acoes->LegendaRemove(), QStringLiteral("Remove a língua \"Inglês\" de Ana Souza"));
    // On an item there is nothing to add to, so the caption for adding is empty; it belongs to the
    // group.
    QCOMPARE(acoes->LegendaAdiciona(), QString());
    // Added beside "Línguas", under the same person, so both groups lead up to Ana Souza.
    NavTreeNode *esportes = tree->Add(linguas->Parent(), {"Esportes", std::make_unique<TBasicNode>(ntGrupoFuncional, "Esportes", kCodigoNenhum), 106, 106, true});
    NavTreeNode *futebol = tree->Add(esportes, {"Futebol", std::make_unique<TFuncao>(ntFuncao, "Futebol", 6), 106, 106, false});
    tree->Select(futebol);
    QCOMPARE(acoes->LegendaRemove(), QStringLiteral("\"Futebol\" de Ana Souza"));
}

QTEST_MAIN(tst_Funcoes)
#include "tst_Funcoes.moc"
