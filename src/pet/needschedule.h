// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pet/need.h"
#include "pet/needtexts.h"

#include <array>
#include <cstdint>

namespace NeedSchedule {

constexpr QLatin1StringView recordKey(Need need)
{
    constexpr std::array keys{NeedTexts::feed.key, NeedTexts::clean.key, NeedTexts::play.key,
                              NeedTexts::sick.key};
    return keys[int(need)];
}

struct Posting {
    int16_t count; // the schedule counter after the tick's increment
    Need need;
};

// The same requests on every run, counted in 3.5 s ticks from the pet window's load.
constexpr std::array postings{
    Posting{70, Need::Feed},    Posting{380, Need::Clean},  Posting{470, Need::Play},
    Posting{650, Need::Play},   Posting{710, Need::Clean},  Posting{890, Need::Feed},
    Posting{1059, Need::Clean}, Posting{1185, Need::Play},  Posting{1288, Need::Feed},
    Posting{1309, Need::Sick},  Posting{1354, Need::Clean},
};
constexpr int16_t cycleLength = 1400;
constexpr int tickInterval = 3500; // ms

constexpr const Posting *postingAt(int16_t count)
{
    for (const Posting &posting : postings) {
        if (posting.count == count)
            return &posting;
    }
    return nullptr;
}

// Each need has a timer of its own that charges neglect while any request stands.
struct Penalty {
    Need timer;
    const char *timerName;
    int interval;        // ms
    int neglect;         // added to the neglect score at each tick while a request stands
    bool countsDirtyPen; // the clean timer also counts the dirty-pen count
};

constexpr std::array penalties{
    Penalty{Need::Feed, "timFeed", 17000, 3, false},
    Penalty{Need::Clean, "timClean", 17000, 5, true},
    Penalty{Need::Play, "timPlay", 38000, 4, false},
    Penalty{Need::Sick, "timSick", 17000, 15, false},
};

constexpr bool inNeedOrder()
{
    for (std::size_t i = 0; i < penalties.size(); ++i) {
        if (int(penalties[i].timer) != int(i))
            return false;
    }
    return true;
}
static_assert(inNeedOrder());

constexpr const Penalty &penaltyOf(Need timer)
{
    return penalties[int(timer)];
}

// A dirty pen at these counts makes the pet sick, at a cost of its own.
constexpr std::array<int16_t, 4> dirtyPenThresholds{3, 8, 14, 19};
constexpr int sicknessPenalty = 15;

constexpr bool makesSick(int16_t dirtyPen)
{
    for (int16_t threshold : dirtyPenThresholds) {
        if (threshold == dirtyPen)
            return true;
    }
    return false;
}

// The pet dies when its neglect score passes this.
constexpr int16_t deathLimit = 381;
// Past this score the pet is near its death, and the panel and the notifications say so;
// nothing of the pet's rules changes. Low enough that even at the fastest pace the schedule
// and a dirty pen's sicknesses can reach more than two minutes are left to answer.
constexpr int16_t dangerMark = 160;

} // namespace NeedSchedule
