// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockwork/host.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

// Answers every message at once and remembers what was said and how often it beeped.
class StandInHost : public Host
{
public:
    void message(const QString &text) override
    {
        messages.append(text);
        if (whileWaiting)
            whileWaiting(text);
    }
    void beep() override { ++beeps; }
    void yield() override { QCoreApplication::processEvents(); }

    // Runs while a message "waits", before it is answered: time may pass meanwhile.
    std::function<void(const QString &text)> whileWaiting;
    QStringList messages;
    int beeps = 0;
};
