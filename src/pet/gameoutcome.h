// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Which choices win in which turn, shared by the die, eightball, marbles, plane and bomb
// games. Each row names two choices that win in the same two turns and lose in the others.
struct OutcomeRow {
    std::array<int, 2> choices;
    std::array<int, 2> winningTurns;
};

inline constexpr std::array<OutcomeRow, 3> outcomePattern{{
    {{1, 4}, {1, 5}},
    {{2, 5}, {2, 4}},
    {{3, 6}, {3, 6}},
}};

enum class Outcome { None, Win, Loss };

// A turn outside 1 to 6 has no row and so no result; nor does a choice outside 1 to 6.
constexpr Outcome outcomeOf(int16_t turn, int choice)
{
    if (turn < 1 || turn > 6)
        return Outcome::None;
    for (const OutcomeRow &row : outcomePattern) {
        if (row.choices[0] != choice && row.choices[1] != choice)
            continue;
        const bool wins = row.winningTurns[0] == turn || row.winningTurns[1] == turn;
        return wins ? Outcome::Win : Outcome::Loss;
    }
    return Outcome::None;
}
