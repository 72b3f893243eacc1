#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A material-resource type.
class TTipoRecursoTecnico : public TBasicNode
{
public:
    using TBasicNode::TBasicNode;
};
