// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/petstatistics.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace PetStatistics {

std::optional<QDateTime> readInstall(const QString &text)
{
    // Date and time apart: a time in the hour skipped by a clock change still names its day.
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return std::nullopt;
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime install(day, time);
    return install.isValid() ? install : day.startOfDay();
}

int ageInDays(const QDateTime &install, const QDateTime &now)
{
    // An install day ahead of the clock (the clock was put back) has passed no midnight yet.
    return std::max(0, int(install.toLocalTime().date().daysTo(now.toLocalTime().date())));
}

QString ageText(int days)
{
    // One day has its own sentence; every other count, 0 included, takes the plural forms.
    if (days == 1)
        //: The pet's age on its first day; %1 is 1.
        return QCoreApplication::translate("PetStatistics", "Your Pet is %1 day old").arg(days);
    //: %n is the pet's age in days; never 1, which has a sentence of its own.
    return QCoreApplication::translate("PetStatistics", "Your Pet is %n days old", nullptr, days);
}

QString weightText(int16_t weight, const QLocale &locale)
{
    // Single precision, written as the shortest text that reads back as the same float:
    // 0.1f gives "0.1", not the "0.100000001" of its double.
    const float grams = float(weight) / 10.0f;
    char digits[32];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), grams, std::chars_format::fixed);
    QString number = QString::fromLatin1(digits, written.ptr - digits);
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    number.replace(QLatin1Char('-'), locale.negativeSign());
    //: %1 is the pet's weight in grams, a number such as 0.2 written for the player's locale.
    return QCoreApplication::translate("PetStatistics", "Your Pet Weighs %1 Grams").arg(number);
}

} // namespace PetStatistics
