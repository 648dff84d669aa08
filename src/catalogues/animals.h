// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogues/catalogue.h"
#include "widgetkit/pictures.h"

#include <array>
#include <string_view>

// The thirty pets: the record's "Animal" value, the picture that the pet choice page and the
// pet window show, and what that picture shows, for screen readers.
namespace Animals {

struct Animal {
    QLatin1StringView value;
    Picture picture;
    const char *description;
};

// In the order in which the pet window tests the value.
inline constexpr std::array<Animal, 30> animals{{
    {QLatin1StringView("Crab"), Picture::Crab, "brown crab"},
    {QLatin1StringView("Lob"), Picture::Lob, "blue big-eyed creature with yellow feet"},
    {QLatin1StringView("Cute"), Picture::Cute, "red creature in a cyan hood"},
    {QLatin1StringView("SFish"), Picture::SFish, "yellow fish"},
    {QLatin1StringView("Squid"), Picture::Squid, "jellyfish"},
    {QLatin1StringView("Cat"), Picture::Cat, "ginger cat"},
    {QLatin1StringView("Cat2"), Picture::Cat2, "white cat"},
    {QLatin1StringView("Dog"), Picture::Dog, "grey and white terrier with a red collar"},
    {QLatin1StringView("Dog2"), Picture::Dog2, "black and tan dog"},
    {QLatin1StringView("Dog3"), Picture::Dog3, "basset hound"},
    {QLatin1StringView("Mox1"), Picture::Mox1, "white rabbit"},
    {QLatin1StringView("Mox3"), Picture::Mox3, "blue fish"},
    {QLatin1StringView("Mox4"), Picture::Mox4, "penguin"},
    {QLatin1StringView("Mox5"), Picture::Mox5, "snail"},
    {QLatin1StringView("Mox6"), Picture::Mox6, "grey cat with a bushy tail"},
    {QLatin1StringView("Frog"), Picture::Frog, "blue frog"},
    {QLatin1StringView("Turt"), Picture::Turt, "turtle"},
    {QLatin1StringView("Frog2"), Picture::Frog2, "green cartoon frog"},
    {QLatin1StringView("Liz"), Picture::Liz, "green chameleon"},
    {QLatin1StringView("Snake"), Picture::Snake, "green snake"},
    {QLatin1StringView("But"), Picture::But, "blue butterfly"},
    {QLatin1StringView("Ear"), Picture::Ear, "earwig"},
    {QLatin1StringView("Spider"), Picture::Spider, "hairy spider"},
    {QLatin1StringView("Lady"), Picture::Lady, "ladybird"},
    {QLatin1StringView("Bug"), Picture::Bug, "blue beetle"},
    {QLatin1StringView("Alien"), Picture::Alien, "green alien"},
    {QLatin1StringView("Blue"), Picture::Blue, "blue monster"},
    {QLatin1StringView("Sq"), Picture::Sq, "brown squirrel with goggles"},
    {QLatin1StringView("Omeba"), Picture::Omeba, "amoeba"},
    {QLatin1StringView("Worm"), Picture::Worm, "pink worm"},
}};

// The pet of an "Animal" value, compared exactly: "worm" is no pet.
inline const Animal *find(const QString &value)
{
    return Catalogue::find(animals, value);
}

consteval const Animal &of(std::string_view value)
{
    return Catalogue::of(animals, value);
}

} // namespace Animals
