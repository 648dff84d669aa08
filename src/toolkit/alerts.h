// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

class DesktopNotifications;
class EventSound;

// The ways the game speaks to the player outside its windows. Tests put in a
// responder that records each text and answers at once.
class Alerts
{
public:
    virtual ~Alerts() = default;
    // A message box titled "Moxikin 2" with a single OK; returns when OK is pressed.
    virtual void message(const QString &text) = 0;
    virtual void beep() = 0;
    // A desktop notification beside the beep, for a request the player cannot see;
    // onActivated runs when the player clicks it.
    virtual void notify(const QString &summary, const QString &body,
                        std::function<void()> onActivated) = 0;
};

class DesktopAlerts : public Alerts
{
public:
    DesktopAlerts();
    ~DesktopAlerts() override;

    void message(const QString &text) override;
    void beep() override;
    void notify(const QString &summary, const QString &body,
                std::function<void()> onActivated) override;

private:
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<EventSound> m_sound;
};
