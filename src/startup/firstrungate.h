// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class Clock;
class Pet;
// The first-run gate: makes sure the egg counter exists, then opens the pet choice page.
class Timer;

class FirstRunGate : public Form
{
    Q_OBJECT
public:
    FirstRunGate(WindowRegistry &windows, Clock &clock, Pet &pet);

    void Form_Load() override;

private:
    // The gate's one tick: it gives way to the pet choice page.
    void openPetChoicePage();

    Timer *timTimer;
    Pet &m_pet;
};
