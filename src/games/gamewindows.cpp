// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindows.h"

#include "games/blocksgame.h"
#include "games/bombgame.h"
#include "games/diegame.h"
#include "games/eightballgame.h"
#include "games/marblesgame.h"
#include "games/planegame.h"
#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

namespace {
// Registers a factory for each toy game under its window name, so a game is built when its factory
// runs, not here. The program a factory receives supplies the registry and also serves as the
// host. The factories hold pet by reference, so it must outlive them.
template <class Game>
void registerGame(WindowRegistry &windows, const QString &name, Pet &pet)
{
    windows.registerForm(name, [&pet](Program &p) { return new Game(p.windows(), p, pet); });
}
} // namespace

void registerGameWindows(WindowRegistry &windows, Pet &pet)
{
    registerGame<DieGame>(windows, WindowNames::frmDie, pet);
    registerGame<EightBallGame>(windows, WindowNames::frmEightball, pet);
    registerGame<MarblesGame>(windows, WindowNames::frmMarbels, pet);
    registerGame<PlaneGame>(windows, WindowNames::frmPlane, pet);
    registerGame<BombGame>(windows, WindowNames::frmBomb, pet);
    // The blocks game runs timers of its own.
    windows.registerForm(WindowNames::frmBlocks, [&pet](Program &p) {
        // The extra clock argument keeps this game out of registerGame.
        return new BlocksGame(p.windows(), p, p.clock(), pet);
    });
}
