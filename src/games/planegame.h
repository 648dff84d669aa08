// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The plane game: guess which of three runways is safe to land on.
class PlaneGame : public GameWindow
{
    Q_OBJECT
public:
    PlaneGame(WindowRegistry &windows, Host &host, Pet &pet);

    // The player lands on a runway, numbered from the left.
    void choose(int runway);
};
