// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sidewindows.h"

#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "windows/aboutwindow.h"
#include "windows/gameinstructions.h"
#include "windows/helpwindow.h"
#include "windows/petstatisticswindow.h"
#include "windows/resetwindow.h"

void registerSideWindows(WindowRegistry &windows, Pet &pet)
{
    windows.registerForm(WindowNames::frmPetstats,
                         [](Program &p) { return new PetStatisticsWindow(p); });
    windows.registerForm(WindowNames::frmReset,
                         [&pet](Program &p) { return new ResetWindow(p, pet); });
    windows.registerForm(WindowNames::frmInt, [](Program &p) { return new GameInstructions(p); });
    windows.registerForm(WindowNames::frmAbout, [](Program &p) { return new AboutWindow(p); });
    windows.registerForm(WindowNames::frmHelp, [](Program &p) { return new HelpWindow(p); });
}
