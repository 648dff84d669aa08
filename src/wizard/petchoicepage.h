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

    // The design's option handlers, one per option, all answered by one routine.
    void opt1_Click() { optionClicked(1); }
    void opt2_Click() { optionClicked(2); }
    void opt3_Click() { optionClicked(3); }
    void opt4_Click() { optionClicked(4); }
    void opt5_Click() { optionClicked(5); }
    void opt6_Click() { optionClicked(6); }
    void opt7_Click() { optionClicked(7); }
    void opt8_Click() { optionClicked(8); }
    void opt9_Click() { optionClicked(9); }
    void opt10_Click() { optionClicked(10); }
    void opt11_Click() { optionClicked(11); }
    void opt12_Click() { optionClicked(12); }
    void opt13_Click() { optionClicked(13); }
    void opt14_Click() { optionClicked(14); }
    void opt15_Click() { optionClicked(15); }
    void opt16_Click() { optionClicked(16); }
    void opt17_Click() { optionClicked(17); }
    void opt18_Click() { optionClicked(18); }
    void opt19_Click() { optionClicked(19); }
    void opt20_Click() { optionClicked(20); }
    void opt21_Click() { optionClicked(21); }
    void opt22_Click() { optionClicked(22); }
    void opt23_Click() { optionClicked(23); }
    void opt24_Click() { optionClicked(24); }
    void opt25_Click() { optionClicked(25); }
    void opt26_Click() { optionClicked(26); }
    void opt27_Click() { optionClicked(27); }
    void opt28_Click() { optionClicked(28); }
    void opt29_Click() { optionClicked(29); }
    void opt30_Click() { optionClicked(30); }
    void opt31_Click() { optionClicked(31); }
    void opt32_Click() { optionClicked(32); }
    void opt33_Click() { optionClicked(33); }
    void opt34_Click() { optionClicked(34); }
    void opt35_Click() { optionClicked(35); }
    void opt36_Click() { optionClicked(36); }

    void cmdForward_Click();
    void cmdExit_Click();

    int16_t eggCounter() const { return m_eggCounter; }

private:
    void optionClicked(int number);
    void offerForward();

    // Working copy of "intCounter6" for this visit of the page.
    int16_t m_eggCounter = 1;
    ForwardWhenChosen *m_forward;
    Pet &m_pet;
};
