// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/alerts.h"

#include "toolkit/desktopnotifications.h"
#include "toolkit/eventsound.h"
#include "toolkit/focusmark.h"
#include "toolkit/pictures.h"

#include <QApplication>
#include <QMessageBox>

DesktopAlerts::DesktopAlerts() = default;

DesktopAlerts::~DesktopAlerts() = default;

void DesktopAlerts::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Moxikin 2"), text, QMessageBox::Ok);
    box.setWindowIcon(Pictures::programIcon());
    FocusMark::follow(&box);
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

void DesktopAlerts::notify(const QString &summary, const QString &body,
                           std::function<void()> onActivated)
{
    // Connected on first use, so that start-up does not wait for the session bus.
    if (!m_notifications)
        m_notifications = std::make_unique<DesktopNotifications>();
    m_notifications->notify(summary, body, std::move(onActivated));
}
