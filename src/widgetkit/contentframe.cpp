// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/contentframe.h"

#include <QPaintEvent>

ContentFrame::ContentFrame(QWidget *parent)
    : QFrame(parent)
{}

void ContentFrame::paintEvent(QPaintEvent *event)
{
    // QFrame paints nothing but its border, which lies wholly outside the contents. A pixel
    // of margin covers the rounding of a fractional screen scale.
    const QRect inside = contentsRect().marginsRemoved(QMargins(1, 1, 1, 1));
    if (!inside.contains(event->rect()))
        QFrame::paintEvent(event);
}
