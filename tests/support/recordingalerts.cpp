// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingalerts.h"

#include "desktop/desktopalerts.h"

// Writes down each alert before acting on it, so a test can check it even from inside a callback.
// Messages then go to a real box or to whileWaiting; the other requests are passed on where a
// desktop is set.
void RecordingAlerts::message(const QString &text)
{
    messages.append(text);
    if (realBoxes) {
        DesktopAlerts().message(text);
        return;
    }
    if (whileWaiting) {
        // One level only: a message shown from inside the callback is answered at once.
        auto callback = std::exchange(whileWaiting, nullptr);
        callback(text);
        // Put back for the next message, unless the callback has installed another one meanwhile.
        if (!whileWaiting)
            whileWaiting = std::move(callback);
    }
}

void RecordingAlerts::notify(const QString &summary, const QString &body, Urgency urgency,
                             std::function<void()> onActivated)
{
    // Stores a copy of the callback, as the original may be moved on to the desktop below.
    notifications.append({summary, body, urgency, onActivated});
    notificationStands = true;
    if (desktop)
        desktop->notify(summary, body, urgency, std::move(onActivated));
}

void RecordingAlerts::withdrawNotification()
{
    notificationStands = false;
    if (desktop)
        desktop->withdrawNotification();
}

void RecordingAlerts::askAttention(QWidget *window)
{
    if (!attention.contains(window))
        attention.append(window);
    if (desktop)
        desktop->askAttention(window);
}

void RecordingAlerts::withdrawAttention(QWidget *window)
{
    attention.removeAll(window);
    if (desktop)
        desktop->withdrawAttention(window);
}
