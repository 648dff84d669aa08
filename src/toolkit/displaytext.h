// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A text of the record as a window shows it: one longer than any window can show is cut
// short at a character boundary and ends in an ellipsis. The record keeps it whole; only
// what reaches the screen (and the window system, which refuses titles of megabytes) is cut.
QString displayText(const QString &text);
