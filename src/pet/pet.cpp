// SPDX-License-Identifier: GPL-3.0-or-later
#include "pet/pet.h"

#include "clockwork/host.h"
#include "clockwork/timer.h"
#include "pet/careanswers.h"
#include "pet/needschedule.h"
#include "pet/penwalk.h"
#include "record/counter.h"
#include "record/petrecord.h"
#include "record/recordkeys.h"

namespace {
// "7" is stored after the sixth turn; the next game plays the first again.
constexpr int16_t turnAfterCycle = 7;
} // namespace

Pet::Pet(PetRecord &record, Clock &clock, Host &host, QObject *parent)
    : QObject(parent)
    , m_record(record)
    , m_clock(clock)
    , m_host(host)
    , m_position(PenWalk::homeLeft, PenWalk::homeTop)
{
    timCounter = new Timer(clock, QStringLiteral("timCounter"), NeedSchedule::tickInterval, this);
    connect(timCounter, &Timer::timeout, this, &Pet::scheduleTick);

    for (const NeedSchedule::Penalty &penalty : NeedSchedule::penalties) {
        auto *timer =
            new Timer(clock, QLatin1StringView(penalty.timerName), penalty.interval, this);
        connect(timer, &Timer::timeout, this,
                [this, need = penalty.timer] { needTimerTick(need); });
        m_needTimers[int(penalty.timer)] = timer;
    }

    timMover = new Timer(clock, QStringLiteral("timMover"), PenWalk::stepInterval, this);
    connect(timMover, &Timer::timeout, this, &Pet::walkStep);
}

Pet::~Pet() = default;

void Pet::wake()
{
    m_awake = true;
    m_clockworkHeld = false;
    m_needTimersOnWaking = {};
    setNeed(QString());
    moveTo({PenWalk::homeLeft, PenWalk::homeTop});
    noteDanger();
    // An erased record has no pet left to look after.
    if (m_life != Life::Alive || m_asleep)
        return;
    timCounter->setEnabled(true);
    timMover->setEnabled(true);
}

void Pet::leave()
{
    m_awake = false;
    m_needTimersOnWaking = {};
    stopEveryTimer();
}

void Pet::stopClockwork()
{
    m_clockworkHeld = true;
    timCounter->setEnabled(false);
    timMover->setEnabled(false);
}

void Pet::resumeClockwork()
{
    m_clockworkHeld = false;
    if (!carryOn() || m_asleep)
        return;
    timCounter->setEnabled(true);
    timMover->setEnabled(true);
}

void Pet::setAsleep(bool asleep)
{
    if (asleep == m_asleep)
        return;
    if (asleep) {
        for (Need need : {Need::Feed, Need::Clean, Need::Play, Need::Sick})
            m_needTimersOnWaking[int(need)] = needTimer(need)->isEnabled();
        stopEveryTimer();
    }
    m_asleep = asleep;
    emit asleepChanged(m_asleep);
    // A pet that died or whose window went while it slept starts nothing.
    if (asleep || !carryOn())
        return;
    for (Need need : {Need::Feed, Need::Clean, Need::Play, Need::Sick})
        needTimer(need)->setEnabled(m_needTimersOnWaking[int(need)]);
    if (!m_clockworkHeld)
        resumeClockwork();
}

void Pet::setNeedTimer(Need need, bool enabled)
{
    // A tick that began before the sleep and waited through its start ends asleep.
    if (m_asleep)
        m_needTimersOnWaking[int(need)] = enabled;
    else
        needTimer(need)->setEnabled(enabled);
}

void Pet::stopEveryTimer()
{
    for (Timer *timer : findChildren<Timer *>(Qt::FindDirectChildrenOnly))
        timer->setEnabled(false);
}

void Pet::setNeed(const QString &text)
{
    m_need = text;
    emit needChanged(m_need);
}

bool Pet::yieldAndCarryOn()
{
    m_host.yield();
    return carryOn();
}

void Pet::announceRequest()
{
    m_host.beep();
    emit requestPosted(m_need);
}

void Pet::scheduleTick()
{
    if (!carryOn())
        return;
    std::array<QString, 4> texts;
    for (Need need : {Need::Feed, Need::Clean, Need::Play, Need::Sick})
        texts[int(need)] = m_record.get(NeedSchedule::recordKey(need));

    int16_t &schedule = m_counters.schedule;
    schedule = addSaturating(schedule, 1);
    if (const NeedSchedule::Posting *posting = NeedSchedule::postingAt(schedule)) {
        if (posting->need == Need::Sick) {
            if (!postSickNeed())
                return;
        } else {
            setNeed(texts[int(posting->need)]);
            setNeedTimer(posting->need, true);
            if (!yieldAndCarryOn())
                return;
            announceRequest();
        }
    }
    if (schedule == NeedSchedule::cycleLength)
        schedule = 0;
    yieldAndCarryOn();
}

bool Pet::postSickNeed()
{
    setNeed(m_record.get(RecordKeys::sick));
    setNeedTimer(Need::Sick, true);
    if (!yieldAndCarryOn())
        return false;
    announceRequest();
    return true;
}

