// SPDX-License-Identifier: GPL-3.0-or-later
#include "pet/pet.h"
#include "record/petrecord.h"
#include "startup/sleepwhileaway.h"
#include "startup/startprogram.h"
#include "toolkit/alerts.h"
#include "toolkit/clock.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/sessionwatch.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Hidden windows keep the game running; it ends when its last window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Pictures::programIcon());
    Fonts::install();

    // A copy of the program under another file name keeps a pet of its own.
    const QString applicationName =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    PetRecord record(PetRecord::defaultFilePath(applicationName));
    SystemClock clock;
    DesktopAlerts alerts;
    Program program(record, clock, alerts);
    Pet pet(program);
    SessionWatch session;
    sleepWhileAway(pet, program.choices(), session);
    registerWindows(program.windows(), pet);
    QObject::connect(&program.windows(), &WindowRegistry::lastWindowUnloaded, &app,
                     &QCoreApplication::quit);

    StartProgram(program, pet);
    return app.exec();
}
