// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Runs then once from the event loop, after the first top-level window of the program has been
// put on screen and painted, or after latest when no window is on screen by then (a start
// minimised by the desktop). Nothing runs once context, which must not be null, is gone. For work
// the first window can do without, such as connecting to the desktop's services.
void afterFirstWindowShown(QObject *context, std::function<void()> then,
                           std::chrono::milliseconds latest = std::chrono::seconds(2));
