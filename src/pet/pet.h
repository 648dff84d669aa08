// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pet/need.h"
#include "pet/petcounters.h"
#include "pet/petidentity.h"
#include "pet/petstats.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

class Clock;
class Host;
class PetRecord;
class Timer;

// The pet's life, apart from any window: the need schedule, the need timers with their
// penalties, the dirty pen and sickness, death, the answers to care, the games' turn and the
// walk about the pen. It keeps its six timers under their object names, reads and writes the
// record, and tells the windows what happened through its signals; the windows show it and
// forward the player's clicks. It asks the program around it only for messages, the beep and
// a turn for pending events (Host).
class Pet : public QObject
{
    Q_OBJECT
public:
    Pet(PetRecord &record, Clock &clock, Host &host, QObject *parent = nullptr);
    ~Pet() override;

    // The pet window's load: nothing pending, the pet back at its home place, the schedule
    // and the walk started. leave() stops every timer as the pet window goes.
    void wake();
    void leave();
    // The schedule and the walk alone, as the blocks game stops and restarts them; enabling
    // gives each a fresh interval.
    void stopClockwork();
    void resumeClockwork();
    // While the player is away the pet sleeps: every timer stops and nothing is counted; on
    // waking the timers that ran start again with fresh intervals, the schedule and the walk
    // only when the blocks game does not hold them, and the request that stood still stands.
    void setAsleep(bool asleep);
    bool isAsleep() const { return m_asleep; }

    bool isAlive() const { return m_life == Life::Alive; }
    // Alive with a neglect score past the danger mark: near its death, though an answer in
    // time still saves it. The score never falls, so neither does the danger while it lives.
    bool isInDanger() const;
    // The reset window's OK: the pet's section is erased, and as after a death nothing acts
    // on the record any more.
    void reset();

    // Who the pet is and what its statistics show, as the record holds them now.
    PetIdentity identity() const;
    PetStats statistics() const;

    // The adoption, stored as the player goes through it: each choice as it is made, so that
    // a page visited again finds it.
    // The first-run gate: the record marked as begun, the first time only.
    void noteFirstRun();
    // The pet choice page opening: the date, the counters and the request sentences, in one save.
    void writeStartingRecord();
    // The egg counter stored, and FORWARD storing the page's counter moved on by one.
    int16_t eggCounter() const;
    int16_t saveNextEggCounter(int16_t eggCounter);
    void chooseAnimal(const QString &animal);
    void chooseToy(const QString &toy);
    void chooseSex(const QString &sex);
    // FINISH: the pet named; from now on a start keeps it.
    void adopt(const QString &name, const QString &owner, const QString &town);

    // The request that stands, or the empty text when none does.
    const QString &need() const { return m_need; }
    void setNeed(const QString &text);

    // A care button pressed: the request recognised and thanked (feeding also adds to the
    // weight), or refused. A recognised request to play is answered by a game instead.
    enum class CareResult { Refused, Thanked, OpenToyGame, Ignored };
    CareResult answerCare(Need need);

    // The toy games' turn: read as a game window loads (a 7 starts the cycle again), moved on
    // by DONE. A won game answers whatever request stands.
    int16_t beginGame();
    int16_t turn() const { return m_counters.turn; }
    void finishTurn();
    void winGame();

    // The pet picture's place in the pen, in twips, exactly as last set.
    QPoint position() const { return m_position; }
    void moveTo(QPoint twips);

    // The working counters of this run.
    PetCounters &counters() { return m_counters; }
    // A start of the program: the schedule counts from 0.
    void restartSchedule() { m_counters.schedule = 0; }

signals:
    void needChanged(const QString &need);
    // A request was posted and the beep sounded.
    void requestPosted(const QString &need);
    // A request was answered: by care, once the pet has said its thanks, or by a won game.
    void requestAnswered(const QString &need);
    void moved(QPoint twips);
    void asleepChanged(bool asleep);
    // The neglect score saved has passed the danger mark, or the pet has left it by dying.
    void dangerChanged(bool inDanger);
    // The pet is dying: its death message follows, and whatever still tells of its requests or
    // its danger goes before it.
    void dying();
    // The death message was answered and the record erased. The program closes every window
    // once the handlers on the stack have run to their end.
    void died();
    // The adoption stored a choice or the pet's name.
    void identityChanged();
    // The starting record was written, or feeding added to the weight.
    void statisticsChanged();

private:
    enum class Life { Alive, Dying, Dead };

    bool postSickNeed();
    void die();
    // The timers' ticks: the schedule posts requests, each need timer counts the neglect of
    // its request, the mover takes the next step of the walk.
    void scheduleTick();
    void needTimerTick(Need need);
    void walkStep();
    void announceRequest();
    Timer *needTimer(Need need) const { return m_needTimers[int(need)]; }
    // Enables or stops a need timer, or while asleep the one it will be on waking.
    void setNeedTimer(Need need, bool enabled);
    void stopEveryTimer();
    void saveNeglect();
    void noteDanger();

    // False once the pet is dying or its window has gone: a handler that waited must not
    // touch the record any more.
    bool carryOn() const { return m_life == Life::Alive && m_awake; }
    bool yieldAndCarryOn();

    PetRecord &m_record;
    Clock &m_clock;
    Host &m_host;
    Timer *timCounter;
    std::array<Timer *, 4> m_needTimers{};
    Timer *timMover;

    PetCounters m_counters;
    QString m_need;
    QPoint m_position;
    Life m_life = Life::Alive;
    bool m_awake = false;
    bool m_asleep = false;
    bool m_clockworkHeld = false;
    bool m_inDanger = false;
    std::array<bool, 4> m_needTimersOnWaking{};
};
