// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"
#include "widgetkit/windowregistry.h"

// A plain window in the place of a side or game window. Like those, it shows the pet
// window again when it closes.
class StandIn : public Form
{
public:
    explicit StandIn(WindowRegistry &windows)
        : Form(windows)
    {
        applyDesign(
            {.caption = QStringLiteral("stand-in"), .clientWidth = 1500, .clientHeight = 1500});
    }
    void Form_Unload() override { windows().show(QStringLiteral("frmMain")); }
};
