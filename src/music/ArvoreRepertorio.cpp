/*
 * Builds the hymnals, themes and keywords trees, and the theme lists under songs and readings,
 * leaving the song levels to ArvoreMusicas. Registra wraps every builder in a test for an empty
 * node, so a filled node stays as it is until its children are removed, as AtualizaHinario does to
 * force a new reading. Most builders turn rows into new nodes and hand them to poeNos, which
 * replaces the children and sets the expand mark. Songs, readings and hymnals are looked up by
 * code, themes and keywords by their exact text.
 */
#include "music/ArvoreRepertorio.h"

#include "core/db/JetConnection.h"
#include "mainwindow/navigation/CriaNosTreeViews.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"
#include "mainwindow/navigation/TreeBuilderRegistry.h"
#include "mainwindow/nodes/THinario.h"
#include "mainwindow/nodes/TLeitura.h"
#include "mainwindow/nodes/TMusica.h"
#include "mainwindow/nodes/TNodeType.h"
#include "mainwindow/nodes/TPalavraChave.h"
#include "mainwindow/nodes/TTema.h"
#include "music/ArvoreMusicas.h"
#include "music/dtmMusicas.h"

#include <QSet>

#include <functional>
#include <memory>

using namespace NodeKind;

namespace {

constexpr int kImagemHinario = 42;
constexpr int kImagemLeitura = 72;
constexpr int kImagemTema = 3;
constexpr int kImagemTemas = 27;
constexpr int kImagemPalavraChave = 16;
// Theme and keyword nodes carry this in place of a code, since the lookups here find them by name.
constexpr int kSemCodigo = -9999;

// Missing nodes or data give 0 here and an empty name in nomeDe, so callers may pass a parent
// without testing it first.
int codigoDe(const NavTreeNode *node) { return node && node->Data() ? node->Data()->Codigo() : 0; }
QString nomeDe(const NavTreeNode *node) { return node && node->Data() ? node->Data()->Nome() : QString(); }

// Themes and keywords are told by their very text: the database compares
// without regard to case, so the rows it finds are kept only when the text is
// written the same. Counts and lists keep the same rows, so an expand button
// always leads to rows.
QVector<QVector<QVariant>> linhasExatas(JetConnection &db, const QString &sql, const QString &texto, int coluna)
{
    // The SQL must name its parameter :t, and coluna is the zero-based position of the compared
    // text in its select list. Looking for "Natal" when the rows hold "Natal" and "NATAL" keeps
    // the first alone.
    const JetRecordset rs = db.Query(sql, {{QStringLiteral("t"), texto}});
    QVector<QVector<QVariant>> exatas;
    for (const QVector<QVariant> &r : rs.rows())
        if (r.at(coluna).toString() == texto)
            exatas.append(r);
    return exatas;
}

bool temLinhaExata(JetConnection &db, const char *tabela, const char *coluna, const QString &texto)
{
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the value sought is bound. With MusicasXTemas and Tema this reads SELECT Tema FROM
    // MusicasXTemas WHERE Tema = :t, and the one selected column is number 0.
    return !linhasExatas(db, QStringLiteral("SELECT %2 FROM %1 WHERE %2 = :t").arg(QLatin1String(tabela), QLatin1String(coluna)),
                         texto, 0)
                .isEmpty();
}

// Puts the nodes built under the parent, in place of what it held.
void poeNos(NavTreeModel &tree, NavTreeNode *pai, std::vector<NavTreeModel::NovoNo> nos)
{
    tree.BeginUpdate();
    tree.DeleteChildren(pai);
    tree.AddMany(pai, std::move(nos));
    tree.EndUpdate();
    // The mark follows the children actually added, so an empty list leaves the parent without an
    // expand button.
    tree.SetHasChildren(pai, pai->Count() > 0);
}

// Theme and keyword nodes: the text of the first column is the node's name.
template <typename No>
std::vector<NavTreeModel::NovoNo> nosDeTexto(const QVector<QVector<QVariant>> &linhas, quint8 kind, int imagem,
                                             const std::function<bool(const QVector<QVariant> &)> &temFilhos)
{
    // The query behind the rows must select the node's text first; temFilhos gets the whole row
    // and decides the expand mark.
    std::vector<NavTreeModel::NovoNo> nos;
    for (const QVector<QVariant> &r : linhas)
        nos.push_back({r.at(0).toString(), std::make_unique<No>(kind, r.at(0).toString(), kSemCodigo), imagem, imagem,
                       temFilhos(r)});
    return nos;
}

} // namespace

