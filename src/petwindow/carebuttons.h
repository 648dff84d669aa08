// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "petwindow/needschedule.h"
#include "record/needtexts.h"

#include <array>

// A care button recognises its own request by its sentence, which the wizard also stores
// in the record.
struct CareButton {
    Need need;
    const char *button;
    const char *sentence;
    const char *thanks; // none for play: only a won game answers that request
    const char *refusal;
};

namespace CareButtons {

constexpr std::array table{
    CareButton{Need::Feed, "cmdFeed", NeedTexts::feed.sentence, "Thank you I am full now!!",
               "Im not hungry, thanks anyway."},
    CareButton{Need::Clean, "cmdClean", NeedTexts::clean.sentence, "Thanks for cleaning my pen!",
               "I dont need to be cleaned."},
    CareButton{Need::Play, "cmdPlay", NeedTexts::play.sentence, nullptr,
               "I dont want to play right now!"},
    CareButton{Need::Sick, "cmdSick", NeedTexts::sick.sentence, "I feel much better thanks",
               "I am not sick!"},
};

constexpr const CareButton &of(Need need)
{
    return table[int(need)];
}

// An answered feeding adds 1 to the stored weight, in tenths of a gram.
constexpr const char *weightKey = "intCounter4";

} // namespace CareButtons
