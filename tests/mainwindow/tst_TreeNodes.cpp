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
};

void tst_TreeNodes::fixedKinds()
{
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
    tree.DeleteChildren(raiz);
    QCOMPARE(raiz->Count(), 0);
    QCOMPARE(tree.Selected(), raiz);  // never left on a deleted node
    tree.Delete(raiz);
    QVERIFY(tree.IsEmpty());
    QCOMPARE(tree.Selected(), nullptr);
}

QTEST_GUILESS_MAIN(tst_TreeNodes)
#include "tst_TreeNodes.moc"
