#include "support/RepertorioFixture.h"

#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/icons/IconRegistry.h"
#include "mainwindow/nodes/TBasicNode.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "music/ArvoreMusicas.h"
#include "music/ArvoreRepertorio.h"
#include "music/IconesDeArquivo.h"

#include <QSignalSpy>
#include <QTest>

using namespace NodeKind;

namespace {

struct Arvores
{
    explicit Arvores(RepertorioFixture &f)
        : estado(f.messages()), protocolo(estado, f.db()), icones(registro), musicas(f.db(), protocolo, icones),
          repertorio(f.db(), protocolo, musicas)
    {
        repertorio.Registra(protocolo.Registry());
        musicas.Registra(protocolo.Registry());
        for (NavTreeModel *t : {&hinarios, &temas, &palavras})
            protocolo.Instala(*t);
    }

    static NavTreeNode *raiz(NavTreeModel &tree, quint8 kind, const QString &nome)
    {
        return tree.Add(nullptr, {nome, std::make_unique<TBasicNode>(kind, nome, -9999), 0, 0, true});
    }

    QStringList abre(NavTreeModel &tree, NavTreeNode *node)
    {
        protocolo.Expanding(tree, node);
        QStringList captions;
        for (int i = 0; i < node->Count(); ++i)
            captions << node->Item(i)->Text() + (node->Item(i)->HasChildren() ? "+" : "");
        return captions;
    }

    RecordStateProtocol estado;
    CriaNosTreeViews protocolo;
    IconRegistry registro;
    IconesDeArquivo icones;
    ArvoreMusicas musicas;
    ArvoreRepertorio repertorio;
    NavTreeModel hinarios{TreeId::tvHinarios};
    NavTreeModel temas{TreeId::tvTemas};
    NavTreeModel palavras{TreeId::tvPalavrasChave};
};

} // namespace

class TestArvoreRepertorio : public QObject
{
    Q_OBJECT

private slots:
    void hymnalsTree();
    void hymnalRefreshedAfterItsImport();
    void keywordCountsFollowTheFilter_data();
    void keywordCountsFollowTheFilter();
    void themesTree();
};

void TestArvoreRepertorio::hymnalsTree()
{
    RepertorioFixture f;
    const int cantor = f.addHinario("Cantor Cristão");
    const int salmos = f.addHinario("Salmos");
    f.addHinario("Vazio");
    f.addMusica("Santo", cantor, "000012");
    f.addMusica("Sem número", cantor);
    f.addLeitura(cantor, "000007", "Salmo 23");
    f.addLeitura(salmos, "000000", "Só zeros");
    Arvores a(f);
    NavTreeNode *raiz = Arvores::raiz(a.hinarios, ntHinarios, "Hinários/Cancioneiros/Coletâneas/Cantatas");
    // A hymnal with readings but no songs opens too.
    QCOMPARE(a.abre(a.hinarios, raiz), (QStringList{"Cantor Cristão+", "Salmos+", "Vazio"}));
    NavTreeNode *hinario = raiz->Item(0);
    // Hymns and readings interleaved by number; the node keeps the name alone.
    QCOMPARE(a.abre(a.hinarios, hinario), (QStringList{"Sem número+", "7 - Salmo 23+", "12 - Santo+"}));
    QCOMPARE(hinario->Item(2)->Data()->Nome(), QStringLiteral("Santo"));
    QCOMPARE(hinario->Item(2)->Kind(), quint8(ntMusica));
    QCOMPARE(hinario->Item(1)->Kind(), quint8(ntLeitura));
    QCOMPARE(a.abre(a.hinarios, raiz->Item(1)), QStringList{" - Só zeros+"});
    QVERIFY(a.abre(a.hinarios, hinario->Item(2)).size() == 6);  // a hymn opens like any song
    // A reading opens into its themes.
    f.exec("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:l, 'Paz')", {{"l", hinario->Item(1)->Data()->Codigo()}});
    QCOMPARE(a.abre(a.hinarios, hinario->Item(1)), QStringList{"Tema(s) Associado(s)+"});
    QCOMPARE(a.abre(a.hinarios, hinario->Item(1)->Item(0)), QStringList{"Paz"});
    QCOMPARE(a.abre(a.hinarios, raiz->Item(1)->Item(0)), QStringList{"Tema(s) Associado(s)"});
}

