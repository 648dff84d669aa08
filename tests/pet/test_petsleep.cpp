// SPDX-License-Identifier: GPL-3.0-or-later
#include "adoptedpet.h"
#include "petfixture.h"

#include "clockwork/timer.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int64_t hour = 60 * 60 * 1000;

// A pet of name, counters and sentences only, with no play request stored.
QStringList petRecord(const QStringList &more = {})
{
    return adoptedPet(more, {QStringLiteral("Country"), QStringLiteral("Animal"),
                             QStringLiteral("Toy"), QStringLiteral("intCounter3"),
                             QStringLiteral("intCounter4"), QStringLiteral("Play")});
}

Timer *timer(PetFixture &t, const char *name)
{
    return t.pet().findChild<Timer *>(QLatin1StringView(name));
}

QStringList running(PetFixture &t)
{
    QStringList names;
    for (const Timer *each : t.pet().findChildren<Timer *>())
        if (each->isEnabled())
            names.append(each->objectName());
    names.sort();
    return names;
}

QString neglect(PetFixture &t)
{
    return t.record().get(QStringLiteral("intCounter2"));
}
} // namespace

class TestPetSleep : public QObject
{
    Q_OBJECT

private slots:
    // Asleep, nothing ticks and nothing is counted; awake again, every timer that ran starts a
    // fresh interval and the request still stands.
    void sleepsThroughTheAbsence()
    {
        PetFixture t(petRecord());
        Pet &pet = t.pet();
        QSignalSpy moved(&pet, &Pet::moved);
        QSignalSpy asleep(&pet, &Pet::asleepChanged);
        pet.wake();
        t.clock().advance(70 * 3500 + 10000); // the feed request, its timer 7 s from a tick
        QCOMPARE(pet.need(), feedText);
        const QStringList before = running(t);
        QCOMPARE(before, QStringList({QStringLiteral("timCounter"), QStringLiteral("timFeed"),
                                      QStringLiteral("timMover")}));
        const qsizetype steps = moved.size();
        const QPoint place = pet.position();

        pet.setAsleep(true);
        QVERIFY(pet.isAsleep());
        QCOMPARE(running(t), QStringList());
        t.clock().advance(2 * hour);
        QCOMPARE(neglect(t), QStringLiteral("1"));
        QCOMPARE(pet.counters().schedule, int16_t(72));
        QCOMPARE(moved.size(), steps);
        QCOMPARE(t.host().beeps, 1);

        pet.setAsleep(false);
        QCOMPARE(asleep.size(), 2);
        QCOMPARE(pet.need(), feedText);
        QCOMPARE(running(t), before);
        t.clock().advance(999);
        QCOMPARE(pet.position(), place);
        t.clock().advance(1);
        QCOMPARE(moved.size(), steps + 1);
        t.clock().advance(2499);
        QCOMPARE(pet.counters().schedule, int16_t(72));
        t.clock().advance(1);
        QCOMPARE(pet.counters().schedule, int16_t(73));
        t.clock().advance(17000 - 3501);
        QCOMPARE(neglect(t), QStringLiteral("1"));
        t.clock().advance(1);
        QCOMPARE(neglect(t), QStringLiteral("4"));
    }

    // The blocks game holds the schedule and the walk: waking does not start them while it
    // holds, and its end does not start them while the pet sleeps.
    void blocksGameHoldsTheClockwork_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("clockworkAfterEach");
        QTest::newRow("game, sleep, wake, game ends")
            << QStringList{"stop", "sleep", "wake", "resume"} << QStringLiteral("0001");
        QTest::newRow("game, sleep, game ends, wake")
            << QStringList{"stop", "sleep", "resume", "wake"} << QStringLiteral("0001");
        QTest::newRow("sleep, game, wake, game ends")
            << QStringList{"sleep", "stop", "wake", "resume"} << QStringLiteral("0001");
        QTest::newRow("sleep, wake") << QStringList{"sleep", "wake"} << QStringLiteral("01");
    }
    void blocksGameHoldsTheClockwork()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, clockworkAfterEach);
        PetFixture t(petRecord());
        Pet &pet = t.pet();
        pet.wake();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            if (step == QStringLiteral("stop"))
                pet.stopClockwork();
            else if (step == QStringLiteral("resume"))
                pet.resumeClockwork();
            else
                pet.setAsleep(step == QStringLiteral("sleep"));
            const bool expected = clockworkAfterEach[i] == QLatin1Char('1');
            QCOMPARE(timer(t, "timCounter")->isEnabled(), expected);
            QCOMPARE(timer(t, "timMover")->isEnabled(), expected);
        }
    }

    // A pet that is dying, dead or whose window has gone starts nothing on waking.
    void nothingStartsForAPetThatIsGone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("window gone while asleep") << QStringLiteral("leave");
        QTest::newRow("sleep and wake under the death message") << QStringLiteral("dying");
        QTest::newRow("dead") << QStringLiteral("dead");
    }
    void nothingStartsForAPetThatIsGone()
    {
        QFETCH(QString, how);
        PetFixture t(petRecord({QStringLiteral("intCounter2=380")}));
        Pet &pet = t.pet();
        pet.wake();
        if (how == QStringLiteral("leave")) {
            pet.setAsleep(true);
            pet.leave();
        } else {
            if (how == QStringLiteral("dying"))
                t.host().whileWaiting = [&pet](const QString &) {
                    pet.setAsleep(true);
                    pet.setAsleep(false);
                };
            pet.setNeed(feedText);
            timer(t, "timFeed")->setEnabled(true);
            t.clock().advance(17000);
            QVERIFY(!pet.isAlive());
            pet.setAsleep(true);
        }
        pet.setAsleep(false);
        QCOMPARE(running(t), QStringList());
        t.clock().advance(hour);
        QCOMPARE(t.host().messages.size(), how == QStringLiteral("leave") ? 0 : 1);
    }

    // A tick that was under way when the sleep began ends without starting a timer: the sick
    // request it posts waits for the pet to wake.
    void sleepBeginsInsideATick()
    {
        PetFixture t(petRecord({QStringLiteral("intCounter3=2")}));
        Pet &pet = t.pet();
        pet.wake();
        pet.stopClockwork(); // the clean timer alone, as under the blocks game
        pet.setNeed(cleanText);
        timer(t, "timClean")->setEnabled(true);
        // Runs at the tick's first yield, as a lock announced on the bus would.
        QMetaObject::invokeMethod(
            &pet, [&pet] { pet.setAsleep(true); }, Qt::QueuedConnection);
        t.clock().advance(17000);
        QVERIFY(pet.isAsleep());
        QCOMPARE(neglect(t), QStringLiteral("21")); // 5 for the dirty pen, 15 for the sickness
        QCOMPARE(running(t), QStringList());
        t.clock().advance(hour);
        QCOMPARE(neglect(t), QStringLiteral("21"));

        pet.setAsleep(false);
        QCOMPARE(running(t), QStringList({QStringLiteral("timClean"), QStringLiteral("timSick")}));
    }
};

QTEST_GUILESS_MAIN(TestPetSleep)
#include "test_petsleep.moc"
