// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/frmcrap.h"

#include "record/petrecord.h"
#include "toolkit/program.h"
#include "toolkit/timer.h"

// A borderless window that passes through at start: loading it prepares the record on a first run,
// and the tick of its timer, started in the constructor, replaces it with frmNext.
FrmCrap::FrmCrap(Program &program)
    : Form(program)
{
    applyDesign({.caption = QStringLiteral("Form1"),
                 .border = Border::None,
                 .clientWidth = 4800,
                 .clientHeight = 3600,
                 .inTaskbar = false});
    timTimer = addTimer(QStringLiteral("timTimer"), 10);
    connect(timTimer, &Timer::timeout, this, &FrmCrap::timTimer_Timer);
    timTimer->setEnabled(true);
}

void FrmCrap::Form_Load()
{
    PetRecord &record = program().record();
    // "Done" marks a record already prepared; without this test every load would set the counter
    // back to 1.
    if (record.get(QStringLiteral("Done")).isEmpty()) {
        record.save(QStringLiteral("Done"), QStringLiteral("Done"));
        // The key's odd case is historical; the store matches keys without regard to case.
        record.save(QStringLiteral("intCOunter6"), QStringLiteral("1"));
    }
}

void FrmCrap::timTimer_Timer()
{
    program().windows().unload(this);
    program().windows().show(QStringLiteral("frmNext"));
}
