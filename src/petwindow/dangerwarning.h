// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/displaytext.h"

#include <QCoreApplication>
#include <QString>

// What the player is told once the pet is near its death by neglect: in the panel, in a
// notification the moment the pet passes the mark, and in that of each request from then on.
inline QString dangerWarning(const QString &petName)
{
    const QString name = displayText(petName).simplified();
    if (name.isEmpty()) {
        //: Warning for a pet without a name, in the panel and in notifications.
        return QCoreApplication::translate(
            "DangerWarning",
            "Your pet is close to dying of neglect! Answer its requests in time to save it.");
    }
    //: Warning in the panel and in notifications; %1 is the pet's name.
    return QCoreApplication::translate(
               "DangerWarning",
               "%1 is close to dying of neglect! Answer its requests in time to save it.")
        .arg(name);
}
