// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxscript.h"
#include "testprogram.h"

#include "clockwork/timer.h"
#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

namespace {
const QString deathText =
    QStringLiteral("Your pet has died, you have neglected it to much. You must now start again!");

// A pet one penalty from death, its play request standing and its play timer due in 38 s.
QStringList nearDeath()
{
    return adoptedPet({QStringLiteral("intCounter2=378"), QStringLiteral("intCounter5=1")},
                      {QStringLiteral("intCounter3"), QStringLiteral("intCounter4"),
                       QStringLiteral("Feed"), QStringLiteral("Clean"), QStringLiteral("Sick")});
}

Form *showPetAsking(TestProgram &t)
{
    Form *pet = t.windows().show(QStringLiteral("frmMain"));
    t.pet().stopClockwork();
    t.pet().setNeed(playText);
    t.pet().findChild<Timer *>(QStringLiteral("timPlay"))->setEnabled(true);
    return pet;
}

QWidget *control(Form *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1StringView(name));
}

void press(Form *window, const char *button)
{
    static_cast<QAbstractButton *>(control(window, button))->click();
}

enum Where { CareAnswer, GameResult, ResetWindow };
} // namespace

// The pet's death may come while a real message box waits in its own event loop under a
// window's click handler; the message and the erase happen there, but the windows close
// only once that handler has run to its end, so no widget is freed under its own handler.
class TestDeathUnwinds : public QObject
{
    Q_OBJECT

private slots:
    void deathUnderAnOpenBox_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<QString>("box");
        QTest::newRow("care answer") << int(CareAnswer) << "I dont need to be cleaned.";
        QTest::newRow("game result") << int(GameResult) << "Good Guess!!!";
        QTest::newRow("reset window")
            << int(ResetWindow) << "You will need to restart the program after OK";
    }
    void deathUnderAnOpenBox()
    {
        QFETCH(int, where);
        QFETCH(QString, box);
        TestProgram t(nearDeath());
        t.alerts().realBoxes = true;
        Form *pet = showPetAsking(t);

        // Bring up the control the player clicks; no box is open yet.
        QPointer<QWidget> clicked;
        switch (where) {
        case CareAnswer:
            clicked = control(pet, "cmdClean");
            break;
        case GameResult: {
            press(pet, "cmdPlay");
            Form *game = t.windows().find(QStringLiteral("frmDie"));
            QVERIFY(game);
            press(game, "cmdStart");
            clicked = control(game, "lbl1");
            break;
        }
        case ResetWindow:
            t.windows().hide(QStringLiteral("frmMain"));
            clicked = control(t.windows().show(QStringLiteral("frmReset")), "cmdOk");
            break;
        }
        QVERIFY(clicked && clicked->isVisible());

        BoxScript script;
        script.expect(box, [&] { t.clock().advance(38000); });
        script.expect(deathText);
        QTest::mouseClick(clicked, Qt::LeftButton);

        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), QStringList());
        QCOMPARE(t.alerts().messages, QStringList({box, deathText}));
        QVERIFY(!t.pet().isAlive());
        QCOMPARE(fileContents(t.settingsFile()).trimmed(), QByteArray());
        // The handler under the box has run out; only now do the windows go.
        QVERIFY(clicked);
        t.settle();
        QCOMPARE(t.windows().loadedCount(), 0);
        QVERIFY(!clicked);
        QVERIFY(t.ended());
        QCOMPARE(fileContents(t.settingsFile()).trimmed(), QByteArray());
    }
};

QTEST_MAIN(TestDeathUnwinds)
#include "test_deathunwinds.moc"
