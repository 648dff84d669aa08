// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

#include <array>

// The game window that playing opens, by the record's "Toy" value.
namespace ToyGames {

struct Row {
    const char *toy;
    const char *window;
};

constexpr std::array rows{
    Row{"Dice", "frmDie"},    Row{"Eight", "frmEightball"}, Row{"Plane", "frmPlane"},
    Row{"Cube", "frmBlocks"}, Row{"Marb", "frmMarbels"},    Row{"Bomb", "frmBomb"},
};

// The window's name, or the empty text for a toy in no row.
inline QString windowFor(const QString &toy)
{
    for (const Row &row : rows) {
        if (toy == QLatin1StringView(row.toy))
            return QLatin1StringView(row.window);
    }
    return {};
}

} // namespace ToyGames
