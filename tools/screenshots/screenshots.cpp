// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each window of the game in a typical state to OUT-DIR/<scene>.png; in a player's
// language to OUT-DIR/<language>-<scene>.png, the scenes named or all of them:
//   moxikin2-screenshots [--language CODE] [OUT-DIR [SCENE...]]
#include "testprogram.h"

#include "startup/translations.h"
#include "widgetkit/fonts.h"
#include "widgetkit/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Key=Value lines that stand for an existing pet, shared by the scenes that need one. Scenes that
// also need a toy use `pet + QStringList{...}`, which builds a new list and leaves this one
// unchanged.
const QStringList pet{QStringLiteral("Name=Rex"),
                      QStringLiteral("Country=Perth"),
                      QStringLiteral("Animal=Lob"),
                      QStringLiteral("Sex=Male"),
                      QStringLiteral("intCounter2=1"),
                      QStringLiteral("intCounter3=1"),
                      QStringLiteral("intCounter4=25"),
                      QStringLiteral("intCounter5=1"),
                      QStringLiteral("Feed=I'm very hungry!!!"),
                      QStringLiteral("Clean=My play pen has become dirty!!!"),
                      QStringLiteral("Play=Please play with me!"),
                      QStringLiteral("Sick=I'm unwell, please care for me!")};

// One picture to take. `file` is both the name matched on the command line and the stem of the
// PNG, so it must be unique or a later scene overwrites an earlier one. `record` goes to the
// scene's TestProgram. `prepare` may be empty; otherwise it runs once the window is shown and
// before it is grabbed.
struct Scene {
    QString file;
    QString window;
    QStringList record;
    std::function<void(TestProgram &, Form &)> prepare;
};

// Finds the button by object name at any depth below the form. A name that matches nothing is
// passed over silently, so a renamed button gives a picture of the unstarted window and not a
// failure.
void click(Form &form, const char *name)
{
    if (auto *button = form.findChild<QAbstractButton *>(QLatin1String(name)))
        button->click();
}

// Builds the list in two parts: thirteen scenes written out by hand, then two for each of the six
// game windows, which makes twenty-five.
QList<Scene> scenes()
{
    QList<Scene> list{
        {QStringLiteral("splash"), QStringLiteral("frmSplash"), pet, {}},
        {QStringLiteral("wizard-pet"), QStringLiteral("frmNext"), {}, {}},
        {QStringLiteral("wizard-toy"), QStringLiteral("frmNext2"), {}, {}},
        {QStringLiteral("wizard-details"),
         QStringLiteral("frmNext3"),
         {},
         [](TestProgram &, Form &form) {
             if (auto *name = form.findChild<QLineEdit *>(QStringLiteral("txtName")))
                 name->setText(QStringLiteral("Rex"));
         }},
        {QStringLiteral("pet"), QStringLiteral("frmMain"), pet, {}},
        {QStringLiteral("pet-request"), QStringLiteral("frmMain"), pet,
         [](TestProgram &t, Form &) {
             // Seventy schedule ticks: the first request, for food.
             t.clock().advance(70 * 3500);
         }},
        {QStringLiteral("pet-file-menu"), QStringLiteral("frmMain"), pet,
         [](TestProgram &, Form &form) {
             // Triggered before the menu opens, so the menu is drawn in the state the action
             // leaves behind.
             if (auto *item = form.findChild<QAction *>(QStringLiteral("mnuSleepAway")))
                 item->trigger();
             auto *menu = form.findChild<QMenu *>(QStringLiteral("mnuFile"));
             // Activating the entry in the bar pops the menu up without blocking, as `exec()`
             // would. `grab()` depends on this, since it draws only a menu that is visible.
             if (auto *bar = form.findChild<QMenuBar *>(); bar && menu)
                 bar->setActiveAction(menu->menuAction());
         }},
        {QStringLiteral("pet-asleep"), QStringLiteral("frmMain"), pet,
         [](TestProgram &t, Form &) { t.pet().setAsleep(true); }},
        {QStringLiteral("statistics"), QStringLiteral("frmPetstats"), pet, {}},
        {QStringLiteral("reset"), QStringLiteral("frmReset"), pet, {}},
        {QStringLiteral("about"), QStringLiteral("frmAbout"), pet, {}},
        {QStringLiteral("help"), QStringLiteral("frmHelp"), pet, {}},
        {QStringLiteral("instructions"),
         QStringLiteral("frmInt"),
         pet + QStringList{QStringLiteral("Toy=Bomb")},
         {}},
    };
    // Pairs each window with the value its Toy entry takes. The two spellings differ, as in
    // frmMarbels and Marb, so neither can be derived from the other.
    const QList<std::pair<QString, QString>> games{
        {QStringLiteral("frmDie"), QStringLiteral("Dice")},
        {QStringLiteral("frmEightball"), QStringLiteral("Eight")},
        {QStringLiteral("frmMarbels"), QStringLiteral("Marb")},
        {QStringLiteral("frmPlane"), QStringLiteral("Plane")},
        {QStringLiteral("frmBomb"), QStringLiteral("Bomb")},
        {QStringLiteral("frmBlocks"), QStringLiteral("Cube")},
    };
    for (const auto &[window, toy] : games) {
        const QStringList record = pet + QStringList{QStringLiteral("Toy=") + toy};
        // Drops the three letters "frm" and lowers the rest: frmEightball gives game-eightball,
        // and its second scene game-eightball-started. A window added above needs the same prefix.
        const QString base = QStringLiteral("game-") + window.mid(3).toLower();
        list.append({base, window, record, {}});
        list.append(
            {base + QStringLiteral("-started"), window, record, [](TestProgram &t, Form &form) {
                 click(form, "cmdStart");
                 t.clock().advance(3500); // the blocks game shows its six blocks
             }});
    }
    return list;
}

