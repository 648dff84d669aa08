// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindows.h"

#include "games/frmblocks.h"
#include "games/frmbomb.h"
#include "games/frmdie.h"
#include "games/frmeightball.h"
#include "games/frmmarbels.h"
#include "games/frmplane.h"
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
    registerGame<FrmDie>(windows, WindowNames::frmDie, pet);
    registerGame<FrmEightball>(windows, WindowNames::frmEightball, pet);
    registerGame<FrmMarbels>(windows, WindowNames::frmMarbels, pet);
    registerGame<FrmPlane>(windows, WindowNames::frmPlane, pet);
    registerGame<FrmBomb>(windows, WindowNames::frmBomb, pet);
    registerGame<FrmBlocks>(windows, WindowNames::frmBlocks, pet);
}
