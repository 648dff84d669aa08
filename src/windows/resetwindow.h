// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/form.h"

class Host;
class Pet;

// Asks before the pet is given up: OK erases the record and closes the program's windows,
// Cancel goes back to the pet window.
class ResetWindow : public Form
{
    Q_OBJECT
public:
    ResetWindow(WindowRegistry &windows, Host &host, Pet &pet);

    void Form_Unload() override;
    void cmdOk_Click();
    void cmdExit_Click();

private:
    Host &m_host;
    Pet &m_pet;
};
