// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Fonts {
// Loads the bundled fonts and maps the font names the windows ask for onto them, so that every
// machine draws the windows alike. After the application object exists; the first call does
// it, later ones return at once.
void install();
// A font as a window's layout names it, e.g. design("Comic Sans MS", 11.25, true).
QFont design(const QString &family, qreal pointSize, bool bold = false);
} // namespace Fonts
