// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/accessibility.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/timer.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

Form::Form(Program &program)
    : m_program(program)
    , m_client(new QWidget(this))
{
    Accessibility::install();
    m_client->setObjectName(QStringLiteral("clientArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_client);
    setWindowIcon(Pictures::programIcon());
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

Timer *Form::addTimer(const QString &name, int intervalMs)
{
    return new Timer(m_program.clock(), name, intervalMs, this);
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
    }
    show();
    activateWindow();
}

void Form::orderTabsByReading()
{
    // Controls are made in the order of their design table, not where they stand; Tab
    // follows the page as it reads instead: rows from the top, each from the left.
    QList<QWidget *> controls;
    for (QWidget *child : m_client->findChildren<QWidget *>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && !child->focusProxy())
            controls.append(child);
    }
    if (controls.size() < 2)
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
    // The window heads its focus chain, so the first control of the page takes focus first.
    setTabOrder(this, ordered.first());
    for (qsizetype i = 1; i < ordered.size(); ++i)
        setTabOrder(ordered[i - 1], ordered[i]);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads; nothing cancels it.
    event->accept();
    m_program.windows().unload(this);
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
