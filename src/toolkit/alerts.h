// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The ways the game speaks to the player outside its windows. Tests put in a
// responder that records each text and answers at once.
class Alerts
{
public:
    virtual ~Alerts() = default;
    // A message box titled "Moxikin 2" with a single OK; returns when OK is pressed.
    virtual void message(const QString &text) = 0;
    virtual void beep() = 0;
};

class DesktopAlerts : public Alerts
{
public:
    void message(const QString &text) override;
    void beep() override;
};
