// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockwork/host.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The ways the game speaks to the player outside its windows: as a Host, a message box titled
// "Moxikin 2" with a single OK (returning when OK is pressed), the beep and a turn for pending
// events, none of them counted as a wait (Program counts them); beyond that, notifications and
// the taskbar's attention. Tests put in a responder that records each text and answers at once.
class Alerts : public Host
{
public:
    void yield() override { QCoreApplication::processEvents(); }
    // How a notification asks to be seen: a critical one stays on the screen until it is
    // withdrawn or dismissed, where the desktop knows urgency.
    enum class Urgency { Normal, Critical };
    // A desktop notification beside the beep, for a request the player cannot see;
    // onActivated runs when the player clicks it. At most one stands: a new one takes the
    // place of the last, and withdrawNotification() takes it off the screen.
    virtual void notify(const QString &summary, const QString &body, Urgency urgency,
                        std::function<void()> onActivated) = 0;
    virtual void withdrawNotification() = 0;
    // Asks the window manager to mark window as waiting for the player (its taskbar entry
    // lights up) until withdrawAttention() or until the player activates it.
    virtual void askAttention(QWidget *window) = 0;
    virtual void withdrawAttention(QWidget *window) = 0;
};
