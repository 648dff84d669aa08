// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindows.h"

#include "games/blocksgame.h"
#include "games/bombgame.h"
#include "games/diegame.h"
#include "games/eightballgame.h"
#include "games/marblesgame.h"
#include "games/planegame.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

namespace {
template <class Game>
void registerGame(WindowRegistry &windows, const QString &name, Pet &pet)
{
    windows.registerForm(name, [&pet](Program &p) { return new Game(p, pet); });
}
} // namespace

void registerGameWindows(WindowRegistry &windows, Pet &pet)
{
    registerGame<DieGame>(windows, WindowNames::frmDie, pet);
    registerGame<EightBallGame>(windows, WindowNames::frmEightball, pet);
    registerGame<MarblesGame>(windows, WindowNames::frmMarbels, pet);
    registerGame<PlaneGame>(windows, WindowNames::frmPlane, pet);
    registerGame<BombGame>(windows, WindowNames::frmBomb, pet);
    registerGame<BlocksGame>(windows, WindowNames::frmBlocks, pet);
}
