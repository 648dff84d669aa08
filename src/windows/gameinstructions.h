// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// A title and a text for each toy game; the instructions window shows the pair of the
// pet's toy. Texts as the game has always said them.
namespace GameInstructions {

struct Game {
    const char *toy;
    const char *titleLabel;
    const char *title;
    const char *textLabel;
    const char *text;
};

inline constexpr std::array<Game, 6> games{{
    {"Dice", "lblDie1", "The Die Game", "lblDie",
     "The aim of this game is to guess what the number the die is going to roll. You have 2 "
     "choices to make it fair and if you get it right your pet is happy, if not he is sad."},
    {"Eight", "lblEightball1", "The Eightball Game", "lblEightball",
     "The aim of this game is to select which hole the ball is going to go into. You have 2 "
     "choices to make it fair and if you win your pet is happy, if not he is sad."},
    {"Plane", "lblPlane1", "The Plane Game", "lblPlane",
     "The aim of this game is to guess which runway is safe for the plane to land on. Choose the "
     "first, second or the third and if you are right your pet is happy, if not he is sad."},
    {"Cube", "lblBlocks1", "The Blocks Game", "lblBlocks",
     "The aim of this game is remeber which blocks appeared and in what order. You then type the "
     "order into the box and pressed finish. If you have won then your pet is happy, if not he "
     "is sad."},
    {"Marb", "lblMarbel1", "The Marbels Game", "lblMarbel",
     "The aim of this game is to guess which colour marbel is going to be roled next. You have 2 "
     "choices to make it fair and if you win your pet is happy, if not he is sad."},
    {"Bomb", "lblBomb1", "The Bomb Game", "lblBomb",
     "The aim of this game is to stop the bomb's from going off. In order to do this you must "
     "click one of the coloured wires. If you click the right one you have won, if you cliock the "
     "wrong one?................."},
}};

} // namespace GameInstructions
