// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class Clock;
class QLabel;
class Timer;

// The returning pet's splash: a fish walks across the title artwork, then the pet window opens.
class SplashWindow : public Form
{
    Q_OBJECT
public:
    SplashWindow(WindowRegistry &windows, Clock &clock);

    int animalLeft() const { return m_animalLeft; }

private:
    // A tick of the mover: the fish's next step, and after the last the pet window.
    void walkStep();
    void moveAnimal(int left);

    Timer *timMover;
    QLabel *imgAnimal;
    // Kept in twips: the pixel position cannot give back every step of the walk exactly.
    int m_animalLeft;
};
