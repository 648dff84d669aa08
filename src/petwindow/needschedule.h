// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/needtexts.h"

#include <array>
#include <cstdint>

// The four needs: each has a sentence in the record and a need timer of its own.
enum class Need { Feed, Clean, Play, Sick };

namespace NeedSchedule {

constexpr const char *recordKey(Need need)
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

constexpr const Posting *postingAt(int16_t count)
{
    for (const Posting &posting : postings) {
        if (posting.count == count)
            return &posting;
    }
    return nullptr;
}

struct Penalty {
    Need timer;
    int neglect;         // added to the neglect score at each tick while a request stands
    bool countsDirtyPen; // the clean timer also counts the dirty-pen count
};

constexpr std::array penalties{
    Penalty{Need::Feed, 3, false},
    Penalty{Need::Clean, 5, true},
    Penalty{Need::Play, 4, false},
    Penalty{Need::Sick, 15, false},
};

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

} // namespace NeedSchedule
