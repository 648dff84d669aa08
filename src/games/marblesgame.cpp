// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/marblesgame.h"

#include <array>

MarblesGame::MarblesGame(WindowRegistry &windows, Host &host, Pet &pet)
    : GameWindow(windows, host, pet)
{
    //: Window title.
    // Six marbles of 480 make a row of 2880, so the window is that wide: the last one is not cut.
    applyGameDesign(tr("The Marbels Game"), 2880, 3060);

    // Left to right; the choice is the digit of the name, not the place in the row.
    const std::array<Choice, 6> marbles{{
        {4, "img4", 0, 1320, Picture::MarbleYellow,
         QT_TRANSLATE_NOOP("MarblesGame", "yellow marble")},
        {2, "img2", 480, 1320, Picture::MarbleGreen,
         QT_TRANSLATE_NOOP("MarblesGame", "green marble")},
        {3, "img3", 960, 1320, Picture::MarbleGrey,
         QT_TRANSLATE_NOOP("MarblesGame", "grey marble")},
        {6, "img6", 1440, 1320, Picture::MarbleRed, QT_TRANSLATE_NOOP("MarblesGame", "red marble")},
        {1, "img1", 1920, 1320, Picture::MarbleBlue,
         QT_TRANSLATE_NOOP("MarblesGame", "blue marble")},
        {5, "img5", 2400, 1320, Picture::MarblePink,
         QT_TRANSLATE_NOOP("MarblesGame", "pink marble")},
    }};
    placeChoices(marbles, {.width = 480, .height = 480}, [this](int marble) { choose(marble); });

    placeGamePicture(QStringLiteral("imgMarbels"), at(1080, 360, 480, 480), Picture::MarbleBag,
                     tr("bag of marbles"));

    placeStart({0, 2520});
    placeDone({1800, 2520});
}

void MarblesGame::choose(int marble)
{
    report(outcomeOf(turn(), marble), tr("Correct Colour"), tr("Wrong Colour"));
}
