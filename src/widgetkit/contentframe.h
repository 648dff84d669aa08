// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A frame that draws its border only when a repaint reaches it. A picture moving about inside
// repaints the frame's contents alone, where QFrame would draw its whole border again, clipped
// away, at every step.
class ContentFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ContentFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
