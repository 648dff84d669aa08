// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;
class WindowRegistry;

// The windows that stand where the player looks for the pet: the pet window when it is shown;
// otherwise the side or game windows shown in its place, which bring it back as they close.
QList<QWidget *> windowsInPetWindowsPlace(QWidget *petWindow, const WindowRegistry &windows);
