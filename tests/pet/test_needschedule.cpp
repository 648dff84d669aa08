// SPDX-License-Identifier: GPL-3.0-or-later
#include "adoptedpet.h"
#include "petfixture.h"

#include "clockwork/timer.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString deathText =
    QStringLiteral("Your pet has died, you have neglected it to much. You must now start again!");

// Awake, as the pet window's load leaves it, with its clock held so that only the need timer
// a test starts ticks.
void wakeHeld(PetFixture &t)
{
    t.pet().wake();
    t.pet().stopClockwork();
}

Timer *timer(PetFixture &t, const QString &name)
{
    return t.pet().findChild<Timer *>(name);
}

int16_t stored(PetFixture &t, const QString &key)
{
    return t.record().get(key).toShort();
}
} // namespace

// The need schedule's rules, on the pet alone: when it posts, what each need timer charges,
// when the dirty pen makes the pet sick and where neglect kills it.
class TestNeedSchedule : public QObject
{
    Q_OBJECT

private slots:
    // The schedule posts its requests at fixed tick counts and starts again after 1400.
    void scheduleCycle()
    {
        struct Row {
            int tick;
            int16_t counter;
            QString posted;
            QString timer;
        };
        const QList<Row> rows{
            {69, 69, {}, {}},
            {70, 70, feedText, QStringLiteral("timFeed")},
            {380, 380, cleanText, QStringLiteral("timClean")},
            {470, 470, playText, QStringLiteral("timPlay")},
            {650, 650, playText, QStringLiteral("timPlay")},
            {710, 710, cleanText, QStringLiteral("timClean")},
            {890, 890, feedText, QStringLiteral("timFeed")},
            {1059, 1059, cleanText, QStringLiteral("timClean")},
            {1185, 1185, playText, QStringLiteral("timPlay")},
            {1288, 1288, feedText, QStringLiteral("timFeed")},
            {1309, 1309, sickText, QStringLiteral("timSick")},
            {1354, 1354, cleanText, QStringLiteral("timClean")},
            {1399, 1399, {}, {}},
            {1400, 0, {}, {}},
            {1401, 1, {}, {}},
            {1469, 69, {}, {}},
            {1470, 70, feedText, QStringLiteral("timFeed")},
        };
        PetFixture t(adoptedPet({QStringLiteral("intCounter2=10")}));
        t.pet().wake();
        int postings = 0;
        auto row = rows.cbegin();
        for (int tick = 1; tick <= rows.last().tick; ++tick) {
            t.clock().advance(3500);
            const QString posted = t.pet().need();
            // The player answers at once, so no penalty ever counts.
            t.pet().setNeed(QString());
            if (!posted.isEmpty())
                ++postings;
            QCOMPARE(t.host().beeps, postings);
            if (tick != row->tick) {
                QVERIFY2(posted.isEmpty(), qPrintable(QString::number(tick)));
                continue;
            }
            QCOMPARE(t.pet().counters().schedule, row->counter);
            QCOMPARE(posted, row->posted);
            if (!row->timer.isEmpty())
                QVERIFY(timer(t, row->timer)->isEnabled());
            ++row;
        }
        QCOMPARE(row, rows.cend());
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(10));
        QVERIFY(t.host().messages.isEmpty());
    }

    // While any request stands each need timer adds its penalty at every tick and stops
    // the feed timer; the feed timer ticks once; with the label empty a timer adds nothing
    // and stops.
    void penalties_data()
    {
        QTest::addColumn<QString>("timerName");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("standing");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<int>("dirtyStep");
        QTest::addColumn<bool>("keepsRunning");
        QTest::newRow("feed") << "timFeed" << 17000 << feedText << 3 << 0 << false;
        QTest::newRow("feed, other request") << "timFeed" << 17000 << playText << 3 << 0 << false;
        QTest::newRow("clean") << "timClean" << 17000 << cleanText << 5 << 1 << true;
        QTest::newRow("clean, other request") << "timClean" << 17000 << feedText << 5 << 1 << true;
        QTest::newRow("play") << "timPlay" << 38000 << playText << 4 << 0 << true;
        QTest::newRow("play, other request") << "timPlay" << 38000 << cleanText << 4 << 0 << true;
        QTest::newRow("sick") << "timSick" << 17000 << sickText << 15 << 0 << true;
        QTest::newRow("sick, other request") << "timSick" << 17000 << feedText << 15 << 0 << true;
    }
    void penalties()
    {
        QFETCH(QString, timerName);
        QFETCH(int, interval);
        QFETCH(QString, standing);
        QFETCH(int, penalty);
        QFETCH(int, dirtyStep);
        QFETCH(bool, keepsRunning);
        PetFixture t(
            adoptedPet({QStringLiteral("intCounter2=10"), QStringLiteral("intCounter3=0")}));
        wakeHeld(t);
        t.pet().setNeed(standing);
        Timer *needTimer = timer(t, timerName);
        Timer *timFeed = timer(t, QStringLiteral("timFeed"));
        needTimer->setEnabled(true);
        // The feed timer runs too, due just after this timer's tick, which stops it.
        if (needTimer != timFeed) {
            t.clock().advance(interval - 16999);
            timFeed->setEnabled(true);
            t.clock().advance(16999);
        } else {
            t.clock().advance(interval);
        }
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(10 + penalty));
        QCOMPARE(t.pet().counters().neglect, int16_t(10 + penalty));
        QCOMPARE(stored(t, QStringLiteral("intCounter3")), int16_t(dirtyStep));
        QVERIFY(!timFeed->isEnabled());
        QCOMPARE(needTimer->isEnabled(), keepsRunning);

        t.clock().advance(interval);
        const int ticks = keepsRunning ? 2 : 1;
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(10 + ticks * penalty));
        QCOMPARE(stored(t, QStringLiteral("intCounter3")), int16_t(ticks * dirtyStep));

        t.pet().setNeed(QString());
        needTimer->setEnabled(true);
        t.clock().advance(interval);
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(10 + ticks * penalty));
        QVERIFY(!needTimer->isEnabled());
        QCOMPARE(t.host().beeps, 0);
        QVERIFY(t.host().messages.isEmpty());
    }

    // A clean tick that brings the dirty-pen count to 3, 8, 14 or 19 posts the sick request
    // with a beep and adds 15 more.
    void dirtyPenMakesSick_data()
    {
        QTest::addColumn<int>("dirtyBefore");
        QTest::addColumn<bool>("sick");
        for (int before : {2, 7, 13, 18})
            QTest::addRow("%d to %d", before, before + 1) << before << true;
        for (int before : {0, 3, 8, 19})
            QTest::addRow("%d to %d", before, before + 1) << before << false;
    }
    void dirtyPenMakesSick()
    {
        QFETCH(int, dirtyBefore);
        QFETCH(bool, sick);
        PetFixture t(adoptedPet(
            {QStringLiteral("intCounter2=10"), QStringLiteral("intCounter3=%1").arg(dirtyBefore)}));
        wakeHeld(t);
        t.pet().setNeed(cleanText);
        timer(t, QStringLiteral("timClean"))->setEnabled(true);
        t.clock().advance(17000);
        QCOMPARE(stored(t, QStringLiteral("intCounter3")), int16_t(dirtyBefore + 1));
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(sick ? 30 : 15));
        QCOMPARE(t.pet().need(), sick ? sickText : cleanText);
        QCOMPARE(t.host().beeps, sick ? 1 : 0);
        QCOMPARE(timer(t, QStringLiteral("timSick"))->isEnabled(), sick);
    }

    // A sickness healed before the next clean tick is posted once more by that tick, which
    // finds the label empty and stops the clean timer.
    void sicknessHealedBeforeTheNextCleanTick()
    {
        PetFixture t(
            adoptedPet({QStringLiteral("intCounter2=10"), QStringLiteral("intCounter3=2")}));
        wakeHeld(t);
        t.pet().setNeed(cleanText);
        Timer *timClean = timer(t, QStringLiteral("timClean"));
        timClean->setEnabled(true);
        t.clock().advance(17000);
        QCOMPARE(t.pet().need(), sickText);
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(30));

        QCOMPARE(t.pet().answerCare(Need::Sick), Pet::CareResult::Thanked);
        QCOMPARE(t.host().messages, QStringList{QStringLiteral("I feel much better thanks")});
        QCOMPARE(t.pet().need(), QString());

        // Clean first: posts the sickness again (+15); then the sick timer sees it (+15).
        t.clock().advance(17000);
        QVERIFY(!timClean->isEnabled());
        QCOMPARE(t.pet().need(), sickText);
        QCOMPARE(t.host().beeps, 2);
        QCOMPARE(stored(t, QStringLiteral("intCounter3")), int16_t(3));
        QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(60));
    }

    // The pet dies when a need tick leaves the neglect score above 381, not at 381.
    void deathLimit_data()
    {
        QTest::addColumn<int>("neglectBefore");
        QTest::addColumn<bool>("dies");
        QTest::newRow("381 lives") << 377 << false;
        QTest::newRow("382 dies") << 378 << true;
    }
    void deathLimit()
    {
        QFETCH(int, neglectBefore);
        QFETCH(bool, dies);
        PetFixture t(adoptedPet({QStringLiteral("intCounter2=%1").arg(neglectBefore)}));
        wakeHeld(t);
        t.pet().setNeed(playText);
        timer(t, QStringLiteral("timPlay"))->setEnabled(true);
        QSignalSpy died(&t.pet(), &Pet::died);
        t.clock().advance(38000);
        t.settle();
        QCOMPARE(t.host().messages, dies ? QStringList{deathText} : QStringList());
        QCOMPARE(died.size(), dies ? 1 : 0);
        QCOMPARE(t.pet().isAlive(), !dies);
        if (!dies)
            QCOMPARE(stored(t, QStringLiteral("intCounter2")), int16_t(381));
    }
};

QTEST_GUILESS_MAIN(TestNeedSchedule)
#include "test_needschedule.moc"
