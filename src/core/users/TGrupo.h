/*
 * A group node: the basic node fixed to kind ntGrupo, plus the group's description.
 */
#pragma once

#include "core/users/TBasicNode.h"

namespace Seguranca {

class TGrupo : public TBasicNode
{
public:
    TGrupo(int codigo, const QString &nome, const QString &descricao)
        : TBasicNode(ntGrupo, nome, codigo), Descricao(descricao) {}

    QString Descricao;
};

} // namespace Seguranca
