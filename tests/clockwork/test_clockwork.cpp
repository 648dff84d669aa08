// SPDX-License-Identifier: GPL-3.0-or-later
#include "manualclock.h"

#include "clockwork/timer.h"
#include "clockwork/waits.h"

#include <QTest>

class TestClockwork : public QObject
{
    Q_OBJECT

private slots:
    // Ticks come in time order; enabling a stopped timer starts a fresh interval.
    void manualTimers()
    {
        ManualClock clock;
        QObject owner;
        Timer fast(clock, QStringLiteral("fast"), 300, &owner);
        Timer slow(clock, QStringLiteral("slow"), 500, &owner);
        QStringList ticks;
        connect(&fast, &Timer::timeout,
                [&] { ticks << QStringLiteral("fast@%1").arg(clock.elapsed()); });
        connect(&slow, &Timer::timeout,
                [&] { ticks << QStringLiteral("slow@%1").arg(clock.elapsed()); });
        const qint64 start = clock.elapsed();
        fast.setEnabled(true);
        slow.setEnabled(true);
        clock.advance(1000);
        auto at = [start](const char *name, int ms) {
            return QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(start + ms);
        };
        QCOMPARE(ticks, (QStringList{at("fast", 300), at("slow", 500), at("fast", 600),
                                     at("fast", 900), at("slow", 1000)}));

        ticks.clear();
        slow.setEnabled(false);
        clock.advance(100);
        slow.setEnabled(true);
        clock.advance(499);
        QVERIFY(!ticks.contains(at("slow", 1500)));
        clock.advance(1);
        QVERIFY(ticks.contains(at("slow", 1600)));
    }

    // A step asked for while handlers wait runs from the event loop once the outermost wait
    // has ended, never inside one; asked for with nothing waiting, it still waits for the loop.
    void stepsRunOnceUnwound()
    {
        Waits waits;
        QStringList log;
        waits.during([&] {
            waits.whenUnwound([&] { log << QStringLiteral("step"); });
            waits.yield();
            log << QStringLiteral("inner wait over");
            QVERIFY(waits.isWaiting());
        });
        QVERIFY(!waits.isWaiting());
        QCOMPARE(log, QStringList{QStringLiteral("inner wait over")});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log, (QStringList{QStringLiteral("inner wait over"), QStringLiteral("step")}));

        waits.whenUnwound([&] { log << QStringLiteral("second"); });
        QCOMPARE(log.size(), 2);
        waits.yield(); // the posted step comes in the yield's own loop, and waits again
        QCOMPARE(log.size(), 2);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.last(), QStringLiteral("second"));
    }
};

QTEST_GUILESS_MAIN(TestClockwork)
#include "test_clockwork.moc"
