// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The marbles game: guess the colour of the next marble out of the bag.
class MarblesGame : public GameWindow
{
    Q_OBJECT
public:
    MarblesGame(WindowRegistry &windows, Host &host, Pet &pet);

    // The player picks the colour of a marble, numbered by the digit of its name.
    void choose(int marble);
};
