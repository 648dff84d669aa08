// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopnotifications.h"

#include "version.h"
#include "widgetkit/displaytext.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const char activationTokenVariable[] = "XDG_ACTIVATION_TOKEN";
constexpr qsizetype maxActivationToken = 1024;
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
    m_bus.connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                  SLOT(onActivationToken(uint, QString)));
}

DesktopNotifications::~DesktopNotifications()
{
    withdraw();
    if (m_unanswered == 0 || !QCoreApplication::instance())
        return;
    // A Notify on its way still has to say which id to close, and the close has to leave
    // before the process does.
    QEventLoop wait;
    m_exitWait = &wait;
    QTimer::singleShot(exitWaitMs, &wait, &QEventLoop::quit);
    wait.exec();
    m_exitWait = nullptr;
}

void DesktopNotifications::notify(const QString &summary, const QString &body,
                                  Alerts::Urgency urgency, std::function<void()> onActivated)
{
    m_wanted = Wanted{summary, body, urgency, std::move(onActivated)};
    m_wantedSent = false;
    sendWhatIsWanted();
}

void DesktopNotifications::withdraw()
{
    m_wanted.reset();
    m_wantedSent = false;
    sendWhatIsWanted();
}

void DesktopNotifications::sendWhatIsWanted()
{
    if (!m_bus.isConnected() || m_notifying || m_wantedSent)
        return;
    m_wantedSent = true;
    if (!m_wanted) {
        if (m_shown == 0)
            return;
        call(QStringLiteral("CloseNotification"), {m_shown}, nullptr);
        m_shown = 0;
        m_onActivated = nullptr;
        return;
    }
    const bool critical = m_wanted->urgency == Alerts::Urgency::Critical;
    QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(Desktop::entryId)},
                      {QStringLiteral("category"), QStringLiteral("im.received")}};
    // A byte, as the protocol has it: 2 is critical, which servers keep until it is dismissed.
    if (critical)
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    m_notifying = true;
    call(QStringLiteral("Notify"),
         {QStringLiteral("Moxikin 2"), m_shown, QString::fromLatin1(Desktop::entryId),
          displayText(m_wanted->summary), displayText(m_wanted->body).toHtmlEscaped(),
          //: What clicking a notification of the pet's request does, where the desktop shows it
          //: as a button: it shows the pet window.
          QStringList{QStringLiteral("default"), tr("Show")}, hints,
          // Never expiring, also for a server that knows no urgency; the server's own time
          // otherwise.
          critical ? 0 : -1},
         [this, onActivated = m_wanted->onActivated](const QDBusMessage &reply) {
             m_notifying = false;
             if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                 m_shown = reply.arguments().constFirst().toUInt();
                 m_onActivated = onActivated;
                 m_activationToken.clear();
             }
             // Withdrawn or replaced while the service was answering.
             sendWhatIsWanted();
         });
}

void DesktopNotifications::call(const QString &method, const QList<QVariant> &arguments,
                                std::function<void(const QDBusMessage &reply)> answered)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Asynchronous: a slow or missing service must never hold up the pet.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    ++m_unanswered;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, answered = std::move(answered)] {
                watcher->deleteLater();
                --m_unanswered;
                if (answered)
                    answered(watcher->reply());
                if (m_unanswered == 0 && m_exitWait)
                    m_exitWait->quit();
            });
}

void DesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != QStringLiteral("default") || id == 0 || id != m_shown)
        return;
    const auto callback = std::exchange(m_onActivated, nullptr);
    const QByteArray token = std::exchange(m_activationToken, {}).toUtf8();
    if (!callback)
        return;
    if (token.isEmpty()) {
        callback();
        return;
    }
    // The desktop's permission to activate a window for this click: Qt's Wayland platform
    // hands it to the compositor as the callback activates the window. Only for the click, so
    // that nothing the game starts later inherits it.
    const std::optional<QByteArray> before = qEnvironmentVariableIsSet(activationTokenVariable)
                                                 ? std::optional(qgetenv(activationTokenVariable))
                                                 : std::nullopt;
    qputenv(activationTokenVariable, token);
    callback();
    if (before)
        qputenv(activationTokenVariable, *before);
    else
        qunsetenv(activationTokenVariable);
}

void DesktopNotifications::onActivationToken(uint id, const QString &token)
{
    // Sent just before the click it goes with. A token is a short printable text.
    const bool plain = token.size() <= maxActivationToken &&
                       std::all_of(token.cbegin(), token.cend(), [](QChar c) {
                           return c.unicode() > 0x20 && c.unicode() < 0x7F;
                       });
    if (id != 0 && id == m_shown && plain)
        m_activationToken = token;
}

void DesktopNotifications::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    // Dismissed by the player or expired: the next one starts afresh instead of replacing it.
    if (id != 0 && id == m_shown) {
        m_shown = 0;
        m_onActivated = nullptr;
        m_activationToken.clear();
    }
}
