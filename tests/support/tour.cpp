// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour.h"

#include "adoptedpet.h"

#include "desktop/autostartentry.h"
#include "desktop/desktopalerts.h"
#include "pet/needschedule.h"
#include "pet/pet.h"
#include "startup/startprogram.h"
#include "widgetkit/announcer.h"
#include "widgetkit/form.h"
#include "widgetkit/windownames.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <tuple>

namespace Tour {
namespace {

// The player's hands in one game; a control that is not there is noted, not fatal.
class Steps
{
public:
    explicit Steps(TestProgram &game)
        : t(game)
    {}

    // Borrowed, not owned: the Visit that creates these steps holds the game, which outlives them.
    TestProgram &t;
    // The steps append here and carry on, so one run can report several failures. Visit joins the
    // entries with "; ", and an empty list means that the scene reached its state.
    QStringList faults;

    void show(QLatin1StringView window)
    {
        if (!t.windows().show(window))
            faults << QStringLiteral("no window %1").arg(window);
    }
    template <class T>
    T *control(QLatin1StringView window, const char *name)
    {
        // A window that is not found and a control missing from a found window end in the same
        // fault and a null result, so callers test the pointer before they use it. The type counts
        // as well as the name: a child of that name but another class is not found.
        Form *form = t.windows().find(window);
        T *found = form ? form->findChild<T *>(QLatin1StringView(name)) : nullptr;
        if (!found)
            faults << QStringLiteral("no %1 in %2").arg(QLatin1StringView(name), window);
        return found;
    }
    void click(QLatin1StringView window, const char *button)
    {
        auto *found = control<QAbstractButton>(window, button);
        // QAbstractButton::click() does nothing on a disabled button. Without this test the step
        // would pass in silence and the scene would fail later for a less clear reason.
        if (found && !found->isEnabled())
            faults
                << QStringLiteral("%1 in %2 is unavailable").arg(QLatin1StringView(button), window);
        else if (found)
            found->click();
    }
    // A game's choice, a label that takes the mouse.
    void press(QLatin1StringView window, const char *choice)
    {
        // A plain widget has no click() to call, so real press and release events are sent to its
        // centre.
        if (auto *found = control<QWidget>(window, choice))
            QTest::mouseClick(found, Qt::LeftButton);
    }
    void trigger(QLatin1StringView window, const char *item)
    {
        // An action is no widget, but it is found by name among the form's children in the same
        // way.
        if (auto *found = control<QAction>(window, item))
            found->trigger();
    }
    void type(QLatin1StringView window, const char *box, const QString &text)
    {
        // setText() replaces the whole content in one go; it does not send single key presses.
        if (auto *found = control<QLineEdit>(window, box))
            found->setText(text);
    }
    void openMenu(QLatin1StringView window, const char *menu)
    {
        auto *found = control<QMenu>(window, menu);
        // The window is looked up again only after the menu was found in it. Making the title
        // active on the bar opens the menu without a loop of its own, so the scene goes on while
        // the menu stands open.
        if (auto *bar = found ? t.windows().find(window)->findChild<QMenuBar *>() : nullptr)
            bar->setActiveAction(found->menuAction());
    }
    // The schedule's own posting of the need, one tick away.
    void post(Need need)
    {
        // The need must have an entry in the schedule's postings, because the result is used
        // without a test for the end.
        const auto posting =
            std::find_if(NeedSchedule::postings.cbegin(), NeedSchedule::postings.cend(),
                         [need](const NeedSchedule::Posting &p) { return p.need == need; });
        // The counter goes one below the posting's count and the clock then moves by one tick
        // interval. With a count of 20, for instance, it is set to 19 and the next tick makes it
        // 20.
        t.pet().counters().schedule = int16_t(posting->count - 1);
        t.clock().advance(NeedSchedule::tickInterval);
        // Later steps rely on a pending request, so a tick that posted nothing is noted here, next
        // to its cause.
        if (t.pet().need().isEmpty())
            faults << QStringLiteral("the pet asked for nothing");
    }
    void start()
    {
        // For scenes that expect the program to start. The scene that expects a refusal calls
        // startProgram() itself, as false is its success.
        if (!startProgram(t.program(), t.pet()))
            faults << QStringLiteral("the start refused");
    }
    // The pet asks to play and its play button opens the game of its toy.
    void openGame()
    {
        // The order matters: the button is in the pet's window, and pressed without a request it
        // brings a message box instead, as the scene "care-refused" shows.
        show(WindowNames::frmMain);
        post(Need::Play);
        click(WindowNames::frmMain, "cmdPlay");
    }
    // What stands at path becomes a folder, where the game can write no file.
    void blockFile(const QString &path)
    {
        // The file goes first, since mkpath() fails where a file stands. If nothing is there, the
        // failed removal does no harm and mkpath() also makes the missing parent folders.
        QFile::remove(path);
        if (!QDir().mkpath(path))
            faults << QStringLiteral("cannot block %1").arg(path);
    }
};

struct Scene {
    // The key by which Visit finds the scene, so it must be unique: the first match wins.
    QString name;
    // The lines of the saved record the game begins with. Empty means that no pet has been
    // adopted, which leads to the gate and the wizard.
    QStringList record;
    std::function<void(Steps &)> play;
    // What stands once it is played: the windows (and open menus) on the screen, the number
    // of message boxes, and of notifications where the scene is about them.
    QStringList windows;
    // Compared in every scene, so the default of 0 demands that no message box appeared.
    int messages = 0;
    // Compared only when it is not 0; a scene left at the default may raise notifications
    // unnoticed.
    int notifications = 0;
};

struct Game {
    QLatin1StringView window;
    const char *scene;
    const char *toy;
    // Null in both choices marks a game that is answered by typing, and the scenes below branch on
    // it.
    const char *winning; // the choice that wins the first turn, and one that loses it
    const char *losing;
};

// Every game plays its first turn.
constexpr std::array games{
    Game{WindowNames::frmDie, "die", "Dice", "lbl1", "lbl2"},
    Game{WindowNames::frmEightball, "eightball", "Eight", "img1", "img2"},
    Game{WindowNames::frmMarbels, "marbles", "Marb", "img1", "img2"},
    Game{WindowNames::frmPlane, "plane", "Plane", "img1", "img2"},
    Game{WindowNames::frmBomb, "bomb", "Bomb", "imgBlue", "imgGreen"},
    Game{WindowNames::frmBlocks, "blocks", "Cube", nullptr, nullptr},
};

QStringList pet(const QStringList &more = {})
{
    // The lines in more come after the common ones. For the dice game, the record ends with
    // "Toy=Dice".
    return adoptedPet(QStringList{QStringLiteral("Name=") + petName,
                                  QStringLiteral("Country=") + town,
                                  QStringLiteral("intCounter5=1")} +
                      more);
}

QList<Scene> allScenes()
{
    const QString petWindow = WindowNames::frmMain;
    QList<Scene> all{
        {QStringLiteral("gate"), {}, [](Steps &s) { s.start(); }, {WindowNames::frmCrap}},
        {QStringLiteral("splash"), pet(), [](Steps &s) { s.start(); }, {WindowNames::frmSplash}},
        {QStringLiteral("wizard-pet"),
         {},
         [](Steps &s) {
             s.start();
             // The clock counts in milliseconds. Starting without a pet shows frmCrap, as in
             // "gate"; after these 10 ms the wizard's first page stands in its place.
             s.t.clock().advance(10);
         },
         {WindowNames::frmNext}},
        {QStringLiteral("wizard-toy"),
         {},
         [](Steps &s) {
             s.start();
             s.t.clock().advance(10);
             s.click(WindowNames::frmNext, "opt2");
             s.click(WindowNames::frmNext, "cmdForward");
         },
         {WindowNames::frmNext2}},
        {QStringLiteral("wizard-details"),
         {},
         [](Steps &s) {
             s.start();
             s.t.clock().advance(10);
             // The wizard has no shortcut to a later page, so this scene repeats the steps of the
             // one before and adds the next page.
             s.click(WindowNames::frmNext, "opt2");
             s.click(WindowNames::frmNext, "cmdForward");
             s.click(WindowNames::frmNext2, "opt4");
             s.click(WindowNames::frmNext2, "cmdForward");
         },
         {WindowNames::frmNext3}},
        {QStringLiteral("pet"), pet(), [](Steps &s) { s.show(WindowNames::frmMain); }, {petWindow}},
        {QStringLiteral("pet-asleep"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             s.t.pet().setAsleep(true);
         },
         {petWindow}},
        {QStringLiteral("file-menu"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             // An open menu is a top-level window of its own, so the expected list names it beside
             // the pet's window.
             s.openMenu(WindowNames::frmMain, "mnuFile");
         },
         {petWindow, QStringLiteral("mnuFile")}},
        {QStringLiteral("about-menu"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             s.openMenu(WindowNames::frmMain, "mnuAbout");
         },
         {petWindow, QStringLiteral("mnuAbout")}},
    };

    // The button is null for play, because that request is answered by winning a game and not by
    // one click. It gets its asking scene here, and the loop over the games covers the rest.
    const std::array<std::tuple<const char *, Need, const char *>, 4> cares{{
        {"food", Need::Feed, "cmdFeed"},
        {"cleaning", Need::Clean, "cmdClean"},
        {"play", Need::Play, nullptr},
        {"healing", Need::Sick, "cmdSick"},
    }};
    for (const auto &[what, need, button] : cares) {
        all.append({QStringLiteral("pet-asks-for-%1").arg(QLatin1StringView(what)),
                    pet(),
                    [need = need](Steps &s) {
                        s.show(WindowNames::frmMain);
                        s.post(need);
                    },
                    {petWindow}});
        if (button) {
            all.append({QStringLiteral("pet-given-%1").arg(QLatin1StringView(what)),
                        pet(),
                        [need = need, button = button](Steps &s) {
                            s.show(WindowNames::frmMain);
                            // The request must be pending before the click: then the care is given
                            // and one message box follows.
                            s.post(need);
                            s.click(WindowNames::frmMain, button);
                        },
                        {petWindow},
                        1});
        }
    }
    all.append({QStringLiteral("care-refused"),
                pet(),
                [](Steps &s) {
                    s.show(WindowNames::frmMain);
                    // No request is pending, so each of the four buttons answers with a message
                    // box of its own, four in all.
                    for (const char *button : {"cmdFeed", "cmdPlay", "cmdClean", "cmdSick"})
                        s.click(WindowNames::frmMain, button);
                },
                {petWindow},
                4});

    const std::array<std::tuple<const char *, const char *, QLatin1StringView>, 4> sideWindows{{
        {"statistics", "mnuPetstat", WindowNames::frmPetstats},
        {"help", "intInt", WindowNames::frmHelp},
        {"reset", "mnuResetpet", WindowNames::frmReset},
        {"about", "mnuAboutMox", WindowNames::frmAbout},
    }};
    for (const auto &[name, item, window] : sideWindows) {
        // The expected list leaves out the pet's window: it is no longer visible once one of these
        // windows has opened.
        all.append({QLatin1StringView(name),
                    pet(),
                    [item = item](Steps &s) {
                        s.show(WindowNames::frmMain);
                        s.trigger(WindowNames::frmMain, item);
                    },
                    {window}});
    }

    // Each game adds four scenes: opened, with instructions, won and lost. Six games make 24
    // scenes.
    for (const Game &game : games) {
        // The toy in the record decides which game the play button opens.
        const QStringList record = pet({QStringLiteral("Toy=") + QLatin1StringView(game.toy)});
        const QString name = QLatin1StringView(game.scene);
        // Copied because the lambdas run long after this loop has ended.
        const QLatin1StringView window = game.window;
        all.append({name, record, [](Steps &s) { s.openGame(); }, {window}});
        all.append({QStringLiteral("instructions-") + name,
                    record,
                    [window](Steps &s) {
                        s.openGame();
                        s.trigger(window, "mnuInt");
                    },
                    {window, WindowNames::frmInt}});
        // The blocks game is answered in its box; the others by a choice.
        const auto play = [game](bool win) {
            // The outer lambda fixes the outcome and returns the function that plays it, so the
            // won and lost scenes share all their steps but the answer.
            return [game, win](Steps &s) {
                s.openGame();
                s.click(game.window, "cmdStart");
                if (game.winning) {
                    // A fixed winning choice works because a fresh game's first turn comes out the
                    // same each time.
                    s.press(game.window, win ? game.winning : game.losing);
                } else {
                    // The six blocks show, half a second apart, and the answer box opens.
                    s.t.clock().advance(7 * 500);
                    // The box opens after 7 * 500 = 3500 ms: 3000 for the six blocks and 500 more.
                    // An empty answer loses.
                    s.type(game.window, "txtAnswer", win ? blocksAnswer : QString());
                    s.click(game.window, "cmdFinish");
                }
                // Only a won game answers the request to play.
                if (s.t.pet().need().isEmpty() != win)
                    s.faults << QStringLiteral("the game went the other way");
            };
        };
        // Won or lost, the game's window stays up and one message box tells the result.
        all.append({name + QStringLiteral("-won"), record, play(true), {window}, 1});
        all.append({name + QStringLiteral("-lost"), record, play(false), {window}, 1});
    }

    // A request the player cannot see, with the statistics window in front of the pet's.
    const auto postBehindStatistics = [](Steps &s) {
        s.show(WindowNames::frmMain);
        s.trigger(WindowNames::frmMain, "mnuPetstat");
        // Posted last, when the statistics window already hides the pet's. The request then comes
        // as one notification and no message box.
        s.post(Need::Feed);
    };
    all += QList<Scene>{
        {QStringLiteral("request-while-away"),
         pet(),
         postBehindStatistics,
         {WindowNames::frmPetstats},
         0,
         1},
        // Past the danger mark a request's notification warns of the pet's death.
        {QStringLiteral("request-near-death"),
         pet({QStringLiteral("intCounter2=%1").arg(NeedSchedule::dangerMark + 1)}),
         postBehindStatistics,
         {WindowNames::frmPetstats},
         0,
         1},
        {QStringLiteral("death"),
         pet({QStringLiteral("intCounter2=%1").arg(NeedSchedule::deathLimit)}),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             s.post(Need::Feed);
             // The death counter already stands at its limit when the request is posted. Leaving
             // the request unanswered for one whole penalty interval brings the death: one message
             // box, and no window left.
             s.t.clock().advance(NeedSchedule::penaltyOf(Need::Feed).interval);
         },
         {},
         1},
        {QStringLiteral("reset-confirmed"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             s.trigger(WindowNames::frmMain, "mnuResetpet");
             s.click(WindowNames::frmReset, "cmdOk");
         },
         {},
         1},
        // The thanks, then the weight that cannot be saved.
        {QStringLiteral("save-failed"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             s.post(Need::Feed);
             // Blocked only after the record was read and the request posted, so that the first
             // thing to fail is the save after feeding.
             s.blockFile(s.t.settingsFile());
             s.click(WindowNames::frmMain, "cmdFeed");
         },
         {petWindow},
         2},
        // A record that cannot be read: no pet is adopted over it.
        {QStringLiteral("start-refused"),
         pet(),
         [](Steps &s) {
             s.blockFile(s.t.settingsFile());
             // The file is blocked before the restart, so the new run meets a record it cannot
             // read.
             s.t.restart();
             // Here true is the fault: a start that goes on would adopt a pet over the unreadable
             // record.
             if (startProgram(s.t.program(), s.t.pet()))
                 s.faults << QStringLiteral("the start went on");
         },
         {},
         1},
        {QStringLiteral("record-too-large"),
         pet(),
         [](Steps &s) {
             QFile file(s.t.settingsFile());
             // The value alone has the largest size allowed, so with its key the added content
             // exceeds the limit. If the file does not open, the write is skipped and one fault
             // covers both cases.
             if (!file.open(QIODevice::Append) ||
                 !file.write("[Other]\nkept=" + QByteArray(PetRecord::largestOtherContent, 'x') +
                             "\n"))
                 s.faults << QStringLiteral("cannot grow the record");
             // Closing flushes the added text to disk before the restarted game reads the file.
             file.close();
             s.t.restart();
             s.show(WindowNames::frmMain);
         },
         {petWindow},
         1},
        {QStringLiteral("choice-not-kept"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             // With a folder in place of the choices file, the menu item's new setting cannot be
             // written, and the player is told so once.
             s.blockFile(s.t.program().choices().filePath());
             s.trigger(WindowNames::frmMain, "mnuSleepAway");
         },
         {petWindow},
         1},
        {QStringLiteral("session-start-unchanged"),
         pet(),
         [](Steps &s) {
             s.show(WindowNames::frmMain);
             // The entry is built just to learn where the autostart file for this executable
             // belongs.
             s.blockFile(AutostartEntry(QCoreApplication::applicationFilePath()).filePath());
             s.trigger(WindowNames::frmMain, "mnuStartSession");
         },
         {petWindow},
         1},
    };
    return all;
}

const QList<Scene> &theScenes()
{
    // Built on the first call and shared by all visits. The play functions run anew in each visit,
    // on a game of its own.
    static const QList<Scene> all = allScenes();
    return all;
}

} // namespace

