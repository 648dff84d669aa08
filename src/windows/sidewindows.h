// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Pet;
class WindowRegistry;

// Makes the side windows known to the registry by their window names.
void registerSideWindows(WindowRegistry &windows, Pet &pet);
