// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/statusnotifierwatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString path = QStringLiteral("/StatusNotifierWatcher");
const QString interface = QStringLiteral("org.kde.StatusNotifierWatcher");
} // namespace

StatusNotifierWatch::StatusNotifierWatch(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{}

void StatusNotifierWatch::start()
{
    // m_serviceWatcher doubles as the mark of having started. On an unconnected bus it stays null
    // and the host stays Unknown.
    if (m_serviceWatcher || !m_bus.isConnected())
        return;
    m_serviceWatcher =
        new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // An empty newOwner means the service has left the bus. Raising m_question then keeps a reply
    // still under way from overwriting Absent.
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                // Goes out before the host is updated, so a slot called directly from here still
                // reads the previous host().
                emit watcherChanged();
                if (newOwner.isEmpty()) {
                    ++m_question;
                    setHost(Host::Absent);
                } else {
                    ask();
                }
            });
    // Any sender: naming the watcher's service here would have Qt look up its owner, and wait.
    m_bus.connect(QString(), path, interface, QStringLiteral("StatusNotifierHostRegistered"), this,
                  SLOT(onHostRegistered()));
    m_bus.connect(QString(), path, interface, QStringLiteral("StatusNotifierHostUnregistered"),
                  this, SLOT(onHostUnregistered()));
    // Asked only after the signals are connected, so that a host registering in between is not
    // missed.
    ask();
}

// Each call takes a new number, and only the reply to the latest one counts. If question 1 is
// pending when a host registers, m_question becomes 2 and a late "false" for question 1 is
// dropped.
void StatusNotifierWatch::ask()
{
    const int question = ++m_question;
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << QStringLiteral("IsStatusNotifierHostRegistered");
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, question] {
        call->deleteLater();
        if (question != m_question)
            return;
        const QDBusMessage reply = call->reply();
        // An error reply, as when no watcher runs, counts as Absent. Get wraps the property's
        // value in a variant, hence the unwrapping before toBool().
        const bool present =
            reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
        setHost(present ? Host::Present : Host::Absent);
    });
}

// done must hold a callable. It runs later from the event loop, and not at all if this object is
// destroyed first, since pending is its child.
void StatusNotifierWatch::registerItem(const QString &item, std::function<void(bool)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, interface, QStringLiteral("RegisterStatusNotifierItem"));
    call << item;
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [pending, done = std::move(done)] {
        pending->deleteLater();
        done(pending->reply().type() == QDBusMessage::ReplyMessage);
    });
}

// The signal itself proves a host is there, so no question is needed, and older ones are made
// stale.
void StatusNotifierWatch::onHostRegistered()
{
    ++m_question;
    setHost(Host::Present);
}

void StatusNotifierWatch::onHostUnregistered()
{
    // Other hosts may still be there: only the watcher knows.
    ask();
}

void StatusNotifierWatch::setHost(Host host)
{
    if (host == m_host)
        return;
    // Stored before the signal, so that slots read the new value from host().
    m_host = host;
    emit hostChanged();
}
