#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A function or qualification item.
class TFuncao : public TBasicNode
{
public:
    using TBasicNode::TBasicNode;
};
