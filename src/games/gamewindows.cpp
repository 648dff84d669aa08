// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/gamewindows.h"

#include "toolkit/windowregistry.h"

void registerGameWindows(WindowRegistry &windows)
{
    Q_UNUSED(windows);
}
