// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/sleepwhileaway.h"

#include "desktop/sessionwatch.h"
#include "pet/pet.h"
#include "record/playerchoices.h"

void sleepWhileAway(Pet &pet, PlayerChoices &choices, SessionWatch &session)
{
    const auto follow = [&pet, &choices, &session] {
        pet.setAsleep(choices.isOn(Choices::sleepWhileAway) && session.isAway());
    };
    QObject::connect(&session, &SessionWatch::awayChanged, &pet, follow);
    QObject::connect(&choices, &PlayerChoices::changed, &pet, follow);
    follow();
}
