// SPDX-License-Identifier: GPL-3.0-or-later
#include "adoptedpet.h"
#include "petfixture.h"

#include "clockwork/timer.h"
#include "pet/needschedule.h"

#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString neglectKey = QStringLiteral("intCounter2");
constexpr int startingNeglect = 1; // as the wizard stores it
constexpr int64_t twoMinutes = 120 * 1000;

struct Start {
    int16_t firstPosting; // the schedule posts this count's request first
    int16_t dirtyPen;
    int neglect;
};

// A pet nobody answers from its first request on: every posting stands, the timers it starts
// run until death. With the given neglect score it passes the mark and dies at these moments.
struct Passage {
    int64_t markPassed = -1;
    int64_t death = -1;
};

std::unique_ptr<PetFixture> unanswered(const Start &start)
{
    auto t = std::make_unique<PetFixture>(
        adoptedPet({neglectKey + QLatin1Char('=') + QString::number(start.neglect),
                    QStringLiteral("intCounter3=%1").arg(start.dirtyPen)}));
    t->pet().wake();
    t->pet().counters().schedule = int16_t(start.firstPosting - 1);
    return t;
}

// The neglect score after each need tick, by the moment of the tick, until the pet dies: the
// score at its death message is read before the record is erased.
QList<std::pair<int64_t, int>> neglectPath(const Start &start)
{
    const std::unique_ptr<PetFixture> t = unanswered(start);
    QList<std::pair<int64_t, int>> path;
    const auto note = [&t, &path] {
        if (t->pet().isAlive())
            path.append({t->clock().elapsed(), t->record().counter(neglectKey)});
    };
    for (const NeedSchedule::Penalty &penalty : NeedSchedule::penalties) {
        QObject::connect(t->pet().findChild<Timer *>(QLatin1StringView(penalty.timerName)),
                         &Timer::timeout, note);
    }
    t->host().whileWaiting = [&t, &path](const QString &) {
        path.append({t->clock().elapsed(), t->record().counter(neglectKey)});
    };
    for (int minute = 0; minute < 6 * 60 && t->pet().isAlive(); ++minute)
        t->clock().advance(60 * 1000);
    return path;
}

// The score does not steer the schedule or the penalties until death: one path read from the
// lowest score gives the moments for every higher starting score as well.
Passage passageWith(const QList<std::pair<int64_t, int>> &path, int offset)
{
    Passage passage;
    for (const auto &[moment, neglect] : path) {
        if (passage.markPassed < 0 && neglect + offset > NeedSchedule::dangerMark)
            passage.markPassed = moment;
        if (neglect + offset > NeedSchedule::deathLimit) {
            passage.death = moment;
            break;
        }
    }
    return passage;
}

} // namespace

// The warning past the danger mark leaves time to act: from the moment the score passes it
// to death, at least two minutes at the fastest pace the schedule reaches. Searched over every
// request a neglected pet can be left with first (which timers come to run together and at
// which phases), every dirty-pen count (how soon its sicknesses come) and every starting score
// (whether the mark is passed by a small penalty or a sickness's).
class TestDangerMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Some twenty thousand saves, each synced to disk: the records live in memory where the
        // system offers it.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            qputenv("TMPDIR", "/dev/shm");
    }

    void twoMinutesAtTheFastest()
    {
        std::optional<std::pair<int64_t, Start>> fastest;
        QList<int64_t> times;
        for (const NeedSchedule::Posting &posting : NeedSchedule::postings) {
            for (int16_t dirtyPen = 1; dirtyPen <= NeedSchedule::dirtyPenThresholds.back();
                 ++dirtyPen) {
                const QList<std::pair<int64_t, int>> path =
                    neglectPath({posting.count, dirtyPen, startingNeglect});
                QVERIFY(!path.isEmpty() && path.last().second > NeedSchedule::deathLimit);
                for (int neglect = startingNeglect; neglect <= NeedSchedule::dangerMark;
                     ++neglect) {
                    const Passage passage = passageWith(path, neglect - startingNeglect);
                    QVERIFY(passage.markPassed >= 0 && passage.death >= passage.markPassed);
                    const int64_t time = passage.death - passage.markPassed;
                    times.append(time);
                    if (!fastest || time < fastest->first)
                        fastest = {{time, {posting.count, dirtyPen, neglect}}};
                }
            }
        }
        std::sort(times.begin(), times.end());
        qInfo("From the mark to death: fastest %lld s, median %lld s, slowest %lld s",
              static_cast<long long>(times.first() / 1000),
              static_cast<long long>(times.at(times.size() / 2) / 1000),
              static_cast<long long>(times.last() / 1000));

        // The fastest, lived through again from its own start, as the player meets it.
        const Start &start = fastest->second;
        const std::unique_ptr<PetFixture> t = unanswered(start);
        int64_t markPassed = -1;
        QObject::connect(&t->pet(), &Pet::dangerChanged, [&](bool inDanger) {
            if (inDanger)
                markPassed = t->clock().elapsed();
        });
        int64_t death = -1;
        t->host().whileWaiting = [&](const QString &) { death = t->clock().elapsed(); };
        t->clock().advance(6 * 60 * 60 * 1000);
        QVERIFY(!t->pet().isAlive());
        QVERIFY(markPassed >= 0);
        QCOMPARE(death - markPassed, fastest->first);
        QVERIFY2(death - markPassed >= twoMinutes,
                 qPrintable(QStringLiteral("%1 ms from the mark to death, first request at %2, "
                                           "dirty pen %3, neglect %4")
                                .arg(death - markPassed)
                                .arg(start.firstPosting)
                                .arg(start.dirtyPen)
                                .arg(start.neglect)));
    }
};

QTEST_GUILESS_MAIN(TestDangerMark)
#include "test_dangermark.moc"