// The references are kept, so the database, the node helper and the songs builder must outlive
// this object.
ArvoreRepertorio::ArvoreRepertorio(JetConnection &db, CriaNosTreeViews &arvores, ArvoreMusicas &musicas)
    : m_db(db), m_arvores(arvores), m_musicas(musicas)
{
}

void ArvoreRepertorio::Registra(TreeBuilderRegistry &registry)
{
    // Wraps a builder so that it runs for a node without children. The inner function copies cria
    // because it lives on in the registry after this call ends. The builders of groups do not
    // clear the node themselves, so without the test a second call would add their groups again.
    const auto seVazio = [](auto cria) {
        return [cria](NavTreeModel &t, NavTreeNode *n) {
            if (n->Count() == 0)
                cria(t, n);
        };
    };
    registry.Registra(TreeId::tvHinarios, ntHinarios, seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosHinarios(t, n); }));
    registry.Registra(TreeId::tvHinarios, ntHinario, seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosHinos(t, n); }));
    registry.Registra(TreeId::tvHinarios, ntMusica,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { m_musicas.CriaGruposDaMusica(t, n); }));
    registry.Registra(TreeId::tvHinarios, ntLeitura,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaGrupoDaLeitura(t, n); }));
    // The same kind means two things: here it is the group of themes of one song or reading, while
    // in the themes tree it lists every theme.
    for (const TreeId arvore : {TreeId::tvHinarios, TreeId::tvMusicas})
        registry.Registra(arvore, ntTemas, seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosTemasDoItem(t, n); }));
    registry.Registra(TreeId::tvTemas, ntTemas, seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosTemas(t, n); }));
    registry.Registra(TreeId::tvTemas, ntTema, seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaGruposDoTema(t, n); }));
    registry.Registra(TreeId::tvTemas, ntMusicas,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosMusicasDoTema(t, n); }));
    registry.Registra(TreeId::tvTemas, ntLeiturasDoTema,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosLeiturasDoTema(t, n); }));
    registry.Registra(TreeId::tvTemas, ntPalavrasChave,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosPalavrasChaveDoTema(t, n); }));
    // In this tree the kind lists all keywords; in the themes tree, registered above, it lists
    // those linked to one theme.
    registry.Registra(TreeId::tvPalavrasChave, ntPalavrasChave,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosPalavrasChave(t, n); }));
    registry.Registra(TreeId::tvPalavrasChave, ntPalavraChave,
                      seVazio([this](NavTreeModel &t, NavTreeNode *n) { CriaNosTemasDaPalavraChave(t, n); }));
}

QString ArvoreRepertorio::LegendaNumerada(const QString &numero, const QString &nome)
{
    // Without a number the separator is dropped too: an empty number and Aleluia give "Aleluia",
    // while 7 and Aleluia give "7 - Aleluia".
    if (numero.isEmpty())
        return nome;
    return TdmMusicas::RetiraZerosAEsquerda(numero) + QStringLiteral(" - ") + nome;
}

QString ArvoreRepertorio::contagemDeItens() const
{
    // A piece of SQL, not a full query: both counts refer to h, so the query around it must select
    // from Hinarios under that alias. Three hymns and two readings give 5.
    return QStringLiteral("(SELECT Count(*) FROM Musicas m WHERE m.CodHinario = h.Codigo) + "
                          "(SELECT Count(*) FROM LeiturasBiblicas l WHERE l.CodHinario = h.Codigo)");
}