QStringList scenes()
{
    QStringList names;
    for (const Scene &scene : theScenes())
        names.append(scene.name);
    return names;
}

Visit::Visit(const QString &name)
{
    const QList<Scene> &all = theScenes();
    const auto scene =
        std::find_if(all.cbegin(), all.cend(), [&name](const Scene &s) { return s.name == name; });
    if (scene == all.cend()) {
        // Even an unknown name gets a game, because the accessors of Visit use m_game without a
        // test for null.
        m_game = std::make_unique<TestProgram>();
        m_fault = QStringLiteral("no scene %1").arg(name);
        return;
    }
    // The game must exist with its record before the steps get their reference to it.
    m_game = std::make_unique<TestProgram>(scene->record);
    Steps steps(*m_game);
    scene->play(steps);
    m_game->settle();
    // Layouts and menus settle as the event loop would before the player looks.
    QApplication::processEvents();

    QStringList shown;
    for (const QWidget *window : windows())
        shown.append(window->objectName());
    // A copy, since the shared scene is const and the list is about to be sorted. Top-level
    // widgets come in no fixed order, so both lists are sorted before they are compared.
    QStringList wanted = scene->windows;
    shown.sort();
    wanted.sort();
    if (shown != wanted)
        steps.faults << QStringLiteral("shows %1, not %2")
                            .arg(shown.join(QLatin1Char(',')), wanted.join(QLatin1Char(',')));
    if (messages().size() != scene->messages)
        steps.faults << QStringLiteral("told %1 messages, not %2")
                            .arg(messages().size())
                            .arg(scene->messages);
    if (scene->notifications && notifications().size() != scene->notifications)
        steps.faults << QStringLiteral("raised %1 notifications, not %2")
                            .arg(notifications().size())
                            .arg(scene->notifications);
    // With no faults the joined text is empty, which is how fault() reports success.
    m_fault = steps.faults.join(QStringLiteral("; "));
}

