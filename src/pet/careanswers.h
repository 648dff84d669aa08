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
    CareAnswer{Need::Feed, NeedTexts::feed.sentence,
               //: The pet, in a message box, fed while it asked for food.
               QT_TRANSLATE_NOOP("CareAnswers", "Thank you I am full now!!"),
               //: The pet, in a message box, fed while it did not ask for food.
               QT_TRANSLATE_NOOP("CareAnswers", "Im not hungry, thanks anyway.")},
    CareAnswer{Need::Clean, NeedTexts::clean.sentence,
               //: The pet, in a message box, its pen cleaned while it asked for that.
               QT_TRANSLATE_NOOP("CareAnswers", "Thanks for cleaning my pen!"),
               //: The pet, in a message box, its pen cleaned while it did not ask for that.
               QT_TRANSLATE_NOOP("CareAnswers", "I dont need to be cleaned.")},
    CareAnswer{Need::Play, NeedTexts::play.sentence, nullptr,
               //: The pet, in a message box, offered a game while it did not ask to play.
               QT_TRANSLATE_NOOP("CareAnswers", "I dont want to play right now!")},
    CareAnswer{Need::Sick, NeedTexts::sick.sentence,
               //: The pet, in a message box, given medicine while it said it was unwell.
               QT_TRANSLATE_NOOP("CareAnswers", "I feel much better thanks"),
               //: The pet, in a message box, given medicine while it was not unwell.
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
