// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// Every key of the pet record, spelled once. The store matches keys without regard to case.
namespace RecordKeys {

inline constexpr QLatin1StringView done{"Done"};
inline constexpr QLatin1StringView install{"Install"};
inline constexpr QLatin1StringView animal{"Animal"};
inline constexpr QLatin1StringView toy{"Toy"};
inline constexpr QLatin1StringView sex{"Sex"};
inline constexpr QLatin1StringView name{"Name"};
inline constexpr QLatin1StringView ownerName{"Your Name"};
inline constexpr QLatin1StringView town{"Country"};

// The four request sentences, as the pet choice page stores them.
inline constexpr QLatin1StringView feed{"Feed"};
inline constexpr QLatin1StringView clean{"Clean"};
inline constexpr QLatin1StringView play{"Play"};
inline constexpr QLatin1StringView sick{"Sick"};

// Counters, the decimal text of a 16-bit signed integer.
inline constexpr QLatin1StringView unusedCounter{"intCounter1"}; // written, never read
inline constexpr QLatin1StringView neglect{"intCounter2"};
inline constexpr QLatin1StringView dirtyPen{"intCounter3"};
inline constexpr QLatin1StringView weight{"intCounter4"}; // tenths of a gram
inline constexpr QLatin1StringView turn{"intCounter5"};   // the toy games' turn, 1 to 7
inline constexpr QLatin1StringView eggCounter{"intCounter6"};
// The first-run gate has always written the egg counter in this case; it is the same entry.
inline constexpr QLatin1StringView eggCounterAtGate{"intCOunter6"};

// Every key the game reads or writes.
inline constexpr QLatin1StringView all[] = {
    done,  install, animal, toy,           sex,     name,     ownerName, town, feed,
    clean, play,    sick,   unusedCounter, neglect, dirtyPen, weight,    turn, eggCounter};

} // namespace RecordKeys
