// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameplay.h"

#include "widgetkit/twips.h"

#include <QAccessible>
#include <QLabel>

namespace {

// One game as the tests see it. The tests loop over these entries, so a game added to the list
// below is covered by the outcome and START tests without new test code.
struct Game {
    const char *row;
    const char *toy;
    const char *window;
    const char *picture;                         // shown by START; none in the bomb game
    // The number decides the outcome through winnersByTurn; the control is the object name by
    // which the form's widget is found and clicked.
    QList<std::pair<const char *, int>> choices; // control and choice number
    const char *win;
    const char *loss;
    bool choicesHidden; // until START: out of sight, not greyed
};

// The plane and the bomb have three choices instead of six. Each pair of winners holds one number
// from 1 to 3 and one from 4 to 6, so these two games have one winning choice in each turn and the
// others two.
const QList<Game> games{
    {"die",
     "Dice",
     "frmDie",
     "imgDie",
     {{"lbl1", 1}, {"lbl2", 2}, {"lbl3", 3}, {"lbl4", 4}, {"lbl5", 5}, {"lbl6", 6}},
     "Good Guess!!!",
     "Wrong Guess",
     false},
    {"eightball",
     "Eight",
     "frmEightball",
     "imgBall",
     {{"img1", 1}, {"img2", 2}, {"img3", 3}, {"img4", 4}, {"img5", 5}, {"img6", 6}},
     "Good Shot!!!",
     "Missed The Hole",
     false},
    {"marbles",
     "Marb",
     "frmMarbels",
     "imgMarbels",
     {{"img1", 1}, {"img2", 2}, {"img3", 3}, {"img4", 4}, {"img5", 5}, {"img6", 6}},
     "Correct Colour",
     "Wrong Colour",
     false},
    {"plane",
     "Plane",
     "frmPlane",
     "imgPlane",
     {{"img1", 1}, {"img2", 2}, {"img3", 3}},
     "You Landed The Plane",
     "The Plane Couldnt Land",
     false},
    {"bomb",
     "Bomb",
     "frmBomb",
     nullptr,
     {{"imgBlue", 1}, {"imgGreen", 2}, {"imgRed", 3}},
     "You Stopped the Bombs",
     "BOOOOOMB",
     true},
};

// The two choices that win in each turn, as the games' tables list them.
const QList<QList<int>> winnersByTurn{{1, 4}, {2, 5}, {3, 6}, {2, 5}, {1, 4}, {3, 6}};

} // namespace

// The five games share one rule, so the outcome and START tests run from the same table, while
// places, fonts and explosions are checked per game. Each test opens its game through the pet
// window with that game's toy.
class TestChoiceGames : public QObject
{
    Q_OBJECT

private slots:
    void outcomeOfEveryChoice_data()
    {
        QTest::addColumn<QString>("toy");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("wins");
        QTest::addColumn<QString>("message");
        // Every game in every turn with every choice: 24 choices over the five games times six
        // turns make 144 rows, each played in a program of its own.
        for (const Game &game : games) {
            for (int turn = 1; turn <= 6; ++turn) {
                for (const auto &[control, choice] : game.choices) {
                    // Turns count from 1 and the list from 0. In turn 4 the entry is {2, 5}, so
                    // lbl5 wins in the die game and lbl4 loses.
                    const bool wins = winnersByTurn[turn - 1].contains(choice);
                    QTest::addRow("%s turn %d %s", game.row, turn, control)
                        << game.toy << game.window << turn << control << wins
                        << (wins ? game.win : game.loss);
                }
            }
        }
    }

    // Each choice of each game wins or loses by the turn alone; a win empties the need label,
    // a loss leaves it, and either enables DONE.
    void outcomeOfEveryChoice()
    {
        QFETCH(QString, toy);
        QFETCH(QString, window);
        QFETCH(int, turn);
        QFETCH(QString, control);
        QFETCH(bool, wins);
        QFETCH(QString, message);
        TestProgram t(petWithToy(toy, QString::number(turn)));
        Form *game = openGame(t, window);
        click(game, QStringLiteral("cmdStart"));
        click(game, control);
        // Compares the whole list, so a second message from the same click would fail as well.
        QCOMPARE(t.alerts().messages, QStringList({message}));
        QVERIFY(button(game, QStringLiteral("cmdDone"))->isEnabled());
        QCOMPARE(t.pet().need(), wins ? QString() : playText);
    }

    void startMakesChoicesUsable_data()
    {
        QTest::addColumn<int>("index");
        // The row carries only the position in the list; the test takes the whole entry from
        // there, with its choices and its picture, which may be null.
        for (int i = 0; i < games.size(); ++i)
            QTest::newRow(games[i].row) << i;
    }

