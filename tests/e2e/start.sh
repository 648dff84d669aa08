#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game under Xvfb with a settings folder of its own and waits for its windows:
# the pet choice page on a first run, the splash and then the pet window for a returning pet.
# Then: a second start on the same pet runs no second pet but brings the first forward; a
# copy under another name runs beside it; SIGTERM, SIGINT and SIGHUP end the game cleanly;
# a kill never holds up the next start; a name of megabytes starts like any other.
set -euo pipefail
# Window titles are UTF-8 text: xwininfo prints them, and grep matches them, alike whatever
# locale the caller has, or none (C.UTF-8 is built into glibc).
export LC_ALL=C.UTF-8
unset LANGUAGE
# Job control, so that background games get SIGINT as a terminal would send it.
set -m
game=${1:?usage: start.sh PATH-TO-moxikin2}
work=$(mktemp -d)
xvfb_pid=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"
start_xvfb "$work" || exit 1
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
folder=$work/config/moxikin2
settings=$folder/moxikin2.ini

# The windows whose title matches, top of the stack first.
windows() {
    xwininfo -root -children 2>/dev/null | grep -E "^ +0x[0-9a-f]+ \"$1\": \(" || true
}

# Waits until a window with a title matching this pattern is shown, while pid runs.
wait_for_window() {
    local title=$1 pid=$2 log=$3
    for _ in $(seq 200); do
        [[ -n $(windows "$title") ]] && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the game ended before \"$title\" appeared; it wrote:"
            cat "$log"
            return 1
        fi
        sleep 0.1
    done
    echo "no window \"$title\" within 20 s"
    return 1
}

# Starts a game in the background; its process id is in $started.
start_game() {
    local program=$1 log=$2
    "$program" >"$log" 2>&1 &
    started=$!
    pids+=("$started")
}
# Sends a signal and waits for the game to end; fails unless it ends with status 0.
end_game() {
    local pid=$1 signal=$2 status=0
    kill "-$signal" "$pid"
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "the game ended with status $status after SIG$signal"
        return 1
    fi
}
# Nothing but the settings files may stay in their folder once no game runs.
nothing_left_beside() {
    local left
    left=$(ls -A "$folder" | grep -v '\.ini$' || true)
    if [[ -n $left ]]; then
        echo "left beside the settings file: $left"
        return 1
    fi
}

# First run: an empty settings folder leads to the pet choice page.
start_game "$game" "$work/first.log"
wait_for_window "Please Choose Your Pet" "$started" "$work/first.log"
end_game "$started" TERM
grep -q '^Done=Done' "$settings"
nothing_left_beside
echo "first run: the pet choice page appeared"

# Returning pet: the splash, then the pet window captioned with the name and the town.
record() {
    pet_record "Name=$1" intCounter5=1
}
record Rex >"$settings"
start_game "$game" "$work/pet.log"
pet=$started
wait_for_window "Moxikin 2" "$pet" "$work/pet.log"
wait_for_window " Rex in Perth" "$pet" "$work/pet.log"
echo "returning pet: the splash and then the pet window appeared"

# A copy of the game under another name keeps a pet of its own and runs beside it; its
# pet choice page opens above the pet window.
mkdir "$work/bin"
cp "$game" "$work/bin/moxikin2-copy"
start_game "$work/bin/moxikin2-copy" "$work/copy.log"
copy=$started
wait_for_window "Please Choose Your Pet" "$copy" "$work/copy.log"
kill -0 "$pet"
[[ -f $folder/moxikin2-copy.ini ]]
echo "a copy under another name runs beside the game with a pet of its own"

# A second start on the same pet ends at once with status 0 and brings the pet window
# forward, above the copy's page; one pet window, and the record whole.
start_game "$game" "$work/second.log"
second=$started
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then
    echo "the second start still runs after 10 s"
    exit 1
fi
wait "$second" || { echo "the second start ended with status $?"; cat "$work/second.log"; exit 1; }
[[ $(windows " Rex in Perth" | wc -l) == 1 ]] || { echo "not one pet window:"; windows ".*"; exit 1; }
for _ in $(seq 50); do
    top=$(windows ".*" | grep -E '" Rex in Perth"|"Please Choose Your Pet"' | head -1)
    [[ $top == *'" Rex in Perth"'* ]] && break
    sleep 0.1
done
[[ $top == *'" Rex in Perth"'* ]] || { echo "the pet window was not brought forward:"; windows ".*"; exit 1; }
end_game "$copy" TERM
for key in Name Country Animal Toy intCounter2 intCounter3 intCounter4 intCounter5 Feed Clean \
    Play Sick; do
    grep -q "^$key=" "$settings" || { echo "the record lost $key:"; cat "$settings"; exit 1; }
done
echo "a second start brought the one pet window forward and left the record whole"

# SIGTERM, SIGINT and SIGHUP end the game as closing does: status 0, nothing left beside
# the file. A kill leaves its claim file, but never holds up the next start.
end_game "$pet" TERM
nothing_left_beside
for signal in INT HUP KILL; do
    start_game "$game" "$work/signal.log"
    wait_for_window " Rex in Perth" "$started" "$work/signal.log"
    if [[ $signal == KILL ]]; then
        kill -KILL "$started"
        wait "$started" || true
    else
        end_game "$started" "$signal"
        nothing_left_beside
    fi
done
start_game "$game" "$work/afterkill.log"
wait_for_window " Rex in Perth" "$started" "$work/afterkill.log"
end_game "$started" TERM
nothing_left_beside
echo "SIGTERM, SIGINT and SIGHUP ended the game cleanly; a kill did not hold up the next start"

# A hand-edited name of 17 MB: the pet window opens with its caption cut short, and the
# record keeps the name whole.
{
    echo '[Pet%20Data]'
    printf 'Name='
    head -c 17000000 /dev/zero | tr '\0' n
    echo
    record Rex | tail -n +3
} >"$settings"
start_game "$game" "$work/huge.log"
wait_for_window " n+.* in Perth" "$started" "$work/huge.log"
end_game "$started" TERM
[[ $(grep '^Name=' "$settings" | wc -c) == 17000006 ]]
echo "a name of 17 MB: the pet window opened and the record kept the name"
