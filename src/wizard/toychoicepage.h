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

    // The player picks a toy by its option's number in the page's table.
    void choose(int number);

    void cmdBack_Click();
    void cmdForward_Click();
    void cmdExit_Click();

private:
    void offerForward();

    ForwardWhenChosen *m_forward;
    Pet &m_pet;
};
