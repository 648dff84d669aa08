// SPDX-License-Identifier: GPL-3.0-or-later
#include "adoptedpet.h"
#include "standindesktop.h"

#include "desktop/desktopnotifications.h"

#include <QDBusMessage>
#include <QScopeGuard>
#include <QTest>

#include <memory>

class TestNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> m_desktop;
    int m_game = 0;

    NotificationStandIn &service() { return *m_desktop->notifications; }
    // A connection of its own for each game object, as a separate program would have.
    QDBusConnection gameBus()
    {
        return m_desktop->session.connect(QStringLiteral("game%1").arg(++m_game));
    }

private slots:
    void init() { m_desktop = StandInDesktop::start(StandInDesktop::Notifications); }
    void cleanup() { m_desktop.reset(); }

    // At most one notification stands: each takes the place of the last under its id, and a
    // click runs the callback of the one shown, once. Clicked away, the next starts afresh.
    void oneStandsAndAClickRunsItsCallback()
    {
        DesktopNotifications notifications(gameBus());
        QStringList activated;
        notifications.notify(feedText, QStringLiteral("Rex <3"), Alerts::Urgency::Normal,
                             [&] { activated.append(QStringLiteral("feed")); });
        QTRY_COMPARE(service().standing.size(), 1);
        QCOMPARE(service().standing[1].body, QStringLiteral("Rex &lt;3"));
        QVERIFY(service().standing[1].actions.contains(QStringLiteral("default")));
        notifications.notify(playText, QStringLiteral("Rex"), Alerts::Urgency::Critical,
                             [&] { activated.append(QStringLiteral("play")); });
        QTRY_COMPARE(service().calls.size(), 2);
        QCOMPARE(service().calls, QStringList({QStringLiteral("Notify 0 ") + feedText,
                                               QStringLiteral("Notify 1 ") + playText}));
        QCOMPARE(service().standing.keys(), QList<uint>{1});
        QCOMPARE(service().standing[1].summary, playText);
        // A critical one asks to stay until it is answered; the first left it to the server.
        QCOMPARE(service().standing[1].hints.value(QStringLiteral("urgency")), QVariant(2));
        QCOMPARE(service().standing[1].expireTimeout, 0);
        QCOMPARE(service().firstHints.contains(QStringLiteral("urgency")), false);
        QCOMPARE(service().firstExpireTimeout, -1);

        service().click(7); // someone else's notification
        service().click(1);
        service().click(1);
        QTRY_COMPARE(activated, QStringList{QStringLiteral("play")});

        notifications.notify(feedText, QString(), Alerts::Urgency::Normal, [] {});
        QTRY_COMPARE(service().calls.size(), 3);
        QCOMPARE(service().calls.last(), QStringLiteral("Notify 0 ") + feedText);
        QTRY_COMPARE(service().standing.keys(), QList<uint>{2});
        QCOMPARE(activated, QStringList{QStringLiteral("play")});
    }

    // Withdrawn, replaced or ended, even before the service has answered, nothing of it stays
    // on the screen; the end closes it before the object is gone, without the event loop.
    void nothingOutlivesItsWithdrawal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("waitForId");
        QTest::newRow("withdrawn") << QStringLiteral("withdraw") << true;
        QTest::newRow("withdrawn before the id came") << QStringLiteral("withdraw") << false;
        QTest::newRow("replaced before the id came") << QStringLiteral("replace") << false;
        QTest::newRow("ended") << QStringLiteral("end") << true;
        QTest::newRow("ended before the id came") << QStringLiteral("end") << false;
    }
    void nothingOutlivesItsWithdrawal()
    {
        QFETCH(QString, how);
        QFETCH(bool, waitForId);
        auto notifications = std::make_unique<DesktopNotifications>(gameBus());
        notifications->notify(feedText, QStringLiteral("Rex"), Alerts::Urgency::Normal, [] {});
        if (waitForId)
            QTRY_COMPARE(service().standing.size(), 1);

        if (how == QStringLiteral("withdraw")) {
            notifications->withdraw();
            QTRY_VERIFY(service().calls.contains(QStringLiteral("CloseNotification 1")));
        } else if (how == QStringLiteral("replace")) {
            notifications->notify(playText, QString(), Alerts::Urgency::Normal, [] {});
            QTRY_COMPARE(service().calls.size(), 2);
            QCOMPARE(service().calls[1], QStringLiteral("Notify 1 ") + playText);
            QCOMPARE(service().standing.size(), 1);
            QCOMPARE(service().standing.first().summary, playText);
            notifications->withdraw();
        }
        notifications.reset();
        QVERIFY(service().standing.isEmpty());
        QCOMPARE(service().calls.last(), QStringLiteral("CloseNotification 1"));
        QCOMPARE(service().calls.count(QStringLiteral("CloseNotification 1")), 1);
    }

    // The desktop's activation token for a click reaches the callback in XDG_ACTIVATION_TOKEN,
    // for Qt to hand to the compositor, and only there: a token for another notification, or
    // one that is no token, is not used.
    void clickLendsItsActivationToken_data()
    {
        QTest::addColumn<uint>("tokenFor"); // the id the token is sent for
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("seen");
        QTest::newRow("the click's")
            << 1u << QStringLiteral("kwin-3_TIME42") << QStringLiteral("kwin-3_TIME42");
        QTest::newRow("another notification's") << 7u << QStringLiteral("other") << QString();
        QTest::newRow("with a line break") << 1u << QStringLiteral("a\nb") << QString();
        QTest::newRow("a megabyte") << 1u << QString(1 << 20, QLatin1Char('t')) << QString();
    }
    void clickLendsItsActivationToken()
    {
        QFETCH(uint, tokenFor);
        QFETCH(QString, token);
        QFETCH(QString, seen);
        const QByteArray before = qgetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("XDG_ACTIVATION_TOKEN");
        const auto restore = qScopeGuard([&] {
            if (!before.isNull())
                qputenv("XDG_ACTIVATION_TOKEN", before);
        });
        DesktopNotifications notifications(gameBus());
        QStringList inCallback;
        notifications.notify(feedText, QStringLiteral("Rex"), Alerts::Urgency::Normal, [&] {
            inCallback.append(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
        });
        QTRY_COMPARE(service().standing.keys(), QList<uint>{1});

        QDBusMessage signal =
            QDBusMessage::createSignal(NotificationStandIn::path, NotificationStandIn::service,
                                       QStringLiteral("ActivationToken"));
        signal.setArguments({tokenFor, token});
        QVERIFY(m_desktop->notificationsBus().send(signal));
        service().click(1);
        QTRY_COMPARE(inCallback.size(), 1);
        QCOMPARE(inCallback.first(), seen);
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }

    // Without a service, or without a bus, the game carries on silently and ends at once.
    void noService()
    {
        m_desktop->stopNotifications();
        DesktopNotifications onBus(gameBus());
        onBus.notify(QStringLiteral("hello"), QString(), Alerts::Urgency::Normal, [] {});
        DesktopNotifications noBus(QDBusConnection(QStringLiteral("not connected")));
        noBus.notify(QStringLiteral("hello"), QString(), Alerts::Urgency::Normal, [] {});
        noBus.withdraw();
        // The failed call's answer comes back and is dropped without a callback.
        QTRY_VERIFY(onBus.findChildren<QObject *>().isEmpty());
        onBus.withdraw();
        QVERIFY(onBus.findChildren<QObject *>().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
