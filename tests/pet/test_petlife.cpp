// SPDX-License-Identifier: GPL-3.0-or-later
#include "adoptedpet.h"
#include "petfixture.h"

#include "clockwork/timer.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A pet of name, counters and sentences only, with no sick request stored.
QStringList petRecord(const QStringList &more = {})
{
    return adoptedPet(more,
                      {QStringLiteral("Country"), QStringLiteral("Animal"), QStringLiteral("Toy"),
                       QStringLiteral("intCounter3"), QStringLiteral("Sick")});
}

bool runs(PetFixture &t, const char *timer)
{
    return t.pet().findChild<Timer *>(QLatin1StringView(timer))->isEnabled();
}
} // namespace

// The pet's life runs without a single widget: no QApplication, no window, only the record,
// the clock and the host.
class TestPetLife : public QObject
{
    Q_OBJECT

private slots:
    // Woken, the pet asks on schedule, charges neglect while the request stands and answers
    // care in its own words.
    void livesWithoutWindows()
    {
        PetFixture t(petRecord());
        Pet &pet = t.pet();
        QSignalSpy posted(&pet, &Pet::requestPosted);
        QSignalSpy moved(&pet, &Pet::moved);
        pet.wake();
        QVERIFY(runs(t, "timCounter") && runs(t, "timMover"));

        t.clock().advance(70 * 3500);
        QCOMPARE(pet.need(), feedText);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().first().toString(), feedText);
        QCOMPARE(t.host().beeps, 1);
        QCOMPARE(moved.size(), 1 + 245); // the wake puts it at its place, then a step a second

        t.clock().advance(17000);
        QCOMPARE(t.record().get(QStringLiteral("intCounter2")), QStringLiteral("4"));
        QVERIFY(!runs(t, "timFeed"));

        QCOMPARE(pet.answerCare(Need::Clean), Pet::CareResult::Refused);
        QCOMPARE(pet.answerCare(Need::Feed), Pet::CareResult::Thanked);
        QCOMPARE(t.host().messages, QStringList({QStringLiteral("I dont need to be cleaned."),
                                                 QStringLiteral("Thank you I am full now!!")}));
        QCOMPARE(pet.need(), QString());
        QCOMPARE(t.record().get(QStringLiteral("intCounter4")), QStringLiteral("2"));

        pet.setNeed(playText);
        QCOMPARE(pet.answerCare(Need::Play), Pet::CareResult::OpenToyGame);
        QCOMPARE(pet.need(), playText);

        pet.leave();
        const QList<Timer *> timers = pet.findChildren<Timer *>();
        QCOMPARE(timers.size(), 6);
        for (const Timer *timer : timers)
            QVERIFY2(!timer->isEnabled(), qPrintable(timer->objectName()));
    }

    // The games' turn: a stored 7 starts the cycle again, DONE moves it on by one, a win
    // answers whatever request stands.
    void turnOfTheGames()
    {
        PetFixture t(petRecord({QStringLiteral("intCounter5=7")}));
        Pet &pet = t.pet();
        QCOMPARE(pet.beginGame(), int16_t(1));
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("1"));
        pet.finishTurn();
        QCOMPARE(pet.turn(), int16_t(2));
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("2"));
        pet.setNeed(cleanText);
        pet.winGame();
        QCOMPARE(pet.need(), QString());
    }

    // Past the danger mark the pet says so once, as the penalty that passes it is saved, and a
    // score stored past it is known at the wake; death ends the danger. The rules stay: the
    // same penalties are charged and the pet dies at the same score.
    void dangerPastTheMark()
    {
        PetFixture t(petRecord({QStringLiteral("intCounter2=156")}));
        Pet &pet = t.pet();
        QSignalSpy danger(&pet, &Pet::dangerChanged);
        pet.wake();
        pet.setNeed(playText);
        t.pet().findChild<Timer *>(QStringLiteral("timPlay"))->setEnabled(true);
        t.clock().advance(38000);
        QCOMPARE(t.record().get(QStringLiteral("intCounter2")), QStringLiteral("160"));
        QVERIFY(!pet.isInDanger());
        QCOMPARE(danger.size(), 0);
        t.clock().advance(38000);
        QCOMPARE(t.record().get(QStringLiteral("intCounter2")), QStringLiteral("164"));
        QVERIFY(pet.isInDanger());
        QCOMPARE(danger.size(), 1);
        QCOMPARE(danger.first().first().toBool(), true);

        t.record().saveCounter(QStringLiteral("intCounter2"), 378);
        t.clock().advance(38000);
        QVERIFY(!pet.isAlive());
        QVERIFY(!pet.isInDanger());
        QCOMPARE(danger.size(), 2);
        QCOMPARE(danger.last().first().toBool(), false);

        PetFixture stored(petRecord({QStringLiteral("intCounter2=300")}));
        QSignalSpy storedDanger(&stored.pet(), &Pet::dangerChanged);
        QVERIFY(stored.pet().isInDanger());
        stored.pet().wake();
        QCOMPARE(storedDanger.size(), 1);
    }

    // Death tells, erases, stops every timer and says so; from then on nothing the pet is
    // asked touches the erased record, and it cannot die twice.
    void deathIsFinal()
    {
        PetFixture t(petRecord({QStringLiteral("intCounter2=378")}));
        Pet &pet = t.pet();
        QSignalSpy died(&pet, &Pet::died);
        QSignalSpy dying(&pet, &Pet::dying);
        // Whatever tells of the pet goes before its death message, the record after it.
        int dyingAtTheMessage = 0;
        t.host().whileWaiting = [&](const QString &) {
            dyingAtTheMessage = int(dying.size());
            QVERIFY(died.isEmpty());
            QCOMPARE(t.record().get(QStringLiteral("Name")), QStringLiteral("Rex"));
        };
        pet.wake();
        pet.setNeed(playText);
        t.pet().findChild<Timer *>(QStringLiteral("timPlay"))->setEnabled(true);
        t.clock().advance(38000);

        QCOMPARE(dyingAtTheMessage, 1);
        QCOMPARE(dying.size(), 1);
        QCOMPARE(died.size(), 1);
        QVERIFY(!pet.isAlive());
        QCOMPARE(t.host().messages.size(), 1);
        QCOMPARE(t.record().get(QStringLiteral("Name")), QString());
        for (const Timer *timer : pet.findChildren<Timer *>())
            QVERIFY2(!timer->isEnabled(), qPrintable(timer->objectName()));

        pet.setNeed(feedText);
        QCOMPARE(pet.answerCare(Need::Feed), Pet::CareResult::Ignored);
        pet.beginGame();
        pet.finishTurn();
        pet.winGame();
        pet.resumeClockwork();
        pet.wake();
        t.clock().advance(24 * 60 * 60 * 1000);
        t.settle();
        QCOMPARE(died.size(), 1);
        QCOMPARE(t.host().messages.size(), 1);
        QCOMPARE(pet.need(), QString());
        QVERIFY(!runs(t, "timCounter"));
        QCOMPARE(fileContents(t.settingsFile()).trimmed(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestPetLife)
#include "test_petlife.moc"
