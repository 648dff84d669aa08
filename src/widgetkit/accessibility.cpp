// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/accessibility.h"

#include "widgetkit/announcer.h"
#include "widgetkit/form.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

const char decorationProperty[] = "moxikinDecoration";
const char toldProperty[] = "moxikinCheckTold";

// A container's children as Qt's own interfaces list them, less the decorations.
QList<QWidget *> shownChildren(const QWidget *container)
{
    QList<QWidget *> shown;
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !qobject_cast<QFocusFrame *>(child) &&
            !qobject_cast<QMenu *>(child) && !Accessibility::isDecoration(child))
            shown.append(child);
    }
    return shown;
}

// A caption as read: "&&" stands for "&", a single "&" marks the shortcut key.
QString withoutAccelerator(const QString &text)
{
    QString read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        read.append(text.at(i));
    }
    return read;
}

class AccessibleContainer : public QAccessibleWidget
{
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {}
    int childCount() const override { return int(shownChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(shownChildren(widget()).value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *widget = child ? qobject_cast<const QWidget *>(child->object()) : nullptr;
        return int(shownChildren(this->widget()).indexOf(widget));
    }
};

// A top-level window is a frame, or a dialog, named by its caption; Qt would make it a
// filler like any panel.
class AccessibleWindow : public AccessibleContainer
{
public:
    explicit AccessibleWindow(Form *form)
        : AccessibleContainer(form, form->isDialog() ? QAccessible::Dialog : QAccessible::Window)
    {}
};

// A frame with a caption names itself by it and labels what it holds, as Qt's own does.
class AccessibleFrame : public AccessibleContainer
{
public:
    explicit AccessibleFrame(QGroupBox *frame)
        : AccessibleContainer(frame, QAccessible::Grouping)
    {}
    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Name)
            text = withoutAccelerator(static_cast<QGroupBox *>(widget())->title());
        return text;
    }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) &&
            !static_cast<QGroupBox *>(widget())->title().isEmpty()) {
            for (QWidget *child : shownChildren(widget())) {
                if (QAccessibleInterface *labelled = QAccessible::queryAccessibleInterface(child))
                    related.emplace_back(labelled, QAccessible::Labelled);
            }
        }
        return related;
    }
};

// A plain frame that holds other controls, such as the pen around the pet, is a panel with no
// name of its own; Qt would call it a top-level frame and give it the caption of the frame
// around it a second time.
class AccessiblePanel : public AccessibleContainer
{
public:
    explicit AccessiblePanel(QWidget *panel)
        : AccessibleContainer(panel, QAccessible::Pane)
    {}
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->accessibleName()
                                         : QAccessibleWidget::text(kind);
    }
};

class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<Announcer *>(widget())->sentence()
                                         : QAccessibleWidget::text(kind);
    }
};

// The menu an action is shown in: the one open, where it stands in more than one (the File
// menu's choices are also the panel item's), or else the first it was added to.
QMenu *menuShowing(const QAction *action)
{
    QMenu *first = nullptr;
    const QList<QObject *> shownIn = action->associatedObjects();
    for (QObject *object : shownIn) {
        auto *menu = qobject_cast<QMenu *>(object);
        if (menu && menu->isVisible())
            return menu;
        if (menu && !first)
            first = menu;
    }
    return first;
}

// A menu item the player checks or clears, such as "Sleep While I'm Away". Qt would offer it as
// a plain menu item, and its bridge to the desktop's bus (AT-SPI) passes on no "checkable"
// state, so that an unchecked one reads like any command; a check box reads as checked or not.
class AccessibleCheckItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleCheckItem(QAction *action)
        : m_action(action)
    {
        // Told as it changes, so that a screen reader says the new state of the item it is on;
        // once, should Qt ask for the item's interface again.
        if (action->property(toldProperty).toBool())
            return;
        action->setProperty(toldProperty, true);
        QObject::connect(action, &QAction::toggled, action, [action] {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(action, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    bool isValid() const override { return m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        const QWidget *menu = owner();
        return menu ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (!m_action)
            return QString();
        switch (kind) {
        case QAccessible::Name:
            return withoutAccelerator(m_action->text());
        case QAccessible::Description:
            return m_action->toolTip() == withoutAccelerator(m_action->text())
                       ? QString()
                       : m_action->toolTip();
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QMenu *menu = owner();
        if (!menu)
            return QRect();
        const QRect area = menu->actionGeometry(m_action);
        return QRect(menu->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu *menu = owner();
        if (!m_action || !menu) {
            state.invisible = true;
            return state;
        }
        state.invisible = !menu->isVisible() || !m_action->isVisible();
        state.disabled = !m_action->isEnabled();
        state.focused = menu->activeAction() == m_action;
        state.checkable = true;
        state.checked = m_action->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override
    {
        return m_action && m_action->isEnabled() ? QStringList{toggleAction(), pressAction()}
                                                 : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (m_action && m_action->isEnabled() && actionNames().contains(name))
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QMenu *owner() const { return m_action ? menuShowing(m_action) : nullptr; }

    QPointer<QAction> m_action;
};

bool isClientArea(QWidget *widget)
{
    const auto *form = qobject_cast<Form *>(widget->parentWidget());
    return form && form->clientArea() == widget;
}

// Asked for each class of an object from the most derived up, before Qt's own factory.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object)) {
        const bool checkItem = className == QLatin1String("QAction") && action->isCheckable() &&
                               !action->menu() && menuShowing(action);
        return checkItem ? new AccessibleCheckItem(action) : nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("Form"))
        return new AccessibleWindow(static_cast<Form *>(widget));
    if (className == QLatin1String("QGroupBox"))
        return new AccessibleFrame(static_cast<QGroupBox *>(widget));
    if (className == QLatin1String("Announcer"))
        return new AccessibleAnnouncer(static_cast<Announcer *>(widget));
    if (className == QLatin1String("QFrame"))
        return new AccessiblePanel(widget);
    if (className == QLatin1String("QWidget") && isClientArea(widget))
        return new AccessibleContainer(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void Accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void Accessibility::markDecoration(QWidget *widget)
{
    widget->setProperty(decorationProperty, true);
}

bool Accessibility::isDecoration(const QWidget *widget)
{
    return widget->property(decorationProperty).toBool();
}
