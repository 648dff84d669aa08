// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "petwindow/frmmain.h"
#include "startup/startprogram.h"
#include "toolkit/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace {

const QStringList adopted{QStringLiteral("Name=Rex"),
                          QStringLiteral("Country=Perth"),
                          QStringLiteral("Animal=Lob"),
                          QStringLiteral("Toy=Dice"),
                          QStringLiteral("intCounter5=1"),
                          QStringLiteral("Feed=I'm very hungry!!!"),
                          QStringLiteral("Clean=My play pen has become dirty!!!"),
                          QStringLiteral("Play=Please play with me!"),
                          QStringLiteral("Sick=I'm unwell, please care for me!")};

// The windows that close on Escape, and what stands open after: the pet window comes
// back after each but the instructions window, which shows nothing else.
const QList<std::pair<QString, bool>> escapable{
    {QStringLiteral("frmPetstats"), true},  {QStringLiteral("frmReset"), true},
    {QStringLiteral("frmAbout"), true},     {QStringLiteral("frmHelp"), true},
    {QStringLiteral("frmInt"), false},      {QStringLiteral("frmDie"), true},
    {QStringLiteral("frmEightball"), true}, {QStringLiteral("frmMarbels"), true},
    {QStringLiteral("frmPlane"), true},     {QStringLiteral("frmBomb"), true},
    {QStringLiteral("frmBlocks"), true}};

// Keys go where a keyboard's would: to the focused control of the active window.
QWidget *focused(Form *window)
{
    QApplication::setActiveWindow(window);
    return window->focusWidget() ? window->focusWidget() : window;
}

