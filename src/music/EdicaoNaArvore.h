#pragma once

#include <QString>

#include <memory>

class NavTreeModel;
class NavTreeNode;
class TBasicNode;
class NavigationHost;
class RecordStateProtocol;

// The selected node of the current tree as the music actions edit it: the
// provisional node of a new record, the mark of the node being edited, the
// removal of a deleted record's node, and the way back to what is stored
// when another station changed the record meanwhile.
class EdicaoNaArvore
{
public:
    // The code of a node whose record is not saved yet.
    static constexpr int kProvisorio = -9999;

    EdicaoNaArvore(RecordStateProtocol &estado, NavigationHost &host);

    NavTreeModel *Arvore() const;
    NavTreeNode *Selecionado() const;
    // Tells the user why when the logged user may not run the process.
    bool Permite(const QString &processo) const;

    // Adds the node of a new record under pai, selects it and marks it.
    NavTreeNode *CriaProvisorio(NavTreeNode *pai, const QString &legenda, std::unique_ptr<TBasicNode> dado,
                                int imagem) const;
    void Marca(NavTreeNode *node, bool emEdicao) const;
    // Deletes the node of a deleted record and selects its parent.
    void ExcluiNo(NavTreeNode *node) const;
    // The change of the node's record was not saved because another station
    // changed or deleted the record: the edit ends and the node's parent is
    // selected and read again, so the tree shows the record as stored now.
    void AlteradoPorOutraEstacao(NavTreeNode *node) const;

private:
    RecordStateProtocol &m_estado;
    NavigationHost &m_host;
};
