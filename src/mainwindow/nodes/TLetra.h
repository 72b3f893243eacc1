#pragma once

#include "mainwindow/nodes/TArqMusical.h"

// A lyrics file of a song.
class TLetra : public TArqMusical
{
public:
    using TArqMusical::TArqMusical;
};
