/*
 * Adds a description to the basic node; it is not part of the caption, which remains the group's
 * name.
 */
#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

// A user group.
class TGrupo : public TBasicNode
{
public:
    // Name and description are both strings, so their order matters.
    TGrupo(quint8 nodeType, const QString &nome, const QString &descricao, int codigo)
        : TBasicNode(nodeType, nome, codigo)
        , m_Descricao(descricao)
    {
    }

    const QString &Descricao() const { return m_Descricao; }
    void SetDescricao(const QString &value) { m_Descricao = value; }

private:
    QString m_Descricao;  // description of the group
};
