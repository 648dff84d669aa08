// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The pet each egg option gives, by the egg counter: one row per section, one column per
// FORWARD taken since the first-run gate set the counter to 1.
namespace EggTable {

constexpr int columns = 5;

struct Row {
    int option; // the egg's option number on the pet choice page
    std::array<const char *, columns> animals;
};

constexpr std::array<Row, 6> rows{{
    {3, {"Lob", "Cute", "Crab", "SFish", "Squid"}},  // Sea Life
    {12, {"Dog3", "Dog2", "Cat", "Cat2", "Dog"}},    // Cats And Dogs
    {14, {"Mox3", "Mox1", "Mox5", "Mox6", "Mox4"}},  // Moxikin 1
    {19, {"Frog", "Liz", "Snake", "Turt", "Frog2"}}, // Reptiles
    {30, {"But", "Bug", "Lady", "Spider", "Ear"}},   // Insects
    {32, {"Alien", "Sq", "Blue", "Worm", "Omeba"}},  // Misc.
}};

// Column 1 to 5 for an egg counter. Past the fifth FORWARD the columns come round again,
// so an egg always hatches a pet of its section; counters below 1 (only a hand-edited
// record has them) continue the same cycle backwards: 0 gives column 5, -1 column 4.
constexpr int column(int16_t counter)
{
    const int fromZero = (int(counter) - 1) % columns;
    return (fromZero < 0 ? fromZero + columns : fromZero) + 1;
}

constexpr const char *animal(int row, int16_t counter)
{
    return rows.at(row).animals.at(column(counter) - 1);
}

} // namespace EggTable
