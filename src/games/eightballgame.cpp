// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/eightballgame.h"

#include <QGroupBox>

#include <array>

EightBallGame::EightBallGame(WindowRegistry &windows, Host &host, Pet &pet)
    : GameWindow(windows, host, pet)
{
    //: Window title.
    applyGameDesign(tr("EightBall Game"), 4785, 6165);

    auto *fra2 = place(new QGroupBox, QStringLiteral("fra2"), at(0, 0, 4695, 5535));
    fra2->setAccessibleName(tr("pool table"));
    auto *fra1 = place(new QGroupBox, QStringLiteral("fra1"), at(120, 120, 4455, 5295), fra2);

    const std::array<Choice, 6> pockets{{
        {1, "img1", 70, 120, Picture::Pocket,
         QT_TRANSLATE_NOOP("EightBallGame", "top left pocket")},
        {2, "img2", 3800, 120, Picture::Pocket,
         QT_TRANSLATE_NOOP("EightBallGame", "top right pocket")},
        {3, "img3", 3800, 2280, Picture::Pocket,
         QT_TRANSLATE_NOOP("EightBallGame", "middle right pocket")},
        {4, "img4", 70, 2350, Picture::Pocket,
         QT_TRANSLATE_NOOP("EightBallGame", "middle left pocket")},
        {5, "img5", 3800, 4658, Picture::Pocket,
         QT_TRANSLATE_NOOP("EightBallGame", "bottom right pocket")},
        {6, "img6", 70, 4658, Picture::Pocket,
         QT_TRANSLATE_NOOP("EightBallGame", "bottom left pocket")},
    }};
    placeChoices(pockets, {.width = 600, .height = 600, .parent = fra1},
                 [this](int pocket) { choose(pocket); });

    placeGamePicture(QStringLiteral("imgBall"), at(2040, 2350, 480, 480), Picture::EightBall,
                     tr("eight ball"), fra1);

    placeStart({0, 5640});
    placeDone({3720, 5640});
}

void EightBallGame::choose(int pocket)
{
    report(outcomeOf(turn(), pocket), tr("Good Shot!!!"), tr("Missed The Hole"));
}
