// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notificationstandin.h"
#include "sessionstandins.h"
#include "statusnotifierstandin.h"

#include "desktop/sessionwatch.h"

#include <QTest>

#include <memory>

// The desktop around the game, of the test's own: a private "system" bus with logind and a
// private session bus with the screen saver, the notification service and the panel, each
// started as a test needs it. Where dbus-daemon is not installed, isRunning() is false.
class StandInDesktop
{
public:
    PrivateBus system{QStringLiteral("system")};
    PrivateBus session{QStringLiteral("session")};
    StandInLoginManager manager;
    StandInLoginSession loginSession{system.connect(QStringLiteral("logind"))};
    StandInScreenSaver screenSaver;
    StandInGnomeScreenSaver gnomeScreenSaver;
    std::unique_ptr<NotificationStandIn> notifications;
    std::unique_ptr<PanelStandIn> panel;

    bool isRunning() const { return system.isRunning() && session.isRunning(); }

    // What a suite of the program asks start() for: the program's own desktop services on the
    // private session bus (serveAsSessionBus), the notification service, the panel.
    enum Part { ProgramsBus = 1, Notifications = 2, Panel = 4 };

    // A desktop with the parts named, or none where the test cannot run on it: skipped where
    // dbus-daemon is not installed, failed where a part did not start. The test's set-up
    // returns on none, as after QSKIP.
    static std::unique_ptr<StandInDesktop> start(int parts, const char *file = __builtin_FILE(),
                                                 int line = __builtin_LINE())
    {
        auto desktop = std::make_unique<StandInDesktop>();
        if (!desktop->isRunning()) {
            QTest::qSkip("dbus-daemon is not installed", file, line);
            return nullptr;
        }
        if (parts & ProgramsBus)
            desktop->serveAsSessionBus();
        if ((parts & Notifications) && !desktop->startNotifications()) {
            QTest::qFail("the stand-in notification service did not start", file, line);
            return nullptr;
        }
        if ((parts & Panel) && !desktop->startPanel()) {
            QTest::qFail("the stand-in panel did not start", file, line);
            return nullptr;
        }
        return desktop;
    }

    // logind and the screen saver, which tell when the player is away.
    bool startSessionServices()
    {
        if (!isRunning())
            return false;
        const auto exports = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                             QDBusConnection::ExportAllProperties;
        QDBusConnection logind = system.connect(QStringLiteral("logind"));
        QDBusConnection screenSaverBus = session.connect(QStringLiteral("screensaver"));
        QDBusConnection gnomeShell = session.connect(QStringLiteral("gnome-shell"));
        return logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                     exports) &&
               logind.registerObject(StandInLoginSession::path, &loginSession, exports) &&
               logind.registerService(QStringLiteral("org.freedesktop.login1")) &&
               screenSaverBus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                             &screenSaver, exports) &&
               screenSaverBus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) &&
               gnomeShell.registerObject(QStringLiteral("/org/gnome/ScreenSaver"),
                                         &gnomeScreenSaver, exports) &&
               gnomeShell.registerService(QStringLiteral("org.gnome.ScreenSaver"));
    }

    // A notification service that has seen no call yet.
    bool startNotifications()
    {
        if (!isRunning())
            return false;
        notifications = std::make_unique<NotificationStandIn>(notificationsBus());
        return notifications->start();
    }
    void stopNotifications()
    {
        notifications.reset();
        session.disconnect(QStringLiteral("notifications"));
    }
    // The panel: its StatusNotifierWatcher, with a host registered or not yet, and the host
    // that reads the items listed (panel->items(), panel->item(0)->status(), ->click("Exit")).
    bool startPanel(bool withHost = true)
    {
        if (!isRunning())
            return false;
        if (!panel)
            panel = std::make_unique<PanelStandIn>(session);
        return panel->startWatcher(withHost);
    }

    // The notification service's own connection, to send what the service would.
    QDBusConnection notificationsBus() { return session.connect(QStringLiteral("notifications")); }

    // The program's own desktop services use the private session bus. Once a process: Qt keeps
    // the first session bus it connects to.
    void serveAsSessionBus() const
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", session.address().toUtf8());
    }

    // The program's watch on these buses, as a client of its own.
    std::unique_ptr<SessionWatch> watchSession()
    {
        return std::make_unique<SessionWatch>(system.connect(QStringLiteral("game")),
                                              session.connect(QStringLiteral("game")));
    }

    // The player goes away or comes back by `source`: "lock" (the session's lock), "sleep"
    // (the machine's), "screensaver" or "gnome screensaver".
    void setAway(const QString &source, bool on)
    {
        if (source == QStringLiteral("lock"))
            loginSession.setLocked(on);
        else if (source == QStringLiteral("sleep"))
            emit manager.PrepareForSleep(on);
        else if (source == QStringLiteral("gnome screensaver"))
            gnomeScreenSaver.setActive(on);
        else
            screenSaver.setActive(on);
    }
};
