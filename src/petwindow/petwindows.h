// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class WindowRegistry;

// Makes the pet window known to the registry by their design names.
void registerPetWindows(WindowRegistry &windows);
