// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/optionbeside.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

// Lets a left click on one widget act as a click on an option, by filtering that widget's mouse
// events. The filter is a child of the widget and goes when it goes; the option must live as long.
OptionBeside::OptionBeside(QWidget *beside, QAbstractButton *option)
    : QObject(beside)
    , m_beside(beside)
    , m_option(option)
{
    beside->installEventFilter(this);
}

bool OptionBeside::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_beside)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Chosen as a button is clicked: on release, over the picture it was pressed on.
    if (type == QEvent::MouseButtonRelease && m_option->isEnabled() &&
        m_beside->rect().contains(mouse->position().toPoint())) {
        m_option->setFocus(Qt::MouseFocusReason);
        m_option->click();
    }
    // Left presses and double clicks are consumed too, even while the option is disabled.
    return true;
}
