// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Pet;
class WindowRegistry;

// Makes the pet window known to the registry by its window name, as the view of pet.
void registerPetWindows(WindowRegistry &windows, Pet &pet);
