// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windowlayer.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include "xdg-activation-v1-client-protocol.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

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

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

// An activation token the compositor gives the game over a connection of its own, as it gives
// one to a launcher: with no input event of the player's behind it, the compositor's policy for
// such requests decides what the activation does. Qt 6.4 asks for one only with the serial of
// the program's own last input event, which a click in another program's window never gives.
class WaylandTokenRequest
{
public:
    // Empty where no compositor speaks xdg-activation or none answers within timeoutMs.
    static QString ask(const QString &appId)
    {
        WaylandTokenRequest request;
        return request.run(appId) ? request.m_token : QString();
    }

private:
    static constexpr int timeoutMs = 1000;

    WaylandTokenRequest() = default;
    ~WaylandTokenRequest()
    {
        if (m_tokenRequest)
            xdg_activation_token_v1_destroy(m_tokenRequest);
        if (m_activation)
            xdg_activation_v1_destroy(m_activation);
        if (m_registry)
            wl_registry_destroy(m_registry);
        if (m_display)
            wl_display_disconnect(m_display);
    }
    WaylandTokenRequest(const WaylandTokenRequest &) = delete;
    WaylandTokenRequest &operator=(const WaylandTokenRequest &) = delete;

    bool run(const QString &appId)
    {
        m_display = wl_display_connect(nullptr);
        if (!m_display)
            return false;
        static const wl_registry_listener registryListener{&WaylandTokenRequest::global,
                                                           &WaylandTokenRequest::globalRemoved};
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &registryListener, this);
        if (!roundtrip() || !m_activation)
            return false;
        static const xdg_activation_token_v1_listener tokenListener{&WaylandTokenRequest::done};
        m_tokenRequest = xdg_activation_v1_get_activation_token(m_activation);
        xdg_activation_token_v1_add_listener(m_tokenRequest, &tokenListener, this);
        if (!appId.isEmpty())
            xdg_activation_token_v1_set_app_id(m_tokenRequest, appId.toUtf8().constData());
        xdg_activation_token_v1_commit(m_tokenRequest);
        return dispatchUntil(m_answered) && !m_token.isEmpty();
    }

    bool roundtrip()
    {
        bool synced = false;
        static const wl_callback_listener syncListener{
            [](void *data, wl_callback *callback, uint32_t) {
                *static_cast<bool *>(data) = true;
                wl_callback_destroy(callback);
            }};
        wl_callback *sync = wl_display_sync(m_display);
        wl_callback_add_listener(sync, &syncListener, &synced);
        const bool answered = dispatchUntil(synced);
        if (!synced)
            wl_callback_destroy(sync);
        return answered;
    }

    // Reads the compositor's events until flag is set, waiting at most timeoutMs in all: the
    // game's timers run on this thread.
    bool dispatchUntil(const bool &flag)
    {
        const QDeadlineTimer deadline(m_deadline);
        while (!flag) {
            while (wl_display_prepare_read(m_display) != 0) {
                if (wl_display_dispatch_pending(m_display) < 0)
                    return false;
            }
            if (flag) {
                wl_display_cancel_read(m_display);
                break;
            }
            if (wl_display_flush(m_display) < 0 && errno != EAGAIN) {
                wl_display_cancel_read(m_display);
                return false;
            }
            pollfd input{wl_display_get_fd(m_display), POLLIN, 0};
            const int ready = poll(&input, 1, int(deadline.remainingTime()));
            if (ready <= 0) {
                wl_display_cancel_read(m_display);
                return false;
            }
            if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
                return false;
        }
        return true;
    }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t)
    {
        auto *request = static_cast<WaylandTokenRequest *>(data);
        if (!request->m_activation &&
            std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
            request->m_activation = static_cast<xdg_activation_v1 *>(
                wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        }
    }
    static void globalRemoved(void *, wl_registry *, uint32_t) {}
    static void done(void *data, xdg_activation_token_v1 *, const char *token)
    {
        auto *request = static_cast<WaylandTokenRequest *>(data);
        request->m_token = QString::fromUtf8(token);
        request->m_answered = true;
    }

    QDeadlineTimer m_deadline{timeoutMs};
    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    xdg_activation_v1 *m_activation = nullptr;
    xdg_activation_token_v1 *m_tokenRequest = nullptr;
    bool m_answered = false;
    QString m_token;
};

// The token offered for the click the player just made elsewhere, kept only briefly: a click
// that brought nothing forward must not lend its permission to a later request of the game.
struct OfferedToken {
    static constexpr int keptMs = 5000;
    static constexpr qsizetype maxSize = 1024;
    QString token;
    QDeadlineTimer expires;
};
OfferedToken &offeredToken()
{
    static OfferedToken offered;
    return offered;
}

const char activationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

// Asks the compositor to activate window with token: Qt's Wayland plugin (6.4) takes the token
// from XDG_ACTIVATION_TOKEN as it activates the window, and clears it.
void activateOnWayland(QWidget *window, const QString &token)
{
    const std::optional<QByteArray> before = qEnvironmentVariableIsSet(activationTokenVariable)
                                                 ? std::optional(qgetenv(activationTokenVariable))
                                                 : std::nullopt;
    if (!token.isEmpty())
        qputenv(activationTokenVariable, token.toUtf8());
    window->activateWindow();
    if (before)
        qputenv(activationTokenVariable, *before);
    else
        qunsetenv(activationTokenVariable);
}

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
    return !onWayland();
}

void WindowLayer::offerActivationToken(const QString &token)
{
    // A token is a short printable text; anything else is not one.
    const bool plain = !token.isEmpty() && token.size() <= OfferedToken::maxSize &&
                       std::all_of(token.cbegin(), token.cend(), [](QChar c) {
                           return c.unicode() > 0x20 && c.unicode() < 0x7F;
                       });
    if (plain)
        offeredToken() = {token, QDeadlineTimer(OfferedToken::keptMs)};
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
    if (onWayland()) {
        // A notification's click lends its token in XDG_ACTIVATION_TOKEN, a panel's is offered.
        OfferedToken offered = std::exchange(offeredToken(), {});
        QString token = qEnvironmentVariable(activationTokenVariable);
        if (token.isEmpty() && !offered.expires.hasExpired())
            token = offered.token;
        if (token.isEmpty())
            token = WaylandTokenRequest::ask(QGuiApplication::desktopFileName());
        const auto activate = [window, token] { activateOnWayland(window, token); };
        if (wasShown)
            activate();
        else
            new ActivateWhenShown(window->windowHandle(), activate);
        return;
    }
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
