#pragma once

#include "nodes/TArqMusical.h"

// A chord-chart file of a song.
class THarmonia : public TArqMusical
{
public:
    using TArqMusical::TArqMusical;
};
