// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameplay.h"

#include "clockwork/timer.h"

#include <QLineEdit>

namespace {

// Collects the letters of the blocks now on screen, img1 as A up to img6 as F. The loop runs by
// number, so the result is alphabetical and says nothing of the order of appearance: img3, img5
// and img6 shown give "CEF".
QString visibleBlocks(Form *game)
{
    QString letters;
    for (int n = 1; n <= 6; ++n) {
        if (game->findChild<QWidget *>(QStringLiteral("img%1").arg(n))->isVisible())
            letters += QChar(char16_t(u'A' + n - 1));
    }
    return letters;
}

// Looked up in the form it is given on every call, so a test that reopens the game gets the new
// form's box as long as it passes the new form.
QLineEdit *answerBox(Form *game)
{
    return game->findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
}

// Asks the pet window's own timer by object name whether it is enabled, so a stopped schedule
// shows at once, without waiting for something not to happen.
bool petTimerRuns(TestProgram &t, const char *name)
{
    return t.pet().findChild<Timer *>(QLatin1String(name))->isEnabled();
}

} // namespace

// Each test builds its own TestProgram from settings that give the pet the Cube and a turn, opens
// frmBlocks through the pet window and moves time by hand with the test clock. Results are read
// from the widgets, the recorded alerts, the pet's need and the saved intCounter5.
class TestBlocksGame : public QObject
{
    Q_OBJECT

