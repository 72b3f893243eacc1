#pragma once

#include <QString>

class ArvoreMusicas;
class CriaNosTreeViews;
class JetConnection;
class NavTreeModel;
class NavTreeNode;
class TreeBuilderRegistry;

// What the hymnals, themes and keywords trees build: under the hymnals root
// the hymnals, under a hymnal its hymns and readings by number; under the
// themes root the themes, each with its songs, readings and keywords; under
// the keywords root the keywords, each with the themes it belongs to.
class ArvoreRepertorio
{
public:
    ArvoreRepertorio(JetConnection &db, CriaNosTreeViews &arvores, ArvoreMusicas &musicas);

    void Registra(TreeBuilderRegistry &registry);

    void CriaNosHinarios(NavTreeModel &tree, NavTreeNode *raiz);
    void CriaNosHinos(NavTreeModel &tree, NavTreeNode *hinario);
    // A reading opens into the group of its themes.
    void CriaGrupoDaLeitura(NavTreeModel &tree, NavTreeNode *leitura);
    // The themes of the song or reading above the group.
    void CriaNosTemasDoItem(NavTreeModel &tree, NavTreeNode *grupo);
    void CriaNosTemas(NavTreeModel &tree, NavTreeNode *raiz);
    void CriaGruposDoTema(NavTreeModel &tree, NavTreeNode *tema);
    void CriaNosMusicasDoTema(NavTreeModel &tree, NavTreeNode *grupo);
    void CriaNosLeiturasDoTema(NavTreeModel &tree, NavTreeNode *grupo);
    void CriaNosPalavrasChaveDoTema(NavTreeModel &tree, NavTreeNode *grupo);
    void CriaNosPalavrasChave(NavTreeModel &tree, NavTreeNode *raiz);
    void CriaNosTemasDaPalavraChave(NavTreeModel &tree, NavTreeNode *palavra);

    // A hymnal whose hymns or readings changed outside the tree (the partner
    // hymnal's import or removal): its node, where the tree has one, is closed,
    // emptied and told again whether it holds anything, so that opening it
    // builds what it holds now. The tree is left alone where it has no such node.
    void AtualizaHinario(NavTreeModel &tree, int codigo);

    // A hymn's or reading's caption: the number without its zeros, " - "
    // and the name; the name alone without a number.
    static QString LegendaNumerada(const QString &numero, const QString &nome);

private:
    // Hymns and readings of each hymnal, by its code (all hymnals when none is given).
    QString contagemDeItens() const;

    JetConnection &m_db;
    CriaNosTreeViews &m_arvores;
    ArvoreMusicas &m_musicas;
};
