// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// What a handler asks of the program it runs in. The game answers with the desktop's message
// box and sound; tests answer with a stand-in that records and returns at once.
class Host
{
public:
    virtual ~Host() = default;
    // Shows a message and returns once it is answered; timers and other events run meanwhile.
    virtual void message(const QString &text) = 0;
    virtual void beep() = 0;
    // Lets every pending event run, then carries on.
    virtual void yield() = 0;
};