    // Before START the choices take no clicks, neither from the mouse nor through a screen
    // reader's press action, and the picture is hidden; START shows the picture and makes every
    // choice usable, and a second START changes nothing.
    void startMakesChoicesUsable()
    {
        QFETCH(int, index);
        const Game &game = games[index];
        // Turn 3 makes choices 3 and 6 the winners, which is why the expected messages below are
        // looked up in winnersByTurn[2].
        TestProgram t(petWithToy(QLatin1String(game.toy), QStringLiteral("3")));
        Form *form = openGame(t, QLatin1String(game.window));
        QWidget *picture = game.picture ? form->findChild<QWidget *>(game.picture) : nullptr;
        if (picture)
            QVERIFY(!picture->isVisible());
        for (const auto &[control, choice] : game.choices) {
            click(form, control);
            // A press action reaches the control without a mouse event, so refusing the mouse
            // alone would not be enough; both ways are tried on each choice.
            QAccessibleActionInterface *actions =
                QAccessible::queryAccessibleInterface(form->findChild<QWidget *>(control))
                    ->actionInterface();
            QVERIFY(actions);
            actions->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(t.alerts().messages, QStringList());

        click(form, QStringLiteral("cmdStart"));
        click(form, QStringLiteral("cmdStart"));
        if (picture)
            QVERIFY(picture->isVisible());
        QStringList expected;
        for (const auto &[control, choice] : game.choices) {
            QWidget *widget = form->findChild<QWidget *>(control);
            QVERIFY(widget->isVisible() && widget->isEnabled());
            // The choices are clicked one after another in the same game, so a win or a loss must
            // not make the remaining ones unusable.
            click(form, control);
            expected << (winnersByTurn[2].contains(choice) ? game.win : game.loss);
        }
        // After START the press action must work like a click. The first choice is number 1, a
        // loss in turn 3, so one more loss message is due.
        const auto &[firstControl, firstChoice] = game.choices.first();
        QAccessible::queryAccessibleInterface(form->findChild<QWidget *>(firstControl))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        expected << (winnersByTurn[2].contains(firstChoice) ? game.win : game.loss);
        QCOMPARE(t.alerts().messages, expected);
        // The last press was a loss, yet the need stays empty: a loss after a win does not bring
        // it back.
        QCOMPARE(t.pet().need(), QString());
    }

    // Qt Test finds a test's rows by the name with _data added, so this function hands on the same
    // list of games.
    void choicesWaitForStart_data() { startMakesChoicesUsable_data(); }

    // Until START every choice stands greyed where it will be played; the bomb's wires are
    // out of sight instead.
    void choicesWaitForStart()
    {
        QFETCH(int, index);
        const Game &game = games[index];
        TestProgram t(petWithToy(QLatin1String(game.toy)));
        Form *form = openGame(t, QLatin1String(game.window));
        for (const auto &[control, choice] : game.choices) {
            QWidget *widget = form->findChild<QWidget *>(control);
            // The two states are opposite: the bomb's wires are hidden but enabled, the other
            // games' choices visible but disabled. Either one keeps clicks out until START.
            QCOMPARE(widget->isVisible(), !game.choicesHidden);
            QCOMPARE(widget->isEnabled(), game.choicesHidden);
        }
    }

    void choicesAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("toy");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QRect>("twips");
        // Names each row by window and control, since names such as img1 occur in several games.
        // The rectangle is left, top, width and height in twips, not pixels.
        const auto row = [](const char *toy, const char *window, const char *control,
                            const char *name, QRect twips) {
            QTest::addRow("%s %s", window, control) << toy << window << control << name << twips;
        };
        row("Dice", "frmDie", "lbl1", "number 1", at(120, 1440, 405, 450));
        row("Dice", "frmDie", "lbl5", "number 5", at(1320, 2040, 405, 450));
        row("Dice", "frmDie", "lbl6", "number 6", at(2520, 2040, 405, 450));
        row("Eight", "frmEightball", "img1", "top left pocket", at(70, 120, 600, 600));
        row("Eight", "frmEightball", "img3", "middle right pocket", at(3800, 2280, 600, 600));
        row("Eight", "frmEightball", "img4", "middle left pocket", at(70, 2350, 600, 600));
        row("Eight", "frmEightball", "img6", "bottom left pocket", at(70, 4658, 600, 600));
        // The marbles stand side by side, 480 twips apart, in the order 4, 2, 3, 6, 1, 5, so a
        // choice worked out from the place on screen would be wrong.
        row("Marb", "frmMarbels", "img4", "yellow marble", at(0, 1320, 480, 480));
        row("Marb", "frmMarbels", "img2", "green marble", at(480, 1320, 480, 480));
        row("Marb", "frmMarbels", "img3", "grey marble", at(960, 1320, 480, 480));
        row("Marb", "frmMarbels", "img6", "red marble", at(1440, 1320, 480, 480));
        row("Marb", "frmMarbels", "img1", "blue marble", at(1920, 1320, 480, 480));
        row("Marb", "frmMarbels", "img5", "pink marble", at(2400, 1320, 480, 480));
        row("Plane", "frmPlane", "img1", "left runway", at(120, 840, 585, 2070));
        row("Plane", "frmPlane", "img3", "right runway", at(2040, 840, 585, 2070));
        // The wires have no digit in their names; their numbers are those in the games list. From
        // left to right they stand as red 3, blue 1 and green 2.
        row("Bomb", "frmBomb", "imgRed", "red wire", at(480, 1785, 120, 705));
        row("Bomb", "frmBomb", "imgBlue", "blue wire", at(1680, 1785, 120, 705));
        row("Bomb", "frmBomb", "imgGreen", "green wire", at(3000, 1785, 120, 705));
    }

