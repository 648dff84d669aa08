// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

// Whether the player is away from the desktop: the session is locked, or the machine is about
// to sleep. Listens where desktops announce it: logind's session LockedHint and its
// PrepareForSleep on the system bus, and the screen saver's ActiveChanged on the session bus.
// Without either bus the player is simply never away.
class SessionWatch : public QObject
{
    Q_OBJECT
public:
    explicit SessionWatch(QDBusConnection systemBus = QDBusConnection::systemBus(),
                          QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                          QObject *parent = nullptr);

    bool isAway() const { return m_away; }

signals:
    void awayChanged(bool away);

private slots:
    void onPrepareForSleep(bool start);
    void onScreenSaverActiveChanged(bool active);
    void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                    const QStringList &invalidated);

private:
    void watchSession(const QString &sessionPath);
    void readLockedHint();
    void update();

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    QString m_sessionPath;
    bool m_locked = false;
    bool m_screenSaverActive = false;
    bool m_preparingForSleep = false;
    bool m_away = false;
};
