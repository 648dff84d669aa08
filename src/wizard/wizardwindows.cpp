// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wizardwindows.h"

#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/petchoicepage.h"
#include "wizard/petdetailspage.h"
#include "wizard/toychoicepage.h"

void preparePetChoicePictures()
{
    PetChoicePage::preparePictures();
}

void registerWizardWindows(WindowRegistry &windows)
{
    windows.registerForm(WindowNames::frmNext, [](Program &p) { return new PetChoicePage(p); });
    windows.registerForm(WindowNames::frmNext2, [](Program &p) { return new ToyChoicePage(p); });
    windows.registerForm(WindowNames::frmNext3, [](Program &p) { return new PetDetailsPage(p); });
}
