// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// How the game calls the player back from outside its windows: a desktop notification and the
// taskbar's attention. What a window receives of the alerts: their message box and beep it
// reaches through the program's Host, which counts them as waits.
class Notices
{
public:
    virtual ~Notices() = default;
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