// The window, with a menu that stands open drawn over it where it stands on the screen.
QPixmap grab(Form &form)
{
    // A popup menu is a top-level window of its own, so this picture of the form leaves it out.
    const QPixmap window = form.grab();
    for (QMenu *menu : form.findChildren<QMenu *>()) {
        if (!menu->isVisible())
            continue;
        const QPixmap popup = menu->grab();
        // A popup's `pos()` is in screen coordinates, so the form's own origin on the screen is
        // taken off. With the form at (100, 50) and the menu at (104, 72), `at` is (4, 22).
        const QPoint at = menu->pos() - form.mapToGlobal(QPoint(0, 0));
        // Takes the larger of each dimension, so a menu reaching past the window isn't cut off at
        // the right or bottom. A 300x200 window with a 150x220 menu at (4, 22) needs 300x242.
        QPixmap canvas(
            window.size().expandedTo(QSize(at.x() + popup.width(), at.y() + popup.height())));
        // A new pixmap starts with undefined content; the areas covered by neither picture must be
        // cleared.
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, window);
        painter.drawPixmap(at, popup);
        return canvas;
    }
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser arguments;
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Renders the windows in this language."),
                                            QStringLiteral("code"));
    arguments.addOption(languageOption);
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("out-dir"),
                                    QStringLiteral("Where to write, screenshots at first."),
                                    QStringLiteral("[out-dir]"));
    arguments.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("Only these scenes."),
                                    QStringLiteral("[scene...]"));
    // Ends the program itself on --help or an unknown option, so the code below sees only valid
    // arguments.
    arguments.process(app);
    Fonts::install();

    // Installed before the first window is made, as the game's start does.
    std::optional<Translations> translations;
    QString prefix;
    if (arguments.isSet(languageOption)) {
        const QString language = arguments.value(languageOption);
        // Held by the optional outside this block, so the translations outlive every window made
        // in the loop.
        translations.emplace(QStringList{language});
        // An empty language is accepted for English in any form, such as en or en_GB; for another
        // language it ends the run.
        if (translations->language().isEmpty() &&
            QLocale(language).language() != QLocale::English) {
            std::fprintf(stderr, "no catalogue for the language %s\n", qPrintable(language));
            return 1;
        }
        prefix = language + QLatin1Char('-');
    }

    const QStringList positional = arguments.positionalArguments();
    const QDir out(positional.value(0, QStringLiteral("screenshots")));
    QList<Scene> chosen = scenes();
    if (positional.size() > 1) {
        const QStringList names = positional.mid(1);
        // Filtering keeps the order of `scenes()`, not that of the command line, and a name given
        // twice still renders once.
        chosen.removeIf([&](const Scene &scene) { return !names.contains(scene.file); });
        // Checked before the directory is made or anything is rendered, so one mistyped name stops
        // the whole run.
        for (const QString &name : names) {
            if (std::none_of(chosen.cbegin(), chosen.cend(),
                             [&](const Scene &scene) { return scene.file == name; })) {
                std::fprintf(stderr, "no scene %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    QDir().mkpath(out.path());
    int failures = 0;
    for (const Scene &scene : std::as_const(chosen)) {
        // A fresh program for each scene, so a moved clock or a sleeping pet doesn't carry over
        // into the next picture.
        TestProgram t(scene.record);
        if (scene.window != QStringLiteral("frmMain") &&
            scene.window != QStringLiteral("frmSplash"))
            t.windows().load(QStringLiteral("frmMain")); // side and game windows come from it
        Form *form = t.windows().show(scene.window);
        if (!form) {
            std::fprintf(stderr, "no window %s\n", qPrintable(scene.window));
            ++failures;
            continue;
        }
        // Calling an empty `std::function` would throw.
        if (scene.prepare)
            scene.prepare(t, *form);
        // Lets pending events, such as layout and repaints caused by `prepare`, take effect before
        // the grab.
        QApplication::processEvents();
        const QString file = out.filePath(prefix + scene.file + QStringLiteral(".png"));
        if (!grab(*form).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
        std::printf("%s\n", qPrintable(file));
    }
    // A failed scene doesn't stop the others, but it does make the exit status 1.
    return failures == 0 ? 0 : 1;
}
