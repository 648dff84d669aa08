// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QProcess>

// A private message bus of the test's own, run by dbus-daemon, that starts no service on
// demand; isRunning() is false where dbus-daemon is not installed.
class PrivateBus
{
public:
    explicit PrivateBus(const QString &name)
        : m_name(name)
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=" MOXIKIN_SESSION_BUS_CONF),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString &connection : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(connection);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // A connection of its own for each client, as separate programs would have.
    QDBusConnection connect(const QString &client)
    {
        const QString connection = m_name + QLatin1Char('-') + client;
        m_connections.append(connection);
        return QDBusConnection::connectToBus(m_address, connection);
    }
    // Ends a client's connection, so that the next connect() starts afresh.
    void disconnect(const QString &client)
    {
        QDBusConnection::disconnectFromBus(m_name + QLatin1Char('-') + client);
    }

private:
    QString m_name;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// Stands in for logind's session object: the screen locker sets its LockedHint.
class StandInLoginSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    static inline const QString path = QStringLiteral("/org/freedesktop/login1/session/_32");

    explicit StandInLoginSession(QDBusConnection bus)
        : m_bus(std::move(bus))
    {}
    bool lockedHint() const { return m_locked; }
    void setLocked(bool locked)
    {
        m_locked = locked;
        QDBusMessage changed =
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("PropertiesChanged"));
        changed << QStringLiteral("org.freedesktop.login1.Session")
                << QVariantMap{{QStringLiteral("LockedHint"), locked}} << QStringList();
        m_bus.send(changed);
    }

private:
    QDBusConnection m_bus;
    bool m_locked = false;
};

// Stands in for logind's manager: it names the session and announces the machine's sleep.
class StandInLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList sessionsAskedFor;

public slots:
    QDBusObjectPath GetSession(const QString &id)
    {
        sessionsAskedFor.append(id);
        return QDBusObjectPath(StandInLoginSession::path);
    }

signals:
    void PrepareForSleep(bool start);
};

// Stands in for the desktop's screen saver on the session bus: freedesktop.org's, and GNOME
// Shell's, which has an interface of its own.
class StandInScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool active = false;
    void setActive(bool on)
    {
        active = on;
        emit ActiveChanged(on);
    }

public slots:
    bool GetActive() { return active; }

signals:
    void ActiveChanged(bool on);
};

class StandInGnomeScreenSaver : public StandInScreenSaver
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.ScreenSaver")
};
