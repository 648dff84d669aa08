// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "clockwork/timer.h"
#include "petwindow/petwindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>

namespace {

// Emits the button's clicked signal directly, without a mouse position; the name must be that of a
// button in the window, and a disabled button would ignore the call.
void click(Form *window, const QString &button)
{
    window->findChild<QAbstractButton *>(button)->click();
}

} // namespace

// Each test shows the real pet window, sets the pet's request itself, clicks a button and then
// reads the outcome from the pet, the recorded alerts, the settings file and the list of loaded
// windows.
class TestCareButtons : public QObject
{
    Q_OBJECT

private slots:
    // A care button answers its own request only: it clears the label before it thanks the
    // player, and feeding adds 1 to the stored weight; otherwise it refuses and changes nothing.
    void answersAndRefusals_data()
    {
        // The request before the click, the message expected, the request while that message is
        // open and after it closes, and the stored weight, which starts at 5 in each row.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("labelWhileWaiting");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("weight");

        // The one row that changes the weight: the request is gone by the time the message opens,
        // and 5 becomes 6.
        QTest::newRow("feed answers")
            << "cmdFeed" << feedText << "Thank you I am full now!!" << QString() << QString() << 6;
        QTest::newRow("feed refuses the pen")
            << "cmdFeed" << cleanText << "Im not hungry, thanks anyway." << cleanText << cleanText
            << 5;
        QTest::newRow("feed refuses nothing")
            << "cmdFeed" << QString() << "Im not hungry, thanks anyway." << QString() << QString()
            << 5;
        // Requests are matched with their case, so the right sentence in lower case is refused and
        // left standing.
        QTest::newRow("feed refuses lower case")
            << "cmdFeed" << feedText.toLower() << "Im not hungry, thanks anyway."
            << feedText.toLower() << feedText.toLower() << 5;
        QTest::newRow("clean answers") << "cmdClean" << cleanText << "Thanks for cleaning my pen!"
                                       << QString() << QString() << 5;
        QTest::newRow("clean refuses")
            << "cmdClean" << feedText << "I dont need to be cleaned." << feedText << feedText << 5;
        QTest::newRow("clean refuses nothing")
            << "cmdClean" << QString() << "I dont need to be cleaned." << QString() << QString()
            << 5;
        QTest::newRow("heal answers")
            << "cmdSick" << sickText << "I feel much better thanks" << QString() << QString() << 5;
        QTest::newRow("heal refuses")
            << "cmdSick" << playText << "I am not sick!" << playText << playText << 5;
        QTest::newRow("heal refuses nothing")
            << "cmdSick" << QString() << "I am not sick!" << QString() << QString() << 5;
        // Play has refusals only here, because its answer is a game window instead of a message;
        // the dispatch tests below cover that.
        QTest::newRow("play refuses") << "cmdPlay" << sickText << "I dont want to play right now!"
                                      << sickText << sickText << 5;
        QTest::newRow("play refuses nothing")
            << "cmdPlay" << QString() << "I dont want to play right now!" << QString() << QString()
            << 5;
    }
    void answersAndRefusals()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, message);
        QFETCH(QString, labelWhileWaiting);
        QFETCH(QString, after);
        QFETCH(int, weight);
        TestProgram t(adoptedPet({QStringLiteral("intCounter4=5"), QStringLiteral("Toy=")}));
        auto *window = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        // With the schedule and the walk stopped, the request set on the next line is the only one
        // in play.
        t.pet().stopClockwork();
        t.pet().setNeed(before);
        // Taken after the request is set, so that a difference later can come only from the click.
        const QByteArray record = fileContents(t.settingsFile());
        QString waiting;
        // Runs while the message is open, which is the one moment that shows whether the label was
        // cleared before or after the thanks. An empty request compares equal to the null text of
        // the rows.
        t.alerts().whileWaiting = [&](const QString &) { waiting = t.pet().need(); };

        click(window, button);
        QCOMPARE(t.alerts().messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(waiting, labelWhileWaiting);
        QCOMPARE(t.pet().need(), after);
        QCOMPARE(t.record().get(QStringLiteral("intCounter4")), QString::number(weight));
        // Holds for all rows but the answered feeding: cleaning and healing leave the file the
        // same byte for byte, as a refusal does.
        if (weight == 5)
            QCOMPARE(fileContents(t.settingsFile()), record);
        QVERIFY(window->isVisible());
        // No button here may load a second window, the refused play included.
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmMain")});
    }

    // The weight grows from what is stored, also after a restart of the program.
    void weightSurvivesRestart()
    {
        TestProgram t(adoptedPet({QStringLiteral("intCounter4=1")}));
        for (int run = 0; run < 2; ++run) {
            // Shown anew in each run, since the restart at the end of the loop replaces the
            // program that the last window belonged to.
            auto *window = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
            for (int feeding = 0; feeding < 2; ++feeding) {
                t.pet().setNeed(feedText);
                click(window, QStringLiteral("cmdFeed"));
            }
            // Two feedings a run: the first goes from 1 to 3, the second from 3 to 5 if the
            // restart kept the 3.
            QCOMPARE(t.record().get(QStringLiteral("intCounter4")), QString::number(3 + 2 * run));
            t.restart();
        }
        QCOMPARE(t.record().counter(QStringLiteral("IntCounter4")), int16_t(5));
    }

    // While the thank-you waits, a need tick finds nothing pending and a new request is
    // posted; after OK that request stands and the feeding still counts.
    void ticksWhileThankYouWaits()
    {
        // The first counter is the neglect, which a feed tick raises while its request is pending;
        // the second is the weight.
        TestProgram t(
            adoptedPet({QStringLiteral("intCounter2=10"), QStringLiteral("intCounter4=1")}));
        auto *window = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        Timer *timFeed = t.pet().findChild<Timer *>(QStringLiteral("timFeed"));
        timFeed->setEnabled(true); // due at 17 s
        t.clock().advance(14000);
        // Set after the advance, because the schedule's own ticks in those 14 s would have moved
        // it on; one more tick takes 379 to 380, the count that asks for cleaning.
        t.pet().counters().schedule = 379; // the next tick, at 17.5 s, asks for cleaning
        t.pet().setNeed(feedText);
        // Moves the clock from 14 s to 17.5 s with the message open, so the feed tick at 17 s and
        // the schedule tick at 17.5 s both fall inside the wait.
        t.alerts().whileWaiting = [&](const QString &) { t.clock().advance(3500); };

        click(window, QStringLiteral("cmdFeed"));
        QCOMPARE(t.alerts().messages, QStringList{QStringLiteral("Thank you I am full now!!")});
        // The feed tick found its request already cleared: the timer is off and the neglect is
        // still 10.
        QVERIFY(!timFeed->isEnabled());
        QCOMPARE(t.record().get(QStringLiteral("intCounter2")), QStringLiteral("10"));
        // The request posted during the wait must survive the return from the message; clearing
        // the label after the thanks would wipe it out. The beep is that of the new request.
        QCOMPARE(t.pet().need(), cleanText);
        QCOMPARE(t.alerts().beeps, 1);
        QCOMPARE(t.record().get(QStringLiteral("intCounter4")), QStringLiteral("2"));
    }

    // Playing opens the game window of the pet's toy, exactly matched, in place of the pet
    // window; a pet without a toy the game knows plays with the eight ball of the play button;
    // a toy with no window opens nothing and says nothing, and the pet window stays.
    void playDispatch_data()
    {
        QTest::addColumn<QString>("toy");
        // False leaves the pet window as the only one the program can open.
        QTest::addColumn<bool>("gamesExist");
        QTest::addColumn<QString>("window");
        QTest::newRow("Dice") << "Dice" << true << "frmDie";
        QTest::newRow("Eight") << "Eight" << true << "frmEightball";
        QTest::newRow("Plane") << "Plane" << true << "frmPlane";
        QTest::newRow("Cube") << "Cube" << true << "frmBlocks";
        QTest::newRow("Marb") << "Marb" << true << "frmMarbels";
        QTest::newRow("Bomb") << "Bomb" << true << "frmBomb";
        // Differs from Cube in case alone, yet gets the eight ball and not the blocks.
        QTest::newRow("cube") << "cube" << true << "frmEightball";
        QTest::newRow("no toy") << QString() << true << "frmEightball";
        // The fallback needs its window too, so here even the eight ball opens nothing.
        QTest::newRow("no toy without its window") << QString() << false << QString();
        QTest::newRow("Dice without its window") << "Dice" << false << QString();
    }
    void playDispatch()
    {
        QFETCH(QString, toy);
        QFETCH(bool, gamesExist);
        QFETCH(QString, window);
        TestProgram p(adoptedPet({QStringLiteral("Toy=") + toy}),
                      TestProgram::Windows::PetWindowOnly);
        if (gamesExist) {
            for (const char *game :
                 {"frmDie", "frmEightball", "frmPlane", "frmBlocks", "frmMarbels", "frmBomb"})
                p.addStandIn(QLatin1StringView(game));
        }
        auto *pet = static_cast<PetWindow *>(p.windows().show(QStringLiteral("frmMain")));
        p.pet().setNeed(playText);
        click(pet, QStringLiteral("cmdPlay"));

        QVERIFY(p.alerts().messages.isEmpty());
        // Opening a game does not answer the request, and neither does failing to open one.
        QCOMPARE(p.pet().need(), playText);
        QStringList loaded = p.windows().loadedNames();
        // Both lists are sorted before they are compared, so the order of loading does not matter.
        loaded.sort();
        if (window.isEmpty()) {
            QVERIFY(pet->isVisible());
            QCOMPARE(loaded, QStringList{QStringLiteral("frmMain")});
        } else {
            // The pet window is hidden but stays loaded, which is why frmMain is still among the
            // expected names.
            QVERIFY(!pet->isVisible());
            QStringList expected{window, QStringLiteral("frmMain")};
            expected.sort();
            QCOMPARE(loaded, expected);
            QVERIFY(p.windows().find(window)->isVisible());
        }
    }

    // In the whole program the pet window gives way to a game only when that game exists.
    void playOpensTheProgramsGame_data()
    {
        QTest::addColumn<QString>("toy");
        QTest::addColumn<QString>("window");
        QTest::newRow("Dice") << "Dice"
                              << "frmDie";
        QTest::newRow("Eight") << "Eight"
                               << "frmEightball";
        QTest::newRow("Plane") << "Plane"
                               << "frmPlane";
        QTest::newRow("Cube") << "Cube"
                              << "frmBlocks";
        QTest::newRow("Marb") << "Marb"
                              << "frmMarbels";
        QTest::newRow("Bomb") << "Bomb"
                              << "frmBomb";
    }
    void playOpensTheProgramsGame()
    {
        QFETCH(QString, toy);
        QFETCH(QString, window);
        // Unlike the test above, this uses the windows the program registers itself.
        TestProgram t(adoptedPet({QStringLiteral("Toy=") + toy}));
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        t.pet().setNeed(playText);
        click(pet, QStringLiteral("cmdPlay"));
        // Asking the program which games it has lets each row hold either way: a registered game
        // is loaded and hides the pet window, an unregistered one is not loaded and the pet window
        // stays.
        const bool exists = t.windows().isRegistered(window);
        QCOMPARE(pet->isVisible(), !exists);
        QCOMPARE(t.windows().find(window) != nullptr, exists);
        QCOMPARE(t.pet().need(), playText);
    }
};

// Widgets need a full application object, unlike the tests that run without a GUI.
QTEST_MAIN(TestCareButtons)
#include "test_carebuttons.moc"
