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

    void imgRed_Click() { cut(3); }
    void imgBlue_Click() { cut(1); }
    void imgGreen_Click() { cut(2); }

private:
    // Wires are choices of the outcome pattern: blue 1, green 2, red 3.
    void cut(int wire);

    std::array<QLabel *, 6> m_explosions{};
};
