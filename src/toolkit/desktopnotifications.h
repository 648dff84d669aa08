// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>

#include <functional>

// Desktop notifications through the freedesktop notification service on the session bus.
// Without a bus or a service, notify() does nothing and the game carries on.
class DesktopNotifications : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject *parent = nullptr);

    // Shows a notification; onActivated runs when the player clicks it.
    void notify(const QString &summary, const QString &body, std::function<void()> onActivated);

private slots:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QHash<uint, std::function<void()>> m_pending;
};
