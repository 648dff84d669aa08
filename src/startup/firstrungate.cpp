// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/firstrungate.h"

#include "clockwork/timer.h"
#include "record/petrecord.h"
#include "record/recordkeys.h"
#include "startup/firstwindow.h"
#include "widgetkit/program.h"
#include "widgetkit/windownames.h"
#include "wizard/wizardwindows.h"

FirstRunGate::FirstRunGate(Program &program)
    : Form(program, Content::PicturesOnly)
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
    timTimer = new Timer(program.clock(), QStringLiteral("timTimer"), 10, this);
    connect(timTimer, &Timer::timeout, this, &FirstRunGate::openPetChoicePage);
    timTimer->setEnabled(true);
    // The tick is idle time: the next page's pictures are decoded in it.
    afterFirstWindowShown(this, preparePetChoicePictures);
}

void FirstRunGate::Form_Load()
{
    PetRecord &record = program().record();
    if (record.get(RecordKeys::done).isEmpty()) {
        record.saveAll({{RecordKeys::done, QStringLiteral("Done")},
                        {RecordKeys::eggCounterAtGate, QStringLiteral("1")}});
    }
}

void FirstRunGate::openPetChoicePage()
{
    program().windows().unload(this);
    program().windows().show(WindowNames::frmNext);
}
