// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxscript.h"
#include "testprogram.h"

#include "petwindow/petwindow.h"
#include "startup/startprogram.h"
#include "widgetkit/focusmark.h"
#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

const QStringList adopted = adoptedPet(
    {QStringLiteral("intCounter5=1")},
    {QStringLiteral("intCounter2"), QStringLiteral("intCounter3"), QStringLiteral("intCounter4")});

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

// The ring around the window's focused control, when one shows.
QFocusFrame *shownMark(Form *window)
{
    for (auto *mark : window->findChildren<QFocusFrame *>()) {
        if (mark->isVisibleTo(window))
            return mark;
    }
    return nullptr;
}

// How far the ring stands out where it is drawn: the share of its pixels that keep at
// least 3:1 to what the same pixels show without it, and the contrast most of them reach.
struct RingContrast {
    double shareAtLeast3 = 0;
    double median = 0;
};
RingContrast ringContrast(Form *window, QWidget *control)
{
    const QImage without = window->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QFocusFrame *mark = shownMark(window);
    const QImage with = window->grab().toImage();
    if (!mark || mark->widget() != control)
        return {};
    const qreal ratio = with.devicePixelRatio();
    const QRect outer = mark->geometry();
    const int ring = FocusMark::ringWidth;
    const QRect inner = outer.adjusted(ring, ring, -ring, -ring);
    QList<double> contrasts;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const QPoint pixel(int(x * ratio), int(y * ratio));
            if (inner.contains(x, y) || !with.rect().contains(pixel))
                continue;
            contrasts.append(
                FocusMark::contrast(with.pixelColor(pixel), without.pixelColor(pixel)));
        }
    }
    if (contrasts.isEmpty())
        return {};
    std::sort(contrasts.begin(), contrasts.end());
    const auto strong =
        std::count_if(contrasts.cbegin(), contrasts.cend(), [](double c) { return c >= 3.0; });
    return {double(strong) / double(contrasts.size()), contrasts[contrasts.size() / 2]};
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
        startProgram(t.program(), t.pet());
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

        auto *pet = t.windows().find<PetWindow>(QStringLiteral("frmMain"));
        QVERIFY(pet && pet->isVisible());
        QCOMPARE(pet->windowTitle(), QStringLiteral(" Rex in Perth"));
        QCOMPARE(t.record().get(QStringLiteral("Your Name")), QStringLiteral("Sam"));
        QCOMPARE(t.record().get(QStringLiteral("Toy")), toy);
    }

    // A whole die game from the play button to DONE, and back to the pet.
    void gameWithoutMouse()
    {
        TestProgram t(adopted);
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        t.pet().setNeed(playText);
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
        // One round of Tab, from wherever the window opens its focus.
        QList<QWidget *> round{focused(form)};
        for (int step = 0; step < 200; ++step) {
            press(form, Qt::Key_Tab);
            if (focused(form) == round.first())
                break;
            round.append(focused(form));
        }
        QVERIFY2(focused(form) == round.first(), "the focus chain never came round");
        // The round begins at the top left of the page, wherever the focus stood.
        const auto topLeft = [form](const QWidget *w) { return w->mapTo(form, QPoint(0, 0)); };
        const auto start = std::min_element(round.cbegin(), round.cend(), [&](auto *a, auto *b) {
            return std::pair(topLeft(a).y(), topLeft(a).x()) <
                   std::pair(topLeft(b).y(), topLeft(b).x());
        });
        std::rotate(round.begin(), round.begin() + (start - round.cbegin()), round.end());
        for (qsizetype i = 1; i < round.size(); ++i) {
            const QPoint a = topLeft(round[i - 1]);
            const QPoint b = topLeft(round[i]);
            const int rowReach = std::max(round[i - 1]->height(), 2) / 2;
            const bool sameRow = std::abs(b.y() - a.y()) <= rowReach;
            QVERIFY2(sameRow ? b.x() > a.x() : b.y() > a.y(),
                     qPrintable(QStringLiteral("%1 comes after %2")
                                    .arg(round[i]->objectName(), round[i - 1]->objectName())));
        }
    }

    // A window opens with its first control focused and marked; the reset window opens on
    // Cancel, so that one keypress cannot give the pet up.
    void firstControlFocused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        const QList<std::pair<const char *, const char *>> rows{
            {"frmNext", "opt1"},          {"frmNext2", "opt1"},      {"frmNext3", "txtName"},
            {"frmMain", "cmdFeed"},       {"frmPetstats", "txtAge"}, {"frmReset", "cmdExit"},
            {"frmAbout", "txtEmail"},     {"frmInt", "cmdExit"},     {"frmDie", "cmdStart"},
            {"frmEightball", "cmdStart"}, {"frmBomb", "cmdStart"},   {"frmBlocks", "cmdStart"}};
        for (const auto &[window, control] : rows)
            QTest::newRow(window) << QString::fromLatin1(window) << QString::fromLatin1(control);
    }
    void firstControlFocused()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        TestProgram t(adopted);
        Form *form = t.windows().show(window);
        QCOMPARE(focused(form)->objectName(), control);
        QFocusFrame *mark = shownMark(form);
        QVERIFY(mark);
        QCOMPARE(mark->widget(), form->focusWidget());
    }

    // After a message box, the control that pressed it shows its mark again.
    void markBackAfterMessage()
    {
        TestProgram t(adopted);
        t.alerts().realBoxes = true;
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        QVERIFY(tabTo(pet, QStringLiteral("cmdClean")));
        BoxScript boxes;
        // The desktop makes the box active while it stands, and the pet window after.
        boxes.expect(QStringLiteral("I dont need to be cleaned."), [pet] {
            QApplication::setActiveWindow(QApplication::activeModalWidget());
            QVERIFY(!shownMark(pet));
        });
        press(pet, Qt::Key_Space);
        QVERIFY(boxes.done());
        QCOMPARE(focused(pet)->objectName(), QStringLiteral("cmdClean"));
        QFocusFrame *mark = shownMark(pet);
        QVERIFY(mark);
        QCOMPARE(mark->widget()->objectName(), QStringLiteral("cmdClean"));
    }

    // The contrast the marks are measured by is that of relative luminance, to the standard
    // formula's precision: 21:1 black to white, the darkest grey readable on white, and each
    // grey and primary against the formula computed with the library's pow.
    void contrastOfRelativeLuminance()
    {
        QCOMPARE(FocusMark::contrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(FocusMark::contrast(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5, true);
        QCOMPARE(FocusMark::contrast(QColor(0x77, 0x77, 0x77), Qt::white) >= 4.5, false);
        const auto linear = [](double value) {
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        for (int level = 0; level <= 255; ++level) {
            for (const QColor &colour : {QColor(level, level, level), QColor(level, 0, 0),
                                         QColor(0, level, 0), QColor(0, 0, level)}) {
                const double luminance = 0.2126 * linear(colour.redF()) +
                                         0.7152 * linear(colour.greenF()) +
                                         0.0722 * linear(colour.blueF());
                const double expected = 1.05 / (luminance + 0.05);
                const double actual = FocusMark::contrast(colour, Qt::white);
                QVERIFY2(std::abs(actual - expected) <= 1e-9 * expected,
                         qPrintable(QStringLiteral("%1: %2, not %3")
                                        .arg(colour.name())
                                        .arg(actual, 0, 'g', 17)
                                        .arg(expected, 0, 'g', 17)));
            }
        }
    }

    // Every focus mark stands out at least 3:1 from what it covers, drawn outside its control:
    // around the thinnest wire too.
    void marksStandOut_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name :
             {"frmNext", "frmNext2", "frmNext3", "frmMain", "frmPetstats", "frmReset", "frmAbout",
              "frmInt", "frmDie", "frmEightball", "frmMarbels", "frmPlane", "frmBomb", "frmBlocks"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void marksStandOut()
    {
        QFETCH(QString, window);
        TestProgram t(adopted);
        Form *form = t.windows().show(window);
        if (auto *start = form->findChild<QAbstractButton *>(QStringLiteral("cmdStart")))
            start->click();
        for (QWidget *control : form->clientArea()->findChildren<QWidget *>())
            control->setEnabled(true);
        focused(form);
        int marked = 0;
        for (QWidget *control : form->clientArea()->findChildren<QWidget *>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisible())
                continue;
            form->setFocus();
            const RingContrast contrast = ringContrast(form, control);
            QVERIFY2(contrast.shareAtLeast3 >= 0.9 && contrast.median >= 3.0,
                     qPrintable(QStringLiteral("%1: %2 of the ring at 3:1, median %3")
                                    .arg(control->objectName())
                                    .arg(contrast.shareAtLeast3)
                                    .arg(contrast.median)));
            // The ring lies wholly outside the control.
            const QRect around(control->mapTo(form, QPoint(0, 0)), control->size());
            QCOMPARE(shownMark(form)->geometry(),
                     around.adjusted(-FocusMark::ringWidth - FocusMark::gap,
                                     -FocusMark::ringWidth - FocusMark::gap,
                                     FocusMark::ringWidth + FocusMark::gap,
                                     FocusMark::ringWidth + FocusMark::gap));
            ++marked;
        }
        QVERIFY(marked > 0);
    }

    // The pet window keeps its focus across a trip to a side window or a game, although the
    // desktop may make the hidden window active meanwhile, which moves Qt's focus on.
    void focusKeptAcrossTrips_data()
    {
        QTest::addColumn<QString>("menuItem"); // empty: the play button opens the game
        QTest::addColumn<QString>("window");
        QTest::newRow("statistics") << "mnuPetstat"
                                    << "frmPetstats";
        QTest::newRow("help") << "intInt"
                              << "frmHelp";
        QTest::newRow("reset") << "mnuResetpet"
                               << "frmReset";
        QTest::newRow("about") << "mnuAboutMox"
                               << "frmAbout";
        QTest::newRow("game") << ""
                              << "frmDie";
    }
    void focusKeptAcrossTrips()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        TestProgram t(adopted);
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        const QString start =
            menuItem.isEmpty() ? QStringLiteral("cmdPlay") : QStringLiteral("cmdClean");
        QVERIFY(tabTo(pet, start));
        for (int trip = 0; trip < 3; ++trip) {
            if (menuItem.isEmpty()) {
                t.pet().setNeed(playText);
                press(pet, Qt::Key_Return);
            } else {
                pet->findChild<QAction *>(menuItem)->trigger();
            }
            Form *side = t.windows().find(window);
            QVERIFY(side && side->isVisible());
            QApplication::setActiveWindow(pet);
            press(side, Qt::Key_Escape);
            t.settle();
            QVERIFY(pet->isVisible());
            QCOMPARE(focused(pet)->objectName(), start);
        }
    }

    // Each group of options is one stop of Tab, where it stands in the page's reading; the
    // stop is the chosen option. FORWARD, unavailable until a choice is made, is passed by.
    void optionGroupOneStop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("details, none chosen")
            << "frmNext3"
            << "" << QStringList{"txtName", "optMale", "txtNamey", "txtCountry", "cmdBack"};
        QTest::newRow("details, female")
            << "frmNext3"
            << "optFemale"
            << QStringList{"txtName", "optFemale", "txtNamey", "txtCountry", "cmdBack"};
        QTest::newRow("pets") << "frmNext"
                              << "" << QStringList{"opt1", "cmdExit"};
        QTest::newRow("pets, worm") << "frmNext"
                                    << "opt36" << QStringList{"opt36", "cmdForward", "cmdExit"};
        QTest::newRow("toys") << "frmNext2"
                              << "" << QStringList{"opt1", "cmdBack", "cmdExit"};
        QTest::newRow("toys, dice") << "frmNext2"
                                    << "opt4" << QStringList{"opt4", "cmdBack", "cmdForward"};
    }
    void optionGroupOneStop()
    {
        QFETCH(QString, window);
        QFETCH(QString, chosen);
        QFETCH(QStringList, tabs);
        TestProgram t;
        Form *form = t.windows().show(window);
        if (!chosen.isEmpty())
            QTest::mouseClick(form->findChild<QRadioButton *>(chosen), Qt::LeftButton);
        form->findChild<QWidget *>(tabs.first())->setFocus(Qt::TabFocusReason);
        for (const QString &expected : tabs) {
            QCOMPARE(focused(form)->objectName(), expected);
            press(form, Qt::Key_Tab);
        }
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
