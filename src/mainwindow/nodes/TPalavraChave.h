#pragma once

#include "mainwindow/nodes/TBasicNode.h"

// A keyword; keywords are identified by their text, held in Nome.
class TPalavraChave : public TBasicNode
{
public:
    using TBasicNode::TBasicNode;
};
