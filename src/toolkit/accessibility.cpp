// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/announcer.h"
#include "toolkit/form.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>

namespace {

const char decorationProperty[] = "moxikinDecoration";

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

QString withoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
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

bool isClientArea(QWidget *widget)
{
    const auto *form = qobject_cast<Form *>(widget->parentWidget());
    return form && form->clientArea() == widget;
}

// Asked for each class of an object from the most derived up, before Qt's own factory.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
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
