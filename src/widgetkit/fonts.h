// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Fonts {
// Loads the bundled fonts and maps the font names the windows ask for onto them, so that every
// machine draws the windows alike. After the application object exists; the first call does
// it, later ones return at once.
void install();
// Has fontconfig read the system's font configuration on a thread of its own meanwhile, which
// the first text laid out would otherwise wait for; install() waits for it, and so must the
// end of the program (waitForConfiguration) when no text was laid out. Once, before the
// application object exists.
void readConfigurationAhead();
void waitForConfiguration();
// A font as a window's layout names it, e.g. design("Comic Sans MS", 11.25, true).
QFont design(const QString &family, qreal pointSize, bool bold = false);
} // namespace Fonts
