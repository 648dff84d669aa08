// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameplay.h"

#include "widgetkit/twips.h"

#include <QMenuBar>
#include <QPointer>

// The frame that all six games share, played through the die game where one game will do.
class TestGameFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameOfEveryWindow_data()
    {
        QTest::addColumn<QString>("toy");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("done");
        QTest::newRow("die") << "Dice"
                             << "frmDie"
                             << "The Die Game" << QSize(3105, 3405) << QPoint(0, 2880)
                             << QPoint(2040, 2880);
        QTest::newRow("eightball")
            << "Eight"
            << "frmEightball"
            << "EightBall Game" << QSize(4785, 6165) << QPoint(0, 5640) << QPoint(3720, 5640);
        QTest::newRow("marbles") << "Marb"
                                 << "frmMarbels"
                                 << "The Marbels Game" << QSize(2880, 3060) << QPoint(0, 2520)
                                 << QPoint(1800, 2520);
        QTest::newRow("plane") << "Plane"
                               << "frmPlane"
                               << "The Plane Game" << QSize(2655, 3660) << QPoint(0, 3120)
                               << QPoint(1560, 3120);
        QTest::newRow("bomb") << "Bomb"
                              << "frmBomb"
                              << "Bomb Game" << QSize(3645, 5100) << QPoint(120, 4560)
                              << QPoint(2520, 4560);
        QTest::newRow("blocks") << "Cube"
                                << "frmBlocks"
                                << "The Blocks Game" << QSize(3660, 2460) << QPoint(0, 1920)
                                << QPoint(2640, 1920);
    }

    // Every game opens from the play button with its caption, size, one-item menu bar, START
    // enabled and DONE disabled at their places, and the pet window hidden behind it.
    void frameOfEveryWindow()
    {
        QFETCH(QString, toy);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QPoint, start);
        QFETCH(QPoint, done);
        TestProgram t(petWithToy(toy));
        Form *game = openGame(t, window);
        QVERIFY(game);
        QVERIFY(game->isVisible());
        QVERIFY(!petWindow(t)->isVisible());
        QCOMPARE(game->windowTitle(), caption);
        QCOMPARE(game->clientArea()->size(),
                 QSize(twipsToPixels(client.width()), twipsToPixels(client.height())));
        QVERIFY(
            !(game->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!game->windowIcon().isNull());

        const QList<QAction *> menu = game->findChild<QMenuBar *>()->actions();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu.first()->objectName(), QStringLiteral("mnuInt"));
        QCOMPARE(menu.first()->text(), QStringLiteral("Instructions"));
        QVERIFY(!menu.first()->menu());

        QPushButton *cmdStart = button(game, QStringLiteral("cmdStart"));
        QPushButton *cmdDone = button(game, QStringLiteral("cmdDone"));
        QCOMPARE(cmdStart->text(), QStringLiteral("START"));
        QCOMPARE(cmdDone->text(), QStringLiteral("DONE"));
        QCOMPARE(cmdStart->geometry(), twipsRect(start.x(), start.y(), 1000, 510));
        QCOMPARE(cmdDone->geometry(), twipsRect(done.x(), done.y(), 1000, 510));
        QVERIFY(cmdStart->isEnabled());
        QVERIFY(!cmdDone->isEnabled());
    }

    void turnCycle_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("playedTurn");
        QTest::addColumn<QString>("storedAfterLoad");
        QTest::addColumn<QString>("storedAfterDone");
        QTest::addColumn<int>("losingNumber"); // with the number three above it
        const int losing[] = {2, 3, 1, 3, 2, 1};
        for (int n = 1; n <= 6; ++n) {
            QTest::addRow("%d", n) << QString::number(n) << n << QString::number(n)
                                   << QString::number(n + 1) << losing[n - 1];
        }
        QTest::newRow("7 starts again") << "7" << 1 << "1"
                                        << "2" << 2;
        QTest::newRow("unreadable") << "lots" << 1 << "lots"
                                    << "2" << 2;
    }

    // A game plays the stored turn, a stored 7 plays turn 1 and is saved as "1" at load,
    // and DONE after a loss stores exactly one more.
    void turnCycle()
    {
        QFETCH(QString, stored);
        QFETCH(int, playedTurn);
        QFETCH(QString, storedAfterLoad);
        QFETCH(QString, storedAfterDone);
        QFETCH(int, losingNumber);
        TestProgram t(petWithToy(QStringLiteral("Dice"), stored));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        QCOMPARE(t.pet().counters().turn, playedTurn);
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), storedAfterLoad);

        click(game, QStringLiteral("cmdStart"));
        click(game, QStringLiteral("lbl%1").arg(losingNumber));
        click(game, QStringLiteral("lbl%1").arg(losingNumber + 3));
        QCOMPARE(t.alerts().messages, QStringList({"Wrong Guess", "Wrong Guess"}));
        click(game, QStringLiteral("cmdDone"));
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), storedAfterDone);
        t.settle();
        QVERIFY(!t.windows().find(QStringLiteral("frmDie")));
        QVERIFY(petWindow(t)->isVisible());
    }

    // Six DONEs walk the turns 1 to 6, store "7", and the next game plays turn 1 again.
    void sixGamesComeRound()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        QList<int> played;
        for (int game = 0; game < 7; ++game) {
            Form *die = openGame(t, QStringLiteral("frmDie"));
            played << t.pet().counters().turn;
            click(die, QStringLiteral("cmdStart"));
            click(die, QStringLiteral("lbl1"));
            click(die, QStringLiteral("cmdDone"));
            t.settle();
        }
        QCOMPARE(played, QList<int>({1, 2, 3, 4, 5, 6, 1}));
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("2"));
    }

    // The close box keeps the turn, before START or after a result, and shows the pet window.
    void closeBoxKeepsTurn()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice"), QStringLiteral("4")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        game->close();
        t.settle();
        QVERIFY(petWindow(t)->isVisible());
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("4"));

        game = openGame(t, QStringLiteral("frmDie"));
        click(game, QStringLiteral("cmdStart"));
        click(game, QStringLiteral("lbl2"));
        QCOMPARE(t.pet().need(), QString());
        game->close();
        t.settle();
        QVERIFY(!t.windows().find(QStringLiteral("frmDie")));
        QVERIFY(petWindow(t)->isVisible());
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("4"));

        game = openGame(t, QStringLiteral("frmDie"));
        QCOMPARE(t.pet().counters().turn, 4);
        QVERIFY(!button(game, QStringLiteral("cmdDone"))->isEnabled());
    }

    // DONE stays disabled while the result waits for OK and is enabled after it; a win
    // empties the need label only after OK too.
    void doneEnabledAfterOk()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        QPushButton *cmdDone = button(game, QStringLiteral("cmdDone"));
        click(game, QStringLiteral("cmdDone"));
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("1"));
        QVERIFY(t.windows().find(QStringLiteral("frmDie")));

        QStringList whileWaiting;
        t.alerts().whileWaiting = [&](const QString &) {
            whileWaiting
                << QStringLiteral("done %1, need %2").arg(cmdDone->isEnabled()).arg(t.pet().need());
        };
        click(game, QStringLiteral("cmdStart"));
        QVERIFY(!cmdDone->isEnabled());
        click(game, QStringLiteral("lbl4"));
        QCOMPARE(t.alerts().messages, QStringList({"Good Guess!!!"}));
        QCOMPARE(whileWaiting, QStringList({"done 0, need " + playText}));
        QVERIFY(cmdDone->isEnabled());
        QCOMPARE(t.pet().need(), QString());
    }

    // A game closed while its result waits (the pet's death closes every window) does
    // nothing more after OK, even once it has been freed.
    void closedWhileMessageWaits()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        click(game, QStringLiteral("cmdStart"));
        t.alerts().whileWaiting = [&](const QString &) {
            t.windows().unload(game);
            t.settle();
        };
        QPointer<Form> watched = game;
        click(game, QStringLiteral("lbl1"));
        QVERIFY(!watched);
        QCOMPARE(t.pet().need(), playText);
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("1"));
    }

    // Closing a game never loads a pet window that is no longer there.
    void closingWithoutPetWindow()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        Form *game = t.windows().show(QStringLiteral("frmDie"));
        game->close();
        t.settle();
        QVERIFY(!t.windows().find(QStringLiteral("frmMain")));
        QVERIFY(t.ended());
    }

    void winClearsWhateverLabelShows_data()
    {
        QTest::addColumn<QString>("need");
        QTest::newRow("play") << playText;
        QTest::newRow("feed") << feedText;
        QTest::newRow("empty") << "";
    }

    // A win empties the need label whatever it shows; a loss before it leaves the label alone.
    void winClearsWhateverLabelShows()
    {
        QFETCH(QString, need);
        TestProgram t(petWithToy(QStringLiteral("Dice"), QStringLiteral("2")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        t.pet().setNeed(need);
        click(game, QStringLiteral("cmdStart"));
        click(game, QStringLiteral("lbl1"));
        QCOMPARE(t.pet().need(), need);
        click(game, QStringLiteral("lbl5"));
        QCOMPARE(t.pet().need(), QString());
        QCOMPARE(t.alerts().messages, QStringList({"Wrong Guess", "Good Guess!!!"}));
    }

    // Before START the choices take no clicks and the game picture is hidden.
    void clicksBeforeStartNotDelivered()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        QVERIFY(!game->findChild<QWidget *>(QStringLiteral("imgDie"))->isVisible());
        for (int n = 1; n <= 6; ++n)
            click(game, QStringLiteral("lbl%1").arg(n));
        QCOMPARE(t.alerts().messages, QStringList());
        QVERIFY(!button(game, QStringLiteral("cmdDone"))->isEnabled());
        QCOMPARE(t.pet().need(), playText);
    }

    void turnOutsideCycle_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("0") << "0";
        QTest::newRow("8") << "8";
        QTest::newRow("-3") << "-3";
        QTest::newRow("32767") << "32767";
    }

    // A hand-edited turn outside 1 to 6 gives no result for any choice, and DONE stays off.
    void turnOutsideCycle()
    {
        QFETCH(QString, stored);
        TestProgram t(petWithToy(QStringLiteral("Dice"), stored));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), stored);
        click(game, QStringLiteral("cmdStart"));
        for (int n = 1; n <= 6; ++n)
            click(game, QStringLiteral("lbl%1").arg(n));
        QCOMPARE(t.alerts().messages, QStringList());
        QVERIFY(!button(game, QStringLiteral("cmdDone"))->isEnabled());
        QCOMPARE(t.pet().need(), playText);
        game->close();
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), stored);
    }

    // "Instructions" opens one instructions window over the game, however often it is
    // clicked, and leaves the game as it was.
    void instructionsOpenOnce()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        click(game, QStringLiteral("cmdStart"));
        triggerInstructions(game);
        Form *frmInt = t.windows().find(QStringLiteral("frmInt"));
        QVERIFY(frmInt);
        QVERIFY(frmInt->isVisible());
        triggerInstructions(game);
        t.settle();
        QCOMPARE(t.windows().find(QStringLiteral("frmInt")), frmInt);
        int shown = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            shown += window->objectName() == QStringLiteral("frmInt") && window->isVisible();
        QCOMPARE(shown, 1);
        QVERIFY(game->isVisible());
        QVERIFY(game->findChild<QWidget *>(QStringLiteral("lbl1"))->isEnabled());
        QVERIFY(!petWindow(t)->isVisible());
    }
};

QTEST_MAIN(TestGameFrame)
#include "test_gameframe.moc"
