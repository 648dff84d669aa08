// SPDX-License-Identifier: GPL-3.0-or-later
#include "adoptedpet.h"
#include "petfixture.h"

#include <QSignalSpy>
#include <QTest>

// What the windows read of the pet: who it is and its statistics, each under the key the
// adoption stored it with, and a signal as either changes.
class TestPetView : public QObject
{
    Q_OBJECT

private slots:
    void adoptionIsWhatThePetShows()
    {
        PetFixture t;
        Pet &pet = t.pet();
        // Both spies connect before the first write, so the counts below include whatever each
        // step emits.
        QSignalSpy identity(&pet, &Pet::identityChanged);
        QSignalSpy statistics(&pet, &Pet::statisticsChanged);
        // A fixed clock makes the stored adoption time a known text, with each field padded to two
        // digits: 5:06:07 on 4 March reads "2026-03-04 05:06:07".
        t.clock().setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));

        pet.noteFirstRun();
        pet.writeStartingRecord();
        // The two starting calls together announce the statistics once.
        QCOMPARE(statistics.count(), 1);
        QCOMPARE(pet.statistics(), PetStats({QStringLiteral("2026-03-04 05:06:07"), 1}));
        pet.chooseAnimal(QStringLiteral("Lob"));
        pet.chooseToy(QStringLiteral("Dice"));
        pet.chooseSex(QStringLiteral("Female"));
        QCOMPARE(pet.saveNextEggCounter(pet.eggCounter()), int16_t(2));
        pet.adopt(QStringLiteral("Rex"), QStringLiteral("Sam"), QStringLiteral("Perth"));
        // The total matches one signal for each of the three choices and one for adopt, though
        // adopt brings three texts.
        QCOMPARE(identity.count(), 4);

        const PetIdentity expected{QStringLiteral("Rex"),   QStringLiteral("Sam"),
                                   QStringLiteral("Perth"), QStringLiteral("Lob"),
                                   QStringLiteral("Dice"),  QStringLiteral("Female")};
        QCOMPARE(pet.identity(), expected);
        // Reading the record by literal key catches a value that the pet shows correctly but
        // stores under another key.
        const std::pair<const char *, const char *> stored[] = {
            {"Name", "Rex"}, {"Your Name", "Sam"}, {"Country", "Perth"}, {"Animal", "Lob"},
            {"Toy", "Dice"}, {"Sex", "Female"},    {"intCounter6", "2"}};
        for (const auto &[key, value] : stored)
            QCOMPARE(t.record().get(QLatin1StringView(key)), QLatin1StringView(value));
    }

    // Feeding adds to the weight the statistics window shows, and says so.
    void feedingChangesTheStatistics()
    {
        PetFixture t(adoptedPet({QStringLiteral("intCounter4=5")}));
        Pet &pet = t.pet();
        QSignalSpy statistics(&pet, &Pet::statisticsChanged);
        pet.wake();
        // The request must stand before the answer, since feeding counts only as the answer to it;
        // the weight then goes from 5 to 6.
        pet.setNeed(feedText);
        QCOMPARE(pet.answerCare(Need::Feed), Pet::CareResult::Thanked);
        QCOMPARE(statistics.count(), 1);
        QCOMPARE(pet.statistics().weight, int16_t(6));
    }
};

QTEST_GUILESS_MAIN(TestPetView)
#include "test_petview.moc"
