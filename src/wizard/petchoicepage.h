// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

#include <cstdint>

class ForwardWhenChosen;
class Pet;

// The pet choice page: writes the starting record each time it opens, stores the pet of
// the option clicked, and moves the egg counter on when the player goes FORWARD.
class PetChoicePage : public Form
{
    Q_OBJECT
public:
    PetChoicePage(WindowRegistry &windows, Pet &pet);
    // Decodes the page's pictures into the shared cache, so that building it takes less.
    static void preparePictures();

    void Form_Load() override;

    // The player picks an option by its number in the page's table; an egg gives the pet of
    // its section that the egg counter points at.
    void choose(int number);

    void cmdForward_Click();
    void cmdExit_Click();

    int16_t eggCounter() const { return m_eggCounter; }

private:
    void offerForward();

    // Working copy of "intCounter6" for this visit of the page.
    int16_t m_eggCounter = 1;
    ForwardWhenChosen *m_forward;
    Pet &m_pet;
};
