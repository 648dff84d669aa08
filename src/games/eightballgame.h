// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The eightball game: guess which of the six pockets the ball will drop into.
class EightBallGame : public GameWindow
{
    Q_OBJECT
public:
    EightBallGame(WindowRegistry &windows, Host &host, Pet &pet);

    void img1_Click() { shoot(1); }
    void img2_Click() { shoot(2); }
    void img3_Click() { shoot(3); }
    void img4_Click() { shoot(4); }
    void img5_Click() { shoot(5); }
    void img6_Click() { shoot(6); }

private:
    void shoot(int pocket);
};
