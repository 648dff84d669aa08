// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/sessionwatch.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <algorithm>

namespace {
// Works out whether the user is away from the session, from logind's lock hint, logind's sleep
// announcement and the desktop's screen savers. start() subscribes to the signals and asks for the
// current lock and screen saver state; each usable answer or signal sets one stored flag and calls
// update(), which joins the flags and emits awayChanged only when the result flips. The lock hint
// takes one step more, because GetSession must first return the session's object path before
// watchSession() can listen there. A bus without a connection or a call that fails leaves its
// flags as they were.
const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
// The screen savers desktops publish on the session bus: freedesktop.org's (KDE Plasma, Xfce,
// and others) and GNOME Shell's own, which does not serve the other's.
struct ScreenSaverService {
    QString name; // also its interface
    QString path;
};
// The position in this array is also the index into m_screenSaverActive, so each service has a
// flag of its own.
const std::array<ScreenSaverService, SessionWatch::screenSaverCount> screenSavers{
    ScreenSaverService{QStringLiteral("org.freedesktop.ScreenSaver"),
                       QStringLiteral("/org/freedesktop/ScreenSaver")},
    ScreenSaverService{QStringLiteral("org.gnome.ScreenSaver"),
                       QStringLiteral("/org/gnome/ScreenSaver")},
};
const QString lockedHint = QStringLiteral("LockedHint");

// Every call is asynchronous: a slow or missing service must never hold up the pet.
template <typename OnReply>
void whenAnswered(QObject *owner, QDBusConnection &bus, const QDBusMessage &call, OnReply onReply)
{
    // As a child of the owner, the watcher goes when the owner does, so a late answer never runs a
    // callback that captured it.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, onReply] {
        onReply(*watcher);
        // Deferred because the watcher is still emitting the signal being handled here.
        watcher->deleteLater();
    });
}
} // namespace

SessionWatch::SessionWatch(QObject *parent)
    : QObject(parent)
{}

SessionWatch::SessionWatch(QDBusConnection systemBus, QDBusConnection sessionBus, QObject *parent)
    : QObject(parent)
{
    start(std::move(systemBus), std::move(sessionBus));
}

void SessionWatch::start()
{
    // Connecting to a bus waits for its daemon's answer: only now, never before the first window.
    if (!m_started)
        start(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
}

void SessionWatch::start(QDBusConnection systemBus, QDBusConnection sessionBus)
{
    // A second run would swap the connections in use and send every query again.
    if (m_started)
        return;
    m_started = true;
    m_systemBus = std::move(systemBus);
    m_sessionBus = std::move(sessionBus);
    if (m_systemBus.isConnected()) {
        m_systemBus.connect(login1, login1Path, login1Manager, QStringLiteral("PrepareForSleep"),
                            this, SLOT(onPrepareForSleep(bool)));
        // The session this program runs in; "auto" lets logind pick the player's graphical
        // session when the program was started outside one.
        QString session = qEnvironmentVariable("XDG_SESSION_ID");
        if (session.isEmpty())
            session = QStringLiteral("auto");
        QDBusMessage call = QDBusMessage::createMethodCall(login1, login1Path, login1Manager,
                                                           QStringLiteral("GetSession"));
        call << session;
        // On an error the lock hint stays unwatched, while the sleep signal and the screen savers
        // still count.
        whenAnswered(this, m_systemBus, call, [this](const QDBusPendingCall &answer) {
            const QDBusPendingReply<QDBusObjectPath> reply = answer;
            if (!reply.isError())
                watchSession(reply.value().path());
        });
    }

    if (m_sessionBus.isConnected()) {
        for (std::size_t i = 0; i < screenSavers.size(); ++i) {
            const ScreenSaverService &saver = screenSavers[i];
            // Desktops publish their screen saver under more than one path: listen on all.
            m_sessionBus.connect(QString(), QString(), saver.name, QStringLiteral("ActiveChanged"),
                                 this, SLOT(onScreenSaverActiveChanged(QDBusMessage)));
            const QDBusMessage call = QDBusMessage::createMethodCall(
                saver.name, saver.path, saver.name, QStringLiteral("GetActive"));
            // The index is captured by value, since the loop is long over when the answer comes.
            whenAnswered(this, m_sessionBus, call, [this, i](const QDBusPendingCall &answer) {
                const QDBusPendingReply<bool> reply = answer;
                if (!reply.isError())
                    setScreenSaverActive(i, reply.value());
            });
        }
    }
}

void SessionWatch::watchSession(const QString &sessionPath)
{
    m_sessionPath = sessionPath;
    // Subscribed before the first read, so that a change between the two still arrives as a
    // signal.
    m_systemBus.connect(login1, m_sessionPath, properties, QStringLiteral("PropertiesChanged"),
                        this, SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    readLockedHint();
}

void SessionWatch::readLockedHint()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(login1, m_sessionPath, properties, QStringLiteral("Get"));
    call << login1Session << lockedHint;
    whenAnswered(this, m_systemBus, call, [this](const QDBusPendingCall &answer) {
        // Properties.Get wraps its result in a D-Bus variant, hence the second unwrapping below.
        const QDBusPendingReply<QDBusVariant> reply = answer;
        if (!reply.isError()) {
            m_locked = reply.value().variant().toBool();
            update();
        }
    });
}

void SessionWatch::onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                              const QStringList &invalidated)
{
    if (interface != login1Session)
        return;
    // The signal carries the new value under changed, or only the property's name under
    // invalidated; in that case the value has to be asked for.
    if (const auto it = changed.constFind(lockedHint); it != changed.cend()) {
        m_locked = it->toBool();
        update();
    } else if (invalidated.contains(lockedHint)) {
        readLockedHint();
    }
}

// logind sends true before the machine sleeps and false after it wakes, so waking clears the flag.
void SessionWatch::onPrepareForSleep(bool start)
{
    m_preparingForSleep = start;
    update();
}

// Both services share this slot, and the message's interface tells which flag to set. A signal
// without arguments is ignored, as constFirst() needs a non-empty list.
void SessionWatch::onScreenSaverActiveChanged(const QDBusMessage &signal)
{
    const QList<QVariant> arguments = signal.arguments();
    for (std::size_t i = 0; i < screenSavers.size(); ++i) {
        if (screenSavers[i].name == signal.interface() && !arguments.isEmpty())
            setScreenSaverActive(i, arguments.constFirst().toBool());
    }
}

void SessionWatch::setScreenSaverActive(std::size_t saver, bool active)
{
    m_screenSaverActive[saver] = active;
    update();
}

// One true flag is enough. If the screen saver stops while the session is still locked, away stays
// true and nothing is emitted; the signal comes once the lock clears too.
void SessionWatch::update()
{
    const bool screenSaverActive =
        std::find(m_screenSaverActive.cbegin(), m_screenSaverActive.cend(), true) !=
        m_screenSaverActive.cend();
    const bool away = m_locked || screenSaverActive || m_preparingForSleep;
    if (away == m_away)
        return;
    // Stored before the signal, so that a slot leading back here compares with the new state.
    m_away = away;
    emit awayChanged(m_away);
}
