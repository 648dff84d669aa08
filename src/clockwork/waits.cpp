// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockwork/waits.h"

#include <QCoreApplication>

void Waits::during(const std::function<void()> &wait)
{
    ++m_waits;
    wait();
    endWait();
}

void Waits::yield()
{
    during([] { QCoreApplication::processEvents(); });
}

void Waits::endWait()
{
    if (--m_waits == 0 && !m_unwoundSteps.isEmpty())
        postUnwoundSteps();
}

void Waits::whenUnwound(std::function<void()> step)
{
    m_unwoundSteps.append(std::move(step));
    if (m_waits == 0)
        postUnwoundSteps();
}

void Waits::postUnwoundSteps()
{
    // Queued, not called: the handler that ended the wait is still on the stack.
    QMetaObject::invokeMethod(
        this, [this] { runUnwoundSteps(); }, Qt::QueuedConnection);
}

void Waits::runUnwoundSteps()
{
    // A wait that began after the post delivers this call from its nested loop; the steps
    // are posted again when that wait ends.
    if (m_waits > 0)
        return;
    const auto steps = std::exchange(m_unwoundSteps, {});
    for (const auto &step : steps)
        step();
}
