// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Counters are stored as the decimal text of a 16-bit signed integer.
QString counterToText(int16_t value);
std::optional<int16_t> textToCounter(const QString &text);

// 16-bit arithmetic that stops at the ends of the range instead of wrapping round.
int16_t addSaturating(int16_t value, int amount);
