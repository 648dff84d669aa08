// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Stands in for the desktop's notification service, as freedesktop.org defines it:
// Notify with a replaces_id puts the new notification in the old one's place under the same
// id, CloseNotification takes one off the screen and says so. Every call is written down.
class NotificationStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    explicit NotificationStandIn(QDBusConnection bus)
        : m_bus(std::move(bus))
    {}
    ~NotificationStandIn() override { m_bus.unregisterService(service); }

    // Serves on its bus; false when the name or the path is taken.
    bool start()
    {
        return m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(service);
    }

    struct Shown {
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };
    // The notifications on the screen, by id.
    QMap<uint, Shown> standing;
    // "Notify <replaces_id> <summary>" and "CloseNotification <id>", in the order they came.
    QStringList calls;
    // What the first Notify asked of the notification's life.
    QVariantMap firstHints;
    int firstExpireTimeout = 0;

    // The player clicks the notification, or lets it go.
    void click(uint id)
    {
        emitSignal(QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
        dismiss(id, 2);
    }
    void dismiss(uint id, uint reason = 1)
    {
        standing.remove(id);
        emitSignal(QStringLiteral("NotificationClosed"), {id, reason});
    }

public slots:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints,
                int expireTimeout)
    {
        if (calls.isEmpty()) {
            firstHints = hints;
            firstExpireTimeout = expireTimeout;
        }
        calls.append(QStringLiteral("Notify %1 %2").arg(replacesId).arg(summary));
        const uint id = standing.contains(replacesId) ? replacesId : ++m_lastId;
        standing.insert(id, {summary, body, actions, hints, expireTimeout});
        return id;
    }
    void CloseNotification(uint id)
    {
        calls.append(QStringLiteral("CloseNotification %1").arg(id));
        if (standing.contains(id))
            dismiss(id, 3);
    }

private:
    void emitSignal(const QString &name, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, service, name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
    uint m_lastId = 0;
};