    // Opens the game in that turn, presses START and lets the whole display run.
    Form *playUntilAnswering(TestProgram &t)
    {
        Form *game = openGame(t, QStringLiteral("frmBlocks"));
        click(game, QStringLiteral("cmdStart"));
        // Seven ticks of 500 ms: six show a block each and the seventh enables the answer box.
        // With less, the box would still be disabled and take no typing.
        t.clock().advance(3500);
        return game;
    }

private slots:
    void displayOrder_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("order");
        // Each row is one turn with its order of blocks; the six letters each occur once, so the
        // display ends with the whole set visible.
        QTest::newRow("1") << 1 << "AECFDB";
        QTest::newRow("2") << 2 << "EFCABD";
        QTest::newRow("3") << 3 << "CBDFEA";
        QTest::newRow("4") << 4 << "AFCEBD";
        QTest::newRow("5") << 5 << "FECABD";
        QTest::newRow("6") << 6 << "ACFEDB";
    }

    // After START the blocks appear one per 500 ms in the turn's order, and at the seventh
    // tick the answer box becomes usable and the display stops.
    void displayOrder()
    {
        QFETCH(int, turn);
        QFETCH(QString, order);
        TestProgram t(petWithToy(QStringLiteral("Cube"), QString::number(turn)));
        Form *game = openGame(t, QStringLiteral("frmBlocks"));
        QCOMPARE(visibleBlocks(game), QString());
        QVERIFY(!game->findChild<QWidget *>(QStringLiteral("cmdFinish"))->isVisible());
        // Time alone must not start the display: ten tick lengths pass before START and no block
        // may appear.
        t.clock().advance(5000);
        QCOMPARE(visibleBlocks(game), QString());

        click(game, QStringLiteral("cmdStart"));
        QVERIFY(game->findChild<QWidget *>(QStringLiteral("cmdFinish"))->isVisible());
        QString shown;
        for (const QChar letter : order) {
            const QString before = visibleBlocks(game);
            // One millisecond short of the tick nothing may have changed; the last millisecond
            // below must bring exactly the next block. This pins the interval to 500 ms.
            t.clock().advance(499);
            QCOMPARE(visibleBlocks(game), before);
            QVERIFY(!answerBox(game)->isEnabled());
            t.clock().advance(1);
            shown += letter;
            // visibleBlocks answers in alphabetical order, so the letters shown so far are sorted
            // before comparing: in turn 1, "AEC" after three ticks becomes "ACE".
            QString sorted = shown;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(visibleBlocks(game), sorted);
        }
        // The six blocks are out after 3000 ms, yet the box stays disabled for one more whole
        // interval, until 3500 ms.
        t.clock().advance(499);
        QVERIFY(!answerBox(game)->isEnabled());
        t.clock().advance(1);
        QVERIFY(answerBox(game)->isEnabled());
        // The display timer carries the turn in its name, so turn 4 is driven by timGame4.
        auto *timer = game->findChild<Timer *>(QStringLiteral("timGame%1").arg(turn));
        QVERIFY(!timer->isEnabled());
        for (int other = 1; other <= 6; ++other)
            QVERIFY(!game->findChild<Timer *>(QStringLiteral("timGame%1").arg(other))->isEnabled());

        // A second START after the display has ended must neither hide the blocks nor set the
        // turn's timer going again.
        click(game, QStringLiteral("cmdStart"));
        t.clock().advance(5000);
        QCOMPARE(visibleBlocks(game), QStringLiteral("ABCDEF"));
        QVERIFY(!timer->isEnabled());
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("capitals") << 1 << "AECFDB" << true;
        QTest::newRow("small letters") << 1 << "aecfdb" << true;
        QTest::newRow("turn 3") << 3 << "CBDFEA" << true;
        QTest::newRow("turn 6 small") << 6 << "acfedb" << true;
        // Capitals and small letters are each accepted as a whole, but not mixed, so a plain
        // case-insensitive comparison would fail this row and the next.
        QTest::newRow("mixed case") << 1 << "AeCfDb" << false;
        QTest::newRow("one small") << 1 << "AECFDb" << false;
        // The blank rows hold the game to the text exactly as typed: trimming it or dropping inner
        // blanks would turn these wrong answers into right ones.
        QTest::newRow("leading blank") << 1 << " AECFDB" << false;
        QTest::newRow("trailing blank") << 1 << "AECFDB " << false;
        QTest::newRow("inner blanks") << 1 << "A E C F D B" << false;
        QTest::newRow("another turn's answer") << 2 << "AECFDB" << false;
        QTest::newRow("too short") << 1 << "AECFD" << false;
        QTest::newRow("empty") << 1 << "" << false;
    }

    // FINISH takes exactly the turn's letters in capitals or in small letters; a right
    // answer says so, then empties the need label, then enables DONE.
    void answerCheck()
    {
        QFETCH(int, turn);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestProgram t(petWithToy(QStringLiteral("Cube"), QString::number(turn)));
        Form *game = playUntilAnswering(t);
        QTest::keyClicks(answerBox(game), typed);
        // Makes sure the box took every key, blanks included, so that the verdict below is about
        // the text in the row.
        QCOMPARE(answerBox(game)->text(), typed);
        QStringList whileWaiting;
        // Runs while the message is up and notes the state at that moment. After the click returns
        // it is too late to see whether the need and DONE changed before or after the message.
        t.alerts().whileWaiting = [&](const QString &) {
            whileWaiting << QStringLiteral("done %1, need %2")
                                .arg(button(game, QStringLiteral("cmdDone"))->isEnabled())
                                .arg(t.pet().need());
        };
        click(game, QStringLiteral("cmdFinish"));
        QCOMPARE(t.alerts().messages, QStringList({right ? QStringLiteral("Correct!!")
                                                         : QStringLiteral("Wrong Answer")}));
        // Right or wrong, DONE is still disabled and the need still stands while the message
        // shows; both change after it.
        QCOMPARE(whileWaiting, QStringList({"done 0, need " + playText}));
        QVERIFY(button(game, QStringLiteral("cmdDone"))->isEnabled());
        QCOMPARE(t.pet().need(), right ? QString() : playText);
    }

    // FINISH during the display is wrong and enables DONE; the display runs on, and the
    // right answer typed afterwards still wins.
    void finishDuringDisplay()
    {
        TestProgram t(petWithToy(QStringLiteral("Cube"), QStringLiteral("4")));
        Form *game = openGame(t, QStringLiteral("frmBlocks"));
        click(game, QStringLiteral("cmdStart"));
        // Two ticks have passed, so A and F of the order AFCEBD are shown and the answer box is
        // still empty and disabled.
        t.clock().advance(1000);
        click(game, QStringLiteral("cmdFinish"));
        QCOMPARE(t.alerts().messages, QStringList({"Wrong Answer"}));
        QVERIFY(button(game, QStringLiteral("cmdDone"))->isEnabled());
        QCOMPARE(t.pet().need(), playText);
        // Together with the 1000 ms before, this makes the full 3500 ms; the early FINISH must not
        // have stopped or restarted the display.
        t.clock().advance(2500);
        QCOMPARE(visibleBlocks(game), QStringLiteral("ABCDEF"));
        QVERIFY(answerBox(game)->isEnabled());
        QTest::keyClicks(answerBox(game), QStringLiteral("AFCEB"));
        click(game, QStringLiteral("cmdFinish"));
        // The single letter completes AFCEBD only because a wrong answer leaves the typed text in
        // the box.
        QTest::keyClicks(answerBox(game), QStringLiteral("D"));
        click(game, QStringLiteral("cmdFinish"));
        QCOMPARE(t.alerts().messages, QStringList({"Wrong Answer", "Wrong Answer", "Correct!!"}));
        QCOMPARE(t.pet().need(), QString());
        click(game, QStringLiteral("cmdDone"));
        // DONE after the win moves the saved turn from 4 to 5, in spite of the two wrong answers
        // before.
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("5"));
    }

    void petScheduleAndWalk_data()
    {
        QTest::addColumn<bool>("byDone");
        QTest::newRow("DONE") << true;
        QTest::newRow("close box") << false;
    }

    // The pet window's schedule and walk stop while the blocks game is open and run again
    // once it closes, by DONE or by the close box.
    void petScheduleAndWalk()
    {
        QFETCH(bool, byDone);
        TestProgram t(petWithToy(QStringLiteral("Cube")));
        Form *game = playUntilAnswering(t);
        QVERIFY(!petTimerRuns(t, "timCounter"));
        QVERIFY(!petTimerRuns(t, "timMover"));
        const QPoint standing = t.pet().position();
        // Ten seconds in which a walk that was still running would have moved the pet.
        t.clock().advance(10000);
        QCOMPARE(t.pet().position(), standing);

        if (byDone) {
            QTest::keyClicks(answerBox(game), QStringLiteral("AECFDB"));
            click(game, QStringLiteral("cmdFinish"));
            click(game, QStringLiteral("cmdDone"));
        } else {
            game->close();
        }
        t.settle();
        QVERIFY(!t.windows().find(QStringLiteral("frmBlocks")));
        QVERIFY(petWindow(t)->isVisible());
        QVERIFY(petTimerRuns(t, "timCounter"));
        QVERIFY(petTimerRuns(t, "timMover"));
        t.clock().advance(1000);
        QVERIFY(t.pet().position() != standing);
        // DONE after a win moves the saved turn from 1 to 2, while the close box leaves it at 1.
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")),
                 byDone ? QStringLiteral("2") : QStringLiteral("1"));
    }

    // Closing during the display stops it; the next opening starts afresh, same turn.
    void closeDuringDisplay()
    {
        TestProgram t(petWithToy(QStringLiteral("Cube"), QStringLiteral("2")));
        Form *game = openGame(t, QStringLiteral("frmBlocks"));
        click(game, QStringLiteral("cmdStart"));
        t.clock().advance(1500);
        // Three ticks of turn 2's order EFCABD have shown E, F and C, which read "CEF" in
        // alphabetical order.
        QCOMPARE(visibleBlocks(game), QStringLiteral("CEF"));
        game->close();
        // Time runs on after the close, long enough for the rest of the display, so a timer that
        // outlived it would get the chance to tick.
        t.clock().advance(5000);
        t.settle();
        // The old form has been closed, so the pointer is taken anew before anything is checked.
        game = openGame(t, QStringLiteral("frmBlocks"));
        QCOMPARE(visibleBlocks(game), QString());
        QVERIFY(!answerBox(game)->isEnabled());
        QCOMPARE(t.pet().counters().turn, 2);
    }

    // With a turn outside 1 to 6, START shows FINISH but no block, and FINISH does nothing.
    void turnOutsideCycle()
    {
        TestProgram t(petWithToy(QStringLiteral("Cube"), QStringLiteral("9")));
        Form *game = openGame(t, QStringLiteral("frmBlocks"));
        click(game, QStringLiteral("cmdStart"));
        QVERIFY(game->findChild<QWidget *>(QStringLiteral("cmdFinish"))->isVisible());
        // Far more than the 3500 ms a display takes, so no block can merely be late.
        t.clock().advance(10000);
        QCOMPARE(visibleBlocks(game), QString());
        QVERIFY(!answerBox(game)->isEnabled());
        click(game, QStringLiteral("cmdFinish"));
        // FINISH gives no verdict here, not even a wrong one, and so does not enable DONE either.
        QCOMPARE(t.alerts().messages, QStringList());
        QVERIFY(!button(game, QStringLiteral("cmdDone"))->isEnabled());
    }
};

QTEST_MAIN(TestBlocksGame)
#include "test_blocksgame.moc"
