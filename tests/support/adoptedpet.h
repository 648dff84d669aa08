// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <algorithm>

// The four request sentences as the player reads them, spelled here apart from the game's
// own catalogue so that a slip in either shows.
inline const QString feedText = QStringLiteral("I'm very hungry!!!");
inline const QString cleanText = QStringLiteral("My play pen has become dirty!!!");
inline const QString playText = QStringLiteral("Please play with me!");
inline const QString sickText = QStringLiteral("I'm unwell, please care for me!");

// The record the wizard leaves for a pet, as "key=value" lines: the keys named in `without`
// left out, then each line of `more` in place of the line of its key, or added.
inline QStringList adoptedPet(const QStringList &more = {}, const QStringList &without = {})
{
    QStringList lines{QStringLiteral("Name=Rex"),           QStringLiteral("Country=Perth"),
                      QStringLiteral("Animal=Lob"),         QStringLiteral("Toy=Dice"),
                      QStringLiteral("intCounter2=1"),      QStringLiteral("intCounter3=1"),
                      QStringLiteral("intCounter4=1"),      QStringLiteral("Feed=") + feedText,
                      QStringLiteral("Clean=") + cleanText, QStringLiteral("Play=") + playText,
                      QStringLiteral("Sick=") + sickText};
    const auto keyOf = [](const QString &line) { return line.section(QLatin1Char('='), 0, 0); };
    lines.removeIf([&](const QString &line) { return without.contains(keyOf(line)); });
    for (const QString &line : more) {
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const QString &each) {
            return keyOf(each) == keyOf(line);
        });
        if (same != lines.end())
            *same = line;
        else
            lines.append(line);
    }
    return lines;
}
