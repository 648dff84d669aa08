// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The splash fish walks right to left along one row: one step of 40 twips from where it
// starts, then steps of 100 twips; the step that reaches 1200 is the last.
namespace SplashWalk {
constexpr int startLeft = 5640;
constexpr int top = 1800;
constexpr int finalLeft = 1200;

struct Step {
    int left;
    bool last;
};

// The step from a left position, or none for a position off the walk.
constexpr std::optional<Step> next(int left)
{
    if (left == startLeft)
        return Step{5600, false};
    if (left >= 1400 && left <= 5600 && left % 100 == 0)
        return Step{left - 100, false};
    if (left == 1300)
        return Step{finalLeft, true};
    return std::nullopt;
}
} // namespace SplashWalk
