// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Reads these bytes as the settings file and shows the record as the game does, without the
// rest of a run: the pet window is loaded and shown, its pen and need label painted, the
// schedule posts each of its requests on a manual clock, the care button of
// each request answers it (play opens the toy's game, closed again as DONE would) and the
// clean and sick timers charge for what stands. Quick enough for a fuzzer to try long texts.
void showRecordInPetWindow(const QByteArray &settings);
