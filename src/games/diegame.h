// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The die game: guess which of six numbers the die will roll.
class DieGame : public GameWindow
{
    Q_OBJECT
public:
    DieGame(WindowRegistry &windows, Host &host, Pet &pet);

    // The player guesses the number the die will roll.
    void choose(int number);
};
