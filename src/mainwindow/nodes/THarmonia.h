#pragma once

#include "mainwindow/nodes/TArqMusical.h"

// A chord-chart file of a song.
class THarmonia : public TArqMusical
{
public:
    using TArqMusical::TArqMusical;
};
