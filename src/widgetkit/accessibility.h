// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the program tells screen readers and other assistive tools beyond what Qt's widgets
// tell them by themselves: windows as frames or dialogs named by their captions, frames and
// panels without the pictures that only decorate, the unseen announcers, and menu items the
// player checks as check boxes.
namespace Accessibility {

// Installs the program's accessible interfaces; the first window does it, later calls do
// nothing.
void install();

// A picture that only decorates, such as the pawns beside the need label: assistive tools
// leave it out of the window's tree.
void markDecoration(QWidget *widget);
bool isDecoration(const QWidget *widget);

} // namespace Accessibility
