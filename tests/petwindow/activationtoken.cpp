// SPDX-License-Identifier: GPL-3.0-or-later
// Prints an activation token the Wayland compositor gives it, as a desktop's notification
// service holds one for the click on its notification; exits 1 where it gets none.
#include "xdg-activation-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>

namespace {

// Stays null when the compositor does not announce the interface, which main takes as failure.
xdg_activation_v1 *activation = nullptr;
// Starts zeroed, so an empty first byte means that no token has come yet; holds 1024 characters
// and the terminator.
char token[1025];

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    if (!activation && strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = static_cast<xdg_activation_v1 *>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

// Must exist although it does nothing: libwayland aborts on an event whose handler is null.
void globalRemoved(void *, wl_registry *, uint32_t) {}

void done(void *, xdg_activation_token_v1 *, const char *given)
{
    // Copied because the event's string is gone once the handler returns.
    std::snprintf(token, sizeof token, "%s", given);
}

} // namespace

int main()
{
    // Static because libwayland keeps the pointer to a listener, not a copy.
    static const wl_registry_listener registryListener = {global, globalRemoved};
    static const xdg_activation_token_v1_listener tokenListener = {done};
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    // Waits until the registry's announcements have been handled, so activation is settled before
    // the check.
    wl_display_roundtrip(display);
    if (!activation)
        return 1;
    xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &tokenListener, nullptr);
    xdg_activation_token_v1_commit(request);
    // Each dispatch blocks for events; the loop ends with a token or a lost connection.
    while (!token[0] && wl_display_dispatch(display) >= 0) {
    }
    wl_display_disconnect(display);
    if (!token[0])
        return 1;
    std::puts(token);
    return 0;
}
