// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class ForwardWhenChosen;

// The toy choice page: stores the toy of the option clicked.
class ToyChoicePage : public Form
{
    Q_OBJECT
public:
    explicit ToyChoicePage(Program &program);

    // The player picks a toy by its option's number in the page's table.
    void choose(int number);

    void cmdBack_Click();
    void cmdForward_Click();
    void cmdExit_Click();

private:
    void offerForward();

    ForwardWhenChosen *m_forward;
};
