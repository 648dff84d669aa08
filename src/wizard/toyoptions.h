// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogues/toys.h"

#include <QCoreApplication>

#include <array>

// The six options of the toy choice page with their labels and pictures (twips inside the
// frame), each standing for one toy.
namespace ToyOptions {

struct Option {
    int number; // optN, lblN, imgN
    int left;   // the option's top follows its picture: optionTop()
    const char *label;
    int labelLeft;
    int labelTop;
    int pictureLeft;
    int pictureTop;
    const Toys::Toy *toy;
};

constexpr int optionSize = 250;
constexpr int labelWidth = 3000;
constexpr int labelHeight = 300;
constexpr int pictureSize = 480;

// clang-format off
constexpr std::array<Option, 6> options{{
    {1, 1080, QT_TRANSLATE_NOOP("ToyOptions", "Black ball for those pool players."),
     240, 960, 240, 240,
     &Toys::of("Eight")},
    {2, 4200, QT_TRANSLATE_NOOP("ToyOptions", "Toy plane for the budding pilots"),
     3360, 960, 3360, 240,
     &Toys::of("Plane")},
    {3, 1080, QT_TRANSLATE_NOOP("ToyOptions", "Blocks for the younger pets."),
     240, 2280, 240, 1560,
     &Toys::of("Cube")},
    {4, 4200, QT_TRANSLATE_NOOP("ToyOptions", "Dice for the pets that like a game."),
     3360, 2160, 3360, 1560,
     &Toys::of("Dice")},
    {5, 1080, QT_TRANSLATE_NOOP("ToyOptions", "Marbels for those in it for fun."),
     240, 3600, 240, 3000,
     &Toys::of("Marb")},
    {6, 4200, QT_TRANSLATE_NOOP("ToyOptions", "This is for the naughty pet in all of us."),
     3360, 3600, 3360, 2880,
     &Toys::of("Bomb")},
}};
// clang-format on

// Each option stands level with the middle of its picture, the one it chooses.
constexpr int optionTop(const Option &option)
{
    return option.pictureTop + (pictureSize - optionSize) / 2;
}

constexpr bool inNumberOrder()
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].number != int(i) + 1)
            return false;
    }
    return true;
}
static_assert(inNumberOrder());

// What the player reads for a text of this table, in the player's language.
inline QString translated(const char *text)
{
    return QCoreApplication::translate("ToyOptions", text);
}

} // namespace ToyOptions
