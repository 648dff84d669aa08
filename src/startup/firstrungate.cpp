// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/firstrungate.h"

#include "clockwork/timer.h"
#include "pet/pet.h"
#include "startup/firstwindow.h"
#include "widgetkit/windownames.h"
#include "widgetkit/windowregistry.h"
#include "wizard/wizardwindows.h"

FirstRunGate::FirstRunGate(WindowRegistry &windows, Clock &clock, Pet &pet)
    : Form(windows, Content::PicturesOnly)
    , m_pet(pet)
{
    applyDesign({.caption = QStringLiteral("Form1"),
                 .border = Border::None,
                 .clientWidth = 4800,
                 .clientHeight = 3600,
                 .inTaskbar = false});
    // The caption is never seen, the gate having no title bar; a screen reader says this
    // while the game starts.
    //: What a screen reader says while the game starts; no text is on screen then.
    setAccessibleName(tr("Moxikin 2 is starting"));
    timTimer = new Timer(clock, QStringLiteral("timTimer"), 10, this);
    connect(timTimer, &Timer::timeout, this, &FirstRunGate::openPetChoicePage);
    timTimer->setEnabled(true);
    // The tick is idle time: the next page's pictures are decoded in it.
    afterFirstWindowShown(this, preparePetChoicePictures);
}

void FirstRunGate::Form_Load()
{
    m_pet.noteFirstRun();
}

void FirstRunGate::openPetChoicePage()
{
    windows().unload(this);
    windows().show(WindowNames::frmNext);
}
