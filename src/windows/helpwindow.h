// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

// How to look after the pet, in five sections, under a title that names it.
class HelpWindow : public Form
{
    Q_OBJECT
public:
    explicit HelpWindow(Program &program);

    void Form_Load() override;
    void Form_Unload() override;
};
