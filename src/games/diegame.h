// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/gamewindow.h"

// The die game: guess which of six numbers the die will roll.
class DieGame : public GameWindow
{
    Q_OBJECT
public:
    DieGame(WindowRegistry &windows, Host &host, Pet &pet);

    void lbl1_Click() { guess(1); }
    void lbl2_Click() { guess(2); }
    void lbl3_Click() { guess(3); }
    void lbl4_Click() { guess(4); }
    void lbl5_Click() { guess(5); }
    void lbl6_Click() { guess(6); }

private:
    void guess(int number);
};