// The partner hymnal's node built and opened while it was still empty loses
// its button; once the import's rows exist and the tree is told, the node
// closes in the view, gets its button back and opens, through the model's lazy
// filling, into its hymns and readings. After the removal it is empty again.
void TestArvoreRepertorio::hymnalRefreshedAfterItsImport()
{
    RepertorioFixture f;
    const int kantoval = f.addHinario("Kantoval");
    f.addHinario("Salmos");
    Arvores a(f);
    NavTreeModel &arvore = a.hinarios;
    NavTreeNode *raiz = Arvores::raiz(arvore, ntHinarios, "Hinários/Cancioneiros/Coletâneas/Cantatas");
    arvore.Expand(raiz);
    NavTreeNode *hinario = raiz->Item(0);
    arvore.Expand(hinario);
    QVERIFY(!arvore.hasChildren(arvore.indexOf(hinario)));

    f.addMusica("Castelo forte", kantoval, "000002");
    const int santo = f.addMusica("Santo, santo, santo", kantoval, "000001");
    f.addArquivo(santo, "/Arquivos/Partituras/KTVCon 001.pdf", "P", "S");
    f.addLeitura(kantoval, "000003", "Chamada à adoração");
    // Untold, the node still has no button: a view offers no way to open it
    // (neither its arrow, nor the Right key, nor a double click).
    QVERIFY(!arvore.hasChildren(arvore.indexOf(hinario)));

    a.repertorio.AtualizaHinario(arvore, kantoval);
    QVERIFY(arvore.hasChildren(arvore.indexOf(hinario)));
    arvore.Expand(hinario);
    QVERIFY(hinario->Expanded());
    QStringList hinos;
    for (int i = 0; i < hinario->Count(); ++i)
        hinos << hinario->Item(i)->Text();
    QCOMPARE(hinos, (QStringList{"1 - Santo, santo, santo", "2 - Castelo forte", "3 - Chamada à adoração"}));
    // A hymn's file groups open as a song's do: its score.
    NavTreeNode *hino = hinario->Item(0);
    arvore.Expand(hino);
    NavTreeNode *partituras = nullptr;
    for (int i = 0; i < hino->Count(); ++i)
        if (hino->Item(i)->Kind() == ntPartituras)
            partituras = hino->Item(i);
    QVERIFY(partituras);
    arvore.Expand(partituras);
    QCOMPARE(partituras->Count(), 1);
    QCOMPARE(partituras->Item(0)->Kind(), quint8(ntPartitura));

    QSignalSpy expansoes(&arvore, &NavTreeModel::expandedChanged);
    f.exec("DELETE FROM Musicas");
    f.exec("DELETE FROM LeiturasBiblicas");
    a.repertorio.AtualizaHinario(arvore, kantoval);
    QCOMPARE(expansoes.size(), 1);
    QCOMPARE(expansoes.at(0).at(1).toBool(), false);
    QCOMPARE(hinario->Count(), 0);
    QVERIFY(!arvore.hasChildren(arvore.indexOf(hinario)));
    // The other hymnals are left as they were.
    QCOMPARE(raiz->Count(), 2);
}

void TestArvoreRepertorio::keywordCountsFollowTheFilter_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("ligada");
    QTest::addColumn<QStringList>("temas");
    QTest::newRow("same text") << "paz" << "paz" << QStringList{"Paz"};
    // A keyword is its very text: a link written in another case is not its link.
    QTest::newRow("case kept") << "Paz" << "PAZ" << QStringList{};
    QTest::newRow("accents kept") << "graça" << "graca" << QStringList{};
    QTest::newRow("not linked") << "luz" << "" << QStringList{};
}

