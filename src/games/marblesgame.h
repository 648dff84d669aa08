// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The marbles game: guess the colour of the next marble out of the bag.
class MarblesGame : public GameWindow
{
    Q_OBJECT
public:
    MarblesGame(WindowRegistry &windows, Host &host, Pet &pet);

    void img1_Click() { pick(1); }
    void img2_Click() { pick(2); }
    void img3_Click() { pick(3); }
    void img4_Click() { pick(4); }
    void img5_Click() { pick(5); }
    void img6_Click() { pick(6); }

private:
    void pick(int marble);
};
