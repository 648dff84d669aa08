// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sidewindows.h"

#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "windows/frmabout.h"
#include "windows/frmhelp.h"
#include "windows/frmint.h"
#include "windows/frmpetstats.h"
#include "windows/frmreset.h"

void registerSideWindows(WindowRegistry &windows, Pet &pet)
{
    windows.registerForm(WindowNames::frmPetstats, [](Program &p) { return new FrmPetstats(p); });
    windows.registerForm(WindowNames::frmReset,
                         [&pet](Program &p) { return new FrmReset(p, pet); });
    windows.registerForm(WindowNames::frmInt, [](Program &p) { return new FrmInt(p); });
    windows.registerForm(WindowNames::frmAbout, [](Program &p) { return new FrmAbout(p); });
    windows.registerForm(WindowNames::frmHelp, [](Program &p) { return new FrmHelp(p); });
}