void TestArvoreRepertorio::keywordCountsFollowTheFilter()
{
    QFETCH(QString, palavra);
    QFETCH(QString, ligada);
    QFETCH(QStringList, temas);
    RepertorioFixture f;
    f.exec("INSERT INTO Temas (Tema) VALUES ('Paz')");
    f.exec("INSERT INTO PalavrasChave (PalavraChave) VALUES (:p)", {{"p", palavra}});
    if (!ligada.isEmpty())
        f.exec("INSERT INTO TemaXPalavraChave (Tema, PalavraChave) VALUES ('Paz', :p)", {{"p", ligada}});
    Arvores a(f);
    NavTreeNode *raiz = Arvores::raiz(a.palavras, ntPalavrasChave, "Palavras-Chave");
    a.abre(a.palavras, raiz);
    NavTreeNode *no = nullptr;
    for (int i = 0; i < raiz->Count(); ++i)
        if (raiz->Item(i)->Data()->Nome() == palavra)
            no = raiz->Item(i);
    QVERIFY(no);
    // The expand button is shown exactly when expanding gives rows.
    QCOMPARE(no->HasChildren(), !temas.isEmpty());
    QStringList abertos = a.abre(a.palavras, no);
    QCOMPARE(abertos, temas);
}

void TestArvoreRepertorio::themesTree()
{
    RepertorioFixture f;
    f.addTema("Paz", {"calma", "paz"});
    f.addTema("Natal");
    const int musica = f.addMusica("Noite de Paz");
    const int hinario = f.addHinario("Cantor Cristão");
    const int hino = f.addMusica("Sou feliz", hinario, "0398");
    // A link written in another case belongs to no theme of the tree.
    const int outra = f.addMusica("Paz do céu");
    for (const auto &[m, tema] : {std::pair{musica, "Paz"}, {hino, "Paz"}, {outra, "PAZ"}})
        f.exec("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:m, :t)", {{"m", m}, {"t", tema}});
    f.addArquivo(musica, "/musicas/noite de paz.rtf", "L");
    const int leitura = f.addLeitura(hinario, "000001", "Salmo 23");
    f.exec("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:l, 'Paz')", {{"l", leitura}});
    Arvores a(f);
    NavTreeNode *raiz = Arvores::raiz(a.temas, ntTemas, "Temas");
    QCOMPARE(a.abre(a.temas, raiz), (QStringList{"Natal+", "Paz+"}));
    QCOMPARE(a.abre(a.temas, raiz->Item(0)),
             (QStringList{"Músicas do Tema", "Leituras Bíblicas do Tema", "Palavras-Chave do Tema"}));
    NavTreeNode *paz = raiz->Item(1);
    QCOMPARE(a.abre(a.temas, paz),
             (QStringList{"Músicas do Tema+", "Leituras Bíblicas do Tema+", "Palavras-Chave do Tema+"}));
    // Songs open into their files as everywhere (no themes of their own here); hymns keep their number.
    QCOMPARE(a.abre(a.temas, paz->Item(0)), (QStringList{"Noite de Paz+", "398 - Sou feliz+"}));
    NavTreeNode *noite = paz->Item(0)->Item(0);
    const QStringList grupos = a.abre(a.temas, noite);
    QCOMPARE(grupos.size(), 5);
    QCOMPARE(grupos.at(1), QStringLiteral("Letras+"));
    QCOMPARE(grupos.at(0), QStringLiteral("Cifras"));
    const QStringList letras = a.abre(a.temas, noite->Item(1));
    QCOMPARE(letras.size(), 1);
    QVERIFY(!letras.first().endsWith('+'));  // a file opens no further in this tree
    QCOMPARE(a.abre(a.temas, paz->Item(1)), QStringList{"1 - Salmo 23"});
    QCOMPARE(a.abre(a.temas, paz->Item(2)), (QStringList{"calma", "paz"}));
}

QTEST_GUILESS_MAIN(TestArvoreRepertorio)
#include "tst_ArvoreRepertorio.moc"
