// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/petwindows.h"

#include "petwindow/petwindow.h"
#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"

// Hands the registry a factory, so the window is built only when that runs; pet is captured by
// reference and must outlive it.
void registerPetWindows(WindowRegistry &windows, Pet &pet)
{
    windows.registerForm(WindowNames::frmMain, [&pet](Program &p) {
        return new PetWindow(p.windows(), p.choices(), p, p.waits(), p.notices(), pet);
    });
}
