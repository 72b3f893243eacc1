#pragma once

#include "mainwindow/nodes/TNodeType.h"

#include <QString>

// The data of every node of the navigation trees: which record the node
// stands for, the record's name as the node was made (the caption may add an
// age, a bond or an order number) and the node's kind. The tree item owns
// its node object, so no node outlives the item that shows it.
class TBasicNode
{
public:
    TBasicNode(quint8 nodeType, const QString &nome, int codigo)
        : m_Codigo(codigo), m_Nome(nome), m_NodeType(nodeType)
    {
    }
    virtual ~TBasicNode() = default;
    TBasicNode(const TBasicNode &) = delete;
    TBasicNode &operator=(const TBasicNode &) = delete;

    int Codigo() const { return m_Codigo; }
    const QString &Nome() const { return m_Nome; }
    quint8 NodeType() const { return m_NodeType; }
    // The caption of a node that takes it from its data: the name, unless a
    // kind says more.
    virtual QString Legenda() const { return m_Nome; }
    void SetCodigo(int value) { m_Codigo = value; }
    void SetNome(const QString &value) { m_Nome = value; }
    void SetNodeType(quint8 value) { m_NodeType = value; }

private:
    int m_Codigo;
    QString m_Nome;
    quint8 m_NodeType;
};