void press(Form *window, int key, const QString &text = QString())
{
    QWidget *target = focused(window);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

void type(Form *window, const QString &text)
{
    for (const QChar character : text)
        press(window, Qt::Key_unknown, character);
}

// Presses Tab until the control of that name has focus; fails when a full round of the
// focus chain never reaches it.
bool tabTo(Form *window, const QString &name)
{
    for (int presses = 0; presses < 100; ++presses) {
        if (focused(window)->objectName() == name)
            return true;
        press(window, Qt::Key_Tab);
    }
    return false;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Adoption from the first start to the pet window with Tab, arrows, Space, Enter and
    // typing only.
    void adoptionWithoutMouse()
    {
        TestProgram t;
        StartProgram(t.program(), t.pet());
        t.settle();
        t.clock().advance(100);
        t.settle();

        Form *pets = t.windows().find(QStringLiteral("frmNext"));
        QVERIFY(pets);
        QVERIFY(tabTo(pets, QStringLiteral("opt1")));
        press(pets, Qt::Key_Space);
        // Arrows move across the grid of pet options and choose as they go: right to the
        // sea creatures' second column, down to its egg.
        press(pets, Qt::Key_Right);
        press(pets, Qt::Key_Down);
        press(pets, Qt::Key_Down);
        QCOMPARE(focused(pets)->objectName(), QStringLiteral("opt3"));
        QCOMPARE(t.record().get(QStringLiteral("Animal")), QStringLiteral("Lob"));
        QVERIFY(tabTo(pets, QStringLiteral("cmdForward")));
        press(pets, Qt::Key_Return);
        t.settle();

        Form *toys = t.windows().find(QStringLiteral("frmNext2"));
        QVERIFY(toys && toys->isVisible());
        QVERIFY(tabTo(toys, QStringLiteral("opt1")));
        press(toys, Qt::Key_Space);
        const QString toy = t.record().get(QStringLiteral("Toy"));
        QVERIFY2(!toy.isEmpty(), "Space on a toy chose nothing");
        QVERIFY(tabTo(toys, QStringLiteral("cmdForward")));
        press(toys, Qt::Key_Enter);
        t.settle();

        Form *details = t.windows().find(QStringLiteral("frmNext3"));
        QVERIFY(details && details->isVisible());
        QVERIFY(tabTo(details, QStringLiteral("txtName")));
        type(details, QStringLiteral("Rex"));
        QVERIFY(tabTo(details, QStringLiteral("txtCountry")));
        type(details, QStringLiteral("Perth"));
        QVERIFY(tabTo(details, QStringLiteral("txtNamey")));
        type(details, QStringLiteral("Sam"));
        const auto genders = details->findChildren<QRadioButton *>();
        QVERIFY(!genders.isEmpty());
        QVERIFY(tabTo(details, genders.first()->objectName()));
        press(details, Qt::Key_Space);
        QVERIFY(tabTo(details, QStringLiteral("cmdFinish")));
        press(details, Qt::Key_Return);
        t.settle();

        auto *pet = t.windows().find<FrmMain>(QStringLiteral("frmMain"));
        QVERIFY(pet && pet->isVisible());
        QCOMPARE(pet->windowTitle(), QStringLiteral(" Rex in Perth"));
        QCOMPARE(t.record().get(QStringLiteral("Your Name")), QStringLiteral("Sam"));
        QCOMPARE(t.record().get(QStringLiteral("Toy")), toy);
    }

    // A whole die game from the play button to DONE, and back to the pet.
    void gameWithoutMouse()
    {
        TestProgram t(adopted);
        auto *pet = static_cast<FrmMain *>(t.windows().show(QStringLiteral("frmMain")));
        t.pet().setNeed(QStringLiteral("Please play with me!"));
        QVERIFY(tabTo(pet, QStringLiteral("cmdPlay")));
        press(pet, Qt::Key_Space);
        Form *game = t.windows().find(QStringLiteral("frmDie"));
        QVERIFY(game && game->isVisible());

        QVERIFY(tabTo(game, QStringLiteral("cmdStart")));
        press(game, Qt::Key_Return);
        // The numbers take focus once START has enabled them; Enter guesses.
        QVERIFY(tabTo(game, QStringLiteral("lbl4")));
        press(game, Qt::Key_Return);
        QCOMPARE(t.alerts().messages.size(), 1);
        QVERIFY(tabTo(game, QStringLiteral("cmdDone")));
        press(game, Qt::Key_Return);
        t.settle();
        QVERIFY(!t.windows().find(QStringLiteral("frmDie")));
        QVERIFY(pet->isVisible());
        QCOMPARE(t.record().get(QStringLiteral("intCounter5")), QStringLiteral("2"));
    }

    // Tab visits a window's controls as the page reads: row by row, each from the left.
    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"frmNext", "frmNext2", "frmNext3", "frmMain", "frmReset", "frmDie",
                                 "frmEightball", "frmMarbels", "frmPlane", "frmBomb", "frmBlocks"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tabFollowsReadingOrder()
    {
        QFETCH(QString, window);
        TestProgram t(adopted);
        Form *form = t.windows().show(window);
        QVERIFY(form);
        // Every control enabled, so that Tab stops at each.
        for (QWidget *control : form->clientArea()->findChildren<QWidget *>())
            control->setEnabled(true);
        QWidget *first = focused(form);
        QWidget *previous = first;
        for (int step = 0; step < 200; ++step) {
            press(form, Qt::Key_Tab);
            QWidget *current = focused(form);
            if (current == first)
                return;
            const QPoint a = previous->mapTo(form, QPoint(0, 0));
            const QPoint b = current->mapTo(form, QPoint(0, 0));
            const int rowReach = std::max(previous->height(), 2) / 2;
            const bool sameRow = std::abs(b.y() - a.y()) <= rowReach;
            QVERIFY2(sameRow ? b.x() > a.x() : b.y() > a.y(),
                     qPrintable(QStringLiteral("%1 comes after %2")
                                    .arg(current->objectName(), previous->objectName())));
            previous = current;
        }
        QFAIL("the focus chain never came round");
    }

    // Escape does what the close box does in side and game windows, and nothing in the pet
    // window, which would end the program.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("petComesBack");
        for (const auto &[window, petComesBack] : escapable)
            QTest::newRow(qPrintable(window)) << window << petComesBack;
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        QFETCH(bool, petComesBack);
        TestProgram t(adopted);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        press(pet, Qt::Key_Escape);
        QVERIFY(pet->isVisible());

        pet->hide();
        Form *side = t.windows().show(window);
        QVERIFY(side);
        press(side, Qt::Key_Escape);
        t.settle();
        QVERIFY(!t.windows().find(window));
        QCOMPARE(pet->isVisible(), petComesBack);
    }

    // F10 opens the pet window's first menu; Enter picks an item.
    void menusFromKeyboard()
    {
        TestProgram t(adopted);
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        press(pet, Qt::Key_F10);
        auto *file = pet->findChild<QMenu *>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        QTRY_VERIFY_WITH_TIMEOUT(file->isVisible(), 0);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(file, &down);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(file, &enter);
        t.settle();
        QVERIFY(t.windows().find(QStringLiteral("frmPetstats")));

        // A game's one menu bar item has no menu: F10 opens the instructions at once.
        pet = t.windows().show(QStringLiteral("frmMain"));
        Form *game = t.windows().show(QStringLiteral("frmDie"));
        press(game, Qt::Key_F10);
        t.settle();
        QVERIFY(t.windows().find(QStringLiteral("frmInt")));
    }

    // Every picture a player can press has a name a screen reader can say.
    void picturesHaveAccessibleNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("feed") << "frmMain"
                              << "cmdFeed"
                              << "Feed The Pet";
        QTest::newRow("blue marble") << "frmMarbels"
                                     << "img1"
                                     << "blue marble";
        QTest::newRow("block C") << "frmBlocks"
                                 << "img3"
                                 << "block C";
        QTest::newRow("die number") << "frmDie"
                                    << "lbl4"
                                    << "number 4";
    }
    void picturesHaveAccessibleNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TestProgram t(adopted);
        Form *form = t.windows().show(window);
        QVERIFY(form);
        auto *widget = form->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(accessibleName(widget), name);
    }

    // And none goes without: every control that takes focus, in every window, has a name.
    void everyFocusableControlNamed()
    {
        TestProgram t(adopted);
        for (const QString &window : t.windows().registeredNames()) {
            Form *form = t.windows().load(window);
            if (!form)
                continue;
            for (QWidget *control : form->clientArea()->findChildren<QWidget *>()) {
                if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QLineEdit *>(control))
                    continue;
                QVERIFY2(!accessibleName(control).isEmpty(),
                         qPrintable(window + QLatin1Char('/') + control->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
