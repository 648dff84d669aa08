// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/diegame.h"

#include "widgetkit/fonts.h"

#include <array>

DieGame::DieGame(WindowRegistry &windows, Host &host, Pet &pet)
    : GameWindow(windows, host, pet)
{
    //: Window title.
    applyGameDesign(tr("The Die Game"), 3105, 3405, Placement::SystemDefault);

    placeGamePicture(QStringLiteral("imgDie"), at(1200, 360, 480, 480), Picture::Die,
                     tr("red die"));

    // The faces are digits, read alike in every language; their names are for screen readers.
    const std::array<Choice, 6> numbers{{
        {1, "lbl1", 120, 1440, "1", QT_TRANSLATE_NOOP("DieGame", "number 1")},
        {2, "lbl2", 1320, 1440, "2", QT_TRANSLATE_NOOP("DieGame", "number 2")},
        {3, "lbl3", 2520, 1440, "3", QT_TRANSLATE_NOOP("DieGame", "number 3")},
        {4, "lbl4", 120, 2040, "4", QT_TRANSLATE_NOOP("DieGame", "number 4")},
        {5, "lbl5", 1320, 2040, "5", QT_TRANSLATE_NOOP("DieGame", "number 5")},
        {6, "lbl6", 2520, 2040, "6", QT_TRANSLATE_NOOP("DieGame", "number 6")},
    }};
    placeChoices(numbers,
                 {.width = 405,
                  .height = 450,
                  .captionFont = Fonts::design(QStringLiteral("Comic Sans MS"), 15.75, true)},
                 [this](int number) { choose(number); });

    placeStart({0, 2880});
    placeDone({2040, 2880});
}

void DieGame::choose(int number)
{
    report(outcomeOf(turn(), number), tr("Good Guess!!!"), tr("Wrong Guess"));
}
