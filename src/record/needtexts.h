// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The pet's four requests: the key each is stored under and its sentence, character for
// character. The wizard stores them in the record, the pet window posts them from there, and
// each care button recognises its own by exact comparison.
namespace NeedTexts {

struct Request {
    const char *key;
    const char *sentence;
};

inline constexpr Request feed{"Feed", "I'm very hungry!!!"};
inline constexpr Request clean{"Clean", "My play pen has become dirty!!!"};
inline constexpr Request play{"Play", "Please play with me!"};
inline constexpr Request sick{"Sick", "I'm unwell, please care for me!"};

// In the order the wizard saves them.
inline constexpr std::array<Request, 4> stored{sick, play, feed, clean};

} // namespace NeedTexts
