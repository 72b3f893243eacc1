#pragma once

#include <QString>

namespace Seguranca {

// The node data of the users-and-groups tree. The window keeps its own small
// node classes, apart from those of the main window's navigation trees.
class TBasicNode
{
public:
    TBasicNode(quint8 nodeType, const QString &nome, int codigo)
        : m_codigo(codigo), m_nome(nome), m_nodeType(nodeType) {}
    virtual ~TBasicNode() = default;

    int Codigo() const { return m_codigo; }
    const QString &Nome() const { return m_nome; }
    quint8 NodeType() const { return m_nodeType; }
    void SetCodigo(int codigo) { m_codigo = codigo; }
    void SetNome(const QString &nome) { m_nome = nome; }
    void SetNodeType(quint8 nodeType) { m_nodeType = nodeType; }

private:
    int m_codigo;
    QString m_nome;
    quint8 m_nodeType;
};

// Node kinds of this tree and the code of nodes that stand for no record.
enum : quint8 { ntRaizGrupos = 21, ntGrupo = 22, ntRaizUsuarios = 23, ntUsuario = 24 };
constexpr int kCodigoNenhum = -9999;

} // namespace Seguranca
