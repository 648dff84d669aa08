// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/displaytext.h"

#include <QString>

// What the player is told once the pet is near its death by neglect: in the panel, and in the
// notification of each request from then on.
inline QString dangerWarning(const QString &petName)
{
    const QString name = displayText(petName).simplified();
    return QStringLiteral(
               "%1 is close to dying of neglect! Answer its requests in time to save it.")
        .arg(name.isEmpty() ? QStringLiteral("Your pet") : name);
}
