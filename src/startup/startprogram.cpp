// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/startprogram.h"

#include "games/gamewindows.h"
#include "pet/pet.h"
#include "petwindow/petwindows.h"
#include "record/petrecord.h"
#include "record/recordkeys.h"
#include "startup/firstrungate.h"
#include "startup/splashwindow.h"
#include "widgetkit/displaytext.h"
#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "windows/sidewindows.h"
#include "wizard/wizardwindows.h"

#include <QCoreApplication>

void wireWindows(Program &program, Pet &pet)
{
    WindowRegistry &windows = program.windows();
    windows.registerForm(WindowNames::frmCrap, [&pet](Program &p) {
        return new FirstRunGate(p.windows(), p.clock(), pet);
    });
    windows.registerForm(WindowNames::frmSplash,
                         [](Program &p) { return new SplashWindow(p.windows(), p.clock()); });
    registerWizardWindows(windows, pet);
    registerPetWindows(windows, pet);
    registerSideWindows(windows, pet);
    registerGameWindows(windows, pet);
    // The death message may have waited inside another window's handler (a care answer, a
    // game's result): the windows close only once that has run out.
    QObject::connect(&pet, &Pet::died, &windows, [&program, &windows] {
        program.whenUnwound([&windows] { windows.unloadAll(WindowNames::frmMain); });
    });
}

bool startProgram(Program &program, Pet &pet)
{
    pet.restartSchedule();
    // A record that is there but cannot be read may hold a pet: an adoption would be written
    // over it as soon as the file could be read again.
    if (const QString reason = program.record().unreadableReason(); !reason.isEmpty()) {
        //: Message before the program ends; %1 is the reason the system gave, with the file's path.
        program.message(QCoreApplication::translate(
                            "StartProgram", "Your pet could not be read: %1\nMoxikin 2 ends, so "
                                            "that no new pet is adopted over it. Start it again "
                                            "once the file can be read.")
                            .arg(displayPath(reason)));
        return false;
    }
    // Only FINISH stores "Name", also as the empty text when the name box was left empty; an
    // unfinished adoption, a death and a reset leave it missing. Such a pet is kept, not adopted
    // again over its record.
    if (program.record().contains(RecordKeys::name))
        program.windows().show(WindowNames::frmSplash);
    else
        program.windows().show(WindowNames::frmCrap);
    return true;
}
