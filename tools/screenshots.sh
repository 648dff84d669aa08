#!/usr/bin/env bash
# Renders every window to PNG: tools/screenshots.sh [--language CODE] [OUT-DIR] [SCALE] [SCENE...]
# e.g. tools/screenshots.sh /tmp/shots 2 renders at twice the size, as on a HiDPI screen;
# tools/screenshots.sh --language de docs/screenshots 1 pet wizard-pet renders the pet window
# and the pet choice page in German, as de-pet.png and de-wizard-pet.png.
set -euo pipefail
cd "$(dirname "$0")/.."
language=()
if [[ ${1:-} == --language ]]; then
    language=(--language "${2:?--language needs a language code, such as de}")
    shift 2
fi
out=${1:-docs/screenshots}
scale=${2:-1}
shift $(($# < 2 ? $# : 2))
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target moxikin2-screenshots >/dev/null
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" \
    build/tools/screenshots/moxikin2-screenshots "${language[@]}" "$out" "$@"
