// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windowlayer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// The X11 requests a pager sends to the window manager (EWMH).
class X11Desktop
{
public:
    // Null where the program does not run on X11.
    static std::optional<X11Desktop> connect()
    {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return std::nullopt;
        const xcb_setup_t *setup = xcb_get_setup(connection);
        const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
        if (!screen.rem)
            return std::nullopt;
        return X11Desktop(connection, screen.data->root);
    }

    // The workspace the player looks at, and the one window is on (all of them reads as
    // allWorkspaces); none where the window manager does not keep workspaces.
    std::optional<uint32_t> currentWorkspace() const
    {
        return cardinal(m_root, "_NET_CURRENT_DESKTOP");
    }
    std::optional<uint32_t> workspaceOf(xcb_window_t window) const
    {
        return cardinal(window, "_NET_WM_DESKTOP");
    }
    static constexpr uint32_t allWorkspaces = 0xFFFFFFFF;

    // Whether a window manager that follows EWMH runs and takes activation
    // requests; without one, the program sets the focus itself.
    bool takesActivation() const
    {
        const xcb_atom_t wanted = atom("_NET_ACTIVE_WINDOW");
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            m_connection, 0, m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, maxSupported);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            return false;
        const auto *supported =
            static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(supported, supported + count, wanted) != supported + count;
    }

    void placeOnWorkspace(xcb_window_t window, uint32_t workspace) const
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_DESKTOP"),
                            XCB_ATOM_CARDINAL, 32, 1, &workspace);
    }
    void moveToWorkspace(xcb_window_t window, uint32_t workspace) const
    {
        send(window, "_NET_WM_DESKTOP", {workspace, fromPager});
    }
    void activate(xcb_window_t window) const
    {
        // No timestamp of the player's click reaches the program (it came through the
        // notification service); none tells the window manager to take the request as now.
        send(window, "_NET_ACTIVE_WINDOW", {fromPager, XCB_CURRENT_TIME, XCB_WINDOW_NONE});
    }
    void flush() const { xcb_flush(m_connection); }

private:
    // The source indication of a request on the player's behalf.
    static constexpr uint32_t fromPager = 2;
    // Atoms of _NET_SUPPORTED read, far more than any window manager lists.
    static constexpr uint32_t maxSupported = 4096;

    X11Desktop(xcb_connection_t *connection, xcb_window_t root)
        : m_connection(connection)
        , m_root(root)
    {}

    xcb_atom_t atom(const char *name) const
    {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::optional<uint32_t> cardinal(xcb_window_t window, const char *property) const
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, 0, window, atom(property), XCB_ATOM_CARDINAL, 0, 1);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
            xcb_get_property_value_length(reply.get()) < int(sizeof(uint32_t)))
            return std::nullopt;
        uint32_t value;
        std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
        return value;
    }

    void send(xcb_window_t window, const char *type, std::initializer_list<uint32_t> data) const
    {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom(type);
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};

// Activates a window once the window manager has shown it: a request about a window that it
// does not manage yet goes unheard. Hidden again before that, the window is left as it is.
class ActivateWhenShown : public QObject
{
public:
    ActivateWhenShown(QWindow *window, std::function<void()> activate)
        : QObject(window)
        , m_activate(std::move(activate))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool exposed =
            event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed();
        if (exposed || event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        if (exposed)
            m_activate();
        return false;
    }

private:
    std::function<void()> m_activate;
};

} // namespace

void WindowLayer::keepAbove(QWidget *window, bool above)
{
    // QWidget::setWindowFlag would hide the window to recreate it. The widget keeps the flag for
    // a window built later; a native window that stands is told directly (on X11 it becomes
    // _NET_WM_STATE_ABOVE).
    const Qt::WindowFlags flags = window->windowFlags();
    window->overrideWindowFlags(above ? flags | Qt::WindowStaysOnTopHint
                                      : flags & ~Qt::WindowStaysOnTopHint);
    if (QWindow *native = window->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, above);
}

bool WindowLayer::canKeepAbove()
{
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

void WindowLayer::bringForward(QWidget *window)
{
    const std::optional<X11Desktop> desktop = X11Desktop::connect();
    const bool wasShown = window->isVisible();
    const auto id = desktop ? xcb_window_t(window->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    if (const std::optional<uint32_t> current =
            desktop ? desktop->currentWorkspace() : std::nullopt) {
        // A hidden window says where it is to be shown; a shown one is moved by the window manager.
        const std::optional<uint32_t> own = desktop->workspaceOf(id);
        if (!wasShown)
            desktop->placeOnWorkspace(id, *current);
        else if (own && *own != *current && *own != X11Desktop::allWorkspaces)
            desktop->moveToWorkspace(id, *current);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    if (!desktop || !desktop->takesActivation()) {
        window->activateWindow();
        return;
    }
    const auto activate = [desktop = *desktop, id] {
        desktop.activate(id);
        desktop.flush();
    };
    if (wasShown)
        activate();
    else
        new ActivateWhenShown(window->windowHandle(), activate);
}
