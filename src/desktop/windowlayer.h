// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Where a window stands among the other windows of the desktop.
namespace WindowLayer {

// Keeps window above the others, or lets it take its place among them again; a shown window
// changes at once, without being hidden and shown again.
void keepAbove(QWidget *window, bool above);

// False where the desktop gives a program no way to keep its window above the others: Wayland
// has no such request, and there only the player can, from the compositor's window menu.
bool canKeepAbove();

// Brings window in front of the player, as the player asked by clicking the game's
// notification or its item in the panel, or starting the game a second time: shown, no longer
// minimised, on the workspace the player is looking at, raised and active. On X11 the window
// moves to the current workspace and is activated as a pager would ask, which window managers
// honour where they refuse a program's own request (Openbox does from another workspace). On
// Wayland the activation goes with the token offered for the click, or else one the compositor
// gives the game as it gives a launcher; the compositor decides, and may mark the window as
// asking for attention instead (sway does by default).
void bringForward(QWidget *window);

// The desktop's permission to activate a window for the player's click that reaches the game
// through another program (a notification service, a panel): a Wayland activation token, taken
// by the next bringForward of the next few seconds.
void offerActivationToken(const QString &token);

} // namespace WindowLayer
