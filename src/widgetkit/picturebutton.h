// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A flat button that shows a picture and a tooltip and raises clicked().
class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    PictureButton(const QPixmap &picture, const QString &toolTip, QWidget *parent = nullptr);
};
