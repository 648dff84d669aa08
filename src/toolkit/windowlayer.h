// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Whether a window stays above the other windows of the desktop.
namespace WindowLayer {

// Keeps window above the others, or lets it take its place among them again; a shown window
// changes at once, without being hidden and shown again.
void keepAbove(QWidget *window, bool above);

// False where the desktop gives a program no way to keep its window above the others: Wayland
// has no such request, and there only the player can, from the compositor's window menu.
bool canKeepAbove();

} // namespace WindowLayer
