// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sidewindows.h"

#include "toolkit/windowregistry.h"
#include "windows/frmabout.h"
#include "windows/frmhelp.h"
#include "windows/frmint.h"
#include "windows/frmpetstats.h"
#include "windows/frmreset.h"

void registerSideWindows(WindowRegistry &windows)
{
    windows.registerForm(QStringLiteral("frmPetstats"),
                         [](Program &p) { return new FrmPetstats(p); });
    windows.registerForm(QStringLiteral("frmReset"), [](Program &p) { return new FrmReset(p); });
    windows.registerForm(QStringLiteral("frmInt"), [](Program &p) { return new FrmInt(p); });
    windows.registerForm(QStringLiteral("frmAbout"), [](Program &p) { return new FrmAbout(p); });
    windows.registerForm(QStringLiteral("frmHelp"), [](Program &p) { return new FrmHelp(p); });
}
