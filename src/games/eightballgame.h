// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The eightball game: guess which of the six pockets the ball will drop into.
class EightBallGame : public GameWindow
{
    Q_OBJECT
public:
    EightBallGame(WindowRegistry &windows, Host &host, Pet &pet);

    // The player shoots at a pocket, numbered as its table lists it.
    void choose(int pocket);
};
