// SPDX-License-Identifier: GPL-3.0-or-later
#include "testprogram.h"

#include "startup/translations.h"
#include "widgetkit/form.h"
#include "wizard/petchoicepage.h"
#include "wizard/petdetailspage.h"
#include "wizard/toychoicepage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <optional>

namespace {

// Drives the pages that set up a new pet: frmNext for the pet or egg, frmNext2 for the toy and
// frmNext3 for names and gender, after which frmMain opens. A test starts a TestProgram on a
// record of "key=value" lines, shows a page, clicks controls by object name and reads the outcome
// from the record, the settings file or the loaded windows. Choices are stored at the click, so
// pages can be left and reopened without losing them. The counters listed here are reset to 1
// whenever the pet page opens; intCounter6, the egg counter, is kept apart from them.
const QStringList startingCounters{
    QStringLiteral("intCounter1"), QStringLiteral("intCounter2"), QStringLiteral("intCounter3"),
    QStringLiteral("intCounter4"), QStringLiteral("intCounter5"),
};

// A key that is not stored compares equal to an empty text, which is how the tests check that
// nothing was written.
QString get(TestProgram &t, const char *key)
{
    return t.record().get(QString::fromLatin1(key));
}

// A failed check in this helper returns from the helper alone: the failure is recorded, but the
// calling test function goes on with its next line.
void click(Form *form, const QString &name)
{
    auto *button = form->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// Shows a page and clicks its controls in turn; the page must be loaded when clicked.
void clickOn(TestProgram &t, const char *page, const QStringList &controls)
{
    // The page is looked up again for each control, because a click such as cmdForward unloads it
    // and an older pointer would no longer be valid.
    for (const QString &control : controls) {
        Form *form = t.windows().find(QString::fromLatin1(page));
        QVERIFY2(form, page);
        click(form, control);
    }
}

// Types a text key by key, each key carrying one character as a keyboard or input method does.
void type(QLineEdit *box, const QString &text)
{
    QVERIFY(box);
    // Splitting by code point keeps a character such as 🐟, which takes two UTF-16 units in a
    // QString, in one key event rather than in two halves.
    const QList<uint> characters = text.toUcs4();
    for (const uint character : characters) {
        const QString key = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        // The key code is left unknown because the line edit inserts the event's text, so
        // characters found on no keyboard can be typed too.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        // sendEvent delivers the key directly and at once, so the box needs no focus and its text
        // is complete when this function returns.
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QCoreApplication::sendEvent(box, &release);
    }
}

} // namespace

// Qt Test makes one object of this class and calls the slots in turn. Tests share nothing through
// it, as each one builds its own TestProgram and record.
class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    // An egg gives the pet of its column for counters 1 to 5 and comes round again after;
    // odd counters still hatch a pet of the egg's section.
    void eggHatches_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("animal");
        // Pairs an egg's option number with its animals in counter order, so the animal for
        // counter 1 stands at index 0.
        const QList<std::pair<int, QStringList>> columns{
            {3, {"Lob", "Cute", "Crab", "SFish", "Squid"}},
            {12, {"Dog3", "Dog2", "Cat", "Cat2", "Dog"}},
            {14, {"Mox3", "Mox1", "Mox5", "Mox6", "Mox4"}},
            {19, {"Frog", "Liz", "Snake", "Turt", "Frog2"}},
            {30, {"But", "Bug", "Lady", "Spider", "Ear"}},
            {32, {"Alien", "Sq", "Blue", "Worm", "Omeba"}},
        };
        for (const auto &[option, animals] : columns) {
            for (int column = 1; column <= 5; ++column) {
                QTest::addRow("opt%d at %d", option, column)
                    << option << QString::number(column) << animals.at(column - 1);
            }
        }
        // The column is (counter - 1) modulo 5, counted from 0: counter 6 gives 5 mod 5 = 0, the
        // first animal again, and counter 7 below gives 1, the second.
        QTest::newRow("sea life at 6") << 3 << QStringLiteral("6") << QStringLiteral("Lob");
        QTest::newRow("misc at 7") << 32 << QStringLiteral("7") << QStringLiteral("Sq");
        QTest::newRow("insects at 11") << 30 << QStringLiteral("11") << QStringLiteral("But");
        QTest::newRow("reptiles at 10") << 19 << QStringLiteral("10") << QStringLiteral("Frog2");
        // 32767 - 1 = 32766, which leaves 1 when divided by 5, so the second animal hatches.
        QTest::newRow("largest counter") << 12 << QStringLiteral("32767") << QStringLiteral("Dog2");
        // Counters below 1 wrap backwards: 0 - 1 = -1 becomes column 4, the last animal. C++'s %
        // alone would leave -1, which is no valid index.
        QTest::newRow("zero") << 3 << QStringLiteral("0") << QStringLiteral("Squid");
        QTest::newRow("minus one") << 14 << QStringLiteral("-1") << QStringLiteral("Mox6");
        // -32768 - 1 = -32769 leaves -4 in C++, and adding 5 gives column 1, Cute. The subtraction
        // also falls below the 16-bit range, so it needs a wider type.
        QTest::newRow("smallest counter")
            << 3 << QStringLiteral("-32768") << QStringLiteral("Cute");
        QTest::newRow("unreadable reads as 1")
            << 32 << QStringLiteral("egg") << QStringLiteral("Alien");
        // The null text still produces the line "intCounter6=", so what is read here is an empty
        // value.
        QTest::newRow("missing reads as 1") << 19 << QString() << QStringLiteral("Frog");
    }
    void eggHatches()
    {
        QFETCH(int, option);
        QFETCH(QString, counter);
        QFETCH(QString, animal);
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=") + counter});
        Form *page = t.windows().show(QStringLiteral("frmNext"));
        QVERIFY(page);
        click(page, QStringLiteral("opt%1").arg(option));
        QCOMPARE(get(t, "Animal"), animal);
        // The working copy does not move on a click: the same egg gives the same pet again.
        click(page, QStringLiteral("opt1"));
        // The click on opt1 stored Crab and took the mark from the egg, so this is a fresh choice
        // and not a second click on a checked option.
        click(page, QStringLiteral("opt%1").arg(option));
        QCOMPARE(get(t, "Animal"), animal);
    }

    // Each pet option stores its own "Animal" value.
    void petOptionStoresAnimal_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("animal");
        // The numbers left out, 3, 12, 14, 19, 30 and 32, are the eggs, whose animal depends on
        // the counter and is tested above.
        const QList<std::pair<int, const char *>> pets{
            {1, "Crab"},  {2, "Lob"},    {4, "Cute"},  {5, "SFish"}, {6, "Squid"},   {7, "Cat"},
            {8, "Cat2"},  {9, "Dog"},    {10, "Dog2"}, {11, "Dog3"}, {13, "Mox1"},   {15, "Mox3"},
            {16, "Mox4"}, {17, "Mox5"},  {18, "Mox6"}, {20, "Frog"}, {21, "Turt"},   {22, "Frog2"},
            {23, "Liz"},  {24, "Snake"}, {25, "But"},  {26, "Ear"},  {27, "Spider"}, {28, "Lady"},
            {29, "Bug"},  {31, "Alien"}, {33, "Blue"}, {34, "Sq"},   {35, "Omeba"},  {36, "Worm"},
        };
        for (const auto &[option, animal] : pets)
            QTest::addRow("opt%d", option) << option << QString::fromLatin1(animal);
    }
    void petOptionStoresAnimal()
    {
        QFETCH(int, option);
        QFETCH(QString, animal);
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        Form *page = t.windows().show(QStringLiteral("frmNext"));
        click(page, QStringLiteral("opt%1").arg(option));
        QCOMPARE(get(t, "Animal"), animal);
        QVERIFY(page->findChild<QRadioButton *>(QStringLiteral("opt%1").arg(option))->isChecked());
    }

    // Opening the pet page writes the starting record and leaves the choices alone.
    void startingRecord()
    {
        // The record mixes two sorts of old values: the counters from 1 to 5 and the request text
        // must be overwritten, while Animal, Toy, Sex and intCounter6 must come through unchanged.
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=4"),
                       QStringLiteral("intCounter2=300"), QStringLiteral("IntCounter4=77"),
                       QStringLiteral("Feed=I'm hungry"), QStringLiteral("Animal=Worm"),
                       QStringLiteral("Toy=Bomb"), QStringLiteral("Sex=Female")});
        // Month, day, hour, minute and second are all single digits, so a missing leading zero in
        // the stored form would show.
        const QDateTime moment(QDate(2027, 1, 2), QTime(15, 4, 5));
        t.clock().setNow(moment);
        // A locale with its own digits must not change the stored form.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        auto *page = qobject_cast<PetChoicePage *>(t.windows().show(QStringLiteral("frmNext")));
        // Put back before the first check, because a failing QVERIFY returns at once and would
        // leave the Egyptian locale in force for the tests that follow.
        QLocale::setDefault(QLocale::c());
        QVERIFY(page);

        QCOMPARE(get(t, "Install"), QStringLiteral("2027-01-02 15:04:05"));
        // Parsing the stored text must give back the same moment, so nothing is lost between
        // writing and reading.
        QCOMPARE(QDateTime::fromString(get(t, "Install"), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 moment);
        for (const QString &counter : startingCounters)
            QCOMPARE(t.record().get(counter), QStringLiteral("1"));
        QCOMPARE(get(t, "Sick"), sickText);
        QCOMPARE(get(t, "Play"), playText);
        QCOMPARE(get(t, "Feed"), feedText);
        QCOMPARE(get(t, "Clean"), cleanText);
        QCOMPARE(get(t, "Animal"), QStringLiteral("Worm"));
        QCOMPARE(get(t, "Toy"), QStringLiteral("Bomb"));
        QCOMPARE(get(t, "Sex"), QStringLiteral("Female"));
        QCOMPARE(get(t, "intCounter6"), QStringLiteral("4"));
        QCOMPARE(get(t, "Name"), QString());
        // The page holds its own copy of the egg counter, taken from the record when it opens. The
        // cast is there because QCOMPARE wants both sides of one type.
        QCOMPARE(int(page->eggCounter()), 4);
    }

    // The pet page opens with nothing chosen, and its 36 options are one group.
    void petPageIsOneGroup()
    {
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        Form *page = t.windows().show(QStringLiteral("frmNext"));
        const auto options = page->findChildren<QRadioButton *>();
        // Thirty pets and six eggs.
        QCOMPARE(options.size(), 36);
        QSet<QString> names;
        for (const QRadioButton *option : options) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->accessibleName().isEmpty());
            names.insert(option->accessibleName());
        }
        // The set drops repeated names, so a size of 36 means that a screen reader announces no
        // two options alike.
        QCOMPARE(names.size(), 36);
        click(page, QStringLiteral("opt1"));
        // The first and last options are clicked in turn; if they belonged to separate groups,
        // both would stay checked and the count below would be 2.
        click(page, QStringLiteral("opt36"));
        int checked = 0;
        for (const QRadioButton *option : options)
            checked += option->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(page->findChild<QRadioButton *>(QStringLiteral("opt36"))->isChecked());
        // The pet page is the first of the three, so there is nowhere to go back to.
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("cmdBack"))->isEnabled());
    }

    // Among pets and eggs, the last click before FORWARD decides.
    void lastClickDecides()
    {
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        t.windows().show(QStringLiteral("frmNext"));
        // opt7 stores Cat, then the egg opt32 replaces it with Alien, its first animal, since the
        // egg counter is 1.
        clickOn(t, "frmNext", {QStringLiteral("opt7"), QStringLiteral("opt32")});
        QCOMPARE(get(t, "Animal"), QStringLiteral("Alien"));
        // An egg between two pets leaves no trace: the record goes from Turt to Lob to Mox4.
        clickOn(t, "frmNext",
                {QStringLiteral("opt21"), QStringLiteral("opt3"), QStringLiteral("opt16")});
        QCOMPARE(get(t, "Animal"), QStringLiteral("Mox4"));
        // FORWARD must not store an animal of its own, or hatch an egg again with the raised
        // counter.
        clickOn(t, "frmNext", {QStringLiteral("cmdForward")});
        QCOMPARE(get(t, "Animal"), QStringLiteral("Mox4"));
    }

    // FORWARD adds 1 to the egg counter, stopping at the top of the range.
    void forwardCountsEggs_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("fresh") << QStringLiteral("1") << QStringLiteral("2");
        QTest::newRow("past the table") << QStringLiteral("5") << QStringLiteral("6");
        // One more would leave the signed 16-bit range, so the counter stays at its top instead of
        // wrapping to -32768.
        QTest::newRow("largest") << QStringLiteral("32767") << QStringLiteral("32767");
        QTest::newRow("smallest") << QStringLiteral("-32768") << QStringLiteral("-32767");
        // Text that is no number counts as 1, the same rule as for hatching, so FORWARD stores 2.
        QTest::newRow("unreadable") << QStringLiteral("two") << QStringLiteral("2");
    }
    void forwardCountsEggs()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=") + before});
        t.windows().show(QStringLiteral("frmNext"));
        // opt1 comes first because FORWARD stays disabled until the record holds a known animal.
        clickOn(t, "frmNext", {QStringLiteral("opt1"), QStringLiteral("cmdForward")});
        // Lets pending work finish before checking which windows are loaded and that the program
        // is still running.
        t.settle();
        QCOMPARE(get(t, "intCounter6"), after);
        QCOMPARE(get(t, "Animal"), QStringLiteral("Crab"));
        // The page has to be unloaded and not just hidden; a later BACK then builds it anew, which
        // rewrites the starting record.
        QVERIFY(!t.windows().find(QStringLiteral("frmNext")));
        Form *toys = t.windows().find(QStringLiteral("frmNext2"));
        QVERIFY(toys && toys->isVisible());
        QVERIFY(!t.ended());
    }

    // BACK from the toy page opens the pet page anew: starting record rewritten, next egg column.
    void backRewritesStartingRecord()
    {
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCOunter6=1")});
        t.windows().show(QStringLiteral("frmNext"));
        // The egg hatches Lob at counter 1, and FORWARD then raises the counter to 2.
        clickOn(t, "frmNext", {QStringLiteral("opt3"), QStringLiteral("cmdForward")});
        QCOMPARE(get(t, "Animal"), QStringLiteral("Lob"));
        clickOn(t, "frmNext2", {QStringLiteral("opt2")});

        // These values differ from the starting ones, so the checks after BACK can tell a
        // rewritten record from one left alone.
        for (const QString &counter : startingCounters)
            t.record().save(counter, QStringLiteral("9"));
        t.record().save(QStringLiteral("Play"), QStringLiteral("changed"));
        const QDateTime later(QDate(2026, 7, 1), QTime(8, 30, 0));
        // Moving the clock makes a newly written Install differ from the one stored at the first
        // opening.
        t.clock().setNow(later);

        clickOn(t, "frmNext2", {QStringLiteral("cmdBack")});
        t.settle();
        QVERIFY(!t.windows().find(QStringLiteral("frmNext2")));
        Form *page = t.windows().find(QStringLiteral("frmNext"));
        QVERIFY(page && page->isVisible());
        QCOMPARE(get(t, "Install"), QStringLiteral("2026-07-01 08:30:00"));
        for (const QString &counter : startingCounters)
            QCOMPARE(t.record().get(counter), QStringLiteral("1"));
        QCOMPARE(get(t, "Play"), playText);
        // The toy clicked before BACK is a choice, not part of the starting record, so reopening
        // the pet page keeps it.
        QCOMPARE(get(t, "Toy"), QStringLiteral("Plane"));
        for (const QRadioButton *option : page->findChildren<QRadioButton *>())
            QVERIFY(!option->isChecked());

        click(page, QStringLiteral("opt3"));
        // The reopened page reads the raised counter, 2, so the same egg now gives its second
        // animal.
        QCOMPARE(get(t, "Animal"), QStringLiteral("Cute"));
    }

    // Each toy option stores its "Toy" value; the last click decides.
    void toyOptionStoresToy_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("toy");
        QTest::newRow("opt1") << 1 << QStringLiteral("Eight");
        QTest::newRow("opt2") << 2 << QStringLiteral("Plane");
        QTest::newRow("opt3") << 3 << QStringLiteral("Cube");
        QTest::newRow("opt4") << 4 << QStringLiteral("Dice");
        QTest::newRow("opt5") << 5 << QStringLiteral("Marb");
        QTest::newRow("opt6") << 6 << QStringLiteral("Bomb");
    }
    void toyOptionStoresToy()
    {
        QFETCH(int, option);
        QFETCH(QString, toy);
        TestProgram t;
        Form *page = t.windows().show(QStringLiteral("frmNext2"));
        for (const QRadioButton *other : page->findChildren<QRadioButton *>())
            QVERIFY(!other->isChecked());
        // Clicks a different toy first: option % 6 + 1 is the next number, and wraps from 6 to 1.
        // The value checked below must therefore come from the second click.
        click(page, QStringLiteral("opt%1").arg(option % 6 + 1));
        click(page, QStringLiteral("opt%1").arg(option));
        QCOMPARE(get(t, "Toy"), toy);
        QCOMPARE(page->findChildren<QRadioButton *>().size(), 6);
        // The toy clicked first has lost its mark, as it must when the six options form one group.
        QVERIFY(!page->findChild<QRadioButton *>(QStringLiteral("opt%1").arg(option % 6 + 1))
                     ->isChecked());
    }

    // Toy and gender, stored when clicked, survive going BACK and FORWARD without a new choice.
    void choicesSurviveBackAndForward()
    {
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        t.windows().show(QStringLiteral("frmNext"));
        clickOn(t, "frmNext", {QStringLiteral("opt9"), QStringLiteral("cmdForward")});
        clickOn(t, "frmNext2", {QStringLiteral("opt4"), QStringLiteral("cmdForward")});
        // Both genders are clicked, so the record has to follow the second click.
        clickOn(t, "frmNext3", {QStringLiteral("optFemale"), QStringLiteral("optMale")});
        QCOMPARE(get(t, "Sex"), QStringLiteral("Male"));
        clickOn(t, "frmNext3", {QStringLiteral("cmdBack")});
        clickOn(t, "frmNext2", {QStringLiteral("cmdBack")});
        // No animal is clicked on this visit; FORWARD is open because Dog is still in the record.
        clickOn(t, "frmNext", {QStringLiteral("cmdForward")});
        clickOn(t, "frmNext2", {QStringLiteral("cmdForward")});
        t.settle();
        // Moving between pages leaves none of them loaded behind the current one.
        QCOMPARE(t.windows().loadedNames(), QStringList{QStringLiteral("frmNext3")});
        Form *details = t.windows().find(QStringLiteral("frmNext3"));
        // The record says Male, yet neither option is marked, since a page does not show an
        // earlier choice when it opens.
        QVERIFY(!details->findChild<QRadioButton *>(QStringLiteral("optMale"))->isChecked());
        QVERIFY(!details->findChild<QRadioButton *>(QStringLiteral("optFemale"))->isChecked());
        clickOn(t, "frmNext3", {QStringLiteral("cmdFinish")});
        QCOMPARE(get(t, "Animal"), QStringLiteral("Dog"));
        QCOMPARE(get(t, "Toy"), QStringLiteral("Dice"));
        QCOMPARE(get(t, "Sex"), QStringLiteral("Male"));
        // FORWARD was clicked twice on the pet page, so the counter went from 1 to 3; the toy
        // page's FORWARD and both BACK clicks do not count.
        QCOMPARE(get(t, "intCounter6"), QStringLiteral("3"));
    }

    // FORWARD and FINISH stay unavailable while their page's choice is missing from the
    // record, and say why in the page's own words to the pointer and to screen readers; no
    // way of pressing them leaves the page or writes anything. The choice opens the way,
    // with the button's own tooltip back.
    void wayOnWaitsForChoice_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("next");
        // The three records build on each other, so a row for a later page already holds the
        // choices of the earlier pages and lacks its own.
        const QStringList fresh{QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")};
        const QStringList pet = fresh + QStringList{QStringLiteral("Animal=Lob")};
        const QStringList toy = pet + QStringList{QStringLiteral("Toy=Dice")};
        const QString choosePet = QStringLiteral("Please Choose Your Pet");
        const QString chooseToy = QStringLiteral("Pick your pets toy!");
        const QString chooseSex = QStringLiteral("Please Choose your Pets Gender.");
        QTest::newRow("no animal")
            << "frmNext" << fresh << "cmdForward" << choosePet << "Next Selections"
            << "opt5"
            << "frmNext2";
        // Stored values are compared with regard to case: "worm" is not the known "Worm" and
        // counts as no choice, like "dice" and "male" in the rows below.
        QTest::newRow("unknown animal")
            << "frmNext" << fresh + QStringList{QStringLiteral("Animal=worm")} << "cmdForward"
            << choosePet << "Next Selections"
            << "opt32"
            << "frmNext2";
        QTest::newRow("no toy") << "frmNext2" << pet << "cmdForward" << chooseToy
                                << "Next Selection"
                                << "opt6"
                                << "frmNext3";
        QTest::newRow("unknown toy") << "frmNext2" << pet + QStringList{QStringLiteral("Toy=dice")}
                                     << "cmdForward" << chooseToy << "Next Selection"
                                     << "opt1"
                                     << "frmNext3";
        // The last page has FINISH in place of FORWARD, and it leads to the pet window rather than
        // to another page.
        QTest::newRow("no sex") << "frmNext3" << toy << "cmdFinish" << chooseSex << "Finish"
                                << "optFemale"
                                << "frmMain";
        QTest::newRow("unknown sex") << "frmNext3" << toy + QStringList{QStringLiteral("Sex=male")}
                                     << "cmdFinish" << chooseSex << "Finish"
                                     << "optMale"
                                     << "frmMain";
    }
    void wayOnWaitsForChoice()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, record);
        QFETCH(QString, button);
        QFETCH(QString, why);
        QFETCH(QString, toolTip);
        QFETCH(QString, option);
        QFETCH(QString, next);
        TestProgram t(record);
        Form *form = t.windows().show(page);
        QVERIFY(form);
        auto *way = form->findChild<QPushButton *>(button);
        QVERIFY(way);
        QVERIFY(!way->isEnabled());
        QCOMPARE(way->toolTip(), why);
        QCOMPARE(way->accessibleDescription(), why);

        // The snapshot is taken after the page has opened, because opening the pet page itself
        // writes to the file.
        const QByteArray before = fileContents(t.settingsFile());
        QTest::mouseClick(way, Qt::LeftButton);
        // Calls the button's handler directly, past the disabled button, so the handler must check
        // for the choice itself and not rely on the button's state.
        if (auto *pets = qobject_cast<PetChoicePage *>(form))
            pets->cmdForward_Click();
        else if (auto *toys = qobject_cast<ToyChoicePage *>(form))
            toys->cmdForward_Click();
        else if (auto *details = qobject_cast<PetDetailsPage *>(form))
            details->cmdFinish_Click();
        t.settle();
        // The page must still be the one loaded window: it has not closed, and the next page has
        // not opened behind it.
        QCOMPARE(t.windows().loadedNames(), QStringList{page});
        QCOMPARE(fileContents(t.settingsFile()), before);

        // A single click must enable the button on the page as it stands, without reopening it.
        click(form, option);
        QVERIFY(way->isEnabled());
        QCOMPARE(way->toolTip(), toolTip);
        // The reason is taken away again, so a screen reader does not go on announcing a choice
        // that has been made.
        QCOMPARE(way->accessibleDescription(), QString());
        QTest::mouseClick(way, Qt::LeftButton);
        t.settle();
        QVERIFY(!t.windows().find(page));
        Form *after = t.windows().find(next);
        QVERIFY(after && after->isVisible());
    }

    // A choice stored on an earlier visit is still the page's choice: the way on is open
    // although the page, as always, opens with no option shown chosen, and the choice stays.
    void wayOnKeepsEarlierChoice_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("next");
        // Each row stores the choice of its own page and no other, so a page's way on depends on
        // that choice alone and not on the earlier pages' choices.
        QTest::newRow("animal") << "frmNext"
                                << "Animal=Worm"
                                << "cmdForward"
                                << "frmNext2";
        QTest::newRow("toy") << "frmNext2"
                             << "Toy=Bomb"
                             << "cmdForward"
                             << "frmNext3";
        QTest::newRow("sex") << "frmNext3"
                             << "Sex=Male"
                             << "cmdFinish"
                             << "frmMain";
    }
    void wayOnKeepsEarlierChoice()
    {
        QFETCH(QString, page);
        QFETCH(QString, line);
        QFETCH(QString, button);
        QFETCH(QString, next);
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1"), line});
        Form *form = t.windows().show(page);
        // Nothing is marked, so the open button checked below must get its state from the record.
        for (const QRadioButton *option : form->findChildren<QRadioButton *>())
            QVERIFY(!option->isChecked());
        auto *way = form->findChild<QPushButton *>(button);
        QVERIFY(way->isEnabled());
        QVERIFY(way->accessibleDescription().isEmpty());
        QTest::mouseClick(way, Qt::LeftButton);
        t.settle();
        QVERIFY(t.windows().find(next));
        // Splits the row's line at the equals sign: "Animal=Worm" gives the key Animal and the
        // expected value Worm, which must be the same after the page is left.
        QCOMPARE(t.record().get(line.section(QLatin1Char('='), 0, 0)),
                 line.section(QLatin1Char('='), 1));
    }

    // A click on an option's picture, or on a toy's text, chooses the option as a click on
    // the option itself does: stored, shown chosen, focused, and the way on open.
    void besideChooses_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QList<std::pair<int, const char *>> pets{
            {1, "Crab"},  {2, "Lob"},    {4, "Cute"},  {5, "SFish"}, {6, "Squid"},   {7, "Cat"},
            {8, "Cat2"},  {9, "Dog"},    {10, "Dog2"}, {11, "Dog3"}, {13, "Mox1"},   {15, "Mox3"},
            {16, "Mox4"}, {17, "Mox5"},  {18, "Mox6"}, {20, "Frog"}, {21, "Turt"},   {22, "Frog2"},
            {23, "Liz"},  {24, "Snake"}, {25, "But"},  {26, "Ear"},  {27, "Spider"}, {28, "Lady"},
            {29, "Bug"},  {31, "Alien"}, {33, "Blue"}, {34, "Sq"},   {35, "Omeba"},  {36, "Worm"},
        };
        // A pet's picture carries the number of its option, img7 for opt7; the eggs' pictures are
        // numbered separately and follow below.
        for (const auto &[number, animal] : pets) {
            QTest::addRow("img%d", number)
                << "frmNext" << QStringLiteral("img%1").arg(number)
                << QStringLiteral("opt%1").arg(number) << "Animal" << QString::fromLatin1(animal);
        }
        // The eggs hatch their first column: the egg counter starts at 1.
        const QList<std::pair<int, const char *>> eggs{{3, "Lob"},   {12, "Dog3"}, {14, "Mox3"},
                                                       {19, "Frog"}, {30, "But"},  {32, "Alien"}};
        // The position in the list gives the picture's number: index 0 pairs imgEgg1 with opt3,
        // and index 5 pairs imgEgg6 with opt32.
        for (qsizetype i = 0; i < eggs.size(); ++i) {
            const auto &[number, animal] = eggs[i];
            QTest::addRow("imgEgg%d", int(i) + 1)
                << "frmNext" << QStringLiteral("imgEgg%1").arg(i + 1)
                << QStringLiteral("opt%1").arg(number) << "Animal" << QString::fromLatin1(animal);
        }
        const QStringList toys{"Eight", "Plane", "Cube", "Dice", "Marb", "Bomb"};
        for (int number = 1; number <= 6; ++number) {
            // A toy can be chosen by its picture, its text or its option, so six toys give twelve
            // rows here. The pet page's rows cover pictures only.
            for (const char *beside : {"img", "lbl"}) {
                QTest::addRow("toy %s%d", beside, number)
                    << "frmNext2" << QStringLiteral("%1%2").arg(QLatin1String(beside)).arg(number)
                    << QStringLiteral("opt%1").arg(number) << "Toy" << toys.at(number - 1);
            }
        }
    }
    void besideChooses()
    {
        QFETCH(QString, page);
        QFETCH(QString, beside);
        QFETCH(QString, option);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        Form *form = t.windows().show(page);
        auto *target = form->findChild<QLabel *>(beside);
        QVERIFY(target);
        auto *radio = form->findChild<QRadioButton *>(option);
        // A press that ends away from the picture chooses nothing, as on a button.
        QTest::mousePress(target, Qt::LeftButton);
        // The point is in the label's own coordinates, so (-5, -5) lies outside its top left
        // corner and the press is abandoned.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(!radio->isChecked());
        QCOMPARE(t.record().get(key), QString());

        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(t.record().get(key), value);
        QVERIFY(radio->isChecked());
        // Asks the form which child holds its focus, which works even if the window is not the
        // active one on the desktop.
        QCOMPARE(form->focusWidget(), radio);
        QVERIFY(form->findChild<QPushButton *>(QStringLiteral("cmdForward"))->isEnabled());
    }

    // Each option stands level with the picture it chooses: the middle of its circle within
    // a pixel of the middle of the picture, in every language and at the scale of the run
    // (the suite runs again at twice the size).
    void optionsLevelWithPictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("picture");
        // The null text at the front stands for English, which needs no catalogue; the test loads
        // none for it.
        const QStringList languages = QStringList{QString()} + Translations::shipped();
        for (const QString &language : languages) {
            const QByteArray name = language.isEmpty() ? "en" : language.toLatin1();
            const QStringList eggs{"3", "12", "14", "19", "30", "32"};
            for (int number = 1; number <= 36; ++number) {
                // Gives -1 for a pet, whose picture has the option's number, and otherwise the
                // egg's place in the list: option 14 is at index 2, so its picture is imgEgg3.
                const qsizetype egg = eggs.indexOf(QString::number(number));
                QTest::addRow("%s opt%d", name.constData(), number)
                    << language << "frmNext" << QStringLiteral("opt%1").arg(number)
                    << (egg < 0 ? QStringLiteral("img%1").arg(number)
                                : QStringLiteral("imgEgg%1").arg(egg + 1));
            }
            for (int number = 1; number <= 6; ++number) {
                QTest::addRow("%s toy opt%d", name.constData(), number)
                    << language << "frmNext2" << QStringLiteral("opt%1").arg(number)
                    << QStringLiteral("img%1").arg(number);
            }
        }
    }
    void optionsLevelWithPictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, picture);
        // Declared before the program, so the catalogue is loaded before the page is built and
        // removed only after the program is gone. For English it stays empty.
        std::optional<Translations> translations;
        if (!language.isEmpty())
            translations.emplace(QStringList{language});
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        Form *form = t.windows().show(page);
        auto *radio = form->findChild<QRadioButton *>(option);
        auto *image = form->findChild<QLabel *>(picture);
        QVERIFY(radio && image);
        QStyleOptionButton style;
        // Copies the button's size, state and layout direction into the option, which the style
        // needs to place the circle.
        style.initFrom(radio);
        // Measures the circle alone, because the button's own rectangle can be taller than the
        // circle or hold a text as well.
        const QRect circle =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, radio);
        // Circle and picture belong to different widgets, so both are converted to the form's
        // coordinates before they are compared.
        const QRectF circleOnPage(QPointF(radio->mapTo(form, circle.topLeft())), circle.size());
        // The size in device-independent pixels matches widget coordinates at any scale; at twice
        // the size, the pixmap's raw size would be double and move its middle.
        const QRectF pictureOnPage(QPointF(image->mapTo(form, QPoint(0, 0))),
                                   image->pixmap().deviceIndependentSize());
        // A label without a pixmap would have an empty rectangle, and the comparison below would
        // then measure nothing.
        QVERIFY(!pictureOnPage.isEmpty());
        QVERIFY2(qAbs(circleOnPage.center().y() - pictureOnPage.center().y()) <= 1.0,
                 qPrintable(QStringLiteral("circle's middle at %1, picture's at %2")
                                .arg(circleOnPage.center().y())
                                .arg(pictureOnPage.center().y())));
        // Beside it, to its right, and not over it.
        QVERIFY(circleOnPage.left() >= pictureOnPage.right());
    }

    // FINISH stores the three boxes exactly as typed, empty ones as empty texts.
    void finishStoresTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("yourName");
        QTest::addColumn<QString>("country");
        QTest::newRow("plain") << QStringLiteral("Rex") << QStringLiteral("Sam")
                               << QStringLiteral("Leeds");
        // Leading, trailing and doubled spaces must all come back, so the boxes are neither
        // trimmed nor tidied.
        QTest::newRow("blanks") << QStringLiteral("  Rex  ") << QStringLiteral(" ")
                                << QStringLiteral("Little  Snoring ");
        // Covers a character beyond 16 bits, other scripts and accented letters, both in the
        // typing and in the settings file.
        QTest::newRow("unicode") << QStringLiteral("Zoë 🐟") << QStringLiteral("漢字 ﷽")
                                 << QStringLiteral("Łódź");
        // These characters have a meaning in the settings file itself, such as the section's
        // heading or the sign between key and value, and must be read back as plain text.
        QTest::newRow("file syntax") << QStringLiteral("= ; [ ] \" \\ #")
                                     << QStringLiteral("[Pet Data]") << QStringLiteral("a=b;c");
        // The record starts with "old" under the three keys, so an empty box has to overwrite the
        // earlier value rather than leave it.
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void finishStoresTyping()
    {
        QFETCH(QString, name);
        QFETCH(QString, yourName);
        QFETCH(QString, country);
        // The gender was chosen on an earlier visit of the page.
        TestProgram t({QStringLiteral("Name=old"), QStringLiteral("Your Name=old"),
                       QStringLiteral("Country=old"), QStringLiteral("Sex=Female")});
        Form *page = t.windows().show(QStringLiteral("frmNext3"));
        type(page->findChild<QLineEdit *>(QStringLiteral("txtName")), name);
        type(page->findChild<QLineEdit *>(QStringLiteral("txtNamey")), yourName);
        type(page->findChild<QLineEdit *>(QStringLiteral("txtCountry")), country);
        click(page, QStringLiteral("cmdFinish"));
        t.settle();

        // A second record opened on the same file checks what reached the disk, apart from what
        // the running program holds.
        PetRecord stored(t.settingsFile());
        QCOMPARE(stored.get(QStringLiteral("Name")), name);
        QCOMPARE(stored.get(QStringLiteral("Your Name")), yourName);
        QCOMPARE(stored.get(QStringLiteral("Country")), country);
        QVERIFY(!t.windows().find(QStringLiteral("frmNext3")));
        Form *petWindow = t.windows().find(QStringLiteral("frmMain"));
        QVERIFY(petWindow && petWindow->isVisible());
        // The pet window is loaded when the details page goes, so the program does not run out of
        // windows and end.
        QVERIFY(!t.ended());
    }

    // EXIT or the close box on any page ends the program with no name stored.
    void leavingEndsProgram_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("closeBox");
        for (const char *page : {"frmNext", "frmNext2", "frmNext3"}) {
            QTest::addRow("%s EXIT", page) << QString::fromLatin1(page) << false;
            QTest::addRow("%s close box", page) << QString::fromLatin1(page) << true;
        }
    }
    void leavingEndsProgram()
    {
        QFETCH(QString, page);
        QFETCH(bool, closeBox);
        TestProgram t({QStringLiteral("Done=Done"), QStringLiteral("intCounter6=1")});
        Form *form = t.windows().show(page);
        QVERIFY(form);
        // Only the details page has this box; on the other two findChild returns null and the
        // typing is skipped. A name typed but not confirmed with FINISH must not be stored.
        if (auto *name = form->findChild<QLineEdit *>(QStringLiteral("txtName")))
            type(name, QStringLiteral("Rex"));
        if (closeBox)
            form->close();
        else
            click(form, QStringLiteral("cmdExit"));
        t.settle();
        // With its one page gone no window is left, and that ends the program, whether the page
        // went by EXIT or by the close box.
        QVERIFY(t.ended());
        QCOMPARE(t.windows().loadedCount(), 0);
        QCOMPARE(get(t, "Name"), QString());
    }
};

// Widgets need the QApplication that this main() creates, and the moc output below belongs to the
// class defined in this source file.
QTEST_MAIN(TestWizard)
#include "test_wizard.moc"
