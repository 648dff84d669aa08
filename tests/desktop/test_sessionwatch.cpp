// SPDX-License-Identifier: GPL-3.0-or-later
#include "standindesktop.h"

#include <QSignalSpy>
#include <QTest>

class TestSessionWatch : public QObject
{
    Q_OBJECT

private slots:
    // The player is away while the session is locked, the screen saver runs or the machine
    // prepares to sleep, and back once it is over.
    void awayWhileItHolds_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("session locked") << QStringLiteral("lock");
        QTest::newRow("machine asleep") << QStringLiteral("sleep");
        QTest::newRow("screen saver") << QStringLiteral("screensaver");
        QTest::newRow("GNOME's screen saver") << QStringLiteral("gnome screensaver");
    }
    void awayWhileItHolds()
    {
        QFETCH(QString, source);
        StandInDesktop desktop;
        if (!desktop.startSessionServices())
            QSKIP("dbus-daemon is not installed");
        const auto watch = desktop.watchSession();
        QSignalSpy changes(watch.get(), &SessionWatch::awayChanged);
        // The session is known, and listened to, once its initial state has been read.
        QTRY_VERIFY(watch->findChildren<QObject *>().isEmpty());
        QCOMPARE(desktop.manager.sessionsAskedFor.size(), 1);

        desktop.setAway(source, true);
        QTRY_VERIFY(watch->isAway());
        desktop.setAway(source, false);
        QTRY_VERIFY(!watch->isAway());
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
    }

    // A sleep that begins while the session is locked keeps the player away until both are
    // over, in whichever order they end.
    void lockAndSleepOverlap()
    {
        StandInDesktop desktop;
        if (!desktop.startSessionServices())
            QSKIP("dbus-daemon is not installed");
        const auto watch = desktop.watchSession();
        QSignalSpy changes(watch.get(), &SessionWatch::awayChanged);
        QTRY_VERIFY(watch->findChildren<QObject *>().isEmpty());

        desktop.loginSession.setLocked(true);
        emit desktop.manager.PrepareForSleep(true);
        emit desktop.manager.PrepareForSleep(false);
        // Signals of one sender arrive in order: the unlock comes after the resume.
        desktop.loginSession.setLocked(false);
        QTRY_COMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
    }

    // A program started while the session is already locked knows it at once.
    void startsLocked_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("screenSaver");
        QTest::addColumn<bool>("gnomeScreenSaver");
        QTest::newRow("session locked") << true << false << false;
        QTest::newRow("screen saver running") << false << true << false;
        QTest::newRow("GNOME's screen saver running") << false << false << true;
    }
    void startsLocked()
    {
        QFETCH(bool, locked);
        QFETCH(bool, screenSaver);
        QFETCH(bool, gnomeScreenSaver);
        StandInDesktop desktop;
        if (!desktop.startSessionServices())
            QSKIP("dbus-daemon is not installed");
        desktop.loginSession.setLocked(locked);
        desktop.screenSaver.active = screenSaver;
        desktop.gnomeScreenSaver.active = gnomeScreenSaver;
        const auto watch = desktop.watchSession();
        QTRY_VERIFY(watch->isAway());
    }

    // With no bus, or buses without logind and a screen saver, the player is never away.
    void neverAwayWithoutServices()
    {
        StandInDesktop desktop;
        if (!desktop.isRunning())
            QSKIP("dbus-daemon is not installed");
        const auto lonely = desktop.watchSession();
        SessionWatch noBus{QDBusConnection(QStringLiteral("not connected")),
                           QDBusConnection(QStringLiteral("not connected"))};
        // The failed calls' answers come back and are dropped.
        QTRY_VERIFY(lonely->findChildren<QObject *>().isEmpty());
        QVERIFY(!lonely->isAway());
        QVERIFY(!noBus.isAway());
    }
};

QTEST_GUILESS_MAIN(TestSessionWatch)
#include "test_sessionwatch.moc"
