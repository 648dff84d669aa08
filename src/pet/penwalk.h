// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

// The pet's closed walk about the play pen, in twips inside the sunken pen: each step is found by
// the picture's current left alone.
namespace PenWalk {

// Where the pet stands as its window opens.
constexpr int homeLeft = 1200;
constexpr int homeTop = 120;
constexpr int stepInterval = 1000; // ms

struct Step {
    int fromLeft;
    int left;
    int top;
};

constexpr std::array steps{
    Step{1200, 1800, 800},  Step{1800, 1100, 650},  Step{1100, 2500, 1900}, Step{2500, 3900, 1542},
    Step{3900, 40, 500},    Step{40, 3000, 740},    Step{3000, 450, 925},   Step{450, 2750, 720},
    Step{2750, 1500, 820},  Step{1500, 2154, 1200}, Step{2154, 755, 550},   Step{755, 3152, 1755},
    Step{3152, 406, 985},   Step{406, 2088, 522},   Step{2088, 75, 75},     Step{75, 1348, 752},
    Step{1348, 1522, 1900}, Step{1522, 336, 999},   Step{336, 1852, 821},   Step{1852, 2133, 1241},
    Step{2133, 412, 1410},  Step{412, 1805, 502},   Step{1805, 750, 350},   Step{750, 1200, 800},
};

// The step from a left, or none for a left off the walk.
constexpr std::optional<Step> next(int left)
{
    for (const Step &step : steps) {
        if (step.fromLeft == left)
            return step;
    }
    return std::nullopt;
}

} // namespace PenWalk
