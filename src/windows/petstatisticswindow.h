// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class Clock;
class Pet;
class QLineEdit;

// The pet's age and weight, worked out from the record each time the window opens.
class PetStatisticsWindow : public Form
{
    Q_OBJECT
public:
    PetStatisticsWindow(WindowRegistry &windows, Clock &clock, Pet &pet);

    void Form_Load() override;
    void Form_Unload() override;

private:
    QLineEdit *txtAge;
    QLineEdit *txtWeight;
    Clock &m_clock;
    Pet &m_pet;
};
