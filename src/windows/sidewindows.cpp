// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sidewindows.h"

#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "windows/aboutwindow.h"
#include "windows/gameinstructions.h"
#include "windows/helpwindow.h"
#include "windows/petstatisticswindow.h"
#include "windows/resetwindow.h"

// Gives the registry one factory per window name, so no side window is built here; each lambda
// makes its window when it is called, from the Program passed to it. The pet is captured by
// reference and must outlive the registered factories.
void registerSideWindows(WindowRegistry &windows, Pet &pet)
{
    windows.registerForm(WindowNames::frmPetstats, [&pet](Program &p) {
        return new PetStatisticsWindow(p.windows(), p.clock(), pet);
    });
    // The Program is passed twice over: its registry, and itself as the window's Host.
    windows.registerForm(WindowNames::frmReset,
                         [&pet](Program &p) { return new ResetWindow(p.windows(), p, pet); });
    windows.registerForm(WindowNames::frmInt,
                         [&pet](Program &p) { return new GameInstructions(p.windows(), pet); });
    windows.registerForm(WindowNames::frmAbout,
                         [](Program &p) { return new AboutWindow(p.windows()); });
    windows.registerForm(WindowNames::frmHelp,
                         [&pet](Program &p) { return new HelpWindow(p.windows(), pet); });
}
