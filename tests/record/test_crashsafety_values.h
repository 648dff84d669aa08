// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The values the crash-safety writer saves: generation g of key i reads "g/i/" and a tail
// whose length changes with g, so the file grows and shrinks between saves.
namespace CrashSafety {

inline constexpr int keyCount = 40;

inline QString key(int index)
{
    return QStringLiteral("Key%1").arg(index);
}

inline QString value(int generation, int index)
{
    return QStringLiteral("%1/%2/").arg(generation).arg(index) +
           QString((generation * 7 + index) % 53, QLatin1Char('x'));
}

// The generation a stored text belongs to, or nothing when the text is no value of key i.
inline std::optional<int> generationOf(const QString &text, int index)
{
    bool ok = false;
    const int generation = text.section(QLatin1Char('/'), 0, 0).toInt(&ok);
    if (!ok || generation < 0 || text != value(generation, index))
        return std::nullopt;
    return generation;
}

} // namespace CrashSafety
