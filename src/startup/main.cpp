// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockwork/clock.h"
#include "desktop/desktopalerts.h"
#include "desktop/sessionwatch.h"
#include "pet/pet.h"
#include "record/petrecord.h"
#include "startup/applicationname.h"
#include "startup/commandline.h"
#include "startup/firstwindow.h"
#include "startup/singleprogram.h"
#include "startup/sleepwhileaway.h"
#include "startup/startprogram.h"
#include "startup/translations.h"
#include "version.h"
#include "widgetkit/fonts.h"
#include "widgetkit/pictures.h"
#include "widgetkit/program.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// GNOME draws no title bars for Wayland windows, so that Qt draws plain ones of its own, and
// GNOME 43 gives a notification's click no token to bring a Wayland window forward. Through
// XWayland the game's windows wear GNOME's own title bars, message boxes stand centred over
// their windows, and the game comes forward when the player asks. Only where the player has
// chosen no platform; says whether it chose one for the game.
bool preferXWaylandOnGnome()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and a mistyped option are answered before a display or a file is touched.
    if (const std::optional<int> status = CommandLine::answer(argc, argv))
        return *status;
    const bool platformChosen = preferXWaylandOnGnome();
    Fonts::readConfigurationAhead();
    const auto configurationRead = qScopeGuard(Fonts::waitForConfiguration);
    QApplication app(argc, argv);
    // What the game starts takes the desktop's own choice.
    if (platformChosen)
        qunsetenv("QT_QPA_PLATFORM");
    // Hidden windows keep the game running; it ends when its last window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop entry that names the program and gives its icon in task managers and window
    // switchers: Wayland's app id, and XWayland's window properties.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Desktop::entryId));
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), before the first text.
    const Translations translations(QLocale::system().uiLanguages());

    // A copy of the program under another file name keeps a pet of its own.
    const QString settingsPath = PetRecord::defaultFilePath(applicationName());

    // A second start on the same pet runs no second pet: the running program comes forward.
    SingleProgram single(settingsPath);
    if (!single.serves()) {
        if (single.handOver())
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(single.refusal()));
        return 1;
    }
    QObject::connect(&single, &SingleProgram::forwardRequested, &single,
                     &SingleProgram::bringFrontWindowForward);
    // SIGTERM, SIGINT and SIGHUP end the game as closing its last window does. Every save
    // is done by the time the loop sees the request; nothing is left half-written.
    bool ending = false;
    QObject::connect(&single, &SingleProgram::endRequested, &app, [&ending] {
        ending = true;
        QCoreApplication::exit(0);
    });

    QApplication::setWindowIcon(Pictures::programIcon());
    PetRecord record(settingsPath);
    SystemClock clock;
    DesktopAlerts alerts;
    Program program(record, clock, alerts);
    Pet pet(record, clock, program);
    // Unstarted: the buses are connected once the first window is on screen. Sound and
    // notifications are set up by the first request that needs them. The first window, the
    // gate or the splash, shows pictures only; the fonts are registered while it waits, or
    // by the first window with text, whichever comes first.
    SessionWatch session;
    sleepWhileAway(pet, program.choices(), session);
    afterFirstWindowShown(&session, [&session] {
        Fonts::install();
        session.start();
#ifdef __GLIBC__
        // The start is over: the free pages of the heap, and of the arena the font
        // configuration was read in on its thread, go back to the system instead of staying
        // with the program for the rest of the run.
        malloc_trim(0);
#endif
    });
    wireWindows(program, pet);
    QObject::connect(&program.windows(), &WindowRegistry::lastWindowUnloaded, &app,
                     &QCoreApplication::quit);

    // A request to end may come while a start-up message waits, before the loop runs.
    if (ending)
        return 0;
    if (!startProgram(program, pet))
        return 1;
    return ending ? 0 : app.exec();
}
