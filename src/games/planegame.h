// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The plane game: guess which of three runways is safe to land on.
class PlaneGame : public GameWindow
{
    Q_OBJECT
public:
    PlaneGame(WindowRegistry &windows, Host &host, Pet &pet);

    void img1_Click() { land(1); }
    void img2_Click() { land(2); }
    void img3_Click() { land(3); }

private:
    void land(int runway);
};
