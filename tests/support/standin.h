// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"
#include "widgetkit/program.h"

// A plain window in the place of a side or game window. Like those, it shows the pet
// window again when it closes.
class StandIn : public Form
{
public:
    explicit StandIn(Program &program)
        : Form(program)
    {
        applyDesign(
            {.caption = QStringLiteral("stand-in"), .clientWidth = 1500, .clientHeight = 1500});
    }
    void Form_Unload() override { program().windows().show(QStringLiteral("frmMain")); }
};
