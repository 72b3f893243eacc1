#pragma once

#include "mainwindow/navigation/NavTreeModel.h"

#include <QString>
#include <QVariant>

#include <vector>

class ArquivosMusicais;
class CriaNosTreeViews;
class IconesDeArquivo;
class JetConnection;
class JetRecordset;
class MessageService;
class NavTreeNode;
class TreeBuilderRegistry;

// What the songs tree builds: the songs under its root, under a song its
// themes and its five groups of files, under a group the song's files of that
// kind, and under a file the groups of the people and teams that use it.
class ArvoreMusicas
{
public:
    static constexpr int kImagemMusica = 18;

    ArvoreMusicas(JetConnection &db, CriaNosTreeViews &arvores, IconesDeArquivo &icones);

    // The picture of a file node, by the file's extension.
    int IconeDoArquivo(const QString &caminho) const;

    void Registra(TreeBuilderRegistry &registry);

    // Every song, in name order, under the tree's root, in place of what it held.
    void CriaNosTodasAsMusicas(NavTreeModel &tree, bool comFilhos = true);
    // One song under the root; refused with a message when a node of the tree
    // already has its name. False when nothing was added.
    bool CriaNoUmaMusica(NavTreeModel &tree, int codigo, MessageService &mensagens);
    // The songs of an event's programming (a song programmed twice appears
    // twice) or of a theme, in name order, in place of the node's children; a
    // hymn is captioned with its number. None: the node is left empty and the
    // user told. False when no song was listed.
    bool CriaNosMusicasDoEvento(NavTreeModel &tree, NavTreeNode *node, int codEvento, const QString &nomeEvento,
                                MessageService &mensagens);
    bool CriaNosMusicasDoTema(NavTreeModel &tree, NavTreeNode *node, const QString &tema, MessageService &mensagens);
    // The song nodes of a theme as the builders above make them; only the
    // links whose theme is written exactly as `tema`.
    std::vector<NavTreeModel::NovoNo> NosDasMusicasDoTema(const QString &tema);
    void CriaGruposDaMusica(NavTreeModel &tree, NavTreeNode *musica);
    // The five groups of files of a song (under a theme a song shows no themes of its own).
    void CriaGruposDeArquivos(NavTreeModel &tree, NavTreeNode *musica);
    void CriaNosArquivos(NavTreeModel &tree, NavTreeNode *grupo);
    void CriaGruposDoArquivo(NavTreeModel &tree, NavTreeNode *arquivo);
    // The people ("Participantes Usuários") or the teams ("Equipes Usuárias") that use a file.
    void CriaNosUsuarios(NavTreeModel &tree, NavTreeNode *grupo);
    // A person or team node under a users group, as the builder makes it.
    static NavTreeNode *AdicionaUsuario(NavTreeModel &tree, NavTreeNode *grupo, int codigo, const QString &nome,
                                        const QString &sexo, bool falecido);
    // A file node as the builders make it, for the song-file actions too.
    NavTreeNode *AdicionaArquivo(NavTreeModel &tree, NavTreeNode *grupo, int codigo, const QString &caminho, QChar tipo,
                                 const QString &tom, bool importado) const;

private:
    std::vector<NavTreeModel::NovoNo> nosDasMusicas(const JetRecordset &rs) const;
    // The songs the join selects (parameter :p) in place of the node's children;
    // none: the user is told `nenhuma`.
    bool criaNosMusicas(NavTreeModel &tree, NavTreeNode *node, const QString &juncao, const QVariant &parametro,
                        const QString &nenhuma, MessageService &mensagens);

    JetConnection &m_db;
    CriaNosTreeViews &m_arvores;
    IconesDeArquivo &m_icones;
};
