// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <functional>

// Handlers that wait in a nested event loop (a message box, a yield) and the steps that must
// run only once none does: a step that closes windows must never free one under the handler
// that waits inside it.
class Waits : public QObject
{
public:
    // Runs wait (which may spin a nested loop) counted as a wait.
    void during(const std::function<void()> &wait);
    // Lets every pending event run, then carries on.
    void yield();

    // Runs step from the event loop once no handler waits.
    void whenUnwound(std::function<void()> step);
    // True while a handler waits in a message box or a yield.
    bool isWaiting() const { return m_waits > 0; }

private:
    void endWait();
    void postUnwoundSteps();
    void runUnwoundSteps();

    int m_waits = 0;
    QList<std::function<void()>> m_unwoundSteps;
};
