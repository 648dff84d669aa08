// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/windowlayer.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void WindowLayer::keepAbove(QWidget *window, bool above)
{
    // QWidget::setWindowFlag would hide the window to recreate it. The widget keeps the flag for
    // a window built later; a native window that stands is told directly (on X11 it becomes
    // _NET_WM_STATE_ABOVE).
    const Qt::WindowFlags flags = window->windowFlags();
    window->overrideWindowFlags(above ? flags | Qt::WindowStaysOnTopHint
                                      : flags & ~Qt::WindowStaysOnTopHint);
    if (QWindow *native = window->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, above);
}

bool WindowLayer::canKeepAbove()
{
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}
