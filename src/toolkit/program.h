// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/counters.h"
#include "toolkit/windowregistry.h"

class Alerts;
class Clock;
class PetRecord;

// Everything a window reaches beyond its own controls: the record, the clock, the
// player's alerts, the other windows and the program-wide counters. main() builds one
// for the real desktop; tests build one around their own clock and responder.
class Program
{
public:
    Program(PetRecord &record, Clock &clock, Alerts &alerts);
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    PetRecord &record() { return m_record; }
    Clock &clock() { return m_clock; }
    Alerts &alerts() { return m_alerts; }
    WindowRegistry &windows() { return m_windows; }
    ProgramCounters &counters() { return m_counters; }

    void message(const QString &text);
    void beep();
    // Lets every pending event run, then carries on.
    void yield();

private:
    PetRecord &m_record;
    Clock &m_clock;
    Alerts &m_alerts;
    WindowRegistry m_windows;
    ProgramCounters m_counters;
    bool m_toldSaveFailure = false;
};
