#pragma once

#include "mainwindow/nodes/TArqMusical.h"

// A digitised audio recording file of a song.
class TArqAudio : public TArqMusical
{
public:
    using TArqMusical::TArqMusical;
};
