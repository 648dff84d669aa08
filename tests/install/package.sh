#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package as README says (cpack -G DEB in the build folder) and has lintian,
# Debian's own checker, find no error and no warning in it.
set -euo pipefail
build=${1:?usage: package.sh BUILD-DIR}
if ! command -v lintian >/dev/null; then
    echo "SKIPPED: lintian is not installed here (tools/setup installs it from tools/packages.txt)"
    exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=("$out"/moxikin2_*.deb)
dpkg-deb --field "${deb[0]}" Package Version Section Maintainer
# Every tag is shown, information included; only errors and warnings fail.
status=0
lintian --display-info --fail-on error,warning "${deb[0]}" >"$out/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
if ((status != 0)); then
    echo "lintian found errors or warnings in the package (status $status)"
    exit 1
fi
echo "lintian: no error and no warning"
