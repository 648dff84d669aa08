// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/alerts.h"

#include <memory>

class DesktopNotifications;
class EventSound;

// The player's alerts on the desktop: a message box, the event sound, a notification and the
// taskbar's attention.
class DesktopAlerts : public Alerts
{
public:
    DesktopAlerts();
    ~DesktopAlerts() override;

    void message(const QString &text) override;
    void beep() override;
    void notify(const QString &summary, const QString &body, Urgency urgency,
                std::function<void()> onActivated) override;
    void withdrawNotification() override;
    void askAttention(QWidget *window) override;
    void withdrawAttention(QWidget *window) override;

private:
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<EventSound> m_sound;
};
