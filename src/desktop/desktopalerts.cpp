// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopalerts.h"

#include "desktop/desktopnotifications.h"
#include "desktop/eventsound.h"
#include "widgetkit/focusmark.h"
#include "widgetkit/fonts.h"
#include "widgetkit/pictures.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <algorithm>

namespace {

// Qt has no public call that ends a window's alert before the window is activated; the slot
// that its own alert timer calls does. Looked up once, so that a Qt without it is noticed.
bool canEndAlerts()
{
    static const bool found = [] {
        const bool has = QWindow::staticMetaObject.indexOfMethod("_q_clearAlert()") >= 0;
        if (!has)
            qWarning("This Qt cannot end a request for attention before the window is activated");
        return has;
    }();
    return found;
}

} // namespace

DesktopAlerts::DesktopAlerts() = default;

// The notification that stands goes with the program: DesktopNotifications closes it as it ends.
DesktopAlerts::~DesktopAlerts() = default;

void DesktopAlerts::message(const QString &text)
{
    // A message of the start may come before any window with text.
    Fonts::install();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Moxikin 2"), text, QMessageBox::Ok);
    // Texts may carry a file's path or what the record holds: shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(Pictures::programIcon());
    FocusMark::follow(&box);
    // A window kept above the others would hide the box, and the box holds every window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    box.setWindowFlag(Qt::WindowStaysOnTopHint,
                      std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
                          return window->isVisible() &&
                                 window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                      }));
    box.exec();
}

void DesktopAlerts::beep()
{
    // The desktop's event sound, which Wayland sessions and muted X bells still play; the
    // toolkit's beep only where no sound server answers.
    if (!m_sound) {
        m_sound = std::make_unique<EventSound>();
        QObject::connect(m_sound.get(), &EventSound::finished, [](EventSound::Outcome outcome) {
            if (outcome == EventSound::Outcome::Failed)
                QApplication::beep();
        });
    }
    if (m_sound->play() == EventSound::Outcome::Failed)
        QApplication::beep();
}

void DesktopAlerts::notify(const QString &summary, const QString &body, Urgency urgency,
                           std::function<void()> onActivated)
{
    // Connected on first use, so that start-up does not wait for the session bus.
    if (!m_notifications)
        m_notifications = std::make_unique<DesktopNotifications>();
    m_notifications->notify(summary, body, urgency, std::move(onActivated));
}

void DesktopAlerts::withdrawNotification()
{
    if (m_notifications)
        m_notifications->withdraw();
}

void DesktopAlerts::askAttention(QWidget *window)
{
    // X11: _NET_WM_STATE_DEMANDS_ATTENTION; Wayland: an activation the compositor may turn into
    // a request for attention. Qt ends it when the player activates the window.
    QApplication::alert(window, 0);
}

void DesktopAlerts::withdrawAttention(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (handle && canEndAlerts())
        QMetaObject::invokeMethod(handle, "_q_clearAlert");
}
