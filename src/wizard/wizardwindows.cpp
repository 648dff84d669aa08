// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wizardwindows.h"

#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/petchoicepage.h"
#include "wizard/petdetailspage.h"
#include "wizard/toychoicepage.h"

// Registers a factory for each wizard page under its window name, and hands picture preparation to
// the pet choice page. The factories capture the pet by reference, so it must outlive any later
// call to them.
void preparePetChoicePictures()
{
    PetChoicePage::preparePictures();
}

void registerWizardWindows(WindowRegistry &windows, Pet &pet)
{
    windows.registerForm(WindowNames::frmNext,
                         [&pet](Program &p) { return new PetChoicePage(p.windows(), pet); });
    windows.registerForm(WindowNames::frmNext2,
                         [&pet](Program &p) { return new ToyChoicePage(p.windows(), pet); });
    windows.registerForm(WindowNames::frmNext3,
                         [&pet](Program &p) { return new PetDetailsPage(p.windows(), pet); });
}