    // The choice is the digit in the control's name, wherever the control stands.
    void choicesAtTheirPlaces()
    {
        QFETCH(QString, toy);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, accessibleName);
        QFETCH(QRect, twips);
        TestProgram t(petWithToy(toy));
        Form *game = openGame(t, window);
        QWidget *widget = game->findChild<QWidget *>(control);
        QCOMPARE(widget->accessibleName(), accessibleName);
        // The row's numbers become pixels only here, through the same conversion for position and
        // size.
        QCOMPARE(widget->geometry(),
                 twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    // The die's numbers are set in Comic Sans MS 15.75 point bold.
    void dieNumbersFont()
    {
        TestProgram t(petWithToy(QStringLiteral("Dice")));
        Form *game = openGame(t, QStringLiteral("frmDie"));
        auto *lbl3 = game->findChild<QLabel *>(QStringLiteral("lbl3"));
        QCOMPARE(lbl3->text(), QStringLiteral("3"));
        // This is the family asked for, not the font found for it, so the check also holds on a
        // machine without Comic Sans MS.
        QCOMPARE(lbl3->font().family(), QStringLiteral("Comic Sans MS"));
        // The size has a fraction, which the whole-number pointSize() could not show.
        QCOMPARE(lbl3->font().pointSizeF(), 15.75);
        QVERIFY(lbl3->font().bold());
    }

    // A loss shows the six explosions before its message; they stay through a later win,
    // and a fresh game starts without them.
    void bombExplodesBeforeMessage()
    {
        TestProgram t(petWithToy(QStringLiteral("Bomb")));
        Form *game = openGame(t, QStringLiteral("frmBomb"));
        // The small b in imgb4 is the control's real name; findChild matches case, so writing it
        // like the others would find nothing.
        const QStringList explosionNames{"imgB1", "imgB2", "imgB3", "imgb4", "imgB5", "imgB6"};
        // Holds game by reference, so once the game is reopened below it counts the explosions of
        // the new form.
        const auto explosionsShown = [&] {
            int shown = 0;
            for (const QString &name : explosionNames)
                shown += game->findChild<QWidget *>(name)->isVisible();
            return shown;
        };
        QStringList seen;
        // Notes the state while each message is up, which shows what happened before it. The
        // handler stays set for the second game, so seen goes on growing.
        t.alerts().whileWaiting = [&](const QString &text) {
            seen << QStringLiteral("%1: %2 explosions, done %3")
                        .arg(text)
                        .arg(explosionsShown())
                        .arg(button(game, QStringLiteral("cmdDone"))->isEnabled());
        };
        QCOMPARE(explosionsShown(), 0);
        click(game, QStringLiteral("cmdStart"));
        // In turn 1 the winners are 1 and 4, so red, number 3, loses and blue, number 1, wins.
        click(game, QStringLiteral("imgRed"));
        QCOMPARE(t.pet().need(), playText);
        click(game, QStringLiteral("imgBlue"));
        // DONE is still disabled during the loss message and enabled after it, so the later win
        // message already finds it enabled.
        QCOMPARE(seen, QStringList({"BOOOOOMB: 6 explosions, done 0",
                                    "You Stopped the Bombs: 6 explosions, done 1"}));
        QCOMPARE(explosionsShown(), 6);
        QCOMPARE(t.pet().need(), QString());

        game->close();
        t.settle();
        // The game was closed without DONE, so the turn is still 1 and blue wins again.
        game = openGame(t, QStringLiteral("frmBomb"));
        QCOMPARE(explosionsShown(), 0);
        click(game, QStringLiteral("cmdStart"));
        click(game, QStringLiteral("imgBlue"));
        // No explosions and a disabled DONE show that nothing of the lost game is carried over to
        // the new one.
        QCOMPARE(seen.last(), QStringLiteral("You Stopped the Bombs: 0 explosions, done 0"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it;
// without that its meta-object code would be missing at link time.
QTEST_MAIN(TestChoiceGames)
#include "test_choicegames.moc"
