// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Reads these bytes as a settings file, in memory and through the record on disk, feeds
// every value to the functions that read record values (counters, weight, install date
// and age, names, animal, toy, eggs), and changes the record: every value saved reads back
// the same, and everything else in the file stays as it was. A broken rule aborts.
void exerciseRecord(const QByteArray &input);
