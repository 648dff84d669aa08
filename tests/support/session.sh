# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the game, or a test of it, in a desktop session of their own:
#   start_xvfb FOLDER      a private X display (xvfb.sh); sets xvfb_pid, exports DISPLAY
#   start_openbox FOLDER   Openbox on that display; sets wm_pid
#   start_bus FOLDER       a private session bus; sets bus_pid and bus (its address)
#   pet_record [KEY=VALUE...]   prints a returning pet's record
#   within_10s COMMAND...  polls a command for up to ten seconds
# Each start keeps its files and log in FOLDER and returns 1, with the program's own words,
# where the program did not start; the caller ends the processes by the ids it was given.
session_support=$(dirname "${BASH_SOURCE[0]}")
source "$session_support/xvfb.sh"

# With a settings folder of its own (FOLDER/wm), so that none of the user's apply; started
# once the root window names it as the window manager.
start_openbox() {
    local folder=$1
    XDG_CONFIG_HOME="$folder/wm" openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "Openbox did not start on $DISPLAY:"
    cat "$folder/openbox.log"
    return 1
}

# A session bus that knows no services to start (session-bus.conf): nothing the test did not
# start itself, a notification server or a panel, can answer on it. Not to be run in a
# command substitution, whose subshell would keep the process id from the caller.
start_bus() {
    local folder=$1
    dbus-daemon --config-file="$session_support/session-bus.conf" --nofork --print-address=3 \
        3>"$folder/bus.address" >"$folder/bus.log" 2>&1 &
    bus_pid=$!
    for _ in $(seq 100); do [[ -s $folder/bus.address ]] && break; sleep 0.1; done
    if [[ ! -s $folder/bus.address ]]; then
        echo "the session bus did not start:"
        cat "$folder/bus.log"
        return 1
    fi
    bus=$(head -n1 "$folder/bus.address")
}

# Polls a command for up to ten seconds.
within_10s() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The record a returning pet has after its adoption, Rex of Perth, its name the first key;
# each KEY=VALUE given stands in place of its key's line, or is added at the end.
pet_record() {
    local -a lines=(Name=Rex Country=Perth Animal=Lob Toy=Dice intCounter2=1 intCounter3=1
        intCounter4=1 "Feed=I'm very hungry!!!" "Clean=My play pen has become dirty!!!"
        "Play=Please play with me!" "Sick=\"I'm unwell, please care for me!\"")
    local given i found
    for given in "$@"; do
        found=
        for i in "${!lines[@]}"; do
            if [[ ${lines[i]%%=*} == "${given%%=*}" ]]; then
                lines[i]=$given
                found=1
            fi
        done
        [[ -n $found ]] || lines+=("$given")
    done
    echo '[Pet%20Data]'
    printf '%s\n' "${lines[@]}"
}
