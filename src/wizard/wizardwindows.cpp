// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wizardwindows.h"

#include "toolkit/windowregistry.h"

void registerWizardWindows(WindowRegistry &windows)
{
    Q_UNUSED(windows);
}
