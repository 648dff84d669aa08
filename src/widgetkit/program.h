// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockwork/host.h"
#include "clockwork/waits.h"
#include "record/playerchoices.h"
#include "widgetkit/windowregistry.h"

#include <functional>

class Alerts;
class Notices;
class Clock;
class PetRecord;

// What main() builds and hands out: the record, the player's choices beside it, the clock, the
// player's alerts, the other windows and the waits of their handlers. Each window receives only
// the few it uses. It is the Host of the pet and the windows: the alerts' message box and yield,
// counted as waits. Tests build one around their own clock and responder.
class Program : public Host
{
public:
    Program(PetRecord &record, Clock &clock, Alerts &alerts);
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    PetRecord &record() { return m_record; }
    PlayerChoices &choices() { return m_choices; }
    Clock &clock() { return m_clock; }
    Alerts &alerts() { return m_alerts; }
    // What windows receive of the alerts: their messages and beeps go through this Host.
    Notices &notices();
    WindowRegistry &windows() { return m_windows; }
    Waits &waits() { return m_waits; }

    // A message box that waits for OK; timers and other events run meanwhile.
    void message(const QString &text) override;
    void beep() override;
    void yield() override;

    // Runs step from the event loop once no handler waits in a message box or a yield, so
    // that a step which closes windows never frees one under its own handler.
    void whenUnwound(std::function<void()> step) { m_waits.whenUnwound(std::move(step)); }
    // True while a handler waits in a message box or a yield.
    bool isWaiting() const { return m_waits.isWaiting(); }

private:
    PetRecord &m_record;
    PlayerChoices m_choices;
    Clock &m_clock;
    Alerts &m_alerts;
    Waits m_waits;
    WindowRegistry m_windows;
    bool m_toldSaveFailure = false;
};
