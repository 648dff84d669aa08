// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Pet;
class WindowRegistry;

// Makes the adoption wizard pages known to the registry by their window names.
void registerWizardWindows(WindowRegistry &windows, Pet &pet);
// Decodes the pictures of the pet choice page ahead of it, while the program waits anyway.
void preparePetChoicePictures();
