// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wizardwindows.h"

#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/frmnext.h"
#include "wizard/frmnext2.h"
#include "wizard/frmnext3.h"

void preparePetChoicePictures()
{
    FrmNext::preparePictures();
}

void registerWizardWindows(WindowRegistry &windows)
{
    windows.registerForm(WindowNames::frmNext, [](Program &p) { return new FrmNext(p); });
    windows.registerForm(WindowNames::frmNext2, [](Program &p) { return new FrmNext2(p); });
    windows.registerForm(WindowNames::frmNext3, [](Program &p) { return new FrmNext3(p); });
}
