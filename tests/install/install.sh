#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary root and checks that a Linux desktop finds everything it expects.
set -euo pipefail
# Alike whatever locale the caller has, or none.
export LC_ALL=C.UTF-8
unset LANGUAGE
build=${1:?usage: install.sh BUILD-DIR PACKAGING-DIR}
packaging=${2:?usage: install.sh BUILD-DIR PACKAGING-DIR}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

desktop-file-validate "$packaging/org.example.moxikin2.desktop"
appstreamcli validate --no-net --pedantic "$packaging/org.example.moxikin2.metainfo.xml"

cmake --install "$build" --prefix "$root/usr" >/dev/null
expect=(
    usr/bin/moxikin2
    usr/share/applications/org.example.moxikin2.desktop
    usr/share/metainfo/org.example.moxikin2.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/org.example.moxikin2.svg
    usr/share/doc/moxikin2/LICENSE
    usr/share/doc/moxikin2/LICENSES.md
)
for size in 16 22 24 32 48 64 128 256; do
    expect+=("usr/share/icons/hicolor/${size}x${size}/apps/org.example.moxikin2.png")
done
for file in "${expect[@]}"; do
    [[ -s $root/$file ]] || { echo "missing after install: $file"; exit 1; }
done
[[ -x $root/usr/bin/moxikin2 ]] || { echo "moxikin2 is not executable"; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.moxikin2.png" \
        | grep -q "$size x $size" || { echo "icon ${size}x${size} has the wrong size"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/org.example.moxikin2.desktop"
grep -qx 'Exec=moxikin2' "$root/usr/share/applications/org.example.moxikin2.desktop"
echo "install tree complete"
