// SPDX-License-Identifier: GPL-3.0-or-later
#include "filecontents.h"
#include "testprogram.h"

#include "clockwork/timer.h"
#include "petwindow/petwindow.h"
#include "widgetkit/pictures.h"
#include "widgetkit/twips.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>

// Tests the pet's main window through a TestProgram that each test builds afresh from record
// lines, so no state passes from one test to the next. The window is mostly reached by its name,
// frmMain, through the program's window list, and its widgets and timers by their object names, so
// renaming one of these breaks the tests. Time moves when a test advances the program's clock,
// which fires the pet's timers without real waiting. Tests with a _data partner run once for each
// row of its table. The metatype declaration lets a Picture serve as a column in such a table.
Q_DECLARE_METATYPE(Picture)

namespace {
// QIcon has no comparison of its own, so two icons are compared as images drawn at the same
// requested size. The images hold the pixels alone, which lets icons built separately still count
// as equal.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}
} // namespace

class TestPetWindow : public QObject
{
    Q_OBJECT

private slots:
    // Before its load the window has its caption and a client area of 4980 x 5250,
    // and none of the pet's six timers runs.
    void design()
    {
        // The window is declared after the program, so it is destroyed first, while the parts
        // handed to its constructor still exist.
        TestProgram t(adoptedPet());
        Program &p = t.program();
        // Built directly instead of through the window list, so that no load runs and the values
        // checked are those the constructor sets.
        PetWindow window(p.windows(), p.choices(), p, p.waits(), p.alerts(), t.pet());
        QCOMPARE(window.windowTitle(), QStringLiteral("Pets Name"));
        QCOMPARE(window.clientArea()->size(), QSize(twipsToPixels(4980), twipsToPixels(5250)));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The timers are children of the pet and not of the window, which is why they can go on
        // while the window is hidden.
        const QList<Timer *> timers = t.pet().findChildren<Timer *>();
        QCOMPARE(timers.size(), 6);
        for (const Timer *timer : timers)
            QVERIFY2(!timer->isEnabled(), qPrintable(timer->objectName()));
    }