void ArvoreRepertorio::CriaNosHinarios(NavTreeModel &tree, NavTreeNode *raiz)
{
    // The count comes along as column 3, so marking the hymnals takes no further query for each
    // one.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT h.Codigo, h.Nome, h.Importado, %1 AS Itens FROM Hinarios h "
                                                      "ORDER BY h.Nome").arg(contagemDeItens()));
    std::vector<NavTreeModel::NovoNo> nos;
    for (const QVector<QVariant> &r : rs.rows())
        nos.push_back({r.at(1).toString(),
                       std::make_unique<THinario>(ntHinario, r.at(1).toString(), r.at(0).toInt(),
                                                  r.at(2).toString() == QLatin1String("S")),
                       kImagemHinario, kImagemHinario, r.at(3).toInt() > 0});
    poeNos(tree, raiz, std::move(nos));
}

void ArvoreRepertorio::CriaNosHinos(NavTreeModel &tree, NavTreeNode *hinario)
{
    // One list mixes both tables: the constant 'L' or 'H' in column 3 tells which table a row came
    // from, and so which node to make. Both halves must keep the same column order, and ORDER BY 3
    // sorts the joined result by Numero.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT Codigo, Nome, Numero, 'L' AS Tipo, Importada FROM LeiturasBiblicas WHERE CodHinario = :h "
                       "UNION ALL SELECT Codigo, Nome, NumHino AS Numero, 'H' AS Tipo, Importada FROM Musicas "
                       "WHERE CodHinario = :h ORDER BY 3"),
        {{QStringLiteral("h"), codigoDe(hinario)}});
    std::vector<NavTreeModel::NovoNo> nos;
    for (const QVector<QVariant> &r : rs.rows()) {
        const QString nome = r.at(1).toString();
        const QString numero = r.at(2).toString();
        const bool importado = r.at(4).toString() == QLatin1String("S");
        // The node carries the name; the number belongs to the caption.
        if (r.at(3).toString() == QLatin1String("L"))
            nos.push_back({LegendaNumerada(numero, nome),
                           std::make_unique<TLeitura>(ntLeitura, nome, numero, r.at(0).toInt(), importado),
                           kImagemLeitura, kImagemLeitura, true});
        else
            nos.push_back({LegendaNumerada(numero, nome), std::make_unique<TMusica>(ntMusica, nome, r.at(0).toInt(), importado),
                           ArvoreMusicas::kImagemMusica, ArvoreMusicas::kImagemMusica, true});
    }
    poeNos(tree, hinario, std::move(nos));
    // Expanding waits until poeNos has added the nodes and set the mark.
    if (hinario->Count() > 0)
        tree.Expand(hinario);
}

// Makes an already opened hymnal show current data: its children go, and since the builder runs on
// an empty node, the next opening queries them again. It looks at the direct children of every
// root and does not stop at the first match.
void ArvoreRepertorio::AtualizaHinario(NavTreeModel &tree, int codigo)
{
    for (int r = 0; r < tree.RootCount(); ++r) {
        NavTreeNode *raiz = tree.Root(r);
        for (int i = 0; i < raiz->Count(); ++i) {
            NavTreeNode *hinario = raiz->Item(i);
            if (hinario->Kind() != ntHinario || codigoDe(hinario) != codigo)
                continue;
            // Closed first, so that the view does not keep it open with nothing under it.
            tree.Collapse(hinario);
            tree.DeleteChildren(hinario);
            // The items are counted again because the hymnal may have gained its first item or
            // lost its last one since the mark was set.
            const int itens = m_db.Scalar(QStringLiteral("SELECT %1 FROM Hinarios h WHERE h.Codigo = :h").arg(contagemDeItens()),
                                          {{QStringLiteral("h"), codigo}}).toInt();
            tree.SetHasChildren(hinario, itens > 0);
        }
    }
}

