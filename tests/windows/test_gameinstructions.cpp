// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "widgetkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Checks the game instructions window, frmInt, for records that name different toys: which labels
// it shows, that showing it twice keeps one window, and what closing it leaves behind. Each test
// builds its own TestProgram from record lines such as Toy=Dice, shows frmInt through the window
// registry and reads its widgets by object name. The label checks go through visibleLabels, which
// asks isVisibleTo instead of isVisible, so a label counts by its own hidden state even while the
// form is off screen. It sorts the names, so callers must compare with a sorted list.
QStringList visibleLabels(const QWidget *form)
{
    QStringList names;
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (label->isVisibleTo(form))
            names << label->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class TestGameInstructions : public QObject
{
    Q_OBJECT

private slots:
    // The window shows only the title and text of the pet's toy.
    void toy_data()
    {
        // Qt Test runs this function before toy() and then calls toy() once per row. The column
        // names and types must match the QFETCH lines there, or the fetch fails.
        QTest::addColumn<QString>("toy");
        QTest::addColumn<QString>("titleLabel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textLabel");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("Dice") << "Dice"
                              << "lblDie1"
                              << "The Die Game"
                              << "lblDie"
                              << "The aim of this game is to guess what the number the die";
        QTest::newRow("Eight") << "Eight"
                               << "lblEightball1"
                               << "The Eightball Game"
                               << "lblEightball"
                               << "The aim of this game is to select which hole the ball";
        QTest::newRow("Plane") << "Plane"
                               << "lblPlane1"
                               << "The Plane Game"
                               << "lblPlane"
                               << "The aim of this game is to guess which runway is safe";
        QTest::newRow("Cube") << "Cube"
                              << "lblBlocks1"
                              << "The Blocks Game"
                              << "lblBlocks"
                              << "The aim of this game is remeber which blocks appeared";
        QTest::newRow("Marb") << "Marb"
                              << "lblMarbel1"
                              << "The Marbels Game"
                              << "lblMarbel"
                              << "The aim of this game is to guess which colour marbel is";
        QTest::newRow("Bomb") << "Bomb"
                              << "lblBomb1"
                              << "The Bomb Game"
                              << "lblBomb"
                              << "The aim of this game is to stop the bomb's from going off.";
    }
    void toy()
    {
        QFETCH(QString, toy);
        QFETCH(QString, titleLabel);
        QFETCH(QString, title);
        QFETCH(QString, textLabel);
        QFETCH(QString, textStart);
        TestProgram t({QStringLiteral("Toy=") + toy});
        auto *form = t.windows().show(QStringLiteral("frmInt"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Game Instructions"));
        // The helper returns sorted names, so the pair is sorted too: for Dice, lblDie1 and lblDie
        // become lblDie, lblDie1. Comparing the whole list also fails when a label of another game
        // is left visible.
        QStringList expected{titleLabel, textLabel};
        expected.sort();
        QCOMPARE(visibleLabels(form), expected);
        QCOMPARE(form->findChild<QLabel *>(titleLabel)->text(), title);
        // Only the opening words are compared, so the rest of a text can change without touching
        // the rows.
        QVERIFY(form->findChild<QLabel *>(textLabel)->text().startsWith(textStart));
        QVERIFY(form->findChild<QPushButton *>(QStringLiteral("cmdExit"))->isVisible());
    }

    // A toy that is none of the six, letter case included, is played with the eight ball, so
    // the window explains that game, and only it.
    void unknownToy_data()
    {
        // The column holds a whole record instead of a toy, since the first row needs a record
        // with no Toy line at all, which differs from a Toy line with nothing after the sign.
        QTest::addColumn<QStringList>("record");
        QTest::newRow("missing") << QStringList();
        QTest::newRow("empty") << QStringList{QStringLiteral("Toy=")};
        QTest::newRow("other word") << QStringList{QStringLiteral("Toy=Ball")};
        QTest::newRow("lower case") << QStringList{QStringLiteral("Toy=dice")};
        QTest::newRow("upper case") << QStringList{QStringLiteral("Toy=BOMB")};
        QTest::newRow("trailing blank") << QStringList{QStringLiteral("Toy=Cube ")};
    }
    void unknownToy()
    {
        QFETCH(QStringList, record);
        TestProgram t(record);
        auto *form = t.windows().show(QStringLiteral("frmInt"));
        QCOMPARE(visibleLabels(form),
                 QStringList({QStringLiteral("lblEightball"), QStringLiteral("lblEightball1")}));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblEightball1"))->text(),
                 QStringLiteral("The Eightball Game"));
        QVERIFY(form->findChild<QPushButton *>(QStringLiteral("cmdExit"))->isVisible());
    }

    // Opening it again finds the open window: no second window, no second load.
    void twoLoadsOneWindow()
    {
        TestProgram t({QStringLiteral("Toy=Dice")});
        auto *first = t.windows().show(QStringLiteral("frmInt"));
        // The toy changes while the window is open. A second load would pick up Bomb and show
        // lblBomb and lblBomb1, so finding the two Die labels below proves that the first load
        // still stands.
        t.record().save(QStringLiteral("Toy"), QStringLiteral("Bomb"));
        auto *second = t.windows().show(QStringLiteral("frmInt"));
        QCOMPARE(second, first);
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmInt")});
        QCOMPARE(visibleLabels(first),
                 (QStringList{QStringLiteral("lblDie"), QStringLiteral("lblDie1")}));
    }

    // EXIT and the close box close only this window and show no other.
    void closing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("EXIT") << false;
        QTest::newRow("close box") << true;
    }
    void closing()
    {
        QFETCH(bool, closeBox);
        TestProgram t({QStringLiteral("Name=Rex"), QStringLiteral("Toy=Dice")});
        // The main window is loaded and then hidden, not unloaded. It keeps the program from
        // ending when frmInt goes, and because it starts out hidden the test can tell whether
        // closing frmInt brought it back.
        t.windows().show(QStringLiteral("frmMain"));
        t.windows().hide(QStringLiteral("frmMain"));
        auto *form = t.windows().show(QStringLiteral("frmInt"));
        if (closeBox)
            form->close();
        else
            form->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        // Unloading finishes in deferred steps, so pending work runs before the checks; ended()
        // read earlier could miss an end still on its way.
        t.settle();
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmMain")});
        QVERIFY(!t.windows().find(QStringLiteral("frmMain"))->isVisible());
        QVERIFY(!t.ended());
    }
};

QTEST_MAIN(TestGameInstructions)
#include "test_gameinstructions.moc"
