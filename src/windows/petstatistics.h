// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// The statistics window's sums, apart from the window so that they can be checked alone.
namespace PetStatistics {

// The "Install" text as the pet choice page writes it, read as local time; nullopt when
// the text is not such a date.
std::optional<QDateTime> readInstall(const QString &text);

// The midnights passed from the install day to now, both taken in local time.
int ageInDays(const QDateTime &install, const QDateTime &now);

QString ageText(int days);

// The weight is kept in tenths of a gram.
QString weightText(int16_t weight, const QLocale &locale = QLocale());

} // namespace PetStatistics
