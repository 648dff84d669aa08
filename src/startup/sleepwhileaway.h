// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Pet;
class PlayerChoices;
class SessionWatch;

// Puts pet to sleep while session says the player is away, as long as the player has chosen
// "Sleep While I'm Away" in choices; wakes it when either ends. choices and session must live
// as long as pet.
void sleepWhileAway(Pet &pet, PlayerChoices &choices, SessionWatch &session);
