// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/frmmain.h"

#include "record/counter.h"
#include "record/petrecord.h"
#include "toolkit/alerts.h"
#include "toolkit/program.h"
#include "toolkit/timer.h"

#include <QPointer>

namespace {
const QString neglectKey = QStringLiteral("intCounter2");
const QString dirtyPenKey = QStringLiteral("intCounter3");
} // namespace

Timer *FrmMain::needTimer(Need need) const
{
    const std::array timers{timFeed, timClean, timPlay, timSick};
    return timers[int(need)];
}

void FrmMain::timCounter_Timer()
{
    if (m_dying)
        return;
    std::array<QString, 4> texts;
    for (Need need : {Need::Feed, Need::Clean, Need::Play, Need::Sick})
        texts[int(need)] = program().record().get(QLatin1StringView(NeedSchedule::recordKey(need)));

    int16_t &schedule = program().counters().schedule;
    schedule = addSaturating(schedule, 1);
    if (const NeedSchedule::Posting *posting = NeedSchedule::postingAt(schedule)) {
        if (posting->need == Need::Sick) {
            if (!PostSickNeed())
                return;
        } else {
            setNeed(texts[int(posting->need)]);
            needTimer(posting->need)->setEnabled(true);
            if (!yieldAndCarryOn())
                return;
            announceRequest();
        }
    }
    if (schedule == NeedSchedule::cycleLength)
        schedule = 0;
    yieldAndCarryOn();
}

bool FrmMain::PostSickNeed()
{
    setNeed(program().record().get(QLatin1StringView(NeedSchedule::recordKey(Need::Sick))));
    timSick->setEnabled(true);
    if (!yieldAndCarryOn())
        return false;
    announceRequest();
    return true;
}

void FrmMain::announceRequest()
{
    program().beep();
    // Behind another window or minimised, the label cannot be seen: tell the desktop too.
    if (isVisible() && !isMinimized())
        return;
    const QPointer<FrmMain> self(this);
    program().alerts().notify(need(), m_name, [self] {
        // Only when the pet window is the one window open; otherwise the side or game window
        // in front brings it back as it closes.
        if (self && self->program().windows().loadedCount() == 1) {
            self->showNormal();
            self->activateWindow();
        }
    });
}

void FrmMain::needTimerTick(Need need)
{
    if (m_dying)
        return;
    const NeedSchedule::Penalty &penalty = NeedSchedule::penaltyOf(need);
    PetRecord &record = program().record();
    ProgramCounters &counters = program().counters();

    if (!this->need().isEmpty()) {
        counters.neglect = addSaturating(record.counter(neglectKey), penalty.neglect);
        if (penalty.countsDirtyPen)
            counters.dirtyPen = addSaturating(record.counter(dirtyPenKey), 1);
        record.saveCounter(neglectKey, counters.neglect);
        if (penalty.countsDirtyPen)
            record.saveCounter(dirtyPenKey, counters.dirtyPen);
        if (!yieldAndCarryOn())
            return;
    } else {
        needTimer(need)->setEnabled(false);
    }

    // Other need timers may have saved penalties while we yielded.
    counters.neglect = record.counter(neglectKey);
    if (!yieldAndCarryOn())
        return;
    if (counters.neglect > NeedSchedule::deathLimit) {
        // The record is gone: nothing of this tick may follow.
        PetDies();
        return;
    }

    // The working copy may come from an earlier clean tick: a sickness healed before this
    // tick is posted once more.
    if (penalty.countsDirtyPen && NeedSchedule::makesSick(counters.dirtyPen)) {
        if (!PostSickNeed())
            return;
        counters.neglect = addSaturating(counters.neglect, NeedSchedule::sicknessPenalty);
        record.saveCounter(neglectKey, counters.neglect);
    }

    timFeed->setEnabled(false);
    yieldAndCarryOn();
}

void FrmMain::PetDies()
{
    if (m_dying)
        return;
    m_dying = true;
    Program &program = this->program();
    const QPointer<FrmMain> self(this);
    program.message(QStringLiteral(
        "Your pet has died, you have neglected it to much. You must now start again!"));
    program.record().deleteApplicationEntry();

    // Nothing may act on the erased record: stop the schedule, the need timers and the walk,
    // and close every window as the reset window does. The pet window goes last, because the
    // other windows show it again as they close.
    if (self) {
        for (Timer *timer : {timCounter, timFeed, timClean, timPlay, timSick, timMover})
            timer->setEnabled(false);
    }
    WindowRegistry &windows = program.windows();
    const QString petWindow = QStringLiteral("frmMain");
    for (int pass = 0; pass < 3 && windows.loadedCount() > 0; ++pass) {
        const QStringList names = windows.loadedNames();
        for (const QString &name : names) {
            if (name != petWindow)
                windows.unload(name);
        }
        windows.unload(petWindow);
    }
}
