// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingalerts.h"

#include "toolkit/alerts.h"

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
        if (!whileWaiting)
            whileWaiting = std::move(callback);
    }
}

void RecordingAlerts::notify(const QString &summary, const QString &body,
                             std::function<void()> onActivated)
{
    notifications.append({summary, body, std::move(onActivated)});
}
