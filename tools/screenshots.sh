#!/usr/bin/env bash
# Renders every window to PNG: tools/screenshots.sh [OUT-DIR] [SCALE]
# e.g. tools/screenshots.sh /tmp/shots 2 renders at twice the size, as on a HiDPI screen.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
scale=${2:-1}
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target moxikin2-screenshots >/dev/null
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" build/tools/screenshots/moxikin2-screenshots "$out"
