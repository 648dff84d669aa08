// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogues/animals.h"
#include "pet/eggtable.h"
#include "widgetkit/pictures.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

// The 36 options of the pet choice page, five pets and one egg per section. Places are
// in twips inside the frame; a pet option stores its "Animal" value, an egg option reads
// its row of the egg table.
namespace PetOptions {

constexpr int noEgg = -1;

struct Option {
    int number; // optN
    int left;   // the option's top follows its picture: optionTop()
    const char *pictureName;
    int pictureLeft;
    int pictureTop;
    Picture picture;
    const char *animal; // nullptr for an egg
    int eggRow;         // row of EggTable::rows, or noEgg
    const char *eggDescription;
};

constexpr Option pet(int number, int left, const char *pictureName, int pictureLeft, int pictureTop,
                     Picture picture, const char *animal)
{
    return {number, left, pictureName, pictureLeft, pictureTop, picture, animal, noEgg, nullptr};
}

constexpr Option egg(int number, int left, const char *pictureName, int pictureLeft, int pictureTop,
                     Picture picture, int eggRow, const char *description)
{
    return {number,  left,    pictureName, pictureLeft, pictureTop,
            picture, nullptr, eggRow,      description};
}

constexpr int optionSize = 250;
constexpr int pictureSize = 480;

// Each option stands level with the middle of its picture, the one it chooses.
constexpr int optionTop(const Option &option)
{
    return option.pictureTop + (pictureSize - optionSize) / 2;
}

// clang-format off
constexpr std::array<Option, 36> options{{
    pet( 1,  840, "img1",    240,  480, Picture::Crab,  "Crab"),
    pet( 2, 1920, "img2",   1320,  480, Picture::Lob,   "Lob"),
    egg( 3, 1920, "imgEgg1", 1320, 1680, Picture::EggSeaLife, 0, QT_TRANSLATE_NOOP("PetOptions", "Sea Life egg")),
    pet( 4, 1920, "img4",   1320, 1080, Picture::Cute,  "Cute"),
    pet( 5,  840, "img5",    240, 1680, Picture::SFish, "SFish"),
    pet( 6,  840, "img6",    240, 1080, Picture::Squid, "Squid"),
    pet( 7, 3360, "img7",   2760,  480, Picture::Cat,   "Cat"),
    pet( 8, 4440, "img8",   3840,  480, Picture::Cat2,  "Cat2"),
    pet( 9, 3360, "img9",   2760, 1080, Picture::Dog,   "Dog"),
    pet(10, 4440, "img10",  3840, 1080, Picture::Dog2,  "Dog2"),
    pet(11, 3360, "img11",  2760, 1680, Picture::Dog3,  "Dog3"),
    egg(12, 4440, "imgEgg2", 3840, 1680, Picture::EggCatsAndDogs, 1, QT_TRANSLATE_NOOP("PetOptions", "Cats And Dogs egg")),
    pet(13, 6000, "img13",  5400,  480, Picture::Mox1,  "Mox1"),
    egg(14, 7080, "imgEgg3", 6480, 1680, Picture::EggMoxikin, 2, QT_TRANSLATE_NOOP("PetOptions", "Moxikin 1 egg")),
    pet(15, 6000, "img15",  5400, 1080, Picture::Mox3,  "Mox3"),
    pet(16, 7080, "img16",  6480, 1080, Picture::Mox4,  "Mox4"),
    pet(17, 6000, "img17",  5400, 1680, Picture::Mox5,  "Mox5"),
    pet(18, 7080, "img18",  6480,  600, Picture::Mox6,  "Mox6"),
    egg(19, 1920, "imgEgg4", 1320, 3720, Picture::EggReptiles, 3, QT_TRANSLATE_NOOP("PetOptions", "Reptiles egg")),
    pet(20, 1920, "img20",  1320, 2700, Picture::Frog,  "Frog"),
    pet(21,  840, "img21",   240, 3200, Picture::Turt,  "Turt"),
    pet(22, 1920, "img22",  1320, 3200, Picture::Frog2, "Frog2"),
    pet(23,  840, "img23",   240, 3700, Picture::Liz,   "Liz"),
    pet(24,  840, "img24",   240, 2640, Picture::Snake, "Snake"),
    pet(25, 3480, "img25",  2880, 2700, Picture::But,   "But"),
    pet(26, 4560, "img26",  3960, 2700, Picture::Ear,   "Ear"),
    pet(27, 3480, "img27",  2880, 3200, Picture::Spider, "Spider"),
    pet(28, 4560, "img28",  3960, 3200, Picture::Lady,  "Lady"),
    pet(29, 3480, "img29",  2880, 3705, Picture::Bug,   "Bug"),
    egg(30, 4560, "imgEgg5", 3960, 3700, Picture::EggInsects, 4, QT_TRANSLATE_NOOP("PetOptions", "Insects egg")),
    pet(31, 6000, "img31",  5400, 2700, Picture::Alien, "Alien"),
    egg(32, 7080, "imgEgg6", 6480, 3720, Picture::EggMisc, 5, QT_TRANSLATE_NOOP("PetOptions", "Misc. egg")),
    pet(33, 6000, "img33",  5400, 3200, Picture::Blue,  "Blue"),
    pet(34, 7080, "img34",  6480, 3200, Picture::Sq,    "Sq"),
    pet(35, 6000, "img35",  5400, 3700, Picture::Omeba, "Omeba"),
    pet(36, 7080, "img36",  6480, 2640, Picture::Worm,  "Worm"),
}};
// clang-format on

constexpr bool isAnimal(const char *value)
{
    for (const Animals::Animal &animal : Animals::animals) {
        if (std::string_view(animal.value.data(), std::size_t(animal.value.size())) == value)
            return true;
    }
    return false;
}

constexpr bool consistent()
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option &option = options[i];
        if (option.number != int(i) + 1 || (option.animal == nullptr) == (option.eggRow == noEgg))
            return false;
        if (option.animal && !isAnimal(option.animal))
            return false;
        if (option.eggRow != noEgg && EggTable::rows.at(option.eggRow).option != option.number)
            return false;
    }
    return true;
}
static_assert(consistent(), "options in number order, each a pet or an egg of its own row");

// What the player reads for a text of this table, in the player's language.
inline QString translated(const char *text)
{
    return QCoreApplication::translate("PetOptions", text);
}

// What the option's picture shows, for screen readers, in the player's language: a pet's
// text belongs to the animal table, an egg's to this one.
inline QString description(const Option &option)
{
    if (option.animal)
        return Animals::translated(Animals::find(QLatin1String(option.animal))->description);
    return translated(option.eggDescription);
}

} // namespace PetOptions
