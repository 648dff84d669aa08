#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X display managed by a real window manager (Openbox), so
# that it sees the window states the window manager keeps. Exits 77 (skipped), saying why,
# where Xvfb, Openbox or xprop is missing.
set -euo pipefail
# The same text for the test and the tools it runs whatever locale the caller has, or none.
export LC_ALL=C.UTF-8
unset LANGUAGE
test=${1:?usage: underwm.sh TEST-PROGRAM [ARGUMENTS...]}
shift
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/packages.txt lists it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"
start_xvfb "$work" || exit 1
start_openbox "$work" || exit 1

QT_QPA_PLATFORM=xcb "$test" "$@"
