#pragma once

#include <QString>

class CriaNosTreeViews;
class NavTreeModel;
class NavTreeNode;
class PeopleTree;
class TSessao;

// The qualifications tree: under its root "Qualificação" the ten
// qualification groups, the items of each group, and under each item the
// people who hold it and, for functions exercised, the material resource
// types it needs.
class ArvoreQualificacoes
{
public:
    ArvoreQualificacoes(CriaNosTreeViews &expansao, TSessao &sessao, PeopleTree *pessoas);

    void Registra();

    // The ten groups under the root, each with an expand button when an item of its kind exists.
    void CriaNosTiposFuncao(NavTreeModel &tree, NavTreeNode *node);
    // The items of a group's kind, in name order.
    void CriaNosFuncoesDeTipos(NavTreeModel &tree, NavTreeNode *node, bool hasChildren);
    // "Pessoas" and, for functions exercised, "Necessidades Materiais" under an item.
    void CriaNosDaFuncao(NavTreeModel &tree, NavTreeNode *node);
    // The resource types an item needs.
    void CriaNosTiposRecursoDaFuncao(NavTreeModel &tree, NavTreeNode *node);

private:
    bool existe(const QString &sql, int codigo) const;

    CriaNosTreeViews &m_expansao;
    TSessao &m_sessao;
    PeopleTree *m_pessoas;
};
