// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <array>
#include <cstddef>

class QDBusMessage;

// Whether the player is away from the desktop: the session is locked, or the machine is about
// to sleep. Listens where desktops announce it: logind's session LockedHint and its
// PrepareForSleep on the system bus, and the screen savers' ActiveChanged on the session bus
// (freedesktop.org's and GNOME Shell's).
// Without either bus the player is simply never away.
class SessionWatch : public QObject
{
    Q_OBJECT
public:
    // Watches nothing, and connects to no bus, until start(): the program starts it once its
    // first window is on screen. What holds by then (a locked session, a screen saver) is read
    // at the start, so it is not missed.
    explicit SessionWatch(QObject *parent = nullptr);
    // Watches the given buses from now on.
    SessionWatch(QDBusConnection systemBus, QDBusConnection sessionBus, QObject *parent = nullptr);

    // Connects to the desktop's system and session buses and watches them; later calls do
    // nothing.
    void start();
    void start(QDBusConnection systemBus, QDBusConnection sessionBus);
    bool isStarted() const { return m_started; }

    bool isAway() const { return m_away; }

    static constexpr std::size_t screenSaverCount = 2;

signals:
    void awayChanged(bool away);

private slots:
    void onPrepareForSleep(bool start);
    void onScreenSaverActiveChanged(const QDBusMessage &signal);
    void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                    const QStringList &invalidated);

private:
    void watchSession(const QString &sessionPath);
    void readLockedHint();
    void setScreenSaverActive(std::size_t saver, bool active);
    void update();

    // No connection until start().
    QDBusConnection m_systemBus{QString()};
    QDBusConnection m_sessionBus{QString()};
    bool m_started = false;
    QString m_sessionPath;
    bool m_locked = false;
    std::array<bool, screenSaverCount> m_screenSaverActive{};
    bool m_preparingForSleep = false;
    bool m_away = false;
};
