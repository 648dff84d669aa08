// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pet/need.h"
#include "pet/needtexts.h"

#include <QCoreApplication>

#include <array>

// How the pet answers care: each need is recognised by its sentence, which the wizard also
// stores in the record, and thanked or refused in the pet's own words.
struct CareAnswer {
    Need need;
    const char *sentence;
    const char *thanks; // none for play: only a won game answers that request
    const char *refusal;
};

namespace CareAnswers {

constexpr std::array table{
    CareAnswer{Need::Feed, NeedTexts::feed.sentence, "Thank you I am full now!!",
               "Im not hungry, thanks anyway."},
    CareAnswer{Need::Clean, NeedTexts::clean.sentence, "Thanks for cleaning my pen!",
               "I dont need to be cleaned."},
    CareAnswer{Need::Play, NeedTexts::play.sentence, nullptr,
               QT_TRANSLATE_NOOP("CareAnswers", "I dont want to play right now!")},
    CareAnswer{Need::Sick, NeedTexts::sick.sentence,
               QT_TRANSLATE_NOOP("CareAnswers", "I feel much better thanks"),
               QT_TRANSLATE_NOOP("CareAnswers", "I am not sick!")},
};

constexpr const CareAnswer &of(Need need)
{
    return table[int(need)];
}

// What the player reads for a text of this table, in the player's language.
inline QString translated(const char *text)
{
    return QCoreApplication::translate("CareAnswers", text);
}

} // namespace CareAnswers
