// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/counter.h"

#include <algorithm>
#include <limits>

QString counterToText(int16_t value)
{
    return QString::number(value);
}

std::optional<int16_t> textToCounter(const QString &text)
{
    bool ok = false;
    // A hand-edited file may pad the number with blanks; anything else that is not a
    // plain 16-bit decimal is unreadable.
    const short value = text.trimmed().toShort(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

int16_t addSaturating(int16_t value, int amount)
{
    const int sum = int(value) + amount;
    return int16_t(std::clamp(sum, int(std::numeric_limits<int16_t>::min()),
                              int(std::numeric_limits<int16_t>::max())));
}
