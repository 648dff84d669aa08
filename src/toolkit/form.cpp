// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/pictures.h"
#include "toolkit/program.h"
#include "toolkit/timer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

Form::Form(Program &program)
    : m_program(program)
    , m_client(new QWidget(this))
{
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
        if (m_placement == Placement::Centred) {
            if (const QScreen *screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
        }
    }
    show();
    activateWindow();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads; nothing cancels it.
    event->accept();
    m_program.windows().unload(this);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (m_escapeCloses && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