void Pet::needTimerTick(Need need)
{
    if (!carryOn())
        return;
    const NeedSchedule::Penalty &penalty = NeedSchedule::penaltyOf(need);

    if (!m_need.isEmpty()) {
        m_counters.neglect = addSaturating(m_record.counter(RecordKeys::neglect), penalty.neglect);
        if (penalty.countsDirtyPen)
            m_counters.dirtyPen = addSaturating(m_record.counter(RecordKeys::dirtyPen), 1);
        saveNeglect();
        if (penalty.countsDirtyPen)
            m_record.saveCounter(RecordKeys::dirtyPen, m_counters.dirtyPen);
        if (!yieldAndCarryOn())
            return;
    } else {
        setNeedTimer(need, false);
    }

    // Other need timers may have saved penalties while we yielded.
    m_counters.neglect = m_record.counter(RecordKeys::neglect);
    if (!yieldAndCarryOn())
        return;
    if (m_counters.neglect > NeedSchedule::deathLimit) {
        // The record is gone: nothing of this tick may follow.
        die();
        return;
    }

    // The working copy may come from an earlier clean tick: a sickness healed before this
    // tick is posted once more.
    if (penalty.countsDirtyPen && NeedSchedule::makesSick(m_counters.dirtyPen)) {
        if (!postSickNeed())
            return;
        m_counters.neglect = addSaturating(m_counters.neglect, NeedSchedule::sicknessPenalty);
        saveNeglect();
    }

    // Every need tick ends by stopping the feed timer, whichever timer ticked: a feed request
    // costs neglect once at most, 17 s after its posting, and nothing when another need timer
    // ticks first. The clean, play and sick timers stop only at a tick that finds no request.
    setNeedTimer(Need::Feed, false);
    yieldAndCarryOn();
}

void Pet::saveNeglect()
{
    m_record.saveCounter(RecordKeys::neglect, m_counters.neglect);
    noteDanger();
}

bool Pet::isInDanger() const
{
    return isAlive() && m_record.counter(RecordKeys::neglect) > NeedSchedule::dangerMark;
}

void Pet::noteDanger()
{
    if (isInDanger() == m_inDanger)
        return;
    m_inDanger = !m_inDanger;
    emit dangerChanged(m_inDanger);
}

void Pet::die()
{
    if (m_life != Life::Alive)
        return;
    // Ticks that run while the message waits find the pet dying and do nothing.
    m_life = Life::Dying;
    emit dying();
    m_host.message(
        tr("Your pet has died, you have neglected it to much. You must now start again!"));
    m_record.deleteApplicationEntry();
    m_life = Life::Dead;

    // Nothing may act on the erased record: every timer stops, and the program closes every
    // window, as OK in the reset window does.
    stopEveryTimer();
    noteDanger();
    emit died();
    m_host.yield();
}

void Pet::reset()
{
    m_record.deleteSection();
    m_life = Life::Dead;
    stopEveryTimer();
    noteDanger();
}

Pet::CareResult Pet::answerCare(Need need)
{
    if (m_life != Life::Alive)
        return CareResult::Ignored;
    const CareAnswer &care = CareAnswers::of(need);
    if (m_need != QLatin1StringView(care.sentence)) {
        m_host.message(CareAnswers::translated(care.refusal));
        return CareResult::Refused;
    }
    if (!care.thanks)
        return CareResult::OpenToyGame;

    // Cleared before the message: a need timer that ticks while it waits finds nothing pending.
    setNeed(QString());
    m_host.message(CareAnswers::translated(care.thanks));
    if (need == Need::Feed && carryOn()) {
        // The stored weight grows from what it was, so it survives restarts.
        m_record.saveCounter(RecordKeys::weight,
                             addSaturating(m_record.counter(RecordKeys::weight), 1));
        emit statisticsChanged();
    }
    if (isAlive())
        emit requestAnswered(QString::fromLatin1(care.sentence));
    return CareResult::Thanked;
}

int16_t Pet::beginGame()
{
    int16_t &turn = m_counters.turn;
    turn = m_record.counter(RecordKeys::turn);
    if (turn == turnAfterCycle) {
        turn = 1;
        if (isAlive())
            m_record.saveCounter(RecordKeys::turn, turn);
    }
    return turn;
}

void Pet::finishTurn()
{
    m_counters.turn = addSaturating(m_counters.turn, 1);
    if (isAlive())
        m_record.saveCounter(RecordKeys::turn, m_counters.turn);
}

void Pet::winGame()
{
    if (!isAlive())
        return;
    const QString answered = m_need;
    setNeed(QString());
    if (!answered.isEmpty())
        emit requestAnswered(answered);
}

void Pet::walkStep()
{
    if (const auto step = PenWalk::next(m_position.x())) {
        moveTo({step->left, step->top});
        return;
    }
    m_host.yield();
}

void Pet::moveTo(QPoint twips)
{
    m_position = twips;
    emit moved(m_position);
}
