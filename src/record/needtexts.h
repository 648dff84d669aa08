// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The sentences of the pet's four requests, character for character: the wizard stores them
// in the record, the pet window posts them from there, and each care button recognises its
// own by exact comparison.
namespace NeedTexts {

inline constexpr const char *feed = "I'm very hungry!!!";
inline constexpr const char *clean = "My play pen has become dirty!!!";
inline constexpr const char *play = "Please play with me!";
inline constexpr const char *sick = "I'm unwell, please care for me!";

struct Stored {
    const char *key;
    const char *sentence;
};

// In the order the wizard saves them.
inline constexpr std::array<Stored, 4> stored{{
    {"Sick", sick},
    {"Play", play},
    {"Feed", feed},
    {"Clean", clean},
}};

} // namespace NeedTexts
