// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindows.h"

#include "games/frmblocks.h"
#include "games/frmbomb.h"
#include "games/frmdie.h"
#include "games/frmeightball.h"
#include "games/frmmarbels.h"
#include "games/frmplane.h"
#include "toolkit/windowregistry.h"

void registerGameWindows(WindowRegistry &windows)
{
    windows.registerForm(QStringLiteral("frmDie"), [](Program &p) { return new FrmDie(p); });
    windows.registerForm(QStringLiteral("frmEightball"),
                         [](Program &p) { return new FrmEightball(p); });
    windows.registerForm(QStringLiteral("frmMarbels"),
                         [](Program &p) { return new FrmMarbels(p); });
    windows.registerForm(QStringLiteral("frmPlane"), [](Program &p) { return new FrmPlane(p); });
    windows.registerForm(QStringLiteral("frmBomb"), [](Program &p) { return new FrmBomb(p); });
    windows.registerForm(QStringLiteral("frmBlocks"), [](Program &p) { return new FrmBlocks(p); });
}
