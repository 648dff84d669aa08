// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sidewindows.h"

#include "toolkit/windowregistry.h"

void registerSideWindows(WindowRegistry &windows)
{
    Q_UNUSED(windows);
}
