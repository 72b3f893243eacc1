/*
 * Builds node-data objects and reads their fields back, then puts such objects into a NavTreeModel
 * and checks ownership, selection and captions. The constructors take runs of arguments of the
 * same type, which the compiler cannot tell apart, so the tests pass different values and compare
 * them getter by getter. In the tree a node hands its data back as a base-class pointer, so a test
 * casts it to the class it put there.
 */
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/nodes/TArqAudio.h"
#include "mainwindow/nodes/TEquipe.h"
#include "mainwindow/nodes/THarmonia.h"
#include "mainwindow/nodes/TMusicaEmPotencial.h"
#include "mainwindow/nodes/TMusicasEmPotencial.h"
#include "mainwindow/nodes/TParticipanteXFuncaoNaMusica.h"
#include "mainwindow/nodes/TParticipanteXFuncaoNoEvento.h"
#include "mainwindow/nodes/TParticipanteXFuncaoXEquipe.h"
#include "mainwindow/nodes/TRecursoTecnico.h"

#include <QTest>

using namespace NodeKind;

// The node-data classes keep what they were given, in their own argument
// order, and the tree item owns them.
class tst_TreeNodes : public QObject
{
    Q_OBJECT

private slots:
    void fixedKinds();
    void personWithFunctionHasEmptyPersonFields();
    void constructorsKeepArgumentOrder();
    void foundSongsHaveNoCodeOrName();
    void settersReplaceOneField();
    void itemOwnsItsNode();
    void captionFromTheData();
    void manyNodesMadeAndFreedAgain();
};

void tst_TreeNodes::fixedKinds()
{
    // These classes take no kind argument; each sets its own. Here 5, 6 and 7 are distinct so that
    // function 6 and event 7 cannot trade places unnoticed.
    TParticipanteXFuncaoNoEvento noEvento("Ana", 5, 6, 7, "Regente");
    QCOMPARE(noEvento.NodeType(), quint8(ntParticipanteXFuncaoNoEvento));
    QCOMPARE(noEvento.CodFuncao(), 6);
    QCOMPARE(noEvento.CodEvento(), 7);
    TMusicaEmPotencial encontrada("Castelo Forte", "/a/b.rtf", 3, 9);
    QCOMPARE(encontrada.NodeType(), quint8(ntMusicaEmPotencial));
    QCOMPARE(encontrada.CaminhoArquivo(), QStringLiteral("/a/b.rtf"));
    QCOMPARE(encontrada.CodArquivo(), 9);
    TParticipanteXFuncaoNaMusica naMusica("Rui", "M", 4, 8, 12);
    QCOMPARE(naMusica.NodeType(), quint8(ntParticipanteXFuncaoNaMusica));
    QCOMPARE(naMusica.Codigo(), 4);
    QCOMPARE(naMusica.Sexo(), QStringLiteral("M"));
    QVERIFY(naMusica.TipoPessoa().isEmpty());
    QCOMPARE(naMusica.CodMusica(), 12);
}

void tst_TreeNodes::personWithFunctionHasEmptyPersonFields()
{
    // This class takes the kind from the caller, and has no arguments for sex or person type, so
    // those fields stay empty.
    TParticipanteXFuncaoXEquipe p(ntParticipanteXFuncao, "Ana", 5, 6, 7, "Líder", "Coral");
    QCOMPARE(p.Codigo(), 5);
    QCOMPARE(p.CodFuncao(), 6);
    QCOMPARE(p.CodEquipe(), 7);
    QCOMPARE(p.NomeFuncao(), QStringLiteral("Líder"));
    QCOMPARE(p.NomeEquipe(), QStringLiteral("Coral"));
    QVERIFY(p.Sexo().isEmpty() && p.TipoPessoa().isEmpty());
}

