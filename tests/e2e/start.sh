#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game under Xvfb with a settings folder of its own and waits for its windows:
# the pet choice page on a first run, the splash and then the pet window for a returning pet.
set -euo pipefail
game=${1:?usage: start.sh PATH-TO-moxikin2}
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for display in $(seq 140 199); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break
done
# -noreset: the server would otherwise reset as the first game quits, refusing the second.
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"

# Waits until a window with exactly this title is mapped, while the game keeps running.
wait_for_window() {
    local title=$1
    for _ in $(seq 200); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\": ("; then
            return 0
        fi
        if ! kill -0 "$game_pid" 2>/dev/null; then
            echo "the game ended before \"$title\" appeared; it wrote:"
            cat "$work/game.log"
            return 1
        fi
        sleep 0.1
    done
    echo "no window \"$title\" within 20 s"
    return 1
}

start_game() {
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
}
stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# First run: an empty settings folder leads to the pet choice page.
start_game
wait_for_window "Please Choose Your Pet"
stop_game
grep -q '^Done=Done' "$work/config/moxikin2/moxikin2.ini"
echo "first run: the pet choice page appeared"

# Returning pet: the splash, then the pet window captioned with the name and the town.
cat >"$work/config/moxikin2/moxikin2.ini" <<'INI'
[Pet%20Data]
Name=Rex
Country=Perth
Animal=Lob
Toy=Dice
intCounter2=1
intCounter3=1
intCounter4=1
intCounter5=1
Feed=I'm very hungry!!!
Clean=My play pen has become dirty!!!
Play=Please play with me!
Sick="I'm unwell, please care for me!"
INI
start_game
wait_for_window "Moxikin 2"
wait_for_window " Rex in Perth"
stop_game
echo "returning pet: the splash and then the pet window appeared"
