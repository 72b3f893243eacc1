#pragma once

#include <QString>
#include <QVariantMap>

class CriaNosTreeViews;
class JetConnection;
class JetRecordset;
class NavTreeModel;
class NavTreeNode;
class TMainSettings;
class TPermissoes;
class TreeBuilderRegistry;

// What expanding a node of the organisation chart, of the suppliers tree and
// of the affiliates network builds: the active teams nested by parent team
// and the people of each team with their functions; under a class group or a
// cell, its leaders, enrolled members and visitors, counted; under a supplier
// group, its sub-groups and suppliers; under an organisation of the network,
// the people with functions in it and the organisations affiliated to it.
class ArvoreEquipes
{
public:
    ArvoreEquipes(JetConnection &db, TPermissoes &permissoes, const TMainSettings &settings,
                  CriaNosTreeViews &arvores);

    void Registra(TreeBuilderRegistry &registry);

    void ExpandeEquipe(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeGrupoDaTurma(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeFornecedores(NavTreeModel &tree, NavTreeNode *node);
    void ExpandeRede(NavTreeModel &tree, NavTreeNode *node);

private:
    enum class Filhas { DeQualquerEstado, Ativas };

    void criaGruposDaTurma(NavTreeModel &tree, NavTreeNode *node, bool celula);
    void criaEquipesFilhas(NavTreeModel &tree, NavTreeNode *node, int imagem, Filhas contagem);
    void criaPessoas(NavTreeModel &tree, NavTreeNode *node, const JetRecordset &rs, int codEquipe,
                     const QString &nomeEquipe);
    void criaPessoasDaEntidade(NavTreeModel &tree, NavTreeNode *node);
    void criaAfiliados(NavTreeModel &tree, NavTreeNode *node);
    JetRecordset membros(int codEquipe, const QString &condicao);
    JetRecordset visitantes(int codEquipe, const QString &legenda, const QVariantMap &tipos);
    int conta(const QString &sql, const QVariantMap &params);
    bool temFilhas(int codEquipe, Filhas contagem);

    JetConnection &m_db;
    TPermissoes &m_permissoes;
    const TMainSettings &m_settings;
    CriaNosTreeViews &m_arvores;
};
