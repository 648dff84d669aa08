// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockwork/clock.h"

#include <QDateTime>
#include <QList>

#include <cstdint>

// A clock that moves only when the test says so: advance(ms) fires every due tick in time
// order, so an hour of play takes milliseconds. Handlers may advance it again from inside
// a tick (a message box that waits while time passes).
class ManualClock : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    ~ManualClock() override;

    std::unique_ptr<TimerDriver> createDriver(Timer &timer) override;
    QDateTime now() const override;

    void advance(int64_t ms);
    void setNow(const QDateTime &now);
    int64_t elapsed() const { return m_elapsed; }

private:
    friend class ManualDriver;
    struct Entry {
        Timer *timer;
        int64_t due;
        bool running;
        uint64_t order; // start order breaks ties between timers due at the same moment
    };
    Entry *entryFor(Timer *timer);

    QDateTime m_start;
    int64_t m_elapsed = 0;
    int64_t m_target = 0;
    uint64_t m_starts = 0;
    QList<Entry> m_entries;
};
