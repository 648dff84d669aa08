// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/windowsinfront.h"

#include "widgetkit/form.h"
#include "widgetkit/windowregistry.h"

// Yields the pet window alone while it is visible, minimized included; otherwise the loaded forms
// that are visible, possibly none.
QList<QWidget *> windowsInPetWindowsPlace(QWidget *petWindow, const WindowRegistry &windows)
{
    if (petWindow->isVisible())
        return {petWindow};
    QList<QWidget *> front;
    for (const QString &name : windows.loadedNames()) {
        // A hidden pet window can still be loaded; the visibility test keeps it out.
        if (Form *window = windows.find(name); window && window->isVisible())
            front.append(window);
    }
    return front;
}