void tst_TreeNodes::constructorsKeepArgumentOrder()
{
    // Five strings and three integers in a row: two of the same type swapped would still compile,
    // but O, N, S and 10, 20, 30 would come back from the wrong getters.
    TEquipe e(ntEquipe, "Coral", "Rui", "O", "N", "S", 10, 20, 30);
    QCOMPARE(e.NomeLider(), QStringLiteral("Rui"));
    QCOMPARE(e.Tipo(), QStringLiteral("O"));
    QCOMPARE(e.Externa(), QStringLiteral("N"));
    QCOMPARE(e.EqVirtual(), QStringLiteral("S"));
    QCOMPARE(e.Codigo(), 10);
    QCOMPARE(e.CodLider(), 20);
    QCOMPARE(e.CodPai(), 30);

    const QDateTime quando(QDate(2020, 5, 1), QTime(0, 0));
    TRecursoTecnico r(ntRecursoTecnico, "Projetor", "P-1", "N", "", "obs", "Compra", "Loja", 4, 2,
                      12, 1500000, quando);
    QCOMPARE(r.NumPat(), QStringLiteral("P-1"));
    QCOMPARE(r.FormAquisicao(), QStringLiteral("Compra"));
    QCOMPARE(r.LocalCompraAluguelDoador(), QStringLiteral("Loja"));
    QCOMPARE(r.Codigo(), 4);
    QCOMPARE(r.CodTipo(), 2);
    QCOMPARE(r.Garantia(), 12);
    QCOMPARE(r.Custo(), qint64(1500000));
    QCOMPARE(r.DataAquisicao(), quando);

    THarmonia h(ntHarmonia, "Cifra", "/c.rtf", "H", "G", 3, 1, 2, true);
    QCOMPARE(h.Caminho(), QStringLiteral("/c.rtf"));
    QCOMPARE(h.Tipo(), QStringLiteral("H"));
    QCOMPARE(h.Tom(), QStringLiteral("G"));
    QCOMPARE(h.CodHinarioImp(), 1);
    QCOMPARE(h.CodTipoArqHinImp(), 2);
    QVERIFY(h.Importado());
}

void tst_TreeNodes::foundSongsHaveNoCodeOrName()
{
    TMusicasEmPotencial m;
    QCOMPARE(m.Codigo(), 0);
    QVERIFY(m.Nome().isEmpty());
    QCOMPARE(m.NodeType(), quint8(ntMusicasEncontradas));
    // Musicas() must return the node's own list by reference: with a copy, the two names would be
    // lost and the size would be 0.
    m.Musicas() << "A" << "B";
    QCOMPARE(m.Musicas().size(), 2);
}

void tst_TreeNodes::settersReplaceOneField()
{
    TArqAudio a(ntArqAudio, "Gravação", "/g.mp3", "A", "", -9999, 0, 0, false);
    a.SetCodigo(77);
    a.SetNome("Gravação 2");
    a.SetTom("D");
    QCOMPARE(a.Codigo(), 77);
    QCOMPARE(a.Nome(), QStringLiteral("Gravação 2"));
    QCOMPARE(a.Tom(), QStringLiteral("D"));
    QCOMPARE(a.Caminho(), QStringLiteral("/g.mp3"));
}

void tst_TreeNodes::itemOwnsItsNode()
{
    NavTreeModel tree(TreeId::tvEquipes);
    NavTreeNode *raiz = tree.Add(nullptr, {"Igreja", std::make_unique<TEquipe>(ntEquipe, "Igreja", "", "O", "N", "N", 1, 0, 0), 53, 53, true});
    NavTreeNode *filho = tree.Add(raiz, {"Coral", std::make_unique<TEquipe>(ntEquipe, "Coral", "", "O", "N", "N", 2, 0, 1), 1, 1, true});
    QCOMPARE(raiz->Data()->Codigo(), 1);
    QCOMPARE(filho->Kind(), quint8(ntEquipe));
    QCOMPARE(static_cast<TEquipe *>(filho->Data())->CodPai(), 1);
    tree.Select(filho);
    // This deletes the selected child, so the selection moves up to raiz. From here on filho
    // points to a deleted node and must not be used.
    tree.DeleteChildren(raiz);
    QCOMPARE(raiz->Count(), 0);
    QCOMPARE(tree.Selected(), raiz);  // never left on a deleted node
    tree.Delete(raiz);
    QVERIFY(tree.IsEmpty());
    QCOMPARE(tree.Selected(), nullptr);
}

