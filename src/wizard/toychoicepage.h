// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class ForwardWhenChosen;
class Pet;

// The toy choice page: stores the toy of the option clicked.
class ToyChoicePage : public Form
{
    Q_OBJECT
public:
    ToyChoicePage(WindowRegistry &windows, Pet &pet);

    // The design's option handlers, all answered by one routine.
    void opt1_Click() { optionClicked(1); }
    void opt2_Click() { optionClicked(2); }
    void opt3_Click() { optionClicked(3); }
    void opt4_Click() { optionClicked(4); }
    void opt5_Click() { optionClicked(5); }
    void opt6_Click() { optionClicked(6); }

    void cmdBack_Click();
    void cmdForward_Click();
    void cmdExit_Click();

private:
    void optionClicked(int number);
    void offerForward();

    ForwardWhenChosen *m_forward;
    Pet &m_pet;
};
