// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetkit/pictures.h"

#include <QIcon>
#include <QImage>

#include <array>

// The pet's icons for the desktop's panel: its picture, and the same with a mark that a player
// tells apart at panel size: an amber disc with "!" while a request stands, a red warning
// triangle with "!" while the pet is near its death.
namespace PanelIcons {

enum class Mark { None, Request, Danger };

// The sizes panels ask for, from a 16-pixel panel to a 64-pixel dock.
inline constexpr std::array sizes{16, 22, 24, 32, 48, 64};

// Square, the picture centred in it; the mark in the lower right corner.
QImage drawn(Picture pet, Mark mark, int size);
QIcon icon(Picture pet, Mark mark);

} // namespace PanelIcons
