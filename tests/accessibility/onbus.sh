#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a screen reader's desktop would see it: on a private X display and a
# private session bus with the accessibility bus of at-spi2-core, the game's windows on the
# xcb platform with Qt's bridge to that bus switched on.
#   onbus.sh COMMAND [ARG...]
# Where any of that cannot start, says why and exits with 77, which CTest counts as skipped.
set -euo pipefail
# The same locale whatever the caller's, or none; the game's texts in the language the
# caller names in LANGUAGE (each test names one), English where it names none.
export LC_ALL=C.UTF-8
export LANGUAGE=${LANGUAGE:-en}
(($#)) || { echo "usage: onbus.sh COMMAND [ARG...]" >&2; exit 2; }

skip() {
    echo "SKIP: $*"
    exit 77
}
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || skip "at-spi-bus-launcher (Debian package at-spi2-core) is not installed"
command -v Xvfb >/dev/null || skip "Xvfb (Debian package xvfb) is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session (Debian package dbus) is not installed"
command -v dbus-send >/dev/null || skip "dbus-send (Debian package dbus) is not installed"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
start_xvfb "$work" || skip "Xvfb did not start"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ONBUS_LAUNCHER="$launcher"
# Inside the private session: the accessibility bus first, then the command. Not exec'd, so
# that the display and the folder go when it ends.
status=0
dbus-run-session --config-file="$(dirname "${BASH_SOURCE[0]}")/../support/session-bus.conf" \
    -- bash -c '
    "$ONBUS_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    for _ in $(seq 100); do
        if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            "$@"
            status=$?
            kill "$launcher" 2>/dev/null
            exit $status
        fi
        sleep 0.1
    done
    echo "SKIP: the accessibility bus did not start"
    exit 77
' onbus "$@" 2> >(grep -v "^dbus-daemon\[" >&2) || status=$?
exit $status
