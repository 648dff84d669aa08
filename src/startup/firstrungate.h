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
    void timTimer_Timer();

private:
    Timer *timTimer;
    Pet &m_pet;
};
