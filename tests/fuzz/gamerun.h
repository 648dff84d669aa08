// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The names of the game's windows, each loaded by a fuzz run when registered.
QStringList gameWindowNames();

// Plays a whole run of the game on these bytes as its settings file: every window loaded,
// the start procedure, a full need schedule on a manual clock, and each care button pressed.
void runGameOnSettings(const QByteArray &settings);
