// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogues/catalogue.h"
#include "widgetkit/pictures.h"

#include <QCoreApplication>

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
    {QLatin1StringView("Crab"), Picture::Crab, QT_TRANSLATE_NOOP("Animals", "brown crab")},
    {QLatin1StringView("Lob"), Picture::Lob,
     QT_TRANSLATE_NOOP("Animals", "blue big-eyed creature with yellow feet")},
    {QLatin1StringView("Cute"), Picture::Cute,
     QT_TRANSLATE_NOOP("Animals", "red creature in a cyan hood")},
    {QLatin1StringView("SFish"), Picture::SFish, QT_TRANSLATE_NOOP("Animals", "yellow fish")},
    {QLatin1StringView("Squid"), Picture::Squid, QT_TRANSLATE_NOOP("Animals", "jellyfish")},
    {QLatin1StringView("Cat"), Picture::Cat, QT_TRANSLATE_NOOP("Animals", "ginger cat")},
    {QLatin1StringView("Cat2"), Picture::Cat2, QT_TRANSLATE_NOOP("Animals", "white cat")},
    {QLatin1StringView("Dog"), Picture::Dog,
     QT_TRANSLATE_NOOP("Animals", "grey and white terrier with a red collar")},
    {QLatin1StringView("Dog2"), Picture::Dog2, QT_TRANSLATE_NOOP("Animals", "black and tan dog")},
    {QLatin1StringView("Dog3"), Picture::Dog3, QT_TRANSLATE_NOOP("Animals", "basset hound")},
    {QLatin1StringView("Mox1"), Picture::Mox1, QT_TRANSLATE_NOOP("Animals", "white rabbit")},
    {QLatin1StringView("Mox3"), Picture::Mox3, QT_TRANSLATE_NOOP("Animals", "blue fish")},
    {QLatin1StringView("Mox4"), Picture::Mox4, QT_TRANSLATE_NOOP("Animals", "penguin")},
    {QLatin1StringView("Mox5"), Picture::Mox5, QT_TRANSLATE_NOOP("Animals", "snail")},
    {QLatin1StringView("Mox6"), Picture::Mox6,
     QT_TRANSLATE_NOOP("Animals", "grey cat with a bushy tail")},
    {QLatin1StringView("Frog"), Picture::Frog, QT_TRANSLATE_NOOP("Animals", "blue frog")},
    {QLatin1StringView("Turt"), Picture::Turt, QT_TRANSLATE_NOOP("Animals", "turtle")},
    {QLatin1StringView("Frog2"), Picture::Frog2,
     QT_TRANSLATE_NOOP("Animals", "green cartoon frog")},
    {QLatin1StringView("Liz"), Picture::Liz, QT_TRANSLATE_NOOP("Animals", "green chameleon")},
    {QLatin1StringView("Snake"), Picture::Snake, QT_TRANSLATE_NOOP("Animals", "green snake")},
    {QLatin1StringView("But"), Picture::But, QT_TRANSLATE_NOOP("Animals", "blue butterfly")},
    {QLatin1StringView("Ear"), Picture::Ear, QT_TRANSLATE_NOOP("Animals", "earwig")},
    {QLatin1StringView("Spider"), Picture::Spider, QT_TRANSLATE_NOOP("Animals", "hairy spider")},
    {QLatin1StringView("Lady"), Picture::Lady, QT_TRANSLATE_NOOP("Animals", "ladybird")},
    {QLatin1StringView("Bug"), Picture::Bug, QT_TRANSLATE_NOOP("Animals", "blue beetle")},
    {QLatin1StringView("Alien"), Picture::Alien, QT_TRANSLATE_NOOP("Animals", "green alien")},
    {QLatin1StringView("Blue"), Picture::Blue, QT_TRANSLATE_NOOP("Animals", "blue monster")},
    {QLatin1StringView("Sq"), Picture::Sq,
     QT_TRANSLATE_NOOP("Animals", "brown squirrel with goggles")},
    {QLatin1StringView("Omeba"), Picture::Omeba, QT_TRANSLATE_NOOP("Animals", "amoeba")},
    {QLatin1StringView("Worm"), Picture::Worm, QT_TRANSLATE_NOOP("Animals", "pink worm")},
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

// The pet shown for an "Animal" value: its own, or for a value the game does not know (none
// was chosen, or a hand edit) the blue fish, the program's own picture, so that the pen is
// never empty and the pet looks as its window's icon and the panel's item already show it.
inline const Animal &shown(const QString &value)
{
    const Animal *animal = find(value);
    return animal ? *animal : of("Mox3");
}

// What the player reads for a text of this table, in the player's language.
inline QString translated(const char *text)
{
    return QCoreApplication::translate("Animals", text);
}

} // namespace Animals