Visit::~Visit() = default;

QList<QWidget *> Visit::windows() const
{
    QList<QWidget *> shown;
    // This covers the whole application and not just this game, so two visits alive at once would
    // see each other's windows. Top-level widgets that are neither forms nor menus are left out.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (qobject_cast<Form *>(window) || qobject_cast<QMenu *>(window)))
            shown.append(window);
    }
    return shown;
}

QStringList Visit::announcements() const
{
    QStringList sentences;
    // Loaded windows count even when hidden, so this can reach further than windows(). Announcers
    // that have said nothing yet are skipped.
    for (const QString &name : m_game->windows().loadedNames()) {
        for (const Announcer *announcer : m_game->windows().find(name)->findChildren<Announcer *>())
            if (!announcer->sentence().isEmpty())
                sentences.append(announcer->sentence());
    }
    return sentences;
}

void lookAtMessageBox(const QString &text, const std::function<void(QMessageBox &)> &look)
{
    // The box stands once its own loop runs; each turn of that loop looks for it.
    std::function<void()> answer = [&answer, &look] {
        // Until the box is active and visible, the function queues itself again and returns to the
        // event loop. It refers to itself and to look by reference, which holds because message()
        // below does not return before the box is answered.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(0, answer);
            return;
        }
        look(*box);
        // The click ends the box's loop and lets message() return, so look must be done with the
        // box by now.
        box->button(QMessageBox::Ok)->click();
    };
    // Queued before the box is shown: message() blocks, and nothing after it could answer the box.
    QTimer::singleShot(0, answer);
    DesktopAlerts().message(text);
}

} // namespace Tour
