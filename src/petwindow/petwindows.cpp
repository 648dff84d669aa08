// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/petwindows.h"

#include "petwindow/frmmain.h"
#include "toolkit/windowregistry.h"

void registerPetWindows(WindowRegistry &windows)
{
    windows.registerForm(QStringLiteral("frmMain"), [](Program &p) { return new FrmMain(p); });
}