// A node that takes its caption from its data makes it once, when asked;
// a caption set on the node wins, and new data does not change the caption
// already shown.
void tst_TreeNodes::captionFromTheData()
{
    NavTreeModel tree(TreeId::tvParticipantes);
    const TParticipante::FormaDaLegenda forma{true, 41, true, "Membro"};
    // The last true asks for a caption made from the data. With forma the name Ana becomes Ana
    // (41) [Membro]; sem leaves that flag out and so keeps its empty caption.
    NavTreeNode *ana = tree.Add(nullptr, {QString(), std::make_unique<TParticipante>(ntParticipante, "Ana", "F", "F", 1, forma),
                                          89, 89, true, true});
    NavTreeNode *sem = tree.Add(nullptr, {QString(), std::make_unique<TParticipante>(ntParticipante, "Rui", "M", "F", 2, forma),
                                          89, 89, true});
    // This read makes the caption while the data still says Ana. It has to come before SetData,
    // which is then seen to leave a shown caption alone.
    QCOMPARE(tree.data(tree.indexOf(ana), Qt::DisplayRole).toString(), QStringLiteral("Ana (41) [Membro]"));
    QVERIFY(sem->Text().isEmpty());  // a node given its caption keeps it, even empty
    tree.SetData(ana, std::make_unique<TParticipante>(ntParticipante, "Ana Maria", "F", "F", 1, forma));
    QCOMPARE(ana->Text(), QStringLiteral("Ana (41) [Membro]"));

    NavTreeNode *bia = tree.Add(nullptr, {QString(), std::make_unique<TParticipante>(ntParticipante, "Bia", "F", "J", 3),
                                          53, 53, false, true});
    // The caption is set before anything has asked for it, so it is not made from the data.
    // SetText touches the node alone, and the person type J is still there.
    tree.SetText(bia, "Bia Modas");
    QCOMPARE(bia->Text(), QStringLiteral("Bia Modas"));
    QCOMPARE(static_cast<TParticipante *>(bia->Data())->TipoPessoa(), QStringLiteral("J"));
}

// Nodes and people come from a pool of their size; a node of a derived
// class of another size from the general allocator. Emptied and filled
// again, every node keeps its own data.
void tst_TreeNodes::manyNodesMadeAndFreedAgain()
{
    NavTreeModel tree(TreeId::tvParticipantes);
    NavTreeNode *raiz = tree.Add(nullptr, {"Pessoas", nullptr, 45, 45, true});
    for (int vez = 0; vez < 2; ++vez) {
        std::vector<NavTreeModel::NovoNo> nos;
        for (int i = 0; i < 5000; ++i) {
            std::unique_ptr<TBasicNode> dado;
            // Multiples of 3 get the derived class: 3 and 4998 do, while 1, 2 and 4999 are plain
            // people. The casts below rely on this.
            if (i % 3 == 0)
                dado = std::make_unique<TParticipanteXFuncaoXEquipe>(ntParticipanteXFuncao, "F", i, 6, 7, "Líder", "Coral");
            else
                dado = std::make_unique<TParticipante>(ntParticipante, QString::number(i), i % 2 ? "M" : "F", "F", i);
            nos.push_back({QString(), std::move(dado), 1, 1, false, true});
        }
        // Nothing is deleted in the first round. In the second, the new batch is complete before
        // the old one is freed, so both sets of data are alive at this point.
        tree.DeleteChildren(raiz);
        tree.AddMany(raiz, std::move(nos));
        QCOMPARE(raiz->Count(), 5000);
        for (int i : {1, 2, 3, 4998, 4999}) {
            QCOMPARE(raiz->Item(i)->Data()->Codigo(), i);
            QCOMPARE(raiz->Item(i)->Index(), i);
        }
        // Without a FormaDaLegenda the caption is just the name, which was made from the index.
        // 4999 is odd, hence the M below.
        QCOMPARE(raiz->Item(4999)->Text(), QStringLiteral("4999"));
        QCOMPARE(static_cast<TParticipante *>(raiz->Item(4999)->Data())->Sexo(), QStringLiteral("M"));
        QCOMPARE(static_cast<TParticipanteXFuncao *>(raiz->Item(4998)->Data())->NomeFuncao(), QStringLiteral("Líder"));
    }
    tree.Clear();
    QVERIFY(tree.IsEmpty());
}

QTEST_GUILESS_MAIN(tst_TreeNodes)
#include "tst_TreeNodes.moc"
