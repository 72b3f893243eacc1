#pragma once

#include "mainwindow/nodes/TArqMusical.h"

// A score file of a song.
class TPartitura : public TArqMusical
{
public:
    using TArqMusical::TArqMusical;
};
