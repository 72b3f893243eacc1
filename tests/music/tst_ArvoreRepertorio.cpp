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

void TestArvoreRepertorio::keywordCountsFollowTheFilter_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("ligada");
    QTest::addColumn<QStringList>("temas");
    QTest::newRow("same text") << "paz" << "paz" << QStringList{"Paz"};
    QTest::newRow("case ignored") << "Paz" << "PAZ" << QStringList{"Paz"};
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
    f.exec("INSERT INTO MusicasXTemas (CodMusica, Tema) VALUES (:m, 'Paz')", {{"m", musica}});
    const int leitura = f.addLeitura(f.addHinario("Cantor Cristão"), "000001", "Salmo 23");
    f.exec("INSERT INTO LeiturasXTemas (CodLeitura, Tema) VALUES (:l, 'Paz')", {{"l", leitura}});
    Arvores a(f);
    NavTreeNode *raiz = Arvores::raiz(a.temas, ntTemas, "Temas");
    QCOMPARE(a.abre(a.temas, raiz), (QStringList{"Natal+", "Paz+"}));
    QCOMPARE(a.abre(a.temas, raiz->Item(0)),
             (QStringList{"Músicas do Tema", "Leituras Bíblicas do Tema", "Palavras-Chave do Tema"}));
    NavTreeNode *paz = raiz->Item(1);
    QCOMPARE(a.abre(a.temas, paz),
             (QStringList{"Músicas do Tema+", "Leituras Bíblicas do Tema+", "Palavras-Chave do Tema+"}));
    QCOMPARE(a.abre(a.temas, paz->Item(0)), QStringList{"Noite de Paz"});
    QCOMPARE(a.abre(a.temas, paz->Item(1)), QStringList{"1 - Salmo 23"});
    QCOMPARE(a.abre(a.temas, paz->Item(2)), (QStringList{"calma", "paz"}));
}

QTEST_GUILESS_MAIN(TestArvoreRepertorio)
#include "tst_ArvoreRepertorio.moc"
