#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs plasma.py in PID and mount namespaces of its own: every process of the Plasma session
# ends with it, and its system bus lies on a tmpfs over /run/dbus that only it sees.
#   plasma.sh OUTPUT-DIR PLASMA.PY-ARGS...
# Where a part of Plasma is missing, or the namespaces cannot be made (they need root), the
# test fails and says why.
set -euo pipefail
export LC_ALL=C.UTF-8
output=${1:?usage: plasma.sh OUTPUT-DIR ARGS...}
shift
missing=()
for tool in unshare dbus-daemon dbus-update-activation-environment kwin_wayland Xwayland \
    kded5 plasmashell kbuildsycoca5 /usr/bin/python3 \
    /usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd \
    /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1; do
    command -v "$tool" >/dev/null || [[ -e $tool ]] || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "FAIL: not installed: ${missing[*]} (tools/packages.txt lists their packages)"
    exit 1
fi
if ! unshare -m -p -f --kill-child --mount-proc true 2>"$output.unshare"; then
    echo "FAIL: cannot make a mount and PID namespace (root is needed): $(cat "$output.unshare")"
    exit 1
fi
rm -f "$output.unshare"
mkdir -p "$output"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
unshare -m -p -f --kill-child --mount-proc /usr/bin/python3 \
    "$(dirname "${BASH_SOURCE[0]}")/plasma.py" --work "$work" --output "$output" "$@" ||
    status=$?
if ((status != 0)); then
    for log in "$work"/plasma/*.log; do
        echo "----- $(basename "$log") -----"
        tail -n 60 "$log"
    done
fi
exit "$status"
