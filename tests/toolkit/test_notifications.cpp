// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/desktopnotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

namespace {

// Stands in for the desktop's notification service on a private session bus.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int)
    {
        shown.append({summary, body, actions});
        return uint(shown.size());
    }
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;

    QDBusConnection connect(const QString &name)
    {
        return QDBusConnection::connectToBus(m_address, name);
    }

private slots:
    void initTestCase()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_daemon.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }
    void cleanupTestCase()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // A notification reaches the service, and clicking it runs the game's callback once.
    void notifyAndActivate()
    {
        QDBusConnection serviceBus = connect(QStringLiteral("service"));
        FakeNotificationService service;
        QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                          &service, QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        DesktopNotifications notifications(connect(QStringLiteral("game")));
        int activated = 0;
        notifications.notify(QStringLiteral("I'm very hungry!!!"), QStringLiteral("Rex <3"),
                             [&] { ++activated; });
        QTRY_COMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown[0].summary, QStringLiteral("I'm very hungry!!!"));
        QCOMPARE(service.shown[0].body, QStringLiteral("Rex &lt;3"));
        QVERIFY(service.shown[0].actions.contains(QStringLiteral("default")));

        auto invoke = [&](uint id, const QString &key) {
            QDBusMessage signal = QDBusMessage::createSignal(
                QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
            signal << id << key;
            QVERIFY(serviceBus.send(signal));
        };
        invoke(7, QStringLiteral("default")); // someone else's notification
        invoke(1, QStringLiteral("default"));
        QTRY_COMPARE(activated, 1);
        // Signals from one sender arrive in order: once the second notification's click has
        // come through, the repeated click on the first has been seen and ignored.
        bool secondActivated = false;
        notifications.notify(QStringLiteral("My play pen has become dirty!!!"), QString(),
                             [&] { secondActivated = true; });
        QTRY_COMPARE(service.shown.size(), 2);
        invoke(1, QStringLiteral("default"));
        invoke(2, QStringLiteral("default"));
        QTRY_VERIFY(secondActivated);
        QCOMPARE(activated, 1);

        serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    }

    // Without a service, or without a bus, the game carries on silently.
    void noService()
    {
        DesktopNotifications onBus(connect(QStringLiteral("lonely")));
        onBus.notify(QStringLiteral("hello"), QString(), [] {});
        DesktopNotifications noBus(QDBusConnection(QStringLiteral("not connected")));
        noBus.notify(QStringLiteral("hello"), QString(), [] {});
        // The failed call's answer comes back and is dropped without a callback.
        QTRY_VERIFY(onBus.findChildren<QObject *>().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
