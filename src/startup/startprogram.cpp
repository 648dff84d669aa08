// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/startprogram.h"

#include "games/gamewindows.h"
#include "petwindow/petwindows.h"
#include "record/petrecord.h"
#include "startup/frmcrap.h"
#include "startup/frmsplash.h"
#include "toolkit/program.h"
#include "windows/sidewindows.h"
#include "wizard/wizardwindows.h"

void registerWindows(WindowRegistry &windows)
{
    windows.registerForm(QStringLiteral("frmCrap"), [](Program &p) { return new FrmCrap(p); });
    windows.registerForm(QStringLiteral("frmSplash"), [](Program &p) { return new FrmSplash(p); });
    registerWizardWindows(windows);
    registerPetWindows(windows);
    registerSideWindows(windows);
    registerGameWindows(windows);
}

void StartProgram(Program &program)
{
    program.counters().schedule = 0;
    if (!program.record().get(QStringLiteral("Name")).isEmpty())
        program.windows().show(QStringLiteral("frmSplash"));
    else
        program.windows().show(QStringLiteral("frmCrap"));
}
