#pragma once

#include "mainwindow/nodes/TArqMusical.h"

// A MIDI arrangement file of a song.
class TArqMIDI : public TArqMusical
{
public:
    using TArqMusical::TArqMusical;
};
