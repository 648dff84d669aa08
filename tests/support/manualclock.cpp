// SPDX-License-Identifier: GPL-3.0-or-later
#include "manualclock.h"

#include "clockwork/timer.h"

#include <algorithm>

// Drives timers on simulated time. Each ManualDriver registers its timer's entry with the clock
// for as long as it lives; start() sets the due moment, and advance() repeatedly picks the
// earliest running entry, moves the time there and fires it.
class ManualDriver : public TimerDriver
{
public:
    ManualDriver(ManualClock &clock, Timer &timer)
        : m_clock(clock)
        , m_timer(timer)
    {
        m_clock.m_entries.append({&timer, 0, false, 0});
    }
    ~ManualDriver() override
    {
        m_clock.m_entries.removeIf([this](const auto &e) { return e.timer == &m_timer; });
    }
    void start() override
    {
        auto *entry = m_clock.entryFor(&m_timer);
        entry->running = true;
        entry->due = m_clock.m_elapsed + m_timer.interval();
        entry->order = ++m_clock.m_starts;
    }
    void stop() override { m_clock.entryFor(&m_timer)->running = false; }

private:
    ManualClock &m_clock;
    Timer &m_timer;
};

ManualClock::ManualClock(QDateTime start)
    : m_start(std::move(start))
{}

ManualClock::~ManualClock() = default;

std::unique_ptr<TimerDriver> ManualClock::createDriver(Timer &timer)
{
    return std::make_unique<ManualDriver>(*this, timer);
}

QDateTime ManualClock::now() const
{
    return m_start.addMSecs(m_elapsed);
}

void ManualClock::setNow(const QDateTime &now)
{
    // Shifts the starting date only, so now() gives the new date while elapsed time and due
    // moments stay put.
    m_start = now.addMSecs(-m_elapsed);
}

ManualClock::Entry *ManualClock::entryFor(Timer *timer)
{
    for (auto &entry : m_entries) {
        if (entry.timer == timer)
            return &entry;
    }
    return nullptr;
}

void ManualClock::advance(int64_t ms)
{
    // The target is shared with nested calls: if a tick at 30 within advance(100) calls
    // advance(10), the inner loop already runs on to 100.
    m_target = std::max(m_target, m_elapsed + ms);
    for (;;) {
        const Entry *next = nullptr;
        for (const auto &entry : m_entries) {
            if (entry.running && entry.due <= m_target &&
                (!next || entry.due < next->due ||
                 (entry.due == next->due && entry.order < next->order)))
                next = &entry;
        }
        if (!next)
            break;
        Timer *timer = next->timer;
        m_elapsed = next->due;
        auto *entry = entryFor(timer);
        // Rescheduled before firing, so a handler that stops or restarts its timer has the last
        // word.
        entry->due += timer->interval();
        timer->fire();
    }
    m_elapsed = std::max(m_elapsed, m_target);
}