    // The load names the pet and its town, empties the need label and starts the schedule
    // and the walk; the need timers stay stopped.
    void load_data()
    {
        // The town reaches the test as a "Country=" line of the record. With an empty town the
        // caption still ends in "in " with its blank, and the leading blank belongs to the caption
        // too.
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Rex in Perth") << QStringLiteral("Perth") << QStringLiteral(" Rex in Perth");
        QTest::newRow("no town") << QString() << QStringLiteral(" Rex in ");
    }
    void load()
    {
        QFETCH(QString, town);
        QFETCH(QString, caption);
        TestProgram t(adoptedPet({QStringLiteral("Country=") + town}));
        t.windows().show(QStringLiteral("frmMain"));
        auto *window = t.windows().find<PetWindow>(QStringLiteral("frmMain"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->findChild<QGroupBox *>(QStringLiteral("fraPlayPen"))->title(),
                 QStringLiteral(" Rex's Play Pen"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblNeed"))->text(), QString());
        // Name, interval in milliseconds and whether the timer runs after the load. Other tests
        // count on these numbers: one step of the walk takes 1000, and the 70 ticks of timCounter
        // that bring the feed request take 70 * 3500 = 245000.
        const QList<std::tuple<QString, int, bool>> timers{
            {QStringLiteral("timCounter"), 3500, true}, {QStringLiteral("timFeed"), 17000, false},
            {QStringLiteral("timClean"), 17000, false}, {QStringLiteral("timPlay"), 38000, false},
            {QStringLiteral("timSick"), 17000, false},  {QStringLiteral("timMover"), 1000, true},
        };
        for (const auto &[name, interval, enabled] : timers) {
            const Timer *timer = t.pet().findChild<Timer *>(name);
            QVERIFY2(timer, qPrintable(name));
            QCOMPARE(timer->interval(), interval);
            QCOMPARE(timer->isEnabled(), enabled);
        }
    }

    // The record's "Animal" picks the pet picture and the window icon, matched exactly;
    // anything else, nothing included, shows the blue fish of the program's own icon, so
    // that the pen is never empty, and leaves the record as it is.
    void petPicture_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QString>("description");
        // The names are spelled as the record holds them, and each doubles as its row's name. A
        // new pet needs a row here to have both its picture and its icon checked.
        const QList<std::pair<const char *, Picture>> pets{
            {"Crab", Picture::Crab},   {"Lob", Picture::Lob},       {"Cute", Picture::Cute},
            {"SFish", Picture::SFish}, {"Squid", Picture::Squid},   {"Cat", Picture::Cat},
            {"Cat2", Picture::Cat2},   {"Dog", Picture::Dog},       {"Dog2", Picture::Dog2},
            {"Dog3", Picture::Dog3},   {"Mox1", Picture::Mox1},     {"Mox3", Picture::Mox3},
            {"Mox4", Picture::Mox4},   {"Mox5", Picture::Mox5},     {"Mox6", Picture::Mox6},
            {"Frog", Picture::Frog},   {"Turt", Picture::Turt},     {"Frog2", Picture::Frog2},
            {"Liz", Picture::Liz},     {"Snake", Picture::Snake},   {"But", Picture::But},
            {"Ear", Picture::Ear},     {"Spider", Picture::Spider}, {"Lady", Picture::Lady},
            {"Bug", Picture::Bug},     {"Alien", Picture::Alien},   {"Blue", Picture::Blue},
            {"Sq", Picture::Sq},       {"Omeba", Picture::Omeba},   {"Worm", Picture::Worm},
        };
        for (const auto &[animal, picture] : pets) {
            // An empty description marks a pet that is known, so the test skips the checks meant
            // for the fallback picture.
            QTest::newRow(animal) << QStringList{QStringLiteral("Animal=") + QLatin1String(animal)}
                                  << picture << QString();
        }
        const QString fish = QStringLiteral("blue fish");
        // Differs from the known "Worm" in its first letter's case alone, so a comparison that
        // ignores case would fail here.
        QTest::newRow("worm") << QStringList{QStringLiteral("Animal=worm")} << Picture::Mox3
                              << fish;
        QTest::newRow("empty") << QStringList{QStringLiteral("Animal=")} << Picture::Mox3 << fish;
        // The record still has a line, but no "Animal" key at all, unlike the row before, where
        // the key is there with an empty value.
        QTest::newRow("missing") << QStringList{QStringLiteral("Name=Rex")} << Picture::Mox3
                                 << fish;
        QTest::newRow("egg") << QStringList{QStringLiteral("Animal=Egg")} << Picture::Mox3 << fish;
        // "Cat" is a known pet, so this row fails if the value is trimmed before it is looked up.
        QTest::newRow("trailing blank")
            << QStringList{QStringLiteral("Animal=Cat ")} << Picture::Mox3 << fish;
    }
    void petPicture()
    {
        QFETCH(QStringList, record);
        QFETCH(Picture, picture);
        QFETCH(QString, description);
        TestProgram t(record);
        // Read before the window loads, so that a write made by the load would show up as a
        // difference at the end.
        const QByteArray stored = fileContents(t.settingsFile());
        auto *window = static_cast<PetWindow *>(t.windows().load(QStringLiteral("frmMain")));
        const QLabel *imgPet = window->findChild<QLabel *>(QStringLiteral("imgPet"));
        QVERIFY(!imgPet->pixmap().isNull());
        // Equal cache keys mean that the label shares the very pixmap that Pictures hands out. A
        // copy redrawn or scaled on the way would get a key of its own, even if it looked the
        // same.
        QCOMPARE(imgPet->pixmap().cacheKey(), Pictures::pixmap(picture).cacheKey());
        QCOMPARE(iconImage(window->windowIcon()), iconImage(Pictures::icon(picture)));
        QVERIFY(!imgPet->accessibleName().isEmpty());
        // For an unknown animal the window icon must also equal the program's icon, and the bytes
        // of the record must be unchanged.
        if (!description.isEmpty()) {
            QCOMPARE(imgPet->accessibleName(), description);
            QCOMPARE(iconImage(window->windowIcon()), iconImage(Pictures::programIcon()));
            QCOMPARE(fileContents(t.settingsFile()), stored);
        }
    }

    // Each menu item is usable only when its window is part of the program; it then hides
    // the pet window and shows its own.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        // QTest stores a plain string literal streamed into a row as a QString, which matches the
        // column type declared above.
        QTest::newRow("Pet Statistics") << "mnuFile"
                                        << "File"
                                        << "mnuPetstat"
                                        << "Pet Statistics"
                                        << "frmPetstats";
        QTest::newRow("Instructions") << "mnuFile"
                                      << "File"
                                      << "intInt"
                                      << "Instructions"
                                      << "frmHelp";
        QTest::newRow("Reset Pet") << "mnuFile"
                                   << "File"
                                   << "mnuResetpet"
                                   << "Reset Pet"
                                   << "frmReset";
        QTest::newRow("About Moxikin 2") << "mnuAbout"
                                         << "About"
                                         << "mnuAboutMox"
                                         << "About Moxikin 2"
                                         << "frmAbout";
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, menuCaption);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        TestProgram p(adoptedPet(), TestProgram::Windows::PetWindowOnly);
        Form *pet = p.windows().show(QStringLiteral("frmMain"));
        auto *menuWidget = pet->findChild<QMenu *>(menu);
        auto *action = pet->findChild<QAction *>(item);
        QVERIFY(menuWidget && action);
        QCOMPARE(menuWidget->title(), menuCaption);
        QCOMPARE(action->text(), caption);

        // Emitting the signal stands for the player opening the menu, without a popup that would
        // have to be closed again.
        emit menuWidget->aboutToShow();
        QVERIFY(!action->isEnabled());
        // A disabled action ignores trigger(), so the pet window must stay visible and no other
        // window may be loaded.
        action->trigger();
        QVERIFY(pet->isVisible());
        QCOMPARE(p.windows().loadedNames(), QStringList{QStringLiteral("frmMain")});

        p.addStandIn(window);
        emit menuWidget->aboutToShow();
        QVERIFY(action->isEnabled());
        action->trigger();
        QVERIFY(!pet->isVisible());
        QVERIFY(p.windows().find(window)->isVisible());
        // Unloading the item's window must bring the pet window back, or the player would be left
        // with no window at all.
        p.windows().unload(window);
        QVERIFY(pet->isVisible());
    }