void ArvoreRepertorio::CriaNosTemas(NavTreeModel &tree, NavTreeNode *raiz)
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Tema FROM Temas ORDER BY Tema"));
    // Every theme gets the expand mark without a query, because CriaGruposDoTema adds its three
    // groups whatever they hold.
    std::vector<NavTreeModel::NovoNo> nos = nosDeTexto<TTema>(rs.rows(), ntTema, kImagemTema, [](const auto &) { return true; });
    poeNos(tree, raiz, std::move(nos));
}

void ArvoreRepertorio::CriaGruposDoTema(NavTreeModel &tree, NavTreeNode *tema)
{
    // The column name Tema is fixed here, so each table passed in must have it. The test compares
    // the text exactly, so a link written in another case does not light the mark.
    const auto conta = [&](const char *tabela) { return temLinhaExata(m_db, tabela, "Tema", nomeDe(tema)); };
    tree.BeginUpdate();
    CriaNosTreeViews::CriaNoColetivo(tree, ntMusicas, QStringLiteral("Músicas do Tema"), tema, 19, 19,
                                     conta("MusicasXTemas"));
    CriaNosTreeViews::CriaNoColetivo(tree, ntLeiturasDoTema, QStringLiteral("Leituras Bíblicas do Tema"), tema, 77, 77,
                                     conta("LeiturasXTemas"));
    CriaNosTreeViews::CriaNoColetivo(tree, ntPalavrasChave, QStringLiteral("Palavras-Chave do Tema"), tema, 17, 17,
                                     conta("TemaXPalavraChave"));
    tree.EndUpdate();
    // The groups are there even when all three are empty, so the theme keeps its mark.
    tree.SetHasChildren(tema, true);
}

void ArvoreRepertorio::CriaNosMusicasDoTema(NavTreeModel &tree, NavTreeNode *grupo)
{
    // The group has no theme of its own; the name comes from the parent node. The songs arrive
    // already filtered to links with exactly that text, as in the test that marked the group.
    poeNos(tree, grupo, m_musicas.NosDasMusicasDoTema(nomeDe(grupo->Parent())));
}

void ArvoreRepertorio::CriaNosLeiturasDoTema(NavTreeModel &tree, NavTreeNode *grupo)
{
    // Column 4 is the theme that linhasExatas compares. The filter on Importada leaves out rows
    // where it is Null or holds another value.
    const QVector<QVector<QVariant>> linhas = linhasExatas(
        m_db,
        QStringLiteral("SELECT l.Codigo, l.Nome, l.Numero, l.Importada, x.Tema FROM LeiturasBiblicas l INNER JOIN "
                       "LeiturasXTemas x ON x.CodLeitura = l.Codigo WHERE x.Tema = :t AND l.Importada IN ('N', 'S') "
                       "ORDER BY l.Nome"),
        nomeDe(grupo->Parent()), 4);
    std::vector<NavTreeModel::NovoNo> nos;
    for (const QVector<QVariant> &r : linhas)
        // Unlike the hymnals tree, a reading without a number keeps the " - ".
        nos.push_back({TdmMusicas::RetiraZerosAEsquerda(r.at(2).toString()) + QStringLiteral(" - ") + r.at(1).toString(),
                       std::make_unique<TLeitura>(ntLeitura, r.at(1).toString(),
                                                  TdmMusicas::RetiraZerosAEsquerda(r.at(2).toString()), r.at(0).toInt(),
                                                  r.at(3).toString() == QLatin1String("S")),
                       kImagemLeitura, kImagemLeitura, false});
    poeNos(tree, grupo, std::move(nos));
}

void ArvoreRepertorio::CriaNosPalavrasChaveDoTema(NavTreeModel &tree, NavTreeNode *grupo)
{
    // The selected order matters twice: column 0 becomes the node's text and column 1 is the theme
    // compared exactly.
    const QVector<QVector<QVariant>> linhas = linhasExatas(
        m_db, QStringLiteral("SELECT PalavraChave, Tema FROM TemaXPalavraChave WHERE Tema = :t ORDER BY PalavraChave"),
        nomeDe(grupo->Parent()), 1);
    std::vector<NavTreeModel::NovoNo> nos =
        nosDeTexto<TPalavraChave>(linhas, ntPalavraChave, kImagemPalavraChave, [](const auto &) { return false; });
    poeNos(tree, grupo, std::move(nos));
}

