# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the game on a private X display.
#   start_xvfb FOLDER
# starts Xvfb, sets xvfb_pid (for the caller's clean-up) and exports DISPLAY; returns 1,
# with the server's own words, where it did not start. Xvfb picks a free display itself and
# writes its number once it accepts clients, so scripts run side by side never race for
# one. -noreset: the server would otherwise reset as its first client leaves, refusing the
# next one meanwhile.
start_xvfb() {
    local folder=$1
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" \
        >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $folder/display ]] && break; sleep 0.1; done
    if [[ ! -s $folder/display ]]; then
        echo "Xvfb did not start:"
        cat "$folder/xvfb.log"
        return 1
    fi
    DISPLAY=":$(head -n1 "$folder/display")"
    export DISPLAY
}
