// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/pictures.h"

#include <QLatin1StringView>

#include <array>
#include <optional>

// The pet's picture by the record's "Animal" value; the values are matched exactly, so
// "worm" is no pet.
namespace PetPictures {

// Maps the animal text kept in the record to the picture that shows it, through a fixed table
// searched from the top. Callers must handle the empty result, which stands for a text that no row
// holds.
struct Row {
    const char *animal;
    Picture picture;
};

// Each text should stand in one row only, since a second row with the same text would never be
// reached.
constexpr std::array rows{
    Row{"Crab", Picture::Crab},   Row{"Lob", Picture::Lob},       Row{"Cute", Picture::Cute},
    Row{"SFish", Picture::SFish}, Row{"Squid", Picture::Squid},   Row{"Cat", Picture::Cat},
    Row{"Cat2", Picture::Cat2},   Row{"Dog", Picture::Dog},       Row{"Dog2", Picture::Dog2},
    Row{"Dog3", Picture::Dog3},   Row{"Mox1", Picture::Mox1},     Row{"Mox3", Picture::Mox3},
    Row{"Mox4", Picture::Mox4},   Row{"Mox5", Picture::Mox5},     Row{"Mox6", Picture::Mox6},
    Row{"Frog", Picture::Frog},   Row{"Turt", Picture::Turt},     Row{"Frog2", Picture::Frog2},
    Row{"Liz", Picture::Liz},     Row{"Snake", Picture::Snake},   Row{"But", Picture::But},
    Row{"Ear", Picture::Ear},     Row{"Spider", Picture::Spider}, Row{"Lady", Picture::Lady},
    Row{"Bug", Picture::Bug},     Row{"Alien", Picture::Alien},   Row{"Blue", Picture::Blue},
    Row{"Sq", Picture::Sq},       Row{"Omeba", Picture::Omeba},   Row{"Worm", Picture::Worm},
};

inline std::optional<Picture> pictureFor(const QString &animal)
{
    // The whole text is compared, so "Cat2" passes over the "Cat" row and matches its own.
    for (const Row &row : rows) {
        if (animal == QLatin1StringView(row.animal))
            return row.picture;
    }
    // An empty text ends here too, as no row has one.
    return std::nullopt;
}

} // namespace PetPictures