void ArvoreRepertorio::CriaNosPalavrasChave(NavTreeModel &tree, NavTreeNode *raiz)
{
    // The linked keywords are read once into a set, so marking the list does not need a query for
    // each keyword.
    const JetRecordset ligadas = m_db.Query(QStringLiteral("SELECT PalavraChave FROM TemaXPalavraChave"));
    QSet<QString> comTemas;
    for (const QVector<QVariant> &r : ligadas.rows())
        comTemas.insert(r.at(0).toString());
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT PalavraChave FROM PalavrasChave ORDER BY PalavraChave"));
    // The set compares with case, like linhasExatas: if the link says "Graça" and the keyword
    // "graça", the keyword gets no mark, and opening it would find no rows either. The reference
    // to the set is used up before this call returns.
    std::vector<NavTreeModel::NovoNo> nos = nosDeTexto<TPalavraChave>(
        rs.rows(), ntPalavraChave, kImagemPalavraChave,
        [&comTemas](const QVector<QVariant> &r) { return comTemas.contains(r.at(0).toString()); });
    poeNos(tree, raiz, std::move(nos));
}

void ArvoreRepertorio::CriaNosTemasDaPalavraChave(NavTreeModel &tree, NavTreeNode *palavra)
{
    // The mirror of CriaNosPalavrasChaveDoTema: the theme is now the node's text and the keyword,
    // in column 1, is what is compared.
    const QVector<QVector<QVariant>> linhas = linhasExatas(
        m_db, QStringLiteral("SELECT Tema, PalavraChave FROM TemaXPalavraChave WHERE PalavraChave = :t ORDER BY Tema"),
        nomeDe(palavra), 1);
    // Themes listed under a keyword are leaves; no builder is registered for them in this tree.
    std::vector<NavTreeModel::NovoNo> nos = nosDeTexto<TTema>(linhas, ntTema, kImagemTema, [](const auto &) { return false; });
    poeNos(tree, palavra, std::move(nos));
}

void ArvoreRepertorio::CriaGrupoDaLeitura(NavTreeModel &tree, NavTreeNode *leitura)
{
    // The count decides the mark of the group and not whether it exists: a reading without themes
    // still gets the group, which is why the reading itself is always marked.
    const bool temTemas = m_arvores.PossuiFilhos(
        QStringLiteral("SELECT Count(*) AS NumRec FROM LeiturasXTemas WHERE CodLeitura = :l"),
        {{QStringLiteral("l"), codigoDe(leitura)}});
    CriaNosTreeViews::CriaNoColetivo(tree, ntTemas, QStringLiteral("Tema(s) Associado(s)"), leitura, kImagemTemas,
                                     kImagemTemas, temTemas);
    tree.SetHasChildren(leitura, true);
}

void ArvoreRepertorio::CriaNosTemasDoItem(NavTreeModel &tree, NavTreeNode *grupo)
{
    const NavTreeNode *item = grupo->Parent();
    // The parent's kind chooses the link table. A reading uses LeiturasXTemas; any other parent is
    // taken as a song, and a missing one is looked up with code 0.
    const bool daLeitura = item && item->Kind() == ntLeitura;
    const JetRecordset rs = m_db.Query(
        daLeitura ? QStringLiteral("SELECT Tema FROM LeiturasXTemas WHERE CodLeitura = :c ORDER BY Tema")
                  : QStringLiteral("SELECT Tema FROM MusicasXTemas WHERE CodMusica = :c ORDER BY Tema"),
        {{QStringLiteral("c"), codigoDe(item)}});
    // The rows were found by code, so no exact text filter is needed. These themes are leaves too,
    // since neither the songs tree nor the hymnals tree has a builder for them here.
    poeNos(tree, grupo, nosDeTexto<TTema>(rs.rows(), ntTema, kImagemTema, [](const auto &) { return false; }));
}
