// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The blocks game's display order for each turn, as block numbers (1 is A, 6 is F), and the
// answer the player types: the order written as the blocks' letters.
struct BlockOrder {
    std::array<int, 6> blocks;
    const char *answer;
};

inline constexpr std::array<BlockOrder, 6> blockOrders{{
    {{1, 5, 3, 6, 4, 2}, "AECFDB"},
    {{5, 6, 3, 1, 2, 4}, "EFCABD"},
    {{3, 2, 4, 6, 5, 1}, "CBDFEA"},
    {{1, 6, 3, 5, 2, 4}, "AFCEBD"},
    {{6, 5, 3, 1, 2, 4}, "FECABD"},
    {{1, 3, 6, 5, 4, 2}, "ACFEDB"},
}};

// The order of a turn, or nullptr for a turn outside 1 to 6.
constexpr const BlockOrder *blockOrderOf(int16_t turn)
{
    return turn >= 1 && turn <= 6 ? &blockOrders[turn - 1] : nullptr;
}

constexpr bool answerFollowsOrder(const BlockOrder &order)
{
    for (std::size_t i = 0; i < order.blocks.size(); ++i) {
        if (order.answer[i] != 'A' + order.blocks[i] - 1)
            return false;
    }
    return order.answer[order.blocks.size()] == '\0';
}
static_assert(std::all_of(blockOrders.begin(), blockOrders.end(), answerFollowsOrder));
