// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frmdie.h"

#include "widgetkit/fonts.h"

// Lays out a hidden die, six number choices, START and DONE, and judges the number the player
// picks. The layout and reporting helpers come from the base class; guess only pairs the number
// with the current turn and supplies the two messages.
FrmDie::FrmDie(Program &program, Pet &pet)
    : GameWindow(program, pet)
{
    //: Window title.
    applyGameDesign(tr("The Die Game"), 3105, 3405, Placement::SystemDefault);

    placeGamePicture(QStringLiteral("imgDie"), at(1200, 360, 480, 480), Picture::Die,
                     tr("red die"));

    // The faces are digits, read alike in every language; their names are for screen readers.
    const std::array<Choice<FrmDie>, 6> numbers{{
        {1, "lbl1", 120, 1440, "1", QT_TRANSLATE_NOOP("FrmDie", "number 1"), &FrmDie::lbl1_Click},
        {2, "lbl2", 1320, 1440, "2", QT_TRANSLATE_NOOP("FrmDie", "number 2"), &FrmDie::lbl2_Click},
        {3, "lbl3", 2520, 1440, "3", QT_TRANSLATE_NOOP("FrmDie", "number 3"), &FrmDie::lbl3_Click},
        {4, "lbl4", 120, 2040, "4", QT_TRANSLATE_NOOP("FrmDie", "number 4"), &FrmDie::lbl4_Click},
        {5, "lbl5", 1320, 2040, "5", QT_TRANSLATE_NOOP("FrmDie", "number 5"), &FrmDie::lbl5_Click},
        {6, "lbl6", 2520, 2040, "6", QT_TRANSLATE_NOOP("FrmDie", "number 6"), &FrmDie::lbl6_Click},
    }};
    // The upper row ends at 1440 + 450 = 1890, clear of the lower row at 2040.
    placeChoices(numbers,
                 {.width = 405,
                  .height = 450,
                  .captionFont = Fonts::design(QStringLiteral("Comic Sans MS"), 15.75, true)});

    placeStart({0, 2880});
    placeDone({2040, 2880});
}

void FrmDie::guess(int number)
{
    // In each turn from 1 to 6 two numbers win: in turn 1 these are 1 and 4, so 4 wins and 2
    // loses.
    report(outcomeOf(turn(), number), tr("Good Guess!!!"), tr("Wrong Guess"));
}
