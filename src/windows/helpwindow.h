// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class Pet;

// How to look after the pet, in five sections, under a title that names it.
class HelpWindow : public Form
{
    Q_OBJECT
public:
    HelpWindow(WindowRegistry &windows, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;

private:
    Pet &m_pet;
};