    // Once a second the pet steps along the 24 places of its walk, in a loop of 24 steps.
    void walk_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QPoint>("place");
        // Positions in twips, in the order of the walk. No two places share a left, so a left
        // alone is enough to tell where on the walk the pet stands.
        const QList<QPoint> places{
            {1800, 800}, {1100, 650},  {2500, 1900}, {3900, 1542}, {40, 500},    {3000, 740},
            {450, 925},  {2750, 720},  {1500, 820},  {2154, 1200}, {755, 550},   {3152, 1755},
            {406, 985},  {2088, 522},  {75, 75},     {1348, 752},  {1522, 1900}, {336, 999},
            {1852, 821}, {2133, 1241}, {412, 1410},  {1805, 502},  {750, 350},   {1200, 800},
        };
        // The starting place is not in the table, but its left of 1200 is also that of the 24th
        // place, and the first step from either leads to (1800, 800).
        QTest::newRow("at load") << 0 << QPoint(1200, 120);
        for (int n = 1; n <= 24; ++n)
            QTest::addRow("after %d", n) << n << places[n - 1];
        // These rows go past the end of the table to check the wrap. For 59 ticks, two loops use
        // up 48 steps, and the 11 left over lead to the eleventh place, places[10].
        QTest::newRow("after 25") << 25 << places[0];
        QTest::newRow("after 48") << 48 << places[23];
        QTest::newRow("after 59") << 59 << places[10];
    }
    void walk()
    {
        QFETCH(int, ticks);
        QFETCH(QPoint, place);
        TestProgram t({QStringLiteral("Name=Rex")});
        auto *window = static_cast<PetWindow *>(t.windows().load(QStringLiteral("frmMain")));
        // One tick is one interval of timMover, 1000 milliseconds, so the number of ticks is the
        // number of steps.
        t.clock().advance(1000 * ticks);
        QCOMPARE(t.pet().position(), place);
        const QWidget *imgPet = window->findChild<QLabel *>(QStringLiteral("imgPet"));
        // The pet keeps its position in twips and the picture is placed in pixels, so each
        // coordinate is converted before the comparison.
        QCOMPARE(imgPet->pos(), QPoint(twipsToPixels(place.x()), twipsToPixels(place.y())));
    }

    // A left that is not on the walk leaves the pet standing still.
    void walkOffTheTable()
    {
        TestProgram t(adoptedPet());
        t.windows().load(QStringLiteral("frmMain"));
        // 1201 is one twip beside the left of 1200 that is on the walk, so a search for the
        // nearest place would move the pet and fail. Ten seconds give the pet ten chances to step.
        t.pet().moveTo({1201, 300});
        t.clock().advance(10000);
        QCOMPARE(t.pet().position(), QPoint(1201, 300));
    }

    // While hidden the pet window still posts requests with a beep and walks; shown again it
    // has the request in its label.
    void hiddenWindowKeepsGoing()
    {
        TestProgram t(adoptedPet());
        auto *window = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        t.windows().hide(QStringLiteral("frmMain"));
        QVERIFY(!window->isVisible());
        // 245 seconds, which ends on the very tick that posts the feed request; hence exactly one
        // beep.
        t.clock().advance(70 * 3500);
        QCOMPARE(t.alerts().beeps, 1);
        QCOMPARE(t.pet().need(), feedText);
        QCOMPARE(t.pet().position(), QPoint(40, 500)); // 245 steps, 5 into the tenth loop
        t.windows().show(QStringLiteral("frmMain"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblNeed"))->text(), feedText);
    }

    // Death erases the record, stops every timer and closes every window, even when the
    // dying tick would have made the pet sick; a second death cannot start while the
    // message waits.
    void deathLeavesNothingBehind()
    {
        TestProgram t(
            adoptedPet({QStringLiteral("intCounter2=377"), QStringLiteral("intCounter3=2")}));
        t.addStandIn(QStringLiteral("frmStandIn"));
        // A QPointer turns null when its window is deleted, so the test can tell a window that
        // still exists from one that is gone without touching freed memory.
        QPointer<PetWindow> window =
            static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        t.pet().setNeed(cleanText);
        // Switched on by hand so that the death has running timers to stop. timPlay, at 38000, is
        // not due within the 17000 advanced below, but must be found stopped all the same.
        for (const char *name : {"timClean", "timPlay", "timSick"})
            t.pet().findChild<Timer *>(QLatin1StringView(name))->setEnabled(true);
        t.windows().hide(QStringLiteral("frmMain"));
        t.windows().show(QStringLiteral("frmStandIn"));

        QString needWhileWaiting;
        // Runs while the death message waits for its answer. Ten minutes would fire a timer of
        // 17000 some 35 times, so one left running could change the need or bring a second
        // message.
        t.alerts().whileWaiting = [&](const QString &) {
            needWhileWaiting = t.pet().need();
            t.clock().advance(10 * 60 * 1000);
        };
        // One interval of timClean, whose penalty of 5 takes the score from 377 to 382. timSick
        // has the same interval and falls due at the same moment.
        t.clock().advance(17000);

        QCOMPARE(t.alerts().messages,
                 QStringList{QStringLiteral("Your pet has died, you have neglected it to much. "
                                            "You must now start again!")});
        QCOMPARE(needWhileWaiting, cleanText);
        QCOMPARE(t.alerts().beeps, 0);
        // The window must outlive the message, because the tick that led to the death is still
        // being handled; it goes only after settle() below.
        QVERIFY(window);
        QVERIFY(!t.pet().isAlive());
        for (const Timer *each : t.pet().findChildren<Timer *>())
            QVERIFY2(!each->isEnabled(), qPrintable(each->objectName()));
        QFile file(t.settingsFile());
        if (file.open(QIODevice::ReadOnly))
            QCOMPARE(file.readAll().trimmed(), QByteArray());
        QCOMPARE(t.record().get(QStringLiteral("Name")), QString());

        // The windows close once the tick that killed the pet has run to its end.
        t.settle();
        QCOMPARE(t.windows().loadedCount(), 0);
        QVERIFY(!window);
        QVERIFY(t.ended());
        // An hour more on the clock shows that nothing left over from the dead pet raises another
        // message.
        t.clock().advance(60 * 60 * 1000);
        QCOMPARE(t.alerts().messages.size(), 1);
        if (file.open(QIODevice::ReadOnly))
            QCOMPARE(file.readAll().trimmed(), QByteArray());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPetWindow)
#include "test_petwindow.moc"
