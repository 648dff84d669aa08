// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockwork/timer.h"

#include "clockwork/clock.h"

#include <QTimer>

namespace {

class QtTimerDriver : public TimerDriver
{
public:
    explicit QtTimerDriver(Timer &timer)
        : m_timer(timer)
    {
        // With the timer as context object, Qt drops the connection when that timer is destroyed.
        QObject::connect(&m_qtimer, &QTimer::timeout, &timer, &Timer::fire);
    }
    void start() override
    {
        // The accuracy is read at each start, so a change made while running waits for the next
        // one.
        m_qtimer.setTimerType(m_timer.isPrecise() ? Qt::PreciseTimer : Qt::CoarseTimer);
        m_qtimer.start(m_timer.interval());
    }
    void stop() override { m_qtimer.stop(); }

private:
    Timer &m_timer;
    QTimer m_qtimer;
};

} // namespace

std::unique_ptr<TimerDriver> SystemClock::createDriver(Timer &timer)
{
    return std::make_unique<QtTimerDriver>(timer);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Timer::Timer(Clock &clock, const QString &name, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_interval(intervalMs)
{
    setObjectName(name);
    m_driver = clock.createDriver(*this);
}

// Defined here because destroying the driver needs its complete type, which the header only
// declares.
Timer::~Timer() = default;

void Timer::setEnabled(bool enabled)
{
    // Without this return, enabling a running timer would restart its interval.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_driver->start();
    else
        m_driver->stop();
}

void Timer::fire()
{
    // A direct call on a disabled timer emits nothing.
    if (m_enabled)
        emit timeout();
}
