#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program natively on Wayland in a real compositor: sway, headless (no screen, no
# input devices, drawn in software), on a runtime folder of its own, with sway's built-in
# settings but for XWayland. The program finds the compositor through WAYLAND_DISPLAY and
# sway's IPC through SWAYSOCK. sway refuses to run as root: started as root, it runs as
# nobody. Exits 77 (skipped), saying why, where sway or Qt's Wayland platform is missing.
#   undersway.sh TEST-PROGRAM [ARGUMENTS...]
set -euo pipefail
export LC_ALL=C.UTF-8
unset LANGUAGE
test=${1:?usage: undersway.sh TEST-PROGRAM [ARGUMENTS...]}
shift

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in sway swaymsg dbus-daemon; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (tools/packages.txt lists it)"
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
[[ -e $plugins/platforms/libqwayland-generic.so ]] ||
    skip "Qt's Wayland platform is not installed (qt6-wayland, tools/packages.txt lists it)"

work=$(mktemp -d)
sway_pid=
cleanup() {
    if [[ -n $sway_pid ]]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# sway's own folder, its runtime folder (where its sockets go) inside.
as=()
chmod 711 "$work"
mkdir -m 700 "$work/sway" "$work/sway/runtime" "$work/runtime"
printf 'xwayland disable\n' >"$work/sway/sway.conf"
if (($(id -u) == 0)); then
    chown -R nobody: "$work/sway"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
(
    unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS
    export HOME=$work/sway XDG_RUNTIME_DIR=$work/sway/runtime XDG_CONFIG_HOME=$work/sway
    export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
    exec "${as[@]}" sway -c "$work/sway/sway.conf"
) >"$work/sway.log" 2>&1 &
sway_pid=$!

sockets() {
    SWAYSOCK=$(ls "$work"/sway/runtime/sway-ipc.*.sock 2>/dev/null | head -n1)
    WAYLAND_DISPLAY=$(ls "$work"/sway/runtime/wayland-? 2>/dev/null | head -n1)
    [[ -S $SWAYSOCK && -S $WAYLAND_DISPLAY ]] && swaymsg -s "$SWAYSOCK" -t get_outputs \
        2>/dev/null | grep -q HEADLESS
}
for _ in $(seq 100); do
    sockets && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if ! sockets; then
    echo "sway did not start:"
    cat "$work/sway.log"
    exit 1
fi
export SWAYSOCK WAYLAND_DISPLAY
status=0
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=wayland "$test" "$@" || status=$?
if ((status != 0)); then
    echo "sway's log:"
    tail -n 40 "$work/sway.log"
fi
exit "$status"
