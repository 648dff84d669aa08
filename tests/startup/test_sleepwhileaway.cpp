// SPDX-License-Identifier: GPL-3.0-or-later
#include "standindesktop.h"
#include "testprogram.h"

#include "desktop/sessionwatch.h"
#include "record/playerchoices.h"
#include "startup/firstwindow.h"
#include "startup/sleepwhileaway.h"
#include "widgetkit/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {
constexpr int64_t hour = 60 * 60 * 1000;

// The pet window as the player sees it: picture, pen caption, request and the stored score.
struct View {
    QPoint picture;
    QString pen;
    QString need;
    QString neglect;
    bool dimmed;
    bool operator==(const View &) const = default;
};

View view(TestProgram &t, Form *window)
{
    auto *imgPet = window->findChild<QLabel *>(QStringLiteral("imgPet"));
    return {imgPet->pos(), window->findChild<QGroupBox *>(QStringLiteral("fraPlayPen"))->title(),
            window->findChild<QLabel *>(QStringLiteral("lblNeed"))->text(),
            t.record().get(QStringLiteral("intCounter2")), imgPet->graphicsEffect() != nullptr};
}

char *toString(const View &v)
{
    return qstrdup(
        QStringLiteral("(%1,%2) '%3' '%4' neglect %5%6")
            .arg(v.picture.x())
            .arg(v.picture.y())
            .arg(v.pen, v.need, v.neglect, v.dimmed ? QStringLiteral(" dimmed") : QString())
            .toUtf8());
}
} // namespace

class TestSleepWhileAway : public QObject
{
    Q_OBJECT

private slots:
    // With the choice on, the pet sleeps while the player is away, shown in its window: no
    // request, penalty or step happens; back, every timer starts a fresh interval and the
    // request still stands.
    void sleepsWhileThePlayerIsAway_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("session locked") << QStringLiteral("lock");
        QTest::newRow("machine asleep") << QStringLiteral("sleep");
        QTest::newRow("screen saver") << QStringLiteral("screensaver");
    }
    void sleepsWhileThePlayerIsAway()
    {
        QFETCH(QString, away);
        StandInDesktop desktop;
        if (!desktop.startSessionServices())
            QSKIP("dbus-daemon is not installed");
        TestProgram t(adoptedPet());
        const auto watch = desktop.watchSession();
        sleepWhileAway(t.pet(), t.program().choices(), *watch);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        pet->findChild<QAction *>(QStringLiteral("mnuSleepAway"))->trigger();

        t.clock().advance(70 * 3500 + 10000); // the feed request, 7 s before its penalty
        const View before = view(t, pet);
        QCOMPARE(before.need, feedText);
        QCOMPARE(before.neglect, QStringLiteral("1"));

        desktop.setAway(away, true);
        QTRY_VERIFY(t.pet().isAsleep());
        View asleep = before;
        asleep.pen = QStringLiteral(" Rex's Play Pen (Asleep)");
        asleep.dimmed = true;
        QCOMPARE(view(t, pet), asleep);
        t.clock().advance(2 * hour);
        QCOMPARE(view(t, pet), asleep);
        QCOMPARE(t.alerts().beeps, 1);
        QCOMPARE(t.pet().counters().schedule, int16_t(72));

        desktop.setAway(away, false);
        QTRY_VERIFY(!t.pet().isAsleep());
        QCOMPARE(view(t, pet), before);
        t.clock().advance(999);
        QCOMPARE(view(t, pet), before);
        t.clock().advance(1);
        QVERIFY(view(t, pet).picture != before.picture);
        t.clock().advance(2500);
        QCOMPARE(t.pet().counters().schedule, int16_t(73));
        t.clock().advance(17000 - 3500 - 1);
        QCOMPARE(view(t, pet).neglect, QStringLiteral("1"));
        t.clock().advance(1);
        QCOMPARE(view(t, pet).neglect, QStringLiteral("4"));
    }

    // Off, the default, the game plays on as ever while the session is locked; turned on
    // while away, the pet falls asleep at once, and turned off it wakes.
    void followsTheChoice()
    {
        StandInDesktop desktop;
        if (!desktop.startSessionServices())
            QSKIP("dbus-daemon is not installed");
        TestProgram t(adoptedPet());
        const auto watch = desktop.watchSession();
        sleepWhileAway(t.pet(), t.program().choices(), *watch);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        desktop.loginSession.setLocked(true);
        QTRY_VERIFY(watch->isAway());
        QVERIFY(!t.pet().isAsleep());
        t.clock().advance(70 * 3500 + 17000);
        QCOMPARE(view(t, pet).neglect, QStringLiteral("4"));

        auto *item = pet->findChild<QAction *>(QStringLiteral("mnuSleepAway"));
        item->trigger();
        QVERIFY(t.pet().isAsleep());
        item->trigger();
        QVERIFY(!t.pet().isAsleep());
    }

    // The watch starts only once the first window is on screen, as the program starts it: a
    // lock that came before is read then, and puts the pet to sleep.
    void lockBeforeTheWatchStarts()
    {
        StandInDesktop desktop;
        if (!desktop.startSessionServices())
            QSKIP("dbus-daemon is not installed");
        TestProgram t(adoptedPet());
        SessionWatch watch;
        sleepWhileAway(t.pet(), t.program().choices(), watch);
        afterFirstWindowShown(
            &watch,
            [&] {
                watch.start(desktop.system.connect(QStringLiteral("game")),
                            desktop.session.connect(QStringLiteral("game")));
            },
            std::chrono::hours(1));
        QVERIFY(t.program().choices().set(Choices::sleepWhileAway, true));
        desktop.loginSession.setLocked(true);
        QCoreApplication::processEvents();
        QVERIFY(!watch.isStarted());

        t.windows().show(QStringLiteral("frmMain"));
        QTRY_VERIFY(t.pet().isAsleep());
        QVERIFY(watch.isStarted());
    }

    // Without any bus the choice still shows and can be set; it never puts the pet to sleep.
    void withoutBuses()
    {
        TestProgram t(adoptedPet());
        SessionWatch watch{QDBusConnection(QStringLiteral("no system bus")),
                           QDBusConnection(QStringLiteral("no session bus"))};
        sleepWhileAway(t.pet(), t.program().choices(), watch);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        auto *item = pet->findChild<QAction *>(QStringLiteral("mnuSleepAway"));
        QVERIFY(item->isEnabled());
        item->trigger();
        QVERIFY(item->isChecked());
        t.clock().advance(70 * 3500 + 17000);
        QVERIFY(!t.pet().isAsleep());
        QCOMPARE(view(t, pet).neglect, QStringLiteral("4"));
    }
};

QTEST_MAIN(TestSleepWhileAway)
#include "test_sleepwhileaway.moc"
