// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/planegame.h"

#include <array>

// Sets up a hidden plane and three runways that are unusable until START, and passes a clicked
// runway's number to choose, which reports how it fares in the current turn.
PlaneGame::PlaneGame(WindowRegistry &windows, Host &host, Pet &pet)
    : GameWindow(windows, host, pet)
{
    //: Window title.
    applyGameDesign(tr("The Plane Game"), 2655, 3660);

    placeGamePicture(QStringLiteral("imgPlane"), at(1080, 120, 480, 480), Picture::Plane,
                     tr("toy plane"));

    const std::array<Choice, 3> runways{{
        {1, "img1", 120, 840, Picture::Runway, QT_TRANSLATE_NOOP("PlaneGame", "left runway")},
        {2, "img2", 1080, 840, Picture::Runway, QT_TRANSLATE_NOOP("PlaneGame", "middle runway")},
        {3, "img3", 2040, 840, Picture::Runway, QT_TRANSLATE_NOOP("PlaneGame", "right runway")},
    }};
    // The last runway ends at 2040 + 585 = 2625, inside the client width of 2655.
    placeChoices(runways, {.width = 585, .height = 2070}, [this](int runway) { choose(runway); });

    placeStart({0, 3120});
    placeDone({1560, 3120});
}

void PlaneGame::choose(int runway)
{
    // In turn 4 runway 2 wins, while 1 and 3 lose.
    report(outcomeOf(turn(), runway), tr("You Landed The Plane"), tr("The Plane Couldnt Land"));
}
