// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <memory>

class Timer;

// Runs one Timer: starts a fresh interval on start(), forgets it on stop().
class TimerDriver
{
public:
    virtual ~TimerDriver() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// Where time comes from: the system in the program, a hand-driven clock in tests.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<TimerDriver> createDriver(Timer &timer) = 0;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock
{
public:
    std::unique_ptr<TimerDriver> createDriver(Timer &timer) override;
    QDateTime now() const override;
};
