// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class Clock;
class TimerDriver;

// A window's or the pet's timer: an interval and an enabled flag. Enabling a stopped timer starts a
// fresh interval; enabling a running one leaves its interval alone.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(Clock &clock, const QString &name, int intervalMs, QObject *parent);
    ~Timer() override;

    int interval() const { return m_interval; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Asks the system for millisecond accuracy instead of the default coarse timer.
    void setPrecise(bool precise) { m_precise = precise; }
    bool isPrecise() const { return m_precise; }

    // Called by the driver when an interval has passed.
    void fire();

signals:
    void timeout();

private:
    std::unique_ptr<TimerDriver> m_driver;
    int m_interval;
    bool m_enabled = false;
    bool m_precise = false;
};
