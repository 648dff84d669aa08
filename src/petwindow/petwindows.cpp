// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/petwindows.h"

#include "toolkit/windowregistry.h"

void registerPetWindows(WindowRegistry &windows)
{
    Q_UNUSED(windows);
}
