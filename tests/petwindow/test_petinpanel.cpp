// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxscript.h"
#include "standindesktop.h"
#include "testprogram.h"

#include "desktop/autostartentry.h"
#include "petwindow/petwindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

constexpr int tick = 3500;
constexpr int feedRequest = 70 * tick;
constexpr int cleanRequest = 380 * tick;

QAction *item(Form *pet, const char *name)
{
    return pet->findChild<QAction *>(QLatin1StringView(name));
}

// The tooltip's text line by line, as hosts show it: it holds no markup, and a line break
// starts a new line.
QStringList shownLines(const StatusNotifierToolTip &toolTip)
{
    return toolTip.description.split(QLatin1Char('\n'));
}

QStringList menuTexts(const QList<PanelMenuEntry> &menu)
{
    QStringList texts;
    for (const PanelMenuEntry &entry : menu) {
        texts.append(entry.separator ? QStringLiteral("-")
                                     : entry.text() + (entry.checked     ? QStringLiteral(" [x]")
                                                       : entry.checkable ? QStringLiteral(" [ ]")
                                                                         : QString()));
    }
    return texts;
}

const QString warning =
    QStringLiteral("Rex is close to dying of neglect! Answer its requests in time to save it.");

// Another language, as far as the title needs one: the request and the title's templates.
class TitleTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString key =
            QLatin1StringView(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
        if (key == QStringLiteral("NeedTexts|") + cleanText)
            return QStringLiteral("Pen dirty");
        if (key == QStringLiteral("PetInPanel|%1: %2"))
            return QStringLiteral("%1 - %2");
        if (key == QStringLiteral("PetInPanel|%1: %2 %3"))
            return QStringLiteral("%1 - %2 / %3");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The pet in the panel, read as a panel reads it: a StatusNotifierWatcher and a host of the
// test's own on a private session bus, which the program takes for the desktop's.
class TestPetInPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInDesktop> m_desktop;

    PanelStandIn &panel() { return *m_desktop->panel; }
    PanelItemView *shownItem() { return panel().shownItem(); }

private slots:
    void initTestCase()
    {
        m_desktop = StandInDesktop::start(StandInDesktop::ProgramsBus | StandInDesktop::Panel);
    }

    // Off until the player turns it on; then it shows the pet, what it asks and how near its
    // death it is, and goes while the choice is off and at the pet's death.
    void followsThePet()
    {
        // The dirty pen away from the counts that make the pet sick.
        TestProgram t(
            adoptedPet({QStringLiteral("intCounter2=151"), QStringLiteral("intCounter3=4")}));
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        t.settle();
        QVERIFY(panel().items().isEmpty());

        item(pet, "mnuShowInPanel")->trigger();
        QTRY_VERIFY(shownItem());
        PanelItemView *view = shownItem();
        QCOMPARE(view->title(), QStringLiteral("Rex in Perth"));
        QCOMPARE(view->toolTip().title, QStringLiteral("Rex in Perth"));
        QCOMPARE(view->status(), QStringLiteral("Active"));
        QCOMPARE(shownLines(view->toolTip()), QStringList{QStringLiteral("No request")});
        QCOMPARE(menuTexts(view->menu),
                 QStringList({"Bring Rex Forward", "-", "Sleep While I'm Away [ ]",
                              "Start With My Session [ ]", "Keep Rex Above Other Windows [ ]",
                              "Show Rex In The Panel [x]", "-", "Exit"}));
        QVERIFY(!view->icon().isEmpty());
        QVERIFY(view->attentionIcon() != view->icon());

        t.clock().advance(feedRequest);
        QTRY_COMPARE(view->status(), QStringLiteral("NeedsAttention"));
        QTRY_COMPARE(shownLines(view->toolTip()), QStringList{feedText});
        const StatusNotifierPixmaps requestIcon = view->attentionIcon();
        QTRY_COMPARE(view->icon(), requestIcon);
        pet->cmdFeed_Click();
        QTRY_COMPARE(view->status(), QStringLiteral("Active"));
        QTRY_COMPARE(shownLines(view->toolTip()), QStringList{QStringLiteral("No request")});
        QTRY_VERIFY(view->icon() != requestIcon);

        // Two penalties of the clean request take the score past the mark: 151 + 5 + 5.
        t.clock().advance(cleanRequest - feedRequest + 2 * 17000);
        QCOMPARE(t.record().get(QStringLiteral("intCounter2")), QStringLiteral("161"));
        QTRY_COMPARE(shownLines(view->toolTip()), QStringList({cleanText, warning}));
        QTRY_VERIFY(view->attentionIcon() != requestIcon);
        QCOMPARE(view->status(), QStringLiteral("NeedsAttention"));

        item(pet, "mnuShowInPanel")->trigger();
        QTRY_VERIFY(panel().items().isEmpty());
        QVERIFY(!t.program().choices().isOn(Choices::showInPanel));
        item(pet, "mnuShowInPanel")->trigger();
        QTRY_VERIFY(shownItem());

        // Nothing in the panel warns behind the death message.
        bool shownUnderTheMessage = true;
        t.alerts().whileWaiting = [&](const QString &) {
            shownUnderTheMessage =
                !QTest::qWaitFor([&] { return panel().items().isEmpty(); }, 1000);
        };
        t.record().save(QStringLiteral("intCounter2"), QStringLiteral("380"));
        t.clock().advance(17000);
        t.settle();
        QVERIFY(!t.pet().isAlive());
        QCOMPARE(t.alerts().messages.size(), 2); // the thanks, the death
        QVERIFY(!shownUnderTheMessage);
        QTRY_VERIFY(panel().items().isEmpty());
        QVERIFY(t.program().choices().isOn(Choices::showInPanel));
    }

    // Where a panel shows the item's title alone (LXQt), the title tells the request while it
    // stands and the warning past the danger mark, in the player's language; the record keeps
    // the request as written.
    void titleAloneTells_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::newRow("English") << false;
        QTest::newRow("translated") << true;
    }
    void titleAloneTells()
    {
        QFETCH(bool, translated);
        TitleTranslator translator;
        if (translated)
            QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString request = translated ? QStringLiteral("Pen dirty") : cleanText;
        const QString twoParts = translated ? QStringLiteral("%1 - %2") : QStringLiteral("%1: %2");
        TestProgram t(
            adoptedPet({QStringLiteral("intCounter2=151"), QStringLiteral("intCounter3=4")}));
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        QTRY_VERIFY(shownItem());
        PanelItemView *view = shownItem();
        QCOMPARE(view->title(), QStringLiteral("Rex in Perth"));

        t.clock().advance(cleanRequest);
        QCOMPARE(t.pet().need(), cleanText);
        QTRY_COMPARE(view->title(), twoParts.arg(QStringLiteral("Rex in Perth"), request));
        t.clock().advance(2 * 17000);
        QVERIFY(t.pet().isInDanger());
        QTRY_COMPARE(view->title(),
                     (translated ? QStringLiteral("%1 - %2 / %3") : QStringLiteral("%1: %2 %3"))
                         .arg(QStringLiteral("Rex in Perth"), request, warning));
        pet->cmdClean_Click();
        QTRY_COMPARE(view->title(), twoParts.arg(QStringLiteral("Rex in Perth"), warning));
    }

    // A sleeping pet says so; the menu's choices are read afresh before the panel opens it.
    void sleepAndChoicesShow()
    {
        TestProgram t(adoptedPet());
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QTRY_VERIFY(shownItem());
        PanelItemView *view = shownItem();
        t.pet().setAsleep(true);
        QTRY_COMPARE(shownLines(view->toolTip()),
                     QStringList({QStringLiteral("No request"),
                                  QStringLiteral("Asleep while you are away")}));

        // The desktop's settings add the entry behind the game's back.
        QVERIFY(AutostartEntry(QCoreApplication::applicationFilePath()).add());
        view->aboutToShow();
        QTRY_VERIFY(menuTexts(view->menu).contains(QStringLiteral("Start With My Session [x]")));
        QVERIFY(item(pet, "mnuStartSession")->isChecked());
        QVERIFY(view->click(QStringLiteral("Sleep While I'm Away")));
        QTRY_VERIFY(t.program().choices().isOn(Choices::sleepWhileAway));
        QVERIFY(AutostartEntry(QCoreApplication::applicationFilePath()).remove());
    }

    // A click on the item, or its first entry, brings forward the window the player looks
    // for: the pet window, or the side window standing in its place.
    void bringsThePetForward_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<bool>("sideWindow");
        QTest::newRow("click, pet window minimised") << false << false;
        QTest::newRow("first entry, pet window minimised") << true << false;
        QTest::newRow("click, help window open") << false << true;
    }
    void bringsThePetForward()
    {
        QFETCH(bool, viaMenu);
        QFETCH(bool, sideWindow);
        TestProgram t(adoptedPet());
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        QWidget *front = pet;
        if (sideWindow) {
            pet->openInstructions();
            front = t.windows().find(QStringLiteral("frmHelp"));
        }
        front->showMinimized();
        QTRY_VERIFY(shownItem());
        PanelItemView *view = shownItem();
        if (viaMenu)
            QVERIFY(view->click(QStringLiteral("Bring Rex Forward")));
        else
            view->activate();
        QTRY_VERIFY(!front->isMinimized() && front->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), front);
        QCOMPARE(pet->isVisible(), !sideWindow);
    }

    // Exit ends the program as the pet window's close box does: the windows unloaded, the pet
    // kept, the item gone; with the help window in front of the pet too.
    void exitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("sideWindow");
        QTest::newRow("pet window") << false;
        QTest::newRow("help window in front") << true;
    }
    void exitEndsTheProgram()
    {
        QFETCH(bool, sideWindow);
        TestProgram t(adoptedPet());
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        auto *pet = static_cast<PetWindow *>(t.windows().show(QStringLiteral("frmMain")));
        if (sideWindow)
            pet->openInstructions();
        QTRY_VERIFY(shownItem());
        const QByteArray record = fileContents(t.settingsFile());
        QVERIFY(shownItem()->click(QStringLiteral("Exit")));
        QTRY_VERIFY(t.ended());
        QCOMPARE(t.windows().loadedCount(), 0);
        QTRY_VERIFY(panel().items().isEmpty());
        QCOMPARE(fileContents(t.settingsFile()), record);
        QVERIFY(t.alerts().messages.isEmpty());
    }

    // Exit chosen while a message box of the game waits in its own event loop, its handler
    // still on the stack: the program ends once the box is answered, never under it.
    void exitUnderAnOpenBox()
    {
        TestProgram t(adoptedPet());
        t.alerts().realBoxes = true;
        QVERIFY(t.program().choices().set(Choices::showInPanel, true));
        Form *pet = t.windows().show(QStringLiteral("frmMain"));
        QTRY_VERIFY(shownItem());
        QPointer<QWidget> clicked = pet->findChild<QWidget *>(QStringLiteral("cmdClean"));

        BoxScript script;
        script.expect(QStringLiteral("I dont need to be cleaned."), [&] {
            QTRY_VERIFY(shownItem()->click(QStringLiteral("Exit")));
            QTRY_VERIFY(shownItem()->answered.contains(QStringLiteral("Event")));
            t.settle();
            QVERIFY(!t.ended());
        });
        QTest::mouseClick(clicked, Qt::LeftButton);

        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), QStringList());
        QVERIFY(clicked);
        t.settle();
        QVERIFY(t.ended());
        QVERIFY(!clicked);
        QTRY_VERIFY(panel().items().isEmpty());
    }
};

QTEST_MAIN(TestPetInPanel)
#include "test_petinpanel.moc"
