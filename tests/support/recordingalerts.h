// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/alerts.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// Answers every message box at once with OK and remembers what was said.
class RecordingAlerts : public Alerts
{
public:
    void message(const QString &text) override;
    void beep() override { ++beeps; }
    void notify(const QString &summary, const QString &body, Urgency urgency,
                std::function<void()> onActivated) override;
    void withdrawNotification() override;
    void askAttention(QWidget *window) override;
    void withdrawAttention(QWidget *window) override;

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
        Urgency urgency;
        std::function<void()> activate;
    };
    QList<Notification> notifications;
    // Whether the last notification still stands.
    bool notificationStands = false;
    // The windows whose request for attention stands.
    QList<QPointer<QWidget>> attention;

    // Where set, notifications and requests for attention also go on to the desktop, as the
    // program sends them (a notification service on a private bus, a window manager).
    Alerts *desktop = nullptr;
};
