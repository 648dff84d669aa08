// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/desktopnotifications.h"

#include "toolkit/displaytext.h"
#include "version.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

void DesktopNotifications::notify(const QString &summary, const QString &body,
                                  std::function<void()> onActivated)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QString::fromLatin1(Desktop::entryId)},
        {QStringLiteral("category"), QStringLiteral("im.received")}};
    call << QStringLiteral("Moxikin 2") << uint(0) << QString::fromLatin1(Desktop::entryId)
         << displayText(summary) << displayText(body).toHtmlEscaped()
         << QStringList{QStringLiteral("default"), QStringLiteral("Show")} << hints << int(-1);
    // Asynchronous: a slow or missing service must never hold up the pet.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, onActivated = std::move(onActivated)] {
                const QDBusPendingReply<uint> reply = *watcher;
                if (!reply.isError() && onActivated)
                    m_pending.insert(reply.value(), onActivated);
                watcher->deleteLater();
            });
}

void DesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != QStringLiteral("default"))
        return;
    if (const auto callback = m_pending.take(id))
        callback();
}

void DesktopNotifications::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    m_pending.remove(id);
}
