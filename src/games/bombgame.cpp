// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/bombgame.h"

#include <array>

namespace {
struct Place {
    const char *name;
    int left, top;
};
} // namespace

BombGame::BombGame(WindowRegistry &windows, Host &host, Pet &pet)
    : GameWindow(windows, host, pet)
{
    //: Window title.
    applyGameDesign(tr("Bomb Game"), 3645, 5100);

    const std::array<Place, 6> bombs{{
        {"img1", 600, 120},
        {"img2", 1800, 120},
        {"img3", 3000, 120},
        {"img5", 120, 960},
        {"img4", 1200, 960},
        {"img6", 2280, 960},
    }};
    const QString litBomb = tr("lit bomb");
    for (const Place &bomb : bombs) {
        placePicture(QLatin1String(bomb.name), at(bomb.left, bomb.top, 480, 480), Picture::Bomb,
                     litBomb);
    }

    const std::array<Choice, 3> wires{{
        {3, "imgRed", 480, 1785, Picture::WireRed, QT_TRANSLATE_NOOP("BombGame", "red wire")},
        {1, "imgBlue", 1680, 1785, Picture::WireBlue, QT_TRANSLATE_NOOP("BombGame", "blue wire")},
        {2, "imgGreen", 3000, 1785, Picture::WireGreen,
         QT_TRANSLATE_NOOP("BombGame", "green wire")},
    }};
    placeChoices(wires, {.width = 120, .height = 705, .hiddenUntilStart = true},
                 [this](int wire) { choose(wire); });

    const std::array<Place, 6> explosions{{
        {"imgB1", 240, 2760},
        {"imgB2", 1560, 2760},
        {"imgB3", 2640, 2760},
        {"imgb4", 840, 3720},
        {"imgB5", 2040, 3720},
        {"imgB6", 3120, 3720},
    }};
    const QString explosion = tr("explosion");
    for (std::size_t i = 0; i < explosions.size(); ++i) {
        m_explosions[i] = placePicture(QLatin1String(explosions[i].name),
                                       at(explosions[i].left, explosions[i].top, 480, 480),
                                       Picture::Explosion, explosion);
        m_explosions[i]->hide();
    }

    placeStart({120, 4560});
    placeDone({2520, 4560});
}

void BombGame::choose(int wire)
{
    const Outcome outcome = outcomeOf(turn(), wire);
    // A loss sets the bombs off before its message, so the player sees them while it waits.
    if (outcome == Outcome::Loss) {
        for (QLabel *explosion : m_explosions)
            explosion->show();
    }
    //: The message of a lost game: the bombs go off.
    const QString lossText = tr("BOOOOOMB");
    report(outcome, tr("You Stopped the Bombs"), lossText);
}
