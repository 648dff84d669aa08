// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/clickablelabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Screen readers would take a label for static text; this one is a button to press.
class AccessibleClickableLabel : public QAccessibleWidget
{
public:
    explicit AccessibleClickableLabel(QWidget *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QStringList actionNames() const override
    {
        const QWidget *label = widget();
        return label->isEnabled() && !label->isHidden() ? QStringList{pressAction()}
                                                        : QStringList();
    }
    // The same guard as a mouse click or a key: a hidden or disabled choice does nothing.
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<ClickableLabel *>(widget())->press();
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AccessibleClickableLabel(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(const QPixmap &picture, const QString &accessibleName,
                               QWidget *parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
    makePressable(accessibleName);
}

ClickableLabel::ClickableLabel(const QString &caption, const QFont &font,
                               const QString &accessibleName, QWidget *parent)
    : QLabel(caption, parent)
{
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makePressable(accessibleName);
}

void ClickableLabel::makePressable(const QString &accessibleName)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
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
    if (click)
        press();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            press();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::press()
{
    // Qt already keeps mouse events from disabled widgets; a hidden one must stay silent too.
    if (isVisible() && isEnabled())
        emit clicked();
}
