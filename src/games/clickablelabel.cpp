// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QPixmap &picture, const QString &accessibleName,
                               QWidget *parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
    setAccessibleName(accessibleName);
}

ClickableLabel::ClickableLabel(const QString &caption, const QFont &font,
                               const QString &accessibleName, QWidget *parent)
    : QLabel(caption, parent)
{
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleName(accessibleName);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Qt already keeps mouse events from disabled widgets; a hidden one must stay silent too.
    if (click && isVisible() && isEnabled())
        emit clicked();
}
