// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/alerts.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

class QEventLoop;

// Desktop notifications through the freedesktop notification service on the session bus.
// At most one stands at a time: a new one takes the place of the last, and withdraw() or the
// end of this object takes it off the screen. Without a bus or a service nothing is shown and
// the game carries on.
class DesktopNotifications : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject *parent = nullptr);
    // Closes what it still shows, waiting for the service at most exitWaitMs: the program is
    // ending, and a call merely queued would go with the process.
    ~DesktopNotifications() override;

    static constexpr int exitWaitMs = 500;

    // Shows a notification in the place of the standing one; onActivated runs when the player
    // clicks it, with the desktop's activation token for the click, where the service sent
    // one, in XDG_ACTIVATION_TOKEN.
    void notify(const QString &summary, const QString &body, Alerts::Urgency urgency,
                std::function<void()> onActivated);
    void withdraw();

private slots:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);
    void onActivationToken(uint id, const QString &token);

private:
    struct Wanted {
        QString summary;
        QString body;
        Alerts::Urgency urgency;
        std::function<void()> onActivated;
    };

    void sendWhatIsWanted();
    void call(const QString &method, const QList<QVariant> &arguments,
              std::function<void(const QDBusMessage &reply)> answered);

    QDBusConnection m_bus;
    // What should stand once the service has answered everything sent; sent only while no
    // Notify is on its way, so that each one knows the id it replaces.
    std::optional<Wanted> m_wanted;
    bool m_wantedSent = true;
    bool m_notifying = false;
    uint m_shown = 0;
    std::function<void()> m_onActivated;
    QString m_activationToken;
    int m_unanswered = 0;
    QEventLoop *m_exitWait = nullptr;
};
