// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetkit/form.h"

#include "widgetkit/focusmark.h"
#include "widgetkit/fonts.h"
#include "widgetkit/frametitlestyle.h"
#include "widgetkit/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What makes an option one of a group: its exclusive button group or, without one, its
// parent; nullptr for a control that is no option.
QObject *optionGroupOf(QWidget *control)
{
    auto *option = qobject_cast<QRadioButton *>(control);
    if (!option)
        return nullptr;
    if (QButtonGroup *group = option->group())
        return group->exclusive() ? group : nullptr;
    return option->autoExclusive() ? option->parentWidget() : nullptr;
}

} // namespace

Form::Form(WindowRegistry &windows, Content content)
    : m_windows(windows)
    , m_client(new QWidget(this))
{
    if (content == Content::Text)
        Fonts::install();
    m_client->setObjectName(QStringLiteral("clientArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_client);
    setWindowIcon(Pictures::programIcon());
    FocusMark::follow(this);
}

void Form::applyDesign(const Design &design)
{
    setWindowTitle(design.caption);
    m_client->setFixedSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    m_placement = design.placement;
    m_escapeCloses = design.escapeCloses;
    m_dialog = design.dialog;

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (design.border) {
    case Border::FixedSingle:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (design.minimiseButton)
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    case Border::FixedToolWindow:
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case Border::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    // A tool window stays out of the task bar.
    if (!design.inTaskbar)
        flags |= Qt::Tool;
    setWindowFlags(flags);
}

QMenuBar *Form::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        static_cast<QVBoxLayout *>(layout())->setMenuBar(m_menuBar);
    }
    return m_menuBar;
}

void Form::showDesigned()
{
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        orderTabsByReading();
        if (m_placement == Placement::Centred) {
            if (const QScreen *screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
        }
        // The first control takes focus now, not whichever is usable once the desktop
        // gets round to activating the window.
        if (m_firstFocus)
            m_firstFocus->setFocus(Qt::OtherFocusReason);
    } else if (m_focusOnReturn) {
        m_focusOnReturn->setFocus(Qt::OtherFocusReason);
    }
    show();
    activateWindow();
}

void Form::hideEvent(QHideEvent *event)
{
    // While hidden the window may still be made active, and Qt then moves its focus on to
    // the next control; coming back, the player finds it where it was.
    if (!event->spontaneous())
        m_focusOnReturn = focusWidget();
    QWidget::hideEvent(event);
}

void Form::placed(QWidget *control)
{
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        FrameTitleStyle::apply(frame);
}

void Form::orderTabsByReading()
{
    // Controls are made in the order of their window's table, not where they stand; Tab
    // follows the page as it reads instead: rows from the top, each from the left.
    QList<QWidget *> controls;
    for (QWidget *child : m_client->findChildren<QWidget *>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && !child->focusProxy())
            controls.append(child);
    }
    if (controls.isEmpty())
        return;
    const auto topLeft = [this](const QWidget *w) { return w->mapTo(m_client, QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget *a, const QWidget *b) {
        return topLeft(a).y() < topLeft(b).y();
    });
    // Controls whose tops lie within half a control's height of a row's first stand in it.
    QList<QWidget *> ordered;
    for (qsizetype rowStart = 0; rowStart < controls.size();) {
        const int rowTop = topLeft(controls[rowStart]).y();
        const int reach = controls[rowStart]->height() / 2;
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < controls.size() && topLeft(controls[rowEnd]).y() <= rowTop + reach)
            ++rowEnd;
        QList<QWidget *> row = controls.mid(rowStart, rowEnd - rowStart);
        std::stable_sort(row.begin(), row.end(), [&](const QWidget *a, const QWidget *b) {
            return topLeft(a).x() < topLeft(b).x();
        });
        ordered += row;
        rowStart = rowEnd;
    }
    // Each group of options is one stop, where its first option reads: Tab stops at the
    // chosen option, or the first, and arrow keys move within the group.
    QHash<QObject *, QList<QRadioButton *>> groups;
    for (QWidget *control : std::as_const(ordered)) {
        if (QObject *group = optionGroupOf(control))
            groups[group].append(static_cast<QRadioButton *>(control));
    }
    QList<QWidget *> chain;
    for (QWidget *control : std::as_const(ordered)) {
        const QList<QRadioButton *> group = groups.value(optionGroupOf(control));
        if (group.size() < 2) {
            chain.append(control);
        } else if (group.first() == control) {
            chain += QList<QWidget *>(group.cbegin(), group.cend());
            m_optionGroups.append(group);
        }
    }
    // The window heads its focus chain, so the first control of the page takes focus first.
    setTabOrder(this, chain.first());
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    for (const QList<QRadioButton *> &group : std::as_const(m_optionGroups)) {
        const auto chosen = std::find_if(group.cbegin(), group.cend(),
                                         [](const QRadioButton *o) { return o->isChecked(); });
        makeTabStop(chosen != group.cend() ? *chosen : group.first());
        for (QRadioButton *option : group) {
            connect(option, &QRadioButton::toggled, this, [this, option](bool checked) {
                if (checked)
                    makeTabStop(option);
            });
        }
    }
    if (!m_optionGroups.isEmpty()) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (auto *option = qobject_cast<QRadioButton *>(now);
                option && option->window() == this)
                makeTabStop(option);
        });
    }
    if (!m_firstFocus) {
        const auto first = std::find_if(chain.cbegin(), chain.cend(), [this](QWidget *control) {
            return control->isEnabled() && control->isVisibleTo(this) &&
                   (control->focusPolicy() & Qt::TabFocus);
        });
        if (first != chain.cend())
            m_firstFocus = *first;
    }
}

// Only the stop of a group takes Tab; the others keep focus from the mouse and arrow keys.
void Form::makeTabStop(QRadioButton *option)
{
    for (const QList<QRadioButton *> &group : std::as_const(m_optionGroups)) {
        if (!group.contains(option))
            continue;
        for (QRadioButton *member : group)
            member->setFocusPolicy(member == option ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads; nothing cancels it.
    event->accept();
    emit closeRequested();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (m_escapeCloses) {
                close();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Buttons outside dialogs take only Space; Enter presses the focused one too.
            if (auto *button = qobject_cast<QAbstractButton *>(focusWidget());
                button && button->isEnabled()) {
                button->click();
                return;
            }
            break;
        case Qt::Key_F10:
            // The usual key of Linux desktops for the menu bar, as the captions have no
            // access keys of their own.
            if (m_menuBar && !m_menuBar->actions().isEmpty()) {
                openMenuBar();
                return;
            }
            break;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::openMenuBar()
{
    QAction *first = m_menuBar->actions().constFirst();
    if (first->menu()) {
        m_menuBar->setActiveAction(first);
    } else {
        // A bare menu bar item, such as a game's "Instructions", has no menu to open.
        first->trigger();
    }
}
