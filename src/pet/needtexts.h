// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordkeys.h"

#include <QCoreApplication>

#include <array>

// The pet's four requests: the key each is stored under and its sentence, character for
// character. The wizard stores them in the record, the pet posts them from there, and each
// care answer recognises its own by exact comparison.
namespace NeedTexts {

struct Request {
    QLatin1StringView key;
    const char *sentence;
};

inline constexpr Request feed{RecordKeys::feed,
                              QT_TRANSLATE_NOOP("NeedTexts", "I'm very hungry!!!")};
inline constexpr Request clean{RecordKeys::clean,
                               QT_TRANSLATE_NOOP("NeedTexts", "My play pen has become dirty!!!")};
inline constexpr Request play{RecordKeys::play,
                              QT_TRANSLATE_NOOP("NeedTexts", "Please play with me!")};
inline constexpr Request sick{RecordKeys::sick,
                              QT_TRANSLATE_NOOP("NeedTexts", "I'm unwell, please care for me!")};

// In the order the wizard saves them.
inline constexpr std::array<Request, 4> stored{sick, play, feed, clean};

// What the player reads for a request sentence, in the player's language. The record keeps
// the sentence as written; one it does not know, hand-edited say, reads as it stands, whole:
// looked up as a C string it would end at a NUL of its own.
inline QString translated(const QString &sentence)
{
    for (const Request &request : stored) {
        if (sentence == QLatin1StringView(request.sentence))
            return QCoreApplication::translate("NeedTexts", request.sentence);
    }
    return sentence;
}

} // namespace NeedTexts
