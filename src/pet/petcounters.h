// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The working counters of one run: 0 when the program starts, never stored as they are.
struct PetCounters {
    int16_t schedule = 0; // ticks of the need schedule, 0 to 1400
    int16_t neglect = 0;  // working copy of the neglect score
    int16_t dirtyPen = 0; // working copy of the dirty-pen count
    int16_t turn = 0;     // working copy of the turn of the open game window
};
