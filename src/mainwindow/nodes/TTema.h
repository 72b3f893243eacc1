#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A theme; themes are identified by their text, held in Nome.
class TTema : public TBasicNode
{
public:
    using TBasicNode::TBasicNode;
};
