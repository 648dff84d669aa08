// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

#include <array>

class QLabel;

// The bomb game: cut the one wire of three that stops the bombs.
class BombGame : public GameWindow
{
    Q_OBJECT
public:
    BombGame(WindowRegistry &windows, Host &host, Pet &pet);

    // The player cuts a wire: blue 1, green 2, red 3 in the outcome pattern.
    void choose(int wire);

private:
    std::array<QLabel *, 6> m_explosions{};
};
