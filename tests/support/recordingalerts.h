// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/alerts.h"

#include <QStringList>

#include <functional>

// Answers every message box at once with OK and remembers what was said.
class RecordingAlerts : public Alerts
{
public:
    void message(const QString &text) override;
    void beep() override { ++beeps; }
    void notify(const QString &summary, const QString &body,
                std::function<void()> onActivated) override;

    // Runs while a message box "waits", before OK: time may pass, the player may click.
    std::function<void(const QString &text)> whileWaiting;
    // Opens a real message box with its own event loop instead, as on the desktop; a
    // BoxScript answers it.
    bool realBoxes = false;

    QStringList messages;
    int beeps = 0;
    struct Notification {
        QString summary;
        QString body;
        std::function<void()> activate;
    };
    QList<Notification> notifications;
};
