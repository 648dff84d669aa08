// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Pet;
class WindowRegistry;

// Makes the game windows known to the registry by their window names; they play for pet.
void registerGameWindows(WindowRegistry &windows, Pet &pet);
