// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/picturebutton.h"

// Builds an icon-only button whose tooltip text also names it to assistive tools.
PictureButton::PictureButton(const QPixmap &picture, const QString &toolTip, QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setIcon(QIcon(picture));
    // Layout size, not raw pixels: 64 at ratio 2 gives 32.
    setIconSize(picture.deviceIndependentSize().toSize());
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::StrongFocus);
}
